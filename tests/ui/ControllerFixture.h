// A small stage for the interaction tests: a window, a board that paints the pawns and counts its
// paints, a laid-out geometry, a seeded game with a message sink that answers by itself, and the
// controller that plays it with the mouse.
#pragma once

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "BoardGeometry.h"
#include "Game.h"
#include "GameController.h"
#include "ImageList.h"
#include "MessageSink.h"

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

// Paints a plain board with the four pawns as the real board does: full opacity for the current
// pawn, faded for the others, the pawn in flight left out.
class TTestBoard : public QWidget {
public:
    TTestBoard(QWidget* parent, const TTorvellaGame& game, const TBoardGeometry& geometry)
        : QWidget(parent), FGame(game), FGeometry(geometry)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    int Paints = 0;
    int PawnInFlight = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++Paints;
        QPainter painter(this);
        painter.fillRect(rect(), QColor(193, 177, 155));
        if (FGame.State().GameMode == ModeNoGame)
            return;
        const qreal p = FGeometry.PawnSize / 2;
        for (int pawn = 1; pawn <= PawnCount; ++pawn) {
            if (pawn == PawnInFlight)
                continue;
            const QPointF c = FGeometry.CellToPoint(FGame.State().PawnCoord[pawn]);
            TImageList::Instance().Draw(painter, SideOfPawn(pawn) == 1 ? ImgPionB : ImgPionV,
                                        QRectF(c.x() - p, c.y() - p, 2 * p, 2 * p),
                                        pawn == FGame.State().CurPawn ? 1.0 : 0.35);
        }
    }

private:
    const TTorvellaGame& FGame;
    const TBoardGeometry& FGeometry;
};

struct TFixture {
    explicit TFixture(unsigned seed = 7, QSize size = {700, 480})
        : Generator(seed)
        , Game(Generator, Sink)
        , Board(new TTestBoard(&Window, Game, Geometry))
        , Controller(Game, Board, &Window, Geometry)
    {
        Window.resize(size);
        Board->setGeometry(0, 0, size.width(), size.height());
        Geometry.Layout(static_cast<float>(size.width()), static_cast<float>(size.height()));
        Controller.SetPawnInFlight = [this](int pawn) { Board->PawnInFlight = pawn; };
        Controller.PointerPosition = [this] { return Pointer; };
        Controller.Relayout();
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
    }

    // --- The pointer --------------------------------------------------------------------------------
    void Hover(QPoint p)
    {
        Pointer = p;
        Controller.FormMouseMove(p, Qt::NoButton, Qt::NoModifier);
    }
    void Press(QPoint p)
    {
        Pointer = p;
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
        for (const TCellActionRegion& entry : Game.State().ActionRegionList)
            if (action == ActionMove ? entry.Move : entry.TurnLeft)
                return &entry;
        return nullptr;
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
    TTestBoard* Board;
    TGameController Controller;
    QPoint Pointer;
};
