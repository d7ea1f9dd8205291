// The levels' budgets and weights.
#include "Levels.h"

namespace ai {

TLevelBudget BudgetOf(TLevel level)
{
    using TRule = TLevelBudget::TRule;
    switch (level) {
    case TLevel::Random:
        return {.PlainNodes = 100'000, .PelletNodes = 100'000, .Rule = TRule::Uniform};
    case TLevel::Greedy:
        return {.PlainNodes = 1'000'000, .PelletNodes = 1'000'000, .Rule = TRule::OwnRace};
    case TLevel::Facile:
        return {.PlainNodes = 1'500, .PelletsOnlyWhenStuck = true, .Weights = {.ShutInRisk = 30 * PerAction},
                .Blocks = true, .Hunts = true, .ProofNodes = 100'000, .Noise = 150};
    case TLevel::Moyen:
        // A corner cell without doors does not wall its goal off for good: counted as a wall, it froze
        // both races at the cap, and moyen stood guard over such a cell, or waited behind one, until
        // the turn limit. Racing on, it meets more turns that fill its budget: its own turn searched
        // on 12 000 + 9 000 positions keeps its longest turns where they were.
        return {.PlainNodes = 12'000, .PelletNodes = 9'000,
                .Weights = {.OwnAction = 2 * PerAction, .ShutInRisk = 30 * PerAction}, .Blocks = true, .Hunts = true,
                .ProofNodes = 50'000, .Noise = 40, .Replies = 3, .ReplyPlainNodes = 1'500, .ReplyPelletNodes = 500,
                .DoorlessOpening = 2};
    case TLevel::Fort:
        // It races: an action forward is worth two of delay to the other side (whose race it reads at a
        // line's end from that side's searched next turn, sure enough to be worth standing in its way),
        // and a pawn that could be shut in costs less, since its look at the reply sees the shut-ins
        // that would happen. Its best turns are answered both by a side that stands in its way and by
        // a racer, who walks its pawns into shut-ins. Its fastest turn is answered too: safety and
        // hunting may rank it low where racing is what wins. Its own turn is searched whole as a rule
        // (a turn takes about 6 000 positions, rarely 50 000), and so is each plain reply; the reply's
        // power pellets are searched where they act near its pawns. A power pellet held is worth one
        // and a half of its own actions: it spends one where it saves two actions or more, or near
        // its goal.
        return {.PlainNodes = 60'000, .PelletNodes = 40'000,
                .Weights = {.OwnAction = 4 * PerAction, .OtherAction = 2 * PerAction, .ShutInRisk = 10 * PerAction,
                            .PowerPellet = 6 * PerAction},
                .Blocks = true, .Hunts = true,
                .ProofNodes = 50'000, .Noise = 25, .Replies = 6, .ReplyPlainNodes = 15'000, .ReplyPelletNodes = 8'000,
                .ReplyPelletsNearPawns = true, .PlanNodes = 3'000, .LeafRaceNodes = 3'000, .RacerReply = true,
                .AnswersFastest = true, .RacesHomeWithin = 20};
    }
    return {};
}

} // namespace ai
