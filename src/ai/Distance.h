// How far a side's pawns are from the other side's start cells, in actions, counting the turns of
// cells needed to open a way.
#pragma once

#include "Position.h"

namespace ai {

// The cost of opening one edge by turning a cell: more than any real count, for an edge no turn opens.
constexpr int Unreachable = 1000;

// The actions that `side` still needs to bring both pawns onto its two goal cells: the best
// assignment of pawns to goal cells, each pawn's way costing one action per step and the fewest
// turns of a cell on either side of a closed edge. Cells in `fixed` are not counted as turnable.
int RaceDistance(const TPosition& p, int side, const TCellSet& fixed);

} // namespace ai
