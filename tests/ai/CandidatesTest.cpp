// The engine's move generator against the rules core's candidates, on thousands of random positions.
#include <gtest/gtest.h>

#include <random>

#include "EngineGame.h"

namespace {

// A random board: any doors between board cells, pawns on distinct random cells, some cells barred
// by the other side's last turn, some power pellets spent.
void Scramble(TTestGame& game, std::mt19937& pick)
{
    TGameState& s = game.Edit();
    for (int i = 0; i < 100; ++i)
        s.Doors.Bytes[static_cast<std::size_t>(i)] = std::uint8_t(pick() % 8 & pick() % 8);
    // Edges off the board stay walls, as the rules keep them.
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x) {
            const TPoint lowerNeighbours[] = {{x - 1, y}, {x - 1, y + 1}, {x, y + 1}};
            for (int bit = 0; bit < 3; ++bit)
                if (!IsBoardCell({x, y}) || !IsBoardCell(lowerNeighbours[bit]))
                    s.Doors[TPoint{x, y}] &= std::uint8_t(~(1 << bit));
        }
    for (int p = 1; p <= PawnCount; ++p) {
        TPoint c;
        bool taken = true;
        while (taken) {
            c = {int(pick() % 10), int(pick() % 10)};
            taken = !IsBoardCell(c);
            for (int q = 1; q < p; ++q)
                taken = taken || s.PawnCoord[q] == c;
        }
        s.PawnCoord[p] = c;
    }
    for (int i = 1; i <= PowerPelletCount; ++i)
        s.ORPellets[i].Visible = pick() % 3 != 0;
}

TEST(Candidates, TheEngineOffersWhatTheRulesOffer)
{
    std::mt19937 pick(4242);
    int compared = 0, withPellets = 0;
    for (int round = 0; round < 3000; ++round) {
        TTestGame game(round + 1);
        game.Deal();
        Scramble(game, pick);
        const int side = 1 + int(pick() % 2), other = OtherSide(side);
        game.GiveHand(side);
        // The other side's last turn turned a few cells.
        for (int k = 0; k < 3; ++k)
            game.Edit().Players[other].Actions.push_back(
                {pick() % 2 ? ActionTurnLeft : ActionMove, {int(1 + pick() % 8), int(1 + pick() % 8)}, 0, 0});
        const int pawn = (side == 1 ? 1 : 3) + int(pick() % 2);
        game.Game.PointPawn(pawn);
        game.Game.FormMouseDown();
        const TGameState& s = game.S();
        ASSERT_EQ(s.CurPawn, pawn);

        const std::optional<ai::TPosition> p = ai::PositionToPlay(s, side);
        ASSERT_TRUE(p.has_value());
        ai::TPlayList plays;
        ai::GeneratePlays(*p, pawn, true, plays);
        // The plain actions are exactly the candidates: a move where the rules allow one, a turn each way
        // (merged when both give the same doors) where they allow turning.
        TActionRegionList fromEngine;
        bool orange = false, red = false;
        for (const ai::TPlay& play : plays) {
            const TPoint cell = ai::CellAt(play.Cell);
            if (play.Kind == ai::TPlayKind::Orange)
                orange = true;
            if (play.Kind == ai::TPlayKind::Red) {
                red = true;
                EXPECT_EQ(cell, s.PawnCoord[pawn]);
            }
            if (play.Kind != ai::TPlayKind::Move && play.Kind != ai::TPlayKind::Turn)
                continue;
            auto entry = std::find_if(fromEngine.begin(), fromEngine.end(),
                                      [&](const TCellActionRegion& e) { return e.CellCoord == cell; });
            if (entry == fromEngine.end())
                entry = fromEngine.insert(fromEngine.end(), {cell, false, false});
            (play.Kind == ai::TPlayKind::Move ? entry->Move : entry->TurnLeft) = true;
        }
        ASSERT_EQ(fromEngine, s.ActionRegionList) << "round " << round;
        // Pellet turns only where the rules let the pellet be clicked.
        const int first = side == 1 ? 1 : 5;
        const auto usable = [&](int i) { return s.ORPellets[i].Visible && s.ORPellets[i].Clickable; };
        if (orange) {
            EXPECT_TRUE(usable(first) || usable(first + 1)) << "round " << round;
        }
        if (red) {
            EXPECT_TRUE(usable(first + 2) || usable(first + 3)) << "round " << round;
        } else if (usable(first + 2) || usable(first + 3)) {
            EXPECT_EQ(GetCellDoors(s.Doors, s.PawnCoord[pawn]), AllDoorsOpen) << "round " << round;
        }
        ++compared;
        withPellets += orange || red;
    }
    EXPECT_EQ(compared, 3000);
    EXPECT_GT(withPellets, 500);
}

} // namespace
