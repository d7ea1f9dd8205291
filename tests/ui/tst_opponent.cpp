// Playing the computer in the real window: its answer to the person's turn at each level, a whole
// game, "Jouer" while it thinks or moves, closing during a search, the option changed mid-turn, a
// resize during its glide, and a side that cannot play.
#include <QSignalSpy>
#include <QTest>
#include <QtMath>
#include <memory>

#include "GameTexts.h"
#include "OpponentFixture.h"

namespace {

// The computer's side after Blue opened: Green, whose first turn has four actions.
constexpr int Computer = 2;

// What the computer says when its side cannot complete a turn, and when the person's cannot; the win
// message follows.
constexpr const char* CannotPlay = "L'ordinateur ne peut plus jouer :\r\n";
constexpr const char* PersonCannotPlay = "Vous ne pouvez plus jouer :\r\n";

// Checks what the rules demand of the turn the computer has just played, and that the hand is back.
QString TurnProblem(const TOpponentFixture& f)
{
    const TGameState& s = f.S();
    if (s.GameMode != Computer)
        return QStringLiteral("the game is not at the computer's side but at %1").arg(s.GameMode);
    if (s.Players[Computer].RemainingActions != 0 || s.CurPawn != 0)
        return QStringLiteral("the computer left %1 actions").arg(s.Players[Computer].RemainingActions);
    bool pawns[5] = {};
    int actions = 0;
    for (const TAction& a : s.Players[Computer].Actions)
        if (a.Action != ActionYPellet) {
            pawns[a.Pawn] = true;
            ++actions;
        }
    if (!pawns[3] || !pawns[4])
        return QStringLiteral("one of the computer's pawns did not act");
    if (actions < 4)
        return QStringLiteral("the computer's first turn recorded %1 actions").arg(actions);
    if (f.Warnings() != 0)
        return QStringLiteral("a warning was shown: %1").arg(QString::fromStdString(f.Sink.Texts.back()));
    const std::vector<std::string> faults = InvariantViolations(f.W.Board().Game());
    return faults.empty() ? QString() : QString::fromStdString(faults.front());
}

} // namespace

class TestOpponent : public QObject {
    Q_OBJECT
private slots:
    void answersTheFirstTurn_data();
    void answersTheFirstTurn();
    void undoInThePauseKeepsTheHand();
    void wholeGameToAWin();
    void abandonWhileThinking();
    void abandonDuringAnimation_data();
    void abandonDuringAnimation();
    void closeDuringSearch();
    void optionChangedMidTurn();
    void resizeDuringGlide();
    void blockedComputerLoses();
    void blockedPersonLoses();
    void pelletUsesWithoutAnimations();
};

void TestOpponent::answersTheFirstTurn_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("animations");
    QTest::newRow("facile, animated") << 1 << true;
    QTest::newRow("moyen") << 2 << false;
    QTest::newRow("fort") << 3 << false;
}

void TestOpponent::answersTheFirstTurn()
{
    QFETCH(int, item);
    QFETCH(bool, animations);
    TOpponentFixture f(item, animations);
    QCOMPARE(f.W.Opponent()->currentText(), f.W.Opponent()->itemText(item));
    f.PaceSteps(1500, 1500); // its first step waits
    QVERIFY(f.OpenAndPlayFirstTurn());
    QVERIFY2(f.ComputerPlaying(), "the computer did not take over when Blue's counter reached 0");
    QCOMPARE(f.W.Board().ComputerSide(), Computer);
    QTRY_VERIFY_WITH_TIMEOUT(!f.W.Board().ComputerThinking(), 10000); // the pause is over: it plays

    // The person's hands are off: the default arrow over the board, and clicks change nothing.
    const QPoint bluePawn = f.PawnPoint(1);
    f.MoveTo(bluePawn);
    QCOMPARE(f.CursorAt(bluePawn), Qt::ArrowCursor);
    const TGameState before = f.S();
    f.ClickAt(bluePawn);
    QVERIFY2(f.S() == before, "a click on the board changed the game during the computer's turn");
    const std::size_t blueRecords = f.S().Players[1].Actions.size();
    f.W.Undo();
    QCOMPARE(f.S().Players[1].Actions.size(), blueRecords);
    f.PaceSteps(30, 10);

    QVERIFY(f.WaitComputer());
    const QString problem = TurnProblem(f);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!f.W.Indicator()->isVisible());
    QCOMPARE(f.W.CounterText(2), QStringLiteral("0"));

    // The hand comes back: Blue's pawn is offered, and a click gives Blue its three actions.
    f.MoveTo(bluePawn + QPoint(1, 0));
    f.MoveTo(bluePawn);
    QCOMPARE(f.CursorAt(bluePawn), Qt::PointingHandCursor);
    f.ClickAt(bluePawn);
    QCOMPARE(f.S().GameMode, int(ModeBlue));
    QCOMPARE(f.W.CounterText(1), QStringLiteral("3"));
    QVERIFY(!f.ComputerPlaying());
}

