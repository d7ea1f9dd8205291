// A small stage for the controller's tests: a window, the board view and the power pellets, a
// laid-out geometry, a seeded game with a message sink that answers by itself, and the controller
// that plays it with the mouse. The pointer's position is the real cursor's.
#pragma once

#include <QCursor>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "BoardGeometry.h"
#include "BoardPoints.h"
#include "BoardView.h"
#include "Game.h"
#include "GameController.h"
#include "MessageSink.h"
#include "PowerPelletControl.h"

struct TShownMessage {
    std::string Text;
    TMsgType Kind;
};

class TFakeSink : public IMessageSink {
public:
    int ShowMsg(const std::string& text, TMsgType kind) override
    {
        Messages.push_back({text, kind});
        return Answer;
    }
    std::vector<TShownMessage> Messages;
    int Answer = mrYes;
};

struct TFixture {
    explicit TFixture(unsigned seed = 7, QSize size = {700, 480})
        : Generator(seed)
        , Game(Generator, Sink)
        , Board(new TBoardView(&Window, Geometry, Game.State()))
        , Pellets(MakePellets(Window))
        , Controller(Game, *Board, Window, Geometry, Pellets)
    {
        Window.resize(size);
        Board->setGeometry(0, 0, size.width(), size.height());
        Geometry.Layout(static_cast<float>(size.width()), static_cast<float>(size.height()));
        Controller.Relayout();
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        Board->RefreshBitmaps();
    }
    static TGameController::TPelletControls MakePellets(QWidget& window)
    {
        TGameController::TPelletControls pellets{};
        for (int i = 1; i <= PowerPelletCount; ++i)
            pellets[i] = new TPowerPelletControl(&window, i);
        return pellets;
    }

    // --- The pointer --------------------------------------------------------------------------------
    // Puts the real cursor on a board point, without a move event for the controller.
    void SetPointer(QPoint p)
    {
        Pointer = p;
        QCursor::setPos(Board->mapToGlobal(p));
    }
    void Hover(QPoint p)
    {
        SetPointer(p);
        Controller.FormMouseMove(p, Qt::NoButton, Qt::NoModifier);
    }
    void Press(QPoint p)
    {
        SetPointer(p);
        Controller.FormMouseDown(Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, false, p);
    }
    void Release() { Controller.FormMouseUp(); }
    void Click(QPoint p)
    {
        Hover(p);
        Press(p);
        Release();
    }

    // --- Places on the board ------------------------------------------------------------------------
    QPoint Centre(TPoint cell) const { return Geometry.CellToPixel(cell); }
    QPoint PawnPoint(int pawn) const { return Centre(Game.State().PawnCoord[pawn]); }
    // A point well inside the zone of an action on a cell.
    QPoint ZonePoint(TPoint cell, TActionType action) const
    {
        const int o = RoundHalfEven(Geometry.SideSize), t = RoundHalfEven(Geometry.SideSize * 0.866);
        switch (action) {
        case ActionTurnLeft: return Centre(cell) + QPoint(-o / 2, -t / 2);
        case ActionTurnRight: return Centre(cell) + QPoint(o / 2, -t / 2);
        default: return Centre(cell) + QPoint(0, 3 * t / 4);
        }
    }

    // --- Playing --------------------------------------------------------------------------------------
    void Deal() { Controller.btnPlayClick(); }
    void SelectPawn(int pawn) { Click(PawnPoint(pawn)); }
    // The first candidate that allows the action, or nullptr.
    const TCellActionRegion* Candidate(TActionType action) const
    {
        return BoardPoints::Candidate(Game.State(), action);
    }
    // Points at the first candidate allowing the action and clicks; false when there is none.
    bool Act(TActionType action)
    {
        const TCellActionRegion* entry = Candidate(action);
        if (entry == nullptr)
            return false;
        Click(ZonePoint(entry->CellCoord, action));
        return true;
    }
    // Waits for the animation under way to end.
    bool WaitIdle(int ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while ((Game.State().Animating || Game.State().Repeating) && timer.elapsed() < ms)
            QTest::qWait(10);
        return !Game.State().Animating && !Game.State().Repeating;
    }

    QWidget Window;
    TBoardGeometry Geometry;
    TGenerator Generator;
    TFakeSink Sink;
    TTorvellaGame Game;
    TBoardView* Board;
    TGameController::TPelletControls Pellets;
    TGameController Controller;
    QPoint Pointer;
};
