// The race evaluation: the cells a side just turned hold the other side back by one turn at most, and
// a pawn far behind the other slows its side, since both pawns must act in every turn.
#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineGame.h"
#include "Evaluation.h"
#include "Levels.h"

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
        ai::TMeasure measure{.Blocks = false, .Hunts = false};
        const ai::TWeights weights{.ShutInRisk = 0};
        const int barred = ai::EvaluateTurn(done, meter, measure, weights);
        const int open = ai::EvaluateTurn(untouched, meter, measure, weights);
        EXPECT_GE(barred, open) << "seed " << seed;
        EXPECT_LE(barred - open, 3 * ai::PerAction) << "seed " << seed; // three actions, one turn's budget
    }
}

// On a board with every door open, a pawn's distance is its number of steps. Both pawns must act in
// every turn, so a pawn on its goal cell spends an action of each turn and the other pawn makes two.
TEST(Evaluation, APawnFarBehindTheOtherCountsTwoActionsATurn)
{
    struct TCase {
        TPoint First, Second; // Blue's pawns; its goal cells are (9, 8) and (8, 9)
        int Sum, BothAct;
    };
    const TCase cases[] = {
        {{9, 8}, {8, 7}, 2, 3},  // two steps: one turn, the second pawn's two actions
        {{9, 8}, {8, 6}, 3, 5},  // three steps: more than one turn
        {{9, 6}, {8, 7}, 4, 4},  // two pawns two steps away each share the budget
        {{9, 8}, {5, 5}, 7, 11}, // seven steps at two a turn: four turns
    };
    TEngineGame game(5);
    ai::TPosition p = *ai::PositionToPlay(game.S(), 1);
    for (std::uint8_t& doors : p.Doors.Bytes)
        doors = DoorLowerLeft | DoorDown | DoorLowerRight;
    ai::TRaceMeter meter;
    for (const TCase& c : cases) {
        p.Pawn[0] = std::uint8_t(ai::CellIndex(c.First));
        p.Pawn[1] = std::uint8_t(ai::CellIndex(c.Second));
        EXPECT_EQ(meter.RaceDistance(p, 1, {}, ai::TPawnRace::Sum), c.Sum) << c.Second.X << "," << c.Second.Y;
        EXPECT_EQ(meter.RaceDistance(p, 1, {}), c.BothAct) << c.Second.X << "," << c.Second.Y;
    }
}

// A cell just turned bars the other side only where its pawns can reach it in their coming turn: one
// too far from them to be turned in that turn holds them back by nothing. (Counted anyway, it made a
// side turn such a cell and turn it back, turn after turn, instead of racing: games against random
// stayed unfinished.) A barred cell within reach that lies on their way does hold them back.
TEST(Evaluation, ACellJustTurnedOutOfTheOtherSidesReachHoldsItBackByNothing)
{
    int far = 0;
    for (unsigned seed : {3u, 7u, 11u, 19u, 23u}) {
        TEngineGame game(seed);
        ai::TPosition done = *ai::PositionToPlay(game.S(), 1);
        done.Remaining = 0;
        ai::TRaceMeter meter;
        ai::TMeasure measure{.Blocks = false, .Hunts = false};
        const ai::TWeights weights{.ShutInRisk = 0};
        const int open = ai::EvaluateTurn(done, meter, measure, weights);
        for (int index = 0; index < BoardDimension * BoardDimension; ++index) {
            const TPoint cell = ai::CellAt(index);
            if (!IsInnerCell(cell) || done.PawnOn(index) != 0)
                continue;
            ai::TCellSet one;
            one.Add(index);
            if (meter.RaceDistance(done, 2, one) <= meter.RaceDistance(done, 2, {}))
                continue; // not on Green's way
            const int reach = std::min(HexSteps(cell, done.PawnCell(3)), HexSteps(cell, done.PawnCell(4)));
            ai::TPosition turned = done;
            turned.Turned = one;
            const int barred = ai::EvaluateTurn(turned, meter, measure, weights);
            if (reach > 4) { // Green's first turn: four actions
                EXPECT_EQ(barred, open) << "seed " << seed << " cell " << cell.X << "," << cell.Y;
                ++far;
            } else if (reach <= 2) {
                EXPECT_GT(barred, open) << "seed " << seed << " cell " << cell.X << "," << cell.Y;
            }
        }
    }
    EXPECT_GT(far, 0);
}

// Fort keeps a power pellet for a turn where it saves two actions or more: one saved is not worth it,
// except near its goal, where one action can be the turn that wins. The other levels spend one
// wherever it saves an action.
TEST(Evaluation, FortKeepsAPowerPelletForATurnWhereItSavesMore)
{
    struct TCase {
        ai::TLevel Level;
        int Race;  // the player's race distance had it kept the pellet
        int Saved; // actions the pellet saved, spent
        bool Spends;
    };
    const TCase cases[] = {
        {ai::TLevel::Fort, 30, 1, false},
        {ai::TLevel::Fort, 30, 2, true},
        {ai::TLevel::Fort, 30, 3, true},
        {ai::TLevel::Fort, ai::PowerPelletsHome + 2, 1, false},
        {ai::TLevel::Fort, ai::PowerPelletsHome + 1, 1, true}, // the pellet brings it within reach of home
        {ai::TLevel::Fort, 8, 1, true},
        {ai::TLevel::Moyen, 30, 1, true},
        {ai::TLevel::Facile, 30, 1, true},
    };
    TEngineGame game(3);
    const ai::TPosition done = *ai::PositionToPlay(game.S(), 1);
    for (const TCase& c : cases) {
        const ai::TWeights weights = ai::BudgetOf(c.Level).Weights;
        ai::TTurnFeatures kept{.PlayerRace = c.Race, .MoverRace = 30};
        ai::TTurnFeatures spent = kept;
        spent.PlayerRace -= c.Saved;
        spent.PlayerPower -= 1;
        const bool spends = ai::ValueFor(done, spent, done.Side, weights) > ai::ValueFor(done, kept, done.Side, weights);
        EXPECT_EQ(spends, c.Spends) << ai::LevelName(c.Level) << " race " << c.Race << " saved " << c.Saved;
    }
}

} // namespace
