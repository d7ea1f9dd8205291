// The levels: which turns each one tries, and how it chooses among them.
#include "Engine.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "Blocking.h"
#include "Evaluation.h"
#include "TurnSearch.h"

namespace ai {

namespace {

constexpr std::string_view Names[] = {"random", "greedy", "facile", "moyen", "fort"};

struct TLevelBudget {
    long long PlainNodes = 0;  // actions tried first without power pellets, so that a cut search keeps the plain turns
    long long PelletNodes = 0; // then actions tried with power pellets
    int ShutInRisk = 0;        // the evaluation's points for a pawn of its own the other side could shut in
    bool Blocks = false;       // the evaluation sees the turns that leave the other side blocked
    bool Hunts = false;        // the evaluation values the other side's pawns that it could shut in
    int OwnAction = PerAction; // the evaluation's points per action of its own distance
    int Noise = 0;             // a seeded random amount up to this, in evaluation points, added to each turn's value
    long long ProofNodes = 0;  // positions its block proofs may try in all
    int Replies = 0;           // how many of its best turns it answers with the other side's best reply
    long long ReplyPlainNodes = 0, ReplyPelletNodes = 0; // the search of each reply
    long long PlanNodes = 0;   // after each reply, its own next turn (plain actions only)
    bool RacerReply = false;   // each of its best turns is also answered by a racer's reply
    bool AnswersFastest = false; // its fastest turn is answered too, when its best values leave it out
    int RacesHomeWithin = 0;     // this near its goal (actions), it plays one of its fastest turns
};

TLevelBudget BudgetOf(TLevel level)
{
    switch (level) {
    case TLevel::Random:
    case TLevel::Greedy:
        return {.PelletNodes = 100'000};
    case TLevel::Facile:
        return {.PlainNodes = 1'500, .ShutInRisk = 30 * PerAction, .Blocks = true, .Hunts = true, .Noise = 150,
                .ProofNodes = 100'000};
    case TLevel::Moyen:
        return {.PlainNodes = 15'000, .PelletNodes = 10'000, .ShutInRisk = 30 * PerAction, .Blocks = true,
                .Hunts = true, .OwnAction = 2 * PerAction, .Noise = 40, .ProofNodes = 50'000, .Replies = 3,
                .ReplyPlainNodes = 1'500, .ReplyPelletNodes = 500};
    case TLevel::Fort:
        // It races: an action forward is worth four of delay to the other side, and a pawn that could
        // be shut in costs less, since its look at the reply sees the shut-ins that would happen. Its
        // best turns are answered both by a side that stands in its way and by a racer, who walks its
        // pawns into shut-ins: the turn whose two lines add up best prepares them without losing
        // ground to the first. Its fastest turn is answered too: safety and hunting may rank it low
        // where racing is what wins.
        return {.PlainNodes = 20'000, .PelletNodes = 15'000, .ShutInRisk = 10 * PerAction, .Blocks = true,
                .Hunts = true, .OwnAction = 4 * PerAction, .Noise = 25, .ProofNodes = 50'000, .Replies = 6,
                .ReplyPlainNodes = 3'000, .ReplyPelletNodes = 2'000, .PlanNodes = 3'000, .RacerReply = true,
                .AnswersFastest = true, .RacesHomeWithin = 20};
    }
    return {};
}

// Positions each reply search may spend proving blocks.
constexpr long long ReplyProofNodes = 10'000;
// A reply search that finds no complete turn in this many positions takes the other side as blocked,
// rather than going on to prove it (which the own turn's evaluation already tried).
constexpr long long ReplyHardNodes = 20'000;
// A racer's reply: the other side's own distance outweighs everything short of a win or a block,
// its pawns' safety included.
constexpr int RacerOwnAction = 50 * PerAction;

// The turns seen, each with its value; a seeded jitter below one action breaks ties.
// How far a finished turn leaves its side from its goal: -1 for a win, else its race distance.
int OwnRaceAfter(const TPosition& done, TRaceMeter& meter)
{
    return done.Winner == done.Side ? -1 : meter.RaceDistance(done, done.Side, {});
}

struct TScoredTurn {
    long long Score = 0;
    TPosition Done;
    std::vector<TPlay> Plays;
};

class TCollector final : public ITurnVisitor {
public:
    enum class TRule { Uniform, OwnRace, Race };
    TCollector(TRule rule, std::size_t keep, TGenerator& jitter, TRaceMeter& meter, TEvaluationTerms& terms,
               int noise = 0)
        : FRule(rule), FKeep(keep), FJitter(jitter), FMeter(meter), FTerms(terms), FNoise(noise)
    {
    }

    void OnTurn(const TPosition& done, const std::vector<TPlay>& plays) override
    {
        long long score = 0;
        if (FRule == TRule::Uniform) {
            // Reservoir sampling: each distinct turn is kept with the same chance.
            ++FSeen;
            if (FJitter() % static_cast<std::uint64_t>(FSeen) != 0)
                return;
            Best.assign(1, {0, done, plays});
            return;
        }
        const int value = FRule == TRule::OwnRace ? EvaluateOwnRace(done, FMeter) : EvaluateTurn(done, FMeter, FTerms);
        if (KeepFastest)
            KeepIfFastest(done, plays, value);
        // A win is never spoilt by the noise.
        const int noise = value >= BlockScore ? 0 : FNoise;
        score = value * 16LL + static_cast<long long>(FJitter() % static_cast<std::uint64_t>(16 * (noise + 1)));
        for (const TScoredTurn& kept : Best)
            if (kept.Done == done)
                return; // the same turn by another order, seen again by a later pass
        if (Best.size() == FKeep && score <= Best.back().Score)
            return;
        const auto at = std::upper_bound(Best.begin(), Best.end(), score,
                                         [](long long s, const TScoredTurn& t) { return s > t.Score; });
        Best.insert(at, {score, done, plays});
        if (Best.size() > FKeep)
            Best.pop_back();
    }

    std::vector<TScoredTurn> Best; // best first
    // Also kept when asked: the turn that brings the side's own race furthest (a win, else the
    // shortest own distance, then the best value), whatever its place among the best.
    bool KeepFastest = false;
    std::optional<TScoredTurn> Fastest;

private:
    void KeepIfFastest(const TPosition& done, const std::vector<TPlay>& plays, int value)
    {
        const std::pair rank{OwnRaceAfter(done, FMeter), -value};
        if (Fastest && rank >= FFastestRank)
            return;
        FFastestRank = rank;
        Fastest = TScoredTurn{0, done, plays};
    }

    TRule FRule;
    std::size_t FKeep;
    TGenerator& FJitter;
    TRaceMeter& FMeter;
    TEvaluationTerms& FTerms;
    int FNoise;
    long long FSeen = 0;
    std::pair<int, int> FFastestRank{};
};

// Searches `start`'s turns into `collector`: the plain turns first, then those with power pellets.
// Returns false when the stop token asked to abandon.
bool SearchTurns(const TPosition& start, long long plainNodes, long long pelletNodes, TGenerator* shuffle,
                 TCollector& collector, std::stop_token stop, long long& used, long long hardNodes = 2'000'000)
{
    for (const bool pellets : {false, true}) {
        TSearchLimits limits;
        // Without a pellet budget, pellets are tried only when no plain turn was found, up to the first turn.
        limits.MaxNodes = !pellets ? plainNodes : pelletNodes > 0 ? pelletNodes : collector.Best.empty() ? 1 : 0;
        if (limits.MaxNodes <= 0)
            continue;
        limits.PowerPellets = pellets;
        limits.Shuffle = shuffle;
        if (!pellets)
            limits.HardNodes = plainNodes; // the pellet search tells a blocked side
        else
            limits.HardNodes = hardNodes;
        const TSearchCount count = EnumerateTurns(start, limits, collector, stop);
        used += count.Nodes;
        if (count.Stopped)
            return false;
    }
    return true;
}

// What a finished turn is worth to the side that played it once the other side has answered with
// its best reply and, for a level that plans, once this side has played its best next turn.
struct TLineValue {
    long long Value = 0;
    bool Stopped = false; // the stop token asked to abandon
};

// The other side answers by this level's own evaluation, with its own distance weighed at
// replyOwnAction points an action.
TLineValue ValueAfterReply(const TPosition& done, const TLevelBudget& budget, int replyOwnAction, TGenerator& jitter,
                           TRaceMeter& meter, std::stop_token stop, long long& used)
{
    constexpr long long Won = static_cast<long long>(WinScore) * 16;
    // Each search has its own proof budget.
    const TEvaluationTerms fresh{.ShutInRisk = budget.ShutInRisk, .Blocks = true, .Hunts = true,
                                 .ProofNodes = ReplyProofNodes, .OwnAction = budget.OwnAction};
    TEvaluationTerms replyTerms = fresh;
    replyTerms.OwnAction = replyOwnAction;
    TCollector reply(TCollector::TRule::Race, 1, jitter, meter, replyTerms);
    if (!SearchTurns(NextTurn(done), budget.ReplyPlainNodes, budget.ReplyPelletNodes, &jitter, reply, stop, used,
                     ReplyHardNodes))
        return {0, true};
    if (reply.Best.empty())
        return {Won, false}; // a side that cannot move is stuck for good
    const TScoredTurn& answer = reply.Best.front();
    if (budget.PlanNodes == 0 || answer.Score >= static_cast<long long>(BlockScore) * 16)
        return {-answer.Score, false};
    // Its own next turn shows what the turn prepares: a way that opens, a pawn of theirs shut in.
    TEvaluationTerms nextTerms = fresh;
    TCollector next(TCollector::TRule::Race, 1, jitter, meter, nextTerms);
    if (!SearchTurns(NextTurn(answer.Done), budget.PlanNodes, 0, &jitter, next, stop, used, ReplyHardNodes))
        return {0, true};
    if (next.Best.empty())
        return {-Won, false}; // this side could not complete its next turn
    return {next.Best.front().Score, false};
}

// A turn's line: the other side taken to play as well as this level and, for a level that also fears
// a racer, the sum with the line where the other side races.
TLineValue LineValue(const TPosition& done, const TLevelBudget& budget, TGenerator& jitter, TRaceMeter& meter,
                     std::stop_token stop, long long& used)
{
    const TLineValue even = ValueAfterReply(done, budget, budget.OwnAction, jitter, meter, stop, used);
    if (!budget.RacerReply || even.Stopped)
        return even;
    const TLineValue racing = ValueAfterReply(done, budget, RacerOwnAction, jitter, meter, stop, used);
    return {even.Value + racing.Value, racing.Stopped};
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

bool CanCompleteTurn(const TGameState& state, int side)
{
    const std::optional<TPosition> start = PositionToPlay(state, side);
    long long used = 0;
    return !start || !CannotCompleteTurn(*start, BlockedCheckNodes, used);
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
    const TCollector::TRule rule = level == TLevel::Random   ? TCollector::TRule::Uniform
                                   : level == TLevel::Greedy ? TCollector::TRule::OwnRace
                                                             : TCollector::TRule::Race;
    TRaceMeter meter;
    TEvaluationTerms terms{.ShutInRisk = budget.ShutInRisk, .Blocks = budget.Blocks, .Hunts = budget.Hunts,
                           .ProofNodes = budget.ProofNodes, .OwnAction = budget.OwnAction};
    TCollector collector(rule, static_cast<std::size_t>(std::max(1, budget.Replies)), generator, meter, terms,
                         budget.Noise);
    collector.KeepFastest = budget.AnswersFastest;
    // A search cut by its budget sees a part of the turns left to chance.
    TGenerator* shuffle = level == TLevel::Random ? nullptr : &generator;
    if (!SearchTurns(*start, budget.PlainNodes, budget.PelletNodes, shuffle, collector, stop, result.Nodes)) {
        result.Outcome = TOutcome::Cancelled;
        return result;
    }
    if (collector.Best.empty()) {
        result.Outcome = TOutcome::Blocked;
        return result;
    }

    if (collector.Fastest && std::ranges::none_of(collector.Best, [&](const TScoredTurn& turn) {
            return turn.Done == collector.Fastest->Done;
        }))
        collector.Best.push_back(*collector.Fastest);
    const TScoredTurn* chosen = &collector.Best.front();
    if (budget.Replies > 0 && chosen->Score < static_cast<long long>(BlockScore) * 16) {
        // Moyen and fort look further: their best turns, each against the other side's best reply
        // (then, for fort, its own next turn, and the same line again with the other side racing).
        // Fort, once near its goal, keeps to its fastest turns: there the race is won by one action,
        // and a line that gives one up to stand in the way of a side that does not block loses it.
        // A line that finds a win or a block, for either side, still decides.
        const bool racingHome =
            collector.Fastest && meter.RaceDistance(*start, side, {}) <= budget.RacesHomeWithin;
        const int fastest = racingHome ? OwnRaceAfter(collector.Fastest->Done, meter) : 0;
        constexpr long long Decided = static_cast<long long>(BlockScore) * 16;
        std::pair<int, long long> best{std::numeric_limits<int>::min(), std::numeric_limits<long long>::min()};
        for (const TScoredTurn& turn : collector.Best) {
            const TLineValue line = LineValue(turn.Done, budget, generator, meter, stop, result.Nodes);
            if (line.Stopped) {
                result.Outcome = TOutcome::Cancelled;
                return result;
            }
            const int rank = !racingHome             ? 0
                             : line.Value >= Decided ? 2
                             : OwnRaceAfter(turn.Done, meter) <= fastest && line.Value > -Decided ? 1
                                                                                 : 0;
            if (std::pair{rank, line.Value} > best) {
                best = {rank, line.Value};
                chosen = &turn;
            }
        }
    }
    result.Outcome = TOutcome::Turn;
    result.Actions = ActionsOfTurn(*start, chosen->Plays);
    result.Plays = chosen->Plays;
    return result;
}

} // namespace ai
