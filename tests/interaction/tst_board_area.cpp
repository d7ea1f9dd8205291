// The board area on its own, as the rules guide or a second window would hold it: built on a given
// position, played with real pointer events on its host, its signals (state changed, action
// completed, a message to show), more than one in a process, and its parts following it.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "BoardAreaFixture.h"
#include "GameTexts.h"

namespace {

constexpr TPoint StartCell{1, 0}, NextCell{1, 1};

// A dealt board, animations off, where Blue's pawn on its start cell can move onto NextCell.
struct TDealtBoard : TBoardAreaFixture {
    TDealtBoard()
    {
        Board->SeedBoards(7);
        Board->SetAnimations(false);
        Board->Deal();
        Arrange([](TGameState& s) { s.Doors[StartCell] |= DoorLowerRight; }); // (1,0) opens onto (1,1)
    }
    QPoint Cell(TPoint cell) const { return Board->mapTo(&Host, Board->Geometry().CellToPixel(cell)); }
    QPoint MoveZone(TPoint cell) const
    {
        return Cell(cell) + QPoint(0, qRound(Board->Geometry().SideSize * 0.866 * 0.75));
    }
    // Real events on the host, as the platform delivers the pointer over the board.
    void MoveTo(QPoint p) { QTest::mouseMove(&Host, p); }
    void ClickAt(QPoint p)
    {
        MoveTo(p);
        QTest::mouseClick(&Host, Qt::LeftButton, Qt::NoModifier, p);
    }
    QWidget* Indicator() const { return Host.findChild<QWidget*>(QStringLiteral("rActionIndicator")); }
};

int Blueness(QColor c)
{
    return c.blue() - c.red();
}

} // namespace

class TestBoardArea : public QObject {
    Q_OBJECT
private slots:
    // Built on a position: it holds that position and shows it, pawns, pellets and all.
    void builtOnAPosition()
    {
        TGameState position = ClosedBoard();
        position.PawnCoord[1] = {4, 4};
        position.CurPawn = 1;
        position.ORPellets[2].Visible = true;
        position.Players[1].NbYPellets = 2;
        TBoardAreaFixture f(position);
        QVERIFY(f.Board->State() == position);
        QVERIFY(f.Board->LaidOut());
        const QImage image = f.Grab();
        const TBoardGeometry& g = f.Board->Geometry();
        QVERIFY(Blueness(f.Pixel(image, g.CellToPoint({4, 4}))) > 70); // the current pawn, opaque
        QVERIFY(Blueness(f.Pixel(image, g.CellToPoint(StartCell))) < 20); // not on its start cell
        QVERIFY(f.Part("ORPellet2")->isVisible());
        QVERIFY(!f.Part("ORPellet1")->isVisible());
        QCOMPARE(f.Part("pbYPelletB")->width(), qRound(g.YPelletStripWidth(2)));
    }

    // The pointer reaches the board through its host: the hand over an offered pawn, a click selects
    // it, a zone shows the indicator in place of the pointer, a click there moves the pawn.
    void playedThroughTheHost()
    {
        TDealtBoard f;
        QSignalSpy changed(f.Board, &TBoardArea::StateChanged);
        f.MoveTo(f.Cell(StartCell));
        QCOMPARE(f.Host.cursor().shape(), Qt::PointingHandCursor);
        f.ClickAt(f.Cell(StartCell));
        QCOMPARE(f.Board->State().CurPawn, 1);
        QVERIFY(!changed.isEmpty());
        f.MoveTo(f.MoveZone(NextCell));
        QCOMPARE(f.Board->State().PendingAction.Action, ActionMove);
        QVERIFY(f.Indicator()->isVisible());
        QCOMPARE(f.Host.cursor().shape(), Qt::BlankCursor);
        f.ClickAt(f.MoveZone(NextCell));
        QCOMPARE(f.Board->State().PawnCoord[1], NextCell);
    }

    // One signal per completed action: none for a selection, one for a move, one for its undo.
    void actionCompletedOncePerAction()
    {
        TDealtBoard f;
        QSignalSpy completed(f.Board, &TBoardArea::ActionCompleted);
        f.ClickAt(f.Cell(StartCell));
        QCOMPARE(completed.size(), 0);
        f.ClickAt(f.MoveZone(NextCell));
        QCOMPARE(completed.size(), 1);
        f.Board->Undo();
        QCOMPARE(f.Board->State().PawnCoord[1], StartCell);
        QCOMPARE(completed.size(), 2);
        // With animations, the move is complete once its glide has landed.
        f.Board->SetAnimations(true);
        f.ClickAt(f.MoveZone(NextCell));
        QVERIFY(f.Board->State().Animating);
        QCOMPARE(completed.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 3, 5000);
        QVERIFY(!f.Board->State().Animating);
    }

