// The controller's hint on its own: the picture on its cell and the pawn drawn selected, the power
// pellet or the yellow strip blinking, left by pointer moves and taken away by a press or a command.
#include <QTest>

#include "BoardFixture.h"
#include "ImageList.h"
#include "YPelletStrip.h"

class TestHintDisplay : public QObject {
    Q_OBJECT
private slots:
    void cellActionAndPawn();
    void blinkingPelletOrStrip_data();
    void blinkingPelletOrStrip();
};

void TestHintDisplay::cellActionAndPawn()
{
    TFixture f;
    f.Deal();
    f.SelectPawn(1);
    const TCellActionRegion* entry = f.Candidate(ActionMove);
    QVERIFY(entry != nullptr);
    const TPoint cell = entry->CellCoord;
    f.Controller.ShowHint(cell, ActionMove, 2, 0);
    QVERIFY(f.Controller.HintShown());
    QVERIFY(f.Controller.rActionIndicator->isVisible());
    QCOMPARE(f.Controller.rActionIndicator->Tag(), int(ImgMove));
    QCOMPARE(f.Board->ShownPawn(), 2);
    QCOMPARE(f.Controller.CursorShape(), Qt::ArrowCursor);
    // Pointer moves over a zone leave the hint's picture where it stands.
    const QRect shown = f.Controller.rActionIndicator->geometry();
    f.Hover(f.ZonePoint(cell, ActionTurnLeft));
    QCOMPARE(f.Controller.rActionIndicator->geometry(), shown);
    QCOMPARE(f.Controller.rActionIndicator->Tag(), int(ImgMove));
    // A press takes it away and acts on what lies under it: the pawn moves.
    f.Hover(f.ZonePoint(cell, ActionMove));
    f.Press(f.ZonePoint(cell, ActionMove));
    f.Release();
    QVERIFY(!f.Controller.HintShown());
    QCOMPARE(f.Board->ShownPawn(), 0);
    QCOMPARE(f.Game.State().PawnCoord[1], cell);
}

void TestHintDisplay::blinkingPelletOrStrip_data()
{
    QTest::addColumn<bool>("yellow");
    QTest::newRow("power pellet") << false;
    QTest::newRow("yellow strip") << true;
}

void TestHintDisplay::blinkingPelletOrStrip()
{
    QFETCH(bool, yellow);
    TFixture f;
    auto* blue = new TYPelletStrip(&f.Window, 1, f.Geometry, f.Game.State(), *f.Board);
    auto* green = new TYPelletStrip(&f.Window, 2, f.Geometry, f.Game.State(), *f.Board);
    f.Controller.SetStrips(blue, green);
    f.Deal();
    f.SelectPawn(1);
    const TCellActionRegion* entry = f.Candidate(ActionTurnLeft);
    QVERIFY(entry != nullptr);
    if (yellow)
        f.Controller.ShowHint({}, ActionYPellet, 0, 0);
    else
        f.Controller.ShowHint(entry->CellCoord, ActionTurnLeft, 1, 1);
    QVERIFY(f.Controller.HintShown());
    QCOMPARE(f.Controller.rActionIndicator->isVisible(), !yellow);
    const auto opacity = [&] { return yellow ? blue->Opacity() : f.Pellets[1]->Opacity(); };
    QVERIFY2(QTest::qWaitFor([&] { return opacity() < 0.9; }, 1500), "nothing blinks");
    QCOMPARE(green->Opacity(), 1.0);
    // A command takes the hint away: the blinking stops at full opacity.
    f.Controller.cbAnimationChange(false);
    QVERIFY(!f.Controller.HintShown());
    QCOMPARE(opacity(), 1.0);
    QVERIFY(!f.Controller.PelletBlink.Enabled());
}

QTEST_MAIN(TestHintDisplay)
#include "tst_hint_display.moc"
