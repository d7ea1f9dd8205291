// Selecting pawns and the glide of a move: repainted squares, frame sizes, one pawn drawn once.
#include <QTest>

#include "BoardDamage.h"
#include "BoardFixture.h"

namespace {

constexpr TPoint StartCell{1, 0}, NextCell{1, 1};

// Strongly blue pixels: Blue's pawn at full opacity (a faded pawn is not counted).
int BluePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 30)
                ++count;
        }
    return count;
}

bool IsBlue(QRgb c)
{
    return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 30;
}

} // namespace

class TestGlide : public QObject {
    Q_OBJECT
private slots:
    void frameSizes_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<float>("fraction");
        const float sizes[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
        for (int k = 1; k <= 10; ++k)
            QTest::newRow(qPrintable(QString("frame %1").arg(k))) << k << sizes[k - 1];
    }
    void frameSizes()
    {
        QFETCH(int, frame);
        QFETCH(float, fraction);
        QVERIFY(qAbs(TPawnGlide::FrameSize(frame, 40) - 40 * fraction) < 1e-4);
    }

    // Selecting and deselecting repaint exactly the squares of the pawns that changed.
    void selectionRepaintsPawnSquares()
    {
        TFixture f;
        f.Deal();
        TGameState before = f.Game.State();
        TGameState after = before;
        after.CurPawn = 1;
        const QRegion selected = BoardDamage(before, after, f.Geometry, f.Board->rect());
        QCOMPARE(selected, QRegion(PawnSquare(f.Geometry, StartCell)));
        before = after;
        after.CurPawn = 2;
        const QRegion switched = BoardDamage(before, after, f.Geometry, f.Board->rect());
        QCOMPARE(switched, QRegion(PawnSquare(f.Geometry, StartCell)) + PawnSquare(f.Geometry, {0, 1}));
        QVERIFY(BoardDamage(after, after, f.Geometry, f.Board->rect()).isEmpty());
        after.GameMode = ModeBlue;
        QCOMPARE(BoardDamage(before, after, f.Geometry, f.Board->rect()), QRegion(f.Board->rect()));
    }

