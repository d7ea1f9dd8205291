// The race evaluation of a finished turn.
#include "Evaluation.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "Blocking.h"

namespace ai {

namespace {

constexpr int YellowValue = 60; // a yellow pellet is one more action, some time later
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

// The player's lead in the race, counted in turns: the mover plays first, so it wins when both need
// as many turns. From -3 (the mover two turns ahead) to +3, never 0.
int TurnLead(const TTurnFeatures& f)
{
    const int mover = TurnsFor(f.MoverRace, f.MoverBudget), player = TurnsFor(f.PlayerRace, f.PlayerBudget);
    if (std::min(mover, player) > RaceHorizon)
        return 0;
    return std::clamp(2 * (mover - player) - 1, -3, 3);
}

// The value to the side that just played: its own distance weighed `OwnAction`, the other's
// `OtherAction`.
int PlayerValue(const TTurnFeatures& f, const TWeights& w)
{
    if (f.Won)
        return WinScore;
    if (f.Blocked)
        return BlockScore;
    int score = w.OtherAction * f.MoverRace - w.OwnAction * f.PlayerRace;
    const int power = f.PlayerRace > PowerPelletsHome ? w.PowerPellet : PlainPowerPellet;
    score += YellowValue * f.PlayerYellow + power * f.PlayerPower;
    score += StuckPawn * f.StuckPawns;
    score -= w.ShutInRisk * f.PawnsAtRisk;
    score -= Camping * f.Camping + EarlyArrival * f.EarlyArrivals;
    score += ShutInChance * f.HuntChances - HuntStep * f.HuntSteps;
    score += w.TurnLead * TurnLead(f);
    if (f.MoverRace <= f.MoverBudget)
        score -= ThreatPenalty;
    else if (f.PlayerRace <= f.PlayerBudget)
        score += ThreatBonus;
    return score;
}

// The cells of `cells` that a pawn of `side` can turn within `actions` actions: next to a cell it can
// walk to with the others.
TCellSet WithinReach(const TPosition& p, const TCellSet& cells, int side, int actions)
{
    TCellSet near;
    if (cells == TCellSet{})
        return near;
    const int first = side == 1 ? 1 : 3;
    for (int index = 0; index < BoardDimension * BoardDimension; ++index)
        if (cells.Has(index) && std::min(HexDistance(CellAt(index), p.PawnCell(first)),
                                         HexDistance(CellAt(index), p.PawnCell(first + 1))) <= actions)
            near.Add(index);
    return near;
}

} // namespace

TTurnFeatures MeasureTurn(const TPosition& done, TRaceMeter& meter, TMeasure& measure)
{
    TTurnFeatures f;
    const int side = done.Side, other = OtherSide(side);
    if (done.Winner == side) {
        f.Won = true;
        return f;
    }
    if (measure.Blocks && measure.ProofTable != nullptr &&
        OtherSideBlocked(done, BlockProofNodes, measure.ProofNodes, *measure.ProofTable, measure.Stop)) {
        f.Blocked = true;
        return f;
    }
    f.PlayerRace = meter.RaceDistance(done, side, {});
    const auto yellow = [&](int s) { return int(done.YellowHeld[static_cast<std::size_t>(s - 1)]); };
    // The other side plays next with its full budget.
    f.MoverBudget = 3 - done.WaitingRemaining + yellow(other);
    // The cells just turned are barred for one turn only: they hold the other side back by a turn's
    // budget at most, however long the way round them (without this cap, turning a cell on their only
    // way and back again every turn looks like shutting them out for good, and games stall), and only
    // where its pawns can reach them in that turn (else a side turns a cell far from them back and
    // forth, turn after turn, instead of racing).
    const TCellSet barred = WithinReach(done, done.Turned, other, f.MoverBudget);
    f.MoverRace = std::min(meter.RaceDistance(done, other, barred), meter.RaceDistance(done, other, {}) + BarredDelay);
    f.PlayerYellow = yellow(side) - yellow(other);
    f.PlayerPower = PowerPellets(done, side) - PowerPellets(done, other);
    f.PlayerBudget = 3 + yellow(side);
    f.StuckPawns = StuckPawns(done, other, done.Turned) - StuckPawns(done, side, {});
    const int first = done.FirstPawn(), theirFirst = other == 1 ? 1 : 3;
    for (int pawn = first; pawn <= first + 1; ++pawn) {
        f.PawnsAtRisk += ShutInCost(done, pawn, other) <= f.MoverBudget;
        f.Camping += OnOwnStartCell(done, pawn);
        f.EarlyArrivals += f.PlayerRace > 3 && IsGoalCell(side, done.PawnCell(pawn));
    }
    // The search closes in on the pawn of theirs easiest to shut in, first of all on one camping on a
    // goal cell of this side, which can be beaten only that way; the race outweighs it while it moves.
    int easiest = HuntCap;
    for (int pawn = theirFirst; measure.Hunts && pawn <= theirFirst + 1; ++pawn) {
        const int cost = std::min(ShutInCost(done, pawn, side), HuntCap);
        easiest = std::min(easiest, cost);
        f.HuntChances += cost <= 3;
        if (OnOwnStartCell(done, pawn))
            f.HuntSteps += cost;
    }
    f.HuntSteps += easiest;
    return f;
}

int ValueFor(const TPosition& done, const TTurnFeatures& f, int viewer, const TWeights& w)
{
    if (viewer == done.Side)
        return PlayerValue(f, w);
    // Seen by the side to play next: what the player gains it loses, its own distance (the mover's)
    // weighed by its own weight.
    TWeights mover = w;
    std::swap(mover.OwnAction, mover.OtherAction);
    return -PlayerValue(f, mover);
}

int EvaluateTurn(const TPosition& done, TRaceMeter& meter, TMeasure& measure, const TWeights& weights)
{
    return ValueFor(done, MeasureTurn(done, meter, measure), done.Side, weights);
}

int EvaluateOwnRace(const TPosition& done, TRaceMeter& meter)
{
    if (done.Winner == done.Side)
        return WinScore;
    return -PerAction * meter.RaceDistance(done, done.Side, {});
}

} // namespace ai
