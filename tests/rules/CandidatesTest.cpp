// Candidates: which neighbours the current pawn may turn or enter, in which order, and the power pellets' cursors.
#include <gtest/gtest.h>

#include "CandidateOracle.h"
#include "TestGame.h"

namespace {

// A dealt game whose board is replaced by a hand-made one; pawns placed by the test.
class Candidates : public testing::Test {
protected:
    void SetUp() override
    {
        game.Deal();
        game.Edit().Doors = {};
    }

    // Opens the edge between two neighbouring cells.
    void Open(TPoint a, TPoint b) { SetDoor(game.Edit().Doors, a, {b.X - a.X, b.Y - a.Y}, true); }
    // Gives a cell one door on its far side, towards a cell that is not next to the pawn at `from`,
    // so that it may be turned without opening anything around the pawn.
    void GiveADoorAwayFrom(TPoint cell, TPoint from)
    {
        auto nextToPawn = [&](TPoint n) {
            for (TPoint d : NeighbourSteps)
                if (Plus(from, d) == n)
                    return true;
            return n == from;
        };
        for (TPoint d : NeighbourSteps)
            if (IsBoardCell(Plus(cell, d)) && !nextToPawn(Plus(cell, d))) {
                SetDoor(game.Edit().Doors, cell, d, true);
                return;
            }
        ADD_FAILURE() << "no far side";
    }

    // Blue to play; pawn 1 on `at` is selected. The other pawns are parked far away unless placed.
    const TActionRegionList& SelectBlue(TPoint at)
    {
        game.Edit().PawnCoord[1] = at;
        game.GiveHand(1);
        EXPECT_EQ(game.Select(1), "");
        return game.S().ActionRegionList;
    }

    void OtherSideDid(TActionType kind, TPoint cell, int pellet = 0)
    {
        game.Edit().Players[2].Actions.push_back({kind, cell, 3, pellet});
    }

