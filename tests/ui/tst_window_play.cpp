// The main window played with real pointer events: hover, selection, a move, undo; the cursor and
// the indicator leave the board with the pointer.
#include <QTest>
#include <cmath>

#include "WindowFixture.h"

namespace {

constexpr TPoint StartCell{1, 0}, NextCell{1, 1};

// A dealt board where NextCell has two doors and Blue's pawn beside it, on StartCell, is selected.
void SelectBesideNextCell(TWindowDriver& w)
{
    w.Deal();
    w.Arrange([](TGameState& s) { WriteCellDoors(s.Doors, NextCell, 32 | 1); });
    w.ClickAt(w.CellPoint(StartCell));
}

} // namespace

class TestWindowPlay : public QObject {
    Q_OBJECT
private slots:
    void moveAndUndo()
    {
        TWindowFixture f;
        TWindowDriver& w = f.W;
        w.Deal();
        QCOMPARE(w.State().GameMode, int(ModeDealt));
        const TBoardGeometry& g = w.Geometry();
        w.MoveTo(w.CellPoint(StartCell));
        QCOMPARE(w.State().PendingAction.Action, ActionSelectPawn);
        QCOMPARE(w.CursorAt(w.CellPoint(StartCell)), Qt::PointingHandCursor);
        w.ClickAt(w.CellPoint(StartCell));
        QCOMPARE(w.State().CurPawn, 1);
        QCOMPARE(w.CounterText(1), QStringLiteral("3"));
        const QPoint moveZone = InWindow(g.CellToPoint(NextCell) + QPointF(0, g.SideSize * 0.5));
        w.MoveTo(moveZone);
        QCOMPARE(w.State().PendingAction.Action, ActionMove);
        QVERIFY(w.Indicator()->isVisible());
        QCOMPARE(w.CursorAt(moveZone), Qt::BlankCursor);
        w.ClickAt(moveZone);
        QCOMPARE(w.State().PawnCoord[1], NextCell);
        QTRY_VERIFY_WITH_TIMEOUT(!w.State().Animating, 5000);
        QCOMPARE(w.CounterText(1), QStringLiteral("2"));
        QVERIFY(w.UndoButton()->isEnabled());
        // Onto "Annuler": the board's cursor and indicator do not follow the pointer there.
        w.MoveTo(w.CentreOf(w.UndoButton()));
        QVERIFY(!w.Indicator()->isVisible());
        QCOMPARE(w.CursorAt(w.CentreOf(w.UndoButton())), Qt::ArrowCursor);
        w.Click(w.UndoButton());
        QTRY_VERIFY_WITH_TIMEOUT(!w.State().Animating, 5000);
        QCOMPARE(w.State().PawnCoord[1], StartCell);
        QCOMPARE(w.CounterText(1), QStringLiteral("3"));
        QVERIFY(!w.UndoButton()->isEnabled());
    }

    // A resize in the middle of an animated turn: the overlay follows the cell and shows the board
    // beneath as it is laid out now, not a copy taken at the old scale.
    void resizeDuringATurn()
    {
        TWindowFixture f;
        TWindowDriver& w = f.W;
        SelectBesideNextCell(w);
        QCOMPARE(w.State().CurPawn, 1);
        const TBoardGeometry& g = w.Geometry();
        // The upper part of the cell, left of its vertical axis: its turn-left zone.
        const QPoint turnLeft = InWindow(g.CellToPoint(NextCell) + QPointF(-g.SideSize * 0.5, -g.SideSize * 0.4));
        w.ClickAt(turnLeft);
        QVERIFY(w.State().Animating);
        TRotationOverlay* overlay = w.RotationOverlay();
        QVERIFY(overlay->isVisible());

        f.Window.resize(OuterSize({1000, 700}));
        QTRY_COMPARE(g.BoardWidth, 1000.0f);
        QVERIFY(w.State().Animating);
        QCOMPARE(overlay->size(), QSize(int(std::lround(g.SideSize * 2.4f)), int(std::lround(g.SideSize * 2.0f))));
        QVERIFY((overlay->geometry().center() - g.CellToPoint(NextCell).toPoint()).manhattanLength() <= 2);
        // What the board paints there now, without anything that floats over it.
        QWidget* board = w.BoardView();
        const qreal ratio = board->devicePixelRatioF();
        QPixmap now(overlay->size() * ratio);
        now.setDevicePixelRatio(ratio);
        now.fill(Qt::transparent);
        board->render(&now, QPoint(), QRegion(overlay->geometry()), {});
        QCOMPARE(overlay->Background().toImage(), now.toImage());
        QTRY_VERIFY_WITH_TIMEOUT(!w.State().Animating, 5000);
        QCOMPARE(GetCellDoors(w.State().Doors, NextCell), RotateDoorCode(32 | 1, ActionTurnLeft));
    }

