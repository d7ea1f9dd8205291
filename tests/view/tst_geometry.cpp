// The board's geometry: the cell side from the board area, the worked values, centring, the zone
// template, the pellet strips.
#include <QTest>

#include "BoardGeometry.h"

using TPolygon = std::array<QPoint, 5>;
// QTest keeps data rows as QVariant values, so the polygon type has to be declared to the
// meta-type system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(TPolygon)

class TGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void sideSize_data();
    void sideSize();
    void workedTemplate_data();
    void workedTemplate();
    void templateIsMirrored();
    void boardArea700x480();
    void cellsAreCentred_data();
    void cellsAreCentred();
    void cellPlacement();
    void yellowStrips_data();
    void yellowStrips();
    void powerPellets();
};

// The first four rows are exact halves, where the even neighbour wins: 24.5 goes down to 24 but
// 25.5 goes up to 26, and the negative halves behave alike. The last two are the values the 700 x
// 480 board produces, S = 25.926 and 0.866 S = 22.45.
void TGeometryTest::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("24.5 to even 24") << 24.5 << 24;
    QTest::newRow("25.5 to even 26") << 25.5 << 26;
    QTest::newRow("-0.5 to 0") << -0.5 << 0;
    QTest::newRow("-1.5 to -2") << -1.5 << -2;
    QTest::newRow("25.926 up") << 25.926 << 26;
    QTest::newRow("22.45 down") << 22.45 << 22;
}

void TGeometryTest::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
}

// The expected side is the smaller of w/27 and h/18. For 1404 x 1000 that is 52 against 55.6, so
// the width decides; for 3000 x 480 it is 111.1 against 26.7, so the height does.
void TGeometryTest::sideSize_data()
{
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("side");
    QTest::newRow("S = 52, width-bound") << 1404.f << 1000.f << 52.f;
    QTest::newRow("700 x 480, width-bound") << 700.f << 480.f << float(700.0 / 27);
    QTest::newRow("very wide, height-bound") << 3000.f << 480.f << float(480.0 / 18);
    QTest::newRow("very tall, width-bound") << 700.f << 3000.f << float(700.0 / 27);
    QTest::newRow("w/27 == h/18 keeps w/27") << 540.f << 360.f << 20.f;
    QTest::newRow("minimum board area") << 348.f << 238.f << float(348.0 / 27);
}

void TGeometryTest::sideSize()
{
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(float, side);
    TBoardGeometry geometry;
    geometry.Layout(w, h);
    QCOMPARE(geometry.SideSize, side);
    // Sizes scale from a design side of 52, where the factor is exactly 1.
    QCOMPARE(geometry.ScaleFactor, float(side / 52.0));
    QCOMPARE(geometry.PawnSize, side);
    QCOMPARE(geometry.PelletSize, float(side * 0.7));
    QCOMPARE(geometry.DoorSize, float(side * 0.68));
    const float margin = float(20.0 * geometry.ScaleFactor);
    // The margin is 20/52 of S, about 0.385 S, so the background takes 26.385 S by 17.705 S. That
    // stays below the 27 S and 18 S the side was derived from, which is why the two fit checks
    // hold whichever dimension decides. At S = 52 it is 1372 by 920.64.
    QCOMPARE(geometry.BackgroundW, float(26.0 * side + margin));
    QCOMPARE(geometry.BackgroundH, float(17.32 * side + margin));
    // The board always fits with its margins.
    QVERIFY(geometry.BackgroundW <= w);
    QVERIFY(geometry.BackgroundH <= h);
}

// Corners are offsets from the cell's centre, with y growing downwards. Neighbouring zones repeat
// the same points, such as (0, -22), which all three share, so together they fill the hexagon
// without gap or overlap. Here t is 0.866 S rounded: 45.03 gives 45, and its half is cut to 22.
void TGeometryTest::workedTemplate_data()
{
    QTest::addColumn<float>("boardWidth");
    QTest::addColumn<TPolygon>("turnLeft");
    QTest::addColumn<TPolygon>("turnRight");
    QTest::addColumn<TPolygon>("move");
    QTest::newRow("S = 52: o = 52, t = 45")
        << 52.f * 27 << TPolygon{QPoint(-52, 0), QPoint(-26, -45), QPoint(0, -45), QPoint(0, -22), QPoint(-39, 22)}
        << TPolygon{QPoint(0, -22), QPoint(0, -45), QPoint(26, -45), QPoint(52, 0), QPoint(39, 22)}
        << TPolygon{QPoint(-39, 22), QPoint(0, -22), QPoint(39, 22), QPoint(26, 45), QPoint(-26, 45)};
    // Halves lose their fraction on both sides of zero: 17.5 becomes 17 and -17.5 becomes -17,
    // which keeps left and right symmetric. The 27 is not 0.75 x 35 = 26.25 rounded; it equals 35
    // - 17 / 2 in integer arithmetic, 35 - 8.
    QTest::newRow("S = 35: o odd, truncation toward zero")
        << 35.f * 27 << TPolygon{QPoint(-35, 0), QPoint(-17, -30), QPoint(0, -30), QPoint(0, -15), QPoint(-27, 15)}
        << TPolygon{QPoint(0, -15), QPoint(0, -30), QPoint(17, -30), QPoint(35, 0), QPoint(27, 15)}
        << TPolygon{QPoint(-27, 15), QPoint(0, -15), QPoint(27, 15), QPoint(17, 30), QPoint(-17, 30)};
}

