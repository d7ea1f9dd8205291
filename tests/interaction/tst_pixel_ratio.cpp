// The board as the player sees it when the window goes to a screen of another pixel ratio, its size
// unchanged: the board picture, the doors and the pellets are drawn again for that screen's pixels,
// as crisp as on a board laid out there from the start, not the old screen's pixels stretched.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <utility>

#include "BoardAreaFixture.h"
#include "PictureBox.h"

namespace {

// Two screens side by side, the second with twice the pixels per point.
const char* const ScreensConfig = R"({
    "synchronousWindowSystemEvents": true,
    "windowFrameMargins": false,
    "screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "two", "x": 1200, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
        {"name": "five-fourths", "x": 2400, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.25},
        {"name": "three-halves", "x": 3600, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.5}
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

// The window as shown with a widget over the board, and without it.
std::pair<QImage, QImage> WithAndWithout(TBoardAreaFixture& fixture, QWidget& widget)
{
    const QImage with = fixture.Grab();
    widget.hide();
    const QImage without = fixture.Grab();
    widget.show();
    return {with, without};
}

// The first cell the keys reach set turning: its overlay, or nullptr.
QWidget* StartTurning(TBoardAreaFixture& fixture)
{
    QTest::keyClick(&fixture.Host, Qt::Key_Tab);
    QTest::keyClick(&fixture.Host, Qt::Key_L);
    return fixture.Part("rCellRotate");
}

// The board placed `inset` pixels into its window (the main window's frame is 6 wide), shown on the
// named screen and laid out there.
void PlaceOn(TBoardAreaFixture& fixture, const QString& screen, int inset)
{
    fixture.Host.resize(fixture.Board->size() + QSize(2 * inset, 2 * inset));
    fixture.Board->move(inset, inset);
    fixture.Host.move(ScreenNamed(screen)->geometry().topLeft() + QPoint(37, 23));
    MoveTo(fixture, ScreenNamed(screen));
    fixture.Board->LayoutBoard();
}

} // namespace

class TPixelRatioTest : public QObject {
    Q_OBJECT
private slots:
    void boardFollowsTheScreen_data();
    void boardFollowsTheScreen();
    void focusRingFollowsTheScreen_data() { boardFollowsTheScreen_data(); }
    void focusRingFollowsTheScreen();
    void turningCellMeetsTheBoard_data();
    void turningCellMeetsTheBoard();
    void focusRingIsCrisp_data() { turningCellMeetsTheBoard_data(); }
    void focusRingIsCrisp();
    void turningWallsAroundTheirCell_data() { turningCellMeetsTheBoard_data(); }
    void pointerPicturesAtTheScreensPixels_data() { turningCellMeetsTheBoard_data(); }
    void pointerPicturesAtTheScreensPixels();
    void turningWallsAroundTheirCell();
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

void TPixelRatioTest::turningCellMeetsTheBoard_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("inset"); // the board's place in its window: the main window's frame is 6 wide
    for (const char* screen : {"one", "five-fourths", "three-halves", "two"})
        for (const QSize size : {QSize(700, 480), QSize(949, 661), QSize(1021, 707)})
            for (const int inset : {0, 6})
                QTest::addRow("%s, %d x %d, board at %d", screen, size.width(), size.height(), inset)
                    << QString::fromLatin1(screen) << size << inset;
}

// A cell that starts turning shows the board around it exactly as it was: the overlay's copy of the
// board beneath lies on the screen's pixels where the board itself does, at any pixel ratio.
void TPixelRatioTest::turningCellMeetsTheBoard()
{
    QFETCH(QString, screen);
    QFETCH(QSize, size);
    QFETCH(int, inset);
    TBoardAreaFixture fixture(Surrounded(), size);
    PlaceOn(fixture, screen, inset);
    QWidget* const overlay = StartTurning(fixture);
    QVERIFY(overlay && overlay->isVisible());
    const auto [turning, board] = WithAndWithout(fixture, *overlay);

    // The overlay's rim, where no wall is drawn yet: two pixels wide, inside its rectangle.
    const qreal ratio = fixture.Host.devicePixelRatioF();
    const QRectF outer(QPointF(overlay->mapTo(&fixture.Host, QPoint(0, 0))) * ratio, QSizeF(overlay->size()) * ratio);
    const QRect rim = outer.adjusted(1, 1, -1, -1).toAlignedRect().intersected(turning.rect());
    const int band = static_cast<int>(2 * ratio);
    int differing = 0;
    QString first;
    for (int y = rim.top(); y <= rim.bottom(); ++y)
        for (int x = rim.left(); x <= rim.right(); ++x) {
            const bool inside = x >= rim.left() + band && x <= rim.right() - band && y >= rim.top() + band &&
                                y <= rim.bottom() - band;
            if (inside)
                continue;
            const QColor a = turning.pixelColor(x, y), b = board.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24) {
                if (differing++ == 0)
                    first = QStringLiteral("%1,%2: %3 for %4").arg(x).arg(y).arg(a.name(), b.name());
            }
        }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, first at %2").arg(differing).arg(first)));
}

