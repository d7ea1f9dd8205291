// Enumerates the complete turns of the side to play: every order of its actions that spends the
// budget to 0 (or wins), each resulting position once, step orders that reach the same position merged.
#pragma once

#include <cstdint>
#include <stop_token>
#include <unordered_set>
#include <vector>

#include "Position.h"
#include "Random.h"

namespace ai {

struct TSearchLimits {
    long long MaxNodes = 1'000'000; // actions tried; once a complete turn is known, no more are tried
    long long HardNodes = 2'000'000; // while no complete turn is known, the search goes on up to this many
    bool PowerPellets = true;       // try orange and red pellet turns
    bool YellowPellets = true;      // try spending yellow pellets once the budget is spent
    TGenerator* Shuffle = nullptr;  // try the actions in a seeded random order (for partial searches)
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
};

// The transposition set holds one 64-bit key per position reached, so the search's memory is
// bounded by the node budget (plus a fixed cap while no complete turn is known yet).
TSearchCount EnumerateTurns(const TPosition& start, const TSearchLimits& limits, ITurnVisitor& visitor,
                            std::stop_token stop = {});

} // namespace ai
