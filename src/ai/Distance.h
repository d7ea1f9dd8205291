// How far a side's pawns are from the other side's start cells, in actions, counting the turns of
// cells needed to open a way.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "Position.h"

namespace ai {

// Larger than any real count: a cell from which no way leads to the goal.
constexpr int Unreachable = 1000;
// The longest race a side is said to need: well above a freshly dealt board's (47 actions on
// average). A way shut now opens again as cells turn, so a side shut out of its goal is far behind,
// not out of the game; counted as 1 000 actions, keeping the other side shut out outweighed any race
// of one's own, and two sides stood walling each other in until the turn limit.
constexpr int RaceCap = 70;

// Distances from every cell to one goal cell.
using TDistanceMap = std::array<std::uint16_t, BoardDimension * BoardDimension>;

// The way from each cell to `goal`: one action per step, plus, for a closed edge, the fewest turns
// that open it on the entered cell or, one dearer, on the cell left; a cell turned to be entered must
// keep a door open onto the rest of the way. Cells in `fixed`, and cells that cannot turn (border, no
// door, six doors), keep their doors. With `doorless` above 0 a cell without doors counts as one that
// turns, each of its doors opened at `doorless` actions: a turn of a neighbour gives it a door, and
// then it turns like any other; a corner cell left without doors does not wall the goal off for good.
void DistancesToGoal(const TDoors& doors, const TCellSet& fixed, TPoint goal, TDistanceMap& out, int doorless = 0);

// How the two pawns' distances make a side's race.
enum class TPawnRace {
    Sum,     // the actions both pawns need, as if one pawn could spend the whole budget
    BothAct, // both pawns must act in every turn, so a pawn far behind the other makes two actions a turn
};

// The actions a side needs when both pawns must act every turn: its pawns' sum, or one and a half
// times the farther pawn's distance when that pawn alone needs more turns at two actions a turn.
constexpr int BothPawnsAct(int a, int b)
{
    return std::max(a + b, (3 * std::max(a, b) + 1) / 2);
}

// The turns a side needs to make `actions` actions, `first` of them in its next turn and three in each
// later one.
constexpr int TurnsFor(int actions, int first)
{
    return actions <= first ? 1 : 1 + (actions - first + 2) / 3;
}

// Remembers the distance maps of door grids already seen, so that positions that differ only in
// their pawns are measured once. Its memory is fixed at construction.
class TRaceMeter {
public:
    TRaceMeter();
    // How this meter counts a cell without doors (see DistancesToGoal); forgets the maps measured.
    void SetDoorlessCost(int actions);
    // The actions `side` still needs to bring both pawns onto its goal cells, the best assignment
    // of pawns to goal cells, at most RaceCap; cells in `fixed` do not turn.
    int RaceDistance(const TPosition& p, int side, const TCellSet& fixed, TPawnRace race = TPawnRace::BothAct);

private:
    struct TEntry {
        std::uint64_t Key = 0;
        bool Used = false;
        TDistanceMap ToGoal[2];
    };
    std::vector<TEntry> FEntries;
    int FDoorless = 0;
};

} // namespace ai
