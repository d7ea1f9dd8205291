// The arena's count: each game's end goes to the right player, a block is a loss for the blocked
// side, games pair up on one board, a match gives the same figures on one thread or several; the
// sequential test's verdicts; a position sent to another build's engine reads back the same.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "EngineGame.h"
#include "EngineProcess.h"
#include "Position.h"
#include "StateText.h"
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
    match.Players[0] = {ai::TLevel::Facile, ""};
    match.Players[1] = {ai::TLevel::Random, ""};
    match.Games = 4;
    match.MaxTurns = 16;
    for (int g = 0; g < 4; ++g) {
        const TGameSetup setup = GameSetupOf(match, g);
        EXPECT_EQ(setup.Blue.Level, g % 2 == 0 ? ai::TLevel::Facile : ai::TLevel::Random);
        // A pair shares its board and its opening colour, so each player opens once on it.
        EXPECT_EQ(setup.Opener, g < 2 ? 1 : 2);
        EXPECT_EQ(setup.Seed, GameSetupOf(match, g ^ 1).Seed);
        EXPECT_NE(setup.Seed, GameSetupOf(match, g ^ 2).Seed);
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
    EXPECT_EQ(one.Pairs, two.Pairs);
}

// A's points over a pair: both games won, one each, one unfinished and one lost, and so on.
TEST(ArenaCount, PairsCountAsPointsOverTwoGamesOnOneBoard)
{
    const auto game = [](TMatchEnd end, int side) {
        TGameResult r;
        r.End = end;
        r.Winner = side;
        return r;
    };
    TMatchTally tally;
    tally.Add(game(TMatchEnd::Won, 1), true);      // A wins as Blue
    tally.Add(game(TMatchEnd::Blocked, 1), false); // A, Green, wins by block
    tally.Add(game(TMatchEnd::Unfinished, 0), true);
    tally.Add(game(TMatchEnd::Won, 1), false);     // B wins as Blue
    tally.Add(game(TMatchEnd::Won, 2), true);      // B wins as Green
    EXPECT_EQ(tally.Pairs, (TPentanomial{0, 1, 0, 0, 1}));
    EXPECT_EQ(tally.PendingPoints, 0);
}

struct TSprtCase {
    const char* Name;
    TPentanomial Pairs;
    TSprtVerdict Verdict;
};

// 0 against +30 Elo at 5% each: a player that wins far more than it loses is accepted as stronger,
// one that loses as much as it wins is not, and a handful of pairs decides nothing.
const TSprtCase SprtCases[] = {
    {"far_stronger", {5, 10, 40, 60, 85}, TSprtVerdict::AcceptH1},
    {"even", {30, 60, 120, 60, 30}, TSprtVerdict::AcceptH0},
    {"weaker", {30, 30, 40, 10, 10}, TSprtVerdict::AcceptH0},
    {"too_few", {0, 1, 2, 1, 0}, TSprtVerdict::Continue},
    // Two pairs split one win each: no spread measured yet, and no verdict from it.
    {"two_even_pairs", {0, 0, 2, 0, 0}, TSprtVerdict::Continue},
    // Twenty split pairs say little: a real gain of 30 Elo would show in only one pair in twelve.
    {"twenty_even_pairs", {0, 0, 20, 0, 0}, TSprtVerdict::Continue},
    {"no_pairs", {0, 0, 0, 0, 0}, TSprtVerdict::Continue},
};

TEST(ArenaSprt, AcceptsTheHypothesisTheGamesSupport)
{
    for (const TSprtCase& c : SprtCases)
        EXPECT_EQ(SprtOf(c.Pairs, TSprtSetup{}).Verdict, c.Verdict) << c.Name;
    // Even pairs: an Elo estimate of 0 whose interval holds 0; mostly won pairs: clearly above 0.
    const TEloEstimate even = EloOf({20, 40, 80, 40, 20});
    EXPECT_NEAR(even.Elo, 0, 1e-9);
    EXPECT_FALSE(std::signbit(even.Elo)) << "an even match would print as -0";
    EXPECT_LT(even.Low, 0);
    EXPECT_GT(even.High, 0);
    const TEloEstimate strong = EloOf({5, 10, 40, 60, 85});
    EXPECT_GT(strong.Low, 100);
    EXPECT_GT(strong.High, strong.Elo);
}

