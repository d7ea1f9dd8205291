// The image list: sizes, caching, the board picture's cells on the game's centres, and colours.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <functional>

#include "ImageList.h"

namespace {

// The board picture's frame: cells of side 52, a margin of 10, the game's placement of centres.
constexpr double FrameW = 1372.0, FrameH = 920.64;
// Row is the distance from a cell's centre to the middle of an edge, since 0.866 is about half the
// square root of three. The frame follows from it: 26 sides plus two margins give 26 * 52 + 20 =
// 1372, and 20 rows give 20 * 45.032 + 20 = 920.64.
constexpr double Side = 52.0, Row = 0.866 * 52.0;

bool IsBoardCell(int x, int y)
{
    // The board is a 10 by 10 grid less two opposite corners, which leaves 98 cells. By
    // FrameCentre those two corners would be centred at x = -16 and x = 1388, outside the frame.
    return x >= 0 && x <= 9 && y >= 0 && y <= 9 && !(x == 0 && y == 0) && !(x == 9 && y == 9);
}

QPointF FrameCentre(int x, int y)
{
    // One step in x goes right 78 units and up one Row; one step in y goes right 78 and down one
    // Row. Cell (4, 5) gives (27 - 1) * 26 + 10 = 686 across, the middle of the frame, and 11 *
    // 45.032 + 10 = 505.35 down.
    return {((x + y) * 3 - 1) * Side / 2 + 10, (10 - x + y) * Side * 0.866 + 10};
}

// The six neighbours and the middle of the shared edge, seen from the cell's centre (Y down).
struct TSide {
    int Dx, Dy;
    // Half the vector from this cell's centre to the neighbour's. For the neighbour (1, 0), which
    // lies (78, -Row) away, that is (39, -Row / 2).
    QPointF EdgeMiddle;
};
// The edges go round clockwise from the upper left. The steps and the offsets must stay in
// agreement with FrameCentre, or the tests would look for a wall at one edge and ask about the
// neighbour across another.
const TSide Sides[6] = {{0, -1, {-39, -Row / 2}}, {1, -1, {0, -Row}}, {1, 0, {39, -Row / 2}},
                        {0, 1, {39, Row / 2}},    {-1, 1, {0, Row}}, {-1, 0, {-39, Row / 2}}};

QColor At(const QImage& image, QPointF p)
{
    // Truncation picks the pixel that contains the point, and the clamp keeps a point on or past
    // the border inside the image, where pixelColor needs it. A point outside therefore reads the
    // nearest border pixel, so callers that care must check the range first.
    return image.pixelColor(qBound(0, int(p.x()), image.width() - 1), qBound(0, int(p.y()), image.height() - 1));
}

QImage Plain(const QPixmap& pixmap)
{
    // One fixed, non-premultiplied format lets colours be read as painted and lets two pictures be
    // compared with ==.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

bool Near(const QColor& c, int r, int g, int b, int tolerance)
{
    // The alpha bound rejects a half-covered pixel at a shape's edge, even when its colour
    // matches.
    return c.alpha() > 245 && qAbs(c.red() - r) <= tolerance && qAbs(c.green() - g) <= tolerance &&
           qAbs(c.blue() - b) <= tolerance;
}

// What a player would call each colour.
bool IsBeige(const QColor& c) { return Near(c, 193, 177, 155, 8); }
bool IsRim(const QColor& c) { return Near(c, 89, 33, 24, 14); }
bool IsWallGrey(const QColor& c)
{
    // The spread between the strongest and weakest channel measures how far a colour is from grey.
    // The floor's beige has a spread of 193 - 155 = 38 and the rim 89 - 24 = 65, so neither can
    // pass for a wall.
    const int spread = qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue()));
    return c.alpha() > 245 && spread < 20 && c.red() >= 70 && c.red() <= 165;
}
bool IsBlue(const QColor& c) { return c.alpha() > 245 && c.blue() > 150 && c.blue() > c.red() + 50 && c.blue() > c.green() + 30; }
bool IsGreen(const QColor& c) { return c.alpha() > 245 && c.green() > 110 && c.green() > c.red() + 40 && c.green() > c.blue() + 30; }
bool IsYellow(const QColor& c) { return c.alpha() > 245 && c.red() > 200 && c.green() > 160 && c.blue() < 110; }
bool IsOrange(const QColor& c) { return c.alpha() > 245 && c.red() > 200 && c.green() > 80 && c.green() < 180 && c.blue() < 80; }
bool IsRed(const QColor& c) { return c.alpha() > 245 && c.red() > 140 && c.green() < 90 && c.blue() < 90; }
bool IsWhite(const QColor& c) { return c.alpha() > 245 && c.red() > 235 && c.green() > 235 && c.blue() > 235; }
bool IsDark(const QColor& c) { return c.alpha() > 200 && qMax(c.red(), qMax(c.green(), c.blue())) < 90; }
// Alpha must be exactly 0: even a faint antialiased trace counts as painted.
bool IsClear(const QColor& c) { return c.alpha() == 0; }
bool IsBlueGrey(const QColor& c)
{
    // Blue must lead red by more than 12, which the beige floor cannot meet, as its red is the
    // strongest channel.
    return c.alpha() > 245 && c.blue() > c.red() + 12 && c.blue() >= c.green() && c.blue() < 170;
}

