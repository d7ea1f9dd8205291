// Taking back the last record of the side with the hand, by replaying the opposite action.
#include <algorithm>

#include "Game.h"

void TTorvellaGame::btnUndoClick()
{
    const int side = FState.GameMode;
    if (!FState.UndoEnabled || ActionInProgress() || PelletMode() || (side != ModeBlue && side != ModeGreen)
        || FState.Players[side].Actions.empty())
        return;
    FState.UndoEnabled = false;
    TAction& pending = FState.PendingAction;
    pending = FState.Players[side].Actions.back();

    switch (pending.Action) {
    case ActionYPellet:
        AddYPellets(+1);
        break;
    case ActionTurnLeft:
    case ActionTurnRight:
        FState.IsUndo = true;
        SetCurPawn(pending.Pawn);
        pending.Action = pending.Action == ActionTurnLeft ? ActionTurnRight : ActionTurnLeft;
        StartRotation(false); // its end removes the record and gives back a hidden pellet
        return;
    case ActionMove: {
        FState.IsUndo = true;
        SetCurPawn(pending.Pawn);
        if (pending.Pellet > 0) {
            // The pellet that the move picked up lies, negated, under the pawn's present cell.
            const TPoint here = FState.PawnCoord[FState.CurPawn];
            for (int i = 1; i <= YPelletCount; ++i)
                if (FState.YPelletsCoord[i] == TPoint{-here.X, here.Y}) {
                    FState.YPelletsCoord[i].X = here.X;
                    AddYPellets(-1);
                    break;
                }
        }
        SetCurPawn(-1);
        break;
    }
    default:
        return;
    }
    RecordAction(-1);
    // Taking back a yellow pellet can bring the count back to one while the current pawn made every
    // action of the turn: as after an action, the other pawn must make the last one.
    const TActionList& actions = FState.Players[side].Actions;
    const auto acted = std::find_if(actions.begin(), actions.end(),
                                    [](const TAction& a) { return a.Action != ActionYPellet; });
    if (MustSwitchPawn() && acted != actions.end() && acted->Pawn == FState.CurPawn)
        SwitchToOtherPawn();
    else
        ComputeActions();
    FHistory.Undone(FState);
}
