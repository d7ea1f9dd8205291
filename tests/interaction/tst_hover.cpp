// The hover: pawns' squares and the candidates' zones, the cursor and the indicator, the presses.
#include <QTest>

#include "BoardFixture.h"
#include "HoverTest.h"

Q_DECLARE_METATYPE(TActionType)

namespace {
// A door code for (1,1) with its upper-left door open towards the start cell (1,0).
constexpr std::uint8_t TurnableCode = 32 | 1; // open: upper-left and lower-left
constexpr TPoint StartCell{1, 0}, NextCell{1, 1};
} // namespace

class TestHover : public QObject {
    Q_OBJECT

    // Deals, gives (1,1) the code, and selects Blue's pawn 1 on (1,0).
    static void SelectFirstPawnWith(TFixture& f, std::uint8_t code)
    {
        f.Deal();
        WriteCellDoors(f.Game.MutableState().Doors, NextCell, code);
        f.SelectPawn(1);
        QCOMPARE(f.Game.State().CurPawn, 1);
    }

private slots:
    void pawnSquareHalf_data()
    {
        QTest::addColumn<float>("pawnSize");
        QTest::addColumn<int>("half");
        QTest::newRow("40") << 40.0f << 20;
        QTest::newRow("37.4") << 37.4f << 19;
        QTest::newRow("37.5") << 37.5f << 19;
        QTest::newRow("36.5") << 36.5f << 18;
    }
    void pawnSquareHalf()
    {
        QFETCH(float, pawnSize);
        QFETCH(int, half);
        QCOMPARE(PawnHitHalf(pawnSize), half);
    }