// A picture of the list (index >= 0) or an extra one (extra >= 0).
QPixmap Take(int index, int extra, QSize size)
{
    auto& list = TImageList::Instance();
    // The index wins when both are given, so table rows pass -1 for the one they don't use.
    return index >= 0 ? list.Picture(index, size) : list.Extra(TExtraImage(extra), size);
}

} // namespace

using TColourTest = std::function<bool(const QColor&)>;
// QtTest keeps the values of a data table through Qt's meta-type system; this registers the
// function type so that a column can hold a colour test.
Q_DECLARE_METATYPE(TColourTest)

class TestImageList : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test, except that a slot ending in _data fills the table
    // for the slot it is named after. All of them share the one TImageList instance, so a test
    // that counts renders takes its own starting count and does not assume a fresh list.
    void everyPictureAtTheRequestedSize_data();
    void everyPictureAtTheRequestedSize();
    void emptySizesAndUnknownEntriesGiveNothing();
    void aRepeatedRequestIsServedFromTheCache();
    void drawRendersAtTheDevicePixelSize();
    void drawAppliesTheOpacity();
    void boardCellsLieOnTheGameCentres_data();
    void boardCellsLieOnTheGameCentres();
    void boardWallsAreWhereTheGameExpectsThem_data();
    void boardWallsAreWhereTheGameExpectsThem();
    void doorPatchesOpenTheWallsTheyCover();
    void doorPatchIsOpaqueInTheMiddleAndClearInTheCorners();
    void picturesShowTheirColours_data();
    void picturesShowTheirColours();
    void turnRightMirrorsTurnLeft();
    void placedBoardLiesAtItsSubPixelPlace_data();
    void placedBoardLiesAtItsSubPixelPlace();
    void placedBoardIsKeptPerPlacement();
    void preparedBoardIsTheBoardPlacedThere_data();
    void preparedBoardIsTheBoardPlacedThere();
    void preparedPicturesAreThePicturesDrawnHere_data();
    void preparedPicturesAreThePicturesDrawnHere();
    void flagIsChequeredBlackAndWhite();
};

// Each row sets either the index or the extra and leaves the other at -1.
void TestImageList::everyPictureAtTheRequestedSize_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QSize>("size");
    // Narrow, wide, tiny and large sizes: a picture has to fill the exact size asked for, whatever
    // its own proportions.
    const QList<QSize> sizes{{17, 13}, {44, 44}, {64, 58}, {137, 92}, {300, 300}};
    for (int index = 0; index < ImageCount; ++index)
        for (QSize size : sizes)
            QTest::addRow("entry %d at %dx%d", index, size.width(), size.height()) << index << -1 << size;
    // The loop relies on the extra pictures having consecutive values from ImgDie to ImgFocusRing;
    // one added outside that range would not be tested here.
    for (int extra = ImgDie; extra <= ImgFocusRing; ++extra)
        for (QSize size : sizes)
            QTest::addRow("extra %d at %dx%d", extra, size.width(), size.height()) << -1 << extra << size;
}

void TestImageList::everyPictureAtTheRequestedSize()
{
    QFETCH(int, index);
    QFETCH(int, extra);
    QFETCH(QSize, size);
    const QImage image = Plain(Take(index, extra, size));
    QCOMPARE(image.size(), size);
    int opaque = 0, clear = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = image.pixelColor(x, y).alpha();
            // Each comparison adds 0 or 1. Antialiased pixels with an alpha from 1 to 200 count as
            // neither opaque nor clear.
            opaque += alpha > 200;
            clear += alpha == 0;
        }
    QVERIFY2(opaque > 0, "the picture shows something");
    QVERIFY2(clear > 0, "the picture lets the background show round its shape");
}

