// Turning the engine's actions into player commands, and giving those commands to the game.
#include "TurnSteps.h"

namespace ai {

namespace {

// A pellet use of `steps` sixths to the right, in the fewest presses: right up to three, else left.
void AddPelletPresses(TEngineAction& action, TPoint cell, int steps)
{
    // Six sixths make a full circle, so 4 to the right becomes 6 - 4 = 2 presses to the left,
    // while 3 stays 3 to the right.
    const bool right = steps <= 3;
    const int presses = right ? steps : 6 - steps;
    for (int i = 0; i < presses; ++i)
        action.Steps.push_back({TStepKind::PressZone, 0, cell, right ? ActionTurnRight : ActionTurnLeft, 0, 0});
    // The record holds the net result, the direction and the number of presses, not the steps as
    // the search counted them.
    action.Action = right ? ActionTurnRight : ActionTurnLeft;
    action.Pellet = presses;
}

} // namespace

// Replays the plays on a copy of the start, because the steps of each depend on the position just
// before it: the side, the current pawn and the pellets held. The plays must therefore come in the
// order found and belong to this start.
std::vector<TEngineAction> ActionsOfTurn(const TPosition& start, const std::vector<TPlay>& plays)
{
    std::vector<TEngineAction> actions;
    TPosition p = start;
    for (const TPlay& play : plays) {
        TEngineAction action;
        const TPoint cell = CellAt(play.Cell);
        if (play.Kind == TPlayKind::Yellow) {
            action.Action = ActionYPellet;
            action.Steps.push_back({TStepKind::YellowStrip, 0, {}, ActionNone, 0, p.Side});
        } else {
            action.Pawn = play.Pawn;
            action.Cell = cell;
            // A selection is needed only when the play's pawn is not already current, as after a
            // switch that ApplyPlay made itself.
            if (p.CurPawn != play.Pawn)
                action.Steps.push_back({TStepKind::SelectPawn, play.Pawn, {}, ActionNone, 0, 0});
            switch (play.Kind) {
            case TPlayKind::Move:
                action.Action = ActionMove;
                action.Steps.push_back({TStepKind::PressZone, 0, cell, ActionMove, 0, 0});
                break;
            case TPlayKind::Turn:
                action.Action = play.Steps == 1 ? ActionTurnRight : ActionTurnLeft;
                action.Steps.push_back({TStepKind::PressZone, 0, cell, action.Action, 0, 0});
                break;
            default: {
                // Looked up before ApplyPlay below, while the position still holds the pellet
                // about to be used.
                const int pellet = p.PowerPelletOf(play.Kind == TPlayKind::Red ? PelletRed : PelletOrange);
                action.PowerPellet = pellet;
                action.Steps.push_back({TStepKind::PowerPellet, 0, {}, ActionNone, pellet, 0});
                AddPelletPresses(action, cell, play.Steps);
                // The second click on the same pellet ends its use; without it the pellet would
                // stay armed for the steps that follow.
                action.Steps.push_back({TStepKind::PowerPellet, 0, {}, ActionNone, pellet, 0});
                break;
            }
            }
        }
        // Must come after the steps are built and before the next play is read.
        ApplyPlay(p, play);
        actions.push_back(std::move(action));
    }
    return actions;
}

// A press acts on whatever was pointed at last, so pointing comes first in both mouse cases.
void ApplyStep(TTorvellaGame& game, const TStep& step)
{
    switch (step.Kind) {
    case TStepKind::SelectPawn:
        game.PointPawn(step.Pawn);
        game.FormMouseDown();
        return;
    case TStepKind::PressZone:
        game.PointZone(step.Cell, step.Action);
        game.FormMouseDown();
        return;
    case TStepKind::PowerPellet:
        game.rPelletClick(step.Pellet);
        return;
    case TStepKind::YellowStrip:
        game.pbYPelletClick(step.Side);
        return;
    }
}

void FinishAction(TTorvellaGame& game)
{
    // Each round ends one animation or one repeat; an action has at most a few.
    for (int guard = 0; guard < 16; ++guard) {
        const TGameState& s = game.State();
        if (s.Animating && s.Animation.Kind == TAnimationKind::Glide) {
            game.EndGlide();
        } else if (s.Animating) {
            // The loop bodies are empty because the calls do the work: each advances the spin or
            // the repeat and returns true while more is to come. The false argument tells them the
            // button is released.
            while (game.aRotateFinish(false)) {
            }
            if (game.EndRotationStep(false))
                while (game.tRepeatTimer(false)) {
                }
        } else if (s.Repeating) {
            // A repeat can be pending with no animation running, so it is drained here on its own.
            while (game.tRepeatTimer(false)) {
            }
        } else {
            // Neither animating nor repeating: the game is ready for the next step.
            return;
        }
    }
}

} // namespace ai
