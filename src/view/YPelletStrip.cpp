// Paints a side's collected yellow pellets in a row and reports left clicks.
#include "YPelletStrip.h"

#include <QMouseEvent>
#include <QPainter>

#include "BoardView.h"

// Draws as many yellow pellets as the game state gives for its side, using the board's bitmap and
// the geometry's pellet size, and sends Clicked with the side on a left click. The count is read
// at paint time; nothing here calls update() when it changes.
TYPelletStrip::TYPelletStrip(QWidget* parent, int side, const TBoardGeometry& geometry, const TGameState& state,
                             const TBoardView& board)
    : QWidget(parent)
    , FSide(side)
    , FGeometry(geometry)
    , FState(state)
    , FBoard(board)
{
    setObjectName(side == 1 ? "pbYPelletB" : "pbYPelletG");
    setCursor(Qt::ArrowCursor);
}

void TYPelletStrip::pbYPelletPaint(QPainter& painter) const
{
    const int count = FState.Players[FSide].NbYPellets;
    if (count < 1 || FBoard.YPelletBitmap.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(FOpacity);
    // A fifth of a pellet is left between neighbours: at size 10 the pellets start at 0, 12 and
    // 24, and three of them take 34.
    const float pitch = static_cast<float>(FGeometry.PelletSize * 1.2);
    float x = 0;
    for (int i = 0; i < count; ++i) {
        DrawYPellet(painter, FBoard.YPelletBitmap, x, 0, FGeometry.PelletSize);
        x += pitch;
    }
}

void TYPelletStrip::SetOpacity(qreal opacity)
{
    if (opacity == FOpacity)
        return;
    FOpacity = opacity;
    update();
}

void TYPelletStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    pbYPelletPaint(painter);
}

void TYPelletStrip::mousePressEvent(QMouseEvent* event)
{
    FPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TYPelletStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs both the press and the release of the left button on the strip; dragging off
    // before letting go cancels it.
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    if (click)
        emit Clicked(FSide);
}
