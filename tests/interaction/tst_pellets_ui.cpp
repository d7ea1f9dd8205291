// Power pellets with the mouse: several steps as one action, cancelled uses, the button held down
// (with and without animations), the blinking pellet, and the yellow strips.
#include <QTest>

#include "BoardFixture.h"

namespace {

constexpr TPoint NextCell{1, 1};
constexpr TPoint InnerCell{3, 3};
constexpr std::uint8_t TurnableCode = 32 | 1;
constexpr int BlueOrange = 1, BlueRed = 3;

std::uint8_t Turned(std::uint8_t code, int steps)
{
    for (int i = 0; i < std::abs(steps); ++i)
        code = RotateDoorCode(code, steps > 0 ? ActionTurnRight : ActionTurnLeft);
    return code;
}

struct TPelletStage : TFixture {
    TPoint Cell; // the cell the pellet turns
    std::uint8_t Code = TurnableCode;

    // Blue's pawn 1 selected; with red, standing on an inner cell that has doors.
    explicit TPelletStage(bool red, bool animations)
    {
        Controller.cbAnimationChange(animations);
        Deal();
        TGameState& state = Game.MutableState();
        Cell = red ? InnerCell : NextCell;
        if (red)
            state.PawnCoord[1] = InnerCell;
        WriteCellDoors(state.Doors, Cell, Code);
        SelectPawn(1);
    }
    // One step: a plain click on the cell's turn zone, waited out.
    bool Step(TActionType direction)
    {
        Click(ZonePoint(Cell, direction));
        return WaitIdle();
    }
    bool Steps(int count)
    {
        for (int i = 0; i < std::abs(count); ++i)
            if (!Step(count > 0 ? ActionTurnRight : ActionTurnLeft))
                return false;
        return true;
    }
};

} // namespace

class TestPelletsUi : public QObject {
    Q_OBJECT
private slots:
    // Seven steps to the right are one step: recorded once; an orange pellet stays, a red one is spent.
    void sevenStepsRight_data()
    {
        QTest::addColumn<bool>("red");
        QTest::newRow("orange") << false;
        QTest::newRow("red") << true;
    }
    void sevenStepsRight()
    {
        QFETCH(bool, red);
        TPelletStage f(red, false);
        const int pellet = red ? BlueRed : BlueOrange;
        QVERIFY(f.Game.State().ORPellets[pellet].Clickable);
        f.Controller.rPelletClick(pellet);
        QVERIFY(f.Controller.PelletBlink.Enabled());
        QVERIFY(!f.Game.State().UndoEnabled);
        QVERIFY(f.Steps(7));
        QCOMPARE(f.Game.State().PendingAction.Pellet, 7);
        QVERIFY(f.Game.State().Players[1].Actions.empty()); // nothing counted during the use
        f.Controller.rPelletClick(pellet);
        const TGameState& state = f.Game.State();
        QVERIFY(!f.Controller.PelletBlink.Enabled());
        QCOMPARE(f.Pellets[pellet]->Opacity(), 1.0);
        QCOMPARE(state.Players[1].Actions.size(), std::size_t(1));
        QCOMPARE(state.Players[1].Actions.back().Action, ActionTurnRight);
        QCOMPARE(state.Players[1].Actions.back().Pellet, 1);
        QCOMPARE(state.ORPellets[pellet].Visible, !red);
        QCOMPARE(GetCellDoors(state.Doors, f.Cell), Turned(TurnableCode, 7));
        QCOMPARE(state.CounterText[1], std::string("2"));
    }

    // Five steps to the left spend the pellet; undo turns the cell back five steps and returns it.
    void fiveLeftSpentThenUndone()
    {
        TPelletStage f(false, true);
        f.Controller.rPelletClick(BlueOrange);
        QVERIFY(f.Steps(-5));
        f.Controller.rPelletClick(BlueOrange);
        QCOMPARE(f.Game.State().Players[1].Actions.back().Action, ActionTurnLeft);
        QCOMPARE(f.Game.State().Players[1].Actions.back().Pellet, 5);
        QVERIFY(!f.Game.State().ORPellets[BlueOrange].Visible);
        QCOMPARE(GetCellDoors(f.Game.State().Doors, f.Cell), Turned(TurnableCode, -5));
        f.Controller.btnUndoClick();
        QVERIFY(f.Game.State().Animating);
        QCOMPARE(f.Controller.Rotation.aRotate.endValue().toReal(), 300.0); // five steps in one spin
        QVERIFY(f.WaitIdle());
        QCOMPARE(GetCellDoors(f.Game.State().Doors, f.Cell), TurnableCode);
        QVERIFY(f.Game.State().ORPellets[BlueOrange].Visible);
        QVERIFY(f.Game.State().Players[1].Actions.empty());
        QCOMPARE(f.Game.State().CounterText[1], std::string("3"));
    }

