// The game's files through the real window: the deal's number shown and typed (Ctrl+G), the game in
// progress resumed after the program was killed, saving and opening (Ctrl+S, Ctrl+O), broken files
// refused with their message and the board untouched, and the replay of an opened or finished game.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVariantAnimation>
#include <QTest>

#include "DealNumber.h"
#include "QtTranslations.h"
#include "GameTexts.h"
#include "Record.h"
#include "RecordReplay.h"
#include "WindowFixture.h"

namespace {

const QString NoBreak = QString::fromUtf8("\u00A0");

// What the board shows of a position, leaving out what the pointer and the last animation left.
TGameState Shown(TGameState state)
{
    state.AnimationsOn = true;
    state.PendingAction = {};
    state.Animation = {};
    state.SavePawnCoord = {};
    state.IsUndo = false;
    state.SaveCellDoors = 0;
    return state;
}

// The pieces of a position a player sees, named where they differ.
QString Differences(const TGameState& a, const TGameState& b)
{
    QStringList out;
    if (a.Doors != b.Doors) out << "doors";
    if (a.DealNumber != b.DealNumber) out << QStringLiteral("deal %1 / %2").arg(a.DealNumber).arg(b.DealNumber);
    if (a.GameMode != b.GameMode) out << "side to play";
    if (a.PawnCoord != b.PawnCoord) out << "pawns";
    if (a.CurPawn != b.CurPawn) out << "current pawn";
    if (a.YPelletsCoord != b.YPelletsCoord) out << "yellow pellets";
    if (a.CounterText != b.CounterText) out << "counters";
    if (a.UndoEnabled != b.UndoEnabled) out << "undo";
    if (a.Players != b.Players) out << "players (actions, records, reserves)";
    if (a.ORPellets != b.ORPellets) out << "power pellets";
    if (Shown(a) != Shown(b)) out << "something else";
    return out.join(QStringLiteral(", "));
}

// Brings the window forward so that its keys reach it, as a player's window has them.
void Activate(TTorvellaMain& window)
{
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Ctrl and a key, as the player presses them; the Ctrl key's release then reaches the application's
// own record of the keys held, which the pointer's next events carry.
void CtrlKey(TTorvellaMain& window, Qt::Key key)
{
    QTest::keyClick(&window, key, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Shift);
}

// A short game of two people: Blue opens and plays its three actions, Green takes the hand and moves.
void PlaySome(TWindowDriver& w)
{
    w.Animation()->setChecked(false);
    w.Deal();
    w.ClickPawn(1);
    QVERIFY(w.Act(ActionMove));
    QVERIFY(w.Act(ActionTurnLeft));
    w.ClickPawn(2);
    QVERIFY(w.Act(ActionMove));
    w.ClickPawn(3);
    QVERIFY(w.Act(ActionMove));
    QCOMPARE(w.State().GameMode, int(ModeGreen));
}

QByteArray FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The game the state file holds, once the writer's worker has written the one on the board.
bool Kept(const TWindowFixture& fixture)
{
    return QTest::qWaitFor([&] {
        return ReadRecord(FileText(fixture.StateHome.CurrentGame()).toStdString()).Record.Game ==
               fixture.W.Board().Game().History().Game();
    }, 10000);
}

QString WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Deal 48213's board, as docs/record.md writes it, and a valid start of its record.
const QByteArray Grid48213 = "00040404060202010200 00010500020402020004 04040402040406020405 00020001040102040002 "
                             "00020402040005040102 00010400020104010402 00010102000202020004 04030200040202000400 "
                             "04020100020202010501 00010100000000010000";
QByteArray Headers(const QByteArray& version = "1")
{
    return "torvella-partie " + version + "\ndate: 2025-03-02 14:05\ndonne: 48213\nportes: " + Grid48213 +
           "\nbleu: personne\nvert: personne\n";
}

} // namespace

class TGameFilesTest : public QObject {
    Q_OBJECT
private slots:
    void jouerDealsANumberedBoard();
    void dealNumberTyped_data();
    void dealNumberTyped();
    void resumesAfterTheProgramWasKilled();
    void resumesWithTheComputerToPlay();
    void closedDuringAnAnimation_data();
    void closedDuringAnAnimation();
    void badStateFileIsSetAside();
    void brokenFileLeavesTheBoard_data();
    void brokenFileLeavesTheBoard();
    void saveThenOpen();
    void replayStepsThroughTheGame();
    void openedWhileTheComputerPlays();
    void savedWhileTheComputerPlays();
    void questionHoldsTheComputer();
    void savedDuringAnAnimation();
    void replayOfTheGameJustFinished();
    void lastGameDuringAReplay();
    void replayClosedKeepsTheGamesBehindIt();
    void sameDealAgainIsANewGame();
    void replayFromTheKeyboard();
    void jouerDuringAReplay();
    void menuFromTheTitleBar();
    void savingOverAGameAsks_data();
    void savingOverAGameAsks();
    void fileDialogInFrench(); // last: it installs Qt's French texts for the whole run
};

void TGameFilesTest::jouerDealsANumberedBoard()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    QVERIFY(w.TitleBar()->lDealNumber->text().isEmpty()); // nothing dealt yet
    w.Deal();
    const int number = w.State().DealNumber;
    QVERIFY(IsDealNumber(number));
    QCOMPARE(w.TitleBar()->lDealNumber->text(), QStringLiteral("Partie n°") + NoBreak + QString::number(number));
    // The number deals that very board again.
    TReplayGame again;
    QCOMPARE(again.Deal(number, w.State().Doors), std::string());
}

