// The frame's strips: their place along the window, the resize cursor at the pointer, and the
// resize that a press starts.
#include "FrameEdge.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWindow>

#include "WindowFrame.h"

// Each strip is a child of the window and watches its resize events to stay along its side.
// Pointer events over it go through EdgesAt, which decides both the cursor shown and the edges
// handed to the system's resize, so the two agree.
TFrameEdge::TFrameEdge(QWidget* window, Qt::Edge side)
    : QWidget(window)
    , FSide(side)
{
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    Place(window->size());
    window->installEventFilter(this);
}

bool TFrameEdge::eventFilter(QObject* watched, QEvent* event)
{
    // The new size comes from the event, which then goes on to the window.
    if (watched == parent() && event->type() == QEvent::Resize)
        Place(static_cast<QResizeEvent*>(event)->size());
    return QWidget::eventFilter(watched, event);
}

// With a frame of 6 and a window of 800 x 600, the left strip starts at y 6 and is 588 high, so no
// two strips overlap.
void TFrameEdge::Place(QSize outer)
{
    const int w = outer.width(), h = outer.height(), frame = WindowFrame::Width;
    switch (FSide) {
    case Qt::TopEdge: setGeometry(0, 0, w, frame); break;
    case Qt::BottomEdge: setGeometry(0, h - frame, w, frame); break;
    case Qt::LeftEdge: setGeometry(0, frame, frame, h - 2 * frame); break;
    case Qt::RightEdge: setGeometry(w - frame, frame, frame, h - 2 * frame); break;
    }
}

Qt::Edges TFrameEdge::EdgesAt(QPoint pos) const
{
    const QWidget* frame = parentWidget();
    if (frame->isMaximized() || frame->isFullScreen())
        return {};
    // Window coordinates are needed here, since a strip alone cannot tell how near the pointer is
    // to the window's other sides.
    return WindowFrame::EdgesAt(mapTo(frame, pos), frame->size());
}

void TFrameEdge::ShowCursorAt(QPoint pos)
{
    const Qt::CursorShape shape = WindowFrame::CursorFor(EdgesAt(pos));
    if (cursor().shape() != shape)
        setCursor(shape);
}

void TFrameEdge::enterEvent(QEnterEvent* event)
{
    ShowCursorAt(event->position().toPoint());
}

void TFrameEdge::mouseMoveEvent(QMouseEvent* event)
{
    ShowCursorAt(event->position().toPoint());
}

void TFrameEdge::mousePressEvent(QMouseEvent* event)
{
    const Qt::Edges edges = EdgesAt(event->position().toPoint());
    QWindow* handle = parentWidget()->windowHandle();
    // The handle is null until the window has a native one.
    if (event->button() == Qt::LeftButton && edges && handle != nullptr)
        handle->startSystemResize(edges);
}
