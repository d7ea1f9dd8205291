// Taking turns back against the computer in the real window: a game played forward with the mouse,
// then « Annuler » pressed back to the dealt board, each press giving the state seen at that point on
// the way forward; the computer's turn played backwards; the computer held off until the person plays
// on; refused while the computer thinks or plays; "Jouer" during a take-back.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "../rules/StateCompare.h"
#include "GameTexts.h"
#include "Record.h"
#include "OpponentFixture.h"

namespace {

constexpr int Person = 1; // Blue opens; the computer plays Green

// One turn of the person on the way forward: the state before each action (its pawn selected), and
// whether the action was a yellow pellet given.
struct TForwardTurn {
    std::vector<TGameState> BeforeAction;
    std::vector<bool> Yellow;
    TGameState End; // once its last action is made, before the computer takes over
};

QString Differences(const TGameState& want, const TGameState& got)
{
    return QString::fromStdString(JoinLines(StateDifferences(want, got, TPelletCompare::ByKind)));
}

// Plays the person's turn as the engine chooses it, with the mouse, recording it.
bool PlayRecorded(TOpponentFixture& f, ai::TLevel level, std::uint32_t seed, TForwardTurn& turn)
{
    const ai::TEngineTurn chosen = ai::ChooseTurn(f.S(), Person, level, seed);
    if (chosen.Outcome != ai::TOutcome::Turn)
        return false;
    for (const ai::TEngineAction& action : chosen.Actions) {
        std::size_t step = 0;
        for (; step < action.Steps.size() && action.Steps[step].Kind == ai::TStepKind::SelectPawn; ++step)
            f.Give(action.Steps[step]);
        turn.BeforeAction.push_back(f.S());
        turn.Yellow.push_back(action.Action == ActionYPellet);
        for (; step < action.Steps.size(); ++step) {
            const TGameState before = f.S();
            f.Give(action.Steps[step]);
            if (!f.WaitIdle() || f.S() == before)
                return false;
        }
    }
    turn.End = f.S();
    return true;
}

// The person opens with pawn 1 and plays a turn that facile chooses, recorded; the computer answers it.
bool OpenAndAnswered(TOpponentFixture& f, TForwardTurn& turn)
{
    f.ClickAt(f.PawnPoint(1));
    return PlayRecorded(f, ai::TLevel::Facile, 1, turn) && f.WaitComputer();
}

// Presses « Annuler » as the person does and waits for the board to be at rest.
bool Press(TOpponentFixture& f)
{
    if (!f.W.UndoButton()->isEnabled())
        return false;
    QTest::mouseClick(f.W.UndoButton(), Qt::LeftButton);
    if (f.W.Board().TakingBack() && f.W.UndoButton()->isEnabled())
        return false; // the button shows disabled while the computer's turn goes back
    return QTest::qWaitFor([&] { return !f.W.Board().TakingBack() && !f.S().Animating; }, 20000);
}

// The person opens and is answered, then presses « Annuler »: the computer's turn is going back.
bool TakeBackUnderWay(TOpponentFixture& f, TForwardTurn& turn)
{
    if (!OpenAndAnswered(f, turn))
        return false;
    QTest::mouseClick(f.W.UndoButton(), Qt::LeftButton);
    return f.W.Board().TakingBack();
}

} // namespace

class TestTakeBack : public QObject {
    Q_OBJECT
private slots:
    void wholeGameBackToTheStart_data();
    void wholeGameBackToTheStart();
    void computerTurnPlayedBackwards();
    void computerWaitsUntilThePersonPlaysOn();
    void computerStillWaitsAfterARestart();
    void refusedWhileTheComputerThinksOrPlays();
    void takeOverPauseAfterAnAbandonRefused();
    void playDuringATakeBack();
    void dealNumberDuringATakeBack_data();
    void dealNumberDuringATakeBack();
    void openGameDuringATakeBack();
    void computerStillWaitsAfterAReplay();
    void twoPeopleKeepTheUndo();
    void opponentBecomesAPersonDuringATakeBack();
    void computerChosenAgainDuringATakeBack();
    void closeDuringATakeBack_data() { dealNumberDuringATakeBack_data(); }
    void closeDuringATakeBack();
    void saveDuringATakeBack();
};