void TGameFilesTest::dealNumberTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("number");     // 0: refused
    QTest::addColumn<QString>("message"); // what the player reads when refused
    QTest::newRow("a number") << "48213" << 48213 << "";
    QTest::newRow("spaced") << " 48 213 " << 48213 << "";
    QTest::newRow("the largest") << "999999999" << 999999999 << "";
    QTest::newRow("empty") << "" << 0 << QString::fromUtf8(GameTexts::DealNumberEmpty);
    QTest::newRow("letters") << "12a" << 0 << QString::fromUtf8(GameTexts::DealNumberNotDigits);
    QTest::newRow("zero") << "0" << 0 << QString::fromUtf8(GameTexts::DealNumberOutOfRange);
    QTest::newRow("too large") << "1000000000" << 0 << QString::fromUtf8(GameTexts::DealNumberOutOfRange);
}

void TGameFilesTest::dealNumberTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, number);
    QFETCH(QString, message);
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    w.Deal();
    const TGameState before = w.State();
    CtrlKey(fixture.Window, Qt::Key_G);
    auto* entry = w.Find<QLineEdit>("eDealNumber");
    QVERIFY(entry->isVisible());
    QTRY_VERIFY(entry->hasFocus());
    QTest::keyClicks(entry, typed);
    QTest::keyClick(entry, Qt::Key_Return);
    if (number == 0) {
        QCOMPARE(QString::fromStdString(fixture.Sink.Texts.back()), message);
        QCOMPARE(fixture.Sink.Kinds.back(), mtWarning);
        QVERIFY(entry->isVisible()); // to be typed again
        QCOMPARE(w.State(), before);
        return;
    }
    QVERIFY(fixture.Sink.Texts.empty());
    QVERIFY(!entry->isVisible());
    QCOMPARE(w.State().DealNumber, number);
    QVERIFY(w.State().Doors != before.Doors);
    TReplayGame again;
    QCOMPARE(again.Deal(number, w.State().Doors), std::string());
    if (number == 48213)
        QCOMPARE(QByteArray::fromStdString(WriteRecord({"2025-03-02 14:05", {{"personne", "personne"}},
                                                        w.Board().Game().History().Game()})).split('\n')[3],
                 "portes: " + Grid48213);
}

// A window plays a few actions and is killed, without closing; the next window comes back to the very
// game: board, side to play, counters, the turn's records (« Annuler » still takes them back) and the
// opponent chosen.
void TGameFilesTest::resumesAfterTheProgramWasKilled()
{
    const TWindowStateHome home;
    QProcess player;
    player.start(QStringLiteral(WINDOW_PLAYER), {QStringLiteral("11")});
    QVERIFY(player.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += player.readAllStandardOutput()).contains("fin: en cours"), 30000);
    player.kill();
    player.waitForFinished();
    const QList<QByteArray> lines = said.split('\n');
    const QList<QByteArray> ready = lines.front().split(' ');
    QCOMPARE(ready.front(), "ready");
    const TRecordReading played = ReadRecord(said.mid(said.indexOf('\n') + 1).toStdString());
    QCOMPARE(played.Error, std::string());

    TWindowFixture fixture({700, 480}, 7, home.Path());
    TWindowDriver& w = fixture.W;
    QVERIFY(fixture.Sink.Texts.empty()); // no question
    QCOMPARE(Differences(w.State(), played.State), QString());
    QVERIFY(w.Board().Game().History().Game() == played.Record.Game);
    QCOMPARE(w.Opponent()->currentIndex(), ready[1].toInt());
    QCOMPARE(w.Board().ComputerSide(), ready[2].toInt());
    QCOMPARE(w.Board().ComputerSide(), 2);
    QCOMPARE(w.CounterText(1), QStringLiteral("1"));
    QVERIFY(w.UndoButton()->isEnabled());
    // The turn's records came back with it: « Annuler » takes the last action back.
    const TGameState resumed = w.State();
    w.Undo();
    QVERIFY(w.WaitIdle());
    QVERIFY(w.State().Doors != resumed.Doors);
    QCOMPARE(w.CounterText(1), QStringLiteral("2"));
}

