// Closing the game: the main window and every part it owns end without touching freed memory.
#include <QtTest>
#include <memory>

#include "MessageForm.h"
#include "PawnGlide.h"
#include "WindowDriver.h"
#include "WindowStateHome.h"

class TWindowTeardownTest : public QObject {
    Q_OBJECT
private slots:
    void TheBoardMayEndBeforeTheGlideThatDrawsOnIt();
    void TheWindowEndsAfterAGame();
    void TheWindowEndsDuringAGlide();
};

// The glide is a member of the controller, which outlives the board widget it draws on: the
// board must not take the glide for one of its children and free it.
void TWindowTeardownTest::TheBoardMayEndBeforeTheGlideThatDrawsOnIt()
{
    auto* board = new QWidget;
    auto glide = std::make_unique<TPawnGlide>(board);
    delete board; // also ends the glide's picture, a real child of the board
    QVERIFY(!glide->Running());
    glide.reset();
}

// As at the end of main(): the window with its own message box, after a board, a pawn and a move.
void TWindowTeardownTest::TheWindowEndsAfterAGame()
{
    const TWindowStateHome stateHome; // outlives the window, which writes it to its end
    auto* window = new TTorvellaMain;
    TWindowDriver w(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    w.Board().SeedBoards(5);
    QTest::mouseClick(w.Play(), Qt::LeftButton);
    w.ClickPawn(1);
    QCOMPARE(w.State().CurPawn, 1);
    // A message shown once: the box is built and stays with the window.
    TMessageForm::AutoAnswer = [](TMessageForm&) { return mrNo; };
    QTest::mouseClick(w.Play(), Qt::LeftButton); // "Abandonner la partie ?" answered "Non"
    TMessageForm::AutoAnswer = nullptr;
    QVERIFY(w.Find<TMessageForm>("MessageForm") != nullptr);
    QCOMPARE(w.State().CurPawn, 1);
    QTest::qWait(50);
    QPointer<QWidget> board = w.BoardView();
    QPointer<QWidget> strip = w.Strip(1);
    delete window;
    QVERIFY(board.isNull());
    QVERIFY(strip.isNull());
}

// The window closed while a pawn glides: the glide's timer dies with the board, nothing ticks after.
void TWindowTeardownTest::TheWindowEndsDuringAGlide()
{
    const TWindowStateHome stateHome; // outlives the window, which writes it to its end
    auto* window = new TTorvellaMain;
    TWindowDriver w(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    w.Board().SeedBoards(5);
    w.Deal();
    w.Arrange([](TGameState& s) { s.Doors[{1, 0}] |= DoorLowerRight; }); // (1,0) opens onto (1,1)
    w.ClickPawn(1);
    w.ClickZone({1, 1}, ActionMove);
    QVERIFY(w.State().Animating);
    delete window;
    QTest::qWait(100); // a tick left behind would touch the freed board here
}

QTEST_MAIN(TWindowTeardownTest)
#include "tst_window_teardown.moc"
