// The board picture: the 98 walled cells and the rim, drawn procedurally at any pixel size.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

namespace BoardPicture {
// The picture's own frame: cells of side 52 with a margin of 10 all round. The board painting
// stretches the picture into (26 S + 20 S / 52) x (17.32 S + 20 S / 52), so one unit here is S / 52.
constexpr double Side = 52.0;
constexpr double Margin = 10.0;
constexpr double RowStep = 0.866; // the game's own vertical constant, used as written
constexpr double Width = 26.0 * Side + 2.0 * Margin;   // 1372
constexpr double Height = 17.32 * Side + 2.0 * Margin; // 920.64

// The centre of cell (x, y) in the picture's frame: the game's placement with S = 52, border 10.
QPointF CellCentre(int x, int y);

// The whole board, antialiased, stretched to size; transparent outside the rim.
QImage Render(QSize size);
// Only the part of the picture's frame inside part, stretched to size: a close view of a few cells
// costs no more than its own pixels.
QImage Render(QSize size, const QRectF& part);
// The part of the picture's frame that area shows when the whole picture is stretched over bounds.
QRectF PartShown(const QRectF& bounds, const QRectF& area);
} // namespace BoardPicture