void TestImageList::emptySizesAndUnknownEntriesGiveNothing()
{
    auto& list = TImageList::Instance();
    // A zero width, a negative size, the index one past the last and -1 must each give a null
    // pixmap.
    QVERIFY(list.Picture(ImgBoard, {0, 10}).isNull());
    QVERIFY(list.Picture(ImgPionB, {-4, -4}).isNull());
    QVERIFY(list.Picture(ImageCount, {10, 10}).isNull());
    QVERIFY(list.Picture(-1, {10, 10}).isNull());
    QImage target(20, 20, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before the final check on its
    // alpha can mean anything.
    target.fill(Qt::transparent);
    QPainter painter(&target);
    list.Draw(painter, ImgPionB, QRectF(5, 5, 0, 8));
    list.Draw(painter, ImageCount, QRectF(0, 0, 20, 20));
    painter.end();
    // The pixel read lies inside the rectangle given for the unknown entry, so a placeholder
    // painted there would show.
    QCOMPARE(target.pixelColor(10, 10).alpha(), 0);
}

void TestImageList::aRepeatedRequestIsServedFromTheCache()
{
    auto& list = TImageList::Instance();
    // Pictures left by earlier tests would be served without a render and upset the counts, so the
    // cache is emptied before counting starts.
    list.ClearCache();
    const int before = list.RenderCount();
    // Two pixmaps with the same cacheKey share the same contents, so an equal key shows that the
    // stored picture came back, where equal pixels could also come from a second render.
    const qint64 key = list.Picture(ImgPionB, {50, 50}).cacheKey();
    QCOMPARE(list.RenderCount(), before + 1);
    QCOMPARE(list.Picture(ImgPionB, {50, 50}).cacheKey(), key);
    QCOMPARE(list.RenderCount(), before + 1);

    // Another size or another entry is a picture of its own.
    QVERIFY(list.Picture(ImgPionB, {51, 50}).cacheKey() != key);
    QVERIFY(list.Picture(ImgPionV, {50, 50}).cacheKey() != key);
    const qint64 extraKey = list.Extra(ImgDie, {21, 21}).cacheKey();
    QCOMPARE(list.Extra(ImgDie, {21, 21}).cacheKey(), extraKey);
    // Four renders so far: the blue pawn at 50 x 50 and at 51 x 50, the green pawn, and the die,
    // whose second request is a hit.
    QCOMPARE(list.RenderCount(), before + 4);

    list.ClearCache();
    list.Picture(ImgPionB, {50, 50});
    // The count carries on across ClearCache, so the fifth render is the blue pawn drawn again
    // after its copy was dropped.
    QCOMPARE(list.RenderCount(), before + 5);
}

void TestImageList::drawRendersAtTheDevicePixelSize()
{
    auto& list = TImageList::Instance();
    list.ClearCache();
    // A high-density device: a 30 x 30 rectangle covers 60 x 60 device pixels.
    QImage dense(200, 200, QImage::Format_ARGB32_Premultiplied);
    // The 200 x 200 pixels now stand for 100 x 100 logical units, which is the space the painter's
    // coordinates use from here on.
    dense.setDevicePixelRatio(2);
    dense.fill(Qt::transparent);
    QPainter painter(&dense);
    const int before = list.RenderCount();
    list.Draw(painter, ImgPionV, QRectF(10, 10, 30, 30));
    list.Draw(painter, ImgPionV, QRectF(50, 10, 30, 30));
    // The second draw has the same pixel size at another place, so it must reuse the first
    // picture: the position is no part of what is cached.
    QCOMPARE(list.RenderCount(), before + 1);
    list.Picture(ImgPionV, {60, 60});
    // Asking directly for 60 x 60 adds no render, which proves that Draw rendered at device pixels
    // and not at 30 x 30.
    QCOMPARE(list.RenderCount(), before + 1);

    // A scaled painter: 40 x 20 logical units at 1.5 are 60 x 30 pixels.
    painter.scale(1.5, 1.5);
    list.Draw(painter, ImgWallCenter, QRectF(0, 50, 40, 20));
    painter.end();
    const int afterScaled = list.RenderCount();
    // The painter's scale and the device's ratio multiply: 40 * 1.5 * 2 = 120 and 20 * 1.5 * 2 =
    // 60. The count was read after the draw, so this request has to be a hit.
    list.Picture(ImgWallCenter, {120, 60});
    QCOMPARE(list.RenderCount(), afterScaled);
    // Device pixel (50, 50) is the middle of the first pawn, which covers 20 to 80 both ways once
    // its 10 to 40 logical units are doubled.
    QVERIFY(IsGreen(Plain(QPixmap::fromImage(dense)).pixelColor(50, 50)));
}

void TestImageList::drawAppliesTheOpacity()
{
    QImage target(100, 100, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    TImageList::Instance().Draw(painter, ImgPionB, QRectF(0, 0, 100, 100), 0.35);
    TImageList::Instance().Draw(painter, ImgPionB, QRectF(0, 0, 0.5, 0.5));
    // Draw must hand the painter back at full opacity, or whatever the caller paints next would be
    // faded too.
    QCOMPARE(painter.opacity(), 1.0);
    painter.end();
    const QColor centre = target.convertToFormat(QImage::Format_ARGB32).pixelColor(50, 50);
    // An opaque pawn drawn at 0.35 over nothing leaves an alpha of 0.35 * 255 = 89.25; the margin
    // of 3 allows for rounding in premultiplied storage.
    QVERIFY2(qAbs(centre.alpha() - 89) <= 3, qPrintable(QString::number(centre.alpha())));
}

void TestImageList::boardCellsLieOnTheGameCentres_data()
{
    QTest::addColumn<QSize>("size");
    // Heights are rounded to whole pixels, 920.64 to 921 and half of it, 460.32, to 460, so the
    // scales across and down differ slightly.
    QTest::newRow("design scale") << QSize(1372, 921);
    QTest::newRow("half scale") << QSize(686, 460);
    QTest::newRow("one and a half") << QSize(2058, 1381);
}

void TestImageList::boardCellsLieOnTheGameCentres()
{
    QFETCH(QSize, size);
    const QImage board = Plain(TImageList::Instance().Picture(ImgBoard, size));
    // Each axis has its own scale, because the rounded height no longer keeps the frame's exact
    // proportions.
    const double sx = size.width() / FrameW, sy = size.height() / FrameH;
    // Pixel whose centre is nearest to a point of the frame.
    auto sample = [&](QPointF frame) { return At(board, QPointF(frame.x() * sx, frame.y() * sy)); };
    auto where = [](int x, int y, const char* what) {
        return qPrintable(QStringLiteral("cell (%1,%2): %3").arg(x).arg(y).arg(QString::fromLatin1(what)));
    };
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            if (!IsBoardCell(x, y))
                continue;
            const QPointF centre = FrameCentre(x, y);
            QVERIFY2(IsBeige(sample(centre)), where(x, y, "beige at the centre"));
            for (const TSide& side : Sides) {
                // An inner edge is sampled from both of its cells, and an outline edge from its
                // single cell.
                const QPointF middle = centre + side.EdgeMiddle;
                // A fifth of a side in from the edge the cell is still bare: walls are thin.
                QVERIFY2(IsBeige(sample(middle + (centre - middle) * 0.22)), where(x, y, "beige inside the edge"));
                if (IsBoardCell(x + side.Dx, y + side.Dy)) {
                    QVERIFY2(IsWallGrey(sample(middle)), where(x, y, "a grey wall between two cells"));
                } else {
                    QVERIFY2(IsRim(sample(middle)), where(x, y, "the rim on the outline"));
                    const QPointF outside = FrameCentre(x + side.Dx, y + side.Dy);
                    // Beyond the leftmost cells the missing neighbour's centre falls off the
                    // frame, as at x = -16 beside (0, 1). At would clamp that to a border pixel
                    // and test the wrong place, so such points are skipped.
                    if (outside.x() >= 0 && outside.x() < FrameW && outside.y() >= 0 && outside.y() < FrameH)
                        QVERIFY2(IsClear(sample(outside)), where(x, y, "clear beyond the rim"));
                }
            }
            // A cell's corners lie one side away from its centre, so this point is its right-hand
            // corner.
            QVERIFY2(IsBlueGrey(sample(centre + QPointF(Side, 0))), where(x, y, "a ball on the right corner"));
        }
    for (QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                          QPoint(size.width() - 1, size.height() - 1)})
        QVERIFY(IsClear(board.pixelColor(corner)));
}

