// What sets the levels apart: how many positions each searches, what its evaluation weighs, how
// much noise it adds, and how far it looks past its own turn.
#pragma once

#include "Engine.h"
#include "Evaluation.h"

namespace ai {

struct TLevelBudget {
    // Actions tried: the plain turns first, so that a search cut by its budget keeps them, then the
    // turns with power pellets (see TurnSearch.h).
    long long PlainNodes = 0, PelletNodes = 0;
    bool PelletsOnlyWhenStuck = false; // power pellets only when no plain turn completes
    enum class TRule { Uniform, OwnRace, Race } Rule = TRule::Race;
    TWeights Weights{};
    bool Blocks = false, Hunts = false;
    long long ProofNodes = 0;  // positions its block proofs may try in all
    int Noise = 0;             // a seeded random amount up to this, in evaluation points, added to each turn's value
    int Replies = 0;           // how many of its best turns it answers with the other side's best reply
    long long ReplyPlainNodes = 0, ReplyPelletNodes = 0; // the search of each reply
    // The reply's power pellet uses only near the chooser's pawns (where they shut one in), unless
    // the other side is within reach of its goal.
    bool ReplyPelletsNearPawns = false;
    long long PlanNodes = 0;   // after each reply, its own next turn (plain actions only)
    // Then the other side's race as its fastest next turn shows it, searched on this many positions
    // (plain actions only), instead of the distance alone: near a crossing a turn opens a way the
    // distance prices dearer, or finds its way shut.
    long long LeafRaceNodes = 0;
    bool RacerReply = false;   // each of its best turns is also answered by a racer's reply
    bool AnswersFastest = false; // its fastest turn is answered too, when its best values leave it out
    int RacesHomeWithin = 0;     // this near its goal (actions), it plays one of its fastest turns
    // Its race distances open a cell without doors at this many actions a door (0: such a cell walls
    // the way for good, see DistancesToGoal).
    int DoorlessOpening = 0;
};

TLevelBudget BudgetOf(TLevel level);

} // namespace ai