void TestTakeBack::wholeGameBackToTheStart_data()
{
    QTest::addColumn<bool>("animations");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("at once, a long game") << false << 24 << 4u; // 48 turns, nobody wins
    QTest::newRow("at once, another board") << false << 8 << 21u;
    QTest::newRow("animated") << true << 1 << 5u;
}

void TestTakeBack::wholeGameBackToTheStart()
{
    QFETCH(bool, animations);
    QFETCH(int, rounds);
    QFETCH(unsigned, seed);
    TOpponentFixture f(1, animations, seed);
    const TGameState dealt = f.S();
    QVERIFY(!f.W.UndoButton()->isEnabled());
    // Forward: the person plays all kinds of actions, the computer answers at facile.
    std::vector<TForwardTurn> turns;
    f.ClickAt(f.PawnPoint(1));
    QCOMPARE(f.S().GameMode, Person);
    for (int round = 0; round < rounds; ++round) {
        turns.emplace_back();
        QVERIFY2(PlayRecorded(f, ai::TLevel::Random, std::uint32_t(seed * 100 + round), turns.back()),
                 qPrintable(QStringLiteral("the person's turn %1").arg(round)));
        QVERIFY2(!f.Won(), "the game was won on the way: choose another seed");
        QVERIFY(f.WaitComputer());
        QVERIFY(!f.Won());
        QCOMPARE(f.S().GameMode, 3 - Person);
    }
    // Back: each press of « Annuler » lands where the person stood on the way forward.
    int presses = 0;
    for (int round = rounds - 1; round >= 0; --round) {
        const TForwardTurn& turn = turns[std::size_t(round)];
        QVERIFY2(Press(f), qPrintable(QStringLiteral("press %1").arg(presses)));
        ++presses;
        QString problem = Differences(turn.End, f.S());
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("turn %1 ended: %2").arg(round).arg(problem)));
        QVERIFY2(!f.ComputerPlaying(), "the computer took over in the position taken back to");
        for (std::size_t i = turn.BeforeAction.size(); i-- > 0;) {
            QVERIFY2(Press(f), qPrintable(QStringLiteral("press %1").arg(presses)));
            ++presses;
            TGameState want = turn.BeforeAction[i];
            if (turn.Yellow[i]) {
                // Taking back a yellow pellet leaves the pawn selected since then.
                want.CurPawn = f.S().CurPawn;
                want.ActionRegionList = f.S().ActionRegionList;
                for (int p = 1; p <= PowerPelletCount; ++p)
                    want.ORPellets[p].Clickable = f.S().ORPellets[p].Clickable;
            }
            problem = Differences(want, f.S());
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("turn %1, action %2: %3").arg(round).arg(i).arg(problem)));
        }
    }
    // The last press takes back the opening: the dealt board, nothing more to take back.
    QVERIFY(Press(f));
    QString problem = Differences(dealt, f.S());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(f.S().GameMode, int(ModeDealt));
    QVERIFY(!f.W.UndoButton()->isEnabled());
    QCOMPARE(f.Warnings(), 0);
    QVERIFY(InvariantViolations(f.W.Board().Game()).empty());
    QVERIFY(!f.ComputerPlaying());
}

