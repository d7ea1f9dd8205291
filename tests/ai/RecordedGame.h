// Test support: a game the engine plays turn by turn through the rules, keeping the states the
// history and the records are checked against, and now and then taking an action back and making it again.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Engine.h"
#include "TestGame.h"

class TRecordedGame {
public:
    explicit TRecordedGame(unsigned seed, int dealNumber) : Test(seed, false)
    {
        Test.Game.PlayNumberedDeal(dealNumber);
        Test.Messages.OnShow = [this] { AtMessage = Test.S(); };
    }

    struct TTurn {
        int Side = 0;
        TGameState Start;                       // the state its side took the hand from
        std::vector<TGameState> BeforeAction;   // after the action's selection, before the action
        std::vector<bool> Yellow;               // the action was a yellow pellet given
    };

    TTestGame Test;
    std::vector<TTurn> Turns;
    TGameState AtMessage; // the state when the last message showed: the winning move's
    std::string Failure;
    bool Blocked = false; // the last side to play could not complete a turn

    const TGameState& S() const { return Test.S(); }
    bool Won() const
    {
        for (const TShownMessage& m : Test.Messages.Shown)
            if (m.Kind == mtFlag)
                return true;
        return false;
    }

    // Plays one turn of `side` at `level`. After an action, one time in `undoEvery` (0: never) it is
    // taken back and made again. `afterAction` runs after each action (and each undo) and returns a failure or
    // nothing. False on a failure; true with Blocked set when the side cannot complete a turn.
    bool PlayTurn(int side, ai::TLevel level, std::uint32_t seed, std::mt19937& pick, unsigned undoEvery,
                  const std::function<std::string()>& afterAction)
    {
        const ai::TEngineTurn turn = ai::ChooseTurn(S(), side, level, seed);
        Blocked = turn.Outcome == ai::TOutcome::Blocked; // the game ends there, the side shut in
        if (Blocked)
            return true;
        if (turn.Outcome != ai::TOutcome::Turn)
            return Fail("the engine found no turn");
        Turns.push_back({side, S(), {}, {}});
        for (const ai::TEngineAction& action : turn.Actions) {
            if (!Play(action, side, true))
                return false;
            if (Won())
                return Fail(afterAction());
            if (!Fail(afterAction()))
                return false;
            if (undoEvery != 0 && pick() % undoEvery == 0) {
                const std::size_t records = S().Players[side].Actions.size();
                Test.Undo();
                if (S().Players[side].Actions.size() + 1 != records)
                    return Fail("the undo was refused");
                if (!Fail(afterAction()) || !Play(action, side, false) || !Fail(afterAction()))
                    return false;
            }
        }
        return true;
    }

private:
    // An empty text is no failure.
    bool Fail(const std::string& what)
    {
        if (!what.empty() && Failure.empty())
            Failure = what;
        return what.empty();
    }

    // The action's steps; after an undo the pawn may need selecting again, and the undo may have shown
    // the other pellet of the kind than the one hidden, which is then the one to use.
    bool Play(const ai::TEngineAction& action, int side, bool first)
    {
        if (action.Pawn != 0 && S().CurPawn != action.Pawn) {
            Test.Game.PointPawn(action.Pawn);
            Test.Game.FormMouseDown();
        }
        const std::size_t records = S().Players[side].Actions.size(); // the hand-over clears them
        if (first) {
            Turns.back().BeforeAction.push_back(S());
            Turns.back().Yellow.push_back(action.Action == ActionYPellet);
        }
        for (ai::TStep step : action.Steps) {
            if (step.Kind == ai::TStepKind::SelectPawn)
                continue;
            if (step.Kind == ai::TStepKind::PowerPellet && !S().ORPellets[step.Pellet].Visible)
                step.Pellet += step.Pellet % 2 ? 1 : -1;
            ai::ApplyStep(Test.Game, step);
            ai::FinishAction(Test.Game);
        }
        if (!Won() && S().Players[side].Actions.size() != records + 1)
            return Fail("a step of the action was refused");
        return true;
    }
};
