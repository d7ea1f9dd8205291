// Enumerates the complete turns of the side to play: every order of its actions that spends the
// budget to 0 (or wins), each resulting position once, step orders that reach the same position merged.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "Position.h"
#include "Random.h"
#include "SeenTable.h"

namespace ai {

// The walk has two parts. First the plain turns: moves, ordinary turns and yellow pellets. Then, from
// every position the first part reached before its turn was complete, the power pellet uses and all
// that follows them. A pellet use always changes the pellets left, so the second part never meets a
// position of the first: it does not walk the plain turns again.
struct TSearchLimits {
    long long PlainNodes = 1'000'000; // actions tried in the first part, once a complete turn is known
    long long PelletNodes = 0;        // actions tried in the second part, once a complete turn is known
    // While no complete turn is known, the search goes on up to this many actions in all, to tell a
    // blocked side from a slow one.
    long long HardNodes = 2'000'000;
    bool YellowPellets = true;        // try spending yellow pellets once the budget is spent
    // A pawn without an ordinary action may still turn its own cell with a red pellet, but selecting
    // it brings up a warning. With this set such a pawn may be selected, or switched to, in the second
    // part: for the proofs that a side cannot play, and for a side that has no other turn.
    bool PelletOnlyPawns = false;
    // The second part is walked only when the first found no complete turn, up to the first one found.
    bool PelletsOnlyWhenStuck = false;
    // When set, the second part uses power pellets only on these cells.
    const TCellSet* PelletCells = nullptr;
    TGenerator* Shuffle = nullptr;    // try the actions in a seeded random order (for partial searches)
};

class ITurnVisitor {
public:
    virtual ~ITurnVisitor() = default;
    // A complete turn: the position it reaches and its actions in order.
    virtual void OnTurn(const TPosition& done, const std::vector<TPlay>& plays) = 0;
};

struct TSearchCount {
    long long Nodes = 0;
    long long Turns = 0;
    bool Stopped = false; // the stop token asked to abandon the search
    bool Cut = false;     // a budget ended the walk before it had seen every turn
};

// The positions reached go into `seen` (fixed size, see SeenTable.h). The stop token is read every
// 256 actions.
TSearchCount EnumerateTurns(const TPosition& start, const TSearchLimits& limits, ITurnVisitor& visitor,
                            TSeenTable& seen, std::stop_token stop = {});

} // namespace ai