// Closed while the computer waits to take over: the next window gives it its turn at once.
void TGameFilesTest::resumesWithTheComputerToPlay()
{
    const TWindowStateHome home;
    {
        TWindowFixture first({700, 480}, 7, home.Path());
        TWindowDriver& w = first.W;
        w.Board().SetComputerPauses(60'000, 0, 0); // it never takes over in this window
        w.Animation()->setChecked(false);
        w.Opponent()->setCurrentIndex(1);
        w.Deal();
        w.ClickPawn(1);
        QVERIFY(w.Act(ActionMove));
        QVERIFY(w.Act(ActionTurnLeft));
        QVERIFY(w.Act(ActionMove)); // the other pawn's, selected for the last action
        QVERIFY(w.Board().ComputerThinking());
    }
    TWindowFixture fixture({700, 480}, 7, home.Path());
    TWindowDriver& w = fixture.W;
    QCOMPARE(w.Opponent()->currentIndex(), 1);
    QCOMPARE(w.Board().ComputerSide(), 2);
    QVERIFY(w.Board().ComputerPlaying());
    QVERIFY(w.WaitComputer());
    QCOMPARE(w.Board().Game().History().TurnCount(), 2u);
    QCOMPARE(w.Board().Game().History().Game().Turns.back().Side, 2);
}

void TGameFilesTest::closedDuringAnAnimation_data()
{
    QTest::addColumn<int>("action"); // the action on screen when the window is closed
    QTest::addColumn<bool>("undo");  // that action is the undo of the one before
    QTest::addColumn<bool>("spun");  // closed once a turn's spin is over, its walls still drawn inset
    QTest::newRow("a move") << int(ActionMove) << false << false;
    QTest::newRow("a turn") << int(ActionTurnLeft) << false << false;
    QTest::newRow("a turn, its spin over") << int(ActionTurnLeft) << false << true;
    QTest::newRow("a turn taken back") << int(ActionTurnLeft) << true << false;
}

// Closed while the action just made is still on its way on screen: the next window shows the game
// as that action leaves it, the same game as a window that let the animation end.
void TGameFilesTest::closedDuringAnAnimation()
{
    QFETCH(int, action);
    QFETCH(bool, undo);
    QFETCH(bool, spun);
    const auto type = static_cast<TActionType>(action);
    // Blue opens and moves; then the action, animated.
    auto play = [&](TWindowDriver& w) {
        w.Animation()->setChecked(false);
        w.Deal();
        w.ClickPawn(1);
        QVERIFY(w.Act(ActionMove));
        if (undo)
            QVERIFY(w.Act(type));
        w.Animation()->setChecked(true);
        if (undo)
            w.Undo();
        else
            QVERIFY(w.Act(type));
        QVERIFY(w.State().Animating);
    };
    TGameState ended;
    TPlayedGame endedGame;
    {
        TWindowFixture whole;
        play(whole.W);
        QVERIFY(whole.W.WaitIdle());
        ended = whole.W.State();
        endedGame = whole.W.Board().Game().History().Game();
    }
    const TWindowStateHome home;
    {
        TWindowFixture first({700, 480}, 7, home.Path());
        play(first.W);
        if (spun) {
            auto* spin = first.Window.findChild<QVariantAnimation*>(QStringLiteral("aRotate"));
            QVERIFY(spin != nullptr);
            bool closed = false;
            // Right at the spin's end, the walls still to be drawn back out.
            QObject::connect(spin, &QVariantAnimation::finished, &first.Window, [&] {
                QVERIFY(first.W.State().Animating);
                first.Window.close();
                closed = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(closed, 10000);
        } else {
            first.Window.close();
        }
        // The action ended on the board as it is kept.
        QCOMPARE(Differences(first.W.State(), ended), QString());
    }
    TWindowFixture next({700, 480}, 7, home.Path());
    TWindowDriver& w = next.W;
    QCOMPARE(Differences(w.State(), ended), QString());
    QVERIFY(w.Board().Game().History().Game() == endedGame);
}

void TGameFilesTest::badStateFileIsSetAside()
{
    const TWindowStateHome home;
    QDir().mkpath(home.Path() + QStringLiteral("/torvella"));
    QVERIFY(!WriteText(home.CurrentGame(), Headers() + "ouverture: bleu\n1. bleu B1:e5\nfin: en cours\n").isEmpty());
    TWindowFixture fixture({700, 480}, 7, home.Path());
    QCOMPARE(fixture.W.State().GameMode, int(ModeNoGame)); // started as if there had been no file
    QVERIFY(QFile::exists(home.CurrentGame() + QStringLiteral(".bad")));
    fixture.W.Deal();
    QVERIFY(fixture.W.State().GameMode == ModeDealt);
}

void TGameFilesTest::brokenFileLeavesTheBoard_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray turn = "ouverture: bleu\n1. bleu B1:b1\n";
    QTest::newRow("not ours") << QByteArray("Bonjour\n")
                              << "Partie illisible, ligne 1 : ce n'est pas une partie de Torvella";
    QTest::newRow("unknown version") << Headers("7") + "fin: en cours\n"
                                     << "Partie illisible, ligne 1 : version inconnue";
    QTest::newRow("truncated") << Headers() + turn << "Partie illisible, ligne 9 : fichier tronqué";
    QTest::newRow("impossible action") << Headers() + "ouverture: bleu\n1. bleu B1:e5\nfin: en cours\n"
                                       << "Partie illisible, ligne 8 : action impossible";
    QTest::newRow("another board") << QByteArray(Headers()).replace("00040404", "00040405") + "fin: en cours\n"
                                   << "Partie illisible, ligne 4 : le plateau n'est pas celui de la donne";
    QTest::newRow("a line of a megabyte") << Headers() + QByteArray(1'000'000, 'a') + "\nfin: en cours\n"
                                          << "Partie illisible, ligne 7 : ligne trop longue";
    QTest::newRow("a file of a gigabyte") << QByteArray("gigabyte") << "Partie illisible : fichier trop grand";
    QTest::newRow("missing") << QByteArray()
                             << QString::fromUtf8("Impossible d'ouvrir « absente.torvella » : fichier introuvable");
}

// A broken file: its message, naming the line and the reason, and the game on the board exactly as it was.
void TGameFilesTest::brokenFileLeavesTheBoard()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    PlaySome(w);
    const TGameState before = w.State();
    const TPlayedGame played = w.Board().Game().History().Game();
    QVERIFY(Kept(fixture));
    const QByteArray kept = FileText(fixture.StateHome.CurrentGame());

    QTemporaryDir folder;
    const QString path =
        folder.filePath(content.isEmpty() ? QStringLiteral("absente.torvella") : QStringLiteral("partie.torvella"));
    if (content == "gigabyte") {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(1) << 30)); // sparse: never read
    } else if (!content.isEmpty()) {
        QVERIFY(!WriteText(path, content).isEmpty());
    }
    const qint64 size = QFileInfo(path).size();
    fixture.OpenPath = path;
    CtrlKey(fixture.Window, Qt::Key_O);
    QVERIFY(!fixture.Sink.Texts.empty());
    QCOMPARE(QString::fromStdString(fixture.Sink.Texts.back()).replace(NoBreak, QStringLiteral(" ")), message);
    QCOMPARE(fixture.Sink.Kinds.back(), mtError);
    QCOMPARE(w.State(), before);
    QVERIFY(w.Board().Game().History().Game() == played);
    QVERIFY(!w.Board().Replaying());
    QCOMPARE(QFileInfo(path).size(), size); // the file is not changed
    QTest::qWait(300);
    QCOMPARE(FileText(fixture.StateHome.CurrentGame()), kept);
}

