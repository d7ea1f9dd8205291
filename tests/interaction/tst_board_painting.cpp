// The board as the player sees it on grab(), a board area on its own on a given position: the board
// picture alone with no game, open and closed doors, the current pawn at full opacity and the others
// faded, the pawn in flight left out, and yellow pellets on the board or in their side's strip.
#include <QTest>

#include "BoardAreaFixture.h"
#include "BoardView.h"

namespace {

const QColor CellColour(193, 177, 155);

int Distance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

int Blueness(QColor c)
{
    return c.blue() - c.red();
}

int Greenness(QColor c)
{
    return c.green() - std::max(c.red(), c.blue());
}

bool IsYellow(QColor c)
{
    return c.red() > 200 && c.green() > 150 && c.blue() < 110;
}

} // namespace

class TPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void noGameShowsOnlyTheBoard();
    void doors_data();
    void doors();
    void pawnOpacity_data();
    void pawnOpacity();
    void pawnInFlightIsLeftOut();
    void collectedPelletMovesToStrip();
    void stripShowsEachPellet();
};

void TPaintingTest::noGameShowsOnlyTheBoard()
{
    TBoardAreaFixture fixture({}, {700, 480});
    const QImage empty = fixture.Grab();
    // Values left from an earlier game change nothing while no game is on.
    fixture.Arrange([](TGameState& state) {
        for (auto& byte : state.Doors.Bytes)
            byte = 7;
        state.CurPawn = 1;
    });
    QCOMPARE(fixture.Grab(), empty);
    // The board picture is there: its cells, with no pawn on the start cells.
    const TBoardGeometry& geometry = fixture.Board->Geometry();
    for (int pawn = 1; pawn <= PawnCount; ++pawn) {
        const QColor c = fixture.Pixel(empty, geometry.CellToPoint(PawnStartCells[pawn]));
        QVERIFY2(Distance(c, CellColour) < 30, qPrintable(c.name()));
    }
}

void TPaintingTest::doors_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("open");
    QTest::addColumn<double>("dx"); // the middle of the edge, in cell sides from the centre
    QTest::addColumn<double>("dy");
    const struct {
        const char* Name;
        int Bit;
        double Dx, Dy;
    } edges[] = {{"lower-left", DoorLowerLeft, -0.75, 0.433}, {"down", DoorDown, 0, 0.866},
                 {"lower-right", DoorLowerRight, 0.75, 0.433}};
    for (const auto& edge : edges) {
        QTest::addRow("%s open", edge.Name) << edge.Bit << true << edge.Dx << edge.Dy;
        QTest::addRow("%s closed", edge.Name) << edge.Bit << false << edge.Dx << edge.Dy;
    }
}

void TPaintingTest::doors()
{
    QFETCH(int, bit);
    QFETCH(bool, open);
    QFETCH(double, dx);
    QFETCH(double, dy);
    TBoardAreaFixture fixture(ClosedBoard());
    const TPoint cell{3, 6};
    // The other two lower edges open, so that only the edge under test differs.
    fixture.Arrange([&](TGameState& state) { state.Doors[cell] = static_cast<std::uint8_t>(open ? 7 : 7 & ~bit); });
    const TBoardGeometry& geometry = fixture.Board->Geometry();
    const QPointF centre = geometry.CellToPoint(cell);
    const double s = geometry.SideSize;
    const QColor c = fixture.Pixel(fixture.Grab(), centre + QPointF(dx * s, dy * s));
    if (open)
        QVERIFY2(Distance(c, CellColour) < 30, qPrintable(c.name()));
    else
        QVERIFY2(Distance(c, CellColour) > 90, qPrintable(c.name())); // the grey wall
}

void TPaintingTest::pawnOpacity_data()
{
    QTest::addColumn<int>("current");
    for (int pawn = 0; pawn <= PawnCount; ++pawn)
        QTest::addRow("current pawn %d", pawn) << pawn;
}

