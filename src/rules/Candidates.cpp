// The candidate actions of the current pawn, and which power pellets its side may click.
#include <algorithm>

#include "Game.h"

namespace {

// A cell that the other side turned in its last turn cannot be turned back in this one.
bool TurnedByOtherSide(const TActionList& otherSideActions, TPoint cell)
{
    return std::any_of(otherSideActions.begin(), otherSideActions.end(), [cell](const TAction& a) {
        return a.CellCoord == cell && (a.Action == ActionTurnLeft || a.Action == ActionTurnRight);
    });
}

} // namespace

void TTorvellaGame::ComputeActions()
{
    FState.ActionRegionList.clear();
    if (FState.CurPawn == 0)
        return;

    const TPoint pawnCell = FState.PawnCoord[FState.CurPawn];
    const bool pelletMode = PelletMode();
    const TActionList& otherSideActions = FState.Players[OtherSide(FState.GameMode)].Actions;
    const TDoors& doors = FState.Doors;
    bool noRotation = true;

    for (const TNeighbourEdge& n : NeighbourEdges) {
        const TPoint cell{pawnCell.X + n.Dx, pawnCell.Y + n.Dy};
        if (!IsBoardCell(cell))
            continue;
        const bool occupied = std::any_of(FState.PawnCoord.Items.begin(), FState.PawnCoord.Items.end(),
                                          [cell](TPoint p) { return p == cell; });
        if (occupied)
            continue;

        // A pellet only turns cells.
        const bool moveAllowed = !pelletMode && (doors[n.InNeighbourByte ? cell : pawnCell] & n.Door);

        bool rotateAllowed = IsInnerCell(cell);
        if (rotateAllowed) {
            const std::uint8_t code = GetCellDoors(doors, cell);
            if (code == 0)
                continue; // a cell without doors can be neither entered nor turned
            if (code == AllDoorsOpen || TurnedByOtherSide(otherSideActions, cell))
                rotateAllowed = false; // turning all six doors changes nothing
            if (rotateAllowed)
                noRotation = false;
        }
        if (!rotateAllowed && !moveAllowed)
            continue;
        FState.ActionRegionList.push_back({cell, rotateAllowed, moveAllowed});
    }

    if (pelletMode)
        return;
    const int first = FState.GameMode == ModeGreen ? 5 : 1;
    const bool redUsable = IsInnerCell(pawnCell) && GetCellDoors(doors, pawnCell) != 0;
    FState.ORPellets[first].Clickable = !noRotation;
    FState.ORPellets[first + 1].Clickable = !noRotation;
    FState.ORPellets[first + 2].Clickable = redUsable;
    FState.ORPellets[first + 3].Clickable = redUsable;
}