// The focus ring's picture, taken at the screen's pixels, reaches the screen pixel for pixel: not
// smoothed over a fraction of a pixel where the ring's corner falls inside one.
void TPixelRatioTest::focusRingIsCrisp()
{
    QFETCH(QString, screen);
    QFETCH(QSize, size);
    QFETCH(int, inset);
    TBoardAreaFixture fixture(Surrounded(), size);
    PlaceOn(fixture, screen, inset);
    QTest::keyClick(&fixture.Host, Qt::Key_Tab);
    auto* const ring = dynamic_cast<TPictureBox*>(fixture.Part("rFocusRing"));
    QVERIFY(ring && ring->isVisible());
    const QImage seen = fixture.Grab();
    const QImage picture = ring->Picture().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = fixture.Host.devicePixelRatioF();
    QCOMPARE(picture.size(), (QSizeF(ring->size()) * ratio).toSize());

    // Where the picture's opaque pixels are found on the screen, from the pixel that holds the corner.
    const QPointF corner = QPointF(ring->mapTo(&fixture.Host, QPoint(0, 0))) * ratio;
    int best = -1;
    for (const int dx : {0, 1})
        for (const int dy : {0, 1}) {
            const QPoint origin(int(std::floor(corner.x())) + dx, int(std::floor(corner.y())) + dy);
            int differing = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor p = picture.pixelColor(x, y);
                    if (p.alpha() != 255 || !seen.rect().contains(origin + QPoint(x, y)))
                        continue;
                    const QColor s = seen.pixelColor(origin + QPoint(x, y));
                    differing += std::abs(p.red() - s.red()) + std::abs(p.green() - s.green()) +
                                     std::abs(p.blue() - s.blue()) > 24;
                }
            if (best < 0 || differing < best)
                best = differing;
        }
    QVERIFY2(best == 0, qPrintable(QStringLiteral("%1 opaque pixels of the ring differ on the screen").arg(best)));
}

// The walls of a turning cell stand round that cell's centre, as its walls on the board do: the ink
// that the overlay adds to the board is centred on the cell, at any pixel ratio.
void TPixelRatioTest::turningWallsAroundTheirCell()
{
    QFETCH(QString, screen);
    QFETCH(QSize, size);
    QFETCH(int, inset);
    TBoardAreaFixture fixture(Surrounded(), size);
    PlaceOn(fixture, screen, inset);
    QWidget* const overlay = StartTurning(fixture);
    QVERIFY(overlay && overlay->isVisible());
    const auto [turning, board] = WithAndWithout(fixture, *overlay);

    const qreal ratio = fixture.Host.devicePixelRatioF();
    const QPointF cell =
        (fixture.Board->Geometry().CellToPoint(fixture.Board->State().Animation.Cell) + QPointF(inset, inset)) * ratio;
    // The darkness the walls add, weighed over the screen.
    qreal weight = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < turning.height(); ++y)
        for (int x = 0; x < turning.width(); ++x) {
            const qreal added = qGray(board.pixel(x, y)) - qGray(turning.pixel(x, y));
            if (added <= 0)
                continue;
            weight += added;
            sumX += added * (x + 0.5);
            sumY += added * (y + 0.5);
        }
    QVERIFY(weight > 0);
    const QPointF centre(sumX / weight, sumY / weight);
    // A fifth of a screen pixel: the wall pictures' own shading and rounding, no more.
    const QPointF off = centre - cell;
    QVERIFY2(std::abs(off.x()) <= 0.2 && std::abs(off.y()) <= 0.2,
             qPrintable(QStringLiteral("the walls' centre is %1, %2 screen pixels off the cell's")
                            .arg(off.x(), 0, 'f', 2)
                            .arg(off.y(), 0, 'f', 2)));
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

// The action's picture under the pointer and the gliding pawn are taken at the screen's pixels, as
// the pawns at rest are: the indicator copied pixel for pixel, the pawn never blown up from a smaller
// picture (on a 4K or 200 % screen a cell is over a hundred pixels).
void TPixelRatioTest::pointerPicturesAtTheScreensPixels()
{
    QFETCH(QString, screen);
    QFETCH(QSize, size);
    QFETCH(int, inset);
    TBoardAreaFixture fixture(Surrounded(), size);
    PlaceOn(fixture, screen, inset);
    const qreal ratio = fixture.Host.devicePixelRatioF();
    const TBoardGeometry& g = fixture.Board->Geometry();
    const QPointF centre = g.CellToPoint({4, 3});
    const QPoint move = fixture.Board->mapTo(&fixture.Host, (centre + QPointF(0, 0.65 * g.SideSize * 0.866)).toPoint());
    QTest::mouseMove(&fixture.Host, move);
    auto* const indicator = dynamic_cast<TPictureBox*>(fixture.Part("rActionIndicator"));
    QVERIFY(indicator && indicator->isVisible());
    QCOMPARE(indicator->Picture().size(), (QSizeF(indicator->size()) * ratio).toSize());

    QTest::mouseClick(&fixture.Host, Qt::LeftButton, Qt::NoModifier, move);
    auto* const glide = dynamic_cast<TPictureBox*>(fixture.Part("rPawnMove"));
    QVERIFY(glide != nullptr);
    QVERIFY(QTest::qWaitFor([&] { return glide->isVisible(); }, 2000));
    const int pixels = static_cast<int>(std::ceil(g.PawnSize * ratio));
    QCOMPARE(glide->Picture().size(), QSize(pixels, pixels));
}

#include "tst_pixel_ratio.moc"
