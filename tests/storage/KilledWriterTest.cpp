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
    bool WaitForFile()
    {
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(CurrentGamePath()) && clock.elapsed() < 60'000)
            QThread::msleep(1);
        return QFileInfo::exists(CurrentGamePath());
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
        ASSERT_TRUE(WaitForFile());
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
    int Moments;   // quiet moments to wait for
    bool Finished; // killed once it has written all and waits; else killed while it plays on
    bool Worker;   // the writes handed to TCurrentGameWriter, as the window does
};

class Resume : public KilledWriter, public testing::WithParamInterface<TResumeCase> {};

TEST_P(Resume, RestoresTheGameOfTheLastWrite)
{
    const TResumeCase& c = GetParam();
    QStringList arguments{QStringLiteral("play"), QString::number(c.Seed),
                          QString::number(c.Finished ? c.Moments : 1'000'000)};
    if (c.Worker)
        arguments << QStringLiteral("worker");
    Start(arguments);
    ASSERT_TRUE(WaitForLine(c.Finished ? QByteArray("done") : "saved " + QByteArray::number(c.Moments))) << Output.data();
    // Handed to the worker, the moments go faster than the disk: the first write may still be under way.
    ASSERT_TRUE(WaitForFile());
    Kill();
    const int said = LastSaved();

    const std::optional<TRecordReading> read = LoadCurrent();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(RecordOpponent(read->Record).Level, "moyen");
    // The same game played here, to the moment the file holds. Written at once, that is the last
    // moment said, or the next when the writer was killed between writing it and saying so; handed
    // to the worker, any moment up to that one, a whole record all the same.
    // Moments in a row may leave the same game (a command the rules refused): the last one counts.
    TRandomGame game(c.Seed);
    int found = 0;
    std::vector<std::string> diffs;
    for (int moment = 1; moment <= said + (c.Finished ? 0 : 1); ++moment) {
        ASSERT_TRUE(game.NextQuietMoment()) << game.Failure();
        const std::vector<std::string> differences = ResumeDifferences(game.Game(), *read);
        if (differences.empty())
            found = moment;
        else
            diffs = differences;
    }
    ASSERT_NE(found, 0) << "no moment up to " << said << " gives the game read\n" << JoinLines(diffs);
    if (c.Finished) {
        EXPECT_EQ(found, said);
    } else if (!c.Worker) {
        EXPECT_GE(found, said);
    }
    // Written at once, the game read is well under way; the worker may have been killed at its first records.
    if (!c.Worker) {
        EXPECT_GT(read->History.TurnCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Resume,
                         testing::Values(TResumeCase{"waiting", 17, 120, true, false},
                                         TResumeCase{"playing", 23, 150, false, false},
                                         TResumeCase{"playing_on", 29, 400, false, false},
                                         TResumeCase{"worker_waiting", 37, 200, true, true},
                                         TResumeCase{"worker_playing", 41, 300, false, true}),
                         [](const testing::TestParamInfo<TResumeCase>& info) { return std::string(info.param.Name); });

} // namespace