void TPaintingTest::pawnOpacity()
{
    QFETCH(int, current);
    TGameState position = ClosedBoard();
    position.CurPawn = current;
    TBoardAreaFixture fixture(position);
    const QImage image = fixture.Grab();
    for (int pawn = 1; pawn <= PawnCount; ++pawn) {
        const QColor c = fixture.Pixel(image, fixture.Board->Geometry().CellToPoint(PawnStartCells[pawn]));
        const int colour = SideOfPawn(pawn) == 1 ? Blueness(c) : Greenness(c);
        // Opaque: the pawn's own colour; at 0.35 over the beige cell, only a tint of it.
        if (pawn == current)
            QVERIFY2(colour > 70, qPrintable(QString("pawn %1: %2").arg(pawn).arg(c.name())));
        else
            QVERIFY2(colour > 5 && colour < 50, qPrintable(QString("pawn %1: %2").arg(pawn).arg(c.name())));
    }
}

void TPaintingTest::pawnInFlightIsLeftOut()
{
    TBoardAreaFixture fixture(ClosedBoard());
    auto* view = fixture.Host.findChild<TBoardView*>(QStringLiteral("pbBoard"));
    QVERIFY(view != nullptr);
    view->SetPawnInFlight(3);
    const TBoardGeometry& geometry = fixture.Board->Geometry();
    QImage image = fixture.Grab();
    QVERIFY(Distance(fixture.Pixel(image, geometry.CellToPoint(PawnStartCells[3])), CellColour) < 30);
    for (int pawn : {1, 2, 4}) {
        const QColor c = fixture.Pixel(image, geometry.CellToPoint(PawnStartCells[pawn]));
        QVERIFY2(Distance(c, CellColour) > 20, qPrintable(QString("pawn %1").arg(pawn)));
    }
    view->SetPawnInFlight(0);
    image = fixture.Grab();
    QVERIFY(Greenness(fixture.Pixel(image, geometry.CellToPoint(PawnStartCells[3]))) > 5);
}

void TPaintingTest::collectedPelletMovesToStrip()
{
    TBoardAreaFixture fixture(ClosedBoard());
    QWidget* blue = fixture.Part("pbYPelletB");
    QWidget* green = fixture.Part("pbYPelletG");
    const TBoardGeometry& geometry = fixture.Board->Geometry();
    const QPointF onBoard = geometry.CellToPoint(YPelletStartCells[3]);
    QVERIFY(IsYellow(fixture.Pixel(fixture.Grab(), onBoard)));
    QCOMPARE(blue->width(), 0);

    // Blue collects pellet 3: its X is negated and Blue's count grows.
    fixture.Arrange([](TGameState& state) {
        state.YPelletsCoord[3].X = -state.YPelletsCoord[3].X;
        state.Players[1].NbYPellets = 1;
    });
    const QImage image = fixture.Grab();
    QVERIFY(Distance(fixture.Pixel(image, onBoard), CellColour) < 30);
    const double p = geometry.PelletSize;
    QCOMPARE(blue->width(), qRound(1.2 * p));
    QCOMPARE(blue->x(), qRound(geometry.YPelletStripLeft(1, 1)));
    const QPoint inStrip = blue->geometry().topLeft() + QPoint(qRound(p / 2), qRound(p / 2));
    QVERIFY(IsYellow(image.pixelColor(inStrip)));
    QCOMPARE(green->width(), 0);
}

void TPaintingTest::stripShowsEachPellet()
{
    TGameState position = ClosedBoard();
    position.Players[2].NbYPellets = 3;
    TBoardAreaFixture fixture(position);
    const double p = fixture.Board->Geometry().PelletSize;
    const QImage strip = fixture.Part("pbYPelletG")->grab().toImage();
    QCOMPARE(strip.width(), qRound(3.6 * p));
    // Pellets at X = 0, 1.2 P and 2.4 P; the gaps between them are empty.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(IsYellow(strip.pixelColor(qRound((1.2 * i + 0.5) * p), qRound(p / 2))));
        QVERIFY(!IsYellow(strip.pixelColor(qRound((1.2 * i + 1.1) * p), qRound(p / 2))));
    }
}

QTEST_MAIN(TPaintingTest)
#include "tst_board_painting.moc"