    // The window grows while the pointer rests on a move zone (a window manager's key, a tiling): the
    // board moves away from under the still pointer, which now points off the board. Its ring does not
    // stay behind, and a click there, with no move between, moves nothing.
    void growsUnderAStillPointer()
    {
        TWindowFixture f;
        TWindowDriver& w = f.W;
        SelectBesideNextCell(w);
        const QPoint rest = w.ZonePoint(NextCell, ActionMove);
        w.MoveTo(rest);
        QCOMPARE(w.State().PendingAction.Action, ActionMove);
        QVERIFY(w.Indicator()->isVisible());

        f.Resize({1400, 960});
        const QPointF pointer = QPointF(rest - QPoint(WindowFrame::Width, WindowFrame::Width));
        const TBoardGeometry& g = w.Geometry();
        const QPointF nearest = g.CellToPoint(BoardPoints::NearestCell(g, pointer));
        QVERIFY2(std::hypot(nearest.x() - pointer.x(), nearest.y() - pointer.y()) > g.SideSize,
                 "the pointer still lies on a cell");
        QVERIFY(!w.Indicator()->isVisible());
        QCOMPARE(w.CursorAt(rest), Qt::ArrowCursor);

        QWidget* under = w.Under(rest);
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&f.Window, rest));
        QVERIFY(w.WaitIdle());
        QCOMPARE(w.State().PawnCoord[1], StartCell);
        QCOMPARE(w.CounterText(1), QStringLiteral("3"));
    }

    // A click on an orange pellet makes that control blink; a second click stops it at full opacity.
    void pelletBlinks()
    {
        TWindowFixture f;
        TWindowDriver& w = f.W;
        SelectBesideNextCell(w);
        TPowerPelletControl* orange = w.Pellet(1);
        QVERIFY(orange->isVisible());
        QCOMPARE(orange->cursor().shape(), Qt::PointingHandCursor);
        w.ClickPellet(1);
        QVERIFY(w.Board().Game().PelletMode());
        QVERIFY(!w.UndoButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(orange->Opacity() < 0.3, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(orange->Opacity() > 0.7, 3000);
        QCOMPARE(w.Pellet(2)->cursor().shape(), Qt::ArrowCursor); // the others are inert meanwhile
        w.ClickPellet(1);
        QVERIFY(!w.Board().Game().PelletMode());
        QCOMPARE(orange->Opacity(), 1.0);
        QVERIFY(orange->isVisible());
    }

    // "Jouer" shows a dealt board: the pawns and the yellow pellets on their start cells, the power
    // pellets, empty counters, "Annuler" off, and some door open.
    void playShowsDealtBoard()
    {
        TWindowFixture f({948, 660});
        TWindowDriver& w = f.W;
        w.Click(w.Play());
        QCOMPARE(w.State().GameMode, int(ModeDealt));
        const QImage image = f.Grab();
        const TBoardGeometry& geometry = w.Geometry();
        for (int pawn = 1; pawn <= PawnCount; ++pawn) {
            const QColor c = TWindowFixture::BoardPixel(image, geometry.CellToPoint(PawnStartCells[pawn]));
            const int colour = SideOfPawn(pawn) == 1 ? c.blue() - c.red() : c.green() - std::max(c.red(), c.blue());
            QVERIFY2(colour > 5, qPrintable(QString("pawn %1").arg(pawn)));
        }
        for (int i = 1; i <= YPelletCount; ++i) {
            const QColor c = TWindowFixture::BoardPixel(image, geometry.CellToPoint(YPelletStartCells[i]));
            QVERIFY(c.red() > 200 && c.green() > 150 && c.blue() < 110);
        }
        for (int i = 1; i <= PowerPelletCount; ++i)
            QVERIFY(w.Pellet(i)->isVisible());
        QVERIFY(w.CounterText(1).isEmpty());
        QVERIFY(w.CounterText(2).isEmpty());
        QVERIFY(!w.UndoButton()->isEnabled());
        // Some door is open somewhere on a dealt board: the board differs from the empty one.
        bool anyDoor = false;
        for (auto byte : w.State().Doors.Bytes)
            anyDoor = anyDoor || (byte & 7) != 0;
        QVERIFY(anyDoor);
    }
};

QTEST_MAIN(TestWindowPlay)
#include "tst_window_play.moc"
