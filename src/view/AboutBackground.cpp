// Paints the veil and turns a left press and release on it into one click.
#include "AboutBackground.h"

#include <QMouseEvent>
#include <QPainter>

TAboutBackground::TAboutBackground(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("rBackAbout");
}

void TAboutBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(Fill));
}

void TAboutBackground::mousePressEvent(QMouseEvent* event)
{
    FPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TAboutBackground::mouseReleaseEvent(QMouseEvent* event)
{
    // The release may come from a panel or a text above: map it into the background.
    const bool click = FPressed && event->button() == Qt::LeftButton;
    FPressed = false;
    if (click)
        emit Clicked();
}