// Saved, a new board dealt, opened again: the replay shows the saved game at its end, and
// « Reprendre ici » plays on from the very position.
void TGameFilesTest::saveThenOpen()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    PlaySome(w);
    const TGameState saved = w.State();
    const TPlayedGame played = w.Board().Game().History().Game();
    QTemporaryDir folder;
    fixture.SavePath = folder.filePath(QStringLiteral("ma partie"));
    CtrlKey(fixture.Window, Qt::Key_S);
    QVERIFY(fixture.Sink.Texts.empty());
    const QString file = fixture.SavePath + QStringLiteral(".torvella");
    QVERIFY(QFile::exists(file));

    w.Deal(); // « Abandonner la partie ? » answered yes
    QVERIFY(w.State().Doors != saved.Doors);
    fixture.OpenPath = file;
    CtrlKey(fixture.Window, Qt::Key_O);
    QVERIFY(w.Board().Replaying());
    QCOMPARE(Differences(w.State(), saved), QString());
    QVERIFY(w.Board().Game().History().Game() == played);
    const QString count = QString::number(EntryCount(played));
    QCOMPARE(w.Find<QLabel>("lReplayPosition")->text(), count + NoBreak + "/" + NoBreak + count);
    // Shown at another size than the one they were made at, the controls keep their fonts.
    QCOMPARE(w.Find<QPushButton>("btnResumeHere")->font().pixelSize(), 12);
    QCOMPARE(w.Find<QLabel>("lReplayPosition")->font().pixelSize(), 12);

    const std::size_t asked = fixture.Sink.Texts.size();
    w.Click(w.Find<QPushButton>("btnResumeHere"));
    QCOMPARE(fixture.Sink.Texts.size(), asked + 1);
    QCOMPARE(fixture.Sink.Kinds.back(), mtQuestion);
    QVERIFY(!w.Board().Replaying());
    QVERIFY(!w.Find<QWidget>("btnResumeHere")->isVisible());
    QCOMPARE(Differences(w.State(), saved), QString());
    // Play goes on: Green's current pawn acts, and the game in progress is now that one.
    QVERIFY(w.Act(ActionMove));
    QCOMPARE(w.CounterText(2), QStringLiteral("2"));
}

// First, previous, next (with its animation), last, a click on the board that plays nothing, and the
// way back to the game put aside.
void TGameFilesTest::replayStepsThroughTheGame()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    PlaySome(w);
    QTemporaryDir folder;
    fixture.SavePath = fixture.OpenPath = folder.filePath(QStringLiteral("p.torvella"));
    CtrlKey(fixture.Window, Qt::Key_S);
    const TPlayedGame played = w.Board().Game().History().Game();
    w.Deal();
    w.ClickPawn(3); // a game under way, put aside by the replay
    const TGameState aside = w.State();
    QVERIFY(Kept(fixture));
    const QByteArray kept = FileText(fixture.StateHome.CurrentGame());
    QVERIFY(kept.contains("1. vert V1\n")); // Green's pawn selected
    CtrlKey(fixture.Window, Qt::Key_O);
    QVERIFY(w.Board().Replaying());

    auto button = [&](const char* name) { return w.Find<QPushButton>(name); };
    auto position = [&](std::size_t entries) { return RecordPosition(played, entries)->State; };
    const std::size_t count = EntryCount(played);
    w.Click(button("btnReplayFirst"));
    QCOMPARE(Differences(w.State(), position(0)), QString());
    QVERIFY(!button("btnReplayFirst")->isEnabled());
    QVERIFY(!button("btnReplayBack")->isEnabled());
    // One entry at a time, each with its animation.
    w.Animation()->setChecked(true);
    for (std::size_t i = 1; i <= count; ++i) {
        w.Click(button("btnReplayNext"));
        if (played.Turns.front().Played.size() >= i && i >= 2) // Blue's move and turn are animated
            QVERIFY(w.State().Animating);
        QVERIFY(w.WaitIdle());
        QCOMPARE(Differences(w.State(), position(i)), QString());
        QCOMPARE(w.Find<QLabel>("lReplayPosition")->text(),
                 QString::number(i) + NoBreak + "/" + NoBreak + QString::number(count));
    }
    QVERIFY(!button("btnReplayNext")->isEnabled());
    w.Click(button("btnReplayBack"));
    QCOMPARE(Differences(w.State(), position(count - 1)), QString());
    // The board takes no play: a click on a pawn selects nothing.
    const TGameState shown = w.State();
    w.ClickPawn(w.State().CurPawn == 3 ? 4 : 3);
    QCOMPARE(w.State().CurPawn, shown.CurPawn);
    w.Click(button("btnReplayLast"));
    QCOMPARE(Differences(w.State(), position(count)), QString());
    // What the replay shows is never the game in progress.
    QTest::qWait(300);
    QCOMPARE(FileText(fixture.StateHome.CurrentGame()), kept);
    // Back to the game that was on the board, exactly as it was.
    w.Click(button("btnReplayClose"));
    QVERIFY(!w.Board().Replaying());
    QCOMPARE(Differences(w.State(), aside), QString());
    QVERIFY(!button("btnReplayNext")->isVisible());
}

