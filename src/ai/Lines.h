// What a finished turn leads to: the other side's best reply and, for a level that plans, its own
// best next turn; a line that ends in a win or a loss is read as decided, never as a mere value.
#pragma once

#include <optional>
#include <stop_token>

#include "Levels.h"
#include "Random.h"
#include "SeenTable.h"

namespace ai {

// Everything a search holds: its memory is fixed once the search starts (see SeenTable.h).
struct TSearchContext {
    TSearchContext(TGenerator& jitter, std::stop_token stop) : Jitter(jitter), Stop(stop) {}
    TRaceMeter Meter;
    TGenerator& Jitter;
    std::stop_token Stop;
    long long Nodes = 0; // actions tried, proofs left out
    TSeenTable Own, OwnProofs, Reply, ReplyProofs, Plan, PlanProofs;
};

enum class TDecision { Lost, Open, Won };

struct TLineValue {
    TDecision Decision = TDecision::Open;
    long long Value = 0;  // while open: the chooser's evaluation at the line's end
    bool Stopped = false; // the stop token asked to abandon
};

// The actions the side to play in `start` needs, its next turn searched within `nodes` positions
// (plain actions only): its whole budget, yellow pellets included, and its race after its fastest
// turn; 0 when that turn wins. Nothing when it completes no turn there, or when the stop token fired
// (`stopped`). Near a crossing the race distance alone misses a way that one turn opens, or finds shut.
std::optional<int> SearchedRace(const TPosition& start, long long nodes, TSearchContext& context, bool& stopped);

// Lines under several guesses at the other side: a loss in any is a loss (that side may play it), a
// win only a win in all; otherwise the open lines' values add up, a won line counting as a good one.
TLineValue CombineLines(const TLineValue& first, const TLineValue& second);

// The lines of the finished turn `done` (played by the chooser) at `budget`'s level: the other side's
// best reply, guessed as played with the level's own weights and, for a level that fears a racer,
// with a racer's; then, for a level that plans, the chooser's best next turn. The reply search walks
// every plain reply within its budget, and the power pellet replies that act near the chooser's pawns
// (all of them when the other side may be within reach of its goal).
TLineValue LineValue(const TPosition& done, const TLevelBudget& budget, TSearchContext& context);

} // namespace ai
