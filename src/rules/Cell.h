// Cells of the diamond board: coordinates, neighbours and the cells the rules name.
#pragma once

#include <array>

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A fixed-size array indexed from 1, as sides (1..2), pawns (1..4) and pellets (1..8) are.
template <typename T, int N>
struct TArray1 {
    std::array<T, N> Items{};
    constexpr T& operator[](int i) { return Items[static_cast<std::size_t>(i - 1)]; }
    constexpr const T& operator[](int i) const { return Items[static_cast<std::size_t>(i - 1)]; }
    static constexpr int Count = N;
    friend bool operator==(const TArray1&, const TArray1&) = default;
};

constexpr int BoardDimension = 10;

// The 98 cells: the 10 x 10 rhombus without its two acute corners (0,0) and (9,9).
constexpr bool IsBoardCell(TPoint c)
{
    return c.X >= 0 && c.X <= 9 && c.Y >= 0 && c.Y <= 9 && !(c.X == 0 && c.Y == 0) && !(c.X == 9 && c.Y == 9);
}

// Only inner cells turn: all six of their neighbours are board cells.
constexpr bool IsInnerCell(TPoint c)
{
    return c.X >= 1 && c.X <= 8 && c.Y >= 1 && c.Y <= 8;
}

constexpr int PawnCount = 4;
constexpr int YPelletCount = 8;
constexpr int PowerPelletCount = 8;

// Pawns 1 and 2 are Blue's (side 1), 3 and 4 Green's (side 2).
constexpr int SideOfPawn(int pawn) { return pawn <= 2 ? 1 : 2; }
constexpr int PartnerOf(int pawn) { return pawn <= 2 ? 3 - pawn : 7 - pawn; }
constexpr int OtherSide(int side) { return 3 - side; }

constexpr TArray1<TPoint, PawnCount> PawnStartCells{{{{1, 0}, {0, 1}, {9, 8}, {8, 9}}}};
constexpr TArray1<TPoint, YPelletCount> YPelletStartCells{
    {{{8, 1}, {1, 8}, {4, 4}, {5, 5}, {5, 1}, {8, 4}, {1, 5}, {4, 8}}}};

// A side's goal is the other side's two start cells.
constexpr bool IsGoalCell(int side, TPoint c)
{
    const int first = side == 1 ? 3 : 1;
    return c == PawnStartCells[first] || c == PawnStartCells[first + 1];
}
