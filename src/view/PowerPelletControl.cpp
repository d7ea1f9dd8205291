// Paints a power pellet's picture, fitted to its bounds at its opacity, and reports left clicks.
#include "PowerPelletControl.h"

#include <QMouseEvent>
#include <QPainter>

#include "ImageList.h"

// Shows one power pellet, whose index fixes its kind and so its picture, and turns a left press
// and release into Clicked with that index. FPressed carries the press over to the release.
TPowerPelletControl::TPowerPelletControl(QWidget* parent, int index)
    : QWidget(parent)
    , FIndex(index)
    , FKind(KindOfPowerPellet(index))
{
    setObjectName(QStringLiteral("ORPellet%1").arg(index));
    setCursor(Qt::ArrowCursor);
    hide(); // a new game shows them
}

void TPowerPelletControl::SetOpacity(qreal opacity)
{
    if (opacity == FOpacity)
        return;
    FOpacity = opacity;
    update();
}

void TPowerPelletControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TImageList::Instance().Draw(painter, FKind == PelletOrange ? ImgPelletO : ImgPelletR, QRectF(rect()), FOpacity);
}

void TPowerPelletControl::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is down clears the flag, which cancels the click.
    FPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TPowerPelletControl::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget keeps receiving the mouse after a press, so the release can fall outside it; that
    // is no click.
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    if (click)
        emit Clicked(FIndex);
}
