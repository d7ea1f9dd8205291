// The game's messages as a player meets them: played with the pointer on the real window, each one
// reaches the real message box with its French text, its buttons, and the answer's consequence.
#include <QTest>
#include <QWindow>

#include "DoorGrid.h"
#include "MessageForm.h"
#include "WindowFixture.h"

namespace {

// Points at a window point and presses there, as the hand does.
void ClickAt(TTorvellaMain& w, QPoint point)
{
    QTest::mouseMove(w.windowHandle(), point);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void ClickPawnOn(TTorvellaMain& w, TPoint cell)
{
    ClickAt(w, TWindowDriver(w).CellPoint(cell));
}

// A click in the move zone of a candidate cell.
void MoveInto(TTorvellaMain& w, TPoint cell)
{
    const TWindowDriver d(w);
    for (const TCellActionRegion& entry : d.State().ActionRegionList) {
        if (entry.CellCoord != cell || !entry.Move)
            continue;
        ClickAt(w, d.ZonePoint(cell, ActionMove));
        return;
    }
    QFAIL("no move zone on that cell");
}

// After "Jouer": every door closed but the given cells' codes, pawns placed by hand.
void Arrange(TTorvellaMain& w, std::initializer_list<std::pair<TPoint, std::uint8_t>> codes,
             std::initializer_list<std::pair<int, TPoint>> pawns)
{
    TWindowDriver(w).Arrange([&](TGameState& s) {
        s.Doors = {};
        for (const auto& [cell, code] : codes)
            WriteCellDoors(s.Doors, cell, code);
        for (const auto& [pawn, cell] : pawns)
            s.PawnCoord[pawn] = cell;
    });
}

// Door code bits: 0 lower-left, 1 down, 2 lower-right, 3 upper-right, 4 up, 5 upper-left.
constexpr std::uint8_t LowerLeft = 1, LowerRight = 4, UpperLeft = 32;

// Blue's pawn 1 on (4,4) goes to (4,5) and back; its last action must be pawn 2's, walled in on (0,1).
void ForcedSwitchToAWalledPawn(TTorvellaMain& w)
{
    Arrange(w, {{{4, 4}, LowerRight}}, {{1, {4, 4}}});
    ClickPawnOn(w, {4, 4});
    MoveInto(w, {4, 5});
    MoveInto(w, {4, 4});
}

// The same with the keys: the ring taken to each cell with Tab, the pawn chosen with Space, Enter to move.
void ForcedSwitchToAWalledPawnByKeys(TTorvellaMain& w)
{
    Arrange(w, {{{4, 4}, LowerRight}}, {{1, {4, 4}}});
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    TWindowDriver d(w);
    QVERIFY(d.TabTo({4, 4}));
    d.Key(Qt::Key_Space);
    QCOMPARE(d.State().CurPawn, 1);
    QVERIFY(d.TabTo({4, 5}));
    d.Key(Qt::Key_Return);
    QVERIFY(d.TabTo({4, 4}));
    d.Key(Qt::Key_Return);
}

// Blue's pawn 1 steps onto (1,1), then turns (1,2) one step with its first orange pellet: its last action
// must be pawn 2's, walled in on (6,6).
void ForcedSwitchAfterAPelletTurn(TTorvellaMain& w)
{
    Arrange(w, {{{1, 1}, UpperLeft | LowerLeft | LowerRight}}, {{2, {6, 6}}});
    ClickPawnOn(w, {1, 0});
    MoveInto(w, {1, 1});
    const TWindowDriver d(w);
    ClickAt(w, d.CentreOf(d.Pellet(1)));
    QVERIFY(d.Board().Game().PelletMode());
    ClickAt(w, d.ZonePoint({1, 2}, ActionTurnRight));
    QCOMPARE(d.State().PendingAction.Pellet, 1);
    ClickAt(w, d.CentreOf(d.Pellet(1))); // one sixth: recorded as a turn, the pellet stays
}

// Green's pawn 3 already stands on Blue's start cell (1,0); pawn 4 steps from (1,1) onto (0,1).
void GreenReachesBlueStart(TTorvellaMain& w)
{
    Arrange(w, {{{1, 1}, LowerLeft}}, {{1, {4, 4}}, {2, {5, 5}}, {3, {1, 0}}, {4, {1, 1}}});
    ClickPawnOn(w, {1, 1});
    MoveInto(w, {0, 1});
}

// Blue makes one move, then "Jouer" is pressed in the middle of the game.
void PlayAgainMidGame(TTorvellaMain& w)
{
    Arrange(w, {{{4, 4}, LowerRight}}, {{1, {4, 4}}});
    ClickPawnOn(w, {4, 4});
    MoveInto(w, {4, 5});
    // Blue's turn: its yellow strip offers its pellets (none yet) to a click.
    QCOMPARE(TWindowDriver(w).Strip(1)->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(TWindowDriver(w).Play(), Qt::LeftButton);
}

struct TMessageCase {
    const char* Name;
    void (*Play)(TTorvellaMain&);
    const char* Shown; // the label's text, a "\r\n" shown as a line break
    const char* Buttons;
    int Answer;
    // What the window shows behind the box while it is up: the counter of the side that acted and
    // whether "Annuler" takes clicks, as the rules stand when the message is given; no power pellet
    // blinks there, no pellet being in use once the rules speak.
    int Side;
    const char* Counter;
    bool UndoOn;
};

const TMessageCase Cases[] = {
    {"no action left", ForcedSwitchToAWalledPawn,
     "Ce pion n'a plus d'actions possibles.\nIl faut annuler au moins la dernière action", "OK", mrOk, 1, "1",
     true},
    {"green wins", GreenReachesBlueStart, "vert gagne", "OK", mrOk, 2, "2", true},
    {"abandon, Non", PlayAgainMidGame, "Abandonner la partie ?", "Oui Non", mrNo, 1, "2", true},
    {"abandon, Oui", PlayAgainMidGame, "Abandonner la partie ?", "Oui Non", mrYes, 1, "2", true},
    {"no action left after a pellet turn", ForcedSwitchAfterAPelletTurn,
     "Ce pion n'a plus d'actions possibles.\nIl faut annuler au moins la dernière action", "OK", mrOk, 1, "1",
     true},
    {"no action left, by keys", ForcedSwitchToAWalledPawnByKeys,
     "Ce pion n'a plus d'actions possibles.\nIl faut annuler au moins la dernière action", "OK", mrOk, 1, "1",
     true},
};

} // namespace

class TestMessagesFromPlay : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { TMessageForm::AutoAnswer = nullptr; }

    void shown_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(Cases)); ++i)
            QTest::newRow(Cases[i].Name) << i;
    }

    void shown()
    {
        QFETCH(int, index);
        const TMessageCase& c = Cases[index];
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        w.SetMessageSink(nullptr); // the window's own message box
        QStringList texts, buttons, behind;
        TMessageForm::AutoAnswer = [&](TMessageForm& shown) {
            texts << shown.lMessage->text();
            // A blinking pellet's opacity runs from 0 to 1 in 0.6 s: watched for half of that.
            bool blinking = false;
            for (int t = 0; t < 6; ++t) {
                QTest::qWait(50);
                for (int i = 1; i <= PowerPelletCount; ++i)
                    blinking = blinking || (d.Pellet(i)->isVisible() && d.Pellet(i)->Opacity() < 1.0);
            }
            // The keys' ring stands only on what may be chosen: nothing, once the walled pawn must act.
            const QString ring = d.RingShown() ? QStringLiteral(" ring on %1,%2").arg(d.RingCell().X).arg(d.RingCell().Y)
                                               : QString();
            behind << d.CounterText(c.Side) + (d.UndoButton()->isEnabled() ? " Annuler" : "") +
                          (blinking ? " a pellet blinking" : "") + ring;
            QStringList visible;
            for (const QPushButton* b : {shown.btYes, shown.btOK, shown.btNo})
                if (b->isVisible())
                    visible << QString(b->text()).remove('&');
            buttons << visible.join(' ');
            return c.Answer;
        };
        d.Animation()->setChecked(false); // each action ends at once
        QTest::mouseClick(d.Play(), Qt::LeftButton);
        QCOMPARE(d.State().GameMode, int(ModeDealt));
        c.Play(w);
        QCOMPARE(texts, QStringList{QString::fromUtf8(c.Shown)});
        QCOMPARE(buttons, QStringList{QString::fromUtf8(c.Buttons)});
        QCOMPARE(behind, QStringList{QString::fromUtf8(c.Counter) + (c.UndoOn ? " Annuler" : "")});
        const auto* box = d.Find<TMessageForm>("MessageForm");
        QVERIFY(box != nullptr);
        QVERIFY(!box->isVisible());

        const TGameState& s = d.State();
        switch (index) {
        case 0: // the blocked pawn is current, one action left, and undo is the way out
            QCOMPARE(s.CurPawn, 2);
            QCOMPARE(d.CounterText(1), QStringLiteral("1"));
            QVERIFY(d.UndoButton()->isEnabled());
            break;
        case 1: // the game is over: the board waits for a new deal
            QCOMPARE(s.GameMode, int(ModeDealt));
            break;
        case 2: // Non: the game goes on as it was
            QCOMPARE(s.GameMode, int(ModeBlue));
            QCOMPARE(s.PawnCoord[1], (TPoint{4, 5}));
            QCOMPARE(d.Strip(1)->cursor().shape(), Qt::PointingHandCursor);
            break;
        case 3: // Oui: a new board, the pawns back on their start cells
            QCOMPARE(s.GameMode, int(ModeDealt));
            QCOMPARE(s.PawnCoord[1], (TPoint{1, 0}));
            QVERIFY(d.CounterText(1).isEmpty());
            // Neither side plays yet: both yellow strips lose the hand.
            QCOMPARE(d.Strip(1)->cursor().shape(), Qt::ArrowCursor);
            QCOMPARE(d.Strip(2)->cursor().shape(), Qt::ArrowCursor);
            break;
        case 4: // the turn is recorded, the orange pellet stays, still and whole, and undo is the way out
            QCOMPARE(s.CurPawn, 2);
            QCOMPARE(s.Players[1].Actions.back().Action, ActionTurnRight);
            QVERIFY(d.Pellet(1)->isVisible());
            QCOMPARE(d.Pellet(1)->Opacity(), 1.0);
            QVERIFY(d.UndoButton()->isEnabled());
            break;
        case 5: // as with the pointer, and the ring has nothing to stand on
            QCOMPARE(s.CurPawn, 2);
            QVERIFY(d.UndoButton()->isEnabled());
            QVERIFY(!d.RingShown());
            break;
        }
    }
};

QTEST_MAIN(TestMessagesFromPlay)
#include "tst_messages_from_play.moc"