void TestTakeBack::computerTurnPlayedBackwards()
{
    // With animations each of the computer's actions goes back on screen, its counter rising as they
    // do, before the person stands at the end of their turn.
    TOpponentFixture f(1, true, 5);
    TForwardTurn turn;
    QVERIFY(OpenAndAnswered(f, turn));
    const std::size_t records = f.S().Players[2].Actions.size();
    QVERIFY(records >= 4);
    QVERIFY(f.W.UndoButton()->isEnabled());
    QTest::mouseClick(f.W.UndoButton(), Qt::LeftButton);
    QVERIFY(f.W.Board().TakingBack());
    QVERIFY(!f.W.UndoButton()->isEnabled());
    QVERIFY(!f.W.Find<QPushButton>("btnHint")->isEnabled());
    std::size_t left = records, animations = 0;
    QStringList counters;
    QVERIFY(QTest::qWaitFor([&] {
        if (f.S().Animating && f.S().IsUndo && f.S().GameMode == 2) {
            ++animations;
            if (f.S().Players[2].Actions.size() < left) {
                left = f.S().Players[2].Actions.size();
                counters << f.W.CounterText(2);
            }
        }
        return !f.W.Board().TakingBack();
    }, 20000));
    QVERIFY2(animations > 0, "no action of the computer went back on screen");
    QVERIFY2(left < records, "the computer's records did not go back one by one");
    // Its counter rose with each action going back.
    for (int i = 1; i < counters.size(); ++i)
        QVERIFY2(counters[i].toInt() > counters[i - 1].toInt(), qPrintable(counters.join(QLatin1Char(' '))));
    // The clicks on the board did nothing meanwhile, and the person is where their turn ended.
    const QString problem = Differences(turn.End, f.S());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(f.W.CounterText(1), QStringLiteral("0"));
    QVERIFY(f.W.CounterText(2).isEmpty());
    QVERIFY(f.W.UndoButton()->isEnabled());
    QCOMPARE(f.Warnings(), 0);
}

void TestTakeBack::computerWaitsUntilThePersonPlaysOn()
{
    TOpponentFixture f(1, false, 9);
    TForwardTurn first;
    QVERIFY(OpenAndAnswered(f, first));
    QVERIFY(Press(f));
    // At the end of the person's turn, counter 0: the computer does not take over by itself, nor when
    // an option changes...
    f.W.Animation()->setChecked(true);
    f.W.Animation()->setChecked(false);
    QTest::qWait(300);
    QVERIFY(!f.ComputerPlaying());
    QCOMPARE(f.S().GameMode, Person);
    // ...until the person takes the last action back and makes one again.
    QVERIFY(Press(f));
    QCOMPARE(f.S().Players[Person].RemainingActions, 1);
    QVERIFY(!f.ComputerPlaying());
    QVERIFY(f.PersonTurn(ai::TLevel::Facile, 7));
    QVERIFY(f.ComputerPlaying());
    QVERIFY(f.WaitComputer());
    QCOMPARE(f.S().GameMode, 3 - Person);
    QCOMPARE(f.S().Players[3 - Person].RemainingActions, 0);
    // Taken back again: a click on one of the computer's pawns lets it answer the same turn anew.
    QVERIFY(Press(f));
    QTest::qWait(100);
    QVERIFY(!f.ComputerPlaying());
    f.ClickAt(f.PawnPoint(3));
    QVERIFY(f.ComputerPlaying());
    QVERIFY(f.WaitComputer());
    QCOMPARE(f.S().GameMode, 3 - Person);
    QCOMPARE(f.S().Players[3 - Person].RemainingActions, 0);
    QCOMPARE(f.Warnings(), 0);
}

// The window closed while the computer waits after a take-back: the next one puts the game back with
// the computer still waiting, the person's turn still open to « Annuler »; a click on one of the
// computer's pawns lets it answer.
void TestTakeBack::computerStillWaitsAfterARestart()
{
    const TWindowStateHome home;
    TGameState waiting;
    {
        TOpponentFixture f(1, false, 9, home.Path());
        TForwardTurn first;
        QVERIFY(OpenAndAnswered(f, first));
        QVERIFY(Press(f));
        QVERIFY(!f.ComputerPlaying());
        waiting = f.S();
    }
    TWindowFixture next({700, 480}, 9, home.Path());
    TWindowDriver& w = next.W;
    w.Board().SetComputerPauses(30, 30, 10);
    QTest::qWait(300);
    QVERIFY(!w.Board().ComputerPlaying());
    QCOMPARE(w.State().GameMode, Person);
    QCOMPARE(w.State().Players[Person].RemainingActions, 0);
    QVERIFY(w.State().Doors == waiting.Doors);
    QVERIFY(w.State().PawnCoord == waiting.PawnCoord);
    QVERIFY(w.UndoButton()->isEnabled());
    w.ClickPawn(3);
    QVERIFY(w.Board().ComputerPlaying());
    QVERIFY(w.WaitComputer());
    QCOMPARE(w.State().GameMode, 3 - Person);
    QCOMPARE(w.State().Players[3 - Person].RemainingActions, 0);
}