    // The game's question goes to the holder, whose answer decides; an unheard question is Cancel.
    void messagesAskTheHolder()
    {
        for (int answer : {mrNo, mrYes}) {
            TDealtBoard f;
            f.ClickAt(f.Cell(StartCell));
            QCOMPARE(f.Board->State().GameMode, int(ModeBlue));
            f.Answer = answer;
            f.Board->Deal();
            QCOMPARE(f.Texts, std::vector<std::string>{GameTexts::AbandonQuestion});
            QCOMPARE(f.Kinds, std::vector<TMsgType>{mtQuestion});
            QCOMPARE(f.Board->State().GameMode, int(answer == mrYes ? ModeDealt : ModeBlue));
        }
        QWidget host;
        TBoardArea alone(&host);
        alone.resize(700, 480);
        alone.LayoutBoard();
        alone.Deal();
        alone.Restore([&] {
            TGameState s = alone.State();
            s.GameMode = ModeBlue;
            s.CurPawn = 1;
            s.Players[1].RemainingActions = 3;
            return s;
        }());
        alone.Deal(); // nobody answers: Cancel, the game goes on
        QCOMPARE(alone.State().GameMode, int(ModeBlue));
    }

    // Two boards in one process know nothing of each other.
    void twoBoardsAreIndependent()
    {
        TDealtBoard first;
        TBoardAreaFixture second(ClosedBoard(), {360, 250});
        const TGameState secondBefore = second.Board->State();
        first.ClickAt(first.Cell(StartCell));
        first.ClickAt(first.MoveZone(NextCell));
        QCOMPARE(first.Board->State().PawnCoord[1], NextCell);
        QVERIFY(second.Board->State() == secondBefore);
        QCOMPARE(second.Board->Geometry().BoardWidth, 360.f);
        QCOMPARE(first.Board->Geometry().BoardWidth, 948.f);
    }

    // A watched control over the board: entering it takes the pointer off the board.
    void watchedControlTakesThePointerOff()
    {
        TDealtBoard f;
        auto* button = new QPushButton(QStringLiteral("Jouer"), &f.Host);
        button->setGeometry(10, 10, 80, 30);
        button->show();
        f.Board->WatchControl(button);
        f.ClickAt(f.Cell(StartCell));
        f.MoveTo(f.MoveZone(NextCell));
        QVERIFY(f.Indicator()->isVisible());
        QTest::mouseMove(button, QPoint(40, 15));
        QEvent enter(QEvent::Enter); // offscreen, the platform sends no crossing events
        QCoreApplication::sendEvent(button, &enter);
        QVERIFY(!f.Indicator()->isVisible());
        QCOMPARE(f.Board->State().PendingAction.Action, ActionNone);
        QCOMPARE(f.Host.cursor().shape(), Qt::ArrowCursor);
    }

    // Its parts stand in the host at the board area's place and share its visibility.
    void partsFollowTheArea()
    {
        TBoardAreaFixture f(ClosedBoard(), {800, 600});
        f.Board->setGeometry(50, 30, 700, 480);
        f.Board->LayoutBoard();
        QCOMPARE(f.Part("pbPelletB")->geometry(), QRect(24 + 50, 390 + 30, 128, 24));
        QCOMPARE(f.Part("pbPelletG")->geometry(), QRect(548 + 50, 390 + 30, 128, 24));
        QCOMPARE(f.Part("pbYPelletB")->y(), 426 + 30);
        QCOMPARE(f.Part("pbYPelletB")->x(), qRound(f.Board->Geometry().YPelletStripLeft(1, 0)) + 50);
        f.Board->hide();
        for (const char* part : {"pbPelletB", "pbPelletG", "pbYPelletB", "pbYPelletG"})
            QVERIFY2(!f.Part(part)->isVisible(), part);
        f.Board->show();
        for (const char* part : {"pbPelletB", "pbPelletG", "pbYPelletB", "pbYPelletG"})
            QVERIFY2(f.Part(part)->isVisible(), part);
    }

    // Restore puts the board in a position at rest, its zones ready for the pointer.
    void restorePutsAPosition()
    {
        TDealtBoard f;
        f.ClickAt(f.Cell(StartCell));
        TGameState position = f.Board->State();
        QVERIFY(!position.ActionRegionList.empty());
        f.Board->Deal(); // answered "Oui": a new board
        QCOMPARE(f.Board->State().GameMode, int(ModeDealt));
        f.Board->Restore(position);
        QVERIFY(f.Board->State() == position);
        f.MoveTo(f.MoveZone(NextCell));
        QCOMPARE(f.Board->State().PendingAction.Action, ActionMove);
    }
};

QTEST_MAIN(TestBoardArea)
#include "tst_board_area.moc"
