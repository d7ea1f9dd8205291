// The game's history: the entries it keeps for each turn, and whole turns taken back.
#include <gtest/gtest.h>

#include "Invariants.h"
#include "RecordNotation.h"
#include "TestGame.h"

namespace {

// The turns as a record's lines show them: "1. bleu B1:b1 B2".
std::vector<std::string> TurnLines(const TTorvellaGame& game)
{
    std::vector<std::string> lines;
    const std::vector<TPlayedTurn>& turns = game.History().Game().Turns;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        std::string line = std::to_string(i + 1) + (turns[i].Side == 1 ? ". bleu" : ". vert");
        for (const TPlayed& entry : turns[i].Played)
            line += " " + PlayedText(entry);
        lines.push_back(line);
    }
    return lines;
}

struct TEntriesCase {
    const char* Script;
    std::vector<std::string> Lines;
};

class HistoryEntries : public testing::TestWithParam<TEntriesCase> {};

// What the history keeps of a turn: each action with its pawn, and a selection only when nothing
// after it sets the current pawn again; an action and its undo leave the selection made for it.
TEST_P(HistoryEntries, KeepWhatReplayingNeeds)
{
    const TEntriesCase c = GetParam();
    TTestGame game(3);
    ASSERT_EQ(game.Run(c.Script), "");
    EXPECT_EQ(TurnLines(game.Game), c.Lines) << c.Script;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryEntries,
    testing::Values(
        // a dealt board: no turn yet
        TEntriesCase{"n", {}},
        // the opening selection alone
        TEntriesCase{"n s1", {"1. bleu B1"}},
        // a move names the cell entered; the selection is part of it
        TEntriesCase{"n s1 m1,1", {"1. bleu B1:b1"}},
        // taken back: the pawn stays selected
        TEntriesCase{"n s1 m1,1 u", {"1. bleu B1"}},
        // one selection after another: only the last counts
        TEntriesCase{"n s1 s2", {"1. bleu B2"}},
        // back to the pawn that was current: the selections leave nothing
        TEntriesCase{"n s1 m1,1 s2 s1", {"1. bleu B1:b1"}},
        // the other pawn selected, then the action taken back: the action's pawn is current again
        TEntriesCase{"n s1 m1,1 s2 u", {"1. bleu B1"}},
        // two actions by one pawn: the other is made current by the rules, not by a selection
        TEntriesCase{"n s1 m1,1 m1,0", {"1. bleu B1:b1 B1:b0"}},
        TEntriesCase{"n s1 m1,1 m1,0 u", {"1. bleu B1:b1"}},
        TEntriesCase{"n s1 m1,1 m1,0 u u", {"1. bleu B1"}},
        // the undo of a second orange use shows the first pellet again: kept, it is the only way there
        TEntriesCase{"n s1 p1 l1,1*2 p1 p2 r1,1*3 p2 u", {"1. bleu B1:O1:b1g2 B1:O2:b1d3 A"}},
        // the first use taken back too: the turn is back where it was, and so is its line, however
        // many times the player goes round
        TEntriesCase{"n s1 p1 l1,1*2 p1 p2 r1,1*3 p2 u u", {"1. bleu B1"}},
        TEntriesCase{"n s1 p1 l1,1*2 p1 p2 r1,1*3 p2 u u p1 l1,1*2 p1 p2 r1,1*3 p2 u u m1,1", {"1. bleu B1:b1"}},
        // Green opens
        TEntriesCase{"n s4 m8,8", {"1. vert V2:i8"}},
        // a new deal starts a new history
        TEntriesCase{"n s4 m8,8 n", {}}));

// A game of two turns and the start of a third, on a board where each pawn has something to do.
class TakeBack : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Run("n"), "");
        dealt = game.S();
        ASSERT_EQ(game.Run("s1"), "");
        blueBefore.push_back(game.S());
        for (const char* action : {"t", "t", "t"}) {
            ASSERT_EQ(game.Run(action), "");
            blueBefore.push_back(game.S());
        }
        endBlue = game.S();
        ASSERT_EQ(game.Run("s4 t t t t"), "");
        endGreen = game.S();
        ASSERT_EQ(game.Run("s1"), "");
        ASSERT_EQ(game.Game.History().TurnCount(), 3u);
    }

    static std::string Same(const TGameState& want, const TGameState& got, TPelletCompare pellets = TPelletCompare::ByIndex)
    {
        return JoinLines(StateDifferences(want, got, pellets));
    }

    TTestGame game{4};
    TGameState dealt, endBlue, endGreen;
    std::vector<TGameState> blueBefore; // after the opening selection, then after each Blue action
};

// Two games played alike keep histories of their own: the window and the computer tell a game put
// back (a copy, the same revision) from another one put on the board (never the same revision).
TEST(HistoryRevision, SharedOnlyByACopy)
{
    TTestGame first(3), second(3);
    ASSERT_EQ(first.Run("n s1 t"), "");
    ASSERT_EQ(second.Run("n s1 t"), "");
    ASSERT_TRUE(first.S() == second.S());
    EXPECT_NE(first.Game.History().Revision(), second.Game.History().Revision());
    const TGameHistory copy = first.Game.History();
    EXPECT_EQ(copy.Revision(), first.Game.History().Revision());
    const std::uint64_t before = first.Game.History().Revision();
    ASSERT_EQ(first.Run("u"), "");
    EXPECT_GT(first.Game.History().Revision(), before);
    EXPECT_NE(first.Game.History().Revision(), second.Game.History().Revision());
}

