// A candidate cell of the current pawn, as the rules allow it.
#pragma once

#include <vector>

#include "Cell.h"

struct TCellActionRegion {
    TPoint CellCoord{};
    bool TurnLeft = false; // the cell may be turned; it allows both directions
    bool Move = false;     // the pawn may move into the cell
    friend bool operator==(const TCellActionRegion&, const TCellActionRegion&) = default;
};

// At most six entries, one per neighbour, in clockwise order from the upper-left neighbour.
using TActionRegionList = std::vector<TCellActionRegion>;