// A game chosen in the dialog while the computer's action is on its way behind it: the replay opens
// once that action has ended, and the way back gives the computer its turn again.
void TGameFilesTest::openedWhileTheComputerPlays()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    w.Board().SetComputerPauses(1000, 300, 300);
    w.Opponent()->setCurrentIndex(1);
    w.Animation()->setChecked(false);
    w.Deal();
    w.ClickPawn(1);
    QVERIFY(w.Act(ActionMove));
    QVERIFY(w.Act(ActionTurnLeft));
    QVERIFY(w.Act(ActionMove));
    w.Animation()->setChecked(true);
    const QString path = QStringLiteral(RECORD_CORPUS "/won-game.torvella");
    bool busy = false;
    fixture.Window.SetFileChooser([&](bool) {
        busy = QTest::qWaitFor([&] { return w.Board().ComputerPlaying() && w.State().Animating; }, 10000);
        return path;
    });
    w.Find<QAction>("aOpenGame")->trigger();
    QVERIFY2(busy, "the computer's action was not on its way when the file was chosen");
    QTRY_VERIFY_WITH_TIMEOUT(w.Board().Replaying(), 5000);
    const TGameRecord record = ReadRecord(FileText(path).toStdString()).Record;
    QVERIFY(w.Board().Game().History().Game() == RecordPosition(record.Game, EntryCount(record.Game))->History.Game());
    QVERIFY(!w.Board().ComputerPlaying());
    QVERIFY(fixture.Sink.Texts.empty());
    w.Click(w.Find<QPushButton>("btnReplayClose"));
    QVERIFY(w.WaitComputer());
    QCOMPARE(w.Board().Game().History().Game().Turns.back().Side, 2); // its turn, played to its end
    QCOMPARE(w.CounterText(2), QStringLiteral("0"));
}

// The computer takes Green's turn at once, animations off, and that turn ends the game: Blue, who
// has played its turn, is walled in and cannot complete the next.
void StartATurnThatEndsTheGame(TWindowFixture& fixture)
{
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    w.Board().SetComputerPauses(30, 30, 10);
    w.Animation()->setChecked(false);
    w.Deal();
    w.ClickPawn(1);
    w.WallInBlueAtItsTurnsEnd();
    w.Opponent()->setCurrentIndex(1);
    QVERIFY(w.Board().ComputerPlaying());
}

// Ctrl+S pressed while the computer plays its turn: the game saved is the one on the board at the
// press, though the computer's turn ends that game behind the dialog and a new board is dealt.
void TGameFilesTest::savedWhileTheComputerPlays()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    StartATurnThatEndsTheGame(fixture);
    const int deal = w.State().DealNumber;
    const TPlayedGame atPress = w.Board().Game().History().Game();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pendant.torvella"));
    bool ended = false;
    fixture.Window.SetFileChooser([&](bool) {
        ended = w.WaitComputer(); // the dialog stays open while the computer plays on
        return path;
    });
    CtrlKey(fixture.Window, Qt::Key_S);
    QVERIFY2(ended, "the computer's turn did not end while the dialog was open");
    QCOMPARE(w.State().GameMode, int(ModeDealt)); // Blue lost: a new board
    const TGameRecord saved = ReadRecord(FileText(path).toStdString()).Record;
    QCOMPARE(saved.Game.DealNumber, deal);
    QVERIFY(saved.Game.Turns == atPress.Turns);
}

// The window's own messages (here the deal entry's warning) hold the computer as « Abandonner la
// partie ? » does: its turn, which ends the game, waits for the answer, and its message comes after
// instead of taking over the box the player is reading.
void TGameFilesTest::questionHoldsTheComputer()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    StartATurnThatEndsTheGame(fixture);
    const std::string warning = GameTexts::DealNumberOutOfRange;
    bool warned = false, heldWhileWarned = false;
    fixture.Sink.WhileShown = [&](const std::string& text) {
        if (text != warning)
            return;
        warned = true;
        const TGameState before = w.State();
        QTest::qWait(1500); // long enough for the computer to end its turn, were it not held
        heldWhileWarned = w.Board().ComputerPlaying() && Differences(before, w.State()).isEmpty();
    };
    CtrlKey(fixture.Window, Qt::Key_G);
    auto* entry = w.Find<QLineEdit>("eDealNumber");
    QTRY_VERIFY(entry->hasFocus());
    QTest::keyClicks(entry, QStringLiteral("0"));
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY(warned);
    QCOMPARE(fixture.Sink.MostOpen, 1);
    QVERIFY2(heldWhileWarned, "the computer played on while the warning was open");
    QVERIFY(w.WaitComputer());
    QCOMPARE(fixture.Sink.Kinds.back(), mtFlag); // its message, once the warning was answered
    QCOMPARE(w.State().GameMode, int(ModeDealt));
}

// Ctrl+S pressed while the move just made glides on screen: the game saved holds that move, as the
// game kept on closing does.
void TGameFilesTest::savedDuringAnAnimation()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    w.Animation()->setChecked(true);
    w.Deal();
    w.ClickPawn(1);
    QVERIFY(w.Act(ActionMove));
    QVERIFY(w.State().Animating);
    QTemporaryDir folder;
    fixture.SavePath = folder.filePath(QStringLiteral("en-route.torvella"));
    CtrlKey(fixture.Window, Qt::Key_S);
    const TGameRecord saved = ReadRecord(FileText(fixture.SavePath).toStdString()).Record;
    const TPlayedGame& played = w.Board().Game().History().Game();
    QCOMPARE(played.Turns.size(), std::size_t(1));
    QCOMPARE(played.Turns[0].Played.size(), std::size_t(1));
    QCOMPARE(saved.Game.Turns.size(), std::size_t(1));
    QCOMPARE(saved.Game.Turns[0].Played.size(), std::size_t(1));
    QVERIFY2(saved.Game == played, FileText(fixture.SavePath).constData());
}

