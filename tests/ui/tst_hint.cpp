// « Indice » in the real window: the first action of the engine's turn shown on the board for a
// moment and nothing played; a legal action on positions from whole games; refused while the
// computer plays, with a pellet in use, during an animation and with no side to act; the key H and
// the tooltip; closing the window during the hint's search.
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "BoardView.h"
#include "GameTexts.h"
#include "OpponentFixture.h"

namespace {

QPushButton* HintButton(const TWindowDriver& w)
{
    return w.Find<QPushButton>("btnHint");
}

// Waits for the hint asked for to be on the board.
bool WaitHint(const TWindowDriver& w)
{
    return QTest::qWaitFor([&] { return w.Board().ShownHint().has_value(); }, 20000);
}

// Whether the rules, at this moment, let the side to act make the hint's action: its pawn selected
// (or already current), its power pellet armed, the action among the candidates, and played.
QString HintProblem(const TTorvellaGame& game, const TShownHint& hint)
{
    TTorvellaGame copy(game); // the board's own game is left alone
    const TGameState& s = copy.State();
    const int side = ai::SideToAct(s);
    if (hint.Action == ActionYPellet) {
        const TGameState before = s;
        copy.pbYPelletClick(side);
        return s == before ? QStringLiteral("the yellow pellet cannot be given") : QString();
    }
    if (hint.Pawn < 1 || hint.Pawn > PawnCount || SideOfPawn(hint.Pawn) != side)
        return QStringLiteral("pawn %1 is not one of the side to act (%2)").arg(hint.Pawn).arg(side);
    if (s.CurPawn != hint.Pawn) {
        copy.PointPawn(hint.Pawn);
        copy.FormMouseDown();
        if (s.CurPawn != hint.Pawn)
            return QStringLiteral("pawn %1 cannot be selected").arg(hint.Pawn);
    }
    if (hint.PowerPellet != 0) {
        copy.rPelletClick(hint.PowerPellet);
        if (s.PelletInUse != hint.PowerPellet)
            return QStringLiteral("power pellet %1 cannot be used").arg(hint.PowerPellet);
    }
    bool candidate = false;
    for (const TCellActionRegion& entry : s.ActionRegionList)
        if (entry.CellCoord == hint.Cell)
            candidate = hint.Action == ActionMove ? entry.Move : entry.TurnLeft;
    if (!candidate)
        return QStringLiteral("(%1,%2) action %3 is not among the candidates")
            .arg(hint.Cell.X)
            .arg(hint.Cell.Y)
            .arg(int(hint.Action));
    const TGameState before = s;
    copy.PointZone(hint.Cell, hint.Action);
    copy.FormMouseDown();
    return s == before ? QStringLiteral("the action is refused") : QString();
}

// The state without what the pointer points at.
TGameState AtRest(TGameState s)
{
    s.PendingAction = TAction{};
    return s;
}

} // namespace

class TestHint : public QObject {
    Q_OBJECT
private slots:
    void showsTheFirstActionAndPlaysNothing();
    void legalOverWholeGames_data();
    void legalOverWholeGames();
    void refusedDuringTheComputersTurn();
    void disabledWithoutASideAtRest();
    void keyAndTooltip();
    void closeDuringTheSearch();
    void saysWhenNoTurnCompletes();
};

