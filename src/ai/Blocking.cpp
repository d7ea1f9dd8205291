// Blocked sides and shut-in pawns.
#include "Blocking.h"

#include <algorithm>

#include "TurnSearch.h"

namespace ai {

namespace {

// Direction k and k + 3 are opposite, so their offsets cancel: k = 1 is (1, -1) and k = 4 is (-1,
// 1). DoorOpen's cases rely on this order.
constexpr int Dx[6] = {0, 1, 1, 0, -1, -1};
constexpr int Dy[6] = {-1, -1, 0, 1, 1, 0};

// A cell with every door shut or every door open looks the same after a turn, so only a mixed code
// counts.
bool Turnable(const TPosition& p, TPoint cell)
{
    if (!IsInnerCell(cell))
        return false;
    const std::uint8_t code = GetCellDoors(p.Doors, cell);
    return code != 0 && code != AllDoorsOpen;
}

bool DoorOpen(const TPosition& p, TPoint from, int k)
{
    // Neighbour k lies across code bit 5 - k of an inner cell; border cells are read from the grid.
    const TPoint to{from.X + Dx[k], from.Y + Dy[k]};
    // Each door is read from one of its two cells: directions 0 to 2 use the neighbour's lower
    // doors, 3 to 5 the cell's own. For 0 to 2 the neighbour must therefore be on the grid, which
    // ShutInCost checks first.
    switch (k) {
    case 0: return p.Doors[to] & DoorLowerRight;
    case 1: return p.Doors[to] & DoorDown;
    case 2: return p.Doors[to] & DoorLowerLeft;
    case 3: return p.Doors[from] & DoorLowerRight;
    case 4: return p.Doors[from] & DoorDown;
    default: return p.Doors[from] & DoorLowerLeft;
    }
}

class TAnyTurn final : public ITurnVisitor {
public:
    void OnTurn(const TPosition&, const std::vector<TPlay>&) override { Found = true; }
    bool Found = false;
};

} // namespace

int StuckPawns(const TPosition& p, int side, const TCellSet& barred)
{
    // The caller's barred cells replace those of the position, on a copy, so p stays as it was.
    TPosition q = p;
    q.Barred = barred;
    int stuck = 0;
    const int first = side == 1 ? 1 : 3;
    TPlayList plays;
    for (int pawn = first; pawn <= first + 1; ++pawn) {
        GeneratePlays(q, pawn, false, plays);
        stuck += plays.Count == 0;
    }
    return stuck;
}

TTurnCheck CheckCompleteTurn(const TPosition& start, long long nodeCap, long long& used, TSeenTable& seen,
                             std::stop_token stop)
{
    used = 0;
    // If each pawn has a play, the answer comes without a search and used stays 0, even when
    // nodeCap is 0.
    if (start.Winner != 0 || StuckPawns(start, start.Side, start.Barred) == 0)
        return TTurnCheck::CanPlay;
    if (nodeCap <= 0)
        return TTurnCheck::Unknown;
    TSearchLimits limits;
    limits.PlainNodes = 1; // the first complete turn answers
    limits.PelletsOnlyWhenStuck = true;
    limits.HardNodes = nodeCap;
    limits.YellowPellets = false;
    limits.PelletOnlyPawns = true;
    TAnyTurn any;
    const TSearchCount count = EnumerateTurns(start, limits, any, seen, stop);
    used = count.Nodes;
    // A turn found counts even if the search was cut; CannotPlay needs a search that ran to its
    // end.
    return any.Found ? TTurnCheck::CanPlay
           : count.Cut || count.Stopped ? TTurnCheck::Unknown
                                        : TTurnCheck::CannotPlay;
}

bool CannotCompleteTurn(const TPosition& start, long long nodeCap, long long& used, TSeenTable& seen)
{
    // Unknown gives false here, so false does not prove that the side can play.
    return CheckCompleteTurn(start, nodeCap, used, seen) == TTurnCheck::CannotPlay;
}

bool OtherSideBlocked(const TPosition& done, long long nodeCap, long long& budget, TSeenTable& seen,
                      std::stop_token stop)
{
    if (done.Winner != 0)
        return false;
    long long used = 0;
    const bool blocked =
        CheckCompleteTurn(NextTurn(done), std::min(nodeCap, budget), used, seen, stop) == TTurnCheck::CannotPlay;
    // The budget is shared across calls: with nodeCap 500 and budget 200 the search gets 200, and
    // if it uses 150, 50 remain.
    budget -= used;
    return blocked;
}

// Sums, over the free neighbours, the distance from the attacker's nearer pawn; a lower sum means
// nearer to shut in. A turnable cell at distance 3 and an open, unturnable one at 2 give 5.
int ShutInCost(const TPosition& p, int pawn, int attacker)
{
    const TPoint at = p.PawnCell(pawn);
    const int first = attacker == 1 ? 1 : 3;
    const auto reach = [&](TPoint cell) {
        return std::min(HexDistance(p.PawnCell(first), cell), HexDistance(p.PawnCell(first + 1), cell));
    };
    int cost = 0;
    for (int k = 0; k < 6; ++k) {
        const TPoint cell{at.X + Dx[k], at.Y + Dy[k]};
        if (!IsBoardCell(cell) || p.PawnOn(CellIndex(cell)) != 0)
            continue;
        const bool open = DoorOpen(p, at, k);
        if (Turnable(p, cell))
            cost += std::max(1, reach(cell)); // turned by an attacker's pawn beside it: barred, its door shut
        else if (open)
            cost += reach(cell); // filled by an attacker's pawn walking in
    }
    return cost;
}

} // namespace ai
