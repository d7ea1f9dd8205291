// A side that cannot complete a turn loses: the search takes a win by block when one is there.
#include <gtest/gtest.h>

#include "EngineGame.h"

namespace {

// Green's pawn 3 on the border cell (0,5) has one way out, the cell (1,5) whose only door faces it.
// Blue's pawn 1 on (2,5) can turn (1,5): its door then faces elsewhere and Green may not turn it back
// in its next turn, so pawn 3 has no action and Green cannot complete a turn. Pawn 1 could also walk
// into (3,5) or turn it, and pawn 2 has a cell of its own to play with, so the block is a choice.
void Arrange(TEngineGame& game, int side)
{
    TGameState& s = game.Test.Edit();
    s.Doors = {};
    for (const auto& [cell, code] : {std::pair<TPoint, int>{{1, 5}, 1}, {{3, 5}, 7}, {{5, 5}, 7}, {{7, 3}, 7}})
        WriteCellDoors(s.Doors, cell, std::uint8_t(code));
    s.PawnCoord.Items = {{{2, 5}, {5, 6}, {0, 5}, {7, 4}}};
    game.Test.GiveHand(side);
}

TEST(WinByBlock, IsTakenByTheLevels)
{
    for (ai::TLevel level : {ai::TLevel::Facile, ai::TLevel::Moyen, ai::TLevel::Fort})
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            TEngineGame greenFirst(7);
            Arrange(greenFirst, 2);
            ASSERT_EQ(ai::ChooseTurn(greenFirst.S(), 2, ai::TLevel::Moyen, seed).Outcome, ai::TOutcome::Turn)
                << "Green is not blocked before Blue plays";

            TEngineGame game(7);
            Arrange(game, 1);
            ASSERT_EQ(game.PlayTurn(level, seed), ai::TOutcome::Turn) << game.Failure;
            EXPECT_EQ(ai::ChooseTurn(game.S(), 2, ai::TLevel::Moyen, seed).Outcome, ai::TOutcome::Blocked)
                << ai::LevelName(level) << " seed " << seed;
        }
}

// The window's check on the person's side, against the engine's own verdict on the same boards.
TEST(WinByBlock, TheQuickCheckAgreesWithTheEngine)
{
    TEngineGame greenFirst(7);
    Arrange(greenFirst, 2);
    EXPECT_TRUE(ai::CanCompleteTurn(greenFirst.S(), 2));

    TEngineGame game(7);
    Arrange(game, 1);
    EXPECT_TRUE(ai::CanCompleteTurn(game.S(), 1));
    const ai::TEngineTurn blocking = ai::ChooseTurn(game.S(), 1, ai::TLevel::Fort, 1);
    EXPECT_TRUE(blocking.OtherSideCannotPlay); // proved with the turn, on the search's thread
    ASSERT_EQ(game.PlayTurn(ai::TLevel::Fort, 1), ai::TOutcome::Turn) << game.Failure;
    EXPECT_FALSE(ai::CanCompleteTurn(game.S(), 2));
    EXPECT_TRUE(ai::CanCompleteTurn(game.S(), 1)) << "not Blue's turn: nothing to say";

    // Whole games: wherever a side is to take over, the check and the engine agree.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        TEngineGame played(seed);
        bool toldBlocked = false; // what the last turn said of the side now to play
        for (int turn = 0; turn < 40 && !played.Won(); ++turn) {
            const int side = played.Side(1 + int(seed % 2));
            const bool engineBlocked = ai::ChooseTurn(played.S(), side, ai::TLevel::Random, seed).Outcome ==
                                       ai::TOutcome::Blocked;
            ASSERT_EQ(ai::CanCompleteTurn(played.S(), side), !engineBlocked) << "board " << seed << " turn " << turn;
            ASSERT_EQ(toldBlocked, engineBlocked) << "board " << seed << " turn " << turn;
            if (engineBlocked)
                break;
            toldBlocked = ai::ChooseTurn(played.S(), side, ai::TLevel::Facile, seed + unsigned(turn)).OtherSideCannotPlay;
            if (played.PlayTurn(ai::TLevel::Facile, seed + unsigned(turn), 1 + int(seed % 2)) != ai::TOutcome::Turn)
                break;
        }
    }
}

// The window's check may run on the search's thread: a stop request or a spent budget gives "unknown",
// never a wrong verdict, and a check that needs no search answers at once.
TEST(WinByBlock, TheCheckStopsWhenAskedAndWithinItsBudget)
{
    TEngineGame game(7);
    Arrange(game, 1);
    ASSERT_EQ(game.PlayTurn(ai::TLevel::Fort, 1), ai::TOutcome::Turn) << game.Failure;
    ASSERT_EQ(ai::CheckTurn(game.S(), 2), ai::TTurnCheck::CannotPlay);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(ai::CheckTurn(game.S(), 2, stop.get_token()), ai::TTurnCheck::Unknown);
    EXPECT_EQ(ai::CheckTurn(game.S(), 2, {}, 1), ai::TTurnCheck::Unknown);
    // Both of Blue's pawns can act: no search, whatever the stop says.
    TEngineGame free(7);
    Arrange(free, 1);
    EXPECT_EQ(ai::CheckTurn(free.S(), 1, stop.get_token()), ai::TTurnCheck::CanPlay);
}

} // namespace