void TestHint::showsTheFirstActionAndPlaysNothing()
{
    TOpponentFixture f(0); // two people
    f.W.Board().SeedHints(4);
    f.ClickAt(f.PawnPoint(1));
    QVERIFY(HintButton(f.W)->isEnabled());
    const TGameState before = AtRest(f.S());
    QTest::mouseClick(HintButton(f.W), Qt::LeftButton);
    QVERIFY(f.W.Board().HintSearching());
    QVERIFY(WaitHint(f.W));
    QElapsedTimer shown;
    shown.start();
    const TShownHint hint = *f.W.Board().ShownHint();
    QVERIFY(hint.Action == ActionMove || hint.Action == ActionTurnLeft || hint.Action == ActionTurnRight);
    // The action's picture stands on its cell, the pawn to use is drawn selected; nothing is played.
    QWidget* indicator = f.W.Indicator();
    QVERIFY(indicator->isVisible());
    const QPointF cell = f.G().CellToPoint(hint.Cell);
    QVERIFY2(QRectF(indicator->geometry()).adjusted(-f.G().SideSize, -f.G().SideSize, f.G().SideSize, f.G().SideSize)
                 .contains(cell),
             "the hint's picture is not on its cell");
    QCOMPARE(f.W.Find<TBoardView>("pbBoard")->ShownPawn(), hint.Pawn);
    QVERIFY(AtRest(f.S()) == before);
    const QString problem = HintProblem(f.W.Board().Game(), hint);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Pointer moves leave it; after about 1.5 s it goes, and the board is as before.
    f.MoveTo(f.PawnPoint(2));
    QVERIFY(indicator->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return !f.W.Board().ShownHint(); }, 5000));
    QVERIFY2(shown.elapsed() >= 1300 && shown.elapsed() < 2500, qPrintable(QString::number(shown.elapsed())));
    QCOMPARE(f.W.Find<TBoardView>("pbBoard")->ShownPawn(), 0);
    QVERIFY(AtRest(f.S()) == before);
    QCOMPARE(f.Sink.Texts.size(), std::size_t(0));

    // The person makes the hinted action; asked again, a fresh search hints the next action.
    if (f.S().CurPawn != hint.Pawn)
        f.W.ClickPawn(hint.Pawn);
    f.W.ClickZone(hint.Cell, hint.Action);
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.S().Players[1].Actions.size(), std::size_t(1));
    QTest::mouseClick(HintButton(f.W), Qt::LeftButton);
    QVERIFY(WaitHint(f.W));
    const QString next = HintProblem(f.W.Board().Game(), *f.W.Board().ShownHint());
    QVERIFY2(next.isEmpty(), qPrintable(next));
    // A press on the board takes the hint away and acts as it would have without it.
    f.ClickAt(f.PawnPoint(3));
    QVERIFY(!f.W.Board().ShownHint());
}

void TestHint::legalOverWholeGames_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("board 1") << 1u;
    QTest::newRow("board 2") << 2u;
}

void TestHint::legalOverWholeGames()
{
    // Two people, both played by the engine through the mouse; the hint is asked for before every
    // second action, for whichever side is to act, until the game is won.
    QFETCH(unsigned, seed);
    TOpponentFixture f(0, false, seed);
    f.W.Board().SeedHints(seed);
    f.ClickAt(f.PawnPoint(1));
    int asked = 0, actions = 0, turns = 0, pellets = 0, yellow = 0;
    while (!f.Won() && turns < 60) {
        ++turns;
        const int side = ai::SideToAct(f.S());
        const ai::TEngineTurn turn = ai::ChooseTurn(f.S(), side, ai::TLevel::Greedy, std::uint32_t(turns));
        if (turn.Outcome != ai::TOutcome::Turn)
            break; // a side shut in: the game ends there
        for (const ai::TEngineAction& action : turn.Actions) {
            if (actions++ % 2 == 0) {
                QVERIFY(HintButton(f.W)->isEnabled());
                f.W.Board().AskHint();
                QVERIFY2(WaitHint(f.W), qPrintable(QStringLiteral("no hint at turn %1").arg(turns)));
                ++asked;
                if (const int pellet = f.W.Board().ShownHint()->PowerPellet; pellet != 0) {
                    ++pellets;
                    QVERIFY2(QTest::qWaitFor([&] { return f.W.Pellet(pellet)->Opacity() < 0.9; }, 1000),
                             "the hint's power pellet does not blink");
                }
                yellow += f.W.Board().ShownHint()->Action == ActionYPellet;
                const QString problem = HintProblem(f.W.Board().Game(), *f.W.Board().ShownHint());
                QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("turn %1: %2").arg(turns).arg(problem)));
            }
            for (const ai::TStep& step : action.Steps) {
                const TGameState before = f.S();
                f.Give(step);
                QVERIFY(f.WaitIdle());
                QVERIFY2(!(f.S() == before), "a step was refused");
            }
            if (f.Won())
                break;
        }
    }
    QVERIFY2(f.Won() || turns < 60, "the game did not end");
    QVERIFY(asked >= 10);
    qInfo("%d hints over %d turns, %d with a power pellet, %d yellow pellets", asked, turns, pellets, yellow);
}

void TestHint::refusedDuringTheComputersTurn()
{
    TOpponentFixture f(1);
    f.PaceSteps(1500, 1500);
    f.Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Window));
    QVERIFY(f.OpenAndPlayFirstTurn());
    QVERIFY(f.ComputerPlaying());
    for (int check = 0; check < 2; ++check) {
        QVERIFY(!HintButton(f.W)->isEnabled());
        QVERIFY(!f.W.Board().HintAvailable());
        f.W.Board().AskHint();
        QVERIFY(!f.W.Board().HintSearching());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
        QTest::qWait(250); // the time a shortcut's click takes
        QVERIFY(!f.W.Board().HintSearching());
        QVERIFY(!f.W.Board().ShownHint());
        QTRY_VERIFY_WITH_TIMEOUT(!f.W.Board().ComputerThinking(), 20000); // then while it plays
    }
    f.PaceSteps(30, 10);
    QVERIFY(f.WaitComputer());
    // The hand is the person's again: the hint is for their side.
    QVERIFY(HintButton(f.W)->isEnabled());
    f.W.Board().AskHint();
    QVERIFY(WaitHint(f.W));
    QCOMPARE(SideOfPawn(f.W.Board().ShownHint()->Pawn), 1);
}