// The game just abandoned is the history's last one: the menu's « Revoir la dernière partie » replays it.
void TGameFilesTest::replayOfTheGameJustFinished()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    PlaySome(w);
    w.Opponent()->setCurrentIndex(1); // the computer takes Blue from its next turn
    const TPlayedGame played = w.Board().Game().History().Game();
    const TGameState last = w.State();
    w.Deal(); // abandoned
    w.Opponent()->setCurrentIndex(0); // two people for the next game
    w.Find<QAction>("aReplayLast")->trigger();
    QVERIFY(w.Board().Replaying());
    QCOMPARE(Differences(w.State(), last), QString());
    QVERIFY(w.Board().Game().History().Game().Turns == played.Turns);
    // Saved from the replay, the record names who played it then.
    QTemporaryDir folder;
    fixture.SavePath = folder.filePath(QStringLiteral("derniere.torvella"));
    w.Find<QAction>("aSaveGame")->trigger();
    const QByteArray saved = FileText(fixture.SavePath);
    QVERIFY2(saved.contains("\nbleu: ordinateur facile\nvert: personne\n"), saved.constData());
    QVERIFY(saved.contains("\nfin: abandon\n"));
}

// During the replay of an opened game that was won, « Revoir la dernière partie » still means the
// game played before the one put aside, with who played it; the way back is to the game put aside.
void TGameFilesTest::lastGameDuringAReplay()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    PlaySome(w);
    w.Opponent()->setCurrentIndex(1); // the computer takes Blue from its next turn
    const TPlayedGame played = w.Board().Game().History().Game();
    const TGameState last = w.State();
    w.Deal(); // abandoned
    w.Opponent()->setCurrentIndex(0);
    w.ClickPawn(3); // the game put aside
    const TGameState aside = w.State();
    fixture.OpenPath = QStringLiteral(RECORD_CORPUS "/won-game.torvella");
    w.Find<QAction>("aOpenGame")->trigger();
    QVERIFY(w.Board().Replaying());
    QCOMPARE(w.State().GameMode, int(ModeBlue)); // the winning move shown

    w.Find<QAction>("aReplayLast")->trigger();
    QVERIFY(w.Board().Replaying());
    QCOMPARE(Differences(w.State(), last), QString());
    QVERIFY(w.Board().Game().History().Game().Turns == played.Turns);
    QTemporaryDir folder;
    fixture.SavePath = folder.filePath(QStringLiteral("derniere.torvella"));
    w.Find<QAction>("aSaveGame")->trigger();
    const QByteArray saved = FileText(fixture.SavePath);
    QVERIFY2(saved.contains("\nbleu: ordinateur facile\nvert: personne\n"), saved.constData());
    w.Click(w.Find<QPushButton>("btnReplayClose"));
    QVERIFY(!w.Board().Replaying());
    QCOMPARE(Differences(w.State(), aside), QString());
}

// A replay of another game, opened and closed again, leaves the games behind it as they were: the
// game just abandoned is still replayed and saved with who played it, and the game in progress is
// kept with its own date.
void TGameFilesTest::replayClosedKeepsTheGamesBehindIt()
{
    const TWindowStateHome home;
    QDir().mkpath(home.Path() + QStringLiteral("/torvella"));
    QVERIFY(!WriteText(home.CurrentGame(), Headers() + "ouverture: bleu\n1. bleu B1:b1\nfin: en cours\n").isEmpty());
    TWindowFixture fixture({700, 480}, 7, home.Path());
    TWindowDriver& w = fixture.W;
    QCOMPARE(w.State().DealNumber, 48213); // resumed, with the date its record gives
    w.Animation()->setChecked(false);
    w.Opponent()->setCurrentIndex(1); // the computer takes Green from its next turn
    w.Deal(); // abandoned: the last game to replay
    w.Opponent()->setCurrentIndex(0);
    w.ClickPawn(3); // a new game under way
    QTemporaryDir folder;
    fixture.SavePath = folder.filePath(QStringLiteral("encours.torvella"));
    w.Find<QAction>("aSaveGame")->trigger();
    const QByteArray inProgress = FileText(fixture.SavePath);
    QVERIFY(Kept(fixture));

    fixture.OpenPath = QDir(folder.path()).filePath(QStringLiteral("autre.torvella"));
    QVERIFY(!WriteText(fixture.OpenPath, Headers().replace("48213", "aucune") + "fin: en cours\n").isEmpty());
    w.Find<QAction>("aOpenGame")->trigger();
    QVERIFY(w.Board().Replaying());
    w.Click(w.Find<QPushButton>("btnReplayClose"));
    QVERIFY(!w.Board().Replaying());

    w.Find<QAction>("aSaveGame")->trigger();
    QCOMPARE(FileText(fixture.SavePath), inProgress);
    w.Find<QAction>("aReplayLast")->trigger();
    QVERIFY(w.Board().Replaying());
    fixture.SavePath = folder.filePath(QStringLiteral("derniere.torvella"));
    w.Find<QAction>("aSaveGame")->trigger();
    const QByteArray last = FileText(fixture.SavePath);
    QVERIFY2(last.contains("\ndate: 2025-03-02 14:05\n"), last.constData());
    QVERIFY2(last.contains("\nbleu: personne\nvert: ordinateur facile\n"), last.constData());
}