void TGeometryTest::workedTemplate()
{
    QFETCH(float, boardWidth);
    QFETCH(TPolygon, turnLeft);
    QFETCH(TPolygon, turnRight);
    QFETCH(TPolygon, move);
    TBoardGeometry geometry;
    // A height of 2000 allows a side of 111, so the width alone fixes S in both rows.
    geometry.Layout(boardWidth, 2000);
    QCOMPARE(geometry.ActionRegion.TurnLeft, turnLeft);
    QCOMPARE(geometry.ActionRegion.TurnRight, turnRight);
    QCOMPARE(geometry.ActionRegion.Move, move);
}

// The step of 7.3 gives fractional sides, so rounding is exercised on odd and even values; the
// height of 5000 keeps the width in charge throughout.
void TGeometryTest::templateIsMirrored()
{
    // At every size TurnRight mirrors TurnLeft point for point and Move is symmetric.
    for (float w = 348; w < 2000; w += 7.3f) {
        TBoardGeometry geometry;
        geometry.Layout(w, 5000);
        const auto& left = geometry.ActionRegion.TurnLeft;
        const auto& right = geometry.ActionRegion.TurnRight;
        // Both polygons run clockwise on the screen and a mirror reverses that direction, hence
        // the descending indices. Point 4, the lower outer corner, ends both lists and so maps to
        // itself.
        const std::array<int, 5> mirror = {3, 2, 1, 0, 4}; // right's point mirroring left's point i
        for (int i = 0; i < 5; ++i) {
            const QPoint l = left[static_cast<std::size_t>(i)], r = right[static_cast<std::size_t>(mirror[i])];
            QVERIFY2(r == QPoint(-l.x(), l.y()), qPrintable(QString("w = %1, point %2").arg(w).arg(i)));
        }
        // Points 0 and 2 form one mirrored pair, 4 and 3 the other; point 1, the tip between them,
        // is not compared here.
        const auto& move = geometry.ActionRegion.Move;
        QCOMPARE(move[2], QPoint(-move[0].x(), move[0].y()));
        QCOMPARE(move[3], QPoint(-move[4].x(), move[4].y()));
    }
}

void TGeometryTest::boardArea700x480()
{
    TBoardGeometry geometry;
    geometry.Layout(700, 480);
    QVERIFY(qAbs(geometry.SideSize - 25.926f) < 0.001f);
    QVERIFY(qAbs(geometry.ScaleFactor - 0.4986f) < 0.0001f);
    // S = 25.926 rounds to 26 and 0.866 S = 22.45 rounds to 22, so the corners are whole pixels
    // although the side is not.
    QCOMPARE(geometry.ActionRegion.TurnLeft[0], QPoint(-26, 0));
    QCOMPARE(geometry.ActionRegion.TurnLeft[2], QPoint(0, -22));
}

void TGeometryTest::cellsAreCentred_data()
{
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::newRow("design") << 700.f << 480.f;
    QTest::newRow("very wide") << 3000.f << 480.f;
    QTest::newRow("very tall") << 700.f << 3000.f;
    QTest::newRow("full HD") << 1908.f << 1068.f;
}