// Where the deal decides most games, nine pairs in ten split. A player 30 Elo stronger then wins both
// games of a pair in one pair in eleven and loses both in one in 150: the test, run to its verdict on
// such matches, must accept "no gain" about as rarely as beta says, and accept the gain otherwise.
TEST(ArenaSprt, KeepsToItsErrorRatesWhereMostPairsSplit)
{
    std::mt19937 generator(20261220);
    const auto draw = [&] { return generator() / 4294967296.0; };
    int acceptedH0 = 0, acceptedH1 = 0;
    constexpr int Runs = 400;
    for (int run = 0; run < Runs; ++run) {
        TPentanomial pairs{};
        TSprtVerdict verdict = TSprtVerdict::Continue;
        for (int pair = 0; pair < 2000 && verdict == TSprtVerdict::Continue; ++pair) {
            const double r = draw();
            ++pairs[r < 0.007 ? 0 : r < 0.1 ? 4 : 2];
            verdict = SprtOf(pairs, TSprtSetup{}).Verdict;
        }
        acceptedH0 += verdict == TSprtVerdict::AcceptH0;
        acceptedH1 += verdict == TSprtVerdict::AcceptH1;
    }
    EXPECT_LE(acceptedH0, Runs * 8 / 100); // beta 5%, with room for the runs' own chance
    EXPECT_EQ(acceptedH0 + acceptedH1, Runs);
}

TEST(ArenaSprt, AMatchStopsAtTheVerdict)
{
    // random against itself, cut at 6 turns: mostly unfinished, even games, and "no gain" is accepted
    // against +300 Elo long before the games allowed; on one thread or two, at the same game.
    TMatchSetup match;
    match.Players[0] = {ai::TLevel::Random, ""};
    match.Players[1] = {ai::TLevel::Random, ""};
    match.Games = 400;
    match.MaxTurns = 6;
    match.Sprt = TSprtSetup{.Elo0 = 0, .Elo1 = 300};
    const TMatchTally tally = PlayMatch(match, 2);
    EXPECT_LT(tally.Games, 100);
    EXPECT_EQ(tally.Games % 2, 0);
    EXPECT_EQ(SprtOf(tally.Pairs, *match.Sprt).Verdict, TSprtVerdict::AcceptH0);
    EXPECT_EQ(PlayMatch(match, 1).Games, tally.Games);
}

namespace {

// Blue to play, holding seven yellow pellets, the seven taken off the board: a turn of seventeen actions.
void HoldSevenYellowPellets(TEngineGame& game)
{
    TGameState& s = game.Test.Edit();
    for (int i = 1; i <= 7; ++i)
        s.YPelletsCoord[i].X = -s.YPelletsCoord[i].X;
    s.Players[1].NbYPellets = 7;
    game.Test.GiveHand(1);
}

} // namespace

// Another build's engine reads the position from text: everything a turn depends on comes back.
TEST(ArenaStateText, APositionReadsBackAsTheSameTurn)
{
    for (unsigned seed : {3u, 8u}) {
        TEngineGame game(seed);
        for (int turn = 0; turn < 12 && !game.Won(); ++turn) {
            const int side = game.Side(1);
            const std::optional<TGameState> read = StateFromText(StateText(game.S()));
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(ai::PositionToPlay(*read, side), ai::PositionToPlay(game.S(), side));
            EXPECT_EQ(StateText(*read), StateText(game.S()));
            ASSERT_EQ(game.PlayTurn(ai::TLevel::Random, seed + unsigned(turn)), ai::TOutcome::Turn);
        }
    }
    // A side that spends seven yellow pellets in one turn records seventeen actions, which the other
    // side's turn reads (its barred cells) and another build's engine must read too.
    TEngineGame spender(4);
    HoldSevenYellowPellets(spender);
    ASSERT_EQ(spender.Test.Run("s1 y1 y1 y1 y1 y1 y1 y1 t t t t t t t t t t"), "");
    ASSERT_EQ(spender.S().Players[1].Actions.size(), 17u);
    ASSERT_EQ(ai::SideToAct(spender.S()), 2);
    const std::optional<TGameState> long17 = StateFromText(StateText(spender.S()));
    ASSERT_TRUE(long17.has_value()) << "a turn of seventeen records does not read back";
    EXPECT_EQ(ai::PositionToPlay(*long17, 2), ai::PositionToPlay(spender.S(), 2));
    // Bad text is refused: cut short, a number out of range, trailing words, not a number.
    const std::string good = StateText(TEngineGame(5).S());
    EXPECT_TRUE(StateFromText(good).has_value());
    for (const std::string& bad : {good.substr(0, good.size() / 2), "9 " + good.substr(2), good + " 7",
                                   std::string("x")})
        EXPECT_FALSE(StateFromText(bad).has_value()) << bad.substr(0, 40);
}

