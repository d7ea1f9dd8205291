// The arena's count: each game's end goes to the right player, a block is a loss for the blocked
// side, and a match gives the same figures on one thread or several.
#include <gtest/gtest.h>

#include "Tally.h"

namespace {

struct TCountCase {
    const char* Name;
    TMatchEnd End;
    int Side;     // the winner, or for a block the side that could not play
    bool AIsBlue;
    int AWins, BWins, ABlocked, BBlocked, Unfinished, Blocked;
};

constexpr TCountCase CountCases[] = {
    {"blue_wins_a_blue", TMatchEnd::Won, 1, true, 1, 0, 0, 0, 0, 0},
    {"blue_wins_a_green", TMatchEnd::Won, 1, false, 0, 1, 0, 0, 0, 0},
    {"green_blocked_a_blue", TMatchEnd::Blocked, 2, true, 1, 0, 0, 1, 0, 1},
    {"green_blocked_a_green", TMatchEnd::Blocked, 2, false, 0, 1, 1, 0, 0, 1},
    {"blue_blocked_a_blue", TMatchEnd::Blocked, 1, true, 0, 1, 1, 0, 0, 1},
    {"unfinished", TMatchEnd::Unfinished, 0, true, 0, 0, 0, 0, 1, 0},
};

TEST(ArenaCount, EachEndGoesToTheRightPlayer)
{
    for (const TCountCase& c : CountCases) {
        TMatchTally tally;
        TGameResult result;
        result.End = c.End;
        result.Winner = c.Side;
        result.TurnMs[0] = {1.0, 2.0};
        result.TurnMs[1] = {5.0};
        tally.Add(result, c.AIsBlue);
        const TPlayerTally& a = tally.Players[0];
        const TPlayerTally& b = tally.Players[1];
        EXPECT_EQ(a.Wins, c.AWins) << c.Name;
        EXPECT_EQ(b.Wins, c.BWins) << c.Name;
        EXPECT_EQ(a.Losses, c.BWins) << c.Name;
        EXPECT_EQ(b.Losses, c.AWins) << c.Name;
        EXPECT_EQ(a.Blocked, c.ABlocked) << c.Name;
        EXPECT_EQ(b.Blocked, c.BBlocked) << c.Name;
        // A win by block is counted among the wins, and apart.
        EXPECT_EQ(a.WinsByBlock + b.WinsByBlock, c.Blocked) << c.Name;
        EXPECT_EQ(a.WinsByBlock, c.BBlocked) << c.Name;
        EXPECT_EQ(tally.Unfinished, c.Unfinished) << c.Name;
        EXPECT_EQ(tally.Blocked, c.Blocked) << c.Name;
        // Blue's turn times go to the player who was Blue.
        EXPECT_EQ((c.AIsBlue ? a : b).TurnMs.size(), 2u) << c.Name;
        EXPECT_EQ((c.AIsBlue ? b : a).TurnMs.size(), 1u) << c.Name;
    }
}

TEST(ArenaMatch, GamesAlternateColoursAndOpenersAndThreadsChangeNothing)
{
    TMatchSetup match;
    match.Players[0] = ai::TLevel::Facile;
    match.Players[1] = ai::TLevel::Random;
    match.Games = 4;
    match.MaxTurns = 16;
    for (int g = 0; g < 4; ++g) {
        const TGameSetup setup = GameSetupOf(match, g);
        EXPECT_EQ(setup.Blue, g % 2 == 0 ? ai::TLevel::Facile : ai::TLevel::Random);
        EXPECT_EQ(setup.Opener, g < 2 ? 1 : 2);
    }
    int calls = 0;
    const TMatchTally one = PlayMatch(match, 1);
    const TMatchTally two = PlayMatch(match, 2, [&](int done, const TMatchTally& soFar) {
        EXPECT_EQ(done, ++calls);
        EXPECT_EQ(soFar.Games, done);
    });
    EXPECT_EQ(calls, match.Games);
    EXPECT_EQ(one.Games, match.Games);
    EXPECT_EQ(one.Players[0].Wins + one.Players[1].Wins + one.Unfinished + one.Refused, match.Games);
    EXPECT_EQ(one.Refused, 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(one.Players[k].Wins, two.Players[k].Wins);
        EXPECT_EQ(one.Players[k].Blocked, two.Players[k].Blocked);
        EXPECT_EQ(one.Players[k].TurnMs.size(), two.Players[k].TurnMs.size());
    }
    EXPECT_EQ(one.Unfinished, two.Unfinished);
}

} // namespace
