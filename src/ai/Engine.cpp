// The levels' choice of a turn: the search of the own turn, then, for moyen and fort, the lines
// after their best turns.
#include "Engine.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Blocking.h"
#include "Lines.h"
#include "TurnCollector.h"

namespace ai {

namespace {

constexpr std::string_view Names[] = {"random", "greedy", "facile", "moyen", "fort"};

// Where a line ranks: a loss below everything, a win above; near its goal fort prefers its fastest turns.
int RankOf(const TLineValue& line, bool fastest)
{
    switch (line.Decision) {
    case TDecision::Lost: return 0;
    case TDecision::Won: return 3;
    case TDecision::Open: break;
    }
    return fastest ? 2 : 1;
}

} // namespace

std::string_view LevelName(TLevel level)
{
    return Names[static_cast<int>(level)];
}

std::optional<TLevel> LevelFromName(std::string_view name)
{
    for (TLevel level : AllLevels)
        if (LevelName(level) == name)
            return level;
    return std::nullopt;
}

int SideToAct(const TGameState& s)
{
    if (s.GameMode != ModeBlue && s.GameMode != ModeGreen)
        return 0;
    return s.Players[s.GameMode].RemainingActions > 0 ? s.GameMode : OtherSide(s.GameMode);
}

TTurnCheck CheckTurn(const TGameState& state, int side, std::stop_token stop, long long nodes)
{
    const std::optional<TPosition> start = PositionToPlay(state, side);
    if (!start)
        return TTurnCheck::CanPlay;
    TSeenTable seen;
    long long used = 0;
    return CheckCompleteTurn(*start, nodes, used, seen, stop);
}

bool CanCompleteTurn(const TGameState& state, int side)
{
    return CheckTurn(state, side) != TTurnCheck::CannotPlay;
}

TEngineTurn ChooseTurn(const TGameState& state, int side, TLevel level, std::uint32_t seed, std::stop_token stop)
{
    TEngineTurn result;
    const std::optional<TPosition> start = PositionToPlay(state, side);
    if (!start) {
        result.Outcome = TOutcome::NotToPlay;
        return result;
    }
    TGenerator generator(seed);
    const TLevelBudget budget = BudgetOf(level);
    TSearchContext context(generator, stop);
    context.Meter.SetDoorlessCost(budget.DoorlessOpening);
    TMeasure measure{.Blocks = budget.Blocks, .Hunts = budget.Hunts, .ProofNodes = budget.ProofNodes,
                     .ProofTable = &context.OwnProofs, .Stop = stop};
    TCollector collector(budget.Rule, static_cast<std::size_t>(std::max(1, budget.Replies)), generator, context.Meter,
                         measure, budget.Weights, budget.Noise);
    collector.KeepFastest = budget.AnswersFastest;
    // A search cut by its budget sees a part of the turns left to chance.
    const TSearchLimits limits{.PlainNodes = budget.PlainNodes, .PelletNodes = budget.PelletNodes,
                               .PelletsOnlyWhenStuck = budget.PelletsOnlyWhenStuck,
                               .Shuffle = level == TLevel::Random ? nullptr : &generator};
    TSearchCount count = EnumerateTurns(*start, limits, collector, context.Own, stop);
    context.Nodes += count.Nodes;
    if (!count.Stopped && collector.Best.empty() && start->PowerPelletOf(PelletRed) != 0) {
        // The last resort: a pawn without an ordinary action turns its own cell with a red pellet
        // (its selection brings up the rules' warning, as it does for a person).
        TSearchLimits lastResort = limits;
        lastResort.PelletOnlyPawns = true;
        lastResort.PelletsOnlyWhenStuck = true;
        count = EnumerateTurns(*start, lastResort, collector, context.Own, stop);
        context.Nodes += count.Nodes;
    }
    if (!count.Stopped && collector.Best.empty() && count.Cut) {
        // The walk ran out of positions before it found a turn or proved there is none (a pawn shut
        // in, many yellow pellets held): a side is never given up on a guess. It walks on, in the
        // rules' order, to the first complete turn or to the proof; only the stop token ends it.
        const TSearchLimits onward{.PlainNodes = 1, .PelletNodes = 1,
                                   .HardNodes = std::numeric_limits<long long>::max(), .PelletOnlyPawns = true,
                                   .PelletsOnlyWhenStuck = true};
        count = EnumerateTurns(*start, onward, collector, context.Own, stop);
        context.Nodes += count.Nodes;
    }
    if (count.Stopped) {
        result.Outcome = TOutcome::Cancelled;
        return result;
    }
    if (collector.Best.empty()) {
        result.Outcome = TOutcome::Blocked;
        result.Nodes = context.Nodes;
        return result;
    }

    if (collector.Fastest && std::ranges::none_of(collector.Best, [&](const TScoredTurn& turn) {
            return turn.Done == collector.Fastest->Done;
        }))
        collector.Best.push_back(*collector.Fastest);
    const TScoredTurn* chosen = &collector.Best.front();
    if (budget.Replies > 0 && chosen->Value < BlockScore) {
        // Moyen and fort look further: their best turns, each against the other side's best reply
        // (then, for fort, its own next turn, and the same line again with the other side racing).
        // Fort, once near its goal, keeps to its fastest turns: there the race is won by one action,
        // and a line that gives one up to stand in the way of a side that does not block loses it.
        const bool racingHome =
            collector.Fastest && context.Meter.RaceDistance(*start, side, {}) <= budget.RacesHomeWithin;
        const int fastest = racingHome ? OwnRaceAfter(collector.Fastest->Done, context.Meter) : 0;
        std::pair<int, long long> best{-1, std::numeric_limits<long long>::min()};
        for (const TScoredTurn& turn : collector.Best) {
            const TLineValue line = LineValue(turn.Done, budget, context);
            if (line.Stopped) {
                result.Outcome = TOutcome::Cancelled;
                return result;
            }
            const bool isFastest = racingHome && OwnRaceAfter(turn.Done, context.Meter) <= fastest;
            if (const std::pair rank{RankOf(line, isFastest), line.Value}; rank > best) {
                best = rank;
                chosen = &turn;
            }
        }
    }
    result.Outcome = TOutcome::Turn;
    result.Actions = ActionsOfTurn(*start, chosen->Plays);
    result.Plays = chosen->Plays;
    result.Nodes = context.Nodes;
    // Whether the other side can complete its next turn, proved here on the search's thread.
    const TPosition after = chosen->Done;
    if (after.Winner == 0) {
        long long used = 0;
        result.OtherSideCannotPlay = CheckCompleteTurn(NextTurn(after), BlockedCheckNodes, used, context.OwnProofs,
                                                       stop) == TTurnCheck::CannotPlay;
    }
    return result;
}

} // namespace ai
