// The main window played with real pointer events: hover, selection, a move, undo; the cursor and
// the indicator leave the board with the pointer.
#include <QTest>
#include <cmath>

#include "WindowFixture.h"

namespace {

constexpr TPoint StartCell{1, 0}, NextCell{1, 1};

// Moves the pointer to a window point in small steps, as a hand does.
void MoveTo(TTorvellaMain& window, QPoint target)
{
    static QPoint last(300, 300);
    for (int i = 1; i <= 4; ++i) {
        const QPoint point = last + (target - last) * i / 4;
        QWidget* under = Under(window, point);
        QTest::mouseMove(under, under->mapFrom(&window, point));
    }
    last = target;
}

void ClickAt(TTorvellaMain& window, QPoint target)
{
    MoveTo(window, target);
    QWidget* under = Under(window, target);
    QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&window, target));
}

// A dealt board where NextCell has two doors and Blue's pawn beside it, on StartCell, is selected.
void SelectBesideNextCell(TTorvellaMain& window)
{
    window.btnPlay->click();
    WriteCellDoors(window.Game.MutableState().Doors, NextCell, 32 | 1);
    ClickAt(window, InWindow(window.Geometry().CellToPoint(StartCell)));
}

} // namespace

class TestWindowPlay : public QObject {
    Q_OBJECT
private slots:
    void moveAndUndo()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        w.btnPlay->click();
        QCOMPARE(w.Game.State().GameMode, int(ModeDealt));
        const TBoardGeometry& g = w.Geometry();
        MoveTo(w, InWindow(g.CellToPoint(StartCell)));
        QCOMPARE(w.Game.State().PendingAction.Action, ActionSelectPawn);
        QCOMPARE(w.ClientArea()->cursor().shape(), Qt::PointingHandCursor);
        ClickAt(w, InWindow(g.CellToPoint(StartCell)));
        QCOMPARE(w.Game.State().CurPawn, 1);
        QCOMPARE(w.lNbActionsB->text(), QStringLiteral("3"));
        const QPoint moveZone = InWindow(g.CellToPoint(NextCell) + QPointF(0, g.SideSize * 0.5));
        MoveTo(w, moveZone);
        QCOMPARE(w.Game.State().PendingAction.Action, ActionMove);
        QVERIFY(w.Controller->rActionIndicator->isVisible());
        QCOMPARE(w.ClientArea()->cursor().shape(), Qt::BlankCursor);
        ClickAt(w, moveZone);
        QCOMPARE(w.Game.State().PawnCoord[1], NextCell);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Game.State().Animating, 5000);
        QCOMPARE(w.lNbActionsB->text(), QStringLiteral("2"));
        QVERIFY(w.btnUndo->isEnabled());
        // Onto "Annuler": the board's cursor and indicator do not follow the pointer there.
        MoveTo(w, w.btnUndo->mapTo(&w, w.btnUndo->rect().center()));
        QVERIFY(!w.Controller->rActionIndicator->isVisible());
        QCOMPARE(w.btnUndo->cursor().shape(), Qt::ArrowCursor);
        w.btnUndo->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.Game.State().Animating, 5000);
        QCOMPARE(w.Game.State().PawnCoord[1], StartCell);
        QCOMPARE(w.lNbActionsB->text(), QStringLiteral("3"));
        QVERIFY(!w.btnUndo->isEnabled());
    }

    // A resize in the middle of an animated turn: the overlay follows the cell and shows the board
    // beneath as it is laid out now, not a copy taken at the old scale.
    void resizeDuringATurn()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        SelectBesideNextCell(w);
        QCOMPARE(w.Game.State().CurPawn, 1);
        const TBoardGeometry& g = w.Geometry();
        // The upper part of the cell, left of its vertical axis: its turn-left zone.
        const QPoint turnLeft = InWindow(g.CellToPoint(NextCell) + QPointF(-g.SideSize * 0.5, -g.SideSize * 0.4));
        ClickAt(w, turnLeft);
        QVERIFY(w.Game.State().Animating);
        TRotationOverlay* overlay = w.Controller->rCellRotate;
        QVERIFY(overlay->isVisible());

        f.Resize({1000, 700});
        QVERIFY(w.Game.State().Animating);
        QCOMPARE(overlay->size(), QSize(int(std::lround(g.SideSize * 2.4f)), int(std::lround(g.SideSize * 2.0f))));
        QVERIFY((overlay->geometry().center() - g.CellToPoint(NextCell).toPoint()).manhattanLength() <= 2);
        // What the board paints there now, without anything that floats over it.
        const qreal ratio = w.pbBoard->devicePixelRatioF();
        QPixmap now(overlay->size() * ratio);
        now.setDevicePixelRatio(ratio);
        now.fill(Qt::transparent);
        w.pbBoard->render(&now, QPoint(), QRegion(overlay->geometry()), {});
        QCOMPARE(overlay->Background().toImage(), now.toImage());
        QTRY_VERIFY_WITH_TIMEOUT(!w.Game.State().Animating, 5000);
        QCOMPARE(GetCellDoors(w.Game.State().Doors, NextCell), RotateDoorCode(32 | 1, ActionTurnLeft));
    }

    // A click on an orange pellet makes that control blink; a second click stops it at full opacity.
    void pelletBlinks()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        SelectBesideNextCell(w);
        TPowerPelletControl* orange = w.ORPellets[1];
        QVERIFY(orange->isVisible());
        QCOMPARE(orange->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(orange, Qt::LeftButton);
        QVERIFY(w.Game.PelletMode());
        QVERIFY(!w.btnUndo->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(orange->Opacity() < 0.3, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(orange->Opacity() > 0.7, 3000);
        QCOMPARE(w.ORPellets[2]->cursor().shape(), Qt::ArrowCursor); // the others are inert meanwhile
        QTest::mouseClick(orange, Qt::LeftButton);
        QVERIFY(!w.Game.PelletMode());
        QCOMPARE(orange->Opacity(), 1.0);
        QVERIFY(orange->isVisible());
    }
};

QTEST_MAIN(TestWindowPlay)
#include "tst_window_play.moc"
