// Undo: every kind of record taken back gives back the whole state from before the action.
#include <gtest/gtest.h>

#include "Invariants.h"
#include "TestGame.h"

namespace {

// Blue to play, pawn 1 selected on (4,5): it may enter (5,5), where yellow pellet 4 lies, or (3,5), and
// turn (4,4), which has one door on its far side. Its own cell has doors, so the red pellets are usable.
class Undo : public testing::Test {
protected:
    // side 2: the same position with Green's pawn 3 in place of pawn 1.
    void Build(bool animations, int side = 1)
    {
        const int pawn = side == 1 ? 1 : 3;
        game.Deal();
        game.Game.SetAnimations(animations);
        TGameState& s = game.Edit();
        s.Doors = {};
        s.PawnCoord[pawn] = {4, 5};
        SetDoor(s.Doors, {4, 5}, {1, 0}, true);  // to (5,5)
        SetDoor(s.Doors, {4, 5}, {-1, 0}, true); // to (3,5)
        SetDoor(s.Doors, {4, 4}, {0, -1}, true); // (4,4) to (4,3)
        s.Players[side].NbYPellets = 1;
        s.YPelletsCoord[1].X = -s.YPelletsCoord[1].X; // the pellet held was taken before
        game.GiveHand(side);
        ASSERT_EQ(game.Select(pawn), "");
    }

    // Runs the action, undoes it, and names every difference from the state before it.
    std::vector<std::string> ActThenUndo(const std::string& action)
    {
        const TGameState before = game.S();
        const std::string error = game.Run(action);
        if (!error.empty())
            return {error};
        if (game.S().Players[1].Actions.size() != 1)
            return {"the action was not recorded"};
        game.Undo();
        return StateDifferences(before, game.S());
    }

