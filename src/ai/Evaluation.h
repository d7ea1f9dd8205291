// What a complete turn is worth: the features of the position it leaves (the race, pellets, pawns
// that cannot act or could be shut in, a block), and their value to either side with a level's weights.
#pragma once

#include <stop_token>

#include "Distance.h"
#include "Position.h"
#include "SeenTable.h"

namespace ai {

constexpr int WinScore = 1'000'000;
// Leaving the other side without any complete turn wins too, a little below a win on the board.
constexpr int BlockScore = WinScore - 1000;
// Evaluation points per action of a distance, and the unit of most terms.
constexpr int PerAction = 100;
// How near its goal (in turns) a side must be for the race to be counted in turns.
constexpr int RaceHorizon = 3;
// A power pellet held, as most levels count it; and how near its goal (in actions) every side counts
// it so (see TWeights::PowerPellet).
constexpr int PlainPowerPellet = PerAction / 4;
constexpr int PowerPelletsHome = 12;

// What the evaluation reads of a finished turn: the side that just played ("mover" below is the side
// to play next, "player" the side that just played).
struct TTurnFeatures {
    bool Won = false;     // the player's pawns stand on their goal cells
    bool Blocked = false; // proved: the mover cannot complete its next turn
    int PlayerRace = 0;   // the player's race distance
    int MoverRace = 0;    // the mover's, the cells just turned counting as fixed for one turn at most
    int MoverBudget = 3;  // the mover's actions next turn, yellow pellets included
    int PlayerYellow = 0, PlayerPower = 0; // pellets held or usable, the player's less the mover's
    int PlayerBudget = 3; // the player's actions in its turn after next, yellow pellets included
    int StuckPawns = 0;   // the mover's pawns without a plain action less the player's
    int PawnsAtRisk = 0;  // the player's pawns the mover could shut in with its next budget
    int Camping = 0;      // the player's pawns on their own start cells
    int EarlyArrivals = 0; // the player's pawns on a goal cell while the player needs more than 3 actions
    int HuntChances = 0;  // the mover's pawns the player could shut in with three actions
    int HuntSteps = 0;    // actions still needed to shut in the mover's easiest pawn (capped), and its campers'
};

// What a level measures: blocks are proved (within a budget of positions), shut-ins hunted.
struct TMeasure {
    bool Blocks = true;
    bool Hunts = true;
    // Positions the block proofs of one search may still try, so that a search's time stays bounded
    // however many of its turns leave a pawn of the other side without a plain action.
    long long ProofNodes = 200'000;
    TSeenTable* ProofTable = nullptr; // where the proofs keep their positions; needed when Blocks
    std::stop_token Stop{};           // a proof the search's stop token ends proves nothing
};
TTurnFeatures MeasureTurn(const TPosition& done, TRaceMeter& meter, TMeasure& measure);

// A level's weights.
struct TWeights {
    // Points per action of the side's own distance, and of the other side's. Above PerAction the side
    // races rather than spends its actions standing in the other side's way: two sides that both block
    // each other's way turn the same cells back and forth and the game never ends.
    int OwnAction = PerAction;
    int OtherAction = PerAction;
    // Points for a pawn that could be shut in by the side to play next: as bad as a likely loss for a
    // side that meets blocks, for a shut-in pawn blocks its side.
    int ShutInRisk = 30 * PerAction;
    // Points per turn of lead in the race once a side is within RaceHorizon turns of its goal. The
    // side to play next wins a race in which both need as many turns, so the turn counts, not the
    // actions, decide who gets home first: 0 leaves them out.
    int TurnLead = 0;
    // Points per power pellet still held, the side's own less the other's. Spent, a pellet saves one
    // to three actions: weighed above one action, it is kept for a turn where it saves more. Within
    // PowerPelletsHome actions of its goal a side counts them at PlainPowerPellet whatever this says:
    // there one action saved can be the turn that wins.
    int PowerPellet = PlainPowerPellet;
};

// The value of the features to `viewer` (1 or 2), whichever side just played, with the viewer's
// weights: one action less of its own distance is worth OwnAction, one more of the other side's
// OtherAction. A won game is worth WinScore to the winner.
int ValueFor(const TPosition& done, const TTurnFeatures& features, int viewer, const TWeights& weights);

// Both at once, for the side that just played.
int EvaluateTurn(const TPosition& done, TRaceMeter& meter, TMeasure& measure, const TWeights& weights);

// The greedy baseline: the side's own race distance alone (both pawns must act every turn), no look
// at the other side.
int EvaluateOwnRace(const TPosition& done, TRaceMeter& meter);

} // namespace ai
