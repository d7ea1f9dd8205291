// The storm: thousands of random events on the real main window, invariants checked after each. Now and
// then it steers a pawn along the way toward a yellow pellet or its goal, so that pellets are picked up
// and spent, games are won and a side is forced onto its other pawn in every run. New boards and undos
// cut games short: a run with no win by half way steers nearly always from then on, and a run of the
// default length fails when a kind of action stays at 0, printing why steering did nothing.
// Each run draws its seed from the clock and prints it on its first line with the command that replays
// it; TORVELLA_STORM_SEED replays a run, TORVELLA_STORM_EVENTS (16000 by default) and
// TORVELLA_STORM_TRACE change it; a second storm plays against the computer
// (TORVELLA_STORM_COMPUTER_EVENTS, 4000 by default).
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <random>

#include "../rules/Invariants.h"
#include "Distance.h"
#include "MessageForm.h"
#include "WindowDriver.h"
#include "WindowStateHome.h"

namespace {

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

constexpr int DefaultEvents = 16000;
constexpr int DefaultComputerEvents = 4000;

// The run's seed: TORVELLA_STORM_SEED when set, else from the clock, so that each run covers new ground.
unsigned StormSeed()
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable("TORVELLA_STORM_SEED").toUInt(&ok);
    if (ok)
        return value;
    return static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count() % 1000000000);
}

unsigned Seed = 0;
QString Program;

// The command that runs this storm again, event for event.
QString ReplayCommand()
{
    QString command = QStringLiteral("TORVELLA_STORM_SEED=%1").arg(Seed);
    for (const char* name : {"TORVELLA_STORM_EVENTS", "TORVELLA_STORM_COMPUTER_EVENTS"})
        if (qEnvironmentVariableIsSet(name))
            command += QStringLiteral(" %1=%2").arg(QLatin1String(name), qEnvironmentVariable(name));
    return command + QStringLiteral(" QT_QPA_PLATFORM=offscreen ") + Program;
}

// What the storm reached, so that a storm that never plays cannot pass unnoticed.
struct TStormCounts {
    int Deals = 0, Moves = 0, Turns = 0, PelletTurns = 0, YellowPickups = 0, YellowUses = 0, Undos = 0, Wins = 0;
    int ForcedSwitches = 0, Steered = 0;
    int Messages = 0, Questions = 0, Animated = 0, Resizes = 0, ComputerTurns = 0;
};

class TStorm {
public:
    TStorm(TTorvellaMain& window, unsigned seed)
        : W(window), D(window), Rng(seed)
    {
    }