    TTestGame game{23};
};

struct TUndoCase {
    const char* Action;
    bool Animations;
};

class UndoEveryRecord : public Undo, public testing::WithParamInterface<TUndoCase> {};

TEST_P(UndoEveryRecord, GivesBackTheStateBeforeTheAction)
{
    const TUndoCase c = GetParam();
    Build(c.Animations);
    EXPECT_EQ(ActThenUndo(c.Action), std::vector<std::string>{}) << c.Action;
    EXPECT_FALSE(game.S().UndoEnabled);
    EXPECT_FALSE(game.S().Animating);
    EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, UndoEveryRecord,
                         testing::Values(
                             // a yellow pellet use: the pellet and the action go back
                             TUndoCase{"y1", false}, TUndoCase{"y1", true},
                             // plain turns both ways
                             TUndoCase{"l4,4", false}, TUndoCase{"r4,4", true},
                             // an orange pellet of five steps left: turned back five, the pellet shown again
                             TUndoCase{"p1 l4,4*5 p1", false}, TUndoCase{"p1 l4,4*5 p1", true},
                             // an orange pellet of one net step: turned back one, no pellet was hidden
                             TUndoCase{"p1 r4,4*2 l4,4 p1", false}, TUndoCase{"p2 r4,4 p2", true},
                             // a red pellet of one step and of two: the red pellet comes back
                             TUndoCase{"p3 r4,5 p3", false}, TUndoCase{"p4 l4,5*2 p4", true},
                             // moves with and without a yellow pellet picked up
                             TUndoCase{"m5,5", false}, TUndoCase{"m5,5", true}, TUndoCase{"m3,5", false},
                             TUndoCase{"m3,5", true}));

struct TReturnCase {
    int HiddenBefore; // a pellet of the same kind spent earlier, or 0
    int Used;
    int ShownAfter, HiddenAfter;
    int Side = 1;
};

class PelletReturn : public Undo, public testing::WithParamInterface<TReturnCase> {};

// The undo of a spent power pellet shows the first hidden pellet of that kind, else the second.
TEST_P(PelletReturn, FirstHiddenOfTheKindComesBack)
{
    const TReturnCase c = GetParam();
    Build(false, c.Side);
    if (c.HiddenBefore != 0)
        game.Edit().ORPellets[c.HiddenBefore].Visible = false;
    const bool red = KindOfPowerPellet(c.Used) == PelletRed;
    const std::string cell = red ? "4,5" : "4,4";
    const std::string p = "p" + std::to_string(c.Used);
    ASSERT_EQ(game.Run(p + " r" + cell + "*3 " + p), "");
    EXPECT_FALSE(game.S().ORPellets[c.Used].Visible);
    game.Undo();
    EXPECT_TRUE(game.S().ORPellets[c.ShownAfter].Visible);
    if (c.HiddenAfter != 0) {
        EXPECT_FALSE(game.S().ORPellets[c.HiddenAfter].Visible);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PelletReturn,
                         testing::Values(
                             // the only one used comes back
                             TReturnCase{0, 1, 1, 0}, TReturnCase{0, 2, 2, 0}, TReturnCase{0, 4, 4, 0},
                             // the second used after the first: the first comes back, the second stays hidden
                             TReturnCase{1, 2, 1, 2}, TReturnCase{3, 4, 3, 4},
                             // the first used after the second: the first comes back
                             TReturnCase{2, 1, 1, 2},
                             // Green's pellets 5 to 8, the same way
                             TReturnCase{0, 5, 5, 0, 2}, TReturnCase{0, 6, 6, 0, 2}, TReturnCase{0, 7, 7, 0, 2},
                             TReturnCase{0, 8, 8, 0, 2}, TReturnCase{5, 6, 5, 6, 2}, TReturnCase{7, 8, 7, 8, 2},
                             TReturnCase{6, 5, 5, 6, 2}, TReturnCase{8, 7, 7, 8, 2}));

// Three undos take back the turn's three records in reverse order, back to the state before the first.
TEST(UndoTurn, ThreeUndosGiveBackTheTurnsStart)
{
    for (bool animations : {false, true}) {
        TTestGame game(77, animations);
        ASSERT_EQ(game.Run("n s1"), "");
        const TGameState start = game.S();
        ASSERT_EQ(game.Run("t s2 t t"), "");
        ASSERT_EQ(game.S().CurPawn, 0);
        std::vector<TGameState> before{start};
        game.Undo();
        EXPECT_EQ(game.S().CurPawn, 2) << "the pawn of the undone action is current again";
        EXPECT_EQ(game.S().CounterText[1], "1");
        EXPECT_EQ(game.S().ActionRegionList, ExpectedCandidates(game.S(), false));
        game.Undo();
        game.Undo();
        EXPECT_EQ(StateDifferences(start, game.S()), std::vector<std::string>{});
        game.Undo(); // nothing left: refused
        EXPECT_EQ(StateDifferences(start, game.S()), std::vector<std::string>{});
    }
}

// After a forced switch, undoing the first pawn's last action makes it current again, free to be left.
TEST(UndoTurn, UndoLiftsTheForcedSwitch)
{
    TTestGame game(77);
    ASSERT_EQ(game.Run("n s1 t t"), "");
    ASSERT_EQ(game.S().CurPawn, 2);
    game.Undo();
    EXPECT_EQ(game.S().CurPawn, 1);
    EXPECT_EQ(game.S().Players[1].RemainingActions, 2);
    EXPECT_EQ(game.Select(2), "");
}

// A yellow pellet whose extra action was used: the action is taken back first, then the pellet use.
TEST_F(Undo, YellowPelletAndItsActionAreTakenBackInOrder)
{
    Build(false);
    const TGameState start = game.S();
    ASSERT_EQ(game.Run("y1 l4,4"), "");
    game.Undo();
    EXPECT_EQ(game.S().Players[1].Actions.size(), 1u);
    EXPECT_EQ(game.S().Players[1].RemainingActions, 4);
    game.Undo();
    EXPECT_EQ(StateDifferences(start, game.S()), std::vector<std::string>{});
}

// Undoing a move with animations: the record goes at once and undo comes back while the pawn glides,
// but a second undo waits for the glide to end.
TEST_F(Undo, MoveUndoGlidesBackAndRefusesASecondUndoMeanwhile)
{
    Build(true);
    ASSERT_EQ(game.Run("m3,5 l4,4"), "");
    game.Undo();
    game.Game.btnUndoClick(); // the move's undo starts its glide back
    ASSERT_TRUE(game.S().Animating);
    EXPECT_EQ(game.S().PawnCoord[1], (TPoint{4, 5}));
    EXPECT_TRUE(game.S().Players[1].Actions.empty());
    const TGameState gliding = game.S();
    game.Game.btnUndoClick();
    EXPECT_TRUE(game.S() == gliding);
    game.Finish();
    EXPECT_FALSE(game.S().Animating);
}

// Undoing a yellow pellet use must not let a pawn break the rule that both pawns act: with one action
// left and every action made by pawn 1, pawn 1 may not stay current.
TEST(UndoTurn, YellowUndoKeepsBothPawnsActing)
{
    TTestGame game(77);
    ASSERT_EQ(game.Run("n s1 t t"), "");
    game.Edit().Players[1].NbYPellets = 1;
    game.Edit().YPelletsCoord[3].X = -game.S().YPelletsCoord[3].X;
    ASSERT_EQ(game.Run("y1 s1"), "");
    ASSERT_EQ(game.S().CurPawn, 1);
    game.Undo();
    EXPECT_EQ(game.S().Players[1].RemainingActions, 1);
    EXPECT_EQ(game.S().CurPawn, 2);
    EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
}

// Undoing a yellow pellet use that brings the count back to 0 leaves no pawn acting on a spent budget.
TEST(UndoTurn, YellowUndoToZeroDeselects)
{
    TTestGame game(77);
    ASSERT_EQ(game.Run("n s1 t s2 t t"), "");
    game.Edit().Players[1].NbYPellets = 1;
    game.Edit().YPelletsCoord[3].X = -game.S().YPelletsCoord[3].X;
    ASSERT_EQ(game.Run("y1 s1"), "");
    game.Undo();
    EXPECT_EQ(game.S().Players[1].RemainingActions, 0);
    EXPECT_EQ(game.S().CurPawn, 0);
    EXPECT_TRUE(game.S().ActionRegionList.empty());
    EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
}

} // namespace
