// The board as the player sees it on grab(): the board picture alone with no game, open and closed
// doors, the current pawn at full opacity and the others faded, the pawn in flight left out, and
// yellow pellets on the board or in their side's strip.
#include <QTest>

#include "WindowFixture.h"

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

// A game under way with every wall closed and the pellets on their start cells.
void ClosedBoard(TTorvellaMain& window)
{
    TGameState& state = window.Game.MutableState();
    state.GameMode = ModeBlue;
    state.Doors = TDoors{};
    window.ShowGameState();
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
    void playShowsDealtBoard();
};

void TPaintingTest::noGameShowsOnlyTheBoard()
{
    TWindowFixture fixture;
    const QImage empty = fixture.Grab();
    // Values left from an earlier game change nothing while no game is on.
    TGameState& state = fixture.Window.Game.MutableState();
    for (auto& byte : state.Doors.Bytes)
        byte = 7;
    state.CurPawn = 1;
    fixture.Window.ShowGameState();
    QCOMPARE(fixture.Grab(), empty);
    // The board picture is there: its cells, with no pawn on the start cells.
    const TBoardGeometry& geometry = fixture.Window.Geometry();
    for (int pawn = 1; pawn <= PawnCount; ++pawn) {
        const QColor c = TWindowFixture::BoardPixel(empty, geometry.CellToPoint(PawnStartCells[pawn]));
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
    TWindowFixture fixture({948, 660});
    ClosedBoard(fixture.Window);
    const TPoint cell{3, 6};
    // The other two lower edges open, so that only the edge under test differs.
    fixture.Window.Game.MutableState().Doors[cell] = static_cast<std::uint8_t>(open ? 7 : 7 & ~bit);
    fixture.Window.ShowGameState();
    const TBoardGeometry& geometry = fixture.Window.Geometry();
    const QPointF centre = geometry.CellToPoint(cell);
    const double s = geometry.SideSize;
    const QColor c = TWindowFixture::BoardPixel(fixture.Grab(), centre + QPointF(dx * s, dy * s));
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
    TWindowFixture fixture({948, 660});
    ClosedBoard(fixture.Window);
    fixture.Window.Game.MutableState().CurPawn = current;
    fixture.Window.ShowGameState();
    const QImage image = fixture.Grab();
    for (int pawn = 1; pawn <= PawnCount; ++pawn) {
        const QColor c = TWindowFixture::BoardPixel(image, fixture.Window.Geometry().CellToPoint(PawnStartCells[pawn]));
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
    TWindowFixture fixture({948, 660});
    ClosedBoard(fixture.Window);
    fixture.Window.pbBoard->SetPawnInFlight(3);
    const TBoardGeometry& geometry = fixture.Window.Geometry();
    QImage image = fixture.Grab();
    QVERIFY(Distance(TWindowFixture::BoardPixel(image, geometry.CellToPoint(PawnStartCells[3])), CellColour) < 30);
    for (int pawn : {1, 2, 4}) {
        const QColor c = TWindowFixture::BoardPixel(image, geometry.CellToPoint(PawnStartCells[pawn]));
        QVERIFY2(Distance(c, CellColour) > 20, qPrintable(QString("pawn %1").arg(pawn)));
    }
    fixture.Window.pbBoard->SetPawnInFlight(0);
    image = fixture.Grab();
    QVERIFY(Greenness(TWindowFixture::BoardPixel(image, geometry.CellToPoint(PawnStartCells[3]))) > 5);
}

void TPaintingTest::collectedPelletMovesToStrip()
{
    TWindowFixture fixture({948, 660});
    TTorvellaMain& window = fixture.Window;
    ClosedBoard(window);
    const TBoardGeometry& geometry = window.Geometry();
    const QPointF onBoard = geometry.CellToPoint(YPelletStartCells[3]);
    QVERIFY(IsYellow(TWindowFixture::BoardPixel(fixture.Grab(), onBoard)));
    QCOMPARE(window.pbYPelletB->width(), 0);

    // Blue collects pellet 3: its X is negated and Blue's count grows.
    TGameState& state = window.Game.MutableState();
    state.YPelletsCoord[3].X = -state.YPelletsCoord[3].X;
    state.Players[1].NbYPellets = 1;
    window.ShowGameState();
    const QImage image = fixture.Grab();
    QVERIFY(Distance(TWindowFixture::BoardPixel(image, onBoard), CellColour) < 30);
    const double p = geometry.PelletSize;
    QCOMPARE(window.pbYPelletB->width(), qRound(1.2 * p));
    QCOMPARE(window.pbYPelletB->x(), qRound(geometry.YPelletStripLeft(1, 1)));
    const QPoint inStrip = window.pbYPelletB->geometry().topLeft() + QPoint(qRound(p / 2), qRound(p / 2));
    QVERIFY(IsYellow(TWindowFixture::BoardPixel(image, inStrip)));
    QCOMPARE(window.pbYPelletG->width(), 0);
}

void TPaintingTest::stripShowsEachPellet()
{
    TWindowFixture fixture({948, 660});
    TTorvellaMain& window = fixture.Window;
    ClosedBoard(window);
    window.Game.MutableState().Players[2].NbYPellets = 3;
    window.ShowGameState();
    const double p = window.Geometry().PelletSize;
    const QImage strip = window.pbYPelletG->grab().toImage();
    QCOMPARE(strip.width(), qRound(3.6 * p));
    // Pellets at X = 0, 1.2 P and 2.4 P; the gaps between them are empty.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(IsYellow(strip.pixelColor(qRound((1.2 * i + 0.5) * p), qRound(p / 2))));
        QVERIFY(!IsYellow(strip.pixelColor(qRound((1.2 * i + 1.1) * p), qRound(p / 2))));
    }
}

void TPaintingTest::playShowsDealtBoard()
{
    TWindowFixture fixture({948, 660});
    TTorvellaMain& window = fixture.Window;
    QTest::mouseClick(window.btnPlay, Qt::LeftButton);
    QCOMPARE(window.Game.State().GameMode, int(ModeDealt));
    const QImage image = fixture.Grab();
    const TBoardGeometry& geometry = window.Geometry();
    for (int pawn = 1; pawn <= PawnCount; ++pawn) {
        const QColor c = TWindowFixture::BoardPixel(image, geometry.CellToPoint(PawnStartCells[pawn]));
        QVERIFY2((SideOfPawn(pawn) == 1 ? Blueness(c) : Greenness(c)) > 5, qPrintable(QString("pawn %1").arg(pawn)));
    }
    for (int i = 1; i <= YPelletCount; ++i)
        QVERIFY(IsYellow(TWindowFixture::BoardPixel(image, geometry.CellToPoint(YPelletStartCells[i]))));
    for (int i = 1; i <= PowerPelletCount; ++i)
        QVERIFY(window.ORPellets[i]->isVisible());
    QVERIFY(window.lNbActionsB->text().isEmpty());
    QVERIFY(window.lNbActionsG->text().isEmpty());
    QVERIFY(!window.btnUndo->isEnabled());
    // Some door is open somewhere on a dealt board: the board differs from the empty one.
    bool anyDoor = false;
    for (auto byte : window.Game.State().Doors.Bytes)
        anyDoor = anyDoor || (byte & 7) != 0;
    QVERIFY(anyDoor);
}

QTEST_MAIN(TPaintingTest)
#include "tst_painting.moc"
