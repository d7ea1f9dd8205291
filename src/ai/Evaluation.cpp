// The race evaluation of a finished turn.
#include "Evaluation.h"

#include <algorithm>
#include <bit>

#include "Blocking.h"

namespace ai {

namespace {

constexpr int YellowValue = 60; // a yellow pellet is one more action, some time later
constexpr int PowerValue = 25;
constexpr int ThreatPenalty = 40 * PerAction;
constexpr int ThreatBonus = 5 * PerAction;
constexpr int StuckPawn = 8 * PerAction;
constexpr int ShutInChance = 4 * PerAction;
// A pawn back on its own start cell stands on a goal cell of the other side and does not race: its
// side pays for it, so that no side camps there for ever.
constexpr int Camping = 2 * PerAction;
// A pawn of theirs camping on one of this side's goal cells can only be beaten by shutting it in:
// each action that shutting it in would still take costs this much, so the search closes in on it.
constexpr int HuntStep = PerAction / 2;
constexpr int HuntCap = 12;
// The cells a side just turned hold the other side back by at most one turn's budget.
constexpr int BarredDelay = 3;
// A pawn that reached its goal cell long before the other must still act every turn, and its
// actions there undo the way of the other pawn: it waits better next to the goal.
constexpr int EarlyArrival = 3 * PerAction;
// The other side's whole turn is searched only when one of its pawns has no plain action.
constexpr long long BlockProofNodes = 5'000;

// The pawn stands on one of its own side's start cells, a goal cell of the other side.
bool OnOwnStartCell(const TPosition& p, int pawn)
{
    return IsGoalCell(pawn <= 2 ? 2 : 1, p.PawnCell(pawn));
}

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
    // The cells just turned are barred for one turn only: they hold the other side back by a turn's
    // budget at most, however long the way round them (without this cap, turning a cell on their only
    // way and back again every turn looks like shutting them out for good, and games stall).
    const int theirs = std::min(meter.RaceDistance(done, other, done.Turned),
                                meter.RaceDistance(done, other, {}) + BarredDelay);
    int score = PerAction * theirs - terms.OwnAction * mine;
    score += YellowValue * (done.YellowHeld[static_cast<std::size_t>(side - 1)] -
                            done.YellowHeld[static_cast<std::size_t>(other - 1)]);
    score += PowerValue * (PowerPellets(done, side) - PowerPellets(done, other));
    score += StuckPawn * (StuckPawns(done, other, done.Turned) - StuckPawns(done, side, {}));
    // The other side plays next with its full budget.
    const int theirBudget = 3 - done.WaitingRemaining + done.YellowHeld[static_cast<std::size_t>(other - 1)];
    const int first = done.FirstPawn(), theirFirst = other == 1 ? 1 : 3;
    for (int pawn = first; terms.ShutInRisk > 0 && pawn <= first + 1; ++pawn)
        if (ShutInCost(done, pawn, other) <= theirBudget)
            score -= terms.ShutInRisk;
    for (int pawn = first; pawn <= first + 1; ++pawn) {
        if (OnOwnStartCell(done, pawn))
            score -= Camping;
        if (mine > 3 && IsGoalCell(side, done.PawnCell(pawn)))
            score -= EarlyArrival;
    }
    // The search closes in on the pawn of theirs easiest to shut in, first of all on one camping on a
    // goal cell of this side, which can be beaten only that way; the race outweighs it while it moves.
    int easiest = HuntCap;
    for (int pawn = theirFirst; terms.Hunts && pawn <= theirFirst + 1; ++pawn) {
        const int cost = std::min(ShutInCost(done, pawn, side), HuntCap);
        easiest = std::min(easiest, cost);
        if (cost <= 3)
            score += ShutInChance;
        if (OnOwnStartCell(done, pawn))
            score -= HuntStep * cost;
    }
    score -= HuntStep * easiest;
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
    return -PerAction * meter.RaceDistance(done, done.Side, {}, TPawnRace::Sum);
}

} // namespace ai