void TestTakeBack::refusedWhileTheComputerThinksOrPlays()
{
    TOpponentFixture f(3); // fort: its search takes the longest
    f.PaceTakeOver(20);
    f.PaceSteps(1500, 1500);
    QVERIFY(f.OpenAndPlayFirstTurn());
    QTest::qWait(60); // the pause is over: « Annuler » no longer gives the hand back
    const auto refused = [&](const char* when) {
        const TGameState before = f.S();
        QVERIFY2(!f.W.UndoButton()->isEnabled(), when);
        QTest::mouseClick(f.W.UndoButton(), Qt::LeftButton);
        f.W.Board().Undo();
        QVERIFY2(!f.W.Board().TakingBack(), when);
        QVERIFY2(f.S().Players[1].Actions == before.Players[1].Actions, when);
        QVERIFY2(f.S().Players[2].Actions.size() >= before.Players[2].Actions.size(), when);
    };
    QVERIFY2(f.W.Board().ComputerThinking(), "the search ended before it could be checked");
    refused("while it thinks");
    QTRY_VERIFY_WITH_TIMEOUT(!f.W.Board().ComputerThinking(), 20000);
    QVERIFY(f.ComputerPlaying());
    refused("while it plays");
    f.PaceSteps(30, 10);
    QVERIFY(f.WaitComputer());
    QVERIFY(f.W.UndoButton()->isEnabled());
}

void TestTakeBack::takeOverPauseAfterAnAbandonRefused()
{
    // In the pause before the computer takes over, « Annuler » gives the person the hand back. « Jouer »
    // holds the computer while it asks « Abandonner la partie ? »; answered « Non », the pause goes on,
    // and « Annuler » shows it can give the hand back as before.
    TOpponentFixture f(1);
    f.PaceTakeOver(60000);
    QVERIFY(f.OpenAndPlayFirstTurn());
    QVERIFY(f.ComputerPlaying());
    QVERIFY(f.W.UndoButton()->isEnabled());
    f.Sink.Answer = mrNo;
    const std::size_t asked = f.Sink.Texts.size();
    f.W.Play()->click();
    QCOMPARE(f.Sink.Texts.size(), asked + 1);
    QCOMPARE(f.Sink.Texts.back(), std::string(GameTexts::AbandonQuestion));
    QVERIFY(f.ComputerPlaying());
    QVERIFY2(f.W.UndoButton()->isEnabled(), "« Annuler » left greyed after the question");
    QTest::mouseClick(f.W.UndoButton(), Qt::LeftButton);
    QVERIFY(!f.ComputerPlaying());
    QCOMPARE(f.S().GameMode, Person);
}

void TestTakeBack::playDuringATakeBack()
{
    // "Jouer" while the computer's turn goes back: the take-back ends at once, then "Jouer" asks as
    // always and "Oui" deals a new board.
    TOpponentFixture f(1, true, 5);
    QVERIFY(f.OpenAndPlayFirstTurn());
    QVERIFY(f.WaitComputer());
    QTest::mouseClick(f.W.UndoButton(), Qt::LeftButton);
    QVERIFY(f.W.Board().TakingBack());
    f.Sink.Answer = mrYes;
    QTest::mouseClick(f.W.Play(), Qt::LeftButton);
    QCOMPARE(f.Sink.Texts.back(), std::string(GameTexts::AbandonQuestion));
    QVERIFY(!f.W.Board().TakingBack());
    QCOMPARE(f.S().GameMode, int(ModeDealt));
    QVERIFY(!f.S().Animating);
    QVERIFY(!f.W.RotationOverlay()->isVisible() && !f.W.GlidePicture()->isVisible());
    const TGameState dealt = f.S();
    QTest::qWait(500);
    QVERIFY(f.S() == dealt);
    QVERIFY(!f.ComputerPlaying());
    QVERIFY(InvariantViolations(f.W.Board().Game()).empty());
}

