// The pointer the player sees, walked through the real window with real pointer events: the frame's
// resize arrows stay on the frame, the hand over an offered pawn, no pointer over a zone, and the
// arrow everywhere else, maximised included.
#include <QTest>
#include <QWindow>

#include "WindowFixture.h"

namespace {

// The cursor shown at the pointer: the one Qt hands to the platform window.
Qt::CursorShape Seen(TTorvellaMain& window)
{
    return window.windowHandle()->cursor().shape();
}

// The cursor of the widget under a window point as Qt resolves it: its own, else its parents'.
Qt::CursorShape ResolvedAt(TTorvellaMain& window, QPoint point)
{
    const QWidget* under = window.childAt(point);
    return (under != nullptr ? under : &window)->cursor().shape();
}

// The pointer comes into the window at point: the window system says so before any move.
void Enter(TTorvellaMain& window, QPoint point)
{
    QEnterEvent enter(point, point, window.mapToGlobal(QPointF(point)));
    QCoreApplication::sendEvent(window.windowHandle(), &enter);
    QTest::mouseMove(window.windowHandle(), point);
}

// One window-system move event, as the X server sends while the hand moves the mouse.
void Glide(TTorvellaMain& window, QPoint& from, QPoint to)
{
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(window.windowHandle(), from + (to - from) * i / 6);
    from = to;
}

// A point of the board with nothing on it and outside every zone.
QPoint EmptyBoardPoint(const TWindowDriver& w)
{
    // A middle cell: no pawn starts there and it is far from the start cells' candidates.
    return w.CellPoint({5, 4});
}

// A point in a zone of the first candidate (its move zone if it has one, else its turn-left zone).
QPoint ZonePoint(const TWindowDriver& w, TActionType& action)
{
    const TActionRegionList& list = w.State().ActionRegionList;
    if (list.empty())
        return {};
    action = list.front().Move ? ActionMove : ActionTurnLeft;
    return w.ZonePoint(list.front().CellCoord, action);
}

// "place: seen 13, wanted 0", Qt's cursor shape numbers.
QByteArray Report(const char* place, Qt::CursorShape seen, Qt::CursorShape wanted)
{
    return QStringLiteral("%1: seen %2, wanted %3").arg(QLatin1String(place)).arg(int(seen)).arg(int(wanted)).toUtf8();
}

struct TStop {
    const char* Place;
    QPoint Point;
    Qt::CursorShape Expected;
};

} // namespace

class TestPointer : public QObject {
    Q_OBJECT
private slots:
    void cursorAlongAWalk()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        d.Deal();
        const QPoint pawn = d.CellPoint({1, 0});
        const QPoint board = EmptyBoardPoint(d);
        const int right = w.width() - 1, bottom = w.height() - 1;
        QPoint at = d.CentreOf(d.Play());
        Enter(w, at);

        const std::vector<TStop> walk = {
            {"left frame", {2, 200}, Qt::SizeHorCursor},
            {"board after the left frame", board, Qt::ArrowCursor},
            {"pawn", pawn, Qt::PointingHandCursor},
            {"board after the pawn", board, Qt::ArrowCursor},
            {"right frame", {right - 2, 220}, Qt::SizeHorCursor},
            {"pawn again", pawn, Qt::PointingHandCursor},
            {"button after the pawn", d.CentreOf(d.UndoButton()), Qt::ArrowCursor},
            {"check box", d.CentreOf(d.Animation()), Qt::ArrowCursor},
            {"title bar", d.CentreOf(d.TitleBar()), Qt::ArrowCursor},
            {"top frame", {300, 1}, Qt::SizeVerCursor},
            {"title bar after the top frame", d.CentreOf(d.TitleBar()), Qt::ArrowCursor},
            {"bottom-right corner", {right, bottom}, Qt::SizeFDiagCursor},
            {"board after the corner", board, Qt::ArrowCursor},
            {"top-right corner", {right - 1, 1}, Qt::SizeBDiagCursor},
            {"play button after the corner", d.CentreOf(d.Play()), Qt::ArrowCursor},
        };
        for (const TStop& stop : walk) {
            Glide(w, at, stop.Point);
            QVERIFY2(Seen(w) == stop.Expected, Report(stop.Place, Seen(w), stop.Expected).constData());
            QVERIFY2(ResolvedAt(w, stop.Point) == stop.Expected,
                     Report(stop.Place, ResolvedAt(w, stop.Point), stop.Expected).constData());
        }

