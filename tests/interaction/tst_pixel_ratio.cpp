// The board as the player sees it when the window goes to a screen of another pixel ratio, its size
// unchanged: the board picture, the doors and the pellets are drawn again for that screen's pixels,
// as crisp as on a board laid out there from the start, not the old screen's pixels stretched.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "BoardAreaFixture.h"

namespace {

// Two screens side by side, the second with twice the pixels per point.
const char* const ScreensConfig = R"({
    "synchronousWindowSystemEvents": true,
    "windowFrameMargins": false,
    "screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "two", "x": 1200, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}
    ]
})";

TGameState GameWithDoorsAndPellets()
{
    TGameState state = ClosedBoard();
    state.Doors[TPoint{4, 4}] = 7;
    state.Doors[TPoint{2, 6}] = 3;
    state.Players[1].NbYPellets = 3;
    state.YPelletsCoord[1] = TPoint{-state.YPelletsCoord[1].X, state.YPelletsCoord[1].Y};
    return state;
}

// Blue to play with pawn 1 in the middle of its neighbours, each of them a candidate.
TGameState Surrounded()
{
    TGameState state = ClosedBoard();
    state.PawnCoord[1] = TPoint{4, 4};
    state.CurPawn = 1;
    state.Players[1].RemainingActions = 3;
    for (TPoint cell : {TPoint{4, 3}, TPoint{5, 3}, TPoint{5, 4}, TPoint{4, 5}, TPoint{3, 5}, TPoint{3, 4}})
        state.ActionRegionList.push_back({cell, true, true});
    return state;
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

void MoveTo(TBoardAreaFixture& fixture, QScreen* screen)
{
    fixture.Host.windowHandle()->setScreen(screen);
    QCoreApplication::processEvents();
}

} // namespace

class TPixelRatioTest : public QObject {
    Q_OBJECT
private slots:
    void boardFollowsTheScreen_data();
    void boardFollowsTheScreen();
    void focusRingFollowsTheScreen_data() { boardFollowsTheScreen_data(); }
    void focusRingFollowsTheScreen();
};

void TPixelRatioTest::boardFollowsTheScreen_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("to the finer screen") << "one" << "two";
    QTest::newRow("back to the coarser screen") << "two" << "one";
}

void TPixelRatioTest::boardFollowsTheScreen()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QScreen* const start = ScreenNamed(from);
    QScreen* const end = ScreenNamed(to);
    QVERIFY(start && end);

    // A board laid out on the screen it is shown on, as the player would see it there from the start.
    TBoardAreaFixture reference(GameWithDoorsAndPellets(), {700, 480});
    MoveTo(reference, end);
    reference.Board->LayoutBoard();
    QCOMPARE(reference.Host.devicePixelRatioF(), end->devicePixelRatio());
    const QImage expected = reference.Grab();

    // The same board laid out on the other screen, then taken to that one: no resize, no layout.
    TBoardAreaFixture moved(GameWithDoorsAndPellets(), {700, 480});
    MoveTo(moved, start);
    moved.Board->LayoutBoard();
    MoveTo(moved, end);
    QCOMPARE(moved.Host.devicePixelRatioF(), end->devicePixelRatio());
    const QImage seen = moved.Grab();

    QCOMPARE(seen.size(), expected.size());
    QCOMPARE(seen, expected);
}

void TPixelRatioTest::focusRingFollowsTheScreen()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QScreen* const start = ScreenNamed(from);
    QScreen* const end = ScreenNamed(to);
    QVERIFY(start && end);

    // The ring put round a cell from the keyboard on the screen it is shown on.
    TBoardAreaFixture reference(Surrounded(), {700, 480});
    MoveTo(reference, end);
    reference.Board->LayoutBoard();
    QTest::keyClick(&reference.Host, Qt::Key_Tab);
    QWidget* const shownRing = reference.Part("rFocusRing");
    QVERIFY(shownRing && shownRing->isVisible());
    const QImage expected = reference.Grab();

    // The same ring put there on the other screen, then taken to that one.
    TBoardAreaFixture moved(Surrounded(), {700, 480});
    MoveTo(moved, start);
    moved.Board->LayoutBoard();
    QTest::keyClick(&moved.Host, Qt::Key_Tab);
    QWidget* const ring = moved.Part("rFocusRing");
    QVERIFY(ring && ring->isVisible());
    QCOMPARE(ring->geometry(), shownRing->geometry());
    MoveTo(moved, end);
    const QImage seen = moved.Grab();

    QCOMPARE(seen.size(), expected.size());
    QCOMPARE(seen, expected);
}

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(ScreensConfig) < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TPixelRatioTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pixel_ratio.moc"
