// The window's keys: each control's shortcut and its tooltip, the board's keys from whatever control
// has the focus, the panels and the open list keeping theirs, nothing taken during the computer's
// turn, and a whole turn played with keys only giving the position the same turn gives with clicks.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "DoorGrid.h"
#include "GameTexts.h"
#include "OpponentFixture.h"
#include "MessageForm.h"
#include "WindowFixture.h"

namespace {

constexpr TPoint StartCell{1, 0}, NextCell{1, 1};

// The position as the rules hold it; what the pointer happens to offer at the moment set aside.
bool SamePosition(const TGameState& a, const TGameState& b)
{
    TGameState left = a;
    left.PendingAction = b.PendingAction;
    return left == b;
}

struct TKeysFixture : TWindowFixture {
    TKeysFixture()
    {
        Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Window))
            qWarning("the window was not activated");
        W.Animation()->setChecked(false);
    }
    // A new board where (1,1), next to Blue's pawn 1, turns and opens onto it.
    void DealTurnable()
    {
        W.Deal();
        W.Arrange([](TGameState& s) { WriteCellDoors(s.Doors, NextCell, 32 | 1); });
    }
    // A control's shortcut clicks it a moment later, as a pressed button shows.
    static bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 2000); }
};

} // namespace

Q_DECLARE_METATYPE(TPoint)

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void shortcutsWorkTheirControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QKeySequence>("key");
        // The panel shown and closed with Escape before the key, if any: "rules" or "about".
        QTest::addColumn<QString>("closed");
        const struct {
            const char* Name;
            const char* Control;
            QKeySequence Key;
        } keys[] = {{"Ctrl+N: Jouer", "btnPlay", QKeySequence(Qt::CTRL | Qt::Key_N)},
                    {"Ctrl+Z: Annuler", "btnUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
                    {"F1: Règles", "btnRules", QKeySequence(Qt::Key_F1)},
                    {"A: Avec animations", "cbAnimation", QKeySequence(Qt::Key_A)}};
        for (const auto& k : keys)
            for (const char* closed : {"", "rules", "about"})
                QTest::addRow("%s%s%s", k.Name, *closed ? ", after Escape closed the " : "", closed)
                    << k.Control << k.Key << closed;
    }
    // Each key does what the control's click does, and the control's tooltip names the key; a panel
    // closed with Escape gives the window its keys back.
    void shortcutsWorkTheirControls()
    {
        QFETCH(QString, control);
        QFETCH(QKeySequence, key);
        QFETCH(QString, closed);
        TKeysFixture f;
        TWindowDriver& w = f.W;
        auto* button = w.Find<QAbstractButton>(qPrintable(control));
        QVERIFY(button->toolTip().endsWith(QStringLiteral("(%1)").arg(key.toString(QKeySequence::NativeText))));
        w.Deal();
        w.ClickPawn(1);
        QVERIFY(w.Act(ActionMove) || w.Act(ActionTurnLeft)); // something for « Annuler » to take back
        const TGameState played = w.State();
        if (!closed.isEmpty()) {
            if (closed == "rules")
                w.OpenRules();
            else
                w.OpenAbout();
            QVERIFY(w.RulesShown() || w.AboutShown());
            w.Key(Qt::Key_Escape);
            QVERIFY(!w.RulesShown() && !w.AboutShown());
        }
        const Qt::Key k = Qt::Key(key[0].key());
        w.Key(k, key[0].keyboardModifiers());
        if (control == "btnPlay") {
            QVERIFY(f.WaitFor([&] { return w.State().GameMode == ModeDealt; })); // after « Oui »
            QCOMPARE(f.Sink.Texts.back(), std::string(GameTexts::AbandonQuestion));
        } else if (control == "btnUndo") {
            QVERIFY(f.WaitFor([&] { return w.State().Players[1].Actions.empty(); }));
            QCOMPARE(w.CounterText(1), QStringLiteral("3"));
        } else if (control == "btnRules") {
            QVERIFY(f.WaitFor([&] { return w.RulesShown(); }));
        } else {
            QVERIFY(f.WaitFor([&] { return w.Animation()->isChecked() && w.State().AnimationsOn; }));
            QVERIFY(SamePosition(w.State(), [&] { TGameState s = played; s.AnimationsOn = true; return s; }()));
        }
    }

    // The board's keys reach it whatever control has the focus, and the control does nothing with them.
    void boardKeysFromEveryControl()
    {
        for (const char* name : {"btnPlay", "btnUndo", "btnRules", "cbAnimation", "cbOpponent"}) {
            TKeysFixture f;
            TWindowDriver& w = f.W;
            w.Deal();
            const bool animations = w.Animation()->isChecked();
            w.Find<QWidget>(name)->setFocus(Qt::TabFocusReason);
            w.Key(Qt::Key_Tab); // not to the next control: the ring shows on pawn 1
            QVERIFY2(w.RingShown(), name);
            w.Key(Qt::Key_Space); // not a click on the control: pawn 1 is selected
            w.Key(Qt::Key_Down);
            QTest::qWait(50);
            QCOMPARE(w.State().CurPawn, 1);
            QVERIFY2(f.Sink.Texts.empty(), name);
            QVERIFY(!w.RulesShown());
            QCOMPARE(w.Animation()->isChecked(), animations);
            QCOMPARE(w.Opponent()->currentIndex(), 0);
        }
    }

    // The rules and the about panel keep their keys: the board takes none while one shows.
    void panelsKeepTheirKeys()
    {
        TKeysFixture f;
        TWindowDriver& w = f.W;
        w.Deal();
        w.OpenRules();
        QVERIFY(w.RulesShown());
        const int page = w.Rules()->Page();
        w.Key(Qt::Key_Right);
        QCOMPARE(w.Rules()->Page(), page + 1);
        w.Key(Qt::Key_Left);
        QCOMPARE(w.Rules()->Page(), page);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return})
            w.Key(key);
        QVERIFY(!w.RingShown());
        QCOMPARE(w.State().GameMode, int(ModeDealt));
        w.Key(Qt::Key_Escape);
        QVERIFY(!w.RulesShown());
        w.Key(Qt::Key_Tab);
        QVERIFY(w.RingShown());

        const TPoint ringed = w.RingCell();
        w.OpenAbout();
        QVERIFY(w.AboutShown());
        w.Key(Qt::Key_Tab);
        w.Key(Qt::Key_Space);
        QCOMPARE(w.RingCell(), ringed);
        QCOMPARE(w.State().GameMode, int(ModeDealt));
    }

    void aboutPanelClosesOnItsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // The about panel opens with the keyboard's focus, Tab does not leave it, and its keys close it
    // without reaching the board; the board's keys are its own again afterwards.
    void aboutPanelClosesOnItsKeys()
    {
        QFETCH(int, key);
        TKeysFixture f;
        TWindowDriver& w = f.W;
        w.Deal();
        w.Find<QWidget>("btnPlay")->setFocus(Qt::TabFocusReason);
        w.OpenAbout();
        QVERIFY(w.AboutShown());
        QVERIFY(w.About()->hasFocus());
        w.Key(Qt::Key_Tab);
        QVERIFY(w.AboutShown());
        QVERIFY(w.About()->hasFocus());
        w.Key(Qt::Key(key));
        QVERIFY(!w.AboutShown());
        QVERIFY(!w.RingShown());
        QCOMPARE(w.State().GameMode, int(ModeDealt));
        QVERIFY(f.Sink.Texts.empty()); // not « Jouer »'s question
        w.Key(Qt::Key_Tab);
        QVERIFY(w.RingShown());
    }

    void windowKeysActOnNothingBeneathAbout_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Ctrl+Z: Annuler") << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("Ctrl+N: Jouer") << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("A: Avec animations") << QKeySequence(Qt::Key_A);
        QTest::newRow("F1: Règles") << QKeySequence(Qt::Key_F1);
    }
    // While « À propos » shows, the window's keys leave the game beneath as it is.
    void windowKeysActOnNothingBeneathAbout()
    {
        QFETCH(QKeySequence, key);
        TKeysFixture f;
        TWindowDriver& w = f.W;
        w.Animation()->setChecked(false);
        w.Deal();
        w.ClickPawn(1);
        QVERIFY(w.Act(ActionMove) || w.Act(ActionTurnLeft));
        QVERIFY(w.WaitIdle());
        const TGameState before = w.State();
        w.OpenAbout();
        QVERIFY(w.AboutShown());
        w.Key(Qt::Key(key[0].key()), key[0].keyboardModifiers());
        QTest::qWait(400); // a control's shortcut clicks it a moment later
        QVERIFY(w.AboutShown());
        QVERIFY(!w.RulesShown());
        QVERIFY(w.State() == before);
        QVERIFY(!w.Animation()->isChecked());
        QVERIFY(f.Sink.Texts.empty());
    }

    // Shift+F1 opens « À propos » as its title-bar button does, whatever control has the focus, and
    // the button's tooltip names the key.
    void aboutOpensOnItsKey()
    {
        TKeysFixture f;
        TWindowDriver& w = f.W;
        const QKeySequence key(Qt::SHIFT | Qt::Key_F1);
        QVERIFY(w.TitleBar()->rAbout->toolTip().endsWith(
            QStringLiteral("(%1)").arg(key.toString(QKeySequence::NativeText))));
        w.Deal();
        for (const char* name : {"btnPlay", "cbOpponent", "cbAnimation"}) {
            w.Find<QWidget>(name)->setFocus(Qt::TabFocusReason);
            w.Key(Qt::Key_F1, Qt::ShiftModifier);
            QVERIFY2(f.WaitFor([&] { return w.AboutShown(); }), name);
            QVERIFY(w.About()->hasFocus());
            QVERIFY(!w.RulesShown());
            w.Key(Qt::Key_Escape);
            QVERIFY(!w.AboutShown());
        }
        QCOMPARE(w.State().GameMode, int(ModeDealt));
        QVERIFY(f.Sink.Texts.empty());
    }

    // The opponent's list, once dropped down, keeps the arrows and Enter.
    void openListKeepsItsKeys()
    {
        TKeysFixture f;
        TWindowDriver& w = f.W;
        w.Deal();
        w.Opponent()->showPopup();
        QVERIFY(QTest::qWaitFor([&] { return w.Opponent()->view()->isVisible(); }, 2000));
        QTest::keyClick(w.Opponent()->view(), Qt::Key_Down);
        QTest::keyClick(w.Opponent()->view(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !w.Opponent()->view()->isVisible(); }, 2000));
        QCOMPARE(w.Opponent()->currentIndex(), 1);
        QVERIFY(!w.RingShown());
        QCOMPARE(w.State().GameMode, int(ModeDealt));
    }

    // A control that takes text keeps its keys: the deal number's entry moves its cursor with the
    // arrows and deals with Enter, and the ring never shows.
    void textEntryKeepsItsKeys()
    {
        TKeysFixture f;
        TWindowDriver& w = f.W;
        w.Deal();
        w.Key(Qt::Key_G, Qt::ControlModifier);
        auto* entry = w.Find<QLineEdit>("eDealNumber");
        QVERIFY(entry->isVisible());
        QTRY_VERIFY(entry->hasFocus());
        QTest::keyClicks(entry, QStringLiteral("25"));
        w.Key(Qt::Key_Left);
        w.Key(Qt::Key_Left);
        w.Key(Qt::Key_Space); // "25" becomes " 25", which the entry reads as 25
        QCOMPARE(entry->cursorPosition(), 1);
        QVERIFY(!w.RingShown());
        w.Key(Qt::Key_Return);
        QCOMPARE(w.State().DealNumber, 25);
        QVERIFY(!w.RingShown());
    }

    // Enter in the deal number's entry deals, and nothing else: with the ring on a cell Blue's pawn
    // may move into, the game under way stays as it was when « Abandonner la partie ? » is answered no.
    void enterInTheEntryPlaysNothing()
    {
        TKeysFixture f;
        TWindowDriver& w = f.W;
        w.Deal();
        w.ClickPawn(1);
        const auto ringOnAMove = [&] {
            for (const TCellActionRegion& entry : w.State().ActionRegionList)
                if (entry.Move && entry.CellCoord == w.RingCell())
                    return true;
            return false;
        };
        w.Key(Qt::Key_Tab);
        for (int i = 0; i < 8 && !ringOnAMove(); ++i)
            w.Key(Qt::Key_Tab);
        QVERIFY(w.RingShown());
        QVERIFY(ringOnAMove());
        const TGameState before = w.State();
        w.Key(Qt::Key_G, Qt::ControlModifier);
        auto* entry = w.Find<QLineEdit>("eDealNumber");
        QTRY_VERIFY(entry->hasFocus());
        QTest::keyClicks(entry, QStringLiteral("777"));
        // The window's own box takes the keyboard while it asks; closed, it leaves the main window
        // with no control holding the focus until the window system gives the keyboard back.
        f.Window.SetMessageSink(nullptr);
        QString asked;
        TMessageForm::AutoAnswer = [&](TMessageForm& box) {
            asked = box.lMessage->text();
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
            return int(mrNo);
        };
        w.Key(Qt::Key_Return);
        TMessageForm::AutoAnswer = nullptr;
        QCOMPARE(asked, QString::fromUtf8(GameTexts::AbandonQuestion));
        QVERIFY(w.WaitIdle());
        QVERIFY(w.State().PawnCoord == before.PawnCoord);
        QCOMPARE(w.CounterText(1), QStringLiteral("3"));
        QVERIFY(w.State().Players[1].Actions.empty());
    }

    // While the computer plays, every board key does nothing and the ring stays away; the hand
    // back, the keys play again.
    void nothingDuringTheComputersTurn()
    {
        TOpponentFixture f(1);
        f.Pace(300, 60, 60);
        TWindowDriver& w = f.W;
        w.Key(Qt::Key_Tab);
        w.Key(Qt::Key_Space); // Blue's pawn 1 opens against the computer
        QCOMPARE(w.State().CurPawn, 1);
        QVERIFY2(f.PersonTurn(ai::TLevel::Facile, 1), qPrintable(f.Failure));
        QVERIFY(f.ComputerPlaying());
        int keysDuring = 0;
        while (f.ComputerPlaying()) {
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Space, Qt::Key_L, Qt::Key_R, Qt::Key_Return}) {
                const TGameState before = w.State();
                w.Key(key);
                QVERIFY(w.State() == before);
                QVERIFY(!w.RingShown());
                ++keysDuring;
            }
            QTest::qWait(20);
        }
        QVERIFY(keysDuring > 6);
        QVERIFY(f.WaitComputer());
        QCOMPARE(w.State().GameMode, int(ModeGreen)); // Green's turn done, Blue's to begin
        w.Key(Qt::Key_Tab);
        QVERIFY(w.RingShown());
        const int pawn = w.RingCell() == w.State().PawnCoord[1] ? 1 : 2;
        w.Key(Qt::Key_Space);
        QCOMPARE(w.State().CurPawn, pawn);
        QCOMPARE(w.State().GameMode, int(ModeBlue));
    }

    // Ctrl+N with the pointer resting on a pawn: the new board's pawn under it is offered at once,
    // the hand shown and a click there, the pointer not moved, opening the game with it.
    void newBoardByKeyOffersThePawnUnderThePointer()
    {
        TKeysFixture f;
        TWindowDriver& w = f.W;
        w.Deal();
        const QPoint pawn = w.PawnPoint(1);
        w.MoveTo(pawn);
        QCOMPARE(w.CursorAt(pawn), Qt::PointingHandCursor);
        const TDoors dealt = w.State().Doors;
        w.Key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(f.WaitFor([&] { return w.State().Doors != dealt; }));
        QCOMPARE(w.State().GameMode, int(ModeDealt));
        QCOMPARE(w.CursorAt(pawn), Qt::PointingHandCursor);
        QWidget* under = w.Under(pawn);
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&f.Window, pawn));
        QCOMPARE(w.State().CurPawn, 1);
    }

    // A whole turn with keys only (Ctrl+N, Tab, Space, L, R, Enter), taken back with Ctrl+Z, then
    // the same turn with clicks: the same position.
    void wholeTurnByKeysAsByClicks()
    {
        TKeysFixture f;
        TWindowDriver& w = f.W;
        w.Key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(f.WaitFor([&] { return w.State().GameMode == ModeDealt; }));
        w.Arrange([](TGameState& s) { WriteCellDoors(s.Doors, NextCell, 32 | 1); });
        w.Key(Qt::Key_Tab);
        QCOMPARE(w.RingCell(), StartCell);
        w.Key(Qt::Key_Space);
        const TGameState opened = w.State();
        QVERIFY(w.TabTo(NextCell));
        w.Key(Qt::Key_L);
        QVERIFY(w.TabTo(w.State().PawnCoord[2]));
        w.Key(Qt::Key_Space);
        QVERIFY(w.TabTo(NextCell));
        w.Key(Qt::Key_R);
        QVERIFY(w.TabTo(StartCell));
        w.Key(Qt::Key_Space);
        QVERIFY(w.TabTo(NextCell));
        w.Key(Qt::Key_Return);
        const TGameState byKeys = w.State();
        QCOMPARE(byKeys.PawnCoord[1], NextCell);
        QCOMPARE(w.CounterText(1), QStringLiteral("0"));
        QCOMPARE(byKeys.Players[1].Actions.size(), std::size_t(3));

        for (int i = 0; i < 3; ++i) {
            w.Key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(f.WaitFor([&] { return w.State().Players[1].Actions.size() == std::size_t(2 - i); }));
        }
        QVERIFY(w.State().Doors == opened.Doors);
        QVERIFY(w.State().PawnCoord == opened.PawnCoord);
        w.ClickPawn(1);
        w.ClickZone(NextCell, ActionTurnLeft);
        w.ClickPawn(2);
        w.ClickZone(NextCell, ActionTurnRight);
        w.ClickPawn(1);
        w.ClickZone(NextCell, ActionMove);
        QVERIFY(SamePosition(w.State(), byKeys));
        QVERIFY(f.Sink.Texts.empty());
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
