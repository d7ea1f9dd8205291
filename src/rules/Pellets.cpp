// Power pellets (several steps of one cell as one action) and the spending of yellow pellets.
#include <cstdlib>

#include "Game.h"

void TTorvellaGame::rPelletClick(int index)
{
    if (index < 1 || index > PowerPelletCount)
        return;
    const TPowerPellet& pellet = FState.ORPellets[index];
    // A pellet takes no click during a step still under way, so that step is counted in the use.
    if (!pellet.Clickable || !pellet.Visible || ActionInProgress())
        return;
    if (PelletMode()) {
        EndPelletUse(index);
        return;
    }
    if (FState.CurPawn == 0 || SideOfPowerPellet(index) != FState.GameMode)
        return;

    FState.UndoEnabled = false;
    FState.PendingAction.Pellet = 0;
    FState.PelletInUse = index;
    for (int i = 1; i <= PowerPelletCount; ++i)
        if (i != index)
            FState.ORPellets[i].Clickable = false;
    if (KindOfPowerPellet(index) == PelletOrange) {
        ComputeActions(); // the ordinary rotation candidates, without moves
    } else {
        // A red pellet turns the cell on which the pawn itself stands.
        FState.ActionRegionList = {{FState.PawnCoord[FState.CurPawn], true, false}};
    }
}

void TTorvellaGame::EndPelletUse(int index)
{
    TAction& pending = FState.PendingAction;
    const TPelletKind kind = KindOfPowerPellet(index);
    FState.PelletInUse = 0;
    const int n = std::abs(pending.Pellet) % 6;
    if (n == 0) {
        ComputeActions(); // whole turns cancel the use at no cost
        return;
    }
    pending.Action = pending.Pellet > 0 ? ActionTurnRight : ActionTurnLeft;
    pending.Pellet = n;
    // One net step is an ordinary turn for an orange pellet, which then stays.
    if (kind == PelletRed || n > 1)
        FState.ORPellets[index].Visible = false;
    FUsedPowerPellet = index;
    ContinueTurn();
}

void TTorvellaGame::CountPelletStep()
{
    TAction& pending = FState.PendingAction;
    if (pending.Pellet == 0 && PelletInUseKind() == PelletOrange) {
        // The first step fixes the cell: only it stays a candidate for the rest of the use.
        if (const TCellActionRegion* turned = FindCandidate(pending.CellCoord)) {
            const TCellActionRegion kept = *turned;
            FState.ActionRegionList = {kept};
        }
    }
    pending.Pellet += pending.Action == ActionTurnRight ? 1 : -1;
}

void TTorvellaGame::pbYPelletClick(int side)
{
    if (side < 1 || side > 2 || !FState.YStripHand[side] || FState.GameMode != side
        || FState.Players[side].NbYPellets < 1 || PelletMode() || ActionInProgress())
        return;
    FHistory.ActionStarting(FState);
    AddYPellets(-1);
    FState.PendingAction.Action = ActionYPellet;
    RecordAction(+1);
}