// Where a wall crosses a scan line: the centroid of how much darker than the floor each pixel is.
double WallCrossing(const QImage& image, QPointF from, QPointF to)
{
    // About one sample per pixel along the line. The two ends must differ, as the loop divides by
    // this count.
    const int steps = qCeil(QLineF(from, to).length());
    double weight = 0, sum = 0;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = from + (to - from) * t;
        const QColor c = image.pixelColor(int(p.x()), int(p.y()));
        // The floor's beige has a grey value of 179; a pixel darker than that weighs by the
        // difference, and a lighter one weighs nothing and cannot pull the centroid.
        const double darker = qMax(0.0, qGray(193, 177, 155) - double(qGray(c.rgb())));
        weight += darker;
        sum += darker * t;
    }
    // With nothing darker than the floor the result is -1, which callers turn into an offset of
    // three times their reach, so a missing wall fails their tolerance too.
    return weight > 0 ? sum / weight : -1;
}

void TestImageList::boardWallsAreWhereTheGameExpectsThem_data()
{
    // Called as a plain function, it fills the current test's table with the same three sizes.
    boardCellsLieOnTheGameCentres_data();
}

// Each inner wall lies within 0.03 S of the edge the game computes, across and along the rows.
void TestImageList::boardWallsAreWhereTheGameExpectsThem()
{
    QFETCH(QSize, size);
    const QImage board = Plain(TImageList::Instance().Picture(ImgBoard, size));
    const double sx = size.width() / FrameW, sy = size.height() / FrameH;
    // In frame units the scan goes 7.8 to each side of the expected edge, and the wall's centre
    // may lie at most 1.56 away.
    const double reach = 0.15 * Side, tolerance = 0.03 * Side;
    auto pixel = [&](QPointF frame) { return QPointF(frame.x() * sx, frame.y() * sy); };
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            if (!IsBoardCell(x, y))
                continue;
            const QPointF centre = FrameCentre(x, y);
            // Looking towards the bottom neighbour visits each such edge once, from the cell above
            // it. Outline edges are left out, as they carry the rim and not a wall.
            if (IsBoardCell(x - 1, y + 1)) { // the bottom edge, crossed downwards
                const QPointF middle = centre + QPointF(0, Row);
                const double t = WallCrossing(board, pixel(middle - QPointF(0, reach)), pixel(middle + QPointF(0, reach)));
                // The fraction t from 0 to 1 becomes an offset from -reach to +reach: t = 0.5 is
                // no error, and t = 0.6 gives 0.2 * 7.8 = 1.56, the limit.
                QVERIFY2(qAbs((t * 2 - 1) * reach) <= tolerance, qPrintable(QStringLiteral("bottom of (%1,%2) off by %3 units")
                                                                      .arg(x).arg(y).arg((t * 2 - 1) * reach)));
            }
            if (IsBoardCell(x, y + 1)) { // the lower-right edge, crossed along its row
                // This edge slopes, and the offset is taken along the row, not at right angles to
                // the wall. An error of 1.56 along the row is about 1.35 across the wall.
                const QPointF middle = centre + QPointF(39, Row / 2);
                const double t = WallCrossing(board, pixel(middle - QPointF(reach, 0)), pixel(middle + QPointF(reach, 0)));
                QVERIFY2(qAbs((t * 2 - 1) * reach) <= tolerance, qPrintable(QStringLiteral("lower right of (%1,%2) off by %3 units")
                                                                      .arg(x).arg(y).arg((t * 2 - 1) * reach)));
            }
        }
}

