// Whole games of every level, with actions taken back and made again: after every action the game's
// record reads back to the very state, and a won game's record to the board at the winning move.
#include <gtest/gtest.h>

#include "RecordCheck.h"
#include "RecordedGame.h"

namespace {

struct TRecordCase {
    ai::TLevel Blue, Green;
    // Side that plays the first turn; it is read only while the game mode is still ModeDealt,
    // after which SideToAct decides.
    int Opener;
    int Turns; // a cap that keeps the slow levels' games short
    int Deal;
};

constexpr TRecordCase Cases[] = {
    {ai::TLevel::Random, ai::TLevel::Greedy, 1, 300, 48213},
    {ai::TLevel::Facile, ai::TLevel::Random, 2, 300, 7},
    {ai::TLevel::Moyen, ai::TLevel::Facile, 1, 8, 123456789},
    {ai::TLevel::Greedy, ai::TLevel::Fort, 2, 3, 999999999},
};

class RecordOfWholeGame : public testing::TestWithParam<TRecordCase> {};

TEST_P(RecordOfWholeGame, EveryActionReadsBackToTheSameState)
{
    const TRecordCase c = GetParam();
    TRecordedGame game(1, c.Deal);
    // Seeded from the deal, so a failing row takes back the same actions when run again.
    std::mt19937 pick(unsigned(c.Deal));
    int actions = 0;
    std::string won;
    const auto afterAction = [&]() -> std::string {
        // Counts checks, not distinct actions: one that is played, taken back and made again adds
        // three.
        ++actions;
        if (!game.Won())
            return JoinLines(RecordRoundTripDifferences(game.Test.Game));
        // Once won, the record is built from the history's last game and its final board is
        // compared with AtMessage, the state captured when the last message showed, not with the
        // live state.
        const TGameRecord record{"2025-03-02 14:05", {{"personne", "personne"}}, game.Test.Game.History().LastGame()};
        won = WriteRecord(record);
        const TRecordReading reading = ReadRecord(won);
        if (!reading.Error.empty())
            return reading.Error + "\n" + won;
        if (reading.Record.Game.End != TPlayedEnd::Won || !(reading.Record.Game == record.Game))
            return "the won game reads as another game\n" + won;
        return JoinLines(StateDifferences(game.AtMessage, reading.State));
    };
    int turns = 0;
    for (int turn = 0; turn < c.Turns && !game.Won() && !game.Blocked; ++turn, ++turns) {
        const int side = game.S().GameMode == ModeDealt ? c.Opener : ai::SideToAct(game.S());
        // The turn index seeds the engine, and 5 has about one action in five taken back and
        // replayed.
        ASSERT_TRUE(game.PlayTurn(side, side == 1 ? c.Blue : c.Green, std::uint32_t(turn), pick, 5, afterAction))
            << "turn " << turn << ": " << game.Failure;
    }
    EXPECT_GE(actions, 3 * turns);
    // Only the rows capped at 300 must reach a win or a block; those capped at 8 and 3 may stop
    // midway.
    if (c.Turns > 100) {
        EXPECT_TRUE(!won.empty() || game.Blocked) << "the game was not played to its end";
    }
    std::printf("%d turns, %d actions checked%s\n", turns, actions, won.empty() ? "" : ", won");
}

INSTANTIATE_TEST_SUITE_P(Levels, RecordOfWholeGame, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TRecordCase>& info) {
                             // Test names must be unique, so two rows cannot share the same Blue
                             // and Green levels.
                             return std::string(ai::LevelName(info.param.Blue)) + "_"
                                    + std::string(ai::LevelName(info.param.Green));
                         });

} // namespace
