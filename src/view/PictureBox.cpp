// Paints its one picture stretched to its bounds, or pixel for pixel when it was taken at their size.
#include "PictureBox.h"

#include <QPainter>
#include <cmath>

TPictureBox::TPictureBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TPictureBox::SetPicture(const QPixmap& picture)
{
    FPicture = picture;
    update();
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (FPicture.size() == (QSizeF(size()) * ratio).toSize()) {
        // Taken at the screen's pixels: at a ratio such as 1.25 the bounds are a fraction of a pixel
        // larger than the picture and their corner may fall inside a pixel; stretched, every pixel of
        // it would be smoothed over its neighbours. It is copied from the pixel nearest the corner.
        const QPointF corner = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
        const QPointF shift = (QPointF(std::round(corner.x()), std::round(corner.y())) - corner) / ratio;
        painter.drawPixmap(QRectF(shift, QSizeF(FPicture.size()) / ratio), FPicture, QRectF(FPicture.rect()));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), FPicture);
}
