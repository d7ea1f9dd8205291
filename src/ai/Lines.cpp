// The lines after a turn: reply, then the chooser's own next turn.
#include "Lines.h"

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

bool Decisive(const TScoredTurn& turn) { return turn.Value >= BlockScore; }

} // namespace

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

TLineValue LineAfterReply(const TPosition& done, const TLevelBudget& budget, const TWeights& reply, TSearchContext& context)
{
    TMeasure replyMeasure{.Blocks = true, .Hunts = true, .ProofNodes = ReplyProofNodes, .ProofTable = &context.ReplyProofs};
    TCollector answers(TCollector::TRule::Race, 1, context.Jitter, context.Meter, replyMeasure, reply);
    TSearchLimits limits{.PlainNodes = budget.ReplyPlainNodes, .PelletNodes = budget.ReplyPelletNodes,
                         .HardNodes = ReplyHardNodes, .Shuffle = &context.Jitter};
    const TSearchCount count = EnumerateTurns(NextTurn(done), limits, answers, context.Reply, context.Stop);
    context.Nodes += count.Nodes;
    if (count.Stopped)
        return {TDecision::Open, 0, true};
    if (answers.Best.empty())
        return {TDecision::Won, 0, false}; // a side that cannot move is stuck for good
    const TScoredTurn& answer = answers.Best.front();
    if (Decisive(answer))
        return {TDecision::Lost, 0, false}; // the other side wins, on the board or by a block
    const int chooser = done.Side;
    if (budget.PlanNodes == 0) {
        // Seen by the chooser, with its own weights.
        TMeasure measure{.Blocks = false, .Hunts = budget.Hunts};
        const TTurnFeatures features = MeasureTurn(answer.Done, context.Meter, measure);
        return {TDecision::Open, ValueFor(answer.Done, features, chooser, budget.Weights), false};
    }
    // Its own next turn shows what the turn prepares: a way that opens, a pawn of theirs shut in.
    TMeasure planMeasure{.Blocks = true, .Hunts = budget.Hunts, .ProofNodes = ReplyProofNodes,
                         .ProofTable = &context.PlanProofs};
    TCollector next(TCollector::TRule::Race, 1, context.Jitter, context.Meter, planMeasure, budget.Weights);
    const TSearchLimits planLimits{.PlainNodes = budget.PlanNodes, .HardNodes = ReplyHardNodes, .Shuffle = &context.Jitter};
    const TSearchCount planCount = EnumerateTurns(NextTurn(answer.Done), planLimits, next, context.Plan, context.Stop);
    context.Nodes += planCount.Nodes;
    if (planCount.Stopped)
        return {TDecision::Open, 0, true};
    if (next.Best.empty())
        return {TDecision::Lost, 0, false}; // the chooser could not complete its next turn
    if (Decisive(next.Best.front()))
        return {TDecision::Won, 0, false};
    return {TDecision::Open, next.Best.front().Value, false};
}

TLineValue LineValue(const TPosition& done, const TLevelBudget& budget, TSearchContext& context)
{
    const TLineValue even = LineAfterReply(done, budget, budget.Weights, context);
    if (!budget.RacerReply || even.Stopped)
        return even;
    TWeights racer = budget.Weights;
    racer.OwnAction = RacerOwnAction;
    return CombineLines(even, LineAfterReply(done, budget, racer, context));
}

} // namespace ai