    // Whole turns cancel the use at no cost: the pellet stays, nothing is recorded, undo stays off.
    void wholeTurnsCancel_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("three right, three left") << QList<int>{3, -3};
        QTest::newRow("six right") << QList<int>{6};
        QTest::newRow("no step") << QList<int>{};
    }
    void wholeTurnsCancel()
    {
        QFETCH(QList<int>, steps);
        TPelletStage f(false, false);
        f.Controller.rPelletClick(BlueOrange);
        for (int count : steps)
            QVERIFY(f.Steps(count));
        f.Controller.rPelletClick(BlueOrange);
        const TGameState& state = f.Game.State();
        QVERIFY(!f.Game.PelletMode());
        QVERIFY(!f.Controller.PelletBlink.Enabled());
        QVERIFY(state.Players[1].Actions.empty());
        QVERIFY(state.ORPellets[BlueOrange].Visible);
        QVERIFY(!state.UndoEnabled);
        QCOMPARE(GetCellDoors(state.Doors, f.Cell), TurnableCode);
        QCOMPARE(state.CounterText[1], std::string("3"));
    }

    // Holding the button down keeps turning: one step every 500 ms without animations, one per
    // spin with them; releasing it ends the use's steps.
    void heldButtonRepeats_data()
    {
        QTest::addColumn<bool>("animations");
        QTest::newRow("animations off") << false;
        QTest::newRow("animations on") << true;
    }
    void heldButtonRepeats()
    {
        QFETCH(bool, animations);
        TPelletStage f(false, animations);
        f.Controller.rPelletClick(BlueOrange);
        f.Hover(f.ZonePoint(f.Cell, ActionTurnRight));
        f.Press(f.ZonePoint(f.Cell, ActionTurnRight));
        QTRY_VERIFY_WITH_TIMEOUT(f.Game.State().PendingAction.Pellet >= 3, 10000);
        f.Release();
        QVERIFY(f.WaitIdle());
        const int steps = f.Game.State().PendingAction.Pellet;
        QVERIFY(steps >= 3);
        QVERIFY(f.Game.PelletMode()); // still in use: the pellet's second click records it
        QCOMPARE(GetCellDoors(f.Game.State().Doors, f.Cell), Turned(TurnableCode, steps));
        QVERIFY(!f.Controller.tRepeat.isActive());
        QVERIFY(!f.Controller.rCellRotate->isVisible());
        QTest::qWait(700); // released: nothing more turns
        QCOMPARE(f.Game.State().PendingAction.Pellet, steps);
    }

    // Animations off: the release ends the held turn at once, without waiting for tRepeat's next
    // tick; the indicator comes back under the pointer and a new press turns the cell again at once.
    void releaseEndsTheRepeat()
    {
        TPelletStage f(false, false);
        f.Controller.rPelletClick(BlueOrange);
        const QPoint zone = f.ZonePoint(f.Cell, ActionTurnRight);
        f.Hover(zone);
        f.Press(zone);
        QCOMPARE(f.Game.State().PendingAction.Pellet, 1);
        QVERIFY(f.Controller.tRepeat.isActive());
        f.Release();
        QVERIFY(!f.Game.State().Repeating);
        QVERIFY(!f.Controller.tRepeat.isActive());
        QCOMPARE(f.Controller.CursorShape(), Qt::BlankCursor);
        QVERIFY(f.Controller.rActionIndicator->isVisible());
        f.Press(zone);
        QCOMPARE(f.Game.State().PendingAction.Pellet, 2);
        f.Release();
        QCOMPARE(GetCellDoors(f.Game.State().Doors, f.Cell), Turned(TurnableCode, 2));
        QVERIFY(f.Game.PelletMode());
    }

    // Animations on: what counts is the button at the end of a spin. A press made during the spin
    // and still held at its end spins again; one released before the end does not.
    void pressDuringSpin_data()
    {
        QTest::addColumn<bool>("heldAtTheEnd");
        QTest::addColumn<int>("steps");
        QTest::newRow("held at the end: another spin") << true << 2;
        QTest::newRow("released before the end: one spin") << false << 1;
    }
    void pressDuringSpin()
    {
        QFETCH(bool, heldAtTheEnd);
        QFETCH(int, steps);
        TPelletStage f(false, true);
        f.Controller.rPelletClick(BlueOrange);
        const QPoint zone = f.ZonePoint(f.Cell, ActionTurnRight);
        f.Click(zone);
        QTRY_COMPARE_WITH_TIMEOUT(f.Controller.Rotation.aRotate.state(), QAbstractAnimation::Running, 3000);
        f.Press(zone);
        if (!heldAtTheEnd)
            f.Release();
        if (heldAtTheEnd) {
            QTRY_COMPARE_WITH_TIMEOUT(f.Game.State().PendingAction.Pellet, 1, 3000);
            QVERIFY(f.Game.State().Animating); // the next spin is under way
            f.Release();
        }
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.Game.State().PendingAction.Pellet, steps);
        QCOMPARE(GetCellDoors(f.Game.State().Doors, f.Cell), Turned(TurnableCode, steps));
    }

    // With an orange pellet, the first step fixes the cell: only it keeps its turn zones.
    void firstStepFixesTheCell()
    {
        TPelletStage f(false, false);
        const std::size_t candidates = f.Game.State().ActionRegionList.size();
        f.Controller.rPelletClick(BlueOrange);
        QVERIFY(f.Steps(1));
        QCOMPARE(f.Controller.Zones().Zones().size(), std::size_t(1));
        QCOMPARE(f.Controller.Zones().Zones().front().CellCoord, f.Cell);
        QVERIFY(candidates >= 1);
        QVERIFY(f.Steps(-1)); // back to 0: still only that cell
        QCOMPARE(f.Controller.Zones().Zones().size(), std::size_t(1));
    }

    // The pellet in use blinks between 0 and 1 and is left at full opacity.
    void blinking()
    {
        TPelletStage f(false, true);
        f.Controller.rPelletClick(BlueOrange);
        QCOMPARE(f.Controller.PelletBlink.Pellet(), f.Pellets[BlueOrange]);
        qreal lowest = 1, highest = 0;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 1400) {
            QTest::qWait(20);
            lowest = std::min(lowest, f.Pellets[BlueOrange]->Opacity());
            highest = std::max(highest, f.Pellets[BlueOrange]->Opacity());
        }
        QVERIFY(lowest < 0.2);
        QVERIFY(highest > 0.8);
        f.Controller.rPelletClick(BlueOrange);
        QCOMPARE(f.Pellets[BlueOrange]->Opacity(), 1.0);
        QTest::qWait(100);
        QCOMPARE(f.Pellets[BlueOrange]->Opacity(), 1.0);
    }

    // The pellet in use takes no click while its step is still turning.
    void pelletIgnoredDuringStep()
    {
        TPelletStage f(false, true);
        f.Controller.rPelletClick(BlueOrange);
        f.Click(f.ZonePoint(f.Cell, ActionTurnLeft));
        QVERIFY(f.Game.State().Animating);
        f.Controller.rPelletClick(BlueOrange);
        QVERIFY(f.Game.PelletMode());
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.Game.State().PendingAction.Pellet, -1);
    }

    // A yellow pellet gives the side one more action; the strip ignores clicks during an animation.
    void yellowStrip()
    {
        TPelletStage f(false, true);
        f.Game.MutableState().Players[1].NbYPellets = 1;
        f.Click(f.ZonePoint(f.Cell, ActionTurnLeft));
        QVERIFY(f.Game.State().Animating);
        f.Controller.pbYPelletClick(1);
        QCOMPARE(f.Game.State().Players[1].NbYPellets, 1);
        QVERIFY(f.WaitIdle());
        f.Controller.pbYPelletClick(2); // not the side to play
        QCOMPARE(f.Game.State().CounterText[1], std::string("2"));
        f.Controller.pbYPelletClick(1);
        QCOMPARE(f.Game.State().Players[1].NbYPellets, 0);
        QCOMPARE(f.Game.State().CounterText[1], std::string("3"));
        QCOMPARE(f.Game.State().Players[1].Actions.back().Action, ActionYPellet);
        QVERIFY(f.Game.State().UndoEnabled);
    }
};

QTEST_MAIN(TestPelletsUi)
#include "tst_pellets_ui.moc"
