// Saved games: written and opened again, and every file that cannot be opened or written.
#include <QFileInfo>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameFile.h"
#include "LongGame.h"
#include "RandomGame.h"
#include "ResumedGame.h"
#include "StateHome.h"

namespace {

// Saves games with SaveGame and opens them with OpenGame in a temporary home, then checks both the
// message returned and what is left on disk. The plain tests cover the round trip, replacement, a
// full disk and a game too long. Two tables of cases cover the refusals: each case sets up its
// obstacle through Make, the call is run, and the whole French message is compared. A refused save
// must leave the older game alone, and a refused opening must leave the file untouched.
class GameFile : public StateHomeTest {
protected:
    QString At(const char* name) const { return Home.filePath(QString::fromUtf8(name)); }
};

TEST_F(GameFile, OpensAsTheGameSaved)
{
    TRandomGame game(41);
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(game.NextQuietMoment()) << game.Failure();
    // The name is given without its suffix; SaveGame adds it, and saved.Path is the name to open
    // afterwards.
    const TSavedGame saved = SaveGame(At("ma partie"), game.Record());
    EXPECT_EQ(saved.Error, "");
    EXPECT_EQ(saved.Path, At("ma partie.torvella"));
    const TRecordReading read = OpenGame(saved.Path);
    ASSERT_EQ(read.Error, "");
    // Two separate checks: the record read equals the one written, and the game resumed from it
    // matches the one still being played.
    EXPECT_TRUE(read.Record == game.Record());
    const std::vector<std::string> diffs = ResumeDifferences(game.Game(), read);
    EXPECT_TRUE(diffs.empty()) << JoinLines(diffs);
    EXPECT_TRUE(StateFiles().isEmpty()) << "a saved game is not the game in progress";
}

TEST_F(GameFile, SavingAgainReplacesTheFile)
{
    TRandomGame game(42);
    ASSERT_TRUE(game.NextQuietMoment());
    const QString path = At("partie.torvella");
    ASSERT_TRUE(WriteFile(path, "an older game"));
    const TSavedGame saved = SaveGame(path, game.Record());
    EXPECT_EQ(saved.Error, "");
    EXPECT_EQ(saved.Path, path);
    EXPECT_EQ(FileBytes(path).toStdString(), WriteRecord(game.Record()));
    // Hidden files are listed too, so a temporary file left beside the game would show up here.
    EXPECT_EQ(QDir(Home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("partie.torvella")});
}

// Saved over an older game on a disk that is full: the save is refused with its reason, and the older
// game stays as it was.
TEST_F(GameFile, FullDiskIsNotSaidSaved)
{
    TRandomGame game(44);
    ASSERT_TRUE(game.NextQuietMoment());
    const QString path = At("partie.torvella");
    ASSERT_TRUE(WriteFile(path, "an older game"));
    // Declared outside the block so that the result outlives the full disk, which lasts only as
    // long as the TDiskFull object.
    TSavedGame saved;
    {
        const TDiskFull full;
        saved = SaveGame(path, game.Record());
    }
    EXPECT_EQ(saved.Error, "Impossible d'enregistrer « partie.torvella » : erreur d'écriture (disque plein ?)");
    EXPECT_EQ(FileBytes(path), "an older game");
    EXPECT_EQ(QDir(Home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("partie.torvella")});
}

// A game played past what a record holds is not written, nor said saved: the older file stays, and a
// game of the longest record saves and opens again.
TEST_F(GameFile, GamePastTheRecordsLimitsIsNotSaved)
{
    // A record of exactly MaxTurns turns is still read back, so the single turn added further down
    // is what crosses the limit.
    const TRecordReading longest = ReadRecord(LongGameText(RecordLimits::MaxTurns));
    ASSERT_EQ(longest.Error, "");
    const QString path = At("partie.torvella");
    EXPECT_EQ(SaveGame(path, longest.Record).Error, "");
    EXPECT_EQ(OpenGame(path).Error, "");

    TGameRecord past = longest.Record;
    past.Game.Turns.push_back(past.Game.Turns[past.Game.Turns.size() - 2]); // one more turn of Blue's
    const QByteArray before = FileBytes(path);
    EXPECT_EQ(SaveGame(path, past).Error,
              "Impossible d'enregistrer « partie.torvella » : partie trop longue pour être relue");
    EXPECT_EQ(FileBytes(path), before);
}

// One refused save: Make prepares the home folder, File is the name under it without the suffix,
// and Error is the whole message expected.
struct TSaveCase {
    const char* Name;
    const char* File;
    std::function<void(const QString& home)> Make;
    const char* Error;
};

class SaveError : public GameFile, public testing::WithParamInterface<TSaveCase> {};

// The save's error as a player other than root meets it: root may write where the modes forbid it, so
// a test run as root saves from a child that has given root up. Nothing where root cannot give it up.
std::optional<std::string> SaveErrorAsAPlayer(const QString& path, const TGameRecord& record)
{
    if (geteuid() != 0)
        return SaveGame(path, record).Error;
    // The child cannot hand a string back through its exit status, so the error text travels
    // through this pipe: ends[0] reads, ends[1] writes.
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        constexpr uid_t nobody = 65534;
        // The group goes first: once the user id has been given up, the process no longer has the
        // right to change its group.
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(2);
        const std::string error = SaveGame(path, record).Error;
        const bool written = write(ends[1], error.data(), error.size()) == ssize_t(error.size());
        // The child is a copy of the test program, so _exit ends it without running exit handlers
        // or going on with the tests. Its status tells the parent what happened: 0 when the error
        // was sent whole, 2 when root could not be given up, 3 when the pipe write fell short.
        _exit(written ? 0 : 3);
    }
    // The parent's own copy of the write end has to be closed, or read would never see the end of
    // the pipe and the loop below would not finish.
    close(ends[1]);
    std::string error;
    char bytes[512];
    for (ssize_t n; (n = read(ends[0], bytes, sizeof bytes)) > 0;)
        error.append(bytes, std::size_t(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        return std::nullopt;
    // A child that was killed or ended with 3 gives a text no case expects, so the test fails
    // instead of being skipped. A save that succeeded gives an empty string, which is not the same
    // as nullopt.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? error : "the child failed";
}

TEST_P(SaveError, IsSaidInFrench)
{
    const TSaveCase& c = GetParam();
    // Open to everybody: the player of SaveErrorAsAPlayer may be another user than the test's.
    QFile::setPermissions(Home.path(), QFileDevice::Permissions(0x7777));
    // Runs after the folder is opened to everybody, because the read_only_folder case sets the
    // modes of that same folder and would otherwise be undone.
    c.Make(Home.path());
    TRandomGame game(43);
    ASSERT_TRUE(game.NextQuietMoment());
    const std::optional<std::string> error = SaveErrorAsAPlayer(At(c.File), game.Record());
    QFile::setPermissions(Home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); // to remove it
    // The skip waits until the folder's permissions are restored, so that a skipped case can be
    // cleaned up as well.
    if (!error)
        GTEST_SKIP() << "root cannot give its rights up here";
    EXPECT_EQ(*error, c.Error);
}

// An older game in the folder, read-only.
void ReadOnlyGameIn(const QString& home)
{
    const QString path = home + QStringLiteral("/partie.torvella");
    ASSERT_TRUE(WriteFile(path, "an older game"));
    // The folder stays writable, and renaming a new file over this one needs rights on the folder
    // only; the refusal therefore has to come from the file's own mode.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

// The messages quote the file name with its suffix but not its folder: "nulle part/partie" is
// reported as « partie.torvella ».
INSTANTIATE_TEST_SUITE_P(
    Table, SaveError,
    testing::Values(TSaveCase{"missing_folder", "nulle part/partie", [](const QString&) {},
                              "Impossible d'enregistrer « partie.torvella » : le dossier n'existe pas"},
                    TSaveCase{"folder_in_the_way", "partie",
                              [](const QString& home) { QDir(home).mkdir(QStringLiteral("partie.torvella")); },
                              "Impossible d'enregistrer « partie.torvella » : c'est un dossier"},
                    TSaveCase{"read_only_file", "partie", ReadOnlyGameIn,
                              "Impossible d'enregistrer « partie.torvella » : le fichier est en lecture seule"},
                    TSaveCase{"read_only_folder", "partie",
                              [](const QString& home) {
                                  QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
                              },
                              "Impossible d'enregistrer « partie.torvella » : écriture refusée dans ce dossier"}),
    [](const testing::TestParamInfo<TSaveCase>& info) { return std::string(info.param.Name); });

struct TOpenCase {
    const char* Name;
    std::function<void(const QString& path)> Make; // nothing made: the file is missing
    const char* Error;
};

const std::string SmallRecord =
    "torvella-partie 1\ndate: 2025-03-02 14:05\ndonne: 48213\n"
    "portes: 00040404060202010200 00010500020402020004 04040402040406020405 00020001040102040002 "
    "00020402040005040102 00010400020104010402 00010102000202020004 04030200040202000400 04020100020202010501 "
    "00010100000000010000\nbleu: personne\nvert: personne\nouverture: bleu\n";

// The text is captured by copy because the function returned runs later, when the argument no
// longer exists.
std::function<void(const QString&)> Text(const std::string& text)
{
    return [text](const QString& path) { ASSERT_TRUE(WriteFile(path, QByteArray::fromStdString(text))); };
}

class OpenError : public GameFile, public testing::WithParamInterface<TOpenCase> {};

TEST_P(OpenError, IsSaidInFrenchAndTheFileStaysAsItWas)
{
    const TOpenCase& c = GetParam();
    const QString path = At("partie.torvella");
    // A case built with nullptr holds an empty function, which tests false here; calling it would
    // throw.
    if (c.Make)
        c.Make(path);
    struct stat before {};
    const bool exists = lstat(QFile::encodeName(path).constData(), &before) == 0;
    // Contents are read only from regular files of at most 2 MiB: opening the pipe would block
    // with no writer at the other end, and the gigabyte file would be loaded whole.
    const QByteArray bytes = exists && S_ISREG(before.st_mode) && before.st_size <= 2 * 1024 * 1024 ? FileBytes(path) : QByteArray();

    const TRecordReading read = OpenGame(path);

    EXPECT_EQ(read.Error, c.Error);
    EXPECT_TRUE(read.Record.Game.Turns.empty());
    struct stat after {};
    // This also holds for the missing file: trying to open it must not create it.
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &after) == 0, exists);
    if (exists) {
        // The same inode means the file was neither replaced nor swapped for a copy. Unlike an
        // unreadable game in progress, a file the player chose is not set aside.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        if (S_ISREG(before.st_mode) && before.st_size <= 2 * 1024 * 1024) {
            EXPECT_EQ(FileBytes(path), bytes);
        }
    }
}

