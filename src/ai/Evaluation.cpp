// The race evaluation of a finished turn.
#include "Evaluation.h"

#include <bit>

#include "Blocking.h"

namespace ai {

namespace {

constexpr int PerAction = 100;
constexpr int YellowValue = 60; // a yellow pellet is one more action, some time later
constexpr int PowerValue = 25;
constexpr int ThreatPenalty = 40 * PerAction;
constexpr int ThreatBonus = 5 * PerAction;
constexpr int StuckPawn = 8 * PerAction;
constexpr int ShutInRisk = 30 * PerAction; // as bad as a likely loss: a shut-in pawn blocks the side
constexpr int ShutInChance = 4 * PerAction;
// The other side's whole turn is searched only when one of its pawns has no plain action.
constexpr long long BlockProofNodes = 5'000;

int PowerPellets(const TPosition& p, int side)
{
    const unsigned mask = side == 1 ? p.PowerVisible & 0x0Fu : (p.PowerVisible >> 4) & 0x0Fu;
    return std::popcount(mask);
}

} // namespace

int EvaluateTurn(const TPosition& done, TRaceMeter& meter, TEvaluationTerms& terms)
{
    const int side = done.Side, other = OtherSide(side);
    if (done.Winner == side)
        return WinScore;
    if (terms.Blocks && OtherSideBlocked(done, BlockProofNodes, terms.ProofNodes))
        return BlockScore;
    const int mine = meter.RaceDistance(done, side, {});
    const int theirs = meter.RaceDistance(done, other, done.Turned);
    int score = PerAction * (theirs - mine);
    score += YellowValue * (done.YellowHeld[static_cast<std::size_t>(side - 1)] -
                            done.YellowHeld[static_cast<std::size_t>(other - 1)]);
    score += PowerValue * (PowerPellets(done, side) - PowerPellets(done, other));
    score += StuckPawn * (StuckPawns(done, other, done.Turned) - StuckPawns(done, side, {}));
    // The other side plays next with its full budget.
    const int theirBudget = 3 - done.WaitingRemaining + done.YellowHeld[static_cast<std::size_t>(other - 1)];
    const int first = done.FirstPawn(), theirFirst = other == 1 ? 1 : 3;
    for (int pawn = first; terms.Safety && pawn <= first + 1; ++pawn)
        if (ShutInCost(done, pawn, other) <= theirBudget)
            score -= ShutInRisk;
    for (int pawn = theirFirst; terms.Hunts && pawn <= theirFirst + 1; ++pawn)
        if (ShutInCost(done, pawn, side) <= 3)
            score += ShutInChance;
    if (theirs <= theirBudget)
        score -= ThreatPenalty;
    else if (mine <= 3 + done.YellowHeld[static_cast<std::size_t>(side - 1)])
        score += ThreatBonus;
    return score;
}

int EvaluateTurn(const TPosition& done, TRaceMeter& meter)
{
    TEvaluationTerms terms;
    return EvaluateTurn(done, meter, terms);
}

int EvaluateOwnRace(const TPosition& done, TRaceMeter& meter)
{
    if (done.Winner == done.Side)
        return WinScore;
    return -PerAction * meter.RaceDistance(done, done.Side, {});
}

} // namespace ai
