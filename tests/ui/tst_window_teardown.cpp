// Closing the game: the main window and every part it owns end without touching freed memory.
#include <QtTest>
#include <memory>

#include "MessageForm.h"
#include "PawnGlide.h"
#include "TorvellaMain.h"

class TWindowTeardownTest : public QObject {
    Q_OBJECT
private slots:
    void TheBoardMayEndBeforeTheGlideThatDrawsOnIt();
    void TheWindowEndsAfterAGame();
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

// As at the end of main(): the message box, then the window, after a board, a pawn and a move.
void TWindowTeardownTest::TheWindowEndsAfterAGame()
{
    auto* window = new TTorvellaMain;
    auto* box = new TMessageForm(window, [window] { return window->Geometry().ScaleFactor; });
    window->SetMessageSink(box);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->Generator.seed(5);
    QTest::mouseClick(window->btnPlay, Qt::LeftButton);
    window->Game.PointPawn(1);
    window->Game.FormMouseDown();
    QCOMPARE(window->Game.State().CurPawn, 1);
    QTest::qWait(50);
    QPointer<QWidget> board = window->pbBoard;
    delete box;
    delete window;
    QVERIFY(board.isNull());
}

QTEST_MAIN(TWindowTeardownTest)
#include "tst_window_teardown.moc"