// The cases go from what is refused on the kind of file, through its size (one_byte_over is just
// past MaxBytes), to what only reading the lines can tell. Errors found in the text carry a line
// number, the others do not.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenError,
    testing::Values(
        TOpenCase{"missing", nullptr, "Impossible d'ouvrir « partie.torvella » : fichier introuvable"},
        TOpenCase{"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
                  "Impossible d'ouvrir « partie.torvella » : c'est un dossier"},
        TOpenCase{"pipe", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
                  "Impossible d'ouvrir « partie.torvella » : ce n'est pas un fichier ordinaire"},
        TOpenCase{"gigabyte",
                  [](const QString& path) {
                      QFile huge(path);
                      ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));
                  },
                  "Partie illisible : fichier trop grand"},
        TOpenCase{"one_byte_over", Text(std::string(RecordLimits::MaxBytes + 1, '\n')), "Partie illisible : fichier trop grand"},
        TOpenCase{"someone_elses", Text("%PDF-1.4\n"), "Partie illisible, ligne 1 : ce n'est pas une partie de Torvella"},
        TOpenCase{"impossible_action", Text(SmallRecord + "1. bleu B1:b1 B1:b1\nfin: en cours\n"),
                  "Partie illisible, ligne 8 : action impossible"},
        TOpenCase{"truncated", Text(SmallRecord + "1. bleu B1:b1\n"), "Partie illisible, ligne 9 : fichier tronqué"},
        TOpenCase{"wrong_end", Text(SmallRecord + "1. bleu B1:b1\nfin: vert gagne\n"),
                  "Partie illisible, ligne 9 : la fin ne correspond pas à la partie"}),
    [](const testing::TestParamInfo<TOpenCase>& info) { return std::string(info.param.Name); });

} // namespace