// The turn of a side that holds seven yellow pellets and spends them all, as another build's engine
// serves it: seventeen actions on the line, read back as the same turn.
TEST(ArenaStateText, ALongTurnIsServedWhole)
{
    TEngineGame game(4);
    HoldSevenYellowPellets(game);
    const ai::TEngineTurn own = ai::ChooseTurn(game.S(), 1, ai::TLevel::Facile, 5);
    ASSERT_EQ(own.Outcome, ai::TOutcome::Turn);
    ASSERT_GE(own.Plays.size(), 17u);

    // The server's answer, given by a stand-in for the other build that replies with it.
    const std::string request = "turn facile 1 5 " + StateText(game.S()) + "\n";
    char answer[4096] = {};
    std::FILE* in = fmemopen(const_cast<char*>(request.data()), request.size(), "r");
    std::FILE* out = fmemopen(answer, sizeof answer - 1, "w");
    ASSERT_TRUE(in != nullptr && out != nullptr);
    ServeEngine(in, out);
    std::fclose(in);
    std::fclose(out);
    const std::string server = ::testing::TempDir() + "torvella-long-turn-" + std::to_string(getpid()) + ".sh";
    {
        std::FILE* script = std::fopen(server.c_str(), "w");
        ASSERT_TRUE(script != nullptr);
        const std::string line(answer, std::strcspn(answer, "\n"));
        std::fprintf(script, "#!/bin/sh\nread request\nprintf '%%s\\n' '%s'\n", line.c_str());
        std::fclose(script);
        ASSERT_EQ(chmod(server.c_str(), 0755), 0);
    }
    double ms = 0;
    const ai::TEngineTurn served = TEngineProcess(server).ChooseTurn(game.S(), 1, ai::TLevel::Facile, 5, ms);
    std::remove(server.c_str());
    ASSERT_EQ(served.Outcome, ai::TOutcome::Turn) << answer;
    EXPECT_EQ(served.Plays, own.Plays);
    EXPECT_EQ(served.Actions, own.Actions);
}

// Answers of another build's server that no position of this build allows: a cell turned that is off
// the board or on its rim, a power pellet the side has spent. Such a turn does not read: the game is
// stopped as refused, and nothing of it is played out on the arena's copy of the position.
struct TBadServedPlay {
    const char* Name;
    ai::TPlayKind Kind;
    int Cell; // grid index; -1: the cell of Blue's first pawn, on its tip of the diamond
    int Steps;
};

TEST(ArenaStateText, AServedTurnNoPositionAllowsIsRefused)
{
    const TBadServedPlay rows[] = {
        {"ordinary turn of a cell off the board", ai::TPlayKind::Turn, 0, 1},
        {"ordinary turn of the pawn's own rim cell", ai::TPlayKind::Turn, -1, 5},
        {"red pellet on the pawn's rim cell", ai::TPlayKind::Red, -1, 1},
        {"orange pellet, both spent", ai::TPlayKind::Orange, 44, 2},
        {"red pellet, both spent", ai::TPlayKind::Red, 44, 3},
    };
    TEngineGame game(6);
    game.Test.GiveHand(1);
    TGameState& s = game.Test.Edit();
    for (int pellet = 1; pellet <= 4; ++pellet)
        s.ORPellets[pellet].Visible = false; // Blue's two orange and two red pellets, spent
    const std::optional<ai::TPosition> start = ai::PositionToPlay(game.S(), 1);
    ASSERT_TRUE(start.has_value());
    ASSERT_FALSE(IsInnerCell(start->PawnCell(1)));
    ASSERT_TRUE(IsInnerCell(ai::CellAt(44)));
    for (const TBadServedPlay& row : rows) {
        SCOPED_TRACE(row.Name);
        const int cell = row.Cell >= 0 ? row.Cell : start->Pawn[0];
        const std::string server = ::testing::TempDir() + "torvella-bad-play-" + std::to_string(getpid()) + ".sh";
        {
            std::FILE* script = std::fopen(server.c_str(), "w");
            ASSERT_TRUE(script != nullptr);
            std::fprintf(script, "#!/bin/sh\nread request\necho 'turn 1 1 %d 1 %d %d cpu 0'\n", int(row.Kind), cell,
                         row.Steps);
            std::fclose(script);
            ASSERT_EQ(chmod(server.c_str(), 0755), 0);
        }
        double ms = 0;
        const ai::TEngineTurn served = TEngineProcess(server).ChooseTurn(game.S(), 1, ai::TLevel::Facile, 5, ms);
        std::remove(server.c_str());
        EXPECT_EQ(served.Outcome, ai::TOutcome::NotToPlay);
        EXPECT_TRUE(served.Actions.empty());
    }
}

} // namespace
