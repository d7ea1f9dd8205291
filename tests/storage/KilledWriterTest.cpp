// A program killed (SIGKILL) while it plays and writes the game in progress: the state file always
// holds a whole record, and a fresh start resumes the very game of the last write.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <random>

#include "CurrentGame.h"
#include "RandomGame.h"
#include "RecordHeaders.h"
#include "ResumedGame.h"
#include "StateHome.h"

namespace {

class KilledWriter : public StateHomeTest {
protected:
    void Start(const QStringList& arguments)
    {
        Writer.start(QStringLiteral(STATE_WRITER), arguments);
        ASSERT_TRUE(Writer.waitForStarted());
    }
    // SIGKILL; the output it had written stays readable.
    void Kill()
    {
        Writer.kill();
        Writer.waitForFinished();
        Output += Writer.readAllStandardOutput();
    }
    // Waits for a line of output; false after a minute.
    bool WaitForLine(const QByteArray& line)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60'000) {
            Output += Writer.readAllStandardOutput();
            if (Output.split('\n').contains(line))
                return true;
            Writer.waitForReadyRead(100);
        }
        return false;
    }
    // The last moment the writer said it had written.
    int LastSaved() const
    {
        int last = 0;
        for (const QByteArray& line : Output.split('\n'))
            if (line.startsWith("saved "))
                last = line.mid(6).toInt();
        return last;
    }

    QProcess Writer;
    QByteArray Output;
};

// Killed at random moments while it writes without a pause: the file is never torn (every record it
// writes is a valid game, so a torn one would not read) and no temporary file is left behind.
TEST_F(KilledWriter, NeverLeavesATornFile)
{
    std::mt19937 pick(2024);
    for (int round = 0; round < 20; ++round) {
        ClearCurrent();
        Start({QStringLiteral("churn"), QString::number(round + 1)});
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(CurrentGamePath()) && clock.elapsed() < 60'000)
            QThread::msleep(1);
        QThread::msleep(pick() % 60);
        Kill();
        testing::internal::CaptureStderr();
        const std::optional<TRecordReading> read = LoadCurrent();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "round " << round;
        EXPECT_TRUE(read.has_value()) << "round " << round;
        EXPECT_EQ(StateFiles(), QStringList{QStringLiteral("current")}) << "round " << round;
    }
}

struct TResumeCase {
    const char* Name;
    std::uint32_t Seed;
    int Moments; // quiet moments to wait for
    bool Finished; // killed once it has written all and waits; else killed while it plays on
};

class Resume : public KilledWriter, public testing::WithParamInterface<TResumeCase> {};

TEST_P(Resume, RestoresTheGameOfTheLastWrite)
{
    const TResumeCase& c = GetParam();
    Start({QStringLiteral("play"), QString::number(c.Seed), QString::number(c.Finished ? c.Moments : 1'000'000)});
    ASSERT_TRUE(WaitForLine(c.Finished ? QByteArray("done") : "saved " + QByteArray::number(c.Moments))) << Output.data();
    Kill();
    const int saved = LastSaved();

    const std::optional<TRecordReading> read = LoadCurrent();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(RecordOpponent(read->Record).Level, "moyen");
    // The same game played here: the file holds the last moment written, which is the last one said,
    // or the next when the writer was killed between writing it and saying so.
    TRandomGame game(c.Seed);
    for (int moment = 1; moment <= saved; ++moment)
        ASSERT_TRUE(game.NextQuietMoment()) << game.Failure();
    std::vector<std::string> diffs = ResumeDifferences(game.Game(), *read);
    if (!diffs.empty() && !c.Finished) {
        ASSERT_TRUE(game.NextQuietMoment());
        diffs = ResumeDifferences(game.Game(), *read);
    }
    EXPECT_TRUE(diffs.empty()) << "after moment " << saved << "\n" << JoinLines(diffs);
    EXPECT_GT(game.Game().History().TurnCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, Resume,
                         testing::Values(TResumeCase{"waiting", 17, 120, true},
                                         TResumeCase{"playing", 23, 150, false},
                                         TResumeCase{"playing_on", 29, 400, false}),
                         [](const testing::TestParamInfo<TResumeCase>& info) { return std::string(info.param.Name); });

} // namespace