// Each turn taken back gives back the state its side took the hand in, to the dealt board.
TEST_F(TakeBack, TurnsGoBackToTheStatesTheyStartedFrom)
{
    game.Game.TakeBackTurn();
    EXPECT_EQ(Same(endGreen, game.S()), "");
    game.Game.TakeBackTurn();
    EXPECT_EQ(Same(endBlue, game.S()), "");
    EXPECT_TRUE(game.S().UndoEnabled);
    game.Game.TakeBackTurn();
    EXPECT_EQ(Same(dealt, game.S()), "");
    EXPECT_FALSE(game.Game.CanTakeBackTurn());
    EXPECT_EQ(game.Game.History().TurnCount(), 0u);
    EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
}

// Against the computer (Green), one press of « Annuler » by Blue: the computer's turn with Blue's
// unstarted one, then Blue's actions one by one as undo takes them back, then the start.
TEST_F(TakeBack, PersonWalksBackThroughTurnsAndOwnActions)
{
    ASSERT_TRUE(game.Game.CanTakeBack(1));
    game.Game.TakeBack(1);
    EXPECT_EQ(Same(endBlue, game.S()), "");
    for (int action = 3; action >= 1; --action) {
        ASSERT_TRUE(game.Game.CanTakeBack(1)) << action;
        game.Game.TakeBack(1);
        game.Finish();
        // The described undo gives back the first hidden pellet of a kind: compared by kind.
        EXPECT_EQ(Same(blueBefore[std::size_t(action - 1)], game.S(), TPelletCompare::ByKind), "") << action;
    }
    ASSERT_TRUE(game.Game.CanTakeBack(1));
    game.Game.TakeBack(1);
    EXPECT_EQ(Same(dealt, game.S()), "");
    EXPECT_FALSE(game.Game.CanTakeBack(1));
    // Played on from there, the history holds the new game only.
    ASSERT_EQ(game.Run("s4 m8,8"), "");
    EXPECT_EQ(game.Game.History().TurnCount(), 1u);
    EXPECT_EQ(game.Game.History().Game().Turns[0].Side, 2);
}

// Shown step by step, the press drops Blue's turn just begun, undoes Green's four actions one by one
// (each animated), leaves the board as Blue's turn ended it, and ends where the press ends at once.
TEST_F(TakeBack, StepByStepEndsWhereThePressEnds)
{
    game.Game.SetAnimations(true);
    ASSERT_TRUE(game.Game.TakeBackStep(1));
    TGameState want = endGreen;
    want.AnimationsOn = true;
    EXPECT_EQ(Same(want, game.S()), "");
    for (std::size_t left = 4; left >= 1; --left) {
        ASSERT_TRUE(game.Game.TakeBackStep(1)) << left;
        EXPECT_TRUE(game.S().Animating) << left;
        game.Finish();
        EXPECT_EQ(game.S().Players[2].Actions.size(), left - 1);
    }
    EXPECT_TRUE(game.Messages.Shown.empty());
    EXPECT_TRUE(game.S().Doors == endBlue.Doors);
    EXPECT_TRUE(game.S().PawnCoord == endBlue.PawnCoord);
    EXPECT_TRUE(game.S().YPelletsCoord == endBlue.YPelletsCoord);
    EXPECT_FALSE(game.Game.TakeBackStep(1));
    game.Game.TakeBack(1);
    want = endBlue;
    want.AnimationsOn = true;
    EXPECT_EQ(Same(want, game.S()), "");
    EXPECT_EQ(game.Game.History().TurnCount(), 1u);
    // Blue's own actions are the undo's, never a step.
    EXPECT_FALSE(game.Game.TakeBackStep(1));
    EXPECT_EQ(Same(want, game.S()), "");
}

// Nothing is taken back during an animation or a power pellet's use, and the option stays as set.
TEST_F(TakeBack, RefusedWhileAnActionIsUnderWayAndKeepsTheAnimationOption)
{
    game.Game.SetAnimations(true);
    const TCellActionRegion candidate = game.S().ActionRegionList.at(0);
    game.Game.PointZone(candidate.CellCoord, candidate.Move ? ActionMove : ActionTurnLeft);
    game.Game.FormMouseDown();
    ASSERT_TRUE(game.S().Animating);
    const TGameState running = game.S();
    EXPECT_FALSE(game.Game.CanTakeBack(1));
    EXPECT_FALSE(game.Game.CanTakeBackTurn());
    game.Game.TakeBack(1);
    game.Game.TakeBackTurn();
    EXPECT_TRUE(game.S() == running);
    game.Finish();
    game.Game.TakeBack(1); // Blue's own action: the undo
    game.Finish();
    game.Game.TakeBack(1);
    TGameState want = endBlue;
    want.AnimationsOn = true;
    EXPECT_EQ(Same(want, game.S()), "");
}

} // namespace