void TestTakeBack::dealNumberDuringATakeBack_data()
{
    QTest::addColumn<bool>("betweenActions");
    QTest::newRow("while an action goes back") << false;
    QTest::newRow("between two actions going back") << true;
}

void TestTakeBack::dealNumberDuringATakeBack()
{
    // A deal number confirmed while the computer's turn goes back: as with "Jouer", the take-back
    // ends at once, "Oui" to the question deals that board, and the board stays dealt.
    QFETCH(bool, betweenActions);
    TOpponentFixture f(1, true, 5);
    QVERIFY(f.OpenAndPlayFirstTurn());
    QVERIFY(f.WaitComputer());
    f.W.Find<QAction>("aDealNumber")->trigger();
    auto* entry = f.W.Find<QLineEdit>("eDealNumber");
    QVERIFY(entry != nullptr && entry->isVisible());
    QTest::keyClicks(entry, QStringLiteral("48213"));
    QTest::mouseClick(f.W.UndoButton(), Qt::LeftButton);
    QVERIFY(f.W.Board().TakingBack());
    if (betweenActions)
        QVERIFY(QTest::qWaitFor([&] { return !f.S().Animating || !f.W.Board().TakingBack(); }, 5000));
    QVERIFY2(f.W.Board().TakingBack(), "the take-back ended before the number was confirmed");
    QCOMPARE(f.S().Animating, !betweenActions);
    f.Sink.Answer = mrYes;
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY(!f.W.Board().TakingBack());
    QCOMPARE(f.S().DealNumber, 48213);
    QCOMPARE(f.S().GameMode, int(ModeDealt));
    QVERIFY(!f.S().Animating);
    const TGameState dealt = f.S();
    QTest::qWait(500);
    QVERIFY2(f.S() == dealt, "the board dealt did not stay");
    QVERIFY(!f.ComputerPlaying());
    QVERIFY(InvariantViolations(f.W.Board().Game()).empty());
}

