// The window's size: its first bounds, its minimum size, the deferred layout of the board, and the
// strips and pellets that follow the layout.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "ScaledLayout.h"
#include "WindowFixture.h"

class TWindowSizeTest : public QObject {
    Q_OBJECT
private slots:
    void firstBounds_data();
    void firstBounds();
    void windowOpensAtFirstBounds();
    void tooSmallWindowIsEnlargedThenLaidOut();
    void windowBelowMinimumWhenShownIsLaidOut();
    void layoutWaitsForQuiet();
    void stripsAndPelletsFollowLayout();
};

void TWindowSizeTest::firstBounds_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("1920") << 1920 << QRect(480, 168, 960, 672);
    QTest::newRow("1366") << 1366 << QRect(341, 119, 683, 478);
    QTest::newRow("1280") << 1280 << QRect(320, 112, 640, 448);
    QTest::newRow("640: below the minimum") << 640 << QRect(160, 56, 320, 224);
}

void TWindowSizeTest::firstBounds()
{
    QFETCH(int, screenWidth);
    QFETCH(QRect, bounds);
    QCOMPARE(WindowFrame::FirstBounds(screenWidth), bounds);
}

void TWindowSizeTest::windowOpensAtFirstBounds()
{
    const TWindowStateHome stateHome;
    TTorvellaMain window;
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    QCOMPARE(window.geometry(), WindowFrame::FirstBounds(screenWidth));
    // Nothing is laid out before the window is shown.
    QVERIFY(!TWindowDriver(window).Board().LaidOut());
}

void TWindowSizeTest::tooSmallWindowIsEnlargedThenLaidOut()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    const TBoardGeometry& geometry = fixture.W.Geometry();
    const TBoardGeometry before = geometry;
    window.resize(300, 200);
    // The enlargement comes with the next layout; no geometry is ever derived from 300 x 200.
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), QSize(360, 250), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(geometry.BoardWidth, 348.f, 5000);
    QCOMPARE(geometry.BoardHeight, 238.f);
    QVERIFY(geometry.SideSize != before.SideSize);
}

void TWindowSizeTest::windowBelowMinimumWhenShownIsLaidOut()
{
    TRecordingSink sink;
    const TWindowStateHome stateHome;
    TTorvellaMain window;
    window.SetMessageSink(&sink);
    window.setGeometry(10, 10, 320, 224); // as on a screen 640 pixels wide
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(360, 250));
    const TBoardGeometry& geometry = TWindowDriver(window).Geometry();
    QCOMPARE(geometry.BoardWidth, 348.f);
    QCOMPARE(geometry.SideSize, float(348.0 / 27));
}

void TWindowSizeTest::layoutWaitsForQuiet()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    const TBoardGeometry& geometry = fixture.W.Geometry();
    QTimer& tResize = *fixture.W.ResizeTimer();
    QCOMPARE(geometry.BoardWidth, 700.f);
    window.resize(OuterSize({800, 500}));
    QTRY_COMPARE(window.size(), OuterSize({800, 500}));
    // Until the timer fires the board keeps its geometry.
    QVERIFY(tResize.isActive());
    QCOMPARE(tResize.interval(), 100);
    QCOMPARE(geometry.BoardWidth, 700.f);
    QTRY_COMPARE_WITH_TIMEOUT(geometry.BoardWidth, 800.f, 5000);
    QCOMPARE(geometry.BoardHeight, 500.f);
    QVERIFY(!tResize.isActive());
}

void TWindowSizeTest::stripsAndPelletsFollowLayout()
{
    TWindowFixture fixture({948, 660});
    TWindowDriver& w = fixture.W;
    w.Deal();
    const TBoardGeometry& geometry = w.Geometry();
    // The yellow strips: vertical place and height proportional, left and width from the geometry.
    const QRect blue = w.Strip(1)->geometry();
    QCOMPARE(blue.top(), qRound(426.0 * 660 / 480));
    QCOMPARE(blue.height(), qRound(450.0 * 660 / 480) - qRound(426.0 * 660 / 480));
    QCOMPARE(blue.left(), qRound(geometry.YPelletStripLeft(1, 0)));
    QCOMPARE(blue.width(), 0);
    QCOMPARE(w.Strip(2)->geometry().left(), qRound(geometry.YPelletStripLeft(2, 0)));
    // The power pellets stand in their strips at their bounds.
    for (int i = 1; i <= 8; ++i) {
        QCOMPARE(w.Pellet(i)->geometry(), geometry.PowerPelletBounds(i).toRect());
        QCOMPARE(w.Pellet(i)->parentWidget(), w.PelletRow(i <= 4 ? 1 : 2));
    }
    QCOMPARE(w.PelletRow(1)->geometry(), TScaledLayout::ScaledRect(QRectF(24, 390, 128, 24), 948 / 700.0, 660 / 480.0));
}

QTEST_MAIN(TWindowSizeTest)
#include "tst_window_size.moc"
