// Door codes: reading the six edges of a cell, turning them, writing them back.
#include "DoorGrid.h"

namespace {

// The three upper edges of (x, y) are lower edges of its neighbours; code bits 3, 4, 5.
struct TUpperEdge {
    int Dx, Dy;
    std::uint8_t NeighbourBit;
    int CodeBit;
};
constexpr TUpperEdge UpperEdges[] = {
    {1, 0, DoorLowerLeft, 3},  // upper-right
    {1, -1, DoorDown, 4},      // up
    {0, -1, DoorLowerRight, 5} // upper-left
};

} // namespace

std::uint8_t GetCellDoors(const TDoors& doors, TPoint cell)
{
    std::uint8_t code = doors[cell] & 7;
    for (const TUpperEdge& edge : UpperEdges)
        if (doors[{cell.X + edge.Dx, cell.Y + edge.Dy}] & edge.NeighbourBit)
            code |= static_cast<std::uint8_t>(1 << edge.CodeBit);
    return code;
}

void WriteCellDoors(TDoors& doors, TPoint cell, std::uint8_t code)
{
    doors[cell] = code & 7;
    for (const TUpperEdge& edge : UpperEdges) {
        std::uint8_t& neighbour = doors[{cell.X + edge.Dx, cell.Y + edge.Dy}];
        if (code & (1 << edge.CodeBit))
            neighbour |= edge.NeighbourBit;
        else
            neighbour &= static_cast<std::uint8_t>(~edge.NeighbourBit);
    }
}

void OpenCellDoors(TDoors& doors, TPoint cell)
{
    WriteCellDoors(doors, cell, AllDoorsOpen);
}

std::uint8_t RotateDoorCode(std::uint8_t code, TActionType direction)
{
    code &= AllDoorsOpen;
    if (direction == ActionTurnLeft)
        return static_cast<std::uint8_t>(((code << 1) | (code >> 5)) & AllDoorsOpen);
    return static_cast<std::uint8_t>((code >> 1) | ((code & 1) << 5));
}
