// Where pawns and door patches lie, and which parts of the board need painting again after a command.
#include "BoardDamage.h"

#include <algorithm>

namespace {

constexpr int ManyCells = 8;

QRect Around(QPointF centre, qreal left, qreal top, qreal right, qreal bottom)
{
    return QRectF(QPointF(centre.x() - left, centre.y() - top), QPointF(centre.x() + right, centre.y() + bottom))
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1); // antialiased edges spill over by a pixel
}

// The three door patches a cell draws, on its lower edges.
QRect DoorPatches(const TBoardGeometry& g, TPoint cell)
{
    const qreal half = g.DoorSize / 2;
    qreal left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const TDoorPatchPlace& place : DoorPatchPlaces(g.SideSize)) {
        left = first ? place.X : std::min(left, place.X);
        right = first ? place.X : std::max(right, place.X);
        top = first ? place.Y : std::min(top, place.Y);
        bottom = first ? place.Y : std::max(bottom, place.Y);
        first = false;
    }
    return Around(g.CellToPoint(cell), half - left, half - top, right + half, bottom + half);
}

QRect PelletSquare(const TBoardGeometry& g, TPoint cell)
{
    const qreal q = g.PelletSize / 2;
    return Around(g.CellToPoint(cell), q, q, q, q);
}

} // namespace

std::array<TDoorPatchPlace, 3> DoorPatchPlaces(float side)
{
    // Single precision as the layout stores lengths: the lower edges' midpoints of a hexagon.
    const float r = static_cast<float>(side * 0.866);
    const double across = side * 0.75;
    return {{{DoorDown, 0, r}, {DoorLowerLeft, -across, r / 2}, {DoorLowerRight, across, r / 2}}};
}

QRect PawnSquare(const TBoardGeometry& geometry, TPoint cell)
{
    const qreal p = geometry.PawnSize / 2;
    return Around(geometry.CellToPoint(cell), p, p, p, p);
}

QRegion BoardDamage(const TGameState& before, const TGameState& after, const TBoardGeometry& g,
                    const QRect& wholeBoard)
{
    if (before.GameMode != after.GameMode)
        return wholeBoard;
    QRegion damage;
    for (int pawn = 1; pawn <= PawnCount; ++pawn) {
        const bool wasCurrent = before.CurPawn == pawn, isCurrent = after.CurPawn == pawn;
        if (before.PawnCoord[pawn] != after.PawnCoord[pawn] || wasCurrent != isCurrent) {
            damage += PawnSquare(g, before.PawnCoord[pawn]);
            damage += PawnSquare(g, after.PawnCoord[pawn]);
        }
    }
    int changedCells = 0;
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x) {
            const TPoint cell{x, y};
            if (before.Doors[cell] != after.Doors[cell]) {
                damage += DoorPatches(g, cell);
                ++changedCells;
            }
        }
    // A turn changes four bytes; a new board changes most of them.
    if (changedCells > ManyCells)
        return wholeBoard;
    for (int i = 1; i <= YPelletCount; ++i)
        if (before.YPelletsCoord[i] != after.YPelletsCoord[i]) {
            const TPoint on = before.YPelletsCoord[i].X > 0 ? before.YPelletsCoord[i] : after.YPelletsCoord[i];
            damage += PelletSquare(g, on);
        }
    return damage;
}