// The deal of the game under way dealt again by its number: the game is abandoned as by any new
// deal, and « Revoir la dernière partie » shows it with its own date and who played it; the new
// game has a date of its own.
void TGameFilesTest::sameDealAgainIsANewGame()
{
    const TWindowStateHome home;
    QDir().mkpath(home.Path() + QStringLiteral("/torvella"));
    const QByteArray resumed = QByteArray(Headers()).replace("vert: personne", "vert: ordinateur facile") +
                               "ouverture: bleu\n1. bleu B1:b1\nfin: en cours\n";
    QVERIFY(!WriteText(home.CurrentGame(), resumed).isEmpty());
    TWindowFixture fixture({700, 480}, 7, home.Path());
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    QCOMPARE(w.Board().ComputerSide(), 2);
    CtrlKey(fixture.Window, Qt::Key_G);
    auto* entry = w.Find<QLineEdit>("eDealNumber");
    QTRY_VERIFY(entry->hasFocus());
    QTest::keyClicks(entry, QStringLiteral("48213"));
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(w.State().GameMode, int(ModeDealt)); // « Abandonner la partie ? » answered yes
    QCOMPARE(w.Board().Game().History().LastGame().Turns.size(), 1u);
    QVERIFY(Kept(fixture));
    QVERIFY(!FileText(fixture.StateHome.CurrentGame()).contains("date: 2025-03-02 14:05"));

    w.Find<QAction>("aReplayLast")->trigger();
    QVERIFY(w.Board().Replaying());
    QTemporaryDir folder;
    fixture.SavePath = folder.filePath(QStringLiteral("derniere.torvella"));
    w.Find<QAction>("aSaveGame")->trigger();
    const QByteArray last = FileText(fixture.SavePath);
    QVERIFY2(last.contains("\ndate: 2025-03-02 14:05\n"), last.constData());
    QVERIFY2(last.contains("\nbleu: personne\nvert: ordinateur facile\n"), last.constData());
    QVERIFY(last.contains("\nfin: abandon\n"));
}

// During a replay the board's keys step through it, whatever control has the focus: Home, Left,
// Right, End, and Escape back to the game; the buttons' tooltips name them. The rules keep their
// keys over a replay, and nothing on the board is played.
void TGameFilesTest::replayFromTheKeyboard()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    PlaySome(w);
    const TPlayedGame played = w.Board().Game().History().Game();
    const std::size_t count = EntryCount(played);
    QVERIFY(count >= 4);
    w.Deal();
    w.ClickPawn(3); // the game put aside
    const TGameState aside = w.State();
    w.Find<QAction>("aReplayLast")->trigger();
    QVERIFY(w.Board().Replaying());

    const struct {
        const char* Button;
        Qt::Key Key;
    } steps[] = {{"btnReplayFirst", Qt::Key_Home}, {"btnReplayBack", Qt::Key_Left}, {"btnReplayNext", Qt::Key_Right},
                 {"btnReplayLast", Qt::Key_End},   {"btnReplayClose", Qt::Key_Escape}};
    for (const auto& step : steps) {
        const QString tip = w.Find<QPushButton>(step.Button)->toolTip();
        QVERIFY2(tip.endsWith(QStringLiteral("(%1)").arg(QKeySequence(step.Key).toString(QKeySequence::NativeText))),
                 qPrintable(tip));
    }

    auto shows = [&](std::size_t entries) {
        const QString label = QString::number(entries) + NoBreak + "/" + NoBreak + QString::number(count);
        return Differences(w.State(), RecordPosition(played, entries)->State).isEmpty() &&
               w.Find<QLabel>("lReplayPosition")->text() == label;
    };
    const struct {
        Qt::Key Key;
        std::size_t Shown;
    } keys[] = {{Qt::Key_Home, 0},  {Qt::Key_Left, 0},      {Qt::Key_Right, 1},     {Qt::Key_Right, 2},
                {Qt::Key_Left, 1},  {Qt::Key_End, count},   {Qt::Key_Right, count}, {Qt::Key_Left, count - 1},
                {Qt::Key_Home, 0}};
    for (const char* focus : {"btnPlay", "cbAnimation"}) {
        w.Find<QWidget>(focus)->setFocus(Qt::TabFocusReason);
        for (const auto& key : keys) {
            w.Key(key.Key);
            QVERIFY(w.WaitIdle());
            QVERIFY2(shows(key.Shown), qPrintable(QStringLiteral("%1, entry %2").arg(focus).arg(key.Shown)));
        }
    }
    // The board's other keys play nothing, and reach no control (Space on « Jouer » would end the replay).
    w.Find<QWidget>("btnPlay")->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_L, Qt::Key_Y})
        w.Key(key);
    QVERIFY(w.Board().Replaying());
    QVERIFY(!w.RingShown());
    QVERIFY(shows(0));

    // The rules over the replay turn their pages with the arrows; Escape closes them, not the replay.
    w.OpenRules();
    QVERIFY(w.RulesShown());
    const int page = w.Rules()->Page();
    w.Key(Qt::Key_Right);
    QCOMPARE(w.Rules()->Page(), page + 1);
    w.Key(Qt::Key_Escape);
    QVERIFY(!w.RulesShown());
    QVERIFY(w.Board().Replaying());
    QVERIFY(shows(0));

    // Escape: back to the game put aside, whose keys are the board's again.
    w.Key(Qt::Key_Escape);
    QVERIFY(!w.Board().Replaying());
    QCOMPARE(Differences(w.State(), aside), QString());
    QVERIFY(!w.Find<QWidget>("btnReplayNext")->isVisible());
    w.Key(Qt::Key_Tab);
    QVERIFY(w.RingShown());
}

