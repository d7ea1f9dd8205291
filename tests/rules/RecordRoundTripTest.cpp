// Records of games in random play: written at any quiet moment and read back, they give the very game.
#include <gtest/gtest.h>

#include "CheckedPlayer.h"
#include "RecordCheck.h"

namespace {

bool Quiet(const TGameState& s)
{
    return !s.Animating && !s.Repeating && s.PelletInUse == 0;
}

// Random commands (pellets, undo, animations, yellow pellets, new deals); after each command that
// leaves the game quiet, the record of the game so far reads back to the very state.
TEST(RecordRoundTrip, RandomPlayReadsBackToTheSameGame)
{
    std::mt19937 pick(8128);
    int checked = 0, withUndo = 0, withPellet = 0, abandoned = 0;
    for (int round = 0; round < 60; ++round) {
        TCheckedPlayer player(pick());
        for (int i = 0; i < 400; ++i) {
            const TCommand command = TCommand(pick() % CmdCount);
            std::uint8_t arg = std::uint8_t(pick());
            if (command == CmdDeal)
                arg = pick() % 8 == 0 ? std::uint8_t(arg & 0xF8) : 1;
            const std::size_t games = player.Game().History().LastGame().Turns.size();
            ASSERT_TRUE(player.Apply(command, arg)) << player.Failure;
            const TTorvellaGame& game = player.Game();
            if (game.History().LastGame().Turns.size() != games && game.History().LastGame().End == TPlayedEnd::Abandoned) {
                // the game just abandoned reads back as it was left
                const TGameRecord record{"2025-03-02 14:05", {{"personne", "personne"}}, game.History().LastGame()};
                const TRecordReading reading = ReadRecord(WriteRecord(record));
                ASSERT_EQ(reading.Error, "");
                EXPECT_TRUE(reading.Record.Game == game.History().LastGame());
                ++abandoned;
            }
            if (!Quiet(game.State()))
                continue;
            const std::vector<std::string> diffs = RecordRoundTripDifferences(game);
            ASSERT_TRUE(diffs.empty()) << "round " << round << " after " << player.Log << "\n" << JoinLines(diffs);
            ++checked;
            const std::string text = WriteRecord({"2025-03-02 14:05", {{"personne", "personne"}}, game.History().Game()});
            withUndo += text.find(" A") != std::string::npos;
            withPellet += text.find(":O") != std::string::npos || text.find(":R") != std::string::npos;
        }
    }
    std::printf("checked %d, with a kept undo %d, with a power pellet %d, abandoned %d\n", checked, withUndo, withPellet,
                abandoned);
    EXPECT_GT(checked, 10000);
    EXPECT_GT(withPellet, 500);
    EXPECT_GT(abandoned, 5);
}

} // namespace
