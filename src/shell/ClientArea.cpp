// Paints the gradient from a per-size cache.
#include "ClientArea.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

// Paints from a pixmap kept at device resolution: paintEvent rebuilds it through Background when
// the size in device pixels changes, then copies the rectangles that the event asks for.
TClientArea::TClientArea(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("ClientArea");
    setMouseTracking(true);
    // Qt erases nothing before a paint, so paintEvent has to cover the whole region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor); // the frame's resize cursors stop at the client area
}

QImage TClientArea::Background(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, size.height() / 2.0, size.width(), size.height() / 2.0);
    gradient.setColorAt(0.1555555611848831, QColor::fromRgba(0xFFE2EEFE));
    gradient.setColorAt(0.9728395342826843, QColor::fromRgba(0xFFE6FEE6));
    painter.fillRect(image.rect(), gradient);
    return image;
}

void TClientArea::paintEvent(QPaintEvent* event)
{
    // Device pixels, so a move to a screen of another ratio also rebuilds: 800 x 600 at 1.5 gives
    // 1200 x 900.
    const QSize pixels = size() * devicePixelRatioF();
    if (FBackground.size() != pixels) {
        FBackground = QPixmap::fromImage(Background(pixels));
        FBackground.setDevicePixelRatio(devicePixelRatioF());
    }
    QPainter painter(this);
    for (const QRect& rect : event->region())
        painter.drawPixmap(rect, FBackground, QRectF(rect.topLeft() * devicePixelRatioF(), rect.size() * devicePixelRatioF()));
}
