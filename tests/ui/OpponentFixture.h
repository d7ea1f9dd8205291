// A shown main window playing against the computer: the person's turns are chosen by the engine and
// given with the mouse on the real window; the computer's pauses are shortened to keep tests quick.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <optional>

#include "../rules/Invariants.h"
#include "Engine.h"
#include "WindowFixture.h"

struct TOpponentFixture : TWindowFixture {
    // level: the cbOpponent item (1 facile, 2 moyen, 3 fort).
    explicit TOpponentFixture(int item, bool animations = false, unsigned seed = 7)
        : TWindowFixture({700, 480}, seed)
    {
        Window.Computer->TakeOverDelay = 30;
        Window.Computer->IndicatorDelay = 30;
        Window.Computer->QuickIndicatorDelay = 10;
        Window.Computer->SetSeed(seed);
        Window.cbAnimation->setChecked(animations);
        Window.cbOpponent->setCurrentIndex(item);
        Window.btnPlay->click();
    }

    TTorvellaMain& W() { return Window; }
    const TGameState& S() const { return Window.Game.State(); }
    const TBoardGeometry& G() const { return Window.Geometry(); }

    // --- The pointer, with real events on the widget under it ---------------------------------------
    QWidget* Under(QPoint point) { return ::Under(Window, point); }
    void MoveTo(QPoint target)
    {
        for (int i = 1; i <= 4; ++i) {
            const QPoint point = Last + (target - Last) * i / 4;
            QWidget* under = Under(point);
            QTest::mouseMove(under, under->mapFrom(&Window, point));
        }
        Last = target;
    }
    void ClickAt(QPoint target)
    {
        MoveTo(target);
        QWidget* under = Under(target);
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&Window, target));
    }
    QPoint PawnPoint(int pawn) const { return InWindow(G().CellToPoint(S().PawnCoord[pawn])); }
    QPoint ZonePoint(TPoint cell, TActionType action) const
    {
        const qreal o = G().SideSize, t = G().SideSize * 0.866;
        const QPointF c = G().CellToPoint(cell);
        switch (action) {
        case ActionTurnLeft: return InWindow(c + QPointF(-o / 2, -t / 2));
        case ActionTurnRight: return InWindow(c + QPointF(o / 2, -t / 2));
        default: return InWindow(c + QPointF(0, 3 * t / 4));
        }
    }
    // The cursor the person sees at a window point: the widget under it and its parents' cursors.
    Qt::CursorShape CursorAt(QPoint point)
    {
        for (QWidget* w = Under(point); w != nullptr; w = w->parentWidget())
            if (w->testAttribute(Qt::WA_SetCursor))
                return w->cursor().shape();
        return Qt::ArrowCursor;
    }

    bool WaitIdle(int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while ((S().Animating || S().Repeating) && clock.elapsed() < ms)
            QTest::qWait(5);
        return !S().Animating && !S().Repeating;
    }

    // --- The person's turn: the engine's choice, given as clicks -------------------------------------
    // Returns false when the person's side has no complete turn or a click was refused.
    bool PersonTurn(ai::TLevel level, std::uint32_t seed)
    {
        Failure.clear();
        const int side = ai::SideToAct(S());
        const ai::TEngineTurn turn = ai::ChooseTurn(S(), side, level, seed);
        PersonBlocked = turn.Outcome == ai::TOutcome::Blocked;
        if (turn.Outcome != ai::TOutcome::Turn) {
            Failure = QStringLiteral("the engine found no turn for the person (outcome %1)").arg(int(turn.Outcome));
            return false;
        }
        for (const ai::TEngineAction& action : turn.Actions)
            for (const ai::TStep& step : action.Steps) {
                const TGameState before = S();
                Give(step);
                if (!WaitIdle() || S() == before) {
                    Failure = QStringLiteral("a step of kind %1 was refused").arg(int(step.Kind));
                    return false;
                }
                if (S().GameMode == ModeDealt)
                    return true; // the person won
            }
        return true;
    }
    void Give(const ai::TStep& step)
    {
        switch (step.Kind) {
        case ai::TStepKind::SelectPawn:
            ClickAt(PawnPoint(step.Pawn));
            return;
        case ai::TStepKind::PressZone:
            ClickAt(ZonePoint(step.Cell, step.Action));
            return;
        case ai::TStepKind::PowerPellet:
            QTest::mouseClick(Window.ORPellets[step.Pellet], Qt::LeftButton);
            return;
        case ai::TStepKind::YellowStrip: {
            QWidget* strip = step.Side == 1 ? static_cast<QWidget*>(Window.pbYPelletB) : Window.pbYPelletG;
            QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->rect().center());
            return;
        }
        }
    }

    // Opens the game with Blue's pawn 1 and plays Blue's first turn: the computer then takes over.
    bool OpenAndPlayFirstTurn(std::uint32_t seed = 1)
    {
        ClickAt(PawnPoint(1));
        return S().GameMode == ModeBlue && PersonTurn(ai::TLevel::Facile, seed);
    }

    // Waits for the computer's turn to end; false on time-out.
    bool WaitComputer(int ms = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (Window.Computer->Playing() && clock.elapsed() < ms)
            QTest::qWait(5);
        return !Window.Computer->Playing();
    }

    bool Won() const
    {
        for (TMsgType kind : Sink.Kinds)
            if (kind == mtFlag)
                return true;
        return false;
    }
    int Warnings() const
    {
        int n = 0;
        for (TMsgType kind : Sink.Kinds)
            n += kind == mtWarning;
        return n;
    }

    QPoint Last{300, 300};
    QString Failure;            // why the person's turn could not be played
    bool PersonBlocked = false; // the person's side could complete no turn
};