void TestOpponent::undoInThePauseKeepsTheHand()
{
    // A side at 0 may still take back an action: in the pause before the take-over, it keeps the hand.
    TOpponentFixture f(1);
    f.PaceTakeOver(3000);
    QVERIFY(f.OpenAndPlayFirstTurn());
    QVERIFY(f.ComputerPlaying());
    QTest::mouseClick(f.W.UndoButton(), Qt::LeftButton);
    QCOMPARE(f.S().Players[1].Actions.size(), std::size_t(2));
    QCOMPARE(f.S().Players[1].RemainingActions, 1);
    QVERIFY(!f.ComputerPlaying());
    QVERIFY(!f.ComputerPlaying());
    // Blue's last action again: the computer takes over once more and plays its turn.
    f.PaceTakeOver(30);
    QVERIFY(f.PersonTurn(ai::TLevel::Facile, 5));
    QVERIFY(f.ComputerPlaying());
    QVERIFY(f.WaitComputer());
    const QString problem = TurnProblem(f);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestOpponent::wholeGameToAWin()
{
    // The person's turns by the strongest level, through the mouse, against "Ordinateur facile".
    TOpponentFixture f(1, false, 11);
    f.ClickAt(f.PawnPoint(1));
    QCOMPARE(f.S().GameMode, int(ModeBlue));
    int turns = 0;
    while (!f.Won() && turns < 150) {
        ++turns;
        if (!f.PersonTurn(ai::TLevel::Fort, static_cast<std::uint32_t>(turns)) && f.PersonBlocked) {
            // Shut in, the person abandons and opens the next board.
            f.W.Deal();
            QCOMPARE(f.S().GameMode, int(ModeDealt));
            f.ClickAt(f.PawnPoint(1));
            continue;
        }
        QVERIFY2(f.Failure.isEmpty(),
                 qPrintable(QStringLiteral("the person's turn %1: %2").arg(turns).arg(f.Failure)));
        if (f.Won())
            break;
        QVERIFY(f.WaitComputer());
        QCOMPARE(f.Warnings(), 0);
        if (!f.Won())
            QVERIFY(f.S().GameMode == Computer && f.S().Players[Computer].RemainingActions == 0);
    }
    QVERIFY2(f.Won(), "no side won in 150 turns");
    const std::string& text = f.Sink.Texts.back();
    QVERIFY(text == std::string("bleu") + GameTexts::Wins || text == std::string("vert") + GameTexts::Wins ||
            text.rfind(CannotPlay, 0) == 0 || text.rfind(PersonCannotPlay, 0) == 0);
    // A new board is dealt at once, and nobody plays it until the person opens it.
    QCOMPARE(f.S().GameMode, int(ModeDealt));
    QVERIFY(f.S().PawnCoord == PawnStartCells);
    QVERIFY(!f.ComputerPlaying());
    QCOMPARE(f.W.Board().ComputerSide(), 0);
    qInfo("won after %d turns of the person", turns);
}

void TestOpponent::abandonWhileThinking()
{
    TOpponentFixture f(3); // fort: its search takes the longest
    f.PaceTakeOver(2000);
    QVERIFY(f.OpenAndPlayFirstTurn());
    QVERIFY(f.W.Board().ComputerThinking());
    f.Sink.Answer = mrYes;
    const std::size_t messages = f.Sink.Texts.size();
    QTest::mouseClick(f.W.Play(), Qt::LeftButton);
    QCOMPARE(f.Sink.Texts.size(), messages + 1);
    QCOMPARE(f.Sink.Texts.back(), std::string(GameTexts::AbandonQuestion));
    QCOMPARE(f.Sink.Kinds.back(), mtQuestion);
    QVERIFY(!f.ComputerPlaying());
    QCOMPARE(f.S().GameMode, int(ModeDealt));
    // Its search is dropped: nothing moves on the new board.
    const TGameState dealt = f.S();
    QTest::qWait(2500);
    QVERIFY(f.S() == dealt);
    QVERIFY(!f.ComputerPlaying());
    // The new board is the person's to open.
    f.ClickAt(f.PawnPoint(3));
    QCOMPARE(f.S().GameMode, int(ModeGreen));
    QCOMPARE(f.S().CurPawn, 3);
}

void TestOpponent::abandonDuringAnimation_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Oui") << int(mrYes);
    QTest::newRow("Non") << int(mrNo);
}

