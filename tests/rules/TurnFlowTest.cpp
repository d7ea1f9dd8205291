// Turn flow: who opens with how many actions, the counters, hand-over, both pawns acting, pick-up, the win.
#include <gtest/gtest.h>

#include "Invariants.h"
#include "RecordNotation.h"
#include "TestGame.h"

namespace {

constexpr unsigned Seed = 77;

struct TTurnCase {
    const char* Script;
    int Mode;
    int Blue, Green;          // RemainingActions
    const char* BlueLabel;
    const char* GreenLabel;
    bool Undo;
    int CurPawn;
};

class Turns : public testing::TestWithParam<TTurnCase> {};

TEST_P(Turns, CountersLabelsAndHandOver)
{
    const TTurnCase c = GetParam();
    TTestGame game(Seed);
    ASSERT_EQ(game.Run(c.Script), "");
    const TGameState& s = game.S();
    EXPECT_EQ(s.GameMode, c.Mode);
    EXPECT_EQ(s.Players[1].RemainingActions, c.Blue);
    EXPECT_EQ(s.Players[2].RemainingActions, c.Green);
    EXPECT_EQ(s.CounterText[1], c.BlueLabel);
    EXPECT_EQ(s.CounterText[2], c.GreenLabel);
    EXPECT_EQ(s.UndoEnabled, c.Undo);
    EXPECT_EQ(s.CurPawn, c.CurPawn);
    EXPECT_TRUE(s.YStripHand[c.Mode]);
    EXPECT_FALSE(s.YStripHand[OtherSide(c.Mode)]);
    EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, Turns,
    testing::Values(
        // Blue opens with 3; Green's label stays empty and its count is -1 until its first turn
        TTurnCase{"n s1", 1, 3, -1, "3", "", false, 1},
        // an action costs one and enables undo
        TTurnCase{"n s1 t", 1, 2, -1, "2", "", true, 1},
        // both pawns acted, the budget is spent: no pawn selected, undo still enabled
        TTurnCase{"n s1 t s2 t t", 1, 0, -1, "0", "", true, 0},
        // Green takes over with 4 in its first turn; Blue's label empties
        TTurnCase{"n s1 t s2 t t s3", 2, 0, 4, "", "4", false, 3},
        // after Green's four, Blue is back with 3
        TTurnCase{"n s1 t s2 t t s3 t s4 t t t s2", 1, 3, 0, "3", "", false, 2},
        // Green opens with 3
        TTurnCase{"n s4", 2, -1, 3, "", "3", false, 4},
        // then Blue's first turn has 4
        TTurnCase{"n s4 t s3 t t s1", 1, 4, 0, "4", "", false, 1},
        // and every later turn of Green has 3
        TTurnCase{"n s4 t s3 t t s1 t s2 t t t s3", 2, 0, 3, "", "3", false, 3},
        // an abandoned game: the next opening side has 3 and undo is disabled
        TTurnCase{"n s1 t n s3", 2, -1, 3, "", "3", false, 3}));

// Each turn's records: emptied when the side's turn starts, kept through the other side's turn.
TEST(TurnFlow, RecordsLiveUntilTheSidesNextTurn)
{
    TTestGame game(Seed);
    ASSERT_EQ(game.Run("n s1 t s2 t t"), "");
    const TActionList blueTurn = game.S().Players[1].Actions;
    ASSERT_EQ(blueTurn.size(), 3u);
    EXPECT_EQ(blueTurn[0].Pawn, 1);
    EXPECT_EQ(blueTurn[1].Pawn, 2);
    ASSERT_EQ(game.Run("s3 t"), "");
    EXPECT_EQ(game.S().Players[1].Actions, blueTurn);
    EXPECT_EQ(game.S().Players[2].Actions.size(), 1u);
    ASSERT_EQ(game.Run("s4 t t t s1"), "");
    EXPECT_TRUE(game.S().Players[1].Actions.empty());
    EXPECT_EQ(game.S().Players[2].Actions.size(), 4u);
}

// Two actions by one pawn with one left: the other pawn is made current and the first is no longer offered.
TEST(TurnFlow, LastActionGoesToTheOtherPawn)
{
    TTestGame game(Seed);
    ASSERT_EQ(game.Run("n s1 t t"), "");
    EXPECT_EQ(game.S().CurPawn, 2);
    EXPECT_TRUE(game.Game.MustSwitchPawn());
    game.Game.PointPawn(1);
    EXPECT_EQ(game.S().PendingAction.Action, ActionNone) << "pointing at pawn 1 offers nothing";
    EXPECT_NE(game.Select(1), "") << "pawn 1 made both actions and may not be selected";
    EXPECT_TRUE(game.Messages.Shown.empty());
}

// Pawn 1 then pawn 2: no switch is forced and either pawn may make the third action.
TEST(TurnFlow, NoSwitchOnceBothPawnsActed)
{
    TTestGame game(Seed);
    ASSERT_EQ(game.Run("n s1 t s2 t"), "");
    EXPECT_EQ(game.S().CurPawn, 2);
    EXPECT_FALSE(game.Game.MustSwitchPawn());
    EXPECT_EQ(game.Select(1), "");
    EXPECT_EQ(game.Run("t"), "");
    EXPECT_EQ(game.S().Players[1].RemainingActions, 0);
}

// A budget of 4 forces the switch after three actions by one pawn, not after two.
TEST(TurnFlow, BudgetOfFourSwitchesAfterThree)
{
    TTestGame game(Seed);
    ASSERT_EQ(game.Run("n s1 t s2 t t s3 t t"), "");
    EXPECT_EQ(game.S().CurPawn, 3);
    EXPECT_EQ(game.S().Players[2].RemainingActions, 2);
    ASSERT_EQ(game.Run("t"), "");
    EXPECT_EQ(game.S().CurPawn, 4);
    EXPECT_TRUE(game.Game.MustSwitchPawn());
}

// A yellow pellet spent after a forced switch lifts it until the count falls to one again, when the
// rule is checked anew on the whole turn.
TEST(TurnFlow, YellowPelletAfterForcedSwitch)
{
    TTestGame game(Seed);
    ASSERT_EQ(game.Run("n s1 t t"), "");
    game.Edit().Players[1].NbYPellets = 1;
    game.Edit().YPelletsCoord[3].X = -game.S().YPelletsCoord[3].X;
    ASSERT_EQ(game.Run("y1"), "");
    EXPECT_EQ(game.S().Players[1].RemainingActions, 2);
    EXPECT_FALSE(game.Game.MustSwitchPawn());
    ASSERT_EQ(game.Select(1), "") << "pawn 1 may act again";
    ASSERT_EQ(game.Run("t"), "");
    EXPECT_EQ(game.S().Players[1].RemainingActions, 1);
    EXPECT_EQ(game.S().CurPawn, 2);
    EXPECT_TRUE(game.Game.MustSwitchPawn());
}

// A side at 0: no pawn, inert pellets, undo still enabled, its yellow strip still usable, and only the
// other side's pawns offered.
TEST(TurnFlow, SpentBudgetWaitsForTheOtherSide)
{
    TTestGame game(Seed);
    ASSERT_EQ(game.Run("n s1 t s2 t t"), "");
    const TGameState& s = game.S();
    EXPECT_EQ(s.CurPawn, 0);
    EXPECT_TRUE(s.ActionRegionList.empty());
    for (int i = 1; i <= PowerPelletCount; ++i)
        EXPECT_FALSE(s.ORPellets[i].Clickable) << i;
    EXPECT_TRUE(s.UndoEnabled);
    EXPECT_TRUE(s.YStripHand[1]);
    EXPECT_EQ(game.Game.OfferedPawns(), (std::vector<int>{3, 4}));
    EXPECT_NE(game.Select(1), "");
}

// Positions built by hand on an empty board, Blue to play.
class BuiltTurn : public testing::Test {
protected:
    void SetUp() override
    {
        game.Deal();
        game.Edit().Doors = {};
    }
    void Open(TPoint a, TPoint b) { SetDoor(game.Edit().Doors, a, {b.X - a.X, b.Y - a.Y}, true); }
    TTestGame game{5};
};

// A pawn with no candidate when selected: the first warning; it stays selected and the other may be chosen.
TEST_F(BuiltTurn, SelectingAPawnWithoutActionsWarns)
{
    Open({0, 1}, {0, 2}); // pawn 1 on (1,0) is walled in and (1,1) has no door; pawn 2 may move
    game.GiveHand(1);
    ASSERT_EQ(game.Select(1), "");
    EXPECT_EQ(game.Messages.Shown, (std::vector<TShownMessage>{{GameTexts::NoActionSelectOther, mtWarning}}));
    EXPECT_EQ(game.S().CurPawn, 1);
    EXPECT_TRUE(game.S().ActionRegionList.empty());
    EXPECT_EQ(game.Select(2), "");
    EXPECT_EQ(game.S().ActionRegionList, (TActionRegionList{{{0, 2}, false, true}}));
}

// A forced switch to a pawn that can do nothing: the second warning; undo is the way out.
TEST_F(BuiltTurn, ForcedSwitchToABlockedPawnWarns)
{
    game.Edit().PawnCoord[1] = {4, 4};
    Open({4, 4}, {4, 5});
    game.GiveHand(1);
    ASSERT_EQ(game.Run("s1 m4,5 m4,4"), "");
    EXPECT_EQ(game.Messages.Shown, (std::vector<TShownMessage>{{GameTexts::NoActionMustUndo, mtWarning}}));
    EXPECT_EQ(game.S().CurPawn, 2);
    EXPECT_TRUE(game.S().ActionRegionList.empty());
    EXPECT_EQ(game.S().Players[1].RemainingActions, 1);
    EXPECT_TRUE(game.S().UndoEnabled);
    game.Undo();
    EXPECT_EQ(game.S().CurPawn, 1);
    EXPECT_EQ(game.S().PawnCoord[1], (TPoint{4, 5}));
}

// A move onto a yellow pellet takes it; the record names the cell left and marks the pick-up.
TEST_F(BuiltTurn, MoveOntoAYellowPelletTakesIt)
{
    game.Edit().PawnCoord[1] = {4, 3};
    Open({4, 3}, {4, 4}); // yellow pellet 3 lies on (4,4)
    Open({4, 4}, {5, 4});
    game.GiveHand(1);
    ASSERT_EQ(game.Run("s1 m4,4"), "");
    EXPECT_EQ(game.S().YPelletsCoord[3], (TPoint{-4, 4}));
    EXPECT_EQ(game.S().Players[1].NbYPellets, 1);
    EXPECT_EQ(game.S().Players[1].Actions, (TActionList{{ActionMove, {4, 3}, 1, 1}}));
    // moving on takes nothing more
    ASSERT_EQ(game.Run("m5,4"), "");
    EXPECT_EQ(game.S().Players[1].NbYPellets, 1);
    EXPECT_EQ(game.S().Players[1].Actions.back(), (TAction{ActionMove, {4, 4}, 1, 0}));
}

struct TWinCase {
    int Side;
    bool Animations;
};

class Win : public BuiltTurn, public testing::WithParamInterface<TWinCase> {};

// The second pawn reaching the goal wins at once: the move is counted before the message, nothing is
// picked up, the message names the side, and a new board is dealt without a question.
TEST_P(Win, MoveOntoTheGoalWinsAndDealsANewBoard)
{
    const TWinCase c = GetParam();
    TGameState& s = game.Edit();
    const int first = c.Side == 1 ? 1 : 3;
    const TPoint goal1 = c.Side == 1 ? TPoint{9, 8} : TPoint{1, 0};
    const TPoint goal2 = c.Side == 1 ? TPoint{8, 9} : TPoint{0, 1};
    const TPoint from = c.Side == 1 ? TPoint{8, 8} : TPoint{1, 1};
    s.PawnCoord[first] = goal1;
    s.PawnCoord[first + 1] = from;
    s.PawnCoord[c.Side == 1 ? 3 : 1] = {3, 3};
    s.PawnCoord[c.Side == 1 ? 4 : 2] = {6, 6};
    s.YPelletsCoord[1] = goal2; // a pellet on the goal is not taken by the winning move
    Open(from, goal2);
    game.GiveHand(c.Side);
    game.Game.SetAnimations(c.Animations);
    TGameState atMessage;
    game.Messages.OnShow = [&] { atMessage = game.S(); };
    ASSERT_EQ(game.Select(first + 1), "");
    ASSERT_EQ(game.Act(ActionMove, goal2), "");
    ASSERT_EQ(game.Messages.Shown, (std::vector<TShownMessage>{{WinText(c.Side), mtFlag}}));
    EXPECT_FALSE(atMessage.Animating);
    EXPECT_EQ(atMessage.CounterText[c.Side], "2");
    ASSERT_EQ(atMessage.Players[c.Side].Actions.size(), 1u);
    EXPECT_EQ(atMessage.Players[c.Side].Actions[0].Action, ActionMove);
    EXPECT_EQ(atMessage.Players[c.Side].Actions[0].Pawn, first + 1);
    EXPECT_EQ(atMessage.Players[c.Side].NbYPellets, 0);
    EXPECT_EQ(game.S().GameMode, ModeDealt);
    EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
    // undo stays disabled on the new board, before and after the opening click
    EXPECT_FALSE(game.S().UndoEnabled);
    ASSERT_EQ(game.Select(1), "");
    EXPECT_FALSE(game.S().UndoEnabled);
    EXPECT_EQ(game.S().CounterText[1], "3");
}

INSTANTIATE_TEST_SUITE_P(Table, Win,
                         testing::Values(TWinCase{1, false}, TWinCase{2, false}, TWinCase{1, true}, TWinCase{2, true}));

struct TWinAfterCase {
    TPoint From;       // pawn 2's cell; pawn 1 already stands on (9,8)
    TPoint Yellow;     // where yellow pellet 1 lies
    const char* Script; // Blue's opening turn, the winning move last
};

class WinAfter : public BuiltTurn, public testing::WithParamInterface<TWinAfterCase> {};

// Whatever came just before it (a pick-up, a power pellet's turn, an undo), the winning move picks up
// nothing: its record and the game's history say so, and the saved game shows it as a plain move.
TEST_P(WinAfter, WinningMovePicksUpNothing)
{
    const TWinAfterCase c = GetParam();
    TGameState& s = game.Edit();
    s.PawnCoord[1] = {9, 8};
    s.PawnCoord[2] = c.From;
    s.PawnCoord[3] = {3, 3};
    s.PawnCoord[4] = {6, 6};
    s.YPelletsCoord[1] = c.Yellow;
    Open({7, 8}, {8, 8});
    Open({8, 8}, {8, 9});
    Open({7, 8}, {6, 8});
    TGameState atMessage;
    game.Messages.OnShow = [&] { atMessage = game.S(); };
    ASSERT_EQ(game.Run(c.Script), "");
    ASSERT_EQ(game.Messages.Shown, (std::vector<TShownMessage>{{WinText(1), mtFlag}}));
    ASSERT_FALSE(atMessage.Players[1].Actions.empty());
    const TAction winning = atMessage.Players[1].Actions.back();
    EXPECT_EQ(winning.Action, ActionMove);
    EXPECT_EQ(winning.Pellet, 0);
    const TPlayedGame& won = game.Game.History().LastGame();
    ASSERT_EQ(won.End, TPlayedEnd::Won);
    ASSERT_FALSE(won.Turns.empty());
    ASSERT_FALSE(won.Turns.back().Played.empty());
    EXPECT_EQ(PlayedText(won.Turns.back().Played.back()), "B2:i9");
}

INSTANTIATE_TEST_SUITE_P(Table, WinAfter,
                         testing::Values(
                             // a move onto a yellow pellet, then the winning move
                             TWinAfterCase{{7, 8}, {8, 8}, "s2 m8,8 m8,9"},
                             // an orange pellet's turn of two sixths, then the winning move
                             TWinAfterCase{{8, 8}, {8, 1}, "s2 p1 r7,8*2 p1 m8,9"},
                             // a pick-up taken back, then the winning move
                             TWinAfterCase{{8, 8}, {7, 8}, "s2 m7,8 u m8,9"}));

} // namespace