// The board painted as the game paints it, at a window scale, with doors on some edges.
void TestImageList::doorPatchesOpenTheWallsTheyCover()
{
    auto& list = TImageList::Instance();
    // Here s is the cell's side on the screen, about 25.9 pixels, and k the picture's margin of 10
    // units at that scale, about 5 pixels.
    const double s = 700.0 / 27, k = 10 * s / 52;
    const double borderX = (760 - 26 * s) / 2, borderY = (520 - 17.32 * s) / 2;
    QImage screen(760, 520, QImage::Format_ARGB32_Premultiplied);
    // This background is neither beige nor wall grey, so a hole in the board cannot pass for a
    // floor or a wall.
    screen.fill(QColor(226, 238, 254));
    QPainter painter(&screen);
    // The rectangle is wider than the cells by k on every side. That puts the picture's own margin
    // outside the game's area, so its cells fall on the centres computed below.
    list.Draw(painter, ImgBoard, QRectF(borderX - k, borderY - k, 26 * s + 2 * k, 17.32 * s + 2 * k));
    const QPixmap door = list.Picture(ImgDoor, {44, 44});
    const double doorSize = 0.68 * s;
    auto centre = [&](int x, int y) {
        // The same formula as FrameCentre, with s for the side of 52 and the window's borders for
        // the margin of 10.
        return QPointF(((x + y) * 3 - 1) * s / 2 + borderX, (10 - x + y) * s * 0.866 + borderY);
    };
    // Lower-left, down and lower-right edges of one cell, as the board painting places them.
    const QPointF lower[3] = {{-0.75 * s, 0.866 * s / 2}, {0, 0.866 * s}, {0.75 * s, 0.866 * s / 2}};
    // The two cells share no edge, so a door painted on the first cannot change what is read at
    // the second.
    const QPoint open(4, 5), closed(6, 3);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QPointF& offset : lower) {
        const QPointF middle = centre(open.x(), open.y()) + offset;
        painter.drawPixmap(QRectF(middle.x() - doorSize / 2, middle.y() - doorSize / 2, doorSize, doorSize), door,
                           QRectF(0, 0, 44, 44));
    }
    painter.end();
    const QImage shot = screen.convertToFormat(QImage::Format_ARGB32);
    for (const QPointF& offset : lower) {
        // The same three offsets must show floor at one cell and wall at the other, which proves
        // that the patch opened the wall and that a wall was there to open.
        QVERIFY2(IsBeige(At(shot, centre(open.x(), open.y()) + offset)), "an open door shows the cells' floor");
        QVERIFY2(IsWallGrey(At(shot, centre(closed.x(), closed.y()) + offset)), "a closed edge shows its wall");
    }
    // The walls round the open edges stay: the upper edges of the open cell are untouched.
    QVERIFY(IsWallGrey(At(shot, centre(open.x(), open.y()) + QPointF(0, -0.866 * s))));
}