// « Jouer » during a replay goes back to the game put aside, and deals as it always does: after the
// question when that game is under way.
void TGameFilesTest::jouerDuringAReplay()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    PlaySome(w);
    w.Deal(); // abandoned: the last game to replay
    w.ClickPawn(1); // a new game under way
    w.Find<QAction>("aReplayLast")->trigger();
    QVERIFY(w.Board().Replaying());
    const std::size_t asked = fixture.Sink.Texts.size();
    fixture.Sink.Answer = mrNo;
    w.Deal();
    QVERIFY(!w.Board().Replaying());
    QCOMPARE(fixture.Sink.Texts.size(), asked + 1);
    QCOMPARE(fixture.Sink.Texts.back(), std::string(GameTexts::AbandonQuestion));
    QCOMPARE(w.State().CurPawn, 1); // « Non »: the game put aside goes on
    QVERIFY(!w.Find<QWidget>("btnReplayNext")->isVisible());
    QVERIFY(w.Opponent()->isEnabled());
}

// The mouse's way to the files: the title bar's menu button opens the menu of the four commands, with
// their keys; saving is offered once a board is dealt, the last game's replay once there is one. The
// menu opened before the first deal leaves Ctrl+S working once there is a game to save.
void TGameFilesTest::menuFromTheTitleBar()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    w.Click(w.TitleBar()->rMenu);
    auto* menu = w.Find<QMenu>("mnuGameFiles");
    QVERIFY(menu != nullptr);
    QTRY_VERIFY(menu->isVisible());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text() + QLatin1Char('|') + action->shortcut().toString() + QLatin1Char('|') +
                     QString::number(action->isEnabled());
    const QString ellipsis = QString::fromUtf8("…");
    QCOMPARE(texts, QStringList({"Enregistrer la partie" + ellipsis + "|Ctrl+S|0",
                                 "Ouvrir une partie" + ellipsis + "|Ctrl+O|1",
                                 "Jouer la partie n°" + ellipsis + "|Ctrl+G|1", "Revoir la dernière partie||0"}));
    menu->hide();
    Activate(fixture.Window); // the keys back to the window, from the menu
    w.Deal();
    w.ClickPawn(1);
    QTemporaryDir folder;
    fixture.SavePath = folder.filePath(QStringLiteral("partie.torvella"));
    CtrlKey(fixture.Window, Qt::Key_S);
    QVERIFY2(FileText(fixture.SavePath).contains("\n1. bleu B1\n"), "Ctrl+S saved nothing");
    w.Deal();
    w.Click(w.TitleBar()->rMenu);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(w.Find<QAction>("aSaveGame")->isEnabled());
    QVERIFY(w.Find<QAction>("aReplayLast")->isEnabled());
    menu->hide();
}

// A name typed without its ending in the real dialog names the file that will be written, ending
// and all: a saved game already there is replaced only once the player has said yes, whether the
// name has a dot of its own or not.
void TGameFilesTest::savingOverAGameAsks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a plain name") << QStringLiteral("ma partie");
    QTest::newRow("a name with a dot") << QStringLiteral("match.2");
}

void TGameFilesTest::savingOverAGameAsks()
{
    QFETCH(QString, typed);
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    PlaySome(w);
    QTemporaryDir folder;
    const QString earlier = folder.filePath(typed + QStringLiteral(".torvella"));
    const QByteArray text = Headers() + "fin: en cours\n";
    QVERIFY(!WriteText(earlier, text).isEmpty());
    fixture.Window.SetFileChooser({}); // the real dialog
    fixture.Sink.Answer = mrNo;        // should the window ask itself
    QString question;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box != nullptr && box->isVisible()) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog != nullptr && dialog->isVisible()) {
            if (!question.isEmpty()) {
                poll.stop();
                dialog->reject();
                return;
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            name->setText(folder.filePath(typed));
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            question = QStringLiteral("?"); // no question asked, should the dialog take the name
        }
    });
    poll.start();
    QTimer::singleShot(10000, &poll, &QTimer::stop);
    CtrlKey(fixture.Window, Qt::Key_S);
    poll.stop();
    if (question == QStringLiteral("?") && !fixture.Sink.Texts.empty() && fixture.Sink.Kinds.back() == mtQuestion)
        question = QString::fromStdString(fixture.Sink.Texts.back());
    QVERIFY2(question.contains(typed + QStringLiteral(".torvella")), qPrintable(question));
    QCOMPARE(FileText(earlier), text);
}

// The desktop's file dialog, when the desktop has none of its own, is Qt's: with Qt's translations
// installed as the program installs them, its buttons and labels are French. Given up, it saves nothing.
void TGameFilesTest::fileDialogInFrench()
{
    InstallQtTranslations();
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    Activate(fixture.Window);
    PlaySome(w);
    fixture.Window.SetFileChooser({}); // the real dialog
    QStringList texts;
    QString title;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll.stop();
        title = dialog->windowTitle();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible())
                texts << QString(label->text()).remove(QLatin1Char('&'));
        for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
            for (const QAbstractButton* button : box->buttons())
                texts << QString(button->text()).remove(QLatin1Char('&'));
        dialog->reject();
    });
    poll.start();
    CtrlKey(fixture.Window, Qt::Key_S); // returns once the dialog is given up
    QCOMPARE(title, QStringLiteral("Enregistrer la partie"));
    QVERIFY2(texts.contains(QStringLiteral("Enregistrer")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(texts.contains(QStringLiteral("Annuler")), qPrintable(texts.join(QLatin1Char('|'))));
    for (const char* english : {"Save", "Cancel", "Look in:", "File name:", "Files of type:"})
        QVERIFY2(!texts.contains(QLatin1String(english)), english);
    QVERIFY(fixture.Sink.Texts.empty());
}

QTEST_MAIN(TGameFilesTest)
#include "tst_game_files.moc"