void TGeometryTest::cellsAreCentred()
{
    QFETCH(float, w);
    QFETCH(float, h);
    TBoardGeometry geometry;
    geometry.Layout(w, h);
    const double s = geometry.SideSize;
    // The cells' box, 26 S by 17.32 S, is centred in the board area.
    QVERIFY(qAbs(geometry.BorderX + 13 * s - w / 2.0) < 0.01);
    // Half of the box is 13 S by 8.66 S, so border plus half box must land on the middle of the
    // area, also in the direction that has room to spare.
    QVERIFY(qAbs(geometry.BorderY + 8.66 * s - h / 2.0) < 0.01);
    // Its left and right corners and its top and bottom edges.
    QVERIFY(qAbs(geometry.CellToPoint({1, 0}).x() - s - geometry.BorderX) < 0.01);
    QVERIFY(qAbs(geometry.CellToPoint({0, 1}).x() - s - geometry.BorderX) < 0.01);
    // From {1, 0} to {9, 8} there are 16 steps of 1.5 S, or 24 S; one S for the outer corner at
    // each end makes the 26 S.
    QVERIFY(qAbs(geometry.CellToPoint({9, 8}).x() + s - (geometry.BorderX + 26 * s)) < 0.01);
    QVERIFY(qAbs(geometry.CellToPoint({9, 0}).y() - 0.866 * s - geometry.BorderY) < 0.01);
    // From {9, 0} down to {0, 9} there are 18 steps of 0.866 S, and half a cell height at each end
    // brings 15.588 S to 17.32 S.
    QVERIFY(qAbs(geometry.CellToPoint({0, 9}).y() + 0.866 * s - (geometry.BorderY + 17.32 * s)) < 0.01);
}

void TGeometryTest::cellPlacement()
{
    TBoardGeometry geometry;
    geometry.Layout(1404, 1000); // S = 52
    const QPointF origin = geometry.CellToPoint({4, 4});
    // One step in x: 1.5 S right, 0.866 S up; in y: 1.5 S right, 0.866 S down.
    const QPointF stepX = geometry.CellToPoint({5, 4}) - origin;
    const QPointF stepY = geometry.CellToPoint({4, 5}) - origin;
    // With S = 52, 1.5 S is 78. Screen y grows downwards, so the upward step in x has a negative y
    // part.
    QVERIFY(qAbs(stepX.x() - 78) < 0.01 && qAbs(stepX.y() + 52 * 0.866) < 0.01);
    QVERIFY(qAbs(stepY.x() - 78) < 0.01 && qAbs(stepY.y() - 52 * 0.866) < 0.01);
    // The pixel position must be the exact point with each coordinate rounded half to even, not a
    // separate computation that could drift by a pixel.
    QCOMPARE(geometry.CellToPixel({4, 4}), QPoint(RoundHalfEven(origin.x()), RoundHalfEven(origin.y())));
    // Cells off the board follow the same formula.
    QVERIFY(qAbs(geometry.CellToPoint({-1, 4}).x() - (geometry.CellToPoint({0, 4}).x() - 78)) < 0.01);
}

// Each pellet takes 1.2 P and the strip is centred 5 P from its side's edge, so its left is 5 P -
// 0.6 P per pellet: 3.2 P for three, 0.2 P for eight.
void TGeometryTest::yellowStrips_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("blueLeft");  // in pellet sizes P
    QTest::addColumn<double>("greenRightGap");
    QTest::addColumn<double>("width");
    QTest::newRow("none: width 0 at 5 P") << 0 << 5.0 << 5.0 << 0.0;
    QTest::newRow("three, centred") << 3 << 5.0 - 1.8 << 5.0 - 1.8 << 3.6;
    QTest::newRow("eight fill the band") << 8 << 0.2 << 0.2 << 9.6;
}

void TGeometryTest::yellowStrips()
{
    QFETCH(int, count);
    QFETCH(double, blueLeft);
    QFETCH(double, greenRightGap);
    QFETCH(double, width);
    TBoardGeometry geometry;
    geometry.Layout(700, 480);
    const double p = geometry.PelletSize;
    QVERIFY(qAbs(geometry.YPelletStripWidth(count) - width * p) < 1e-3);
    QVERIFY(qAbs(geometry.YPelletStripLeft(1, count) - blueLeft * p) < 1e-3);
    // Green's strip is measured from the right edge of the 700 wide board, so its gap there has to
    // equal Blue's on the left.
    const double greenRight = geometry.YPelletStripLeft(2, count) + geometry.YPelletStripWidth(count);
    QVERIFY(qAbs(700 - greenRight - greenRightGap * p) < 1e-3);
}

void TGeometryTest::powerPellets()
{
    TBoardGeometry geometry;
    geometry.Layout(700, 480);
    const double p = geometry.PelletSize;
    for (int i = 1; i <= 8; ++i) {
        const QRectF bounds = geometry.PowerPelletBounds(i);
        // Places are relative to a row of four, so pellet 5 starts again at 0 and pellet 7 stands
        // at 2.4 P, like pellet 3.
        QVERIFY(qAbs(bounds.x() - ((i - 1) % 4) * 1.2 * p) < 1e-3);
        QCOMPARE(bounds.y(), 0.0);
        QCOMPARE(bounds.width(), p);
        QCOMPARE(bounds.height(), p);
    }
}

QTEST_MAIN(TGeometryTest)
#include "tst_geometry.moc"
