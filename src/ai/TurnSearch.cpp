// Depth-first enumeration of complete turns with a transposition table, plain turns first.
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

bool IsPowerPellet(const TPlay& play) { return play.Kind == TPlayKind::Orange || play.Kind == TPlayKind::Red; }

// The yellow pellets the side to play holds.
int YellowHeld(const TPosition& p) { return p.YellowHeld[static_cast<std::size_t>(p.Side - 1)]; }

// A pawn that can turn its own cell with a red pellet.
bool HasRedPlay(const TPosition& p, int pawn)
{
    TPlayList plays;
    GeneratePlays(p, pawn, true, plays);
    return std::any_of(plays.begin(), plays.end(), [](const TPlay& play) { return play.Kind == TPlayKind::Red; });
}

class TEnumerator {
public:
    TEnumerator(const TSearchLimits& limits, ITurnVisitor& visitor, TSeenTable& seen, std::stop_token stop)
        : FLimits(limits), FVisitor(visitor), FSeen(seen), FStop(stop)
    {
    }

    void Run(const TPosition& start)
    {
        const bool pellets = FLimits.PelletNodes > 0 || FLimits.PelletsOnlyWhenStuck;
        FSeen.Start(FLimits.PlainNodes + FLimits.PelletNodes);
        FSeen.Insert(start.Hash());
        FStart = start;
        FRecording = pellets;
        FPart = TPart::Plain;
        FPartStart = 0;
        Visit(start, -1);
        if (!pellets || Count.Stopped || (FLimits.PelletsOnlyWhenStuck && Count.Turns > 0))
            return;
        FPart = TPart::Pellets;
        FPartStart = Count.Nodes;
        FPartCut = false;
        FRecording = false;
        if (FOverflow) {
            // Too many positions to remember where pellets may start: walk everything again.
            FSeen.Start(FSeen.Slots());
            FPart = TPart::All;
            Visit(start, -1);
            return;
        }
        // Every position of the first part, in the order reached: those with actions left start pellet uses.
        for (std::size_t i = 0; i < FInner.size() && !OutOfBudget(); ++i) {
            FPath.clear();
            for (std::size_t at = i; FInner[at].Parent >= 0; at = static_cast<std::size_t>(FInner[at].Parent))
                FPath.push_back(FInner[at].Play);
            std::reverse(FPath.begin(), FPath.end());
            TPosition p = FStart;
            for (const TPlay& play : FPath)
                ApplyPlay(p, play);
            FromHere(p, -1, true);
        }
    }

    TSearchCount Count;

private:
    enum class TPart { Plain, Pellets, All };

    // Where a position of the first part was reached from: its parent's entry (-1 for the start) and the play.
    struct TInner {
        int Parent = -1;
        TPlay Play;
    };
    static constexpr std::size_t MaxInner = std::size_t(1) << 20;

    long long PartBudget() const
    {
        switch (FPart) {
        case TPart::Plain: return FLimits.PlainNodes;
        case TPart::Pellets: return FLimits.PelletsOnlyWhenStuck ? 1 : FLimits.PelletNodes;
        case TPart::All: break;
        }
        return FLimits.PlainNodes + FLimits.PelletNodes;
    }

    bool OutOfBudget()
    {
        if ((Count.Nodes & 255) == 0 && FStop.stop_requested())
            Count.Stopped = true;
        if (Count.Stopped || FPartCut)
            return true;
        // While no complete turn is known the search goes on past its budget, to tell a blocked side
        // from a slow one.
        const long long partEnd = FPartStart + PartBudget();
        // A search that goes on past its budget gets a larger table, forgetting what it reached so far.
        if (Count.Turns == 0 && 2 * Count.Nodes > static_cast<long long>(FSeen.Slots()) &&
            FSeen.Slots() < TSeenTable::MaxSlots)
            FSeen.Start(static_cast<long long>(FSeen.Slots()));
        FPartCut = Count.Nodes >= (Count.Turns > 0 ? partEnd : std::max(partEnd, FLimits.HardNodes));
        Count.Cut = Count.Cut || FPartCut;
        return FPartCut;
    }

    // `inner`: the entry of the position this one was reached from, among the first part's positions.
    void Visit(const TPosition& p, int inner)
    {
        if (FRecording && p.Winner == 0) {
            if (FInner.size() < MaxInner) {
                FInner.push_back({inner, FPath.empty() ? TPlay{} : FPath.back()});
                inner = static_cast<int>(FInner.size()) - 1;
            } else {
                FOverflow = true;
            }
        }
        if (p.Winner != 0 || p.Remaining == 0) {
            ++Count.Turns;
            FVisitor.OnTurn(p, FPath);
            if (p.Winner != 0 || !FLimits.YellowPellets || YellowHeld(p) == 0)
                return;
            // One more action from a yellow pellet.
            Try(p, {TPlayKind::Yellow, 0, 0, 0}, inner);
            return;
        }
        FromHere(p, inner, false);
    }

