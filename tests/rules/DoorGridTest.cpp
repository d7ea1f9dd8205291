// Door codes: one-step turns of a code, reading a cell's six edges, writing them back, opening them.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "DoorEdges.h"
#include "DoorGrid.h"

namespace {

struct TTurnCase {
    std::uint8_t Code;
    TActionType Direction;
    std::uint8_t Expected;
};

class OneStepTurn : public testing::TestWithParam<TTurnCase> {};

TEST_P(OneStepTurn, MovesEveryDoorOneEdge)
{
    const TTurnCase c = GetParam();
    EXPECT_EQ(int(RotateDoorCode(c.Code, c.Direction)), int(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Table, OneStepTurn,
                         testing::Values(
                             // a lone lower-left door goes down when turned left
                             TTurnCase{1, ActionTurnLeft, 2},
                             // a lone lower-left door goes to the upper-left when turned right
                             TTurnCase{1, ActionTurnRight, 32},
                             // the upper-left door wraps round to the lower-left when turned left
                             TTurnCase{32, ActionTurnLeft, 1},
                             // a cell with no door stays without doors both ways
                             TTurnCase{0, ActionTurnLeft, 0}, TTurnCase{0, ActionTurnRight, 0},
                             // a cell with all six doors stays so both ways
                             TTurnCase{63, ActionTurnLeft, 63}, TTurnCase{63, ActionTurnRight, 63},
                             // two doors move together: lower-left + lower-right
                             TTurnCase{5, ActionTurnLeft, 10}, TTurnCase{5, ActionTurnRight, 34},
                             // the up door (16) turns to the upper-left (32) leftwards, upper-right (8) rightwards
                             TTurnCase{16, ActionTurnLeft, 32}, TTurnCase{16, ActionTurnRight, 8}));

// Every code: six steps either way give it back, a left step undoes a right one, and the doors are kept.
TEST(DoorCode, SixStepsGiveBackEveryCodeAndTurnsKeepTheDoorCount)
{
    for (int code = 0; code < 64; ++code) {
        std::uint8_t left = std::uint8_t(code), right = std::uint8_t(code);
        for (int step = 0; step < 6; ++step) {
            left = RotateDoorCode(left, ActionTurnLeft);
            right = RotateDoorCode(right, ActionTurnRight);
            ASSERT_LT(left, 64);
            ASSERT_EQ(std::popcount(left), std::popcount(unsigned(code))) << code;
            ASSERT_EQ(std::popcount(right), std::popcount(unsigned(code))) << code;
        }
        EXPECT_EQ(left, code);
        EXPECT_EQ(right, code);
        EXPECT_EQ(RotateDoorCode(RotateDoorCode(std::uint8_t(code), ActionTurnLeft), ActionTurnRight), code);
    }
}

// A grid of random lower doors on every board cell.
TDoors RandomGrid(std::mt19937& generator)
{
    TDoors doors;
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x)
            doors[{x, y}] = IsBoardCell({x, y}) ? std::uint8_t(generator() % 8) : 0;
    return doors;
}

bool IsEdgeOf(TPoint cell, TPoint owner, std::uint8_t bit)
{
    for (TPoint d : NeighbourSteps) {
        const TEdgeSlot slot = EdgeSlot(cell, d);
        if (slot.Cell == owner && slot.Bit == bit)
            return true;
    }
    return false;
}

// Reading a code gathers the six edges, counterclockwise from the lower-left one.
TEST(DoorCode, ReadsTheSixEdgesOfEveryInnerCell)
{
    std::mt19937 generator(7);
    for (int round = 0; round < 20; ++round) {
        const TDoors doors = RandomGrid(generator);
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x)
                ASSERT_EQ(int(GetCellDoors(doors, {x, y})), int(DoorCodeOf(doors, {x, y}))) << x << "," << y;
    }
}

// Writing a code back changes the cell's six edges to the code and not one other door bit anywhere.
TEST(DoorCode, WriteBackChangesExactlyTheSixEdges)
{
    std::mt19937 generator(11);
    for (int round = 0; round < 200; ++round) {
        const TDoors before = RandomGrid(generator);
        const TPoint cell{int(generator() % 8) + 1, int(generator() % 8) + 1};
        const std::uint8_t code = std::uint8_t(generator() % 64);
        TDoors after = before;
        WriteCellDoors(after, cell, code);
        EXPECT_EQ(int(DoorCodeOf(after, cell)), int(code));
        EXPECT_EQ(int(GetCellDoors(after, cell)), int(code));
        for (int y = 0; y < BoardDimension; ++y)
            for (int x = 0; x < BoardDimension; ++x)
                for (std::uint8_t bit : {DoorLowerLeft, DoorDown, DoorLowerRight})
                    if (const TPoint c{x, y}; !IsEdgeOf(cell, c, bit)) {
                        ASSERT_EQ(before[c] & bit, after[c] & bit)
                            << "cell " << cell.X << "," << cell.Y << " code " << int(code) << " touched " << x << "," << y;
                    }
    }
}

// Writing back the code just read leaves the grid as it was.
TEST(DoorCode, WritingBackTheCodeReadChangesNothing)
{
    std::mt19937 generator(13);
    for (int round = 0; round < 20; ++round) {
        const TDoors before = RandomGrid(generator);
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x) {
                TDoors after = before;
                WriteCellDoors(after, {x, y}, GetCellDoors(after, {x, y}));
                ASSERT_EQ(after, before);
            }
    }
}

// Opening a cell's doors for the rotation overlay sets its six edges and touches nothing else.
TEST(DoorCode, OpeningACellTouchesOnlyItsEdges)
{
    std::mt19937 generator(17);
    for (int round = 0; round < 100; ++round) {
        const TDoors before = RandomGrid(generator);
        const TPoint cell{int(generator() % 8) + 1, int(generator() % 8) + 1};
        TDoors after = before;
        OpenCellDoors(after, cell);
        EXPECT_EQ(int(DoorCodeOf(after, cell)), int(AllDoorsOpen));
        for (int y = 0; y < BoardDimension; ++y)
            for (int x = 0; x < BoardDimension; ++x)
                for (std::uint8_t bit : {DoorLowerLeft, DoorDown, DoorLowerRight})
                    if (const TPoint c{x, y}; !IsEdgeOf(cell, c, bit)) {
                        ASSERT_EQ(before[c] & bit, after[c] & bit);
                    }
    }
}

} // namespace
