// A side is blocked only when no order of its actions completes its turn. Turns the rules allow and
// a search can miss: a yellow pellet spent before the action after which the partner must act, or
// picked up by that action and spent after it, so that the first pawn acts once more; and a pawn
// without an ordinary action that turns its own cell with a red pellet. No side may be declared
// blocked there, and the engine plays them.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "EngineGame.h"
#include "GameTexts.h"

namespace {

// A board of walls but for the listed cells' doors, with Blue to play.
struct TBoard {
    std::vector<std::pair<TPoint, int>> Doors; // cell and door code
    std::array<TPoint, PawnCount> Pawns;
    bool PowerPellets; // all eight left, or none
    bool YellowOnBoard;
    int YellowHeld; // Blue's
};

void Arrange(TEngineGame& game, const TBoard& board)
{
    TGameState& s = game.Test.Edit();
    s.Doors = {};
    for (const auto& [cell, code] : board.Doors)
        WriteCellDoors(s.Doors, cell, std::uint8_t(code));
    s.PawnCoord.Items = board.Pawns;
    for (int i = 1; i <= PowerPelletCount; ++i)
        s.ORPellets[i].Visible = board.PowerPellets;
    if (!board.YellowOnBoard)
        for (int i = 1; i <= YPelletCount; ++i)
            s.YPelletsCoord[i].X = -s.YPelletsCoord[i].X;
    s.Players[1].NbYPellets = board.YellowHeld;
    game.Test.GiveHand(1);
}

// Blue's pawn 2 on (1,0) has no action: its border neighbours are walled, (1,1) has no door. Pawn 1 on
// (2,4) walks to (2,3) and (2,2), then turns (2,1), which gives (1,1) a door: pawn 2 turns (1,1). Four
// actions, pawn 1's three first: only with the yellow pellet Blue holds, spent before pawn 1's second.
const TBoard YellowFirst{{{{2, 2}, 4}, {{2, 3}, 36}, {{2, 4}, 32}, {{2, 1}, 32}},
                         {{{2, 4}, {1, 0}, {7, 7}, {6, 8}}}, false, true, 1};

// Blue's pawn 2 on (5,5): its one door faces Green's pawn 3 on (5,4) and no neighbour has a door, so
// it has no ordinary action; it turns its own cell with a red pellet. Pawn 1 walks (2,3) and back.
const TBoard RedOnly{{{{5, 5}, 32}, {{2, 4}, 32}}, {{{2, 4}, {5, 5}, {5, 4}, {8, 8}}}, true, false, 0};

// Blue's pawn 2 on (3,2) has no action: no neighbour has a door, and (4,2) holds Green's pawn 3.
// Pawn 1 walks from (4,6) to (4,5) and (4,4), picking up the yellow pellet lying there; the switch to
// pawn 2 is then forced, and pawn 2 cannot act. The pellet just picked up gives pawn 1 one more action:
// it turns (4,3), which gives (3,3) a door, and pawn 2 turns (3,3).
const TBoard PickedUpYellow{{{{4, 3}, 32}, {{4, 4}, 4}, {{4, 5}, 36}, {{4, 6}, 32}},
                            {{{4, 6}, {3, 2}, {4, 2}, {8, 8}}}, false, true, 0};

struct TCase {
    const char* Name;
    const TBoard& Board;
    const char* Turn; // a complete turn, as a player clicks it
};

const TCase Cases[] = {
    {"yellow pellet first", YellowFirst, "y1 s1 m2,3 m2,2 l2,1 l1,1"},
    {"red pellet of a pawn without actions", RedOnly, "s2 p3 r5,5 p3 s1 m2,3 m2,4"},
    {"yellow pellet picked up by the action that forces the switch", PickedUpYellow,
     "s1 m4,5 m4,4 y1 s1 l4,3 l3,3"},
};

TEST(NotBlocked, TheRulesTurnIsFoundByTheCheckAndPlayedByEveryLevel)
{
    for (const TCase& c : Cases) {
        TEngineGame rules(7);
        Arrange(rules, c.Board);
        ASSERT_EQ(rules.Test.Run(c.Turn), "") << c.Name;
        ASSERT_EQ(rules.S().Players[1].RemainingActions, 0) << c.Name << ": the rules complete the turn";

        TEngineGame checked(7);
        Arrange(checked, c.Board);
        EXPECT_EQ(ai::CheckTurn(checked.S(), 1), ai::TTurnCheck::CanPlay) << c.Name;
        // The same board as Green's turn hands it over: what the window reads before it tells a
        // person « Vous ne pouvez plus jouer ».
        TEngineGame handedOver(7);
        Arrange(handedOver, c.Board);
        handedOver.Test.GiveHand(2, 0);
        handedOver.Test.Edit().Players[1].RemainingActions = 0;
        ASSERT_EQ(ai::SideToAct(handedOver.S()), 1) << c.Name;
        EXPECT_EQ(ai::CheckTurn(handedOver.S(), 1), ai::TTurnCheck::CanPlay) << c.Name;

        for (ai::TLevel level : {ai::TLevel::Random, ai::TLevel::Greedy, ai::TLevel::Facile, ai::TLevel::Moyen,
                                 ai::TLevel::Fort}) {
            TEngineGame game(7);
            Arrange(game, c.Board);
            const ai::TEngineTurn turn = ai::ChooseTurn(game.S(), 1, level, 3);
            ASSERT_EQ(turn.Outcome, ai::TOutcome::Turn) << c.Name << ", " << ai::LevelName(level);
            // Played through the rules' commands, the turn is complete. The only message a step may
            // raise is the rules' own about a selected pawn without an ordinary action.
            for (const ai::TEngineAction& action : turn.Actions)
                for (const ai::TStep& step : action.Steps) {
                    game.Test.Messages.Shown.clear();
                    ai::ApplyStep(game.Test.Game, step);
                    ai::FinishAction(game.Test.Game);
                    for (const TShownMessage& m : game.Test.Messages.Shown)
                        EXPECT_TRUE(m.Text == GameTexts::NoActionSelectOther || m.Text == GameTexts::NoActionMustUndo)
                            << c.Name << ", " << ai::LevelName(level) << ": " << m.Text;
                }
            EXPECT_EQ(game.S().Players[1].RemainingActions, 0) << c.Name << ", " << ai::LevelName(level);
            EXPECT_EQ(game.S().CurPawn, 0) << c.Name << ", " << ai::LevelName(level);
        }
    }
}

// The yellow pellet spent first brings up no warning at all: the engine spends it before the action
// that would force the switch, as a player who knows the rule would.
TEST(NotBlocked, AYellowPelletSpentFirstRaisesNoWarning)
{
    TEngineGame game(7);
    Arrange(game, YellowFirst);
    ASSERT_EQ(game.PlayTurn(ai::TLevel::Fort, 3), ai::TOutcome::Turn) << game.Failure;
    EXPECT_EQ(game.S().Players[1].NbYPellets, 0);
}

} // namespace

