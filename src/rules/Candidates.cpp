// The candidate actions of the current pawn, and which power pellets its side may click.
#include <algorithm>

#include "Game.h"

namespace {

// The six neighbours in list order (clockwise on screen from the upper-left), each with the grid
// bit of the edge between the pawn's cell and it: an upper edge of the pawn's cell is stored in the
// neighbour's byte, a lower edge in the pawn cell's own.
struct TNeighbour {
    int Dx, Dy;
    bool InNeighbourByte;
    std::uint8_t Door;
};
constexpr TNeighbour Neighbours[] = {
    {0, -1, true, DoorLowerRight},  // upper-left
    {1, -1, true, DoorDown},        // up
    {1, 0, true, DoorLowerLeft},    // upper-right
    {0, 1, false, DoorLowerRight},  // lower-right
    {-1, 1, false, DoorDown},       // down
    {-1, 0, false, DoorLowerLeft},  // lower-left
};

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

    for (const TNeighbour& n : Neighbours) {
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
