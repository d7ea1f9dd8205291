// The race meter remembers the distances of the door grids it measured: a grid that differs in any
// one cell, however far in the corner, is measured afresh.
#include <gtest/gtest.h>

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

} // namespace
