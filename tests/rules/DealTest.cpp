// Dealing a board: the order of the draws, the start corners, the question before abandoning, the reset.
#include <gtest/gtest.h>

#include "DoorEdges.h"
#include "Invariants.h"
#include "TestGame.h"

namespace {

// The board the draws must give, worked out here from the dealing rules, draw by draw.
TDoors ExpectedDeal(TGenerator& g)
{
    TDoors d;
    auto randomDoors = [&](std::uint8_t& doors) {
        const int r = Random(g, 8);
        if (r == 7)
            return false;
        doors = r == 0 ? 0 : r <= 2 ? DoorLowerLeft : r <= 4 ? DoorDown : DoorLowerRight;
        return true;
    };
    for (int y = 0; y <= 7; ++y)
        for (int x = 1; x <= 8 - y; ++x) {
            std::uint8_t doors = 0;
            if (!randomDoors(doors)) {
                const int r = Random(g, 3);
                doors = r == 0 ? 3 : r == 1 ? 5 : 6;
            }
            d[{x, y}] = doors;
            if (!randomDoors(doors) || doors == 0) {
                if ((doors & DoorLowerLeft) && !(doors & DoorLowerRight))
                    doors |= DoorLowerRight;
                else if ((doors & DoorLowerRight) && !(doors & DoorLowerLeft))
                    doors |= DoorLowerLeft;
            }
            d[{9 - y, 9 - x}] = doors;
        }
    for (int y = 2; y <= 8; ++y) {
        const bool open = Random(g, 2) == 0;
        d[{0, y}] = open ? DoorLowerRight : 0;
        d[{9 - y, 9}] = open ? DoorLowerLeft : 0;
    }
    for (int i = 0; i <= 8; ++i)
        d[{9 - i, i}] = Random(g, 3) == 0 ? DoorDown : 0;
    d[{1, 0}] = DoorLowerRight;
    d[{8, 8}] = DoorLowerRight;
    d[{8, 9}] = (d[{2, 0}] & DoorLowerLeft) ? DoorLowerLeft : 0;
    const int corner = Random(g, 3);
    d[{0, 1}] = corner == 1 ? 0 : DoorLowerRight;
    d[{9, 8}] = corner == 0 ? 0 : DoorLowerLeft;
    SetDoor(d, {9, 7}, {0, 1}, corner != 1);
    SetDoor(d, {1, 1}, {-1, 0}, corner != 0);
    if (Random(g, 2) == 0) {
        d[{1, 1}] |= DoorLowerRight;
        d[{8, 7}] |= DoorLowerRight;
    } else {
        d[{2, 1}] |= DoorLowerLeft;
        d[{8, 8}] |= DoorLowerLeft;
    }
    return d;
}

bool Open(const TDoors& d, TPoint from, TPoint to)
{
    return DoorOpen(d, from, {to.X - from.X, to.Y - from.Y});
}

// Each deal makes its draws in the stated order: the board equals the one worked out from the same draws,
// deal after deal from one generator.
TEST(Deal, DrawsInTheStatedOrder)
{
    TTestGame game(2024);
    TGenerator mirror = game.Generator;
    for (int deal = 0; deal < 200; ++deal) {
        const TDoors expected = ExpectedDeal(mirror);
        game.Deal();
        ASSERT_TRUE(expected == game.S().Doors) << "deal " << deal;
        ASSERT_EQ(game.Generator, mirror) << "deal " << deal << " made a different number of draws";
    }
}

// A second draw of 7 makes the mirror cell the first cell's doors made symmetric: found on a real deal.
TEST(Deal, SecondDrawOfSevenMirrorsTheFirstCellSymmetrically)
{
    int checked = 0;
    for (unsigned seed = 1; seed < 400 && checked < 3; ++seed) {
        // Pair (3,0) and its mirror (9,6), untouched by the later steps: draws 5 and 6 of a deal
        // (pairs (1,0) and (2,0) come first, each with two draws when the first is not 7).
        TGenerator probe(seed);
        int draws[6];
        for (int& d : draws)
            d = Random(probe, 8);
        if (draws[0] == 7 || draws[2] == 7 || draws[4] < 1 || draws[4] > 6 || draws[5] != 7)
            continue;
        TTestGame game(seed);
        game.Deal();
        const std::uint8_t first = draws[4] <= 2 ? DoorLowerLeft : draws[4] <= 4 ? DoorDown : DoorLowerRight;
        const std::uint8_t symmetric = first == DoorDown ? DoorDown : DoorLowerLeft | DoorLowerRight;
        EXPECT_EQ(int(game.S().Doors[TPoint{3, 0}]), int(first)) << "seed " << seed;
        EXPECT_EQ(int(game.S().Doors[TPoint{9, 6}]), int(symmetric)) << "seed " << seed;
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

// The start corners on many boards: the doors the players rely on at the start, and none on the boundary.
TEST(Deal, StartCornersHoldOnEveryBoard)
{
    TTestGame game(99);
    int corner[3] = {0, 0, 0}, wayOut[2] = {0, 0}, secondStep[2] = {0, 0};
    for (int deal = 0; deal < 500; ++deal) {
        game.Deal();
        const TDoors& d = game.S().Doors;
        auto at = [&](int x, int y) { return int(d[TPoint{x, y}]); };
        SCOPED_TRACE("deal " + std::to_string(deal));
        ASSERT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
        EXPECT_EQ(at(1, 0), DoorLowerRight);
        EXPECT_TRUE(at(8, 8) & DoorLowerRight);
        EXPECT_FALSE(at(8, 8) & DoorDown);
        EXPECT_EQ(at(8, 9) & ~DoorLowerLeft, 0);
        EXPECT_EQ(at(9, 8) & ~DoorLowerLeft, 0);
        EXPECT_EQ(at(0, 1) & ~DoorLowerRight, 0);
        // pawn 1 can always step to (1,1), pawn 4 to (8,8)
        EXPECT_TRUE(Open(d, {1, 0}, {1, 1}));
        EXPECT_TRUE(Open(d, {8, 9}, {8, 8}));
        // pawn 1 to (2,0) exactly when pawn 4 to (7,9)
        EXPECT_EQ(Open(d, {1, 0}, {2, 0}), Open(d, {8, 9}, {7, 9}));
        ++secondStep[Open(d, {1, 0}, {2, 0})];
        // pawn 2 to (0,2), (1,1) or both, and pawn 3 correspondingly to (9,7), (8,8) or both
        const bool down = Open(d, {0, 1}, {0, 2}), across = Open(d, {0, 1}, {1, 1});
        EXPECT_TRUE(down || across);
        EXPECT_EQ(Open(d, {9, 8}, {9, 7}), down);
        EXPECT_EQ(Open(d, {9, 8}, {8, 8}), across);
        ++corner[down && across ? 2 : across ? 1 : 0];
        // one more way out of (1,1) and of (8,8), on corresponding sides
        const bool below = Open(d, {1, 1}, {1, 2}) && Open(d, {8, 8}, {8, 7});
        const bool beside = Open(d, {1, 1}, {2, 1}) && Open(d, {8, 8}, {7, 8});
        EXPECT_TRUE(below || beside);
        ++wayOut[beside];
        // no door between a side's two start cells
        EXPECT_FALSE(Open(d, {1, 0}, {0, 1}));
        EXPECT_FALSE(Open(d, {9, 8}, {8, 9}));
    }
    for (int n : corner)
        EXPECT_GT(n, 100);
    EXPECT_GT(wayOut[0], 150);
    EXPECT_GT(wayOut[1], 150);
    EXPECT_GT(secondStep[0], 50);
    EXPECT_GT(secondStep[1], 50);
}

// A board depends only on the draws: the same generator state deals the same board, even after a game
// whose rotations rewrote doors of the centre line.
TEST(Deal, SameDrawsGiveTheSameBoardWhateverCameBefore)
{
    TTestGame fresh(5);
    TTestGame played(5);
    played.Deal();
    // Turn every inner cell of the board a step, which rewrites doors all along the centre line.
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            WriteCellDoors(played.Edit().Doors, {x, y}, RotateDoorCode(GetCellDoors(played.S().Doors, {x, y}), ActionTurnLeft));
    played.Edit().Doors[{5, 4}] |= DoorLowerLeft | DoorLowerRight;
    played.Edit().Doors[{9, 0}] |= DoorLowerLeft | DoorLowerRight;
    fresh.Generator = played.Generator;
    fresh.Deal();
    played.Deal();
    EXPECT_EQ(fresh.S().Doors, played.S().Doors);
}

struct TQuestionCase {
    const char* Script; // how the game stands before "Jouer"
    int Answer;
    bool Asked;
    bool Deals;
};

class AbandonQuestion : public testing::TestWithParam<TQuestionCase> {};

TEST_P(AbandonQuestion, OnlyOuiAbandonsAGameUnderWay)
{
    const TQuestionCase c = GetParam();
    TTestGame game(31);
    ASSERT_EQ(game.Run(c.Script), "");
    const TGameState before = game.S();
    const TGenerator generator = game.Generator;
    game.Messages.Shown.clear();
    game.Deal(c.Answer);
    if (c.Asked)
        EXPECT_EQ(game.Messages.Shown, (std::vector<TShownMessage>{{GameTexts::AbandonQuestion, mtQuestion}}));
    else
        EXPECT_TRUE(game.Messages.Shown.empty());
    if (c.Deals) {
        EXPECT_EQ(game.S().GameMode, ModeDealt);
        EXPECT_NE(game.Generator, generator);
        EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
    } else {
        EXPECT_TRUE(game.S() == before) << JoinLines(StateDifferences(before, game.S()));
        EXPECT_EQ(game.Generator, generator);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AbandonQuestion,
                         testing::Values(
                             // before the first game nothing is asked
                             TQuestionCase{"", mrNo, false, true},
                             // a dealt board that nobody started is dealt again without a question
                             TQuestionCase{"n", mrNo, false, true},
                             // Blue playing: Oui abandons
                             TQuestionCase{"n s1", mrYes, true, true},
                             // Blue playing: Non keeps everything
                             TQuestionCase{"n s1 m1,1", mrNo, true, false},
                             // Green playing: any answer but Oui keeps the game
                             TQuestionCase{"n s4", mrCancel, true, false},
                             TQuestionCase{"n s4 m8,8", mrOk, true, false},
                             // Green playing: Oui abandons
                             TQuestionCase{"n s4 m8,8", mrYes, true, true}));

// Everything goes back to the start after a deal, whatever the game had reached.
TEST(Deal, ResetsEverythingOfTheGameBefore)
{
    TTestGame game(8);
    ASSERT_EQ(game.Run("n s1 m1,1"), "");
    TGameState& s = game.Edit();
    s.Players[1].NbYPellets = 2;
    s.Players[2].NbYPellets = 1;
    s.Players[2].RemainingActions = -1;
    s.YPelletsCoord[3].X = -s.YPelletsCoord[3].X;
    s.ORPellets[2].Visible = false;
    s.ORPellets[7].Visible = false;
    s.PawnCoord[3] = {5, 7};
    game.Deal();
    EXPECT_EQ(game.S().GameMode, ModeDealt);
    std::vector<std::string> out;
    invariants::CheckFreshBoard(game.S(), out);
    EXPECT_EQ(out, std::vector<std::string>{});
    EXPECT_FALSE(game.S().UndoEnabled);
    EXPECT_EQ(game.S().CounterText[1], "");
    EXPECT_EQ(game.S().CounterText[2], "");
}

// "Jouer" is refused while a power pellet is in use or an animation runs: nothing asked, nothing drawn.
TEST(Deal, RefusedDuringPelletUseOrAnimation)
{
    for (const char* script : {"n s1 m1,1 p1", "n a1 s1"}) {
        TTestGame game(12);
        ASSERT_EQ(game.Run(script), "");
        if (std::string(script).find("a1") != std::string::npos) {
            game.Game.PointZone({1, 1}, ActionMove);
            game.Game.FormMouseDown();
            ASSERT_TRUE(game.S().Animating);
        } else {
            ASSERT_NE(game.S().PelletInUse, 0) << "the orange pellet should be usable next to (1,1)";
        }
        const TGameState before = game.S();
        const TGenerator generator = game.Generator;
        game.Messages.Shown.clear();
        game.Game.btnPlayClick();
        EXPECT_TRUE(game.Messages.Shown.empty()) << script;
        EXPECT_TRUE(game.S() == before) << script << "\n" << JoinLines(StateDifferences(before, game.S()));
        EXPECT_EQ(game.Generator, generator) << script;
    }
}

} // namespace
