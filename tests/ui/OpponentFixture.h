// A shown main window playing against the computer: the person's turns are chosen by the engine and
// given with the mouse on the real window; the computer's pauses are shortened to keep tests quick.
#pragma once

#include <QTest>
#include <optional>

#include "../rules/Invariants.h"
#include "Engine.h"
#include "WindowFixture.h"

struct TOpponentFixture : TWindowFixture {
    // item: the cbOpponent item (1 facile, 2 moyen, 3 fort); stateHome as TWindowFixture's.
    explicit TOpponentFixture(int item, bool animations = false, unsigned seed = 7, const QString& stateHome = {})
        : TWindowFixture({700, 480}, seed, stateHome)
    {
        Pace(30, 30, 10);
        W.Board().SeedComputer(seed);
        W.Animation()->setChecked(animations);
        W.Opponent()->setCurrentIndex(item);
        W.Play()->click();
    }

    // The computer's pauses (ms): before it takes over, before each step with animations on and off.
    void Pace(int takeOver, int indicator, int quickIndicator)
    {
        TakeOver = takeOver;
        Indicator = indicator;
        QuickIndicator = quickIndicator;
        W.Board().SetComputerPauses(TakeOver, Indicator, QuickIndicator);
    }
    void PaceTakeOver(int ms) { Pace(ms, Indicator, QuickIndicator); }
    void PaceSteps(int indicator, int quickIndicator) { Pace(TakeOver, indicator, quickIndicator); }

    const TGameState& S() const { return W.State(); }
    const TBoardGeometry& G() const { return W.Geometry(); }
    bool ComputerPlaying() const { return W.Board().ComputerPlaying(); }
    // A glide or a rotation is on screen.
    bool Gliding() const { return W.Find<QTimer>("tMove")->isActive(); }
    bool Rotating() const { return W.Find<QTimer>("tRotate")->isActive() || W.RotationOverlay()->isVisible(); }

    // --- The pointer, with real events on the widget under it ---------------------------------------
    void MoveTo(QPoint target) { W.MoveTo(target); }
    void ClickAt(QPoint target) { W.ClickAt(target); }
    QPoint PawnPoint(int pawn) const { return W.PawnPoint(pawn); }
    Qt::CursorShape CursorAt(QPoint point) const { return W.CursorAt(point); }
    bool WaitIdle(int ms = 10000) const { return W.WaitIdle(ms); }
    bool WaitComputer(int ms = 20000) const { return W.WaitComputer(ms); }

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
            W.ClickPawn(step.Pawn);
            return;
        case ai::TStepKind::PressZone:
            W.ClickZone(step.Cell, step.Action);
            return;
        case ai::TStepKind::PowerPellet:
            W.ClickPellet(step.Pellet);
            return;
        case ai::TStepKind::YellowStrip:
            QTest::mouseClick(W.Strip(step.Side), Qt::LeftButton, Qt::NoModifier, W.Strip(step.Side)->rect().center());
            return;
        }
    }

    // Opens the game with Blue's pawn 1 and plays Blue's first turn: the computer then takes over.
    bool OpenAndPlayFirstTurn(std::uint32_t seed = 1)
    {
        ClickAt(PawnPoint(1));
        return S().GameMode == ModeBlue && PersonTurn(ai::TLevel::Facile, seed);
    }

    int Warnings() const
    {
        int n = 0;
        for (TMsgType kind : Sink.Kinds)
            n += kind == mtWarning;
        return n;
    }

    QString Failure;            // why the person's turn could not be played
    bool PersonBlocked = false; // the person's side could complete no turn
    int TakeOver = 0, Indicator = 0, QuickIndicator = 0;
};