void TestTakeBack::openGameDuringATakeBack()
{
    // A saved game asked for between two actions of the computer's turn going back: it is not opened
    // over the take-back, which goes on to where the person's turn ended, and then it opens.
    TOpponentFixture f(1, true, 5);
    TForwardTurn turn;
    QVERIFY(OpenAndAnswered(f, turn));
    QTemporaryDir folder;
    f.SavePath = f.OpenPath = folder.filePath(QStringLiteral("p.torvella"));
    f.W.Find<QAction>("aSaveGame")->trigger();
    QTest::mouseClick(f.W.UndoButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !f.S().Animating || !f.W.Board().TakingBack(); }, 5000));
    QVERIFY2(f.W.Board().TakingBack(), "the take-back ended before the game was asked for");
    f.W.Find<QAction>("aOpenGame")->trigger();
    QVERIFY(!f.W.Board().Replaying());
    QVERIFY(QTest::qWaitFor([&] { return !f.W.Board().TakingBack() && !f.S().Animating; }, 20000));
    QString problem = Differences(turn.End, f.S());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Opened now, the replay shows the game as saved and leaves the game put aside as taken back.
    f.W.Find<QAction>("aOpenGame")->trigger();
    QVERIFY(f.W.Board().Replaying());
    const TGameState shown = f.S();
    QTest::qWait(500);
    QVERIFY2(f.S() == shown, "the replay's board changed by itself");
    QTest::mouseClick(f.W.Find<QPushButton>("btnReplayClose"), Qt::LeftButton);
    QVERIFY(!f.W.Board().Replaying());
    problem = Differences(turn.End, f.S());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestTakeBack::computerStillWaitsAfterAReplay()
{
    // Once its turn is taken back, the computer waits for the person; a game looked at in a replay
    // and closed again changes nothing of that.
    TOpponentFixture f(1, false, 9);
    TForwardTurn turn;
    QVERIFY(OpenAndAnswered(f, turn));
    QTemporaryDir folder;
    f.SavePath = f.OpenPath = folder.filePath(QStringLiteral("p.torvella"));
    f.W.Find<QAction>("aSaveGame")->trigger();
    QVERIFY(Press(f));
    QString problem = Differences(turn.End, f.S());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    f.W.Find<QAction>("aOpenGame")->trigger();
    QVERIFY(f.W.Board().Replaying());
    QTest::mouseClick(f.W.Find<QPushButton>("btnReplayFirst"), Qt::LeftButton);
    QTest::mouseClick(f.W.Find<QPushButton>("btnReplayClose"), Qt::LeftButton);
    QVERIFY(!f.W.Board().Replaying());
    QTest::qWait(300);
    problem = Differences(turn.End, f.S());
    QVERIFY2(problem.isEmpty() && !f.ComputerPlaying(),
             qPrintable(QStringLiteral("the computer took over again after the replay: ") + problem));
    // The person plays on from there: their last action taken back and made again, the computer answers.
    QVERIFY(Press(f));
    QVERIFY(!f.ComputerPlaying());
    QVERIFY(f.PersonTurn(ai::TLevel::Facile, 7));
    QVERIFY(f.ComputerPlaying());
    QVERIFY(f.WaitComputer());
    QCOMPARE(f.S().GameMode, 3 - Person);
}

void TestTakeBack::twoPeopleKeepTheUndo()
{
    // With two people « Annuler » stays the undo of the turn's own actions: once Green has the hand
    // and has not acted, there is nothing to undo, and Blue's turn is not taken back.
    TOpponentFixture f(0);
    f.ClickAt(f.PawnPoint(1));
    QVERIFY(f.PersonTurn(ai::TLevel::Facile, 1));
    QVERIFY(f.W.UndoButton()->isEnabled()); // Blue at 0 may still undo
    f.ClickAt(f.PawnPoint(3));
    QCOMPARE(f.S().GameMode, 2);
    QVERIFY(!f.W.UndoButton()->isEnabled());
    const TGameState before = f.S();
    f.W.Board().Undo();
    QVERIFY(f.S() == before);
}

void TestTakeBack::opponentBecomesAPersonDuringATakeBack()
{
    // The computer's turn is going back when "Deux joueurs" is chosen: the walk still ends where the
    // person's turn ended, « Annuler » waits for it, then is the two people's undo, and nobody takes over.
    TOpponentFixture f(1, true, 5);
    TForwardTurn turn;
    QVERIFY(TakeBackUnderWay(f, turn));
    f.W.Opponent()->setCurrentIndex(0);
    QVERIFY(f.W.Board().TakingBack());
    QVERIFY(!f.W.UndoButton()->isEnabled());
    QVERIFY(QTest::qWaitFor([&] {
        if (f.W.Board().TakingBack() && f.W.UndoButton()->isEnabled())
            return true; // fails below
        return !f.W.Board().TakingBack() && !f.S().Animating;
    }, 20000));
    QVERIFY2(!f.W.Board().TakingBack(), "\"Annuler\" was offered before the walk ended");
    const QString problem = Differences(turn.End, f.S());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(f.W.Board().ComputerSide(), 0);
    QCOMPARE(f.W.UndoButton()->isEnabled(), f.S().UndoEnabled);
    QVERIFY(f.S().UndoEnabled); // Blue at 0 may still undo its last action
    QTest::qWait(300);
    QVERIFY(!f.ComputerPlaying());
    // Green's pawn now answers a person's click.
    f.ClickAt(f.PawnPoint(3));
    QCOMPARE(f.S().GameMode, 2);
    QVERIFY(!f.ComputerPlaying());
    QCOMPARE(f.Warnings(), 0);
}