    void Run(int events)
    {
        for (int i = 0; i < events; ++i) {
            FIndex = i;
            // Games are cut short by new boards and undos; a run with no win by half way steers nearly
            // always from then on, so that some game is carried to its end.
            FSteerPercent = Counts.Wins == 0 && i >= events / 2 ? 95 : SteerPercent;
            const TGameState before = D.State();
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
        if (box.lMessage->text().contains(QStringLiteral("gagne")))
            ++Counts.Wins;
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
    QPoint FromBoard(QPoint p) const { return D.BoardView()->mapTo(&W, p); }
    QPoint Centre(const QWidget* w) const { return w->mapTo(&W, w->rect().center()); }

    // The minimise and close buttons are left alone: the storm needs its window.
    bool Forbidden(QPoint p) const
    {
        for (const QWidget* button : {static_cast<QWidget*>(D.TitleBar()->rMinimize),
                                      static_cast<QWidget*>(D.TitleBar()->rClose)})
            if (QRect(button->mapTo(&W, QPoint(0, 0)), button->size()).adjusted(-2, -2, 2, 2).contains(p))
                return true;
        return false;
    }

    QPoint PawnPoint()
    {
        const TGeometryInfo g = Info();
        const QPoint c = D.Geometry().CellToPixel(D.State().PawnCoord[1 + Pick(PawnCount)]);
        return FromBoard(c + QPoint(Between(-g.Half - 1, g.Half + 1), Between(-g.Half - 1, g.Half + 1)));
    }

    QPoint ZonePoint()
    {
        const TActionRegionList& list = D.State().ActionRegionList;
        if (list.empty())
            return PawnPoint();
        const TGeometryInfo g = Info();
        const QPoint c = D.Geometry().CellToPixel(list[static_cast<std::size_t>(Pick(static_cast<int>(list.size())))].CellCoord);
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
            FTargetKind = kind < 5 ? (D.State().ActionRegionList.empty() ? 'p' : 'z') : kind < 8 ? 'p' : 'a';
            p = Inside(kind < 5 ? ZonePoint() : kind < 8 ? PawnPoint() : AnyPoint());
        } while (Forbidden(p));
        return p;
    }

    struct TGeometryInfo {
        int O, T, Half;
    };
    TGeometryInfo Info() const
    {
        const TBoardGeometry& g = D.Geometry();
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

    // --- Steering: a pawn goes the way toward a yellow pellet or its goal ----------------------------
    static int Distance(const ai::TDistanceMap& map, TPoint cell) { return map[static_cast<std::size_t>(ai::CellIndex(cell))]; }

    // Where a pawn is steered: a yellow pellet still on the board, or a free cell of its goal. The
    // target stays until reached or gone, so that the pawn does not wander between two.
    bool TargetFor(int pawn, TPoint& target)
    {
        const TGameState& s = D.State();
        auto& kept = FTargets[static_cast<std::size_t>(pawn)];
        const int other = pawn % 2 == 1 ? pawn + 1 : pawn - 1;
        const auto stillThere = [&](TPoint cell) {
            if (cell == s.PawnCoord[pawn])
                return false;
            for (int i = 1; i <= YPelletCount; ++i)
                if (s.YPelletsCoord[i] == cell)
                    return true;
            // A goal cell that its other pawn holds already is no target.
            return IsGoalCell(SideOfPawn(pawn), cell) && s.PawnCoord[other] != cell;
        };
        if (kept && stillThere(*kept) && !Chance(2)) {
            target = *kept;
            return true;
        }
        // Pellets now and then, but not once the other pawn holds a goal cell: then the win is near.
        std::vector<TPoint> choices;
        if (!IsGoalCell(SideOfPawn(pawn), s.PawnCoord[other]) && Chance(35))
            for (int i = 1; i <= YPelletCount; ++i)
                if (s.YPelletsCoord[i].X > 0)
                    choices.push_back(s.YPelletsCoord[i]);
        if (choices.empty())
            for (int y = 0; y < BoardDimension; ++y)
                for (int x = 0; x < BoardDimension; ++x)
                    if (IsGoalCell(SideOfPawn(pawn), {x, y}) && stillThere({x, y}))
                        choices.push_back({x, y});
        if (choices.empty())
            return false;
        kept = choices[static_cast<std::size_t>(Pick(static_cast<int>(choices.size())))];
        target = *kept;
        return true;
    }

    // One step of the steered pawn, as a player's click: a pawn of the side to act is selected, then
    // it moves to a cell nearer its target, else turns the candidate that shortens its way most.
    // False when nothing can be steered now.
    bool Steer()
    {
        const TGameState& s = D.State();
        if (CarryingAGameToItsEnd() && !s.Animating) {
            // Carrying a game to its end: no button held, no animation holding the board, no pellet in use.
            if (FHeld != Qt::NoButton) {
                Log(QStringLiteral("steer: release all"));
                ReleaseAll(Inside(FPointer));
                return true;
            }
            if (D.Animation()->isChecked()) {
                ClickControl(D.Animation(), "Avec animations (steer)");
                return true;
            }
            if (!FOpponentChanges && D.Opponent()->currentIndex() != 0) {
                // A stray click chose the computer in the list: two people again.
                Log(QStringLiteral("steer: opponent 0"));
                D.Opponent()->setCurrentIndex(0);
                return true;
            }
            if (s.PelletInUse != 0) {
                ClickControl(D.Pellet(s.PelletInUse), "power pellet (steer: its use ends)");
                return true;
            }
        }
        if (s.GameMode == ModeNoGame)
            return Refuse("no game");
        if (s.Animating || s.Repeating)
            return Refuse("animation");
        if (s.PelletInUse != 0)
            return Refuse("pellet in use");
        if (D.Board().ComputerPlaying())
            return Refuse("computer playing");
        if (FHeld != Qt::NoButton)
            return Refuse("button held");
        if (s.CurPawn != 0 && s.ActionRegionList.empty() && D.Board().Game().MustSwitchPawn()) {
            // Switched to a pawn with no action: as the message says, the last action is undone.
            ClickControl(D.UndoButton(), "Annuler (steer)");
            return true;
        }
        if (s.CurPawn == 0 || s.ActionRegionList.empty() || Chance(3)) {
            const std::vector<int> offered = D.Board().Game().OfferedPawns();
            if (offered.empty())
                return Refuse("no pawn offered");
            SteerClick(D.PawnPoint(offered[static_cast<std::size_t>(Pick(static_cast<int>(offered.size())))]), "select");
            return true;
        }
        const int pawn = s.CurPawn;
        const TPoint at = s.PawnCoord[pawn];
        if (IsGoalCell(SideOfPawn(pawn), at)) {
            // There it stays, for its side's win: its action is a turn of a cell round it.
            for (const TCellActionRegion& entry : s.ActionRegionList)
                if (entry.TurnLeft) {
                    SteerClick(D.ZonePoint(entry.CellCoord, Chance(50) ? ActionTurnLeft : ActionTurnRight), "turn on goal");
                    return true;
                }
            return Refuse("on goal, no turn");
        }
        TPoint target;
        if (!TargetFor(pawn, target))
            return Refuse("no target");
        ai::TDistanceMap map;
        ai::DistancesToGoal(s.Doors, {}, target, map);
        const TCellActionRegion* move = nullptr;
        for (const TCellActionRegion& entry : s.ActionRegionList)
            if (entry.Move && Distance(map, entry.CellCoord) < Distance(map, move ? move->CellCoord : at))
                move = &entry;
        if (move != nullptr) {
            SteerClick(D.ZonePoint(move->CellCoord, ActionMove), "move");
            return true;
        }
        int best = Distance(map, at);
        TPoint turnCell{};
        TActionType turn = ActionNone;
        for (const TCellActionRegion& entry : s.ActionRegionList) {
            if (!entry.TurnLeft)
                continue;
            for (TActionType direction : {ActionTurnLeft, ActionTurnRight}) {
                TDoors doors = s.Doors;
                WriteCellDoors(doors, entry.CellCoord, RotateDoorCode(GetCellDoors(doors, entry.CellCoord), direction));
                ai::DistancesToGoal(doors, {}, target, map);
                if (Distance(map, at) < best || (turn == ActionNone && Chance(30))) {
                    best = std::min(best, Distance(map, at));
                    turnCell = entry.CellCoord;
                    turn = direction;
                }
            }
        }
        if (turn == ActionNone)
            return Refuse("no way nearer");
        SteerClick(D.ZonePoint(turnCell, turn), "turn");
        return true;
    }

    bool CarryingAGameToItsEnd() const { return FSteerPercent > SteerPercent; }

    bool Refuse(const char* why)
    {
        ++FRefusals[why];
        return false;
    }

    void SteerClick(QPoint p, const char* what)
    {
        p = Inside(p);
        if (Forbidden(p)) {
            Refuse("under a window button");
            return;
        }
        ++Counts.Steered;
        Log(QStringLiteral("steer: %1 at %2,%3").arg(QLatin1String(what)).arg(p.x()).arg(p.y()));
        Move(p);
        Press(Qt::LeftButton, Qt::NoModifier, p);
        Release(Qt::LeftButton, Qt::NoModifier, p);
    }

    void Event()
    {
        if (Chance(FSteerPercent) && Steer())
            return;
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
            QCoreApplication::sendEvent(D.Client(), &leave);
        }
    }

    void ControlEvent()
    {
        if (FOpponentChanges && Chance(3)) {
            // The opponent changes at any moment, the computer's turn under way included.
            const int item = Pick(4);
            Log(QStringLiteral("opponent %1").arg(item));
            D.Opponent()->setCurrentIndex(item);
            return;
        }
        const int which = Pick(40);
        // Half the time a new board, so that some games last until a side wins; no game: deal one soon.
        if ((which < 1 && Chance(50)) || (D.State().GameMode == ModeNoGame && Chance(50)))
            ClickControl(D.Play(), "Jouer");
        else if (which < 6)
            ClickControl(D.UndoButton(), "Annuler");
        else if (which < 8) {
            // Animations are on a quarter of the time: an animated action holds the board for 0.5 s.
            if (D.Animation()->isChecked() || Chance(33))
                ClickControl(D.Animation(), "Avec animations");
        }
        else if (which < 26)
            ClickControl(D.Pellet(PowerPellet()), "power pellet");
        else if (which < 36)
            ClickControl(D.Strip(Chance(50) ? 1 : 2), "yellow strip");
        else if (which < 38)
            ClickControl(D.TitleBar()->rMaximize, "maximise");
        else if (which < 39 || D.About() == nullptr)
            ClickControl(D.TitleBar()->rAbout, "about");
        else {
            D.About()->OpenUrl = [](const QUrl&) {}; // no browser
            ClickControl(D.About()->lLink, "link");
        }
    }

    // Any pellet, but mostly the one in use (which ends the use) or one that takes a click.
    int PowerPellet()
    {
        const TGameState& s = D.State();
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
        if (D.State().Animating && kind < 300)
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
        const TGameState& now = D.State();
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
        const bool forced = D.Board().Game().MustSwitchPawn();
        if (forced && !FForced)
            ++Counts.ForcedSwitches;
        FForced = forced;
        for (int i = 1; i <= YPelletCount; ++i)
            if (before.YPelletsCoord[i].X > 0 && now.YPelletsCoord[i].X < 0)
                ++Counts.YellowPickups;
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
        const std::vector<std::string> faults = InvariantViolations(D.Board().Game(), 0, FUndoMayBeOff);
        std::string text;
        for (const std::string& fault : faults)
            text += "  " + fault + "\n";
        const TGameState& s = D.State();
        if (!s.Animating && !s.Repeating) {
            if (D.CounterText(1).toStdString() != s.CounterText[1] ||
                D.CounterText(2).toStdString() != s.CounterText[2])
                text += "  the counters show other numbers than the game's\n";
            // With two people the game's own flag; against the computer the board also takes turns back.
            // A take-back walk started against the computer goes on to its end even when the opponent
            // becomes a person meanwhile, and "Annuler" waits for it.
            const bool walking = D.Board().TakingBack();
            const bool twoPeople = D.Board().ComputerSide() == 0;
            const bool available = D.Board().UndoAvailable();
            const bool shown = D.UndoButton()->isEnabled();
            const bool undo = !walking && (twoPeople ? s.UndoEnabled : available);
            if (shown != undo || (!walking && twoPeople && undo != available))
                text += "  \"Annuler\" is enabled when the game says otherwise, or the reverse (button " +
                        std::to_string(shown) + ", game " + std::to_string(s.UndoEnabled) + ", board " +
                        std::to_string(available) + ", computer side " + std::to_string(D.Board().ComputerSide()) +
                        ", computer playing " + std::to_string(D.Board().ComputerPlaying()) + ", taking back " +
                        std::to_string(walking) + ")\n";
            for (int i = 1; i <= PowerPelletCount; ++i)
                if (D.Pellet(i)->isHidden() == s.ORPellets[i].Visible)
                    text += "  power pellet " + std::to_string(i) + " shown differently from the game\n";
        }
        if (D.Animation()->isChecked() != s.AnimationsOn)
            text += "  \"Avec animations\" and the game disagree\n";
        if (!W.isVisible())
            text += "  the main window is gone\n";
        const int frame = (W.width() - D.Client()->width()) / 2;
        if (D.Client()->geometry() != W.rect().adjusted(frame, frame, -frame, -frame) || frame < 0 || frame > 6)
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
                                        "  the last events:\n%5  replay: %6")
                             .arg(FIndex)
                             .arg(QString::fromStdString(text), QString::fromStdString(now),
                                  QString::fromStdString(changes), log, ReplayCommand())));
    }

    void Log(const QString& line)
    {
        if (FTrace) {
            const TGameState& st = D.State();
            qInfo("%s | mode %d pawn %d candidates %d animating %d pellet %d held %d window %dx%d", qPrintable(line),
                  st.GameMode, st.CurPawn, static_cast<int>(st.ActionRegionList.size()), st.Animating,
                  st.PelletInUse, FHeld.toInt(), W.width(), W.height());
        }
        FLog.push_back(QStringLiteral("%1: %2").arg(FIndex).arg(line));
        if (FLog.size() > 30)
            FLog.pop_front();
    }

