// The storm: thousands of seeded random events on the real main window, invariants checked after each.
// TORVELLA_STORM_EVENTS (16000 by default), TORVELLA_STORM_SEED and TORVELLA_STORM_TRACE change the run;
// a second storm plays against the computer (TORVELLA_STORM_COMPUTER_EVENTS, 4000 by default).
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <random>

#include "../rules/Invariants.h"
#include "MessageForm.h"
#include "TorvellaMain.h"

namespace {

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// What the storm reached, so that a storm that never plays cannot pass unnoticed.
struct TStormCounts {
    int Deals = 0, Moves = 0, Turns = 0, PelletTurns = 0, YellowUses = 0, Undos = 0, Wins = 0;
    int Messages = 0, Questions = 0, Animated = 0, Resizes = 0, ComputerTurns = 0;
};

class TStorm {
public:
    TStorm(TTorvellaMain& window, unsigned seed)
        : W(window), Rng(seed)
    {
    }

    void Run(int events)
    {
        for (int i = 0; i < events; ++i) {
            FIndex = i;
            const TGameState before = W.Game.State();
            Event();
            Pause();
            Observe(before);
            Check(before);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The message box's answer: a visible button clicked, or a key pressed (with modifiers it
    // does nothing and the box waits, as a modal box would).
    int Answer(TMessageForm& box)
    {
        ++Counts.Messages;
        if (box.btYes->isVisible())
            ++Counts.Questions;
        for (int tries = 0; tries < 8 && box.result() == 0; ++tries) {
            if (Chance(50)) {
                QPushButton* buttons[] = {box.btYes, box.btOK, box.btNo};
                QPushButton* button = buttons[Pick(3)];
                if (button->isVisible())
                    QTest::mouseClick(button, Qt::LeftButton);
            } else {
                static constexpr Qt::Key Keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Escape,
                                                   Qt::Key_Space};
                QTest::keyClick(&box, Keys[Pick(5)], Chance(25) ? Modifiers() : Qt::NoModifier);
            }
        }
        if (box.result() == 0)
            QTest::keyClick(&box, Qt::Key_Escape);
        Log(QStringLiteral("message answered %1").arg(box.result()));
        return box.result();
    }

    TStormCounts Counts;

private:
    // --- Random choices ------------------------------------------------------------------------------
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Rng); }
    bool Chance(int percent) { return Pick(100) < percent; }

    Qt::KeyboardModifiers Modifiers()
    {
        static constexpr Qt::KeyboardModifier All[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                                       Qt::MetaModifier};
        Qt::KeyboardModifiers modifiers;
        for (Qt::KeyboardModifier m : All)
            if (Chance(30))
                modifiers |= m;
        return modifiers;
    }
    Qt::MouseButton Button()
    {
        static constexpr Qt::MouseButton All[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton};
        return Chance(70) ? Qt::LeftButton : All[Pick(4)];
    }

    // --- Where the pointer goes, in window pixels ------------------------------------------------------
    QPoint FromBoard(QPoint p) const { return W.pbBoard->mapTo(&W, p); }
    QPoint Centre(const QWidget* w) const { return w->mapTo(&W, w->rect().center()); }

    // The minimise and close buttons are left alone: the storm needs its window.
    bool Forbidden(QPoint p) const
    {
        for (const QWidget* button : {static_cast<QWidget*>(W.rTitleBar->rMinimize),
                                      static_cast<QWidget*>(W.rTitleBar->rClose)})
            if (QRect(button->mapTo(&W, QPoint(0, 0)), button->size()).adjusted(-2, -2, 2, 2).contains(p))
                return true;
        return false;
    }

    QPoint PawnPoint()
    {
        const TGeometryInfo g = Info();
        const QPoint c = W.Geometry().CellToPixel(W.Game.State().PawnCoord[1 + Pick(PawnCount)]);
        return FromBoard(c + QPoint(Between(-g.Half - 1, g.Half + 1), Between(-g.Half - 1, g.Half + 1)));
    }