        // A selected pawn offers zones: no pointer over one, the arrow again once off it.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, pawn);
        QCOMPARE(d.State().CurPawn, 1);
        TActionType action = ActionNone;
        const QPoint zone = ZonePoint(d, action);
        QVERIFY(action != ActionNone);
        const std::vector<TStop> zoneWalk = {
            {"zone", zone, Qt::BlankCursor},
            {"left frame after the zone", {2, 200}, Qt::SizeHorCursor},
            {"zone after the frame", zone, Qt::BlankCursor},
            {"board after the zone", board, Qt::ArrowCursor},
            {"zone once more", zone, Qt::BlankCursor},
            {"button after the zone", d.CentreOf(d.Play()), Qt::ArrowCursor},
            {"title bar after the zone", d.CentreOf(d.TitleBar()), Qt::ArrowCursor},
        };
        for (const TStop& stop : zoneWalk) {
            Glide(w, at, stop.Point);
            QVERIFY2(Seen(w) == stop.Expected, Report(stop.Place, Seen(w), stop.Expected).constData());
            QVERIFY2(ResolvedAt(w, stop.Point) == stop.Expected,
                     Report(stop.Place, ResolvedAt(w, stop.Point), stop.Expected).constData());
        }
        QCOMPARE(d.State().PendingAction.Action, ActionNone);
    }

    // « À propos » shows over the board: the pointer stays in sight over it and nothing beneath is
    // offered, whether the pointer moves over a zone there or rests on one while a turn begun before
    // the panel ends.
    void pointerStaysInSightOverTheAboutPanel()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        d.Deal();
        const TPoint cell{1, 1};
        d.Arrange([cell](TGameState& s) { WriteCellDoors(s.Doors, cell, 32 | 1); }); // two doors: it turns again
        d.ClickPawn(1);
        QCOMPARE(d.State().CurPawn, 1);
        const QPoint zone = d.ZonePoint(cell, ActionTurnLeft);
        const QPoint nearZone = zone + QPoint(2, 0);
        d.MoveTo(zone);
        QCOMPARE(ResolvedAt(w, zone), Qt::BlankCursor);

        d.MoveTo(d.CellPoint({5, 4}));
        d.Key(Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(d.AboutShown());
        QVERIFY(d.About()->isAncestorOf(w.childAt(zone)));
        d.MoveTo(zone);
        QVERIFY2(ResolvedAt(w, zone) == Qt::ArrowCursor,
                 Report("moved over the panel", ResolvedAt(w, zone), Qt::ArrowCursor).constData());
        d.Key(Qt::Key_Escape);
        QVERIFY(!d.AboutShown());

        d.MoveTo(nearZone);
        d.ClickAt(zone);
        QVERIFY(d.State().Animating);
        d.Key(Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(d.AboutShown());
        QVERIFY(d.WaitIdle());
        QCOMPARE(GetCellDoors(d.State().Doors, cell), RotateDoorCode(32 | 1, ActionTurnLeft));
        QVERIFY2(ResolvedAt(w, zone) == Qt::ArrowCursor,
                 Report("resting over the panel", ResolvedAt(w, zone), Qt::ArrowCursor).constData());
        // Nor does the turn's picture stand beneath the veil, where no move of the pointer reaches it.
        QVERIFY(!d.Indicator()->isVisible());
    }

    // Maximised, the window cannot be resized: its edges show the arrow like the rest.
    void noResizeCursorWhenMaximised()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        d.Deal();
        QTest::mouseClick(d.TitleBar()->rMaximize, Qt::LeftButton);
        QTRY_VERIFY(w.isMaximized());
        QTRY_VERIFY(w.size() != OuterSize({700, 480}));
        QTRY_COMPARE(d.Geometry().BoardWidth, float(w.width() - 12));
        const int right = w.width() - 1, bottom = w.height() - 1;
        QPoint at = d.CentreOf(d.Play());
        Enter(w, at);
        const QPoint pawn = d.CellPoint({1, 0});
        const std::vector<TStop> walk = {
            {"left edge", {1, 200}, Qt::ArrowCursor},
            {"pawn", pawn, Qt::PointingHandCursor},
            {"top-left corner", {0, 0}, Qt::ArrowCursor},
            {"board", EmptyBoardPoint(d), Qt::ArrowCursor},
            {"right edge", {right - 1, 300}, Qt::ArrowCursor},
            {"bottom edge", {400, bottom}, Qt::ArrowCursor},
            {"bottom-right corner", {right, bottom}, Qt::ArrowCursor},
            {"title bar", d.CentreOf(d.TitleBar()), Qt::ArrowCursor},
        };
        for (const TStop& stop : walk) {
            Glide(w, at, stop.Point);
            QVERIFY2(Seen(w) == stop.Expected, Report(stop.Place, Seen(w), stop.Expected).constData());
            QVERIFY2(ResolvedAt(w, stop.Point) == stop.Expected,
                     Report(stop.Place, ResolvedAt(w, stop.Point), stop.Expected).constData());
        }
    }
};

QTEST_MAIN(TestPointer)
#include "tst_pointer.moc"
