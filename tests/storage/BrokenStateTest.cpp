// A state file that cannot be resumed, met as the program starts: set aside as current.bad (an older
// one replaced) with exactly one line on standard error, and a new game dealt as usual.
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "StateHome.h"

namespace {

// A game in progress as the state file holds it; the broken cases below are this text, damaged.
const std::string Grid =
    "portes: 00040404060202010200 00010500020402020004 04040402040406020405 00020001040102040002 "
    "00020402040005040102 00010400020104010402 00010102000202020004 04030200040202000400 04020100020202010501 "
    "00010100000000010000\n";
const std::string Head = "torvella-partie 1\ndate: 2025-03-02 14:05\ndonne: 48213\n" + Grid +
                         "bleu: personne\nvert: ordinateur moyen\nouverture: bleu\n";
const std::string GoodRecord = Head + "1. bleu B1:b1 B1:c1 B2:b1\n2. vert V2\nfin: en cours\n";

// One way to spoil the state path. Name becomes the suffix of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct TBrokenCase {
    const char* Name;
    std::function<void(const QString& path)> Make; // puts the broken thing at the path
    const char* Reason;                            // what the line on standard error ends with
};

// Makes a step that writes the text as a regular file. The lambda keeps its own copy, since it
// runs long after the argument is gone.
std::function<void(const QString&)> Text(const std::string& text)
{
    return [text](const QString& path) { ASSERT_TRUE(WriteFile(path, QByteArray::fromStdString(text))); };
}

class BrokenState : public StateHomeTest, public testing::WithParamInterface<TBrokenCase> {};

TEST_P(BrokenState, IsSetAsideWithOneLineAndANewGameStarts)
{
    const TBrokenCase& c = GetParam();
    // Puts a regular file in the way, so each case also covers replacement. For the folder this
    // matters most: POSIX rename refuses to put a directory over a regular file.
    ASSERT_TRUE(WriteFile(SetAsidePath(), "an older state file set aside"));
    c.Make(CurrentGamePath());
    struct stat made {};
    // lstat looks at the entry itself; stat would follow the dangling link and fail. It also
    // catches a Make that failed, as an ASSERT inside the lambda leaves only the lambda.
    ASSERT_EQ(lstat(QFile::encodeName(CurrentGamePath()).constData(), &made), 0);
    // Contents are read only from regular files of at most 2 MiB: opening a pipe with no writer
    // would block, and the gigabyte would be loaded whole.
    const QByteArray bytes = S_ISREG(made.st_mode) && made.st_size <= 2 * 1024 * 1024 ? FileBytes(CurrentGamePath()) : QByteArray();

    const TWriterRun run = RunStateWriter({QStringLiteral("load")});

    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Output.toStdString(), "new\n");
    EXPECT_EQ(run.Errors.toStdString(), "torvella : partie en cours illisible, mise de côté dans " +
                                            SetAsidePath().toStdString() + " : " + c.Reason + "\n");
    EXPECT_EQ(StateFiles(), QStringList{QStringLiteral("current.bad")});
    struct stat aside {};
    ASSERT_EQ(lstat(QFile::encodeName(SetAsidePath()).constData(), &aside), 0);
    // Only the file type bits are compared, so a link must still be a link and a pipe still a
    // pipe.
    EXPECT_EQ(aside.st_mode & S_IFMT, made.st_mode & S_IFMT);
    // The same inode means the entry was moved, not copied.
    EXPECT_EQ(aside.st_ino, made.st_ino) << "what was set aside is not the broken file";
    if (S_ISREG(made.st_mode) && made.st_size <= 2 * 1024 * 1024) {
        EXPECT_EQ(FileBytes(SetAsidePath()), bytes);
    }

    // Started again, the program finds nothing to resume and says nothing.
    const TWriterRun again = RunStateWriter({QStringLiteral("load")});
    EXPECT_EQ(again.Output.toStdString(), "new\n");
    EXPECT_EQ(again.Errors.toStdString(), "");
}

std::string Without(std::string text, const std::string& part)
{
    // The part must occur in the text: otherwise find returns npos and erase throws. Only the
    // first occurrence goes.
    return text.erase(text.find(part), part.size());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenState,
    testing::Values(
        TBrokenCase{"empty", Text(""), "Partie illisible, ligne 1 : ce n'est pas une partie de Torvella"},
        TBrokenCase{"not_a_record", Text("<html>\n"), "Partie illisible, ligne 1 : ce n'est pas une partie de Torvella"},
        TBrokenCase{"newer_version", Text("torvella-partie 2\n" + GoodRecord.substr(18)),
                    "Partie illisible, ligne 1 : version inconnue"},
        TBrokenCase{"truncated", Text(Without(GoodRecord, "fin: en cours\n")), "Partie illisible, ligne 10 : fichier tronqué"},
        TBrokenCase{"cut_in_a_line", Text(GoodRecord.substr(0, Head.size() + 12)),
                    "Partie illisible, ligne 8 : action illisible"},
        TBrokenCase{"impossible_action", Text(Head + "1. bleu B1:b1 B1:c1 B2:e5\nfin: en cours\n"),
                    "Partie illisible, ligne 8 : action impossible"},
        TBrokenCase{"binary", Text(std::string("torvella-partie 1\ndate: 2025\0-03", 32)),
                    "Partie illisible, ligne 2 : caractère illisible"},
        TBrokenCase{"long_line", Text("torvella-partie 1\ndate: " + std::string(5000, '2') + "\n"),
                    "Partie illisible, ligne 2 : ligne trop longue"},
        TBrokenCase{"gigabyte",
                    [](const QString& path) {
                        // resize sets the length without the test writing a gigabyte of data; the
                        // destructor closes the file before the program runs.
                        QFile huge(path);
                        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));
                    },
                    "fichier trop grand"},
        TBrokenCase{"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, "c'est un dossier"},
        TBrokenCase{"pipe",
                    [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
                    "ce n'est pas un fichier ordinaire"},
        TBrokenCase{"dangling_link",
                    [](const QString& path) {
                        ASSERT_EQ(symlink("nowhere", QFile::encodeName(path).constData()), 0);
                    },
                    "fichier introuvable"}),
    [](const testing::TestParamInfo<TBrokenCase>& info) { return std::string(info.param.Name); });

// The text the broken cases damage is itself a game the program resumes.
TEST_F(StateHomeTest, TheUndamagedRecordIsResumed)
{
    // Guards the table above: if this text were refused by itself, a damaged case could fail for a
    // reason other than its damage.
    ASSERT_TRUE(WriteFile(CurrentGamePath(), QByteArray::fromStdString(GoodRecord)));
    const TWriterRun run = RunStateWriter({QStringLiteral("load")});
    EXPECT_EQ(run.Output.toStdString(), "resumed 2\n");
    EXPECT_EQ(run.Errors.toStdString(), "");
    // A resumed game stays under its own name, and nothing is set aside.
    EXPECT_EQ(StateFiles(), QStringList{QStringLiteral("current")});
}

} // namespace