void TestOpponent::abandonDuringAnimation()
{
    QFETCH(int, answer);
    TOpponentFixture f(1, true);
    QVERIFY(f.OpenAndPlayFirstTurn());
    QTRY_VERIFY_WITH_TIMEOUT(f.S().Animating, 10000);
    QVERIFY(f.ComputerPlaying());
    const std::size_t records = f.S().Players[Computer].Actions.size();
    f.Sink.Answer = answer;
    QTest::mouseClick(f.W.Play(), Qt::LeftButton);
    QCOMPARE(f.Sink.Texts.back(), std::string(GameTexts::AbandonQuestion));
    if (answer == mrYes) {
        // Stopped at once: no glide or spin left on screen, a fresh board, nothing more played.
        QCOMPARE(f.S().GameMode, int(ModeDealt));
        QVERIFY(!f.S().Animating && f.S().PelletInUse == 0);
        QVERIFY(!f.Gliding() && !f.W.GlidePicture()->isVisible());
        QVERIFY(!f.Rotating());
        QVERIFY(!f.ComputerPlaying());
        QCOMPARE(f.W.Board().ComputerSide(), 0);
        const TGameState dealt = f.S();
        QTest::qWait(800);
        QVERIFY(f.S() == dealt);
        QVERIFY(InvariantViolations(f.W.Board().Game()).empty());
    } else {
        // It goes on from where it stood and ends its turn.
        QVERIFY(f.ComputerPlaying());
        QVERIFY(f.WaitComputer());
        QVERIFY(f.S().Players[Computer].Actions.size() > records);
        const QString problem = TurnProblem(f);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void TestOpponent::closeDuringSearch()
{
    // fort's search runs for a good part of a second; the window closes in the middle of it.
    auto f = std::make_unique<TOpponentFixture>(3);
    f->PaceTakeOver(5000);
    QVERIFY(f->OpenAndPlayFirstTurn());
    QVERIFY(f->W.Board().ComputerThinking());
    QElapsedTimer clock;
    clock.start();
    f->Window.close();
    f.reset();
    QVERIFY2(clock.elapsed() < 200, qPrintable(QStringLiteral("closing took %1 ms").arg(clock.elapsed())));
}

void TestOpponent::optionChangedMidTurn()
{
    TOpponentFixture f(1, true);
    QVERIFY(f.OpenAndPlayFirstTurn());
    QVERIFY(f.ComputerPlaying());
    // Back to two people during the computer's turn: the turn under way ends normally...
    f.W.Opponent()->setCurrentIndex(0);
    QVERIFY(f.ComputerPlaying());
    QVERIFY(f.WaitComputer());
    const QString problem = TurnProblem(f);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // ...and the next turns are the people's: Blue plays, then nobody takes Green's turn by itself.
    QVERIFY(f.PersonTurn(ai::TLevel::Facile, 3));
    QCOMPARE(f.S().GameMode, int(ModeBlue));
    QCOMPARE(f.S().Players[1].RemainingActions, 0);
    QTest::qWait(300);
    QVERIFY(!f.ComputerPlaying());
    QCOMPARE(f.S().Players[1].RemainingActions, 0);
    // Choosing a level again while Green is to take over: the computer takes Green's turn.
    f.W.Opponent()->setCurrentIndex(2);
    QVERIFY(f.ComputerPlaying());
    QCOMPARE(f.W.Board().ComputerSide(), Computer);
    QVERIFY(f.WaitComputer());
    QCOMPARE(f.S().GameMode, Computer);
    QCOMPARE(f.S().Players[Computer].RemainingActions, 0);
}

void TestOpponent::resizeDuringGlide()
{
    TOpponentFixture f(1, true);
    QVERIFY(f.OpenAndPlayFirstTurn());
    QTRY_VERIFY_WITH_TIMEOUT(f.Gliding() && f.W.GlidePicture()->isVisible(), 15000);
    const TAnimationRequest glide = f.S().Animation;
    f.PaceSteps(2000, 2000); // the next action waits while the sizes are checked
    f.Resize({1100, 760});
    const QPointF from = f.G().CellToPoint(glide.From), to = f.G().CellToPoint(glide.To);
    const QRectF path = QRectF(from, to).normalized().adjusted(-2, -2, 2, 2);
    // Every frame left lies on the path between the two cells at the new size.
    while (f.Gliding()) {
        const QWidget* picture = f.W.GlidePicture();
        if (picture->isVisible()) {
            QVERIFY2(path.contains(QRectF(picture->geometry()).center()),
                     qPrintable(QStringLiteral("the gliding pawn is off its path at %1,%2")
                                    .arg(picture->geometry().center().x())
                                    .arg(picture->geometry().center().y())));
            QVERIFY(picture->width() <= qCeil(f.G().PawnSize) + 1);
        }
        QTest::qWait(10);
    }
    QCOMPARE(f.S().PawnCoord[glide.Pawn], glide.To);
    f.PaceSteps(30, 10);
    QVERIFY(f.WaitComputer());
    const QString problem = TurnProblem(f);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestOpponent::blockedComputerLoses()
{
    // Blue has played its turn on a board whose doors are all closed: Green cannot act at all.
    TOpponentFixture f(0);
    f.ClickAt(f.PawnPoint(1));
    QCOMPARE(f.S().GameMode, int(ModeBlue));
    f.W.Arrange([](TGameState& s) {
        s.Doors = TDoors{};
        s.Players[1].RemainingActions = 0;
        s.CurPawn = 0;
        s.ActionRegionList.clear();
    });
    f.Sink.Kinds.clear();
    f.Sink.Texts.clear();
    // The computer is chosen now: it takes Green's turn, finds no turn, and says it has lost.
    f.W.Opponent()->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(!f.ComputerPlaying(), 20000);
    QCOMPARE(f.Sink.Texts.size(), std::size_t(1));
    QCOMPARE(f.Sink.Texts[0], std::string(CannotPlay) + "bleu" + GameTexts::Wins);
    QCOMPARE(f.Sink.Kinds[0], mtFlag);
    QCOMPARE(f.S().GameMode, int(ModeDealt));
    QVERIFY(!f.ComputerPlaying());
}

void TestOpponent::blockedPersonLoses()
{
    // Blue, the person, has played its turn, and its corner is walled in: (1,1) has no door left to
    // turn, and the doors from its start cells to the border are shut. The computer's turn cannot
    // reach it, so once Green has played, Blue cannot complete a turn and has lost.
    TOpponentFixture f(0);
    f.ClickAt(f.PawnPoint(1));
    QCOMPARE(f.S().GameMode, int(ModeBlue));
    f.W.WallInBlueAtItsTurnsEnd();
    f.Sink.Kinds.clear();
    f.Sink.Texts.clear();
    QVERIFY(ai::CanCompleteTurn(f.S(), 2));
    f.W.Opponent()->setCurrentIndex(1);
    QVERIFY(f.WaitComputer());
    QCOMPARE(f.Sink.Texts.size(), std::size_t(1));
    QCOMPARE(f.Sink.Texts[0], std::string(PersonCannotPlay) + "vert" + GameTexts::Wins);
    QCOMPARE(f.Sink.Kinds[0], mtFlag);
    // A new board, for the person to open.
    QCOMPARE(f.S().GameMode, int(ModeDealt));
    QVERIFY(f.S().PawnCoord == PawnStartCells);
    QVERIFY(!f.ComputerPlaying());
    QCOMPARE(f.W.Board().ComputerSide(), 0);
}

void TestOpponent::pelletUsesWithoutAnimations()
{
    // With animations off a pellet step is one press: its release must end it at once, as a person's
    // click does, or the computer's next step would meet a pellet still turning and be refused.
    // Whole first turns at "moyen" on several boards, until the computer has used a power pellet.
    bool pelletUsed = false;
    for (unsigned seed = 1; seed <= 12 && !pelletUsed; ++seed) {
        TOpponentFixture f(2, false, seed);
        QVERIFY(f.OpenAndPlayFirstTurn(seed));
        QVERIFY(f.WaitComputer());
        const QString problem = TurnProblem(f);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("board %1: %2").arg(seed).arg(problem)));
        for (const TAction& a : f.S().Players[Computer].Actions)
            pelletUsed = pelletUsed || ((a.Action == ActionTurnLeft || a.Action == ActionTurnRight) && a.Pellet > 0);
    }
    QVERIFY2(pelletUsed, "no board led the computer to use a power pellet: the case is not exercised");
}

QTEST_MAIN(TestOpponent)
#include "tst_opponent.moc"