    QPoint ZonePoint()
    {
        const TActionRegionList& list = W.Game.State().ActionRegionList;
        if (list.empty())
            return PawnPoint();
        const TGeometryInfo g = Info();
        const QPoint c = W.Geometry().CellToPixel(list[static_cast<std::size_t>(Pick(static_cast<int>(list.size())))].CellCoord);
        const QPoint offsets[] = {{-g.O / 2, -g.T / 2}, {g.O / 2, -g.T / 2}, {0, g.T / 2}, {0, 0}};
        return FromBoard(c + offsets[Pick(4)] + QPoint(Between(-2, 2), Between(-2, 2)));
    }

    QPoint AnyPoint() { return {Between(0, W.width() - 1), Between(0, W.height() - 1)}; }
    // Events go to the window itself, so they stay inside it; leaving it is an event of its own.
    QPoint Inside(QPoint p) const
    {
        return {std::clamp(p.x(), 0, W.width() - 1), std::clamp(p.y(), 0, W.height() - 1)};
    }

    QPoint Target()
    {
        QPoint p;
        do {
            const int kind = Pick(10);
            FTargetKind = kind < 5 ? (W.Game.State().ActionRegionList.empty() ? 'p' : 'z') : kind < 8 ? 'p' : 'a';
            p = Inside(kind < 5 ? ZonePoint() : kind < 8 ? PawnPoint() : AnyPoint());
        } while (Forbidden(p));
        return p;
    }

    struct TGeometryInfo {
        int O, T, Half;
    };
    TGeometryInfo Info() const
    {
        const TBoardGeometry& g = W.Geometry();
        return {RoundHalfEven(g.SideSize), RoundHalfEven(g.SideSize * 0.866), (RoundHalfEven(g.PawnSize) + 1) / 2};
    }

    // --- Events --------------------------------------------------------------------------------------
    QWindow* Window() const { return W.windowHandle(); }