namespace {

// Blue's pawn 2 shut in on (1,0): its border walls stand, and (1,1), (2,1) and (1,2) have no door.
// Pawn 1 stands among doors dealt by a fixed generator and Blue holds several yellow pellets: a turn
// exists (pawn 1 gives (1,1) a door, spending its pellets, and pawn 2 turns it), but a walk of the
// turns in the search's shuffled order meets it only after its two million positions.
void ShutInWithYellowPellets(TEngineGame& game, unsigned doorSeed, TPoint pawn1)
{
    TGameState& s = game.Test.Edit();
    std::mt19937 doors(doorSeed);
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            WriteCellDoors(s.Doors, {x, y}, std::uint8_t(doors() % 64));
    for (const TPoint cell : {TPoint{1, 1}, TPoint{2, 1}, TPoint{1, 2}})
        WriteCellDoors(s.Doors, cell, 0);
    s.Doors[TPoint{1, 0}] = 0;
    s.Doors[TPoint{2, 0}] &= std::uint8_t(~1);
    s.PawnCoord.Items = {pawn1, TPoint{1, 0}, TPoint{9, 8}, TPoint{8, 9}};
    for (int i = 1; i <= YPelletCount; ++i)
        s.YPelletsCoord[i].X = -std::abs(s.YPelletsCoord[i].X);
    s.Players[1].NbYPellets = 2 + int(doors() % 5);
    for (int i = 1; i <= PowerPelletCount; ++i)
        s.ORPellets[i].Visible = false;
    game.Test.GiveHand(1);
}

// A search that runs out of positions has proved nothing: the computer does not give the game away
// (« L'ordinateur ne peut plus jouer ») while a turn exists; it walks on and plays it.
TEST(NotBlocked, ALongWalkToTheOnlyTurnIsNoBlock)
{
    const std::pair<unsigned, TPoint> boards[] = {{9, {4, 2}}, {14, {2, 4}}};
    for (const auto& [doorSeed, pawn1] : boards)
        for (ai::TLevel level : {ai::TLevel::Greedy, ai::TLevel::Facile, ai::TLevel::Moyen, ai::TLevel::Fort}) {
            TEngineGame game(5);
            ShutInWithYellowPellets(game, doorSeed, pawn1);
            ASSERT_EQ(game.S().Players[1].RemainingActions, 3);
            const ai::TEngineTurn turn = ai::ChooseTurn(game.S(), 1, level, 77);
            ASSERT_EQ(turn.Outcome, ai::TOutcome::Turn) << "doors " << doorSeed << ", " << ai::LevelName(level);
            for (const ai::TEngineAction& action : turn.Actions)
                for (const ai::TStep& step : action.Steps) {
                    const TGameState before = game.S();
                    ai::ApplyStep(game.Test.Game, step);
                    ai::FinishAction(game.Test.Game);
                    ASSERT_NE(game.S(), before) << "doors " << doorSeed << ", " << ai::LevelName(level)
                                                << ": a step the rules refuse";
                }
            EXPECT_EQ(game.S().Players[1].RemainingActions, 0) << "doors " << doorSeed << ", " << ai::LevelName(level);
            EXPECT_EQ(game.S().CurPawn, 0) << "doors " << doorSeed << ", " << ai::LevelName(level);
        }
}

} // namespace