void TestHint::disabledWithoutASideAtRest()
{
    TOpponentFixture f(0, true);
    // A fresh board: nobody has opened, so no side to hint for.
    QCOMPARE(f.S().GameMode, int(ModeDealt));
    QVERIFY(!HintButton(f.W)->isEnabled());
    f.W.Board().AskHint();
    QVERIFY(!f.W.Board().HintSearching());
    f.ClickAt(f.PawnPoint(1));
    QVERIFY(HintButton(f.W)->isEnabled());
    // A power pellet armed.
    f.W.ClickPellet(1);
    QCOMPARE(f.S().PelletInUse, 1);
    QVERIFY(!HintButton(f.W)->isEnabled());
    f.W.Board().AskHint();
    QVERIFY(!f.W.Board().HintSearching());
    f.W.ClickPellet(1);
    QCOMPARE(f.S().PelletInUse, 0);
    QVERIFY(HintButton(f.W)->isEnabled());
    // An animation.
    QVERIFY(f.W.Act(ActionTurnLeft));
    QVERIFY(f.S().Animating);
    QVERIFY(!HintButton(f.W)->isEnabled());
    f.W.Board().AskHint();
    QVERIFY(!f.W.Board().HintSearching());
    QVERIFY(f.WaitIdle());
    QVERIFY(HintButton(f.W)->isEnabled());
}

void TestHint::keyAndTooltip()
{
    TOpponentFixture f(0);
    QCOMPARE(HintButton(f.W)->toolTip(), QStringLiteral("Indice (H)"));
    QCOMPARE(HintButton(f.W)->text(), QStringLiteral("Indice"));
    f.ClickAt(f.PawnPoint(3)); // Green opens
    f.Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Window));
    QVERIFY(HintButton(f.W)->isEnabled());
    // The button shows pressed for a moment, then asks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    QVERIFY(WaitHint(f.W));
    QCOMPARE(SideOfPawn(f.W.Board().ShownHint()->Pawn), 2);
}

void TestHint::closeDuringTheSearch()
{
    auto f = std::make_unique<TOpponentFixture>(0);
    f->ClickAt(f->PawnPoint(1));
    f->W.Board().AskHint();
    QVERIFY(f->W.Board().HintSearching());
    QElapsedTimer clock;
    clock.start();
    f->Window.close();
    f.reset();
    QVERIFY2(clock.elapsed() < 200, qPrintable(QStringLiteral("closing took %1 ms").arg(clock.elapsed())));
}

// Where no order of the side's actions completes its turn, « Indice » says so instead of showing
// nothing: Blue's pawn 1 went to (4,5) and back, and its last action must be pawn 2's, walled in.
void TestHint::saysWhenNoTurnCompletes()
{
    TOpponentFixture f(0); // two people
    f.W.Arrange([](TGameState& s) {
        s.Doors = {};
        WriteCellDoors(s.Doors, {4, 4}, 4); // its lower-right door only
        s.PawnCoord[1] = {4, 4};
    });
    f.ClickAt(f.PawnPoint(1));
    f.W.ClickZone({4, 5}, ActionMove);
    QVERIFY(f.WaitIdle());
    f.W.ClickZone({4, 4}, ActionMove);
    QVERIFY(f.WaitIdle());
    QCOMPARE(QString::fromStdString(f.Sink.Texts.back()),
             QString::fromUtf8(GameTexts::NoActionMustUndo)); // the forced switch to the walled pawn
    const std::size_t before = f.Sink.Texts.size();
    const TGameState position = AtRest(f.S());
    QVERIFY(HintButton(f.W)->isEnabled());
    QTest::mouseClick(HintButton(f.W), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return f.Sink.Texts.size() > before; }, 10000));
    QCOMPARE(QString::fromStdString(f.Sink.Texts.back()), QString::fromUtf8(GameTexts::HintNoTurnUndo));
    QCOMPARE(f.Sink.Kinds.back(), mtWarning);
    QVERIFY(!f.W.Board().ShownHint());
    QVERIFY(AtRest(f.S()) == position); // nothing played
}

QTEST_MAIN(TestHint)
#include "tst_hint.moc"
