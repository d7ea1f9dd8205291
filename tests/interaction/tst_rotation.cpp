// The turning cell: the overlay's walls, the phases and spins, the write-back, and a board that is
// not repainted for each frame.
#include <QTest>

#include "BoardFixture.h"
#include "ImageList.h"

Q_DECLARE_METATYPE(TActionType)

namespace {

constexpr TPoint NextCell{1, 1};
constexpr std::uint8_t TurnableCode = 32 | 1; // upper-left (towards the start cell) and lower-left open

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

bool IsBeige(QRgb c)
{
    return qAbs(qRed(c) - 193) < 12 && qAbs(qGreen(c) - 177) < 12 && qAbs(qBlue(c) - 155) < 12;
}

void SelectFirstPawnWith(TFixture& f, std::uint8_t code)
{
    f.Deal();
    WriteCellDoors(f.Game.MutableState().Doors, NextCell, code);
    f.SelectPawn(1);
}

} // namespace

class TestRotation : public QObject {
    Q_OBJECT
private slots:
    // rCellRotatePaint's rectangles for S = 60 in a 144 x 120 overlay, walls drawn in by 2 units.
    void wallRectangles()
    {
        const auto walls = TRotationOverlay::Walls(0, 144, 120, 60, 2);
        QCOMPARE(walls.size(), std::size_t(6));
        const struct {
            int Picture;
            QRectF Bounds;
        } expected[] = {
            {ImgWallCenter, QRectF(QPointF(54.6, 10), QPointF(89.4, 22))},     // up
            {ImgWallCenter, QRectF(QPointF(54.6, 98), QPointF(89.4, 110))},    // down
            {ImgWallLeft, QRectF(QPointF(22.46, 22.4), QPointF(47.66, 53.6))}, // upper-left
            {ImgWallRight, QRectF(QPointF(22.46, 66.4), QPointF(47.66, 97.6))}, // lower-left
            {ImgWallRight, QRectF(QPointF(96.34, 22.4), QPointF(121.54, 53.6))}, // upper-right
            {ImgWallLeft, QRectF(QPointF(96.34, 66.4), QPointF(121.54, 97.6))}, // lower-right
        };
        for (std::size_t i = 0; i < walls.size(); ++i) {
            QCOMPARE(walls[i].Picture, expected[i].Picture);
            QVERIFY2(qAbs(walls[i].Bounds.left() - expected[i].Bounds.left()) < 1e-3, qPrintable(QString::number(i)));
            QVERIFY(qAbs(walls[i].Bounds.top() - expected[i].Bounds.top()) < 1e-3);
            QVERIFY(qAbs(walls[i].Bounds.right() - expected[i].Bounds.right()) < 1e-3);
            QVERIFY(qAbs(walls[i].Bounds.bottom() - expected[i].Bounds.bottom()) < 1e-3);
        }
    }

    // The inset follows the phase: in over three frames, the spin, out over four.
    void wallInset_data()
    {
        QTest::addColumn<int>("stepN");
        QTest::addColumn<qreal>("top");
        for (const auto& [n, c] : {std::pair{2, 10.0}, {3, 15.0}, {4, 20.0}, {5, 25.0}, {6, 20.0}, {7, 15.0},
                                   {8, 10.0}, {9, 5.0}})
            QTest::newRow(qPrintable(QString("StepN %1").arg(n))) << n << c;
    }
    void wallInset()
    {
        QFETCH(int, stepN);
        QFETCH(qreal, top);
        QCOMPARE(TRotationOverlay::Walls(0, 144, 120, 60, stepN).front().Bounds.top(), top);
    }

    // Open doors draw no wall: all six open, nothing; only the up door open, five without the up wall.
    void openDoorsDrawNoWall()
    {
        QVERIFY(TRotationOverlay::Walls(AllDoorsOpen, 144, 120, 60, 3).empty());
        const auto walls = TRotationOverlay::Walls(16, 144, 120, 60, 3);
        QCOMPARE(walls.size(), std::size_t(5));
        QCOMPARE(walls.front().Bounds.top(), 120 - 15 - 12.0); // the first wall drawn is the down one
    }

