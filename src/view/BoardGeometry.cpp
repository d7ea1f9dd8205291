// The board's pixel geometry: the cell side from the board area, the sizes and the zone template.
#include "BoardGeometry.h"

#include <cmath>

int RoundHalfEven(double value)
{
    // The default floating-point rounding mode sends a half to the even neighbour.
    return static_cast<int>(std::nearbyint(value));
}

void TBoardGeometry::Layout(float w, float h)
{
    BoardWidth = w;
    BoardHeight = h;
    // The board is 26 S by 17.32 S: keep at least S / 2 free on each side and 0.34 S above and below.
    double side = w / 27.0;
    if (side > h / 18.0)
        side = h / 18.0;
    SideSize = static_cast<float>(side);
    const double s = SideSize;
    ScaleFactor = static_cast<float>(s / 52.0);
    // The board picture carries a margin of 10 pixels at scale 1 round the cells.
    const float margin = static_cast<float>(20.0 * ScaleFactor);
    BackgroundW = static_cast<float>(26.0 * s + margin);
    BackgroundH = static_cast<float>(17.32 * s + margin);
    BorderX = static_cast<float>((static_cast<double>(w) - BackgroundW + margin) / 2.0);
    BorderY = static_cast<float>((static_cast<double>(h) - BackgroundH + margin) / 2.0);
    PawnSize = SideSize;
    PelletSize = static_cast<float>(s * 0.7);
    DoorSize = static_cast<float>(s * 0.68);

    // Integer division truncates toward zero, so TurnRight mirrors TurnLeft exactly.
    const int o = RoundHalfEven(s);
    const int t = RoundHalfEven(s * 0.866);
    ActionRegion.TurnLeft = {QPoint(-o, 0), QPoint((-o) / 2, -t), QPoint(0, -t), QPoint(0, (-t) / 2),
                             QPoint(o / 4 - o, t / 2)};
    ActionRegion.TurnRight = {QPoint(0, (-t) / 2), QPoint(0, -t), QPoint(o / 2, -t), QPoint(o, 0),
                              QPoint(o - o / 4, t / 2)};
    ActionRegion.Move = {QPoint(o / 4 - o, t / 2), QPoint(0, (-t) / 2), QPoint(o - o / 4, t / 2), QPoint(o / 2, t),
                         QPoint((-o) / 2, t)};
}

QPointF TBoardGeometry::CellToPoint(TPoint cell) const
{
    const double s = SideSize;
    const float x = static_cast<float>(((cell.X + cell.Y) * 3 - 1) * s / 2.0 + BorderX);
    const float y = static_cast<float>((10 - cell.X + cell.Y) * s * 0.866 + BorderY);
    return {x, y};
}

QPoint TBoardGeometry::CellToPixel(TPoint cell) const
{
    const QPointF centre = CellToPoint(cell);
    return {RoundHalfEven(centre.x()), RoundHalfEven(centre.y())};
}

float TBoardGeometry::YPelletStripWidth(int count) const
{
    // One slot of 1.2 P per collected pellet.
    return static_cast<float>(count * static_cast<double>(PelletSize) * 1.2);
}

float TBoardGeometry::YPelletStripLeft(int side, int count) const
{
    // The strip is centred in a band of eight slots that starts 0.2 P from its side's edge.
    const double p = PelletSize;
    const float width = YPelletStripWidth(count);
    const float inset = static_cast<float>(p * 0.2 + (p * 1.2 * 8 - width) / 2.0);
    if (side == 1)
        return inset;
    return static_cast<float>(static_cast<double>(BoardWidth) - inset - width);
}

QRectF TBoardGeometry::PowerPelletBounds(int index) const
{
    // Each side's four pellets stand in one row at a pitch of 1.2 P from the strip's left edge.
    const int slot = (index - 1) % 4;
    const float x = static_cast<float>(slot * 1.2 * static_cast<double>(PelletSize));
    return {x, 0.0, PelletSize, PelletSize};
}
