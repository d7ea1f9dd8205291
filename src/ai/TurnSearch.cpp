// Depth-first enumeration of complete turns with a transposition set.
#include "TurnSearch.h"

#include <algorithm>

namespace ai {

namespace {

// A pawn whose candidate list is not empty: a move or a plain turn.
bool HasOrdinaryPlay(const TPosition& p, int pawn)
{
    TPlayList plays;
    GeneratePlays(p, pawn, false, plays);
    return plays.Count > 0;
}

class TEnumerator {
public:
    TEnumerator(const TSearchLimits& limits, ITurnVisitor& visitor, std::stop_token stop)
        : FLimits(limits), FVisitor(visitor), FStop(stop)
    {
        FSeen.reserve(static_cast<std::size_t>(std::min<long long>(limits.MaxNodes, 1 << 20)) + 16);
    }

    void Run(const TPosition& start)
    {
        FSeen.insert(start.Hash());
        Visit(start);
    }

    TSearchCount Count;

private:
    bool OutOfBudget()
    {
        if ((Count.Nodes & 255) == 0 && FStop.stop_requested())
            Count.Stopped = true;
        if (Count.Stopped)
            return true;
        // While no complete turn is known the search goes on past its budget, to tell a blocked side
        // from a slow one.
        return Count.Nodes >= (Count.Turns > 0 ? FLimits.MaxNodes : std::max(FLimits.MaxNodes, FLimits.HardNodes));
    }

    void Visit(const TPosition& p)
    {
        if (p.Winner != 0 || p.Remaining == 0) {
            ++Count.Turns;
            FVisitor.OnTurn(p, FPath);
            if (p.Winner != 0 || !FLimits.YellowPellets || p.YellowHeld[static_cast<std::size_t>(p.Side - 1)] == 0)
                return;
            // One more action from a yellow pellet.
            Try(p, {TPlayKind::Yellow, 0, 0, 0});
            return;
        }
        std::array<int, 2> pawns{};
        const int count = ActingPawns(p, pawns);
        if (FLimits.Shuffle != nullptr && count == 2 && ((*FLimits.Shuffle)() & 1))
            std::swap(pawns[0], pawns[1]);
        for (int i = 0; i < count; ++i) {
            const int pawn = pawns[static_cast<std::size_t>(i)];
            TPlayList plays;
            // Selecting a pawn without an ordinary action brings up a warning: such a pawn is not chosen.
            if (pawn != p.CurPawn && !HasOrdinaryPlay(p, pawn))
                continue;
            GeneratePlays(p, pawn, FLimits.PowerPellets, plays);
            if (FLimits.Shuffle != nullptr)
                for (int j = plays.Count - 1; j > 0; --j)
                    std::swap(plays.Items[static_cast<std::size_t>(j)],
                              plays.Items[(*FLimits.Shuffle)() % static_cast<unsigned>(j + 1)]);
            for (const TPlay& play : plays) {
                if (OutOfBudget())
                    return;
                Try(p, play);
            }
        }
    }

    void Try(const TPosition& p, const TPlay& play)
    {
        ++Count.Nodes;
        TPosition next = p;
        ApplyPlay(next, play);
        // A forced switch to a pawn that cannot act leaves the turn unfinishable.
        if (next.Winner == 0 && next.Remaining > 0 && next.SwitchForced() && !HasOrdinaryPlay(next, next.CurPawn))
            return;
        if (!FSeen.insert(next.Hash()).second)
            return;
        FPath.push_back(play);
        Visit(next);
        FPath.pop_back();
    }

    const TSearchLimits& FLimits;
    ITurnVisitor& FVisitor;
    std::stop_token FStop;
    std::unordered_set<std::uint64_t> FSeen;
    std::vector<TPlay> FPath;
};

} // namespace

TSearchCount EnumerateTurns(const TPosition& start, const TSearchLimits& limits, ITurnVisitor& visitor,
                            std::stop_token stop)
{
    TEnumerator enumerator(limits, visitor, stop);
    enumerator.Run(start);
    return enumerator.Count;
}

} // namespace ai