    // A left turn spins counterclockwise (0 to -60 p), a right turn clockwise (0 to 60 p).
    void spinDirection_data()
    {
        QTest::addColumn<TActionType>("direction");
        QTest::addColumn<int>("steps");
        QTest::addColumn<qreal>("finalAngle");
        QTest::newRow("left") << ActionTurnLeft << 1 << -60.0;
        QTest::newRow("right") << ActionTurnRight << 1 << 60.0;
        QTest::newRow("left, five steps undone") << ActionTurnLeft << 5 << -300.0;
        QTest::newRow("right, three steps undone") << ActionTurnRight << 3 << 180.0;
    }
    void spinDirection()
    {
        QFETCH(TActionType, direction);
        QFETCH(int, steps);
        QFETCH(qreal, finalAngle);
        QWidget board;
        board.resize(400, 300);
        TCellRotation rotation(new TRotationOverlay(&board), &board);
        rotation.rCellRotate->Relayout(50);
        QList<qreal> angles;
        connect(&rotation.aRotate, &QVariantAnimation::valueChanged, &board,
                [&] { angles << rotation.rCellRotate->RotationAngle(); }); // what the overlay shows
        bool spun = false;
        connect(&rotation, &TCellRotation::SpinEnded, &board, [&] { spun = true; });
        rotation.Start(QPointF(200, 150), 9, direction, steps, QPixmap());
        rotation.tRotate.stop(); // the test drives the phases
        angles.clear();
        for (int tick = 0; tick < 3; ++tick)
            rotation.tRotateTimer();
        QCOMPARE(rotation.StepN(), 5);
        QCOMPARE(rotation.aRotate.state(), QAbstractAnimation::Running);
        QTRY_VERIFY_WITH_TIMEOUT(spun, 5000);
        QVERIFY(!angles.isEmpty());
        QCOMPARE(angles.last(), finalAngle);
        // Steadily from 0 towards the final angle, never the other way.
        qreal previous = 0;
        for (qreal a : angles) {
            QVERIFY(finalAngle < 0 ? a <= previous && a >= finalAngle : a >= previous && a <= finalAngle);
            previous = a;
        }
        QCOMPARE(rotation.rCellRotate->RotationAngle(), 0.0); // back upright with the turned code
        QVERIFY(rotation.tRotate.isActive());                    // drawing out
    }

    // One animated turn through the controller: the board shows the cell open while the overlay
    // draws its walls; at the end the code is written back turned and recorded once.
    void animatedTurn()
    {
        TFixture f;
        SelectFirstPawnWith(f, TurnableCode);
        f.Click(f.ZonePoint(NextCell, ActionTurnLeft));
        const TGameState& state = f.Game.State();
        QVERIFY(state.Animating);
        QCOMPARE(GetCellDoors(state.Doors, NextCell), AllDoorsOpen);
        QCOMPARE(state.SaveCellDoors, TurnableCode);
        QVERIFY(f.Controller.rCellRotate->isVisible());
        QCOMPARE(f.Controller.rCellRotate->Doors(), TurnableCode);
        QVERIFY(!f.Controller.rActionIndicator->isVisible());
        // Centred on the cell.
        QVERIFY((f.Controller.rCellRotate->geometry().center() - f.Centre(NextCell)).manhattanLength() <= 2);

        // The overlay shows the up wall (closed) and no upper-left wall (open).
        const QImage overlay = f.Controller.rCellRotate->grab().toImage();
        const auto walls = TRotationOverlay::Walls(TurnableCode, overlay.width(), overlay.height(),
                                                   f.Geometry.SideSize, 2);
        const QPoint upWall = walls.front().Bounds.center().toPoint();
        QVERIFY2(!IsBeige(overlay.pixel(upWall)), "the up wall is drawn");
        const QRectF upperLeft = TRotationOverlay::Walls(0, overlay.width(), overlay.height(), f.Geometry.SideSize, 2)[2].Bounds;
        QVERIFY2(IsBeige(overlay.pixel(upperLeft.center().toPoint())), "no wall on the open upper-left edge");

        QVERIFY(f.WaitIdle());
        QVERIFY(!f.Controller.rCellRotate->isVisible());
        QCOMPARE(GetCellDoors(state.Doors, NextCell), RotateDoorCode(TurnableCode, ActionTurnLeft));
        QCOMPARE(state.Players[1].Actions.size(), std::size_t(1));
        const TAction& record = state.Players[1].Actions.back();
        QCOMPARE(record.Action, ActionTurnLeft);
        QCOMPARE(record.CellCoord, NextCell);
        QCOMPARE(record.Pawn, 1);
        QCOMPARE(state.CounterText[1], std::string("2"));
        QVERIFY(state.UndoEnabled);
    }

