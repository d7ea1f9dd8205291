// What the keyboard's focus ring may stand on: exactly what the pointer would offer, the candidate
// cells of the current pawn and the pawns that a click would select.
#pragma once

#include <QPointF>
#include <optional>
#include <vector>

#include "BoardGeometry.h"
#include "Game.h"

struct TKeyTarget {
    int Pawn = 0;  // a pawn to select, or 0 for a candidate cell
    TPoint Cell{}; // the candidate cell, or the cell the pawn stands on
    friend bool operator==(const TKeyTarget&, const TKeyTarget&) = default;
};

// The candidates in their list's order (clockwise from the upper-left neighbour), then the pawns the
// pointer offers, in increasing order; none while the side must switch to its other pawn, as the
// pointer then offers none.
std::vector<TKeyTarget> KeyTargets(const TTorvellaGame& game);

// Tab and Shift+Tab: the next or the previous target, round the list.
TKeyTarget NextTarget(const std::vector<TKeyTarget>& targets, const TKeyTarget& from, bool forward);
// An arrow key: the nearest target whose centre lies within 60 degrees of the direction (in screen
// pixels, y down), closer to the direction preferred; none when nothing lies that way.
std::optional<TKeyTarget> TargetToward(const std::vector<TKeyTarget>& targets, const TKeyTarget& from,
                                       QPointF direction, const TBoardGeometry& geometry);
