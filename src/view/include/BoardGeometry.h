// The board's pixel geometry: one length, the cell side, and everything derived from it.
// Lengths are single-precision, as the layout stores them.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <array>

#include "Cell.h"

// Three polygons round a cell centre, in whole-pixel offsets: the cell's clickable zones.
struct TActionRegion {
    std::array<QPoint, 5> TurnLeft{};
    std::array<QPoint, 5> TurnRight{};
    std::array<QPoint, 5> Move{};
    friend bool operator==(const TActionRegion&, const TActionRegion&) = default;
};

struct TBoardGeometry {
    float BoardWidth = 0;  // the board area (pbBoard), which fills the client area
    float BoardHeight = 0;
    float SideSize = 0;    // 0 until the first layout
    float ScaleFactor = 0; // SideSize / 52
    float BorderX = 0, BorderY = 0;
    float BackgroundW = 0, BackgroundH = 0;
    float PawnSize = 0, PelletSize = 0, DoorSize = 0;
    TActionRegion ActionRegion;

    // Derives every size from a board area of w x h pixels.
    void Layout(float w, float h);

    // The pixel centre of a cell; cells outside the board follow the same formula.
    QPointF CellToPoint(TPoint cell) const;
    // The same centre, each coordinate rounded half to even, as zones and pawn squares use it.
    QPoint CellToPixel(TPoint cell) const;

    // The yellow pellet strip of a side holding count pellets: its left and its width.
    float YPelletStripLeft(int side, int count) const;
    float YPelletStripWidth(int count) const;
    // The bounds of power pellet index (1..8) within its side's strip.
    QRectF PowerPelletBounds(int index) const;
};

// Rounds to the nearest integer, a half to the even neighbour.
int RoundHalfEven(double value);
