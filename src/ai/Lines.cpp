// The lines after a turn: reply, then the chooser's own next turn.
#include "Lines.h"

#include <algorithm>
#include <array>
#include <optional>

#include "TurnCollector.h"

namespace ai {

namespace {

// Positions each reply search may spend proving blocks.
constexpr long long ReplyProofNodes = 10'000;
// A reply search that finds no complete turn in this many positions takes the other side as blocked,
// rather than going on to prove it (which the own turn's evaluation already tried).
constexpr long long ReplyHardNodes = 20'000;
// A racer's reply: the other side's own distance outweighs everything short of a win or a block,
// its pawns' safety included.
constexpr int RacerOwnAction = 50 * PerAction;
// What a line won under one guess adds to the open lines: more than any ordinary difference of race.
constexpr long long WonLineValue = 40 * PerAction;
// The power pellet replies searched: those that turn a cell this near one of the chooser's pawns
// (where a shut-in is made), unless the replier may be near enough to win with them.
constexpr int PelletReach = 2;

bool Decisive(int value) { return value >= BlockScore; }

// The other side's best reply under each guess at its weights, from one walk of its turns: each reply
// is measured once and valued once per guess.
class TReplies final : public ITurnVisitor {
public:
    static constexpr std::size_t MaxGuesses = 2;
    TReplies(const std::array<TWeights, MaxGuesses>& guesses, std::size_t count, TSearchContext& context,
             TMeasure& measure)
        : FGuesses(guesses), FCount(count), FContext(context), FMeasure(measure)
    {
    }

    void OnTurn(const TPosition& done, const std::vector<TPlay>&) override
    {
        const TTurnFeatures features = MeasureTurn(done, FContext.Meter, FMeasure);
        for (std::size_t g = 0; g < FCount; ++g) {
            const int value = ValueFor(done, features, done.Side, FGuesses[g]);
            const long long score = value * 16LL + static_cast<long long>(FContext.Jitter() % 16);
            if (!Best[g] || score > Best[g]->Score)
                Best[g] = TScoredTurn{score, value, done, {}};
        }
    }

