// The game in progress: written, read back, a bad state file set aside, the size bounded.
#include <QFileInfo>
#include <sys/resource.h>
#include <sys/stat.h>

#include "CurrentGame.h"
#include "LongGame.h"
#include "RandomGame.h"
#include "RecordHeaders.h"
#include "ResumedGame.h"
#include "StateHome.h"

namespace {

class CurrentGame : public StateHomeTest {};

// At quiet moments all along a random game, what was written comes back as the very game.
TEST_F(CurrentGame, ReadsBackAsTheGameWritten)
{
    TRandomGame game(31);
    for (int moment = 1; moment <= 300; ++moment) {
        ASSERT_TRUE(game.NextQuietMoment()) << game.Failure();
        if (moment % 15 != 0)
            continue;
        ASSERT_EQ(SaveCurrent(game.Record()), "");
        const std::optional<TRecordReading> read = LoadCurrent();
        ASSERT_TRUE(read.has_value()) << "moment " << moment;
        const std::vector<std::string> diffs = ResumeDifferences(game.Game(), *read);
        ASSERT_TRUE(diffs.empty()) << "moment " << moment << "\n" << JoinLines(diffs);
        EXPECT_EQ(RecordOpponent(read->Record), (TOpponentSetting{"moyen", read->Record.Game.Turns.empty() ? 0 : 2}));
    }
    EXPECT_EQ(StateFiles(), QStringList{QStringLiteral("current")});
}

TEST_F(CurrentGame, NothingWrittenGivesNothing)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadCurrent().has_value());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(QFileInfo::exists(StateDirectory()));
}

TEST_F(CurrentGame, ClearedGivesNothing)
{
    TRandomGame game(3);
    ASSERT_TRUE(game.NextQuietMoment());
    ASSERT_EQ(SaveCurrent(game.Record()), "");
    ClearCurrent();
    EXPECT_FALSE(LoadCurrent().has_value());
    EXPECT_TRUE(StateFiles().isEmpty());
}

// A finished or abandoned game is not resumed, and its record does not stay.
TEST_F(CurrentGame, AbandonedGameIsNotResumed)
{
    TRandomGame game(4);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(game.NextQuietMoment());
    TGameRecord record = game.Record();
    record.Game.End = TPlayedEnd::Abandoned;
    ASSERT_EQ(SaveCurrent(record), "");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadCurrent().has_value());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(StateFiles().isEmpty());
}

// What a writer killed between linking its temporary file and renaming it leaves is cleared at start;
// nothing else in the folder is touched.
TEST_F(CurrentGame, LeftTemporaryFilesAreRemovedAtStart)
{
    TRandomGame game(8);
    ASSERT_TRUE(game.NextQuietMoment());
    ASSERT_EQ(SaveCurrent(game.Record()), "");
    ASSERT_TRUE(WriteFile(StateDirectory() + QStringLiteral("/current.Kzwkpa"), "torvella-partie 1\n"));
    ASSERT_TRUE(WriteFile(StateDirectory() + QStringLiteral("/current.bad"), "set aside before"));
    ASSERT_TRUE(WriteFile(StateDirectory() + QStringLiteral("/notes"), "someone's"));
    EXPECT_TRUE(LoadCurrent().has_value());
    EXPECT_EQ(StateFiles(), (QStringList{QStringLiteral("current"), QStringLiteral("current.bad"), QStringLiteral("notes")}));
}

// The state folder and any missing folder above it are made for the owner alone (0700).
TEST_F(CurrentGame, MissingFoldersAreMadePrivate)
{
    const QString base = Home.path() + QStringLiteral("/deep/state");
    qputenv("XDG_STATE_HOME", base.toUtf8());
    TRandomGame game(5);
    ASSERT_TRUE(game.NextQuietMoment());
    ASSERT_EQ(SaveCurrent(game.Record()), "");
    for (const QString& folder : {Home.path() + QStringLiteral("/deep"), base, base + QStringLiteral("/torvella")}) {
        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0) << folder.toStdString();
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder.toStdString();
    }
    EXPECT_TRUE(LoadCurrent().has_value());
}

