// The worker that writes the game in progress: the latest record ends on disk, in order with removals.
#include "CurrentGame.h"
#include "CurrentGameWriter.h"
#include "RandomGame.h"
#include "ResumedGame.h"
#include "StateHome.h"

namespace {

// Hands records of random games to a TCurrentGameWriter, then checks the state folder through
// LoadCurrent and StateFiles. Keep and Clear hand work over without the test knowing when it
// reaches the disk, so the folder is looked at after a Flush or once the writer has been
// destroyed.
class CurrentGameWriter : public StateHomeTest {};

TEST_F(CurrentGameWriter, TheLastRecordHandedOverIsOnDiskAfterFlush)
{
    TRandomGame game(51);
    TCurrentGameWriter writer;
    // Two hundred records are handed over with no wait between them; whichever of them get
    // written, the last one must be on disk after Flush.
    for (int moment = 0; moment < 200; ++moment) {
        ASSERT_TRUE(game.NextQuietMoment()) << game.Failure();
        writer.Keep(game.Record());
    }
    writer.Flush();
    const std::optional<TRecordReading> read = LoadCurrent();
    ASSERT_TRUE(read.has_value());
    const std::vector<std::string> diffs = ResumeDifferences(game.Game(), *read);
    EXPECT_TRUE(diffs.empty()) << JoinLines(diffs);
}

TEST_F(CurrentGameWriter, ARemovalComesAfterTheRecordsBeforeIt)
{
    TRandomGame game(52);
    ASSERT_TRUE(game.NextQuietMoment());
    TCurrentGameWriter writer;
    writer.Keep(game.Record());
    // No Flush comes between Keep and Clear, so the record may still be pending; were it written
    // after the removal, the state file would be back.
    writer.Clear();
    writer.Flush();
    EXPECT_TRUE(StateFiles().isEmpty());
    writer.Keep(game.Record());
    writer.Flush();
    EXPECT_EQ(StateFiles(), QStringList{QStringLiteral("current")});
}

TEST_F(CurrentGameWriter, ClosingWritesWhatIsPending)
{
    TRandomGame game(53);
    for (int moment = 0; moment < 30; ++moment)
        ASSERT_TRUE(game.NextQuietMoment());
    {
        // The inner scope destroys the writer without a Flush: its destructor alone has to finish
        // the write before LoadCurrent looks.
        TCurrentGameWriter writer;
        writer.Keep(game.Record());
    }
    const std::optional<TRecordReading> read = LoadCurrent();
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(ResumeDifferences(game.Game(), *read).empty());
}

TEST_F(CurrentGameWriter, FlushWithNothingHandedOverReturns)
{
    TCurrentGameWriter writer;
    writer.Flush();
    EXPECT_TRUE(StateFiles().isEmpty());
}

} // namespace
