// Test support: a seeded game whose turns the engine plays through the rules' commands, one step at
// a time, with a check after every step.
#pragma once

#include <functional>
#include <string>

#include "Engine.h"
#include "TestGame.h"

class TEngineGame {
public:
    explicit TEngineGame(unsigned seed) : Test(seed, false) { Test.Deal(); }

    TTestGame Test;

    const TGameState& S() const { return Test.S(); }
    bool Won() const
    {
        for (const TShownMessage& m : Test.Messages.Shown)
            if (m.Kind == mtFlag)
                return true;
        return false;
    }

    // The side that acts next; on a dealt board, `opener`.
    int Side(int opener = 1) const { return S().GameMode == ModeDealt ? opener : ai::SideToAct(S()); }

    // Chooses and plays one turn; `check` runs after every step and returns an empty text or a failure.
    // Returns the engine's outcome, or Cancelled with Failure set when a step went wrong.
    // `afterAction` runs once each action's steps are played, with the turn and the action's index.
    ai::TOutcome PlayTurn(ai::TLevel level, std::uint32_t seed, int opener = 1,
                          const std::function<std::string()>& check = {},
                          const std::function<std::string(const ai::TEngineTurn&, std::size_t)>& afterAction = {})
    {
        const int side = Side(opener);
        const ai::TEngineTurn turn = ai::ChooseTurn(S(), side, level, seed);
        if (turn.Outcome != ai::TOutcome::Turn)
            return turn.Outcome;
        for (std::size_t index = 0; index < turn.Actions.size(); ++index) {
            for (const ai::TStep& step : turn.Actions[index].Steps) {
                const TGameState before = S();
                Test.Messages.Shown.clear();
                ai::ApplyStep(Test.Game, step);
                ai::FinishAction(Test.Game);
                if (S() == before)
                    return Fail("a step of " + std::string(ai::LevelName(level)) + " was refused");
                for (const TShownMessage& m : Test.Messages.Shown)
                    if (m.Kind != mtFlag)
                        return Fail("a step raised the message \"" + m.Text + "\"");
                if (Won())
                    return afterAction ? Fail(afterAction(turn, index)) : ai::TOutcome::Turn;
                if (check)
                    if (const std::string problem = check(); !problem.empty())
                        return Fail(problem);
            }
            if (afterAction)
                if (const std::string problem = afterAction(turn, index); !problem.empty())
                    return Fail(problem);
        }
        // The budget is spent and the hand passes: the side has nothing left and no pawn selected.
        if (S().Players[side].RemainingActions != 0 || S().CurPawn != 0)
            return Fail("the turn ended with " + std::to_string(S().Players[side].RemainingActions) + " actions left");
        return ai::TOutcome::Turn;
    }

    std::string Failure;

private:
    // An empty text is no failure.
    ai::TOutcome Fail(const std::string& what)
    {
        Failure = what;
        return what.empty() ? ai::TOutcome::Turn : ai::TOutcome::Cancelled;
    }
};
