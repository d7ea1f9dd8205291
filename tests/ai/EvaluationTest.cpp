// The race evaluation: the cells a side just turned hold the other side back by one turn at most.
#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineGame.h"
#include "Evaluation.h"

namespace {

int HexSteps(TPoint a, TPoint b)
{
    const int dx = b.X - a.X, dy = b.Y - a.Y;
    return (std::abs(dx) + std::abs(dy) + std::abs(dx + dy)) / 2;
}

// Turning a cell and turning it back bars it for the other side's next turn only: however many cells
// Blue turned, Green's race counts them as one turn lost at most, never as a way shut for good.
TEST(Evaluation, CellsJustTurnedDelayTheOtherSideByOneTurnAtMost)
{
    for (unsigned seed : {3u, 7u, 11u, 19u}) {
        TEngineGame game(seed);
        ai::TPosition done = *ai::PositionToPlay(game.S(), 1);
        done.Remaining = 0;
        // Every inner cell away from the pawns, so that no pawn loses an action by it.
        for (int index = 0; index < BoardDimension * BoardDimension; ++index) {
            const TPoint cell = ai::CellAt(index);
            bool nearPawn = false;
            for (int pawn = 1; pawn <= PawnCount; ++pawn)
                nearPawn |= HexSteps(cell, done.PawnCell(pawn)) < 2;
            if (IsInnerCell(cell) && !nearPawn)
                done.Turned.Add(index);
        }
        ai::TPosition untouched = done;
        untouched.Turned = {};
        ai::TRaceMeter meter;
        // The cells barred for good would lengthen Green's way by more than a turn.
        ASSERT_GT(meter.RaceDistance(done, 2, done.Turned), meter.RaceDistance(done, 2, {}) + 3) << "seed " << seed;
        ai::TEvaluationTerms terms{false, false, false, 0, ai::PerAction};
        const int barred = ai::EvaluateTurn(done, meter, terms);
        const int open = ai::EvaluateTurn(untouched, meter, terms);
        EXPECT_GE(barred, open) << "seed " << seed;
        EXPECT_LE(barred - open, 3 * ai::PerAction) << "seed " << seed; // three actions, one turn's budget
    }
}

} // namespace