    void Move(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseEvent(QTest::MouseMove, Window(), Qt::NoButton, modifiers, p);
        FPointer = p;
    }
    void Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint p)
    {
        QTest::mousePress(Window(), button, modifiers, p);
        FHeld |= button;
    }
    void Release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint p)
    {
        QTest::mouseRelease(Window(), button, modifiers, p);
        FHeld &= ~Qt::MouseButtons(button);
    }
    // A plain left click on a control, as a player makes it; nothing if the control is hidden.
    void ClickControl(const QWidget* control, const char* name)
    {
        if (!control->isVisible() || control->width() <= 0) {
            Log(QStringLiteral("click %1: hidden").arg(QLatin1String(name)));
            return;
        }
        const QPoint p = Centre(control);
        if (Forbidden(p) || p != Inside(p)) {
            Log(QStringLiteral("click %1: out of reach at %2,%3 in %4x%5")
                    .arg(QLatin1String(name)).arg(p.x()).arg(p.y()).arg(W.width()).arg(W.height()));
            return;
        }
        const QWidget* under = W.childAt(p);
        Log(QStringLiteral("click %1 at %2,%3 on %4").arg(QLatin1String(name)).arg(p.x()).arg(p.y())
                .arg(under != nullptr ? QLatin1String(under->metaObject()->className()) : QLatin1String("nothing")));
        ReleaseAll(p);
        Move(p);
        Press(Qt::LeftButton, Qt::NoModifier, p);
        Release(Qt::LeftButton, Qt::NoModifier, p);
    }
    void ReleaseAll(QPoint p)
    {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton})
            if (FHeld & b)
                Release(b, Qt::NoModifier, p);
    }

    void Event()
    {
        const int kind = Pick(100);
        if (kind < 30) { // a plain move, now and then with a modifier held
            const QPoint p = Target();
            const Qt::KeyboardModifiers m = Chance(10) ? Modifiers() : Qt::NoModifier;
            Log(QStringLiteral("move to %1,%2 mods %3").arg(p.x()).arg(p.y()).arg(m.toInt()));
            Move(p, m);
        } else if (kind < 56) { // a plain left click on what the pointer aims at, sometimes held
            const QPoint p = Target();
            Log(QStringLiteral("left click at %1,%2 (%3)").arg(p.x()).arg(p.y()).arg(FTargetKind));
            ReleaseAll(Inside(FPointer));
            Move(p);
            Press(Qt::LeftButton, Qt::NoModifier, p);
            if (Chance(85))
                Release(Qt::LeftButton, Qt::NoModifier, p);
        } else if (kind < 62) { // any button with any modifiers, held until a later release
            // Where the pointer rests may have become the close button since the window changed size.
            const QPoint rest = Inside(FPointer);
            const QPoint p = Chance(50) && !Forbidden(rest) ? rest : Target();
            const Qt::MouseButton b = Button();
            const Qt::KeyboardModifiers m = Chance(50) ? Modifiers() : Qt::NoModifier;
            Log(QStringLiteral("press %1 mods %2 at %3,%4").arg(b).arg(m.toInt()).arg(p.x()).arg(p.y()));
            Press(b, m, p);
        } else if (kind < 68) {
            const Qt::MouseButton b = Button();
            Log(QStringLiteral("release %1").arg(b));
            Release(b, Chance(20) ? Modifiers() : Qt::NoModifier, Inside(FPointer));
        } else if (kind < 70) {
            const QPoint p = Target();
            Log(QStringLiteral("double click at %1,%2").arg(p.x()).arg(p.y()));
            ReleaseAll(Inside(FPointer));
            QTest::mouseDClick(Window(), Button(), Chance(30) ? Modifiers() : Qt::NoModifier, p);
        } else if (kind < 95) {
            ControlEvent();
        } else if (kind < 98) {
            Resize();
        } else {
            // The pointer leaves the window: nothing stays offered.
            Log(QStringLiteral("leave"));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(W.ClientArea(), &leave);
        }
    }

    void ControlEvent()
    {
        if (FOpponentChanges && Chance(3)) {
            // The opponent changes at any moment, the computer's turn under way included.
            const int item = Pick(4);
            Log(QStringLiteral("opponent %1").arg(item));
            W.cbOpponent->setCurrentIndex(item);
            return;
        }
        const int which = Pick(40);
        if (which < 1 || (W.Game.State().GameMode == ModeNoGame && Chance(50))) // no game: deal one soon
            ClickControl(W.btnPlay, "Jouer");
        else if (which < 6)
            ClickControl(W.btnUndo, "Annuler");
        else if (which < 8) {
            // Animations are on a quarter of the time: an animated action holds the board for 0.5 s.
            if (W.cbAnimation->isChecked() || Chance(33))
                ClickControl(W.cbAnimation, "Avec animations");
        }
        else if (which < 26)
            ClickControl(W.ORPellets[PowerPellet()], "power pellet");
        else if (which < 36)
            ClickControl(Chance(50) ? W.pbYPelletB : W.pbYPelletG, "yellow strip");
        else if (which < 38)
            ClickControl(W.rTitleBar->rMaximize, "maximise");
        else if (which < 39)
            ClickControl(W.rTitleBar->rAbout, "about");
        else
            ClickControl(W.slAbout->lLink, "link");
    }

    // Any pellet, but mostly the one in use (which ends the use) or one that takes a click.
    int PowerPellet()
    {
        const TGameState& s = W.Game.State();
        if (s.PelletInUse != 0 && Chance(60))
            return s.PelletInUse;
        std::vector<int> clickable;
        for (int i = 1; i <= PowerPelletCount; ++i)
            if (s.ORPellets[i].Visible && s.ORPellets[i].Clickable)
                clickable.push_back(i);
        if (!clickable.empty() && Chance(50))
            return clickable[static_cast<std::size_t>(Pick(static_cast<int>(clickable.size())))];
        return 1 + Pick(PowerPelletCount);
    }

    // The player drags the frame of a normal window; a maximised one is first restored.
    void Resize()
    {
        ++Counts.Resizes;
        if (W.isMaximized()) {
            Log(QStringLiteral("restore"));
            W.showNormal();
            return;
        }
        const QSize size(Between(120, 1700), Between(90, 1100)); // below the minimum too
        Log(QStringLiteral("resize %1x%2").arg(size.width()).arg(size.height()));
        W.resize(size);
    }

    // The event loop runs between events: mostly briefly, sometimes long enough for the 100 ms
    // layout, a spin of 0.4 s or a glide to finish.
    void Pause()
    {
        const int kind = Pick(1000);
        if (W.Game.State().Animating && kind < 300)
            QTest::qWait(Between(20, 120)); // mostly let a running animation go on
        else if (kind < 600)
            QCoreApplication::processEvents();
        else if (kind < 995)
            QTest::qWait(Between(1, 5));
        else
            QTest::qWait(Between(100, 600));
    }

    // --- What happened ---------------------------------------------------------------------------------
    void Observe(const TGameState& before)
    {
        const TGameState& now = W.Game.State();
        // A cancelled power pellet use leaves "Annuler" disabled until the next record of the turn.
        if (now.GameMode != before.GameMode)
            FUndoMayBeOff = false;
        else if (now.GameMode == ModeBlue || now.GameMode == ModeGreen) {
            const std::size_t was = before.Players[now.GameMode].Actions.size();
            const std::size_t is = now.Players[now.GameMode].Actions.size();
            // A use may also be armed and cancelled within one event (a release and a click on the
            // pellet): then only "Annuler" going off, with no record and no pellet in use, shows it.
            if (is != was)
                FUndoMayBeOff = false;
            else if (now.PelletInUse == 0 && (before.PelletInUse != 0 || (before.UndoEnabled && !now.UndoEnabled)))
                FUndoMayBeOff = true;
        }
        if (now.Animating && !before.Animating)
            ++Counts.Animated;
        if (now.GameMode == ModeDealt && (before.GameMode != ModeDealt || now.Doors != before.Doors))
            ++Counts.Deals;
        for (int side = 1; side <= 2; ++side) {
            const TActionList& was = before.Players[side].Actions;
            const TActionList& is = now.Players[side].Actions;
            if (now.GameMode != side || before.GameMode != side)
                continue;
            if (is.size() < was.size())
                ++Counts.Undos;
            if (is.size() == was.size() + 1) {
                const TAction& a = is.back();
                if (a.Action == ActionMove)
                    ++Counts.Moves;
                else if (a.Action == ActionYPellet)
                    ++Counts.YellowUses;
                else if (a.Pellet != 0)
                    ++Counts.PelletTurns;
                else
                    ++Counts.Turns;
            }
        }
    }

    void Check(const TGameState& before)
    {
        const std::vector<std::string> faults = InvariantViolations(W.Game, 0, FUndoMayBeOff);
        std::string text;
        for (const std::string& fault : faults)
            text += "  " + fault + "\n";
        const TGameState& s = W.Game.State();
        if (!s.Animating && !s.Repeating) {
            if (W.lNbActionsB->text().toStdString() != s.CounterText[1] ||
                W.lNbActionsG->text().toStdString() != s.CounterText[2])
                text += "  the counters show other numbers than the game's\n";
            if (W.btnUndo->isEnabled() != s.UndoEnabled)
                text += "  \"Annuler\" is enabled when the game says otherwise, or the reverse\n";
            for (int i = 1; i <= PowerPelletCount; ++i)
                if (W.ORPellets[i]->isHidden() == s.ORPellets[i].Visible)
                    text += "  power pellet " + std::to_string(i) + " shown differently from the game\n";
        }
        if (W.cbAnimation->isChecked() != s.AnimationsOn)
            text += "  \"Avec animations\" and the game disagree\n";
        if (!W.isVisible())
            text += "  the main window is gone\n";
        const int frame = (W.width() - W.ClientArea()->width()) / 2;
        if (W.ClientArea()->geometry() != W.rect().adjusted(frame, frame, -frame, -frame) || frame < 0 || frame > 6)
            text += "  the client area does not fill the window inside its frame\n";
        if (text.empty())
            return;
        QString log;
        for (const QString& line : FLog)
            log += QStringLiteral("    ") + line + QLatin1Char('\n');
        const std::string changes = JoinLines(StateDifferences(before, s));
        const std::string now = "mode " + std::to_string(s.GameMode) + ", pawn " + std::to_string(s.CurPawn) +
                                ", pellet in use " + std::to_string(s.PelletInUse) + ", animations " +
                                std::to_string(s.AnimationsOn) + ", records " +
                                ListText(s.GameMode == 1 || s.GameMode == 2 ? s.Players[s.GameMode].Actions : TActionList{});
        QFAIL(qPrintable(QStringLiteral("after event %1:\n%2  now: %3\n  what the event changed (before, after):\n%4\n"
                                        "  the last events:\n%5")
                             .arg(FIndex)
                             .arg(QString::fromStdString(text), QString::fromStdString(now),
                                  QString::fromStdString(changes), log)));
    }

    void Log(const QString& line)
    {
        if (FTrace) {
            const TGameState& st = W.Game.State();
            qInfo("%s | mode %d pawn %d candidates %d anim %d pellet %d held %d", qPrintable(line), st.GameMode,
                  st.CurPawn, static_cast<int>(st.ActionRegionList.size()), st.Animating, st.PelletInUse,
                  FHeld.toInt());
        }
        FLog.push_back(QStringLiteral("%1: %2").arg(FIndex).arg(line));
        if (FLog.size() > 30)
            FLog.pop_front();
    }

