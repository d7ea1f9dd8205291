// The race meter remembers the distances of the door grids it measured: a grid that differs in any
// one cell, however far in the corner, is measured afresh. And a cell turned to let a pawn in must
// still let it out. A corner cell left without doors walls the goal off only for a level that counts
// it so.
#include <gtest/gtest.h>

#include <vector>

#include "Distance.h"
#include "EngineGame.h"

namespace {

TEST(RaceMeter, NeverAnswersForAnotherBoard)
{
    int changed = 0;
    for (unsigned seed : {2u, 5u, 8u, 13u}) {
        TEngineGame game(seed);
        const ai::TPosition dealt = *ai::PositionToPlay(game.S(), 1);
        ai::TRaceMeter remembering;
        for (int index = 0; index < BoardDimension * BoardDimension; ++index) {
            const TPoint cell = ai::CellAt(index);
            if (!IsInnerCell(cell))
                continue;
            for (int sixths = 1; sixths < 6; ++sixths) {
                ai::TPosition turned = dealt;
                std::uint8_t code = GetCellDoors(turned.Doors, cell);
                for (int k = 0; k < sixths; ++k)
                    code = RotateDoorCode(code, ActionTurnRight);
                WriteCellDoors(turned.Doors, cell, code);
                for (int side = 1; side <= 2; ++side) {
                    // The meter has just measured the dealt board: it must not take the turned one for it.
                    const int before = remembering.RaceDistance(dealt, side, {});
                    const int after = remembering.RaceDistance(turned, side, {});
                    ai::TRaceMeter fresh;
                    ASSERT_EQ(after, fresh.RaceDistance(turned, side, {}))
                        << "seed " << seed << ", cell (" << cell.X << ", " << cell.Y << ") turned " << sixths;
                    changed += after != before;
                }
            }
        }
    }
    EXPECT_GT(changed, 0); // some turns do change a race
}

// The same door grid measured for either side and with other cells held fixed is another measure:
// cells 62 and 63 share the key's word with the side, where a careless key would mix them up.
TEST(RaceMeter, NeverAnswersForTheOtherSideOrOtherFixedCells)
{
    std::vector<ai::TCellSet> fixedSets(4);
    fixedSets[1].Add(62);
    fixedSets[2].Add(63);
    fixedSets[3].Add(62);
    fixedSets[3].Add(63);
    for (unsigned seed : {2u, 5u, 8u, 13u}) {
        TEngineGame game(seed);
        const ai::TPosition dealt = *ai::PositionToPlay(game.S(), 1);
        ai::TRaceMeter remembering;
        for (int side = 1; side <= 2; ++side)
            for (const ai::TCellSet& fixed : fixedSets) {
                for (int otherSide = 1; otherSide <= 2; ++otherSide)
                    for (const ai::TCellSet& otherFixed : fixedSets)
                        remembering.RaceDistance(dealt, otherSide, otherFixed);
                ai::TRaceMeter fresh;
                EXPECT_EQ(remembering.RaceDistance(dealt, side, fixed), fresh.RaceDistance(dealt, side, fixed))
                    << "seed " << seed << ", side " << side << ", fixed " << fixed.Low;
            }
    }
}

// Every door closed but those of (8,8), between a pawn on (8,7) and the goal cell (9,8). Turning (8,8)
// by two sixths brings a door onto (8,7), but moves away the one onto (9,8): with one door it cannot
// open onto both, so that is no way in. With two doors, two sixths open both: 4 actions.
TEST(RaceMeter, ACellTurnedToBeEnteredMustStillLeadOn)
{
    struct TCase {
        int Code; // of (8,8): bit 3 faces (9,8), bit 5 faces (8,7)
        int Distance;
    };
    for (const TCase c : {TCase{8, ai::Unreachable}, TCase{8 | 2, 4}}) {
        TDoors doors{};
        WriteCellDoors(doors, {8, 8}, std::uint8_t(c.Code));
        ai::TDistanceMap map{};
        ai::DistancesToGoal(doors, {}, {9, 8}, map);
        EXPECT_EQ(map[static_cast<std::size_t>(ai::CellIndex({8, 7}))], c.Distance) << "code " << c.Code;
        EXPECT_EQ(map[static_cast<std::size_t>(ai::CellIndex({8, 8}))], 1) << "code " << c.Code;
    }
}

// The goal cell (9,8) can be reached only through (8,8): every edge between border cells is closed.
// (8,8) has no door at all, so the rules let no one turn it; but a turn of (8,7), which has doors,
// gives it one, and then it turns. Counted as a wall, the goal is out of reach for good and the race
// stands at its cap whatever either side does; counted as opening at two actions a door, the way
// through it is finite, and dearer than through the same cell with its doors already there.
TEST(RaceMeter, ACellWithoutDoorsOpensWhenItsLevelCountsItSo)
{
    TDoors doors{};
    WriteCellDoors(doors, {8, 7}, std::uint8_t(1 | 2)); // doors onto (7,7) and (7,8), none onto (8,8)
    const auto from = [&](const TDoors& d, int doorless) {
        ai::TDistanceMap map{};
        ai::DistancesToGoal(d, {}, {9, 8}, map, doorless);
        return int(map[static_cast<std::size_t>(ai::CellIndex({8, 7}))]);
    };
    EXPECT_EQ(from(doors, 0), ai::Unreachable);
    const int opened = from(doors, 2);
    EXPECT_LT(opened, ai::Unreachable);
    EXPECT_EQ(opened, 7); // two moves, two actions for the door in, three for the door out past the border
    TDoors open = doors;
    WriteCellDoors(open, {8, 8}, std::uint8_t(8 | 32)); // (8,8) already open onto (9,8) and (8,7)
    EXPECT_LT(from(open, 2), opened);

    // The meter of a level that counts doorless cells so sees a race; one that does not, the cap.
    ai::TPosition p;
    p.Doors = doors;
    p.Pawn = {static_cast<std::uint8_t>(ai::CellIndex({8, 7})), static_cast<std::uint8_t>(ai::CellIndex({7, 8})),
              static_cast<std::uint8_t>(ai::CellIndex({1, 1})), static_cast<std::uint8_t>(ai::CellIndex({2, 2}))};
    ai::TRaceMeter walled, opening;
    opening.SetDoorlessCost(2);
    EXPECT_EQ(walled.RaceDistance(p, 1, {}), ai::RaceCap);
    EXPECT_LT(opening.RaceDistance(p, 1, {}), ai::RaceCap);
    // Set back, it measures as a level without the setting does, forgetting the maps it holds.
    opening.SetDoorlessCost(0);
    EXPECT_EQ(opening.RaceDistance(p, 1, {}), ai::RaceCap);
}

} // namespace
