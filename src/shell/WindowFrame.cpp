// Maps a point of the frame to the edges it resizes and to the matching cursor.
#include "WindowFrame.h"

#include <QSize>

namespace WindowFrame {

Qt::Edges EdgesAt(QPoint pos, QSize size)
{
    const int w = size.width(), h = size.height();
    const bool onLeft = pos.x() < Width, onRight = pos.x() >= w - Width;
    const bool onTop = pos.y() < Width, onBottom = pos.y() >= h - Width;
    if (!onLeft && !onRight && !onTop && !onBottom)
        return {};
    // Near a corner the frame takes both edges, so the corner is easy to catch.
    const bool nearLeft = pos.x() < CornerReach, nearRight = pos.x() >= w - CornerReach;
    const bool nearTop = pos.y() < CornerReach, nearBottom = pos.y() >= h - CornerReach;
    Qt::Edges edges;
    if (onLeft || ((onTop || onBottom) && nearLeft))
        edges |= Qt::LeftEdge;
    if (onRight || ((onTop || onBottom) && nearRight))
        edges |= Qt::RightEdge;
    if (onTop || ((onLeft || onRight) && nearTop))
        edges |= Qt::TopEdge;
    if (onBottom || ((onLeft || onRight) && nearBottom))
        edges |= Qt::BottomEdge;
    return edges;
}

Qt::CursorShape CursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top-left and bottom-right corners drag along "\", the two others along "/".
        const bool backslash = ((edges & Qt::LeftEdge) && (edges & Qt::TopEdge)) ||
                               ((edges & Qt::RightEdge) && (edges & Qt::BottomEdge));
        return backslash ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

QRect FirstBounds(int screenWidth)
{
    const int w = screenWidth / 2;
    const int h = (7 * w) / 10;
    return {w / 2, h / 4, w, h};
}

} // namespace WindowFrame