    TTestGame game{3};
};

using TList = TActionRegionList;

// The start cell (1,0): only (2,0), a border cell and so only entered, and (1,1) can be candidates.
TEST_F(Candidates, StartCellOffersOnlyItsTwoInnerWays)
{
    Open({1, 0}, {2, 0});
    Open({1, 0}, {1, 1});
    Open({1, 0}, {0, 1}); // pawn 2 stands there
    EXPECT_EQ(SelectBlue({1, 0}), (TList{{{2, 0}, false, true}, {{1, 1}, true, true}}));
}

// All six neighbours turnable and open: the entries come clockwise from the upper-left.
TEST_F(Candidates, EntriesFollowTheNeighboursClockwiseFromUpperLeft)
{
    const TPoint at{4, 4};
    for (TPoint d : NeighbourSteps)
        Open(at, Plus(at, d));
    EXPECT_EQ(SelectBlue(at), (TList{{{4, 3}, true, true},
                                     {{5, 3}, true, true},
                                     {{5, 4}, true, true},
                                     {{4, 5}, true, true},
                                     {{3, 5}, true, true},
                                     {{3, 4}, true, true}}));
}

// A closed door still lets a neighbour with doors be turned; a neighbour without any door is no candidate.
TEST_F(Candidates, WallsLeaveTurnsAndCodeZeroLeavesNothing)
{
    const TPoint at{4, 4};
    GiveADoorAwayFrom({5, 4}, at);
    // (4,5) has no door at all
    EXPECT_EQ(SelectBlue(at), (TList{{{5, 4}, true, false}}));
}

// A neighbour with all six doors can be entered but turning it would change nothing; its doors give
// the two cells beside it one door each, which makes them turnable.
TEST_F(Candidates, AllSixDoorsOfferOnlyTheMove)
{
    const TPoint at{4, 4};
    for (TPoint d : NeighbourSteps)
        Open({5, 4}, Plus({5, 4}, d));
    EXPECT_EQ(SelectBlue(at), (TList{{{5, 3}, true, false}, {{5, 4}, false, true}, {{4, 5}, true, false}}));
}

// A neighbour holding a pawn of either side is never a candidate, open door or not.
TEST_F(Candidates, PawnsBarTheirCells)
{
    const TPoint at{4, 4};
    for (TPoint d : NeighbourSteps)
        Open(at, Plus(at, d));
    game.Edit().PawnCoord[2] = {4, 3};
    game.Edit().PawnCoord[3] = {5, 4};
    game.Edit().PawnCoord[4] = {3, 5};
    EXPECT_EQ(SelectBlue(at), (TList{{{5, 3}, true, true}, {{4, 5}, true, true}, {{3, 4}, true, true}}));
}

// Border neighbours are entered through an open door and never turned.
TEST_F(Candidates, BorderCellsAreOnlyEntered)
{
    const TPoint at{1, 3};
    Open(at, {0, 3});
    Open({0, 4}, {0, 5}); // (0,4) has a door but none towards the pawn
    GiveADoorAwayFrom({0, 4}, at);
    EXPECT_EQ(SelectBlue(at), (TList{{{0, 3}, false, true}}));
}

// What the other side did in its last turn: its turns bar the cell (plain or with a pellet), its moves
// and yellow pellets do not; one's own turns of this turn do not either.
struct TLastTurnCase {
    const char* What;
    TActionType Kind;
    int Pellet;
    bool OwnSide;
    bool DoorOpen;
    TList Expected;
};

class LastTurnRecords : public Candidates, public testing::WithParamInterface<TLastTurnCase> {};

TEST_P(LastTurnRecords, BarOnlyTheOtherSidesTurns)
{
    const TLastTurnCase c = GetParam();
    const TPoint at{4, 4}, cell{5, 4};
    GiveADoorAwayFrom(cell, at);
    if (c.DoorOpen)
        Open(at, cell);
    game.Edit().PawnCoord[1] = at;
    game.GiveHand(1);
    if (c.OwnSide)
        game.Edit().Players[1].Actions.push_back({c.Kind, cell, 1, c.Pellet});
    else
        OtherSideDid(c.Kind, cell, c.Pellet);
    // keep the budget consistent with the own records
    game.Edit().Players[1].RemainingActions -= int(game.S().Players[1].Actions.size());
    ASSERT_EQ(game.Select(1), "");
    EXPECT_EQ(game.S().ActionRegionList, c.Expected) << c.What;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LastTurnRecords,
    testing::Values(
        TLastTurnCase{"other side's left turn, wall", ActionTurnLeft, 0, false, false, {}},
        TLastTurnCase{"other side's right turn, open door", ActionTurnRight, 0, false, true, {{{5, 4}, false, true}}},
        TLastTurnCase{"other side's pellet turn of 4 steps", ActionTurnLeft, 4, false, true, {{{5, 4}, false, true}}},
        TLastTurnCase{"other side's move from that cell", ActionMove, 0, false, false, {{{5, 4}, true, false}}},
        TLastTurnCase{"other side's yellow pellet naming that cell", ActionYPellet, 0, false, true, {{{5, 4}, true, true}}},
        TLastTurnCase{"own turn of this turn", ActionTurnLeft, 0, true, true, {{{5, 4}, true, true}}}));

// Orange pellet mode: only turns, of exactly the cells an ordinary action could turn; no moves.
TEST_F(Candidates, OrangePelletModeOffersTurnsOnly)
{
    const TPoint at{4, 4};
    for (TPoint d : NeighbourSteps)
        Open(at, Plus(at, d));
    for (TPoint d : NeighbourSteps) // (4,3) gets all six doors: enterable, not turnable
        Open({4, 3}, Plus({4, 3}, d));
    OtherSideDid(ActionTurnRight, {5, 3});
    SelectBlue(at);
    ASSERT_TRUE(game.S().ORPellets[1].Clickable);
    game.Game.rPelletClick(1);
    EXPECT_EQ(game.S().ActionRegionList,
              (TList{{{5, 4}, true, false}, {{4, 5}, true, false}, {{3, 5}, true, false}, {{3, 4}, true, false}}));
}

struct TCursorCase {
    const char* What;
    TPoint At;
    TPoint Turnable;      // a neighbour given a door on its far side, or (-1,-1)
    std::uint8_t OwnCode; // the pawn's own cell's doors (inner cells only)
    bool OwnCellTurnedByOther;
    bool Orange, Red;
};

class PelletCursors : public Candidates, public testing::WithParamInterface<TCursorCase> {};

// The side's orange pellets need a turnable candidate; its red ones an inner own cell with a door.
// Pawn 2 stands on the upper-right neighbour, so a door that way offers nothing.
TEST_P(PelletCursors, FollowTheCandidates)
{
    const TCursorCase c = GetParam();
    game.Edit().PawnCoord[2] = Plus(c.At, {1, 0});
    if (IsInnerCell(c.At))
        SetDoorCode(game.Edit().Doors, c.At, c.OwnCode);
    if (c.Turnable.X >= 0)
        GiveADoorAwayFrom(c.Turnable, c.At);
    if (c.OwnCellTurnedByOther)
        OtherSideDid(ActionTurnLeft, c.At);
    SelectBlue(c.At);
    const TGameState& s = game.S();
    EXPECT_EQ(s.ORPellets[1].Clickable, c.Orange) << c.What;
    EXPECT_EQ(s.ORPellets[2].Clickable, c.Orange) << c.What;
    EXPECT_EQ(s.ORPellets[3].Clickable, c.Red) << c.What;
    EXPECT_EQ(s.ORPellets[4].Clickable, c.Red) << c.What;
    for (int i = 5; i <= 8; ++i)
        EXPECT_FALSE(s.ORPellets[i].Clickable) << c.What << ": Green's pellet " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PelletCursors,
    testing::Values(TCursorCase{"turnable neighbour, own cell with a door", {4, 4}, {4, 5}, 1, false, true, true},
                    TCursorCase{"nothing to turn, own cell without doors", {4, 4}, {-1, -1}, 0, false, false, false},
                    TCursorCase{"own cell with all six doors", {4, 4}, {-1, -1}, 63, false, true, true},
                    TCursorCase{"own cell turned by the other side: red still usable", {4, 4}, {-1, -1}, 8, true, false,
                                true},
                    TCursorCase{"border cell: orange only", {0, 4}, {1, 3}, 0, false, true, false}));

// Many random positions: the list and the cursors are exactly what the rules give, for either side.
TEST_F(Candidates, RandomPositionsMatchTheRules)
{
    std::mt19937 generator(41);
    for (int round = 0; round < 400; ++round) {
        TGameState& s = game.Edit();
        s.Doors = RandomBoardDoors(generator);
        for (int p = 1; p <= PawnCount; ++p) {
            TPoint c;
            do
                c = {int(generator() % 10), int(generator() % 10)};
            while (!IsBoardCell(c) || (PawnOn(s, c) != 0 && PawnOn(s, c) < p));
            s.PawnCoord[p] = c;
        }
        // pawns placed one by one; make sure none share a cell
        bool shared = false;
        for (int p = 1; p <= PawnCount; ++p)
            shared |= PawnOn(s, s.PawnCoord[p]) != p;
        if (shared)
            continue;
        const int side = 1 + int(generator() % 2);
        game.GiveHand(side);
        TActionList& last = game.Edit().Players[OtherSide(side)].Actions;
        last.clear();
        for (int i = int(generator() % 5); i > 0; --i)
            last.push_back({TActionType(2 + generator() % 4), {1 + int(generator() % 8), 1 + int(generator() % 8)}, 1, 0});
        const int pawn = (side == 1 ? 1 : 3) + int(generator() % 2);
        ASSERT_EQ(game.Select(pawn), "");
        const TGameState& now = game.S();
        ASSERT_EQ(now.ActionRegionList, ExpectedCandidates(now, false))
            << "round " << round << ": " << CandidatesText(now.ActionRegionList) << " vs "
            << CandidatesText(ExpectedCandidates(now, false));
        const TPelletCursors cursors = ExpectedPelletCursors(now);
        const int first = side == 1 ? 1 : 5;
        ASSERT_EQ(now.ORPellets[first].Clickable, cursors.Orange) << "round " << round;
        ASSERT_EQ(now.ORPellets[first + 2].Clickable, cursors.Red) << "round " << round;
        if (cursors.Orange) {
            game.Game.rPelletClick(first);
            ASSERT_EQ(game.S().ActionRegionList, ExpectedCandidates(game.S(), true)) << "round " << round;
            game.Game.rPelletClick(first); // no step made: cancelled
            ASSERT_EQ(game.S().PelletInUse, 0);
            ASSERT_EQ(game.S().ActionRegionList, ExpectedCandidates(game.S(), false)) << "round " << round;
        }
    }
}

} // namespace
