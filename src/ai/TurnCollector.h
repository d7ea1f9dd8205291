// Keeps the best complete turns a search meets, by a level's rule: drawn at random, the own race
// alone, or the whole evaluation with the level's weights and noise.
#pragma once

#include <optional>
#include <vector>

#include "Evaluation.h"
#include "Levels.h"
#include "Random.h"
#include "TurnSearch.h"

namespace ai {

struct TScoredTurn {
    long long Score = 0; // the value times 16 plus the seeded noise and a tie-breaking jitter
    int Value = 0;       // the value alone, seen by the side that played it
    TPosition Done;
    std::vector<TPlay> Plays;
};

// How far a finished turn leaves its side from its goal: -1 for a win, else its race distance.
int OwnRaceAfter(const TPosition& done, TRaceMeter& meter);

class TCollector final : public ITurnVisitor {
public:
    using TRule = TLevelBudget::TRule;
    TCollector(TRule rule, std::size_t keep, TGenerator& jitter, TRaceMeter& meter, TMeasure& measure,
               const TWeights& weights, int noise = 0);

    void OnTurn(const TPosition& done, const std::vector<TPlay>& plays) override;

    std::vector<TScoredTurn> Best; // best first
    // Also kept when asked: the turn that brings the side's own race furthest (a win, else the
    // shortest own distance, then the best value), whatever its place among the best.
    bool KeepFastest = false;
    std::optional<TScoredTurn> Fastest;

private:
    void KeepIfFastest(const TPosition& done, const std::vector<TPlay>& plays, int value);

    TRule FRule;
    std::size_t FKeep;
    TGenerator& FJitter;
    TRaceMeter& FMeter;
    TMeasure& FMeasure;
    TWeights FWeights;
    int FNoise;
    long long FSeen = 0;
    std::pair<int, int> FFastestRank{};
};

} // namespace ai