public:
    // Why steering did nothing, and how often: for a run that missed a kind of action.
    std::string RefusalText() const
    {
        std::string text;
        for (const auto& [why, count] : FRefusals)
            text += (text.empty() ? "" : ", ") + why + " " + std::to_string(count);
        return text;
    }

    bool FOpponentChanges = false; // cbOpponent is among the controls the storm changes
    int SteerPercent = 50;         // of the events, steered when a pawn can be

private:
    TTorvellaMain& W;
    TWindowDriver D;
    std::mt19937 Rng;
    int FIndex = 0;
    int FSteerPercent = SteerPercent;
    std::map<std::string, int> FRefusals;
    QPoint FPointer;
    Qt::MouseButtons FHeld;
    std::deque<QString> FLog;
    bool FUndoMayBeOff = false;
    bool FForced = false;
    std::array<std::optional<TPoint>, PawnCount + 1> FTargets{};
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
    Storm(EnvironmentNumber("TORVELLA_STORM_EVENTS", DefaultEvents), Seed, 0);
}

void TStormTest::RandomEventsWithTheComputer()
{
    Storm(EnvironmentNumber("TORVELLA_STORM_COMPUTER_EVENTS", DefaultComputerEvents), Seed + 1, 1);
}

void TStormTest::Storm(int events, unsigned seed, int opponent)
{
    const TWindowStateHome stateHome;
    TTorvellaMain window; // its own message box, answered by the storm
    window.SetFileChooser([](bool) { return QString(); }); // a file dialog would wait for a person
    TWindowDriver w(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    w.Board().SeedBoards(seed); // after the window seeded it from the clock

    TStorm storm(window, seed);
    // The computer's pauses are cut short, so that its turns happen between the storm's events; in the
    // storm of two people too, where a stray click may choose it in the list.
    w.Board().SetComputerPauses(5, 5, 5);
    if (opponent != 0) {
        w.Board().SeedComputer(seed);
        w.Opponent()->setCurrentIndex(opponent);
        storm.FOpponentChanges = true;
        connect(&w.Board(), &TBoardArea::ComputerTurnEnded, this, [&storm] { ++storm.Counts.ComputerTurns; });
    }
    TMessageForm::AutoAnswer = [&storm](TMessageForm& b) { return storm.Answer(b); };
    QElapsedTimer clock;
    clock.start();
    storm.Run(events);
    TMessageForm::AutoAnswer = nullptr;
    if (QTest::currentTestFailed())
        return;

    const TStormCounts& c = storm.Counts;
    qInfo("%d events in %lld ms (seed %u): %d boards, %d moves, %d turns, %d pellet turns, %d yellow pellets "
          "picked up, %d spent, %d undos, %d wins, %d forced switches, %d steered, %d animations, %d messages "
          "(%d questions), %d resizes, %d computer turns",
          events, static_cast<long long>(clock.elapsed()), seed, c.Deals, c.Moves, c.Turns, c.PelletTurns,
          c.YellowPickups, c.YellowUses, c.Undos, c.Wins, c.ForcedSwitches, c.Steered, c.Animated, c.Messages,
          c.Questions, c.Resizes, c.ComputerTurns);
    qInfo("steering refused: %s", storm.RefusalText().c_str());
    // A storm that never got a game going proves nothing about the rules under it; one of the default
    // length reaches every kind of action.
    const auto reached = [&storm](const char* kind, int count) {
        if (count == 0)
            QFAIL(qPrintable(QStringLiteral("the storm reached no %1 (steering refused: %2); replay: %3")
                                 .arg(QLatin1String(kind), QString::fromStdString(storm.RefusalText()), ReplayCommand())));
    };
    if (opponent == 0 && events >= DefaultEvents) {
        for (const auto& [kind, count] : std::initializer_list<std::pair<const char*, int>>{
                 {"new board", c.Deals}, {"move", c.Moves}, {"turn", c.Turns}, {"power pellet turn", c.PelletTurns},
                 {"yellow pellet picked up", c.YellowPickups}, {"yellow pellet spent", c.YellowUses},
                 {"undo", c.Undos}, {"win", c.Wins}, {"forced switch", c.ForcedSwitches}, {"message", c.Messages}}) {
            reached(kind, count);
            if (QTest::currentTestFailed())
                return;
        }
    }
    if (opponent != 0 && events >= DefaultComputerEvents / 2)
        reached("computer turn", c.ComputerTurns);
}

// The seed goes on the first line, before Qt Test's own, with the command that replays the run.
int main(int argc, char** argv)
{
    Seed = StormSeed();
    Program = QString::fromLocal8Bit(argv[0]);
    std::printf("storm seed %u; replay: %s\n", Seed, qPrintable(ReplayCommand()));
    std::fflush(stdout);
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TStormTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int failures = QTest::qExec(&test, argc, argv);
    if (failures != 0)
        std::printf("the storm failed; replay it with: %s\n", qPrintable(ReplayCommand()));
    return failures;
}

#include "tst_storm.moc"