void TestTakeBack::computerChosenAgainDuringATakeBack()
{
    // While the computer's turn goes back, "Deux joueurs" and then "Ordinateur facile" are chosen:
    // the computer plays Green again, the side without the hand where the take-back ends. A click on
    // one of its pawns lets it answer the person's turn; it never plays Blue, the person's side.
    TOpponentFixture f(1, true, 5);
    TForwardTurn turn;
    QVERIFY(TakeBackUnderWay(f, turn));
    f.W.Opponent()->setCurrentIndex(0);
    f.W.Opponent()->setCurrentIndex(1);
    QVERIFY(QTest::qWaitFor([&] { return !f.W.Board().TakingBack() && !f.S().Animating; }, 20000));
    const QString problem = Differences(turn.End, f.S());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(f.W.Board().ComputerSide(), 3 - Person);
    QTest::qWait(300);
    QVERIFY(!f.ComputerPlaying()); // it waits, as after any take-back
    f.ClickAt(f.PawnPoint(3));
    QVERIFY2(f.ComputerPlaying(), "a click on Green's pawn did not let the computer answer");
    QVERIFY(f.WaitComputer());
    QCOMPARE(f.W.CounterText(3 - Person), QStringLiteral("0"));
    QCOMPARE(f.W.CounterText(Person), QString());
    QCOMPARE(f.Warnings(), 0);
}

// The game in `path`, written during a take-back, is the game the take-back leads to: read once the
// walk back has ended there, at the end of the person's turn.
void GameFileLeadsToTurnEnd(TOpponentFixture& f, const QString& path, const TForwardTurn& turn, const char* otherwise)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const TRecordReading read = ReadRecord(file.readAll().toStdString());
    QVERIFY(read.Error.empty());
    QVERIFY(QTest::qWaitFor([&] { return !f.W.Board().TakingBack() && !f.S().Animating; }, 20000));
    const QString problem = Differences(turn.End, f.S());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(read.Record.Game == f.W.Board().Game().History().Game(), otherwise);
}

void TestTakeBack::closeDuringATakeBack()
{
    // The window is closed while the computer's turn goes back: the game kept is the one the press
    // leads to, and the next start finds the person at the end of their turn, the computer waiting.
    QFETCH(bool, betweenActions);
    TOpponentFixture f(1, true, 5);
    TForwardTurn turn;
    QVERIFY(TakeBackUnderWay(f, turn));
    if (betweenActions) {
        // Some of the computer's actions are back, the others not yet.
        const std::size_t records = f.S().Players[2].Actions.size();
        QVERIFY(QTest::qWaitFor([&] { return !f.S().Animating && f.S().Players[2].Actions.size() < records; }, 5000));
        QVERIFY(f.W.Board().TakingBack());
        QVERIFY(!f.S().Players[2].Actions.empty());
    } else {
        QVERIFY(f.S().Animating); // its last action is going back on screen
    }
    f.Window.close();
    // Where the press leads: the person at the end of their turn, none of the computer's actions left.
    GameFileLeadsToTurnEnd(f, f.StateHome.CurrentGame(), turn, "the game kept is not the one the take-back leads to");
}

void TestTakeBack::saveDuringATakeBack()
{
    // « Enregistrer la partie… » while the computer's turn goes back: the game saved is the one the
    // press leads to, never the computer's turn half taken back.
    TOpponentFixture f(1, true, 5);
    TForwardTurn turn;
    QVERIFY(TakeBackUnderWay(f, turn));
    QTemporaryDir folder;
    f.SavePath = folder.filePath(QStringLiteral("en-arriere.torvella"));
    f.W.Find<QAction>("aSaveGame")->trigger();
    GameFileLeadsToTurnEnd(f, f.SavePath, turn, "the game saved is not the one the take-back leads to");
}

QTEST_MAIN(TestTakeBack)
#include "tst_take_back.moc"
