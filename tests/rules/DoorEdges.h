// Test-side reading and writing of single doors between two neighbouring cells, independent of the game's code.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "Cell.h"
#include "DoorGrid.h"

// The six neighbours in the order the candidates are listed: clockwise on screen from the upper-left.
inline constexpr std::array<TPoint, 6> NeighbourSteps{{{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}}};

constexpr TPoint Plus(TPoint a, TPoint d) { return {a.X + d.X, a.Y + d.Y}; }
constexpr bool InGrid(TPoint c) { return c.X >= 0 && c.X <= 9 && c.Y >= 0 && c.Y <= 9; }

// Where the edge from a towards its neighbour a + d is stored: a lower edge of a, or a lower edge of the neighbour.
struct TEdgeSlot {
    TPoint Cell;
    std::uint8_t Bit;
};
constexpr TEdgeSlot EdgeSlot(TPoint a, TPoint d)
{
    const TPoint b = Plus(a, d);
    if (d.X == 0 && d.Y == -1) return {b, DoorLowerRight}; // upper-left of a
    if (d.X == 1 && d.Y == -1) return {b, DoorDown};       // up
    if (d.X == 1 && d.Y == 0) return {b, DoorLowerLeft};   // upper-right
    if (d.X == 0 && d.Y == 1) return {a, DoorLowerRight};  // lower-right
    if (d.X == -1 && d.Y == 1) return {a, DoorDown};       // down
    return {a, DoorLowerLeft};                             // lower-left
}

// Whether the edge between a and its neighbour a + d is open; an edge with no byte in the grid is a wall.
inline bool DoorOpen(const TDoors& doors, TPoint a, TPoint d)
{
    const TEdgeSlot slot = EdgeSlot(a, d);
    return InGrid(slot.Cell) && (doors[slot.Cell] & slot.Bit) != 0;
}

inline void SetDoor(TDoors& doors, TPoint a, TPoint d, bool open)
{
    const TEdgeSlot slot = EdgeSlot(a, d);
    if (open)
        doors[slot.Cell] |= slot.Bit;
    else
        doors[slot.Cell] &= static_cast<std::uint8_t>(~slot.Bit);
}

// The door code of a cell read edge by edge: bit k for the edge k of the counterclockwise order
// lower-left, down, lower-right, upper-right, up, upper-left (the neighbour steps taken backwards).
inline std::uint8_t DoorCodeOf(const TDoors& doors, TPoint c)
{
    std::uint8_t code = 0;
    for (int k = 0; k < 6; ++k)
        if (DoorOpen(doors, c, NeighbourSteps[static_cast<std::size_t>(5 - k)]))
            code |= static_cast<std::uint8_t>(1 << k);
    return code;
}

inline void SetDoorCode(TDoors& doors, TPoint c, std::uint8_t code)
{
    for (int k = 0; k < 6; ++k)
        SetDoor(doors, c, NeighbourSteps[static_cast<std::size_t>(5 - k)], (code >> k) & 1);
}

inline int DoorCount(const TDoors& doors, TPoint c)
{
    int n = 0;
    for (TPoint d : NeighbourSteps)
        n += DoorOpen(doors, c, d) ? 1 : 0;
    return n;
}

// A grid of random doors between board cells, none off the board: positions for tests.
inline TDoors RandomBoardDoors(std::mt19937& generator)
{
    TDoors doors;
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x) {
            const TPoint c{x, y};
            if (!IsBoardCell(c))
                continue;
            doors[c] = static_cast<std::uint8_t>(generator() % 8);
            for (TPoint d : {TPoint{0, 1}, TPoint{-1, 1}, TPoint{-1, 0}})
                if (!IsBoardCell(Plus(c, d)))
                    SetDoor(doors, c, d, false);
        }
    return doors;
}
