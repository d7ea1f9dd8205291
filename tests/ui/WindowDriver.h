// The window as a player meets it: its controls found by their names, clicks and pointer moves as real
// events at window points, and what the player reads (counters, the board, cursors, the game's state
// that the board area shows). Every window test drives the game through it.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "../interaction/BoardPoints.h"
#include "AboutOverlay.h"
#include "BoardArea.h"
#include "PowerPelletControl.h"
#include "RotationOverlay.h"
#include "RulesOverlay.h"
#include "TitleBar.h"
#include "TorvellaMain.h"
#include "WindowFrame.h"

// The outer size of a window whose client area is client.
inline QSize OuterSize(QSize client)
{
    return client + QSize(2 * WindowFrame::Width, 2 * WindowFrame::Width);
}

// A board point in the window's coordinates.
inline QPoint InWindow(QPointF board)
{
    return QPoint(qRound(board.x()) + WindowFrame::Width, qRound(board.y()) + WindowFrame::Width);
}

class TWindowDriver {
public:
    explicit TWindowDriver(TTorvellaMain& window) : W(window) {}

    TTorvellaMain& Window() const { return W; }

    // --- The controls, by their names -----------------------------------------------------------------
    template <typename T = QWidget>
    T* Find(const char* name) const
    {
        return W.findChild<T*>(QLatin1String(name));
    }
    QPushButton* Play() const { return Find<QPushButton>("btnPlay"); }
    QPushButton* UndoButton() const { return Find<QPushButton>("btnUndo"); }
    QPushButton* RulesButton() const { return Find<QPushButton>("btnRules"); }
    QCheckBox* Animation() const { return Find<QCheckBox>("cbAnimation"); }
    QComboBox* Opponent() const { return Find<QComboBox>("cbOpponent"); }
    QLabel* Counter(int side) const { return Find<QLabel>(side == 1 ? "lNbActionsB" : "lNbActionsG"); }
    TTitleBar* TitleBar() const { return Find<TTitleBar>("rTitleBar"); }
    QWidget* Client() const { return Find<QWidget>("ClientArea"); }
    QWidget* Controls() const { return Find<QWidget>("slResize"); }
    QTimer* ResizeTimer() const { return Find<QTimer>("tResize"); }
    // The overlays exist once first shown.
    TAboutOverlay* About() const { return Find<TAboutOverlay>("slAbout"); }
    TRulesOverlay* Rules() const { return Find<TRulesOverlay>("slRules"); }
    bool AboutShown() const { return About() != nullptr && About()->isVisible(); }
    bool RulesShown() const { return Rules() != nullptr && Rules()->isVisible(); }

    // --- The board ---------------------------------------------------------------------------------------
    TBoardArea& Board() const { return *Find<TBoardArea>("BoardArea"); }
    QWidget* BoardView() const { return Find<QWidget>("pbBoard"); }
    QWidget* Strip(int side) const { return Find<QWidget>(side == 1 ? "pbYPelletB" : "pbYPelletG"); }
    QWidget* PelletRow(int side) const { return Find<QWidget>(side == 1 ? "pbPelletB" : "pbPelletG"); }
    TPowerPelletControl* Pellet(int index) const
    {
        return Find<TPowerPelletControl>(qPrintable(QStringLiteral("ORPellet%1").arg(index)));
    }
    QWidget* Indicator() const { return Find<QWidget>("rActionIndicator"); }
    TRotationOverlay* RotationOverlay() const { return Find<TRotationOverlay>("rCellRotate"); }
    QWidget* GlidePicture() const { return Find<QWidget>("rPawnMove"); }
    const TGameState& State() const { return Board().State(); }
    const TBoardGeometry& Geometry() const { return Board().Geometry(); }
    QString CounterText(int side) const { return Counter(side)->text(); }