// A game played past what a record holds would be set aside at the next start: the last game kept
// that fits stays, and comes back; one line on standard error says why.
TEST_F(CurrentGame, GamePastTheRecordsLimitsKeepsTheLastThatFits)
{
    const TRecordReading longest = ReadRecord(LongGameText(RecordLimits::MaxTurns));
    ASSERT_EQ(longest.Error, "");
    ASSERT_EQ(SaveCurrent(longest.Record), "");
    TGameRecord past = longest.Record;
    past.Game.Turns.push_back(past.Game.Turns[past.Game.Turns.size() - 2]);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveCurrent(past), "partie trop longue pour être relue");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "torvella : impossible d'écrire la partie en cours dans " +
                                                          CurrentGamePath().toStdString() +
                                                          " : partie trop longue pour être relue\n");
    const std::optional<TRecordReading> read = LoadCurrent();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Record.Game.Turns.size(), RecordLimits::MaxTurns);
    EXPECT_EQ(StateFiles(), QStringList{QStringLiteral("current")});
    EXPECT_EQ(SaveCurrent(longest.Record), ""); // the run of failures ends: the next one is said again
}

// A state folder that cannot be written: the game goes on, one line on standard error for the run
// of failures, and writing works again once the folder can be made.
TEST_F(CurrentGame, WriteFailureIsSaidOnce)
{
    ASSERT_TRUE(WriteFile(StateDirectory(), "not a folder"));
    TRandomGame game(6);
    ASSERT_TRUE(game.NextQuietMoment());
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveCurrent(game.Record()), "le dossier n'existe pas");
    EXPECT_EQ(SaveCurrent(game.Record()), "le dossier n'existe pas");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "torvella : impossible d'écrire la partie en cours dans " + CurrentGamePath().toStdString() +
                        " : le dossier n'existe pas\n");
    ASSERT_TRUE(QFile::remove(StateDirectory()));
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveCurrent(game.Record()), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(LoadCurrent().has_value());
}

// A disk that fills up: the failed write is said, and the game kept before it stays whole, to be
// resumed; writing works again once there is room.
TEST_F(CurrentGame, FullDiskKeepsTheGameBefore)
{
    TRandomGame game(8);
    ASSERT_TRUE(game.NextQuietMoment());
    ASSERT_EQ(SaveCurrent(game.Record()), "");
    const QByteArray kept = FileBytes(CurrentGamePath());
    ASSERT_TRUE(game.NextQuietMoment());
    testing::internal::CaptureStderr();
    {
        const TDiskFull full;
        EXPECT_EQ(SaveCurrent(game.Record()), "erreur d'écriture (disque plein ?)");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "torvella : impossible d'écrire la partie en cours dans " +
                                                          CurrentGamePath().toStdString() +
                                                          " : erreur d'écriture (disque plein ?)\n");
    EXPECT_EQ(FileBytes(CurrentGamePath()), kept);
    EXPECT_EQ(StateFiles(), QStringList{QStringLiteral("current")});
    EXPECT_TRUE(LoadCurrent().has_value());
    EXPECT_EQ(SaveCurrent(game.Record()), "");
    EXPECT_EQ(FileBytes(CurrentGamePath()).toStdString(), WriteRecord(game.Record()));
}

long PeakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A state file of a gigabyte (sparse: it takes no disk) is refused on its size, never read.
TEST_F(CurrentGame, GigabyteFileIsNotRead)
{
    QDir().mkpath(StateDirectory());
    QFile huge(CurrentGamePath());
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(1) << 30));
    huge.close();
    const long before = PeakMemoryKiB();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadCurrent().has_value());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(PeakMemoryKiB() - before, 64 * 1024) << "the file was read into memory";
    EXPECT_EQ(said, "torvella : partie en cours illisible, mise de côté dans " + SetAsidePath().toStdString() +
                        " : fichier trop grand\n");
    EXPECT_EQ(QFileInfo(SetAsidePath()).size(), qint64(1) << 30);
    EXPECT_EQ(StateFiles(), QStringList{QStringLiteral("current.bad")});
}

} // namespace
