// Scoring each complete turn and keeping the best few.
#include "TurnCollector.h"

#include <algorithm>

namespace ai {

int OwnRaceAfter(const TPosition& done, TRaceMeter& meter)
{
    // A win's -1 sorts ahead of a race distance of 0 or more, so comparing plain numbers is enough
    // for the ranking in KeepIfFastest.
    return done.Winner == done.Side ? -1 : meter.RaceDistance(done, done.Side, {});
}

TCollector::TCollector(TRule rule, std::size_t keep, TGenerator& jitter, TRaceMeter& meter, TMeasure& measure,
                       const TWeights& weights, int noise)
    : FRule(rule), FKeep(keep), FJitter(jitter), FMeter(meter), FMeasure(measure), FWeights(weights), FNoise(noise)
{
}

void TCollector::OnTurn(const TPosition& done, const std::vector<TPlay>& plays)
{
    if (FRule == TRule::Uniform) {
        // Reservoir sampling: each distinct turn is kept with the same chance.
        ++FSeen;
        // The n-th turn replaces the held one with chance 1/n. The first is certain to enter
        // (anything % 1 is 0); after three, the second has survived with 1/2 * 2/3 = 1/3, like the
        // others.
        if (FJitter() % static_cast<std::uint64_t>(FSeen) == 0)
            Best.assign(1, {0, 0, done, plays});
        return;
    }
    const int value = FRule == TRule::OwnRace ? EvaluateOwnRace(done, FMeter) : EvaluateTurn(done, FMeter, FMeasure, FWeights);
    // Done before the tests below, which would drop a fast turn that scores too low for Best.
    if (KeepFastest)
        KeepIfFastest(done, plays, value);
    // A win is never spoilt by the noise.
    const int noise = value >= BlockScore ? 0 : FNoise;
    // With noise 0 the jitter is 0..15 and only orders equal values. With noise 2 it is 0..47, so
    // a turn can overtake one worth 2 more, but not 3.
    const long long score =
        value * 16LL + static_cast<long long>(FJitter() % static_cast<std::uint64_t>(16 * (noise + 1)));
    for (const TScoredTurn& kept : Best)
        if (kept.Done == done)
            return; // the same turn by another order
    if (Best.size() == FKeep && score <= Best.back().Score)
        return;
    // Best is in descending order, so this finds the first lower score; an equal one stays ahead
    // of the newcomer.
    const auto at =
        std::upper_bound(Best.begin(), Best.end(), score, [](long long s, const TScoredTurn& t) { return s > t.Score; });
    Best.insert(at, {score, value, done, plays});
    if (Best.size() > FKeep)
        Best.pop_back();
}

void TCollector::KeepIfFastest(const TPosition& done, const std::vector<TPlay>& plays, int value)
{
    // Pairs compare the distance first; the value is negated so that smaller is better in both
    // halves. On an equal rank the earlier turn stays.
    const std::pair rank{OwnRaceAfter(done, FMeter), -value};
    if (Fastest && rank >= FFastestRank)
        return;
    FFastestRank = rank;
    Fastest = TScoredTurn{0, value, done, plays};
}

} // namespace ai