    // Tries the plays from `p`: in the second part's first step only the power pellets.
    void FromHere(const TPosition& p, int inner, bool pelletsOnly)
    {
        std::array<int, 2> pawns{};
        const int count = ActingPawns(p, pawns);
        if (FLimits.Shuffle != nullptr && count == 2 && ((*FLimits.Shuffle)() & 1))
            std::swap(pawns[0], pawns[1]);
        const bool pellets = FPart != TPart::Plain;
        // Switched to a pawn that cannot act, holding the yellow pellet that the last action picked up:
        // spent now, it lets the first pawn act again (the rules warn that the pawn cannot act, and
        // still take the pellet).
        if (count == 1 && !pelletsOnly && YellowHeld(p) > 0 &&
            !HasOrdinaryPlay(p, p.CurPawn) && !CanActByPellet(p, p.CurPawn)) {
            if (!OutOfBudget())
                Try(p, {TPlayKind::Yellow, 0, 0, 0}, inner);
            return;
        }
        for (int i = 0; i < count; ++i) {
            const int pawn = pawns[static_cast<std::size_t>(i)];
            TPlayList plays;
            // Selecting a pawn without an ordinary action brings up a warning: such a pawn is not chosen,
            // unless the search may (its red pellet is then its action).
            if (pawn != p.CurPawn && !HasOrdinaryPlay(p, pawn) && !(pellets && CanActByPellet(p, pawn)))
                continue;
            GeneratePlays(p, pawn, pellets, plays);
            if (pellets) {
                TPlayList kept;
                for (const TPlay& play : plays)
                    if (IsPowerPellet(play) ? FLimits.PelletCells == nullptr || FLimits.PelletCells->Has(play.Cell)
                                            : !pelletsOnly)
                        kept.Add(play);
                plays = kept;
            }
            if (FLimits.Shuffle != nullptr)
                for (int j = plays.Count - 1; j > 0; --j)
                    std::swap(plays.Items[static_cast<std::size_t>(j)],
                              plays.Items[(*FLimits.Shuffle)() % static_cast<unsigned>(j + 1)]);
            for (const TPlay& play : plays) {
                if (OutOfBudget())
                    return;
                Try(p, play, inner);
            }
        }
    }

    void Try(const TPosition& p, const TPlay& play, int inner)
    {
        ++Count.Nodes;
        TPosition next = p;
        ApplyPlay(next, play);
        // A forced switch to a pawn that cannot act leaves the turn unfinishable. But a yellow pellet
        // spent before this action leaves one more, so that this pawn may act again before its
        // partner must: the rules take a yellow pellet at any moment of the turn. One that this action
        // picks up is spent after it (FromHere).
        if (next.Winner == 0 && next.Remaining > 0 && next.SwitchForced() && !HasOrdinaryPlay(next, next.CurPawn) &&
            !CanActByPellet(next, next.CurPawn) && YellowHeld(next) == YellowHeld(p)) {
            if (play.Kind != TPlayKind::Yellow && YellowHeld(p) > 0)
                Try(p, {TPlayKind::Yellow, 0, 0, 0}, inner);
            return;
        }
        if (!FSeen.Insert(next.Hash()))
            return;
        FPath.push_back(play);
        Visit(next, inner);
        FPath.pop_back();
    }

    bool CanActByPellet(const TPosition& p, int pawn) const { return FLimits.PelletOnlyPawns && HasRedPlay(p, pawn); }

    const TSearchLimits& FLimits;
    ITurnVisitor& FVisitor;
    TSeenTable& FSeen;
    std::stop_token FStop;
    TPosition FStart;
    TPart FPart = TPart::Plain;
    long long FPartStart = 0;
    bool FRecording = false;
    bool FOverflow = false;
    bool FPartCut = false; // this part has spent its budget
    std::vector<TInner> FInner;
    std::vector<TPlay> FPath;
};

} // namespace

TSearchCount EnumerateTurns(const TPosition& start, const TSearchLimits& limits, ITurnVisitor& visitor,
                            TSeenTable& seen, std::stop_token stop)
{
    TEnumerator enumerator(limits, visitor, seen, stop);
    enumerator.Run(start);
    return enumerator.Count;
}

} // namespace ai
