// Builds and hit-tests the zones of the candidate cells.
#include "ActionZones.h"

namespace {

// Template points are offsets from a cell's centre, so adding the centre places them: (10, -5)
// round (200, 100) gives (210, 95).
QPolygon PlaceTemplate(const std::array<QPoint, 5>& points, QPoint centre)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const QPoint& p : points)
        polygon << p + centre;
    return polygon;
}

bool Holds(const QPolygon& zone, QPoint point)
{
    return !zone.isEmpty() && zone.containsPoint(point, Qt::WindingFill);
}

} // namespace

void TActionZones::BuildActionRegions(const TActionRegionList& list, const TBoardGeometry& geometry)
{
    // BuiltFrom compares against this copy, which knows nothing of the geometry: after a new
    // layout the zones must be rebuilt even if the list is equal.
    FList = list;
    FZones.clear();
    FZones.reserve(list.size());
    const TActionRegion& shapes = geometry.ActionRegion;
    for (const TCellActionRegion& entry : list) {
        TCellZones zones;
        zones.CellCoord = entry.CellCoord;
        const QPoint centre = geometry.CellToPixel(entry.CellCoord);
        // This one flag decides both turn zones: a cell gets the two or neither.
        if (entry.TurnLeft) {
            zones.TurnLeft = PlaceTemplate(shapes.TurnLeft, centre);
            zones.TurnRight = PlaceTemplate(shapes.TurnRight, centre);
        }
        if (entry.Move)
            zones.Move = PlaceTemplate(shapes.Move, centre);
        // An empty polygon's null rectangle adds nothing to the union, so a missing action does
        // not stretch Bounds towards (0, 0).
        zones.Bounds = zones.TurnLeft.boundingRect() | zones.TurnRight.boundingRect() | zones.Move.boundingRect();
        FZones.push_back(std::move(zones));
    }
}

void TActionZones::Clear()
{
    FList.clear();
    FZones.clear();
}

std::optional<TZoneHit> TActionZones::HitTest(QPoint point) const
{
    for (const TCellZones& zones : FZones) {
        // Lying inside Bounds is not yet a hit: a point that misses the three polygons goes on to
        // the next cell.
        if (!zones.Bounds.contains(point))
            continue;
        if (Holds(zones.TurnLeft, point))
            return TZoneHit{zones.CellCoord, ActionTurnLeft};
        if (Holds(zones.TurnRight, point))
            return TZoneHit{zones.CellCoord, ActionTurnRight};
        if (Holds(zones.Move, point))
            return TZoneHit{zones.CellCoord, ActionMove};
    }
    return std::nullopt;
}
