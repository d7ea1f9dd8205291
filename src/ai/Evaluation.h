// What a complete turn is worth to the side that played it, the other side to play next.
#pragma once

#include "Distance.h"
#include "Position.h"

namespace ai {

constexpr int WinScore = 1'000'000;
// Leaving the other side without any complete turn wins too, a little below a win on the board.
constexpr int BlockScore = WinScore - 1000;
// Evaluation points per action of the other side's distance, and of most terms.
constexpr int PerAction = 100;

// A won game is worth WinScore. Otherwise the race: the other side's distance to its goal (the
// cells this side just turned count as fixed, since they cannot be turned back in the other side's
// next turn) less this side's, a heavy penalty when the other side can probably finish next turn,
// a penalty for each of its pawns that could not act (both pawns must act in every turn), and a
// little for pellets in hand; then the terms below.
struct TEvaluationTerms {
    // Points for each pawn of this side that the other side could shut in next turn: as bad as a likely
    // loss for a side that meets blocks, for a shut-in pawn blocks its side; 0 leaves it out.
    int ShutInRisk = 30 * PerAction;
    bool Blocks = true; // a turn that leaves the other side no complete turn is worth BlockScore
    bool Hunts = true;  // a pawn of theirs that this side could shut in is worth a little
    // Positions the block proofs of one search may still try, so that a search's time stays bounded
    // however many of its turns leave a pawn of the other side without a plain action.
    long long ProofNodes = 200'000;
    // Points per action of this side's own distance. Above PerAction the side races rather than
    // spends its actions standing in the other side's way: two sides that both block each other's
    // way turn the same cells back and forth and the game never ends.
    int OwnAction = PerAction;
};
int EvaluateTurn(const TPosition& done, TRaceMeter& meter, TEvaluationTerms& terms);
int EvaluateTurn(const TPosition& done, TRaceMeter& meter); // every term, a fresh proof budget

// The greedy baseline: this side's own distance only (the sum of its pawns'), no look at the other side.
int EvaluateOwnRace(const TPosition& done, TRaceMeter& meter);

} // namespace ai
