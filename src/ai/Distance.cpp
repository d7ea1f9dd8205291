// Shortest ways to the goal cells on the door grid, where a closed edge costs the turns that open it.
#include "Distance.h"

#include <algorithm>
#include <array>

namespace ai {

namespace {

// The fewest sixth-turns, either way, that bring a door of `code` onto code bit `bit`.
struct TOpeningTable {
    std::array<std::array<std::uint8_t, 6>, 64> Steps{};
    constexpr TOpeningTable()
    {
        for (int code = 0; code < 64; ++code)
            for (int bit = 0; bit < 6; ++bit) {
                int best = 255;
                for (int k = 0; k < 6; ++k)
                    if ((code >> ((bit + k) % 6)) & 1)
                        best = std::min(best, std::min(k, 6 - k));
                Steps[static_cast<std::size_t>(code)][static_cast<std::size_t>(bit)] = std::uint8_t(best);
            }
    }
};
constexpr TOpeningTable Opening;

// Neighbour k of a cell shares the cell's door code bit Bit[k]; the neighbour sees it as bit (Bit[k] + 3) % 6.
constexpr int Dx[6] = {0, 1, 1, 0, -1, -1};
constexpr int Dy[6] = {-1, -1, 0, 1, 1, 0};
constexpr int Bit[6] = {5, 4, 3, 2, 1, 0};

using TDistances = std::array<int, BoardDimension * BoardDimension>;

struct TCodes {
    std::array<std::uint8_t, BoardDimension * BoardDimension> Code{};
    std::array<bool, BoardDimension * BoardDimension> Turnable{};
};

// The door codes of every board cell, border cells read edge by edge.
void ReadCodes(const TPosition& p, const TCellSet& fixed, TCodes& codes)
{
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x) {
            const TPoint c{x, y};
            if (!IsBoardCell(c))
                continue;
            const int i = CellIndex(c);
            std::uint8_t code = p.Doors[c] & 7;
            if (IsBoardCell({x + 1, y}) && (p.Doors[TPoint{x + 1, y}] & DoorLowerLeft))
                code |= 8;
            if (IsBoardCell({x + 1, y - 1}) && (p.Doors[TPoint{x + 1, y - 1}] & DoorDown))
                code |= 16;
            if (IsBoardCell({x, y - 1}) && (p.Doors[TPoint{x, y - 1}] & DoorLowerRight))
                code |= 32;
            codes.Code[static_cast<std::size_t>(i)] = code;
            codes.Turnable[static_cast<std::size_t>(i)] =
                IsInnerCell(c) && code != 0 && code != AllDoorsOpen && !fixed.Has(i);
        }
}

int OpenCost(const TCodes& codes, int cell, int bit)
{
    const std::uint8_t code = codes.Code[static_cast<std::size_t>(cell)];
    if ((code >> bit) & 1)
        return 0;
    return codes.Turnable[static_cast<std::size_t>(cell)] ? Opening.Steps[code][static_cast<std::size_t>(bit)]
                                                          : Unreachable;
}

// Dijkstra from one goal cell, backwards: the cost of entering a cell from its neighbour is one
// step plus the turns that open the shared edge, on the entered cell or, one dearer, on the one left.
void FromGoal(const TCodes& codes, TPoint goal, TDistances& dist)
{
    dist.fill(Unreachable);
    // A bucket queue: edge costs are small, so distances are settled in increasing order.
    constexpr int MaxDistance = 512;
    std::array<std::uint8_t, BoardDimension * BoardDimension> done{};
    std::array<std::array<std::uint8_t, 128>, 8> buckets;
    std::array<int, 8> sizes{};
    const int start = CellIndex(goal);
    dist[static_cast<std::size_t>(start)] = 0;
    buckets[0][0] = std::uint8_t(start);
    sizes[0] = 1;
    int pending = 1;
    for (int d = 0; pending > 0 && d < MaxDistance; ++d) {
        auto& bucket = buckets[static_cast<std::size_t>(d % 8)];
        int& size = sizes[static_cast<std::size_t>(d % 8)];
        for (int b = 0; b < size; ++b) {
            const int n = bucket[static_cast<std::size_t>(b)];
            --pending;
            if (done[static_cast<std::size_t>(n)] || dist[static_cast<std::size_t>(n)] != d)
                continue;
            done[static_cast<std::size_t>(n)] = 1;
            const TPoint nc = CellAt(n);
            for (int k = 0; k < 6; ++k) {
                const TPoint ac{nc.X + Dx[k], nc.Y + Dy[k]};
                if (!IsBoardCell(ac))
                    continue;
                const int a = CellIndex(ac);
                if (done[static_cast<std::size_t>(a)])
                    continue;
                // The pawn on `a` enters `n`: edge bit Bit[k] of n, (Bit[k] + 3) % 6 of a.
                const int open = std::min(OpenCost(codes, n, Bit[k]), OpenCost(codes, a, (Bit[k] + 3) % 6) + 1);
                if (open >= Unreachable)
                    continue;
                const int candidate = d + 1 + open;
                if (candidate < dist[static_cast<std::size_t>(a)]) {
                    dist[static_cast<std::size_t>(a)] = candidate;
                    auto& target = buckets[static_cast<std::size_t>(candidate % 8)];
                    target[static_cast<std::size_t>(sizes[static_cast<std::size_t>(candidate % 8)]++)] =
                        std::uint8_t(a);
                    ++pending;
                }
            }
        }
        size = 0;
    }
}

} // namespace

int RaceDistance(const TPosition& p, int side, const TCellSet& fixed)
{
    TCodes codes;
    ReadCodes(p, fixed, codes);
    const int otherFirst = side == 1 ? 3 : 1;
    TDistances toFirst, toSecond;
    FromGoal(codes, PawnStartCells[otherFirst], toFirst);
    FromGoal(codes, PawnStartCells[otherFirst + 1], toSecond);
    const int first = side == 1 ? 1 : 3;
    const auto at = [&](const TDistances& d, int pawn) {
        return d[static_cast<std::size_t>(p.Pawn[static_cast<std::size_t>(pawn - 1)])];
    };
    return std::min(at(toFirst, first) + at(toSecond, first + 1), at(toSecond, first) + at(toFirst, first + 1));
}

} // namespace ai
