// Shortest ways to the goal cells on the door grid, where a closed edge costs the turns that open it.
#include "Distance.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ai {

namespace {

constexpr int CellCount = BoardDimension * BoardDimension;
constexpr std::uint8_t NoCell = 255;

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

// The fewest sixth-turns, either way, after which `code` has a door on bit `in` and on one of the
// bits of `exits`: a cell turned to let a pawn in must still let it out by one of its ways on.
struct TBothTable {
    std::array<std::array<std::array<std::uint8_t, 64>, 6>, 64> Steps{};
    constexpr TBothTable()
    {
        for (int code = 0; code < 64; ++code)
            for (int in = 0; in < 6; ++in) {
                // For each way out alone, then for each set of ways out: the best of its members.
                std::array<int, 6> single{};
                for (int out = 0; out < 6; ++out) {
                    single[static_cast<std::size_t>(out)] = 255;
                    for (int k = 0; k < 6; ++k)
                        if (((code >> ((in + k) % 6)) & 1) && ((code >> ((out + k) % 6)) & 1))
                            single[static_cast<std::size_t>(out)] =
                                std::min(single[static_cast<std::size_t>(out)], std::min(k, 6 - k));
                }
                auto& row = Steps[static_cast<std::size_t>(code)][static_cast<std::size_t>(in)];
                row[0] = 255;
                for (int exits = 1; exits < 64; ++exits) {
                    const int lowest = std::countr_zero(unsigned(exits));
                    row[static_cast<std::size_t>(exits)] = std::uint8_t(std::min<int>(
                        row[static_cast<std::size_t>(exits & (exits - 1))], single[static_cast<std::size_t>(lowest)]));
                }
            }
    }
};
constexpr TBothTable BothOpen;

// Neighbour k of a cell lies across the cell's code bit 5 - k; the neighbour sees that edge as bit (8 - k) % 6.
constexpr int Dx[6] = {0, 1, 1, 0, -1, -1};
constexpr int Dy[6] = {-1, -1, 0, 1, 1, 0};

struct TNeighbourTable {
    std::array<std::array<std::uint8_t, 6>, CellCount> Cell{};
    constexpr TNeighbourTable()
    {
        for (int i = 0; i < CellCount; ++i)
            for (int k = 0; k < 6; ++k) {
                const TPoint c = CellAt(i), n{c.X + Dx[k], c.Y + Dy[k]};
                Cell[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
                    IsBoardCell(c) && IsBoardCell(n) ? std::uint8_t(CellIndex(n)) : NoCell;
            }
    }
};
constexpr TNeighbourTable Neighbours;

// What entering or leaving each board cell across each of its code bits costs: 0 through an open
// door, else the fewest turns that open one there, or Unreachable for a cell that does not turn.
struct TCodes {
    std::array<std::uint8_t, CellCount> Code{};
    std::array<std::array<std::uint16_t, 6>, CellCount> Open{};
};

// The door codes of every board cell, an upper edge being a lower edge of a neighbour, and what
// opening each edge costs. With `doorless` above 0 a cell without doors opens each at that many actions.
void ReadCodes(const TDoors& doors, const TCellSet& fixed, int doorless, TCodes& codes)
{
    for (int i = 0; i < CellCount; ++i) {
        const auto& n = Neighbours.Cell[static_cast<std::size_t>(i)];
        std::uint8_t code = doors.Bytes[static_cast<std::size_t>(i)] & 7;
        if (n[2] != NoCell && (doors.Bytes[n[2]] & DoorLowerLeft))
            code |= 8;
        if (n[1] != NoCell && (doors.Bytes[n[1]] & DoorDown))
            code |= 16;
        if (n[0] != NoCell && (doors.Bytes[n[0]] & DoorLowerRight))
            code |= 32;
        codes.Code[static_cast<std::size_t>(i)] = code;
        const bool turnable =
            IsInnerCell(CellAt(i)) && (code != 0 || doorless > 0) && code != AllDoorsOpen && !fixed.Has(i);
        for (int bit = 0; bit < 6; ++bit)
            codes.Open[static_cast<std::size_t>(i)][static_cast<std::size_t>(bit)] = std::uint16_t(
                (code >> bit) & 1 ? 0
                : !turnable       ? Unreachable
                : code == 0       ? doorless
                                  : Opening.Steps[code][static_cast<std::size_t>(bit)]);
    }
}

// Dijkstra backwards from the goal with a bucket queue: edge costs are at most five, so eight
// buckets in a ring settle the distances in increasing order. Each settled cell remembers how its
// shortest ways leave it: through which of its own doors as they are, or also otherwise. A way that
// enters a cell by turning it must keep one of those doors open (the turn moves all six doors), so it
// pays for a turn that gives both, or cannot go that way. All the shortest ways are remembered, not
// the first found, so that the board turned round measures alike for both sides.
void FromGoal(const TCodes& codes, TPoint goal, TDistanceMap& dist)
{
    dist.fill(Unreachable);
    std::array<std::uint8_t, CellCount> done{};
    // The cell's own open doors its shortest ways leave by; AnyExit when one leaves otherwise.
    constexpr std::uint8_t AnyExit = 0x40;
    std::array<std::uint8_t, CellCount> exits{};
    std::array<std::array<std::uint8_t, CellCount>, 8> buckets;
    std::array<int, 8> sizes{};
    const int start = CellIndex(goal);
    dist[static_cast<std::size_t>(start)] = 0;
    buckets[0][0] = std::uint8_t(start);
    sizes[0] = 1;
    int pending = 1;
    for (int d = 0; pending > 0; ++d) {
        auto& bucket = buckets[static_cast<std::size_t>(d % 8)];
        int& size = sizes[static_cast<std::size_t>(d % 8)];
        for (int b = 0; b < size; ++b) {
            const int n = bucket[static_cast<std::size_t>(b)];
            --pending;
            if (done[static_cast<std::size_t>(n)] || dist[static_cast<std::size_t>(n)] != d)
                continue;
            done[static_cast<std::size_t>(n)] = 1;
            const std::uint8_t exit = exits[static_cast<std::size_t>(n)];
            for (int k = 0; k < 6; ++k) {
                const int a = Neighbours.Cell[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
                if (a == NoCell || done[static_cast<std::size_t>(a)])
                    continue;
                // A pawn on `a` enters `n` across n's code bit 5 - k, a's bit (8 - k) % 6.
                const int inBit = 5 - k;
                int enter = codes.Open[static_cast<std::size_t>(n)][static_cast<std::size_t>(inBit)];
                if (enter > 0 && enter < Unreachable && exit != 0 && !(exit & AnyExit)) {
                    const int both = BothOpen.Steps[codes.Code[static_cast<std::size_t>(n)]]
                                                   [static_cast<std::size_t>(inBit)][exit];
                    enter = both == 255 ? Unreachable : both;
                }
                const int open = std::min(
                    enter, codes.Open[static_cast<std::size_t>(a)][static_cast<std::size_t>((8 - k) % 6)] + 1);
                if (open >= Unreachable)
                    continue;
                const int candidate = d + 1 + open;
                const std::uint8_t how = open == 0 ? std::uint8_t(1 << ((8 - k) % 6)) : AnyExit;
                if (candidate == dist[static_cast<std::size_t>(a)]) {
                    exits[static_cast<std::size_t>(a)] |= how;
                } else if (candidate < dist[static_cast<std::size_t>(a)]) {
                    dist[static_cast<std::size_t>(a)] = std::uint16_t(candidate);
                    exits[static_cast<std::size_t>(a)] = how;
                    const std::size_t slot = static_cast<std::size_t>(candidate % 8);
                    buckets[slot][static_cast<std::size_t>(sizes[slot]++)] = std::uint8_t(a);
                    ++pending;
                }
            }
        }
        size = 0;
    }
}

constexpr std::size_t CacheEntries = 8192;

} // namespace

void DistancesToGoal(const TDoors& doors, const TCellSet& fixed, TPoint goal, TDistanceMap& out, int doorless)
{
    TCodes codes;
    ReadCodes(doors, fixed, doorless, codes);
    FromGoal(codes, goal, out);
}

TRaceMeter::TRaceMeter() : FEntries(CacheEntries) {}

void TRaceMeter::SetDoorlessCost(int actions)
{
    if (actions == FDoorless)
        return;
    FDoorless = actions;
    for (TEntry& e : FEntries)
        e.Used = false;
}

int TRaceMeter::RaceDistance(const TPosition& p, int side, const TCellSet& fixed, TPawnRace race)
{
    // The key: the doors, the fixed cells and the side, each in words of its own.
    constexpr std::size_t DoorWords = (sizeof(TDoors) + 7) / 8;
    std::array<std::uint64_t, DoorWords + 3> words{};
    std::memcpy(words.data(), p.Doors.Bytes.data(), p.Doors.Bytes.size());
    words[DoorWords] = fixed.Low;
    words[DoorWords + 1] = fixed.High;
    words[DoorWords + 2] = std::uint64_t(side);
    std::uint64_t key = 0x243F6A8885A308D3ull;
    for (std::uint64_t w : words) {
        key ^= w;
        key *= 0x9FB21C651E98DF25ull;
        key ^= key >> 29;
    }
    TEntry& e = FEntries[key % CacheEntries];
    if (!e.Used || e.Key != key) {
        TCodes codes;
        ReadCodes(p.Doors, fixed, FDoorless, codes);
        const int otherFirst = side == 1 ? 3 : 1;
        FromGoal(codes, PawnStartCells[otherFirst], e.ToGoal[0]);
        FromGoal(codes, PawnStartCells[otherFirst + 1], e.ToGoal[1]);
        e.Key = key;
        e.Used = true;
    }
    const int first = side == 1 ? 1 : 3;
    const auto at = [&](int goal, int pawn) {
        return int(e.ToGoal[goal][p.Pawn[static_cast<std::size_t>(pawn - 1)]]);
    };
    const auto actions = [race](int a, int b) { return race == TPawnRace::Sum ? a + b : BothPawnsAct(a, b); };
    return std::min({actions(at(0, first), at(1, first + 1)), actions(at(1, first), at(0, first + 1)), RaceCap});
}

} // namespace ai
