// The door grid: one byte per cell holding the doors of its three lower edges, and the
// six-bit door code that gathers all six edges of an inner cell.
#pragma once

#include <array>
#include <cstdint>

#include "Cell.h"
#include "Records.h"

// Bits of a cell's own byte; a set bit is an open door.
constexpr std::uint8_t DoorLowerLeft = 1;  // shared with (x-1, y)
constexpr std::uint8_t DoorDown = 2;       // shared with (x-1, y+1)
constexpr std::uint8_t DoorLowerRight = 4; // shared with (x, y+1)

// Door code bits go round the hexagon counterclockwise on screen:
// 0 lower-left, 1 down, 2 lower-right, 3 upper-right, 4 up, 5 upper-left.
constexpr std::uint8_t AllDoorsOpen = 63;

struct TDoors {
    std::array<std::uint8_t, BoardDimension * BoardDimension> Bytes{};

    std::uint8_t& operator[](TPoint c) { return Bytes[static_cast<std::size_t>(c.Y * BoardDimension + c.X)]; }
    std::uint8_t operator[](TPoint c) const { return Bytes[static_cast<std::size_t>(c.Y * BoardDimension + c.X)]; }
    friend bool operator==(const TDoors&, const TDoors&) = default;
};

// The six neighbours of a cell in candidate-list order (clockwise on screen from the upper-left),
// each with the grid bit of the edge between the cell and it: an upper edge of the cell is stored in
// the neighbour's byte, a lower edge in the cell's own.
struct TNeighbourEdge {
    int Dx, Dy;
    bool InNeighbourByte;
    std::uint8_t Door;
};
constexpr TNeighbourEdge NeighbourEdges[] = {
    {0, -1, true, DoorLowerRight},  // upper-left
    {1, -1, true, DoorDown},        // up
    {1, 0, true, DoorLowerLeft},    // upper-right
    {0, 1, false, DoorLowerRight},  // lower-right
    {-1, 1, false, DoorDown},       // down
    {-1, 0, false, DoorLowerLeft},  // lower-left
};

// The six-bit door code of an inner cell.
std::uint8_t GetCellDoors(const TDoors& doors, TPoint cell);

// Writes a door code back: the cell's byte as a whole, one bit in each of the three upper neighbours.
void WriteCellDoors(TDoors& doors, TPoint cell, std::uint8_t code);

// Opens all six edges of an inner cell, touching only those edges' bits.
void OpenCellDoors(TDoors& doors, TPoint cell);

// One sixth of a turn of a door code: ActionTurnLeft counterclockwise, otherwise clockwise.
std::uint8_t RotateDoorCode(std::uint8_t code, TActionType direction);
