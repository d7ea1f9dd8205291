// The focus ring's targets and its moves between them.
#include "KeyTargets.h"

#include <algorithm>
#include <cmath>

// Builds the focus ring's stops from the game state, then picks among them by list order or by
// direction on screen. The list is a snapshot, cells before pawns and empty without a game, so it
// goes stale when the state changes.
std::vector<TKeyTarget> KeyTargets(const TTorvellaGame& game)
{
    const TGameState& state = game.State();
    std::vector<TKeyTarget> targets;
    if (state.GameMode == ModeNoGame)
        return targets;
    for (const TCellActionRegion& entry : state.ActionRegionList)
        targets.push_back({0, entry.CellCoord});
    if (!game.MustSwitchPawn())
        for (int pawn : game.OfferedPawns())
            targets.push_back({pawn, state.PawnCoord[pawn]});
    return targets;
}

TKeyTarget NextTarget(const std::vector<TKeyTarget>& targets, const TKeyTarget& from, bool forward)
{
    if (targets.empty())
        return from;
    const auto found = std::find(targets.begin(), targets.end(), from);
    // A focus that has left the list re-enters at its first target going forward, its last going
    // back.
    if (found == targets.end())
        return forward ? targets.front() : targets.back();
    const auto n = static_cast<std::ptrdiff_t>(targets.size());
    const std::ptrdiff_t i = found - targets.begin();
    // Adding n - 1 steps back without a negative remainder: of 5 targets, index 0 gives (0 + 4) %
    // 5 = 4.
    return targets[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
}

std::optional<TKeyTarget> TargetToward(const std::vector<TKeyTarget>& targets, const TKeyTarget& from,
                                       QPointF direction, const TBoardGeometry& geometry)
{
    const QPointF origin = geometry.CellToPoint(from.Cell);
    std::optional<TKeyTarget> best;
    double bestScore = 0;
    for (const TKeyTarget& target : targets) {
        const QPointF d = geometry.CellToPoint(target.Cell) - origin;
        const double distance = std::hypot(d.x(), d.y());
        if (target == from || distance <= 0)
            continue;
        // This is a cosine only if direction has unit length; the zero distance skipped above
        // would divide by zero.
        const double cosine = QPointF::dotProduct(d, direction) / distance;
        if (cosine < 0.499) // beyond 60 degrees; the hexagons' neighbours sit at exactly 60
            continue;
        // Straight ahead costs its distance; off to the side up to twice as much.
        const double score = distance * (1.0 + 2.0 * (1.0 - cosine));
        // At 40 pixels, a target straight ahead scores 40 and one 60 degrees off 80; ties keep the
        // earlier target.
        if (!best || score < bestScore) {
            best = target;
            bestScore = score;
        }
    }
    return best;
}