public:
    bool FOpponentChanges = false; // cbOpponent is among the controls the storm changes

private:
    TTorvellaMain& W;
    std::mt19937 Rng;
    int FIndex = 0;
    QPoint FPointer;
    Qt::MouseButtons FHeld;
    std::deque<QString> FLog;
    bool FUndoMayBeOff = false;
    char FTargetKind = 'a';
    const bool FTrace = qEnvironmentVariableIsSet("TORVELLA_STORM_TRACE"); // every event on the log
};

} // namespace

class TStormTest : public QObject {
    Q_OBJECT
private slots:
    void RandomEventsKeepTheRules();
    // The same storm with the computer playing a side: its turns keep every rule, nothing crashes.
    void RandomEventsWithTheComputer();

private:
    void Storm(int events, unsigned seed, int opponent);
};

void TStormTest::RandomEventsKeepTheRules()
{
    Storm(EnvironmentNumber("TORVELLA_STORM_EVENTS", 16000),
          static_cast<unsigned>(EnvironmentNumber("TORVELLA_STORM_SEED", 20241215)), 0);
}

void TStormTest::RandomEventsWithTheComputer()
{
    Storm(EnvironmentNumber("TORVELLA_STORM_COMPUTER_EVENTS", 4000),
          static_cast<unsigned>(EnvironmentNumber("TORVELLA_STORM_SEED", 20241215)) + 1, 1);
}