    // A move glides in ten frames of the table, centred on the way, the pawn left out of the board.
    void glideFrames()
    {
        TFixture f;
        f.Deal();
        f.SelectPawn(1);
        f.Click(f.ZonePoint(NextCell, ActionMove));
        QVERIFY(f.Game.State().Animating);
        QCOMPARE(f.Game.State().PawnCoord[1], NextCell); // the cell changes at once
        QCOMPARE(f.Board->PawnInFlight(), 1);
        QCOMPARE(f.Controller.Glide.PictureSide(), 1);
        f.Controller.Glide.tMove.stop(); // the test drives the frames
        const QPointF from = f.Geometry.CellToPoint(StartCell), to = f.Geometry.CellToPoint(NextCell);
        const float sizes[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
        for (int k = 1; k <= 10; ++k) {
            f.Controller.Glide.tMoveTimer();
            const QRect bounds = f.Controller.Glide.rPawnMove->geometry();
            QVERIFY(f.Controller.Glide.rPawnMove->isVisible());
            QVERIFY2(qAbs(bounds.width() - sizes[k - 1] * f.Geometry.PawnSize) <= 1, qPrintable(QString::number(k)));
            const QPointF centre = from + (to - from) * k / 10.0;
            QVERIFY(qAbs(QRectF(bounds).center().x() - centre.x()) <= 1);
            QVERIFY(qAbs(QRectF(bounds).center().y() - centre.y()) <= 1);
            QVERIFY(f.Game.State().Animating);
        }
        f.Controller.Glide.tMoveTimer(); // the eleventh tick ends the glide
        QVERIFY(!f.Game.State().Animating);
        QVERIFY(!f.Controller.Glide.rPawnMove->isVisible());
        QCOMPARE(f.Board->PawnInFlight(), 0);
        QCOMPARE(f.Game.State().Players[1].Actions.size(), std::size_t(1));
        QCOMPARE(f.Game.State().Players[1].Actions.back().CellCoord, StartCell); // the cell it left
    }

    // Half-way, Blue's current pawn shows once, at half size between the cells, and nowhere else.
    void pawnDrawnOnce()
    {
        TFixture f;
        f.Deal();
        f.SelectPawn(1);
        QTest::qWait(20);
        const int oneDisc = BluePixels(f.Board->grab().toImage());
        QVERIFY(oneDisc > 100);
        f.Click(f.ZonePoint(NextCell, ActionMove));
        f.Controller.Glide.tMove.stop();
        for (int k = 1; k <= 5; ++k)
            f.Controller.Glide.tMoveTimer();
        const QImage halfWay = f.Board->grab().toImage();
        const QPointF from = f.Geometry.CellToPoint(StartCell), to = f.Geometry.CellToPoint(NextCell);
        QVERIFY(!IsBlue(halfWay.pixel(from.toPoint())));
        QVERIFY(!IsBlue(halfWay.pixel(to.toPoint())));
        QVERIFY(IsBlue(halfWay.pixel(((from + to) / 2).toPoint())));
        const int inFlight = BluePixels(halfWay);
        // A disc at half size covers a quarter of the pixels; drawn twice, it would be 1.25 discs.
        QVERIFY2(inFlight > oneDisc / 8 && inFlight < oneDisc / 2,
                 qPrintable(QString("%1 of %2").arg(inFlight).arg(oneDisc)));
        for (int k = 6; k <= 11; ++k)
            f.Controller.Glide.tMoveTimer();
        QTest::qWait(20);
        const QImage after = f.Board->grab().toImage();
        QVERIFY(IsBlue(after.pixel(to.toPoint())));
        QVERIFY(!IsBlue(after.pixel(from.toPoint())));
        QVERIFY(qAbs(BluePixels(after) - oneDisc) < oneDisc / 10);
    }

    // The gliding picture is the moving side's pawn.
    void pictureFollowsSide()
    {
        TFixture f;
        f.Deal();
        f.SelectPawn(3); // Green opens
        QVERIFY(f.Act(ActionMove));
        QCOMPARE(f.Controller.Glide.PictureSide(), 2);
        const QImage picture = f.Controller.Glide.rPawnMove->Picture().toImage();
        const QRgb middle = picture.pixel(picture.width() / 2, picture.height() / 2);
        QVERIFY(qGreen(middle) > qRed(middle) + 40 && qGreen(middle) > qBlue(middle) + 20);
        QVERIFY(f.WaitIdle());
        QVERIFY(f.Act(ActionMove));
        QCOMPARE(f.Controller.Glide.PictureSide(), 2);
        QVERIFY(f.WaitIdle());
    }

    // A glide that brings Blue's second pawn onto its goal wins once it has landed: the message,
    // then the next board, with nothing left in flight.
    void glideEndsInAWin()
    {
        TFixture f;
        f.Deal();
        TGameState& setup = f.Game.MutableState();
        setup.PawnCoord[3] = {5, 6};
        setup.PawnCoord[4] = {6, 5};
        setup.PawnCoord[2] = {8, 9};
        setup.PawnCoord[1] = {9, 7};
        setup.Doors[{9, 7}] |= DoorLowerRight; // open towards (9,8)
        f.SelectPawn(1);
        QVERIFY(f.Act(ActionMove));
        QCOMPARE(f.Game.State().Animation.To, (TPoint{9, 8}));
        QVERIFY(f.Sink.Messages.empty()); // not before the pawn has landed
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.Sink.Messages.size(), std::size_t(1));
        QCOMPARE(f.Sink.Messages.back().Text, std::string("bleu gagne"));
        QCOMPARE(f.Sink.Messages.back().Kind, mtFlag);
        QCOMPARE(f.Game.State().GameMode, int(ModeDealt));
        QCOMPARE(f.Game.State().PawnCoord[1], StartCell);
        QCOMPARE(f.Board->PawnInFlight(), 0);
        QVERIFY(!f.Controller.Glide.rPawnMove->isVisible());
        QVERIFY(f.Controller.Zones().Zones().empty());
    }

    // A real glide ends by itself about 440 ms later, then the hover follows the pointer.
    void glideEndsAndHoverFollows()
    {
        TFixture f;
        f.Deal();
        f.SelectPawn(1);
        f.Click(f.ZonePoint(NextCell, ActionMove));
        f.SetPointer(f.PawnPoint(2));
        QTRY_VERIFY_WITH_TIMEOUT(!f.Game.State().Animating, 5000);
        QCOMPARE(f.Game.State().PendingAction.Action, ActionSelectPawn);
        QCOMPARE(f.Game.State().PendingAction.Pawn, 2);
        QCOMPARE(f.Game.State().CounterText[1], std::string("2"));
    }
};

QTEST_MAIN(TestGlide)
#include "tst_glide.moc"
