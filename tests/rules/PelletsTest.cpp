// Power pellets (several steps as one action, holding to repeat, spending) and yellow pellets.
#include <gtest/gtest.h>

#include "Invariants.h"
#include "TestGame.h"

namespace {

std::uint8_t Turned(std::uint8_t code, int netRightSteps)
{
    for (int i = 0; i < ((netRightSteps % 6) + 6) % 6; ++i)
        code = RotateDoorCode(code, ActionTurnRight);
    return code;
}

// Blue to play, pawn 1 selected on (4,4) with one door towards (3,4); (5,4) has one door on its far side.
class Pellets : public testing::Test {
protected:
    void Build(bool animations)
    {
        game.Deal();
        game.Game.SetAnimations(animations);
        TGameState& s = game.Edit();
        s.Doors = {};
        s.PawnCoord[1] = Pawn;
        s.YPelletsCoord[3].X = -s.YPelletsCoord[3].X; // the pellet of (4,4) was taken and spent before
        SetDoor(s.Doors, Pawn, {-1, 0}, true);  // (4,4) - (3,4)
        SetDoor(s.Doors, Cell, {1, 0}, true);   // (5,4) - (6,4)
        game.GiveHand(1);
        ASSERT_EQ(game.Select(1), "");
    }

    static constexpr TPoint Pawn{4, 4};
    static constexpr TPoint Cell{5, 4};
    TTestGame game{21};
};

struct TUseCase {
    const char* Script;   // run after the position is built; pellet 1 is orange, 3 red
    int Pellet;           // the pellet used
    bool Animations;
    int NetRight;         // net steps to the right, for the turned cell
    TActionType Recorded; // ActionNone: cancelled
    int Steps;
    bool PelletStays;
};

class PelletUse : public Pellets, public testing::WithParamInterface<TUseCase> {};

TEST_P(PelletUse, RecordsOneActionOfTheNetSteps)
{
    const TUseCase c = GetParam();
    Build(c.Animations);
    const TPoint turned = KindOfPowerPellet(c.Pellet) == PelletRed ? Pawn : Cell;
    const std::uint8_t before = DoorCodeOf(game.S().Doors, turned);
    ASSERT_EQ(game.Run(c.Script), "");
    const TGameState& s = game.S();
    EXPECT_EQ(s.PelletInUse, 0);
    EXPECT_EQ(int(DoorCodeOf(s.Doors, turned)), int(Turned(before, c.NetRight)));
    EXPECT_EQ(s.ORPellets[c.Pellet].Visible, c.PelletStays);
    if (c.Recorded == ActionNone) {
        EXPECT_TRUE(s.Players[1].Actions.empty());
        EXPECT_EQ(s.Players[1].RemainingActions, 3);
        EXPECT_FALSE(s.UndoEnabled);
    } else {
        EXPECT_EQ(s.Players[1].Actions, (TActionList{{c.Recorded, turned, 1, c.Steps}}));
        EXPECT_EQ(s.Players[1].RemainingActions, 2);
        EXPECT_EQ(s.CounterText[1], "2");
        EXPECT_TRUE(s.UndoEnabled);
    }
    EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, PelletUse,
    testing::Values(
        // seven steps right, held down: one step recorded, the orange pellet stays
        TUseCase{"p1 r5,4*7 p1", 1, false, 7, ActionTurnRight, 1, true},
        TUseCase{"p1 r5,4*7 p1", 1, true, 7, ActionTurnRight, 1, true},
        // the same with the red pellet on the pawn's own cell: spent
        TUseCase{"p3 r4,4*7 p3", 3, false, 7, ActionTurnRight, 1, false},
        TUseCase{"p3 r4,4*7 p3", 3, true, 7, ActionTurnRight, 1, false},
        // five single clicks left: five steps recorded, the pellet spent
        TUseCase{"p1 l5,4 l5,4 l5,4 l5,4 l5,4 p1", 1, false, -5, ActionTurnLeft, 5, false},
        TUseCase{"p1 l5,4*2 l5,4*3 p1", 1, true, -5, ActionTurnLeft, 5, false},
        TUseCase{"p3 l4,4*5 p3", 3, true, -5, ActionTurnLeft, 5, false},
        // three right and three left, or six right, or no step: cancelled at no cost
        TUseCase{"p1 r5,4*3 l5,4*3 p1", 1, false, 0, ActionNone, 0, true},
        TUseCase{"p3 r4,4*6 p3", 3, true, 0, ActionNone, 0, true},
        TUseCase{"p1 p1", 1, false, 0, ActionNone, 0, true},
        // two right, one left: one net step; orange stays, red is spent
        TUseCase{"p1 r5,4*2 l5,4 p1", 1, true, 1, ActionTurnRight, 1, true},
        TUseCase{"p3 r4,4 r4,4 l4,4 p3", 3, false, 1, ActionTurnRight, 1, false},
        // two left is two steps: the orange pellet is spent
        TUseCase{"p1 l5,4*2 p1", 1, false, -2, ActionTurnLeft, 2, false}));

// Arming a pellet: undo off, every other pellet inert, turns only; the first step fixes an orange
// pellet's cell for the rest of the use, even when the count comes back to 0.
TEST_F(Pellets, ArmingAndTheFirstStepNarrowTheCandidates)
{
    Build(false);
    ASSERT_EQ(game.Run("t"), ""); // one action first, so that undo was enabled
    ASSERT_TRUE(game.S().UndoEnabled);
    ASSERT_EQ(game.Run("p1"), "");
    const TGameState& s = game.S();
    EXPECT_EQ(s.PelletInUse, 1);
    EXPECT_FALSE(s.UndoEnabled);
    for (int i = 2; i <= PowerPelletCount; ++i)
        EXPECT_FALSE(s.ORPellets[i].Clickable) << i;
    ASSERT_GE(s.ActionRegionList.size(), 2u);
    for (const TCellActionRegion& e : s.ActionRegionList)
        EXPECT_TRUE(e.TurnLeft && !e.Move);
    ASSERT_EQ(game.Run("r5,4"), "");
    EXPECT_EQ(s.ActionRegionList, (TActionRegionList{{Cell, true, false}}));
    ASSERT_EQ(game.Run("l5,4"), "");
    EXPECT_EQ(s.PendingAction.Pellet, 0);
    EXPECT_EQ(s.ActionRegionList, (TActionRegionList{{Cell, true, false}}));
    // cancelled: undo stays off until the next recorded action
    ASSERT_EQ(game.Run("p1"), "");
    EXPECT_FALSE(s.UndoEnabled);
    EXPECT_EQ(s.Players[1].Actions.size(), 1u);
    ASSERT_EQ(game.Run("t"), "");
    EXPECT_TRUE(s.UndoEnabled);
}

// Pointing at a cell that is no candidate between two steps names no action and does not change the
// cell that the use records (found by random play).
TEST_F(Pellets, PointingElsewhereDoesNotRetargetTheUse)
{
    Build(false);
    ASSERT_EQ(game.Run("p1 r5,4*2"), "");
    game.Game.PointZone({8, 2}, ActionTurnRight);
    EXPECT_EQ(game.S().PendingAction.Action, ActionNone);
    EXPECT_EQ(game.S().PendingAction.CellCoord, Cell);
    ASSERT_EQ(game.Run("p1"), "");
    EXPECT_EQ(game.S().Players[1].Actions, (TActionList{{ActionTurnRight, Cell, 1, 2}}));
}

// Holding the button: each spin's end (animations on) or each 500 ms tick (off) makes one more step,
// and the release ends the step without recording anything until the pellet is clicked.
TEST_F(Pellets, HoldingRepeatsStepsWithAndWithoutAnimations)
{
    for (bool animations : {true, false}) {
        Build(animations);
        const std::uint8_t before = DoorCodeOf(game.S().Doors, Cell);
        ASSERT_EQ(game.Run("p1"), "");
        game.Game.PointZone(Cell, ActionTurnRight);
        game.Game.FormMouseDown();
        for (int step = 1; step <= 3; ++step) {
            if (animations) {
                ASSERT_TRUE(game.S().Animating);
                ASSERT_TRUE(game.Game.aRotateFinish(true)) << "spin " << step << " should repeat";
            } else {
                ASSERT_TRUE(game.S().Repeating);
                // the board shows each step as it is made
                ASSERT_EQ(int(DoorCodeOf(game.S().Doors, Cell)), int(Turned(before, step)));
                ASSERT_TRUE(game.Game.tRepeatTimer(true));
            }
            // with animations off the press made the first step and each tick one more
            EXPECT_EQ(game.S().PendingAction.Pellet, animations ? step : step + 1);
        }
        if (animations) {
            EXPECT_FALSE(game.Game.aRotateFinish(false));
            EXPECT_FALSE(game.Game.EndRotationStep(false));
        } else {
            EXPECT_FALSE(game.Game.tRepeatTimer(false));
        }
        EXPECT_FALSE(game.S().Animating || game.S().Repeating);
        EXPECT_EQ(game.S().PendingAction.Pellet, 4);
        EXPECT_EQ(int(DoorCodeOf(game.S().Doors, Cell)), int(Turned(before, 4)));
        EXPECT_TRUE(game.S().Players[1].Actions.empty());
        ASSERT_EQ(game.Run("p1"), "");
        // four steps right are recorded as four right (not two left)
        EXPECT_EQ(game.S().Players[1].Actions, (TActionList{{ActionTurnRight, Cell, 1, 4}}));
    }
}

// Without pellet mode, holding the button makes no second step.
TEST_F(Pellets, HoldingAnOrdinaryTurnMakesOneStep)
{
    for (bool animations : {true, false}) {
        Build(animations);
        game.Game.PointZone(Cell, ActionTurnRight);
        game.Game.FormMouseDown();
        EXPECT_FALSE(game.S().Repeating);
        if (animations) {
            EXPECT_FALSE(game.Game.aRotateFinish(true));
            EXPECT_FALSE(game.Game.EndRotationStep(true));
        }
        EXPECT_EQ(game.S().Players[1].Actions, (TActionList{{ActionTurnRight, Cell, 1, 0}}));
    }
}

// A red pellet may turn the pawn's cell even with all six doors: nothing changes on the board, but the
// use is recorded and the pellet spent.
TEST_F(Pellets, RedPelletTurnsACellWithAllDoors)
{
    Build(false);
    SetDoorCode(game.Edit().Doors, Pawn, AllDoorsOpen);
    ASSERT_EQ(game.Select(2), "");
    ASSERT_EQ(game.Select(1), ""); // candidates recomputed for the new doors
    ASSERT_TRUE(game.S().ORPellets[3].Clickable);
    const TDoors doors = game.S().Doors;
    ASSERT_EQ(game.Run("p3 r4,4*2 p3"), "");
    EXPECT_EQ(game.S().Doors, doors);
    EXPECT_EQ(game.S().Players[1].Actions, (TActionList{{ActionTurnRight, Pawn, 1, 2}}));
    EXPECT_FALSE(game.S().ORPellets[3].Visible);
    EXPECT_TRUE(game.S().ORPellets[4].Visible);
}

// Both orange pellets may be spent in one turn.
TEST_F(Pellets, BothOrangePelletsInOneTurn)
{
    Build(false);
    ASSERT_EQ(game.Run("p1 r5,4*2 p1 p2 l5,4*3 p2"), "");
    EXPECT_FALSE(game.S().ORPellets[1].Visible);
    EXPECT_FALSE(game.S().ORPellets[2].Visible);
    EXPECT_EQ(game.S().Players[1].RemainingActions, 1);
}

// Spending a yellow pellet: one more action, one pellet fewer, a record, undo enabled; pawn and board kept.
TEST_F(Pellets, YellowPelletGivesAnAction)
{
    Build(false);
    game.Edit().Players[1].NbYPellets = 2;
    const TGameState before = game.S();
    ASSERT_EQ(game.Run("y1"), "");
    const TGameState& s = game.S();
    EXPECT_EQ(s.Players[1].RemainingActions, 4);
    EXPECT_EQ(s.CounterText[1], "4");
    EXPECT_EQ(s.Players[1].NbYPellets, 1);
    ASSERT_EQ(s.Players[1].Actions.size(), 1u);
    EXPECT_EQ(s.Players[1].Actions[0].Action, ActionYPellet);
    EXPECT_TRUE(s.UndoEnabled);
    EXPECT_EQ(s.CurPawn, before.CurPawn);
    EXPECT_EQ(s.Doors, before.Doors);
    EXPECT_EQ(s.ActionRegionList, before.ActionRegionList);
}

// A side at 0 may still spend a yellow pellet: one action again, but no pawn and inert power pellets
// until a pawn is selected.
TEST_F(Pellets, YellowPelletAfterTheBudgetIsSpent)
{
    Build(false);
    SetDoor(game.Edit().Doors, {0, 1}, {0, 1}, true); // pawn 2 may step down to (0,2)
    game.Edit().Players[1].NbYPellets = 1;
    ASSERT_EQ(game.Run("t s2 m0,2 t"), "");
    ASSERT_EQ(game.S().Players[1].RemainingActions, 0);
    ASSERT_EQ(game.Run("y1"), "");
    EXPECT_EQ(game.S().Players[1].RemainingActions, 1);
    EXPECT_EQ(game.S().CurPawn, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(game.S().ORPellets[i].Clickable);
    EXPECT_EQ(game.Game.OfferedPawns(), (std::vector<int>{1, 2}));
    EXPECT_EQ(game.Select(1), "");
}

} // namespace