    // The spin repaints the overlay alone; the board only when the overlay comes and goes.
    void boardNotRepaintedPerFrame()
    {
        TFixture f;
        SelectFirstPawnWith(f, TurnableCode);
        QTest::qWait(50); // let the selection's repaint happen
        TPaintCounter board(f.Board), overlay(f.Controller.rCellRotate);
        f.Click(f.ZonePoint(NextCell, ActionTurnRight));
        QVERIFY(f.WaitIdle());
        QTest::qWait(50);
        QVERIFY2(overlay.Paints >= 10, qPrintable(QString("overlay painted %1 times").arg(overlay.Paints)));
        QVERIFY2(board.Paints <= 3, qPrintable(QString("board painted %1 times").arg(board.Paints)));
    }

    // Animations off: nothing moves, the doors change at once, the overlay never shows.
    void turnWithoutAnimation()
    {
        TFixture f;
        f.Controller.cbAnimationChange(false);
        SelectFirstPawnWith(f, TurnableCode);
        f.Click(f.ZonePoint(NextCell, ActionTurnRight));
        const TGameState& state = f.Game.State();
        QVERIFY(!state.Animating);
        QVERIFY(!f.Controller.rCellRotate->isVisible());
        QCOMPARE(GetCellDoors(state.Doors, NextCell), RotateDoorCode(TurnableCode, ActionTurnRight));
        QCOMPARE(state.Players[1].Actions.size(), std::size_t(1));
        QCOMPARE(state.Players[1].Actions.back().Action, ActionTurnRight);
    }

    // Both ways end in the same state.
    void sameEndStateWithAndWithoutAnimations()
    {
        TFixture animated(11), instant(11);
        instant.Controller.cbAnimationChange(false);
        for (TFixture* f : {&animated, &instant}) {
            SelectFirstPawnWith(*f, TurnableCode);
            f->Click(f->ZonePoint(NextCell, ActionTurnLeft));
            QVERIFY(f->WaitIdle());
            f->Click(f->ZonePoint(NextCell, ActionMove));
            QVERIFY(f->WaitIdle());
        }
        TGameState a = animated.Game.State(), b = instant.Game.State();
        a.AnimationsOn = b.AnimationsOn;
        QVERIFY(a == b);
    }

    // After the turn the hover is refreshed where the pointer is now.
    void hoverRefreshedAfterTurn()
    {
        TFixture f;
        SelectFirstPawnWith(f, TurnableCode);
        f.Click(f.ZonePoint(NextCell, ActionTurnLeft));
        f.SetPointer(f.PawnPoint(2)); // the pointer moved during the animation, unseen
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.Game.State().PendingAction.Action, ActionSelectPawn);
        QCOMPARE(f.Game.State().PendingAction.Pawn, 2);
        QCOMPARE(f.Controller.CursorShape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(TestRotation)
#include "tst_rotation.moc"
