// The clickable zones of the candidate cells: three polygons per cell round its pixel centre.
#pragma once

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <optional>
#include <vector>

#include "ActionRegion.h"
#include "BoardGeometry.h"
#include "Records.h"

// The zones of one candidate cell; an empty polygon stands for an action the cell does not allow.
struct TCellZones {
    TPoint CellCoord{};
    QPolygon TurnLeft, TurnRight, Move;
    QRect Bounds; // holds all three: a point outside it needs no polygon test
};

struct TZoneHit {
    TPoint Cell{};
    TActionType Action = ActionNone;
};

class TActionZones {
public:
    // Builds the polygons of every candidate around its centre at the present layout. Built once
    // per change of the list and once per layout; pointer moves only test them.
    void BuildActionRegions(const TActionRegionList& list, const TBoardGeometry& geometry);
    // True when the zones were built from exactly this list.
    bool BuiltFrom(const TActionRegionList& list) const { return list == FList; }
    void Clear();

    // The first zone that holds the point, entries in list order, each TurnLeft, TurnRight, Move.
    std::optional<TZoneHit> HitTest(QPoint point) const;

    const std::vector<TCellZones>& Zones() const { return FZones; }

private:
    TActionRegionList FList;
    std::vector<TCellZones> FZones;
};
