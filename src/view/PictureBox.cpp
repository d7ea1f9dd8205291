// Paints its one picture stretched to its bounds.
#include "PictureBox.h"

#include <QPainter>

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
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), FPicture);
}
