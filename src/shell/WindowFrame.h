// The main window's own 6-pixel frame: where it resizes the window, its cursors, and the first bounds.
#pragma once

#include <QRect>
#include <Qt>

namespace WindowFrame {

constexpr int Width = 6;        // on each side of the client area
constexpr int CornerReach = 16; // along each edge from a corner, the frame resizes both ways

// The edges that a press at pos (window pixels) drags, for a window of size size; none inside.
Qt::Edges EdgesAt(QPoint pos, QSize size);
// The resize cursor for those edges, the arrow for none.
Qt::CursorShape CursorFor(Qt::Edges edges);

// The window's first bounds (frame included) on a screen screenWidth pixels wide: half the screen's
// width, 0.7 times as high, centred horizontally, its top a quarter of its height below the top.
QRect FirstBounds(int screenWidth);

} // namespace WindowFrame
