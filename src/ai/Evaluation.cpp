// The race evaluation of a finished turn.
#include "Evaluation.h"

#include <bit>


namespace ai {

namespace {

constexpr int PerAction = 100;
constexpr int YellowValue = 60; // a yellow pellet is one more action, some time later
constexpr int PowerValue = 25;
constexpr int ThreatPenalty = 40 * PerAction;
constexpr int ThreatBonus = 5 * PerAction;
constexpr int StuckPawn = 8 * PerAction;

// Pawns of `side` that could make no plain action if the turn were theirs now: a side needs both
// pawns to act in every turn, so a stuck pawn is near a blocked turn.
int StuckPawns(const TPosition& done, int side, const TCellSet& barred)
{
    TPosition p = done;
    p.Barred = barred;
    int stuck = 0;
    const int first = side == 1 ? 1 : 3;
    TPlayList plays;
    for (int pawn = first; pawn <= first + 1; ++pawn) {
        GeneratePlays(p, pawn, false, plays);
        stuck += plays.Count == 0;
    }
    return stuck;
}

int PowerPellets(const TPosition& p, int side)
{
    const unsigned mask = side == 1 ? p.PowerVisible & 0x0Fu : (p.PowerVisible >> 4) & 0x0Fu;
    return std::popcount(mask);
}

} // namespace

int EvaluateTurn(const TPosition& done, TRaceMeter& meter)
{
    const int side = done.Side, other = OtherSide(side);
    if (done.Winner == side)
        return WinScore;
    const int mine = meter.RaceDistance(done, side, {});
    const int theirs = meter.RaceDistance(done, other, done.Turned);
    int score = PerAction * (theirs - mine);
    score += YellowValue * (done.YellowHeld[static_cast<std::size_t>(side - 1)] -
                            done.YellowHeld[static_cast<std::size_t>(other - 1)]);
    score += PowerValue * (PowerPellets(done, side) - PowerPellets(done, other));
    score += StuckPawn * (StuckPawns(done, other, done.Turned) - StuckPawns(done, side, {}));
    // The other side plays next with its full budget.
    const int theirBudget = 3 - done.WaitingRemaining + done.YellowHeld[static_cast<std::size_t>(other - 1)];
    if (theirs <= theirBudget)
        score -= ThreatPenalty;
    else if (mine <= 3 + done.YellowHeld[static_cast<std::size_t>(side - 1)])
        score += ThreatBonus;
    return score;
}

int EvaluateOwnRace(const TPosition& done, TRaceMeter& meter)
{
    if (done.Winner == done.Side)
        return WinScore;
    return -PerAction * meter.RaceDistance(done, done.Side, {});
}

} // namespace ai