    std::array<std::optional<TScoredTurn>, MaxGuesses> Best;

private:
    const std::array<TWeights, MaxGuesses>& FGuesses;
    std::size_t FCount;
    TSearchContext& FContext;
    TMeasure& FMeasure;
};

// The cells near the chooser's pawns, where a pellet may shut one in.
TCellSet CellsNearPawns(const TPosition& done)
{
    TCellSet cells;
    for (int index = 0; index < BoardDimension * BoardDimension; ++index)
        for (int pawn = done.FirstPawn(); pawn <= done.FirstPawn() + 1; ++pawn)
            if (HexDistance(CellAt(index), done.PawnCell(pawn)) <= PelletReach)
                cells.Add(index);
    return cells;
}

// The chooser's line after one reply: what it finds in its own next turn, or, for a level that does
// not plan, the reply's position seen by the chooser.
TLineValue LineAfter(const TPosition& reply, const TLevelBudget& budget, int chooser, TSearchContext& context)
{
    if (budget.PlanNodes == 0) {
        TMeasure measure{.Blocks = false, .Hunts = budget.Hunts};
        const TTurnFeatures features = MeasureTurn(reply, context.Meter, measure);
        return {TDecision::Open, ValueFor(reply, features, chooser, budget.Weights), false};
    }
    // Its own next turn shows what the turn prepares: a way that opens, a pawn of theirs shut in.
    TMeasure planMeasure{.Blocks = true, .Hunts = budget.Hunts, .ProofNodes = ReplyProofNodes,
                         .ProofTable = &context.PlanProofs, .Stop = context.Stop};
    TCollector next(TCollector::TRule::Race, 1, context.Jitter, context.Meter, planMeasure, budget.Weights);
    const TSearchLimits planLimits{.PlainNodes = budget.PlanNodes, .HardNodes = ReplyHardNodes, .Shuffle = &context.Jitter};
    const TSearchCount planCount = EnumerateTurns(NextTurn(reply), planLimits, next, context.Plan, context.Stop);
    context.Nodes += planCount.Nodes;
    if (planCount.Stopped)
        return {TDecision::Open, 0, true};
    if (next.Best.empty())
        return {TDecision::Lost, 0, false}; // the chooser could not complete its next turn
    const TScoredTurn& mine = next.Best.front();
    if (Decisive(mine.Value))
        return {TDecision::Won, 0, false};
    if (budget.LeafRaceNodes == 0)
        return {TDecision::Open, mine.Value, false};
    // The other side's race at the line's end, as its own fastest next turn shows it.
    bool stopped = false;
    const std::optional<int> searched = SearchedRace(NextTurn(mine.Done), budget.LeafRaceNodes, context, stopped);
    if (stopped)
        return {TDecision::Open, 0, true};
    if (!searched)
        return {TDecision::Open, mine.Value, false};
    TMeasure measure{.Blocks = false, .Hunts = budget.Hunts};
    TTurnFeatures features = MeasureTurn(mine.Done, context.Meter, measure);
    const int measured = ValueFor(mine.Done, features, chooser, budget.Weights);
    features.MoverRace = *searched;
    return {TDecision::Open, mine.Value + (ValueFor(mine.Done, features, chooser, budget.Weights) - measured), false};
}

} // namespace

std::optional<int> SearchedRace(const TPosition& start, long long nodes, TSearchContext& context, bool& stopped)
{
    TMeasure none{.Blocks = false, .Hunts = false};
    TCollector fastest(TCollector::TRule::OwnRace, 1, context.Jitter, context.Meter, none, {});
    const TSearchLimits limits{.PlainNodes = nodes, .HardNodes = nodes, .Shuffle = &context.Jitter};
    const TSearchCount count = EnumerateTurns(start, limits, fastest, context.Plan, context.Stop);
    context.Nodes += count.Nodes;
    stopped = count.Stopped;
    if (stopped || fastest.Best.empty())
        return std::nullopt;
    const TPosition& done = fastest.Best.front().Done;
    if (done.Winner == done.Side)
        return 0;
    const int budget = start.Remaining + start.YellowHeld[static_cast<std::size_t>(start.Side - 1)];
    return std::min(RaceCap, budget + context.Meter.RaceDistance(done, done.Side, {}));
}

TLineValue CombineLines(const TLineValue& a, const TLineValue& b)
{
    if (a.Stopped || b.Stopped)
        return {TDecision::Open, 0, true};
    if (a.Decision == TDecision::Lost || b.Decision == TDecision::Lost)
        return {TDecision::Lost, 0, false};
    if (a.Decision == TDecision::Won && b.Decision == TDecision::Won)
        return {TDecision::Won, 0, false};
    const auto value = [](const TLineValue& line) { return line.Decision == TDecision::Won ? WonLineValue : line.Value; };
    return {TDecision::Open, value(a) + value(b), false};
}

TLineValue LineValue(const TPosition& done, const TLevelBudget& budget, TSearchContext& context)
{
    // The other side's reply, guessed as played with this level's weights and, for a level that
    // fears a racer, with a racer's.
    std::array<TWeights, TReplies::MaxGuesses> guesses{budget.Weights, budget.Weights};
    guesses[1].OwnAction = RacerOwnAction;
    const std::size_t count = budget.RacerReply ? 2 : 1;
    TMeasure measure{.Blocks = true, .Hunts = true, .ProofNodes = ReplyProofNodes, .ProofTable = &context.ReplyProofs,
                     .Stop = context.Stop};
    TReplies replies(guesses, count, context, measure);
    const TPosition start = NextTurn(done);
    // A replier within reach of its goal may win with any pellet: then every pellet use is searched.
    const TCellSet nearPawns = CellsNearPawns(done);
    TRaceMeter& meter = context.Meter;
    const bool allPellets =
        !budget.ReplyPelletsNearPawns || meter.RaceDistance(start, start.Side, {}) <= start.Remaining + 3;
    const TSearchLimits limits{.PlainNodes = budget.ReplyPlainNodes, .PelletNodes = budget.ReplyPelletNodes,
                               .HardNodes = ReplyHardNodes, .PelletCells = allPellets ? nullptr : &nearPawns,
                               .Shuffle = &context.Jitter};
    const TSearchCount searched = EnumerateTurns(start, limits, replies, context.Reply, context.Stop);
    context.Nodes += searched.Nodes;
    if (searched.Stopped)
        return {TDecision::Open, 0, true};
    if (!replies.Best[0])
        return {TDecision::Won, 0, false}; // a side that cannot move is stuck for good
    TLineValue line;
    for (std::size_t g = 0; g < count; ++g) {
        const TScoredTurn& answer = *replies.Best[g];
        // The other side wins, on the board or by a block.
        const TLineValue after = Decisive(answer.Value) ? TLineValue{TDecision::Lost, 0, false}
                                                        : LineAfter(answer.Done, budget, done.Side, context);
        if (after.Stopped)
            return after;
        line = g == 0 ? after : CombineLines(line, after);
    }
    return line;
}

} // namespace ai
