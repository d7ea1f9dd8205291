// Where a test points on the board, in board coordinates: one place for the board's tests and the
// window's driver.
#pragma once

#include <QPointF>

#include "BoardGeometry.h"
#include "GameState.h"

namespace BoardPoints {

// A point well inside the zone of an action on a cell, clear of a pawn standing on it.
inline QPointF Zone(const TBoardGeometry& geometry, TPoint cell, TActionType action)
{
    const qreal o = geometry.SideSize, t = o * 0.866;
    const QPointF c = geometry.CellToPoint(cell);
    switch (action) {
    case ActionTurnLeft: return c + QPointF(-o / 2, -t / 2);
    case ActionTurnRight: return c + QPointF(o / 2, -t / 2);
    default: return c + QPointF(0, 3 * t / 4);
    }
}

// The cell whose centre is nearest to a point.
inline TPoint NearestCell(const TBoardGeometry& geometry, QPointF point)
{
    TPoint best{-1, -1};
    qreal bestDistance = 1e9;
    for (int x = 0; x < BoardDimension; ++x)
        for (int y = 0; y < BoardDimension; ++y) {
            const qreal distance = (geometry.CellToPoint({x, y}) - point).manhattanLength();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {x, y};
            }
        }
    return best;
}

// The first candidate of the state's list that allows the action, or nullptr.
inline const TCellActionRegion* Candidate(const TGameState& state, TActionType action)
{
    for (const TCellActionRegion& entry : state.ActionRegionList)
        if (action == ActionMove ? entry.Move : entry.TurnLeft)
            return &entry;
    return nullptr;
}

// Presses Tab until the focus ring stands on the cell; false when it never comes. `driver` has
// Key(Qt::Key), RingShown() and RingCell().
template <typename TDriver>
bool TabTo(TDriver& driver, TPoint cell)
{
    for (int i = 0; i < 12; ++i) {
        driver.Key(Qt::Key_Tab);
        if (driver.RingShown() && driver.RingCell() == cell)
            return true;
    }
    return false;
}

} // namespace BoardPoints
