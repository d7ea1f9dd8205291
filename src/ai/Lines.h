// What a finished turn leads to: the other side's best reply and, for a level that plans, its own
// best next turn; a line that ends in a win or a loss is read as decided, never as a mere value.
#pragma once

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

// Lines under several guesses at the other side: a loss in any is a loss (that side may play it), a
// win only a win in all; otherwise the open lines' values add up, a won line counting as a good one.
TLineValue CombineLines(const TLineValue& first, const TLineValue& second);

// The line of the finished turn `done` (played by the chooser) at `budget`'s level, under the
// other side's reply chosen with `reply` weights.
TLineValue LineAfterReply(const TPosition& done, const TLevelBudget& budget, const TWeights& reply, TSearchContext& context);

// Every line the level looks at: its own weights for the reply and, for a level that fears a
// racer, a racer's too.
TLineValue LineValue(const TPosition& done, const TLevelBudget& budget, TSearchContext& context);

} // namespace ai
