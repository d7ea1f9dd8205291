// "Annuler" with the mouse: every kind of record taken back, with and without animations.
#include <QTest>

#include "../rules/StateCompare.h"
#include "BoardFixture.h"

namespace {

// Pawn 1 stands on StartCell after a deal, and NextCell is the neighbour one step away that each
// move enters and each turn rotates.
constexpr TPoint StartCell{1, 0}, NextCell{1, 1};
// Two doors: more than none and fewer than six, so the cell can be turned. One of them faces
// StartCell both before and after a right turn, so a move works in either position.
constexpr std::uint8_t TurnableCode = 32 | 1;

enum TUndoKind { UndoMove, UndoMoveWithPellet, UndoTurn, UndoYPellet };

} // namespace

// Needed for QTest::addColumn and QFETCH to carry the enum, and it has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(TUndoKind)

class TestUndoUi : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with undoEachKind by the _data suffix and runs the test once per
    // row: four kinds in two modes, eight runs, each with its own fixture.
    void undoEachKind_data()
    {
        QTest::addColumn<TUndoKind>("kind");
        QTest::addColumn<bool>("animations");
        for (bool animations : {false, true}) {
            const char* mode = animations ? "animated" : "at once";
            QTest::newRow(qPrintable(QString("move, %1").arg(mode))) << UndoMove << animations;
            QTest::newRow(qPrintable(QString("move onto a pellet, %1").arg(mode))) << UndoMoveWithPellet << animations;
            QTest::newRow(qPrintable(QString("turn, %1").arg(mode))) << UndoTurn << animations;
            QTest::newRow(qPrintable(QString("yellow pellet, %1").arg(mode))) << UndoYPellet << animations;
        }
    }
    // After the action and its undo the game is exactly as before the action.
    void undoEachKind()
    {
        QFETCH(TUndoKind, kind);
        QFETCH(bool, animations);
        TFixture f;
        f.Controller.cbAnimationChange(animations);
        f.Deal();
        TGameState& setup = f.Game.MutableState();
        // The doors are written before the pawn is selected, because selecting works out the
        // candidates from the board as it is then.
        WriteCellDoors(setup.Doors, NextCell, TurnableCode);
        if (kind == UndoMoveWithPellet)
            setup.YPelletsCoord[1] = NextCell;
        if (kind == UndoYPellet)
            setup.Players[1].NbYPellets = 2;
        f.SelectPawn(1);
        QVERIFY(f.WaitIdle());
        // Taken after the selection, so the undo must also bring back the selected pawn and its
        // candidates.
        const TGameState before = f.Game.State();

        switch (kind) {
        case UndoMove:
        case UndoMoveWithPellet: f.Click(f.ZonePoint(NextCell, ActionMove)); break;
        case UndoTurn: f.Click(f.ZonePoint(NextCell, ActionTurnRight)); break;
        case UndoYPellet: f.Controller.pbYPelletClick(1); break;
        }
        QVERIFY(f.WaitIdle());
        // Without this check a refused click would leave nothing to undo, and the comparison at
        // the end would prove little.
        QCOMPARE(f.Game.State().Players[1].Actions.size(), std::size_t(1));
        if (kind == UndoMoveWithPellet)
            QCOMPARE(f.Game.State().Players[1].NbYPellets, 1);
        QVERIFY(f.Game.State().UndoEnabled);

        f.SetPointer(QPoint(2, 2));
        f.Controller.btnUndoClick();
        // Taking back a yellow pellet moves no pawn and turns no cell, so it finishes at once even
        // with animations on.
        QCOMPARE(f.Game.State().Animating, animations && kind != UndoYPellet);
        if (f.Game.State().Animating) {
            // The undo is shown: the pawn glides back, or the cell turns back.
            if (kind == UndoTurn) {
                QVERIFY(f.Controller.rCellRotate->isVisible());
                QCOMPARE(f.Controller.Rotation.aRotate.direction(), QAbstractAnimation::Backward); // to the left
            } else {
                QVERIFY(f.Controller.Glide.Running());
                QCOMPARE(f.Board->PawnInFlight(), 1);
            }
            f.Controller.btnUndoClick(); // a second undo meanwhile is ignored
        }
        QVERIFY(f.WaitIdle());
        // Keeps the event loop running a little longer, so that a late event that alters the state
        // shows up in the comparison.
        QTest::qWait(20);
        const auto differences = StateDifferences(before, f.Game.State());
        QVERIFY2(differences.empty(), JoinLines(differences).c_str());
        QCOMPARE(f.Board->PawnInFlight(), 0);
        QVERIFY(!f.Controller.rCellRotate->isVisible());
        QVERIFY(!f.Controller.Glide.rPawnMove->isVisible());
    }

    // Three records taken back in reverse order, then the button is off.
    void threeUndosInARow()
    {
        TFixture f;
        // With animations off each click is complete when it returns, so no waiting is needed
        // between the steps.
        f.Controller.cbAnimationChange(false);
        f.Deal();
        WriteCellDoors(f.Game.MutableState().Doors, NextCell, TurnableCode);
        f.Game.MutableState().Players[1].NbYPellets = 1;
        f.SelectPawn(1);
        const TGameState start = f.Game.State();
        f.Click(f.ZonePoint(NextCell, ActionTurnRight)); // keeps a door towards the start cell
        f.Controller.pbYPelletClick(1);
        f.Click(f.ZonePoint(NextCell, ActionMove));
        QCOMPARE(f.Game.State().Players[1].Actions.size(), std::size_t(3));
        const TActionType expected[] = {ActionMove, ActionYPellet, ActionTurnRight};
        for (TActionType kind : expected) {
            // Checked before each click: the last record must be the move, then the yellow pellet,
            // then the turn.
            QCOMPARE(f.Game.State().Players[1].Actions.back().Action, kind);
            f.Controller.btnUndoClick();
        }
        QVERIFY(!f.Game.State().UndoEnabled);
        const auto differences = StateDifferences(start, f.Game.State());
        QVERIFY2(differences.empty(), JoinLines(differences).c_str());
    }

    // The undone move's glide goes back to the cell the pawn left and is followed by nothing else;
    // then the hover is refreshed where the pointer is.
    void undoneGlideThenHover()
    {
        TFixture f;
        f.Deal();
        f.SelectPawn(1);
        f.Click(f.ZonePoint(NextCell, ActionMove));
        QVERIFY(f.WaitIdle());
        f.SetPointer(f.PawnPoint(2));
        f.Controller.btnUndoClick();
        // The state already has the pawn back while its picture is still gliding.
        QCOMPARE(f.Game.State().PawnCoord[1], StartCell);
        QVERIFY(f.Controller.Glide.Running());
        // The timer is stopped so that the test makes the ticks itself: ten bring the picture to
        // the start cell, and the eleventh, below, ends the glide.
        f.Controller.Glide.tMove.stop();
        for (int k = 1; k <= 10; ++k)
            f.Controller.Glide.tMoveTimer();
        // QRectF gives the true middle, whereas QRect::center rounds down: for a width of 10 from
        // 0 it gives 4, not 5.
        QVERIFY(qAbs(QRectF(f.Controller.Glide.rPawnMove->geometry()).center().x()
                     - f.Geometry.CellToPoint(StartCell).x()) <= 1);
        f.Controller.Glide.tMoveTimer();
        QVERIFY(!f.Game.State().Animating);
        // Pawn 1 is still the current one, so the pointer resting on pawn 2 offers to select that
        // pawn.
        QCOMPARE(f.Game.State().CurPawn, 1);
        QCOMPARE(f.Game.State().PendingAction.Action, ActionSelectPawn);
        QCOMPARE(f.Game.State().PendingAction.Pawn, 2);
        QCOMPARE(f.Controller.CursorShape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(TestUndoUi)
#include "tst_undo_ui.moc"