void TestImageList::doorPatchIsOpaqueInTheMiddleAndClearInTheCorners()
{
    const QImage door = Plain(TImageList::Instance().Picture(ImgDoor, {44, 44}));
    // Opaque over about 36 x 26 in the middle, in the cells' own colour.
    for (QPoint p : {QPoint(22, 22), QPoint(6, 11), QPoint(37, 11), QPoint(6, 32), QPoint(37, 32), QPoint(22, 3)})
        QVERIFY2(IsBeige(door.pixelColor(p)), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (QPoint p : {QPoint(0, 0), QPoint(43, 0), QPoint(0, 43), QPoint(43, 43), QPoint(5, 1), QPoint(38, 42),
                     QPoint(1, 22), QPoint(42, 22)})
        QVERIFY2(IsClear(door.pixelColor(p)), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void TestImageList::picturesShowTheirColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<TColourTest>("colour");
    const QSize square(64, 64), message(96, 96);
    // The two helpers fill in -1 for the kind of picture a row does not use. Points are pixels of
    // the size given in the same row, so changing a size means moving its point.
    auto entry = [&](const char* name, int index, QSize size, QPoint p, TColourTest test) {
        QTest::newRow(name) << index << -1 << size << p << test;
    };
    auto extra = [&](const char* name, int image, QSize size, QPoint p, TColourTest test) {
        QTest::newRow(name) << -1 << image << size << p << test;
    };
    entry("blue pawn, middle", ImgPionB, {72, 72}, {36, 36}, IsBlue);
    entry("blue pawn, outline", ImgPionB, {100, 100}, {50, 10}, IsDark);
    entry("blue pawn, corner", ImgPionB, {72, 72}, {2, 2}, IsClear);
    entry("green pawn, middle", ImgPionV, {72, 72}, {36, 36}, IsGreen);
    entry("green pawn, outline", ImgPionV, {100, 100}, {90, 50}, IsDark);
    entry("yellow pellet", ImgPelletY, square, {32, 32}, IsYellow);
    entry("yellow pellet, corner", ImgPelletY, square, {1, 62}, IsClear);
    entry("orange pellet", ImgPelletO, square, {32, 32}, IsOrange);
    entry("red pellet", ImgPelletR, square, {32, 32}, IsRed);
    entry("move ring, band", ImgMove, square, {32, 13}, IsYellow);
    entry("move ring, hole", ImgMove, square, {32, 32}, IsClear);
    entry("turn left, head low on the left", ImgTurnL, square, {16, 39}, IsYellow);
    entry("turn left, nothing low on the right", ImgTurnL, square, {50, 58}, IsClear);
    // The mirror of the turn-left point above: column 16 of a picture 64 wide becomes 63 - 16 =
    // 47.
    entry("turn right, head low on the right", ImgTurnR, square, {47, 39}, IsYellow);
    entry("wall centre, bar", ImgWallCenter, {56, 16}, {28, 8}, IsWallGrey);
    entry("wall centre, above the bar", ImgWallCenter, {56, 16}, {28, 0}, IsClear);
    entry("wall left rises to the right", ImgWallLeft, {40, 54}, {34, 6}, IsWallGrey);
    entry("wall left, empty upper left", ImgWallLeft, {40, 54}, {4, 6}, IsClear);
    entry("wall right falls to the right", ImgWallRight, {40, 54}, {6, 6}, IsWallGrey);
    entry("wall right, empty upper right", ImgWallRight, {40, 54}, {34, 6}, IsClear);
    extra("die face", ImgDie, {63, 63}, {19, 32}, IsRed);
    extra("die pip", ImgDie, {64, 64}, {32, 32}, IsWhite);
    extra("undo arrow", ImgUndoArrow, square, {51, 36}, IsGreen);
    extra("undo arrow head on the left", ImgUndoArrow, square, {15, 22}, IsGreen);
    extra("cell with pawn, pawn", ImgCellWithPawn, {64, 58}, {32, 29}, IsBlue);
    extra("cell with pawn, floor", ImgCellWithPawn, {64, 58}, {32, 49}, IsBeige);
    extra("cell with pawn, wall", ImgCellWithPawn, {64, 58}, {32, 5}, IsWallGrey);
    extra("large cell, pawn", ImgCellWithPawn, {144, 144}, {72, 72}, IsBlue);
    extra("large cell, clear above the cell", ImgCellWithPawn, {144, 144}, {72, 3}, IsClear);
    extra("warning triangle", ImgMsgWarning, message, {30, 72}, IsYellow);
    extra("warning mark", ImgMsgWarning, message, {48, 45}, IsDark);
    extra("error disc", ImgMsgError, message, {48, 24}, IsRed);
    extra("error bar", ImgMsgError, message, {48, 48}, IsWhite);
    extra("question disc", ImgMsgQuestion, message, {18, 48}, IsBlue);
    extra("question mark dot", ImgMsgQuestion, message, {48, 73}, IsWhite);
    // At 104 x 90 the picture has the size of one cell of side 52. The band shows at y = 81, while
    // the wall's place at y = 88 and the pawn's at the centre stay clear.
    extra("focus ring, lower band", ImgFocusRing, {104, 90}, {52, 81}, IsYellow);
    extra("focus ring, left corner", ImgFocusRing, {104, 90}, {11, 45}, IsYellow);
    extra("focus ring, clear for the pawn", ImgFocusRing, {104, 90}, {52, 45}, IsClear);
    extra("focus ring, clear by the walls", ImgFocusRing, {104, 90}, {52, 88}, IsClear);
}

void TestImageList::picturesShowTheirColours()
{
    QFETCH(int, index);
    QFETCH(int, extra);
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(TColourTest, colour);
    const QColor c = Plain(Take(index, extra, size)).pixelColor(point);
    // A failure prints the colour found with its alpha, which tells a misplaced point from a wrong
    // tint.
    QVERIFY2(colour(c), qPrintable(c.name(QColor::HexArgb)));
}

// The summed colour difference of two pictures of one size.
qint64 Difference(const QImage& a, const QImage& b)
{
    // The loops follow the first picture's size alone, so the second must be at least as large.
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) +
                   qAbs(qAlpha(p) - qAlpha(q));
        }
    return sum;
}

