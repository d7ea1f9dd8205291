// Commands the rules refuse change nothing at all: not the board, the records, the controls nor the pointer.
#include <gtest/gtest.h>

#include <functional>

#include "TestGame.h"

namespace {

using TStep = std::function<void(TTestGame&)>;

// A row of the table. Run plays Script to its end and finishes any animation, so a state that must
// still be moving, hovered or edited by hand has to come from Prepare. The snapshot is taken after
// Prepare, so only the effect of Command is judged.
struct TRefusedCase {
    // Printed with each failed check, because by default the rows are named only by their index.
    const char* What;
    const char* Script; // the game so far
    TStep Prepare;      // anything else before the command, may be empty
    TStep Command;
};

// Presses directly instead of through Act, which calls Finish and would end the glide. The current
// pawn must be able to move into (1,1), and that depends on the dealt doors.
void StartMoveToOneOne(TTestGame& g)
{
    g.Game.SetAnimations(true);
    g.Game.PointZone({1, 1}, ActionMove);
    g.Game.FormMouseDown();
    // Without this check a row could pass for the wrong reason: the command might be refused
    // although nothing was moving. ADD_FAILURE marks the test as failed but lets it go on.
    if (!g.S().Animating)
        ADD_FAILURE() << "the move into (1,1) did not start";
}

// After a script ending in p1, the same press makes a step of the power pellet instead of an
// ordinary turn.
void StartTurnOfOneOne(TTestGame& g)
{
    g.Game.SetAnimations(true);
    g.Game.PointZone({1, 1}, ActionTurnLeft);
    g.Game.FormMouseDown();
    if (!g.S().Animating)
        ADD_FAILURE() << "the turn of (1,1) did not start";
}

// Raises only the counts and leaves the yellow pellets on the board. With one each, a refused
// strip click can't be put down to an empty count.
void GiveBothSidesAYellowPellet(TTestGame& g)
{
    for (int side = 1; side <= 2; ++side)
        g.Edit().Players[side].NbYPellets = 1;
}

void Press(TTestGame& g) { g.Game.FormMouseDown(); }
// Calls the button handler itself, since TTestGame::Undo also runs Finish, which would complete a
// glide and change the state.
void Undo(TTestGame& g) { g.Game.btnUndoClick(); }
// The pointer on a pawn; the press is the command under test.
TStep PointAtPawn(int pawn)
{
    // Hovering belongs to the preparation, so whatever it writes is already in the snapshot. The
    // pawn is captured by value because the step runs long after this function returns.
    return [pawn](TTestGame& g) { g.Game.PointPawn(pawn); };
}

class Refused : public testing::TestWithParam<TRefusedCase> {};

TEST_P(Refused, LeavesTheWholeStateUnchanged)
{
    const TRefusedCase& c = GetParam();
    // The seed is fixed because rows name exact cells; another deal might not let pawn 1 enter
    // (1,1) or turn it.
    TTestGame game(52);
    // Run reports refused selections, moves and turns, but not refused p, y or u tokens.
    ASSERT_EQ(game.Run(c.Script), "") << c.What;
    // Calling an empty std::function would throw.
    if (c.Prepare)
        c.Prepare(game);
    // Must be a copy: S() returns a reference to the live state, which would always equal itself.
    const TGameState before = game.S();
    const TGenerator generator = game.Generator;
    // Drops whatever the script or the preparation made the game say.
    game.Messages.Shown.clear();
    c.Command(game);
    // StateDifferences only explains a failure. It skips fields such as PendingAction, so its list
    // can be empty even when the states are unequal.
    EXPECT_TRUE(game.S() == before) << c.What << "\n" << JoinLines(StateDifferences(before, game.S()));
    EXPECT_TRUE(game.Messages.Shown.empty()) << c.What;
    // A stray random draw would leave the board alone but alter later deals.
    EXPECT_EQ(game.Generator, generator) << c.What;
}

// Fields are name, script, preparation, command, with {} for no preparation. In "n s1 t s2 t t"
// Blue's count goes 3, 2, 1, 0, which leaves no current pawn.
INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    testing::Values(
        TRefusedCase{"undo with no record this turn", "n s1", {}, Undo},
        TRefusedCase{"undo on a fresh board", "n", {}, Undo},
        TRefusedCase{"undo before any game", "", {}, Undo},
        TRefusedCase{"undo in pellet mode", "n s1 t p1", {}, Undo},
        TRefusedCase{"a move with no current pawn (fresh board)", "n",
                     [](TTestGame& g) { g.Game.PointZone({1, 1}, ActionMove); }, Press},
        TRefusedCase{"a move with no current pawn (budget spent)", "n s1 t s2 t t",
                     [](TTestGame& g) { g.Game.PointZone(g.S().PawnCoord[1], ActionMove); }, Press},
        TRefusedCase{"a move into a cell that is no candidate", "n s1",
                     [](TTestGame& g) { g.Game.PointZone({5, 5}, ActionMove); }, Press},
        TRefusedCase{"a turn of a border cell", "n s1",
                     [](TTestGame& g) { g.Game.PointZone({2, 0}, ActionTurnLeft); }, Press},
        TRefusedCase{"selecting a pawn of the waiting side", "n s1", PointAtPawn(3), Press},
        TRefusedCase{"selecting the current pawn", "n s1", PointAtPawn(1), Press},
        TRefusedCase{"selecting a pawn before any game", "", PointAtPawn(1), Press},
        TRefusedCase{"selecting a pawn in pellet mode", "n s1 p1", PointAtPawn(2), Press},
        TRefusedCase{"a press during a glide", "n s1", StartMoveToOneOne, Press},
        TRefusedCase{"undo during a glide", "n s1",
                     [](TTestGame& g) {
                         // The order matters: the strip needs a count to spend, and its record
                         // must exist before the glide starts. Otherwise undo would be refused
                         // merely for lack of a record.
                         GiveBothSidesAYellowPellet(g);
                         g.Game.pbYPelletClick(1); // a record to take back
                         StartMoveToOneOne(g);
                     },
                     Undo},
        TRefusedCase{"Jouer during a glide", "n s1", StartMoveToOneOne, [](TTestGame& g) { g.Game.btnPlayClick(); }},
        TRefusedCase{"a pellet click during a glide", "n s1", StartMoveToOneOne,
                     [](TTestGame& g) { g.Game.rPelletClick(1); }},
        TRefusedCase{"a yellow strip during a glide", "n s1",
                     [](TTestGame& g) {
                         GiveBothSidesAYellowPellet(g);
                         StartMoveToOneOne(g);
                     },
                     [](TTestGame& g) { g.Game.pbYPelletClick(1); }},
        TRefusedCase{"hovering a pawn during a glide", "n s1", StartMoveToOneOne,
                     [](TTestGame& g) { g.Game.PointPawn(2); }},
        TRefusedCase{"hovering a zone during a rotation", "n s1", StartTurnOfOneOne,
                     [](TTestGame& g) { g.Game.PointZone({2, 0}, ActionMove); }},
        TRefusedCase{"hovering nothing during a rotation", "n s1", StartTurnOfOneOne,
                     [](TTestGame& g) { g.Game.PointNothing(); }},
        TRefusedCase{"ending a rotation during a glide", "n s1", StartMoveToOneOne,
                     [](TTestGame& g) {
                         // The held button is passed as true, the case in which an accepted call
                         // would keep the rotation going.
                         g.Game.aRotateFinish(true);
                         g.Game.EndRotationStep(true);
                         g.Game.tRepeatTimer(true);
                     }},
        TRefusedCase{"ending a glide during a rotation", "n s1", StartTurnOfOneOne,
                     [](TTestGame& g) { g.Game.EndGlide(); }},
        TRefusedCase{"ending animations when none runs", "n s1 t", {},
                     [](TTestGame& g) {
                         // The turn in the script is already complete, with Blue's count down from
                         // 3 to 2. Ending it a second time could show as another record or a count
                         // of 1.
                         g.Game.EndGlide();
                         g.Game.aRotateFinish(false);
                         g.Game.EndRotationStep(true);
                         g.Game.tRepeatTimer(true);
                     }},
        TRefusedCase{"a pellet of the waiting side", "n s1", {}, [](TTestGame& g) { g.Game.rPelletClick(5); }},
        TRefusedCase{"a red pellet with the pawn on a border cell", "n s1", {},
                     [](TTestGame& g) { g.Game.rPelletClick(3); }},
        TRefusedCase{"a hidden pellet", "n s1",
                     [](TTestGame& g) {
                         // Clickable is forced on so that being hidden is the only ground for
                         // refusal.
                         g.Edit().ORPellets[1].Visible = false;
                         g.Edit().ORPellets[1].Clickable = true;
                     },
                     [](TTestGame& g) { g.Game.rPelletClick(1); }},
        TRefusedCase{"another pellet in pellet mode", "n s1 p1", {}, [](TTestGame& g) { g.Game.rPelletClick(2); }},
        TRefusedCase{"the pellet in use while its step still turns", "n s1 p1", StartTurnOfOneOne,
                     [](TTestGame& g) { g.Game.rPelletClick(1); }},
        TRefusedCase{"pellets before any game", "", {},
                     [](TTestGame& g) {
                         for (int i = 1; i <= PowerPelletCount; ++i)
                             g.Game.rPelletClick(i);
                     }},
        TRefusedCase{"the waiting side's yellow strip", "n s1", GiveBothSidesAYellowPellet,
                     [](TTestGame& g) { g.Game.pbYPelletClick(2); }},
        TRefusedCase{"a yellow strip with no pellet", "n s1", {}, [](TTestGame& g) { g.Game.pbYPelletClick(1); }},
        TRefusedCase{"a yellow strip in pellet mode", "n s1 p1", GiveBothSidesAYellowPellet,
                     [](TTestGame& g) { g.Game.pbYPelletClick(1); }},
        TRefusedCase{"a yellow strip on a fresh board after a game", "n s1 n", GiveBothSidesAYellowPellet,
                     [](TTestGame& g) {
                         // No side has opened its turn on the new board, so neither strip may be
                         // used although both counts are 1.
                         g.Game.pbYPelletClick(1);
                         g.Game.pbYPelletClick(2);
                     }},
        TRefusedCase{"out-of-range pellets and strips", "n s1", GiveBothSidesAYellowPellet, [](TTestGame& g) {
                         // The nearest values outside the ranges: pellets run from 1 to 8 and
                         // strips from 1 to 2.
                         g.Game.rPelletClick(0);
                         g.Game.rPelletClick(9);
                         g.Game.pbYPelletClick(0);
                         g.Game.pbYPelletClick(3);
                     }}));

} // namespace
