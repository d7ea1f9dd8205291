// Turning a cell: taking its doors out of the grid, turning them step by step, writing them back
// and continuing the turn, the undo or the power pellet use.
#include "Game.h"

int TTorvellaGame::RotationStepCount() const
{
    // Undoing a p-step pellet use turns the cell back p steps at once.
    const int p = FState.PendingAction.Pellet;
    return FState.IsUndo && p > 1 ? p : 1;
}

void TTorvellaGame::TurnSavedDoors(int steps)
{
    for (int i = 0; i < steps; ++i)
        FState.SaveCellDoors = RotateDoorCode(FState.SaveCellDoors, FState.PendingAction.Action);
}

void TTorvellaGame::StartRotation(bool leftButtonDown)
{
    const TPoint cell = FState.PendingAction.CellCoord;
    FState.SaveCellDoors = GetCellDoors(FState.Doors, cell);
    if (!FState.AnimationsOn) {
        TurnSavedDoors(RotationStepCount());
        FinishRotationStep(leftButtonDown);
        return;
    }
    // While the walls turn on the overlay, the board shows the cell open and only
    // SaveCellDoors holds its real doors.
    FState.Animating = true;
    OpenCellDoors(FState.Doors, cell);
    FState.Animation = TAnimationRequest{};
    FState.Animation.Kind = TAnimationKind::Rotation;
    FState.Animation.Cell = cell;
    FState.Animation.Direction = FState.PendingAction.Action;
    FState.Animation.StepsPerSpin = RotationStepCount();
}

bool TTorvellaGame::aRotateFinish(bool leftButtonDown)
{
    if (!FState.Animating || FState.Animation.Kind != TAnimationKind::Rotation)
        return false;
    TurnSavedDoors(RotationStepCount());
    if (!FState.IsUndo && PelletMode() && leftButtonDown) {
        CountPelletStep(); // held down: one more spin in the same direction
        return true;
    }
    return false;
}

bool TTorvellaGame::EndRotationStep(bool leftButtonDown)
{
    if (!FState.Animating || FState.Animation.Kind != TAnimationKind::Rotation)
        return false;
    FState.Animation = TAnimationRequest{};
    FinishRotationStep(leftButtonDown);
    FState.Animating = false; // only now: the continuation ran as part of the action
    return FState.Repeating;
}

void TTorvellaGame::FinishRotationStep(bool leftButtonDown)
{
    TAction& pending = FState.PendingAction;
    WriteCellDoors(FState.Doors, pending.CellCoord, FState.SaveCellDoors);
    if (FState.IsUndo) {
        // Give back the power pellet that the undone use hid: a use of two steps or more, or a
        // red pellet's turn of the pawn's own cell. The side's first pellet of that kind comes
        // back if it is hidden, else the second.
        const bool ownCell = pending.CellCoord == FState.PawnCoord[FState.CurPawn];
        if (pending.Pellet > 1 || ownCell) {
            int i = 1 + (ownCell ? 2 : 0) + (FState.GameMode == ModeGreen ? 4 : 0);
            if (FState.ORPellets[i].Visible)
                ++i;
            FState.ORPellets[i].Visible = true;
        }
        RecordAction(-1);
        ComputeActions();
        FHistory.Undone(FState);
        return;
    }
    if (PelletMode()) {
        CountPelletStep();
        if (!FState.AnimationsOn && leftButtonDown) {
            FState.Repeating = true; // one more step every 500 ms while the button is held
            return;
        }
    }
    ContinueTurn();
}

bool TTorvellaGame::tRepeatTimer(bool leftButtonDown)
{
    if (!FState.Repeating)
        return false;
    FState.Repeating = false;
    if (leftButtonDown) {
        TurnSavedDoors(1);
        FinishRotationStep(true);
    } else {
        ContinueTurn();
    }
    return FState.Repeating;
}
