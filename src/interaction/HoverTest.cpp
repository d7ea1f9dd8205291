// The hover's hit test: pawns' squares, borders included, then the zones in list order.
#include "HoverTest.h"

int PawnHitHalf(float pawnSize)
{
    return (RoundHalfEven(pawnSize) + 1) / 2;
}

THoverHit HitTestPointer(const TTorvellaGame& game, const TBoardGeometry& geometry, const TActionZones& zones,
                         QPoint point)
{
    const TGameState& state = game.State();
    const int h = PawnHitHalf(geometry.PawnSize);
    for (int pawn : game.OfferedPawns()) {
        const QPoint p = geometry.CellToPixel(state.PawnCoord[pawn]);
        if (point.x() >= p.x() - h && point.x() <= p.x() + h && point.y() >= p.y() - h && point.y() <= p.y() + h) {
            // The side's last action belongs to its other pawn, already current.
            if (game.MustSwitchPawn())
                return {THoverKind::PawnRefused, pawn, {}};
            return {THoverKind::Pawn, pawn, {}};
        }
    }
    if (state.GameMode == ModeNoGame)
        return {};
    if (const auto zone = zones.HitTest(point))
        return {THoverKind::Zone, 0, *zone};
    return {};
}