void TStormTest::Storm(int events, unsigned seed, int opponent)
{
    TTorvellaMain window;
    TMessageForm box(&window, [&window] { return window.Geometry().ScaleFactor; });
    window.SetMessageSink(&box);
    window.slAbout->OpenUrl = [](const QUrl&) {}; // no browser
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Generator.seed(seed); // after the window seeded it from the clock

    TStorm storm(window, seed);
    if (opponent != 0) {
        // The computer's pauses are cut short, so that its turns happen between the storm's events.
        window.Computer->TakeOverDelay = window.Computer->IndicatorDelay = window.Computer->QuickIndicatorDelay = 5;
        window.Computer->SetSeed(seed);
        window.cbOpponent->setCurrentIndex(opponent);
        storm.FOpponentChanges = true;
        connect(window.Computer.get(), &TComputerPlayer::TurnEnded, this, [&storm] { ++storm.Counts.ComputerTurns; });
    }
    TMessageForm::AutoAnswer = [&storm](TMessageForm& b) { return storm.Answer(b); };
    QElapsedTimer clock;
    clock.start();
    storm.Run(events);
    TMessageForm::AutoAnswer = nullptr;
    if (QTest::currentTestFailed())
        return;

    const TStormCounts& c = storm.Counts;
    qInfo("%d events in %lld ms (seed %u): %d boards, %d moves, %d turns, %d pellet turns, %d yellow pellets, "
          "%d undos, %d animations, %d messages (%d questions), %d resizes, %d computer turns",
          events, static_cast<long long>(clock.elapsed()), seed, c.Deals, c.Moves, c.Turns, c.PelletTurns,
          c.YellowUses, c.Undos, c.Animated, c.Messages, c.Questions, c.Resizes, c.ComputerTurns);
    // A storm that never got a game going proves nothing about the rules under it.
    if (events >= 5000) {
        QVERIFY(c.Deals > 0);
        QVERIFY(c.Moves > 0);
        QVERIFY(c.Turns > 0);
        QVERIFY(c.Undos > 0);
        QVERIFY(c.Messages > 0);
    }
    if (opponent != 0 && events >= 2000)
        QVERIFY(c.ComputerTurns > 0);
}

QTEST_MAIN(TStormTest)
#include "tst_storm.moc"