    // The square of side 2h + 1 round the rounded centre, borders included.
    void pawnSquareBorders_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("hit");
        QTest::newRow("upper-right corner") << QPoint(20, -20) << true;
        QTest::newRow("lower-left corner") << QPoint(-20, 20) << true;
        QTest::newRow("right of the square") << QPoint(21, 0) << false;
        QTest::newRow("above the square") << QPoint(0, -21) << false;
        QTest::newRow("left of the square") << QPoint(-21, 5) << false;
        QTest::newRow("below the square") << QPoint(3, 21) << false;
    }
    void pawnSquareBorders()
    {
        QFETCH(QPoint, offset);
        QFETCH(bool, hit);
        TFixture f;
        f.Deal();
        f.Geometry.PawnSize = 40; // h = 20
        f.Hover(f.PawnPoint(3) + offset);
        const TAction& pending = f.Game.State().PendingAction;
        QCOMPARE(pending.Action == ActionSelectPawn && pending.Pawn == 3, hit);
        QCOMPARE(f.Controller.CursorShape(), hit ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QCOMPARE(f.Window.cursor().shape(), hit ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    // Every point of a candidate offers the action of its zone: turn left on the upper left,
    // turn right on the upper right, move on the lower part and the middle.
    void zones_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<TActionType>("action");
        QTest::addColumn<int>("picture");
        QTest::newRow("just inside the left corner") << QPoint(-24, 0) << ActionTurnLeft << 4;
        QTest::newRow("upper left") << QPoint(-10, -15) << ActionTurnLeft << 4;
        QTest::newRow("upper right") << QPoint(10, -15) << ActionTurnRight << 5;
        QTest::newRow("just inside the right corner") << QPoint(24, 0) << ActionTurnRight << 5;
        QTest::newRow("centre") << QPoint(0, 0) << ActionMove << 6;
        QTest::newRow("bottom") << QPoint(0, 20) << ActionMove << 6;
        QTest::newRow("lower right") << QPoint(14, 12) << ActionMove << 6;
        QTest::newRow("off the left corner") << QPoint(-28, 0) << ActionNone << 0;
    }
    void zones()
    {
        QFETCH(QPoint, offset);
        QFETCH(TActionType, action);
        QFETCH(int, picture);
        TFixture f; // 700 x 480: S ~ 25.9, o = 26, t = 22
        SelectFirstPawnWith(f, TurnableCode);
        const QPoint point = f.Centre(NextCell) + offset;
        f.Hover(point);
        const TAction& pending = f.Game.State().PendingAction;
        QCOMPARE(pending.Action, action);
        QCOMPARE(f.Controller.rActionIndicator->isVisible(), action != ActionNone);
        if (action == ActionNone) {
            QCOMPARE(f.Controller.CursorShape(), Qt::ArrowCursor);
            return;
        }
        QCOMPARE(pending.CellCoord, NextCell);
        QCOMPARE(f.Controller.CursorShape(), Qt::BlankCursor);
        QCOMPARE(f.Window.cursor().shape(), Qt::BlankCursor);
        QCOMPARE(f.Controller.rActionIndicator->Tag(), picture);
        // The pointer sits half-way across a turn-left picture, a quarter down; at the centre of the ring.
        const qreal w = f.Geometry.PelletSize;
        const QPointF expected = QPointF(point) - TActionIndicator::Offset(picture, w);
        QVERIFY(qAbs(f.Controller.rActionIndicator->x() - expected.x()) <= 1);
        QVERIFY(qAbs(f.Controller.rActionIndicator->y() - expected.y()) <= 1);
    }

    void indicatorOffsets()
    {
        QCOMPARE(TActionIndicator::Offset(4, 40), QPointF(20, 10));
        QCOMPARE(TActionIndicator::Offset(5, 40), QPointF(10, 10));
        QCOMPARE(TActionIndicator::Offset(6, 40), QPointF(20, 20));
    }

    // A cell that may only be entered offers nothing on its upper part.
    void moveOnlyCell()
    {
        TFixture f;
        SelectFirstPawnWith(f, AllDoorsOpen);
        const TCellActionRegion* entry = nullptr;
        for (const TCellActionRegion& e : f.Game.State().ActionRegionList)
            if (e.CellCoord == NextCell)
                entry = &e;
        QVERIFY(entry != nullptr);
        QVERIFY(entry->Move && !entry->TurnLeft);
        f.Hover(f.Centre(NextCell) + QPoint(-10, -15));
        QCOMPARE(f.Game.State().PendingAction.Action, ActionNone);
        QVERIFY(!f.Controller.rActionIndicator->isVisible());
        f.Hover(f.Centre(NextCell) + QPoint(0, 15));
        QCOMPARE(f.Game.State().PendingAction.Action, ActionMove);
    }

    // From a zone straight onto an offered pawn: the hand, and the indicator gone; then off the board.
    void zoneToPawnToNothing()
    {
        TFixture f;
        SelectFirstPawnWith(f, TurnableCode);
        f.Hover(f.ZonePoint(NextCell, ActionTurnLeft));
        QVERIFY(f.Controller.rActionIndicator->isVisible());
        f.Hover(f.PawnPoint(2));
        QVERIFY(!f.Controller.rActionIndicator->isVisible());
        QCOMPARE(f.Controller.CursorShape(), Qt::PointingHandCursor);
        QCOMPARE(f.Game.State().PendingAction.Action, ActionSelectPawn);
        QCOMPARE(f.Game.State().PendingAction.Pawn, 2);
        f.Hover(QPoint(2, 2));
        QCOMPARE(f.Controller.CursorShape(), Qt::ArrowCursor);
        QCOMPARE(f.Game.State().PendingAction.Action, ActionNone);
    }

    // The current pawn is never offered; in a new game every pawn is.
    void offeredPawns()
    {
        TFixture f;
        f.Deal();
        for (int pawn = 1; pawn <= 4; ++pawn) {
            f.Hover(f.PawnPoint(pawn));
            QCOMPARE(f.Game.State().PendingAction.Action, ActionSelectPawn);
            QCOMPARE(f.Game.State().PendingAction.Pawn, pawn);
        }
        f.SelectPawn(3);
        f.Hover(f.PawnPoint(3));
        QCOMPARE(f.Game.State().PendingAction.Action, ActionNone);
        QCOMPARE(f.Controller.CursorShape(), Qt::ArrowCursor);
        f.Hover(f.PawnPoint(4));
        QCOMPARE(f.Game.State().PendingAction.Pawn, 4);
        f.Hover(f.PawnPoint(1)); // Blue waits for its turn
        QCOMPARE(f.Game.State().PendingAction.Action, ActionNone);
    }

    // A held button or modifier key, or an animation on screen: moving the pointer changes nothing.
    void movesIgnored_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("shift") << int(Qt::NoButton) << int(Qt::ShiftModifier);
        QTest::newRow("control") << int(Qt::NoButton) << int(Qt::ControlModifier);
        QTest::newRow("left button") << int(Qt::LeftButton) << int(Qt::NoModifier);
        QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::NoModifier);
    }
    void movesIgnored()
    {
        QFETCH(int, buttons);
        QFETCH(int, modifiers);
        TFixture f;
        SelectFirstPawnWith(f, TurnableCode);
        f.Hover(f.ZonePoint(NextCell, ActionTurnRight));
        const TGameState before = f.Game.State();
        const QPoint indicatorAt = f.Controller.rActionIndicator->pos();
        f.Controller.FormMouseMove(f.PawnPoint(2), Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers));
        QVERIFY(f.Game.State() == before);
        QCOMPARE(f.Controller.CursorShape(), Qt::BlankCursor);
        QVERIFY(f.Controller.rActionIndicator->isVisible());
        QCOMPARE(f.Controller.rActionIndicator->pos(), indicatorAt);
    }

    void movesIgnoredWhileAnimating()
    {
        TFixture f;
        SelectFirstPawnWith(f, TurnableCode);
        f.Click(f.ZonePoint(NextCell, ActionTurnLeft)); // animations are on
        QVERIFY(f.Game.State().Animating);
        const TGameState before = f.Game.State();
        f.Hover(f.PawnPoint(2));
        QVERIFY(f.Game.State() == before);
        QVERIFY(f.Controller.CursorShape() != Qt::PointingHandCursor);
        QVERIFY(f.WaitIdle());
    }

    // Presses with a modifier, a second button or as a double click do nothing at all; a plain
    // left press marks the button even when nothing is pending or an animation runs.
    void presses_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("acts");
        QTest::newRow("plain left") << int(Qt::LeftButton) << int(Qt::LeftButton) << 0 << false << true;
        QTest::newRow("shift left") << int(Qt::LeftButton) << int(Qt::LeftButton) << int(Qt::ShiftModifier) << false
                                    << false;
        QTest::newRow("left with right held") << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton) << 0
                                              << false << false;
        QTest::newRow("right") << int(Qt::RightButton) << int(Qt::RightButton) << 0 << false << false;
        QTest::newRow("double click") << int(Qt::LeftButton) << int(Qt::LeftButton) << 0 << true << false;
    }
    void presses()
    {
        QFETCH(int, button);
        QFETCH(int, buttons);
        QFETCH(int, modifiers);
        QFETCH(bool, doubleClick);
        QFETCH(bool, acts);
        TFixture f;
        f.Deal();
        f.Hover(f.PawnPoint(1));
        f.Controller.FormMouseDown(Qt::MouseButton(button), Qt::MouseButtons(buttons),
                                   Qt::KeyboardModifiers(modifiers), doubleClick, f.PawnPoint(1));
        QCOMPARE(f.Controller.LMouseIsDown(), acts);
        QCOMPARE(f.Game.State().CurPawn, acts ? 1 : 0);
        f.Release();
        QVERIFY(!f.Controller.LMouseIsDown());
    }

    void pressSetsButtonWithNothingPendingOrWhileAnimating()
    {
        TFixture f;
        SelectFirstPawnWith(f, TurnableCode);
        f.Press(QPoint(3, 3));
        QVERIFY(f.Controller.LMouseIsDown());
        f.Release();
        f.Click(f.ZonePoint(NextCell, ActionTurnLeft));
        QVERIFY(f.Game.State().Animating);
        f.Press(f.PawnPoint(2));
        QVERIFY(f.Controller.LMouseIsDown());
        f.Release();
        QVERIFY(f.WaitIdle());
    }

    // After a pawn is selected, the hover is refreshed at the press point: the hand leaves it.
    void selectionRefreshesHoverAtPress()
    {
        TFixture f;
        f.Deal();
        f.SelectPawn(1);
        QCOMPARE(f.Game.State().CurPawn, 1);
        QCOMPARE(f.Game.State().PendingAction.Action, ActionNone);
        QCOMPARE(f.Controller.CursorShape(), Qt::ArrowCursor);
    }

    // A pawn with nothing to do: the warning, the pawn stays selected and the other may be chosen.
    void selectedPawnWithoutActions()
    {
        TFixture f;
        f.Deal();
        TGameState& setup = f.Game.MutableState();
        WriteCellDoors(setup.Doors, NextCell, 0);
        setup.Doors[{2, 0}] &= ~DoorLowerLeft; // the wall towards (1,0)
        f.SelectPawn(1);
        QCOMPARE(f.Sink.Messages.size(), std::size_t(1));
        QCOMPARE(f.Sink.Messages.back().Text, std::string("Ce pion n'a pas d'actions possibles.\r\nSélectionnez l'autre"));
        QCOMPARE(f.Sink.Messages.back().Kind, mtWarning);
        QCOMPARE(f.Game.State().CurPawn, 1);
        QVERIFY(f.Controller.Zones().Zones().empty());
        f.Hover(f.PawnPoint(2));
        QCOMPARE(f.Controller.CursorShape(), Qt::PointingHandCursor);
    }

    // The side that must switch to its other pawn is offered nothing over its first pawn.
    void forcedSwitchOffersNothing()
    {
        TFixture f;
        f.Game.SetAnimations(false);
        f.Deal();
        // Green does not open, so it has four actions in its first turn; Blue opens with three.
        f.SelectPawn(1);
        int done = 0;
        while (done < 2 && (f.Act(ActionTurnLeft) || f.Act(ActionMove)))
            ++done;
        QCOMPARE(done, 2);
        QVERIFY(f.Game.MustSwitchPawn());
        QCOMPARE(f.Game.State().CurPawn, 2);
        f.Hover(f.PawnPoint(1));
        QCOMPARE(f.Game.State().PendingAction.Action, ActionNone);
        QCOMPARE(f.Controller.CursorShape(), Qt::ArrowCursor);
        QVERIFY(!f.Controller.rActionIndicator->isVisible());
    }

    // With no action left, Blue's pawns are not offered and Green's are, for the hand-over.
    void handOverOffersOtherSide()
    {
        TFixture f;
        f.Game.SetAnimations(false);
        f.Deal();
        f.SelectPawn(1);
        QVERIFY(f.Act(ActionMove));
        QVERIFY(f.Act(ActionMove) || f.Act(ActionTurnLeft));
        QCOMPARE(f.Game.State().CurPawn, 2);
        QVERIFY(f.Act(ActionMove) || f.Act(ActionTurnLeft));
        QCOMPARE(f.Game.State().Players[1].RemainingActions, 0);
        for (int pawn : {1, 2}) {
            f.Hover(f.PawnPoint(pawn));
            QCOMPARE(f.Game.State().PendingAction.Action, ActionNone);
        }
        f.Hover(f.PawnPoint(4));
        QCOMPARE(f.Game.State().PendingAction.Action, ActionSelectPawn);
        QCOMPARE(f.Controller.CursorShape(), Qt::PointingHandCursor);
        f.Press(f.PawnPoint(4));
        f.Release();
        QCOMPARE(f.Game.State().GameMode, int(ModeGreen));
        QCOMPARE(f.Game.State().CounterText[2], std::string("4"));
    }

    // After a resize the zones follow the cells; the indicator fetches its picture again.
    void zonesFollowLayout()
    {
        TFixture f;
        SelectFirstPawnWith(f, TurnableCode);
        f.Hover(f.ZonePoint(NextCell, ActionTurnLeft));
        QCOMPARE(f.Controller.rActionIndicator->Tag(), 4);
        f.Board->resize(1400, 960);
        f.Window.resize(1400, 960);
        f.Geometry.Layout(1400, 960);
        f.Controller.Relayout();
        QCOMPARE(f.Controller.rActionIndicator->Tag(), 0);
        QCOMPARE(f.Controller.rActionIndicator->width(), qRound(f.Geometry.PelletSize));
        f.Hover(f.ZonePoint(NextCell, ActionTurnRight));
        QCOMPARE(f.Game.State().PendingAction.Action, ActionTurnRight);
        QCOMPARE(f.Game.State().PendingAction.CellCoord, NextCell);
        QCOMPARE(f.Controller.rActionIndicator->Tag(), 5);
        const QPolygon& zone = f.Controller.Zones().Zones().back().Move;
        QVERIFY(zone.containsPoint(f.Centre(NextCell), Qt::WindingFill));
    }

    // In pellet mode no pawn is offered, only the turn zones.
    void pelletModeOffersNoPawn()
    {
        TFixture f;
        SelectFirstPawnWith(f, TurnableCode);
        const int orange = 1;
        QVERIFY(f.Game.State().ORPellets[orange].Clickable);
        f.Controller.rPelletClick(orange);
        QVERIFY(f.Game.PelletMode());
        f.Hover(f.PawnPoint(2));
        QCOMPARE(f.Game.State().PendingAction.Action, ActionNone);
        f.Hover(f.Centre(NextCell) + QPoint(0, 15));
        QCOMPARE(f.Game.State().PendingAction.Action, ActionNone); // no move in pellet mode
        f.Hover(f.ZonePoint(NextCell, ActionTurnLeft));
        QCOMPARE(f.Game.State().PendingAction.Action, ActionTurnLeft);
    }
};

QTEST_MAIN(TestHover)
#include "tst_hover.moc"