    // --- Places, in window points -------------------------------------------------------------------------
    QPoint CellPoint(TPoint cell) const { return InWindow(Geometry().CellToPoint(cell)); }
    QPoint PawnPoint(int pawn) const { return CellPoint(State().PawnCoord[pawn]); }
    // A point well inside the zone of an action on a cell, clear of a pawn standing on it.
    QPoint ZonePoint(TPoint cell, TActionType action) const
    {
        return InWindow(BoardPoints::Zone(Geometry(), cell, action));
    }
    QPoint CentreOf(const QWidget* control) const { return control->mapTo(&W, control->rect().center()); }
    // The widget a real event at a window point reaches first.
    QWidget* Under(QPoint point) const
    {
        QWidget* child = W.childAt(point);
        return child != nullptr ? child : &W;
    }
    // The cursor the person sees at a window point: the widget under it and its parents' cursors.
    Qt::CursorShape CursorAt(QPoint point) const
    {
        for (QWidget* w = Under(point); w != nullptr; w = w->parentWidget())
            if (w->testAttribute(Qt::WA_SetCursor))
                return w->cursor().shape();
        return Qt::ArrowCursor;
    }

    // --- The hand ----------------------------------------------------------------------------------------------
    // Moves the pointer to a window point in small steps, each a real event on the widget under it.
    void MoveTo(QPoint target)
    {
        for (int i = 1; i <= 4; ++i) {
            const QPoint point = Last + (target - Last) * i / 4;
            QWidget* under = Under(point);
            QTest::mouseMove(under, under->mapFrom(&W, point));
        }
        Last = target;
    }
    void ClickAt(QPoint target)
    {
        MoveTo(target);
        QWidget* under = Under(target);
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&W, target));
    }
    void PressAt(QPoint target)
    {
        MoveTo(target);
        QWidget* under = Under(target);
        QTest::mousePress(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&W, target));
    }
    void Release()
    {
        QWidget* under = Under(Last);
        QTest::mouseRelease(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&W, Last));
    }
    // A click on a control, the pointer brought there first.
    void Click(QWidget* control)
    {
        MoveTo(CentreOf(control));
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }
    void Deal() { Play()->click(); }
    // Sets up a position by hand (a test's own board): the present state changed, then restored.
    template <typename TChange>
    void Arrange(TChange change)
    {
        TGameState position = State();
        change(position);
        Board().Restore(position);
    }
    // Blue has played its turn, and its corner is walled in: (1,1) has no door left to turn, and the
    // doors from its start cells to the border are shut. Once Green has played, Blue cannot complete
    // a turn: the game is over.
    void WallInBlueAtItsTurnsEnd()
    {
        Arrange([](TGameState& s) {
            WriteCellDoors(s.Doors, {1, 1}, 0);
            s.Doors[TPoint{2, 0}] &= std::uint8_t(~DoorLowerLeft);
            s.Doors[TPoint{0, 1}] &= std::uint8_t(~DoorLowerRight);
            s.Players[1].RemainingActions = 0;
            s.CurPawn = 0;
            s.ActionRegionList.clear();
        });
    }
    void Undo() { UndoButton()->click(); }
    void OpenAbout() { QTest::mouseClick(TitleBar()->rAbout, Qt::LeftButton); }
    void OpenRules() { RulesButton()->click(); }
    void ClickPawn(int pawn) { ClickAt(PawnPoint(pawn)); }
    void ClickZone(TPoint cell, TActionType action) { ClickAt(ZonePoint(cell, action)); }
    void ClickStrip(int side) { Click(Strip(side)); }
    void ClickPellet(int index) { QTest::mouseClick(Pellet(index), Qt::LeftButton); }
    // The first candidate that allows the action, or nullptr.
    const TCellActionRegion* Candidate(TActionType action) const
    {
        return BoardPoints::Candidate(State(), action);
    }
    // Clicks the zone of the first candidate allowing the action; false when there is none.
    bool Act(TActionType action)
    {
        const TCellActionRegion* entry = Candidate(action);
        if (entry == nullptr)
            return false;
        ClickZone(entry->CellCoord, action);
        return true;
    }

    // --- The keys ------------------------------------------------------------------------------------------------
    // A key as the platform gives it: to the control that has the focus, else to the window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus != nullptr ? focus : &W;
        QTest::keyClick(target, key, modifiers);
        // Qt Test releases a modifier with the modifier still down, and the pointer's next events
        // would carry it: a bare release puts the keyboard back at rest.
        if (modifiers != Qt::NoModifier)
            QTest::keyRelease(target, Qt::Key_Control, Qt::NoModifier);
    }
    QWidget* FocusRing() const { return Find<QWidget>("rFocusRing"); }
    bool RingShown() const { return FocusRing() != nullptr && FocusRing()->isVisible(); }
    // The cell whose centre the focus ring stands on.
    TPoint RingCell() const { return BoardPoints::NearestCell(Geometry(), QRectF(FocusRing()->geometry()).center()); }
    // Tab until the ring stands on the cell; false when it never comes.
    bool TabTo(TPoint cell) { return BoardPoints::TabTo(*this, cell); }

    // --- Time ------------------------------------------------------------------------------------------------
    // Waits for the animation or the held pellet under way to end.
    bool WaitIdle(int ms = 10000) const
    {
        QElapsedTimer clock;
        clock.start();
        while ((State().Animating || State().Repeating) && clock.elapsed() < ms)
            QTest::qWait(5);
        return !State().Animating && !State().Repeating;
    }
    // Waits for the computer's turn to end; false on time-out.
    bool WaitComputer(int ms = 20000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (Board().ComputerPlaying() && clock.elapsed() < ms)
            QTest::qWait(5);
        return !Board().ComputerPlaying();
    }
    // Resizes the window to a client size and waits for the board to be laid out at it.
    bool Resize(QSize client)
    {
        W.resize(OuterSize(client));
        return QTest::qWaitFor([&] {
            return W.size() == OuterSize(client) && !ResizeTimer()->isActive() &&
                   Geometry().BoardWidth == static_cast<float>(client.width()) &&
                   Geometry().BoardHeight == static_cast<float>(client.height());
        }, 5000);
    }

    // --- The rules panel's try-it board, played by the same hand ---------------------------------------
    // It exists once a page's board has been shown.
    TBoardArea* TryBoard() const { return Find<TBoardArea>("TryBoard"); }
    // A part of the try-it board (strips, pellet rows, pellets) by its name.
    template <typename T = QWidget>
    T* TryPart(const char* name) const
    {
        return TryBoard()->parentWidget()->findChild<T*>(QLatin1String(name));
    }
    // A board point of any board of the window, in window points.
    QPoint OnBoard(const TBoardArea& board, QPointF point) const
    {
        return board.mapTo(&W, point).toPoint();
    }
    QPoint TryCellPoint(TPoint cell) const { return OnBoard(*TryBoard(), TryBoard()->Geometry().CellToPoint(cell)); }
    // As ZonePoint, on the try-it board.
    QPoint TryZonePoint(TPoint cell, TActionType action) const
    {
        const TBoardGeometry& g = TryBoard()->Geometry();
        const qreal o = g.SideSize, t = g.SideSize * 0.866;
        const QPointF c = g.CellToPoint(cell);
        switch (action) {
        case ActionTurnLeft: return OnBoard(*TryBoard(), c + QPointF(-o / 2, -t / 2));
        case ActionTurnRight: return OnBoard(*TryBoard(), c + QPointF(o / 2, -t / 2));
        default: return OnBoard(*TryBoard(), c + QPointF(0, 3 * t / 4));
        }
    }
    void TryClickPawn(int pawn) { ClickAt(TryCellPoint(TryBoard()->State().PawnCoord[pawn])); }
    void TryClickZone(TPoint cell, TActionType action) { ClickAt(TryZonePoint(cell, action)); }
    // Waits for the try-it board's animation to end.
    bool TryWaitIdle(int ms = 10000) const
    {
        return QTest::qWaitFor([&] { return !TryBoard()->State().Animating && !TryBoard()->State().Repeating; }, ms);
    }

    QPoint Last{300, 300};

private:
    TTorvellaMain& W;
};