void TestImageList::placedBoardLiesAtItsSubPixelPlace_data()
{
    QTest::addColumn<QRectF>("bounds");
    QTest::newRow("whole pixels") << QRectF(12, 7, 686, 460);
    QTest::newRow("fractions") << QRectF(12.37, 7.81, 686.42, 460.3);
    // Negative bounds check that rounding goes outwards: the left edge at -3.6 must become -4,
    // where truncation would give -3.
    QTest::newRow("negative fractions") << QRectF(-3.6, -0.45, 500.5, 335.7);
}

// The placed board shows the whole picture stretched over its bounds: the same, to antialiasing, as
// the picture drawn there, and closer to it than the same drawn half a pixel off either way.
void TestImageList::placedBoardLiesAtItsSubPixelPlace()
{
    QFETCH(QRectF, bounds);
    auto& list = TImageList::Instance();
    // The smallest whole-pixel rectangle that holds the bounds. For the fractional row it runs
    // from (12, 7) to (699, 469), so the placed picture is 687 x 462.
    const QRect whole = bounds.toAlignedRect();
    const QPixmap placed = list.PlacedBoard(bounds, 1.0);
    QCOMPARE(placed.size(), whole.size());
    const auto reference = [&](QPointF shift) {
        QImage image(whole.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Subtracting the corner of the whole rectangle moves the bounds into the image's own
        // coordinates and keeps the fraction: a left edge of 12.37 becomes 0.37.
        list.Draw(painter, ImgBoard, bounds.translated(shift - QPointF(whole.topLeft())));
        return image;
    };
    const QImage shown = Plain(placed);
    const qint64 right = Difference(shown, reference({0, 0}));
    // Had the board been snapped to whole pixels, one of these shifted drawings could match it
    // better than the true place does.
    for (const QPointF shift : {QPointF(0.5, 0), QPointF(-0.5, 0), QPointF(0, 0.5), QPointF(0, -0.5)}) {
        const qint64 off = Difference(shown, reference(shift));
        QVERIFY2(right < off, qPrintable(QStringLiteral("difference %1 at its place, %2 at (%3, %4)")
                                             .arg(right).arg(off).arg(shift.x()).arg(shift.y())));
    }
    // Per pixel and channel, on average, no more than antialiasing makes.
    QVERIFY2(right < qint64(whole.width()) * whole.height() * 4 * 3 / 2,
             qPrintable(QStringLiteral("difference %1 at its place").arg(right)));
}

// The board drawn ahead on another thread is the very picture drawn in place; a placement asked
// for that was not the one prepared still gets its own picture.
void TestImageList::preparedBoardIsTheBoardPlacedThere_data()
{
    QTest::addColumn<QRectF>("prepared");
    QTest::addColumn<QRectF>("asked");
    const QRectF window(7.5, 3.25, 640.4, 430.6);
    QTest::newRow("the placement prepared") << window << window;
    QTest::newRow("another placement") << window << window.translated(0.5, 0.25);
    QTest::newRow("another size") << window << QRectF(2.0, 1.5, 300.2, 201.9);
}

void TestImageList::preparedBoardIsTheBoardPlacedThere()
{
    QFETCH(QRectF, prepared);
    QFETCH(QRectF, asked);
    auto& list = TImageList::Instance();
    // A board cached by an earlier row would hide whether the prepared one is used.
    list.ClearCache();
    list.PreparePlacedBoard(prepared, 1.0);
    const QImage shown = list.PlacedBoard(asked, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // BoardPart draws straight from the bounds, without the list's cache, so it serves as the
    // independent reference. Both sides use one format, since == needs the same format as well as
    // the same pixels.
    const QImage direct = TImageList::BoardPart(asked, asked.toAlignedRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), asked.toAlignedRect().size());
    QVERIFY(shown == direct);
    // What was prepared and not asked for is dropped: asking for it later draws it afresh, alike.
    const QImage later = list.PlacedBoard(prepared, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(later == TImageList::BoardPart(prepared, prepared.toAlignedRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// Pictures drawn ahead on another thread are the very pictures this thread draws; one asked for at
// another size than prepared gets its own, and the prepared one stays right for a later request.
void TestImageList::preparedPicturesAreThePicturesDrawnHere_data()
{
    // The picture travels as a plain int and is cast back in the test, so the enumeration needs no
    // registration as a column type.
    QTest::addColumn<int>("image");
    QTest::addColumn<QSize>("prepared");
    QTest::addColumn<QSize>("asked");
    QTest::newRow("a button's picture") << int(ImgDie) << QSize(29, 29) << QSize(29, 29);
    QTest::newRow("the icon, cut to its cell") << int(ImgCellWithPawn) << QSize(128, 128) << QSize(128, 128);
    QTest::newRow("a drawn shape") << int(ImgFileMenu) << QSize(22, 22) << QSize(22, 22);
    QTest::newRow("another size") << int(ImgHintBulb) << QSize(29, 29) << QSize(31, 30);
}

void TestImageList::preparedPicturesAreThePicturesDrawnHere()
{
    QFETCH(int, image);
    QFETCH(QSize, prepared);
    QFETCH(QSize, asked);
    const auto extra = static_cast<TExtraImage>(image);
    auto& list = TImageList::Instance();
    // What this thread draws, with nothing prepared.
    auto drawnHere = [&](TExtraImage picture, QSize size) {
        // Without this, a picture left in the cache, perhaps a prepared one, could be returned as
        // the reference.
        list.ClearCache();
        return Plain(list.Extra(picture, size));
    };
    // All references have to be drawn before PrepareExtras is called, because drawnHere empties
    // the cache each time.
    const QImage atAsked = drawnHere(extra, asked), atPrepared = drawnHere(extra, prepared);
    const QImage undo = drawnHere(ImgUndoArrow, QSize(40, 40));
    // The references just drawn are now in the cache; left there, they would answer the requests
    // below in place of the prepared pictures.
    list.ClearCache();
    list.PrepareExtras({{extra, prepared}, {ImgUndoArrow, QSize(40, 40)}});
    const QImage shown = Plain(list.Extra(extra, asked));
    QCOMPARE(shown.size(), asked);
    QCOMPARE(shown, atAsked);
    // In the row with another size, the request above did not match what was prepared, so this one
    // checks that the prepared picture is still right.
    QCOMPARE(Plain(list.Extra(extra, prepared)), atPrepared);
    QCOMPARE(Plain(list.Extra(ImgUndoArrow, QSize(40, 40))), undo);
    // Every prepared picture has been asked for by now, so none may be left waiting.
    QCOMPARE(list.PreparedCount(), 0);
}

// A window going back to a size it had shows the board placed then, without drawing it again.
void TestImageList::placedBoardIsKeptPerPlacement()
{
    auto& list = TImageList::Instance();
    const QRectF first(10.25, 4.5, 600.5, 402.7), second(3.75, 2.125, 820.3, 550.1);
    // The cache is not cleared here, so the count relies on these two placements being used by no
    // earlier test.
    const int before = list.RenderCount();
    const QPixmap a = list.PlacedBoard(first, 1.0);
    const QPixmap b = list.PlacedBoard(second, 1.0);
    QCOMPARE(list.RenderCount(), before + 2);
    // Asking for the first placement again after the second shows that more than the latest board
    // is kept.
    QCOMPARE(list.PlacedBoard(first, 1.0).cacheKey(), a.cacheKey());
    QCOMPARE(list.PlacedBoard(second, 1.0).cacheKey(), b.cacheKey());
    QCOMPARE(list.RenderCount(), before + 2);
    // A shift by a fraction of a pixel, or another pixel ratio, is another placement.
    const QPixmap shifted = list.PlacedBoard(first.translated(0.5, 0), 1.0);
    QVERIFY(shifted.cacheKey() != a.cacheKey());
    const QPixmap dense = list.PlacedBoard(first, 2.0);
    // The bounds round out to 601 x 404 logical pixels, and at a ratio of 2 the pixmap holds 1202
    // x 808.
    QCOMPARE(dense.size(), first.toAlignedRect().size() * 2);
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    // Four renders in all: the two placements, the shifted one and the dense one.
    QCOMPARE(list.RenderCount(), before + 4);
    QVERIFY(list.PlacedBoard(QRectF(1, 1, 0, 10), 1.0).isNull());
}

void TestImageList::turnRightMirrorsTurnLeft()
{
    auto& list = TImageList::Instance();
    for (QSize size : {QSize(64, 64), QSize(31, 31)}) {
        const QImage left = Plain(list.Picture(ImgTurnL, size)), right = Plain(list.Picture(ImgTurnR, size));
        // Guards the mirror check, which two identical symmetrical pictures would also pass.
        QVERIFY(left != right);
        // The match is exact, pixel for pixel. The odd size of 31 has a middle column that must
        // map onto itself, which a mirror off by one pixel would break.
        QCOMPARE(right, left.mirrored(true, false));
    }
    QCOMPARE(Plain(list.Picture(ImgWallRight, {20, 27})), Plain(list.Picture(ImgWallLeft, {20, 27})).mirrored(true, false));
}

void TestImageList::flagIsChequeredBlackAndWhite()
{
    const QImage flag = Plain(TImageList::Instance().Extra(ImgMsgFlag, {96, 96}));
    int black = 0, white = 0;
    for (int y = 0; y < flag.height(); ++y)
        for (int x = 0; x < flag.width(); ++x) {
            const QColor c = flag.pixelColor(x, y);
            black += IsDark(c);
            white += IsWhite(c);
        }
    // Each colour must cover more than a twelfth of the picture, 768 of its 9216 pixels, so a thin
    // outline or a few highlights are not enough.
    QVERIFY2(black > 96 * 96 / 12 && white > 96 * 96 / 12, qPrintable(QStringLiteral("%1 %2").arg(black).arg(white)));
}

// Supplies main with the application object that QPixmap needs before any picture can be made.
QTEST_MAIN(TestImageList)
#include "tst_imagelist.moc"
