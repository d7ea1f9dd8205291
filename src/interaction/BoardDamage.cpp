// Works out which parts of the board need painting again after a command.
#include "BoardDamage.h"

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
    const qreal s = g.SideSize;
    const qreal half = g.DoorSize / 2;
    return Around(g.CellToPoint(cell), 0.75 * s + half, half - 0.433 * s, 0.75 * s + half, 0.866 * s + half);
}

QRect PelletSquare(const TBoardGeometry& g, TPoint cell)
{
    const qreal q = g.PelletSize / 2;
    return Around(g.CellToPoint(cell), q, q, q, q);
}

} // namespace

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
