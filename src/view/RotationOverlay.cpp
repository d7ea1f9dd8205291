// rCellRotatePaint: the six wall pictures of a door code, drawn in and turned.
#include "RotationOverlay.h"

#include <QPainter>
#include <cmath>

#include "ImageList.h"

TRotationOverlay::TRotationOverlay(QWidget* board)
    : QWidget(board)
{
    setObjectName("rCellRotate");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It paints the board under it from its own copy: its frames never repaint the board.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void TRotationOverlay::Relayout(float sideSize)
{
    FSideSize = sideSize;
    resize(static_cast<int>(std::lround(sideSize * 2.4f)), static_cast<int>(std::lround(sideSize * 2.0f)));
}

void TRotationOverlay::Place(QPointF cellCentre)
{
    move(static_cast<int>(std::lround(cellCentre.x() - width() / 2.0)),
         static_cast<int>(std::lround(cellCentre.y() - height() / 2.0)));
    // The overlay lies on whole pixels, the cell's centre seldom: the walls keep to the centre.
    FCentreShift = cellCentre - (QPointF(pos()) + QPointF(width() / 2.0, height() / 2.0));
}

namespace {

// At a pixel ratio such as 1.25 a widget's corner may fall inside a screen pixel: the copy of the
// board is kept on whole screen pixels, from the one holding the corner, as the board itself is
// drawn there; this is how far that pixel's corner lies before the overlay's, in the overlay's units.
QPointF CopyShift(const QWidget& overlay, qreal ratio)
{
    const QPointF corner = QPointF(overlay.mapTo(overlay.window(), QPoint(0, 0))) * ratio;
    const QPointF first(std::floor(corner.x() + 1e-6), std::floor(corner.y() + 1e-6));
    return (corner - first) / ratio;
}

} // namespace

QPixmap TRotationOverlay::BoardBeneath() const
{
    QWidget* board = parentWidget();
    const qreal ratio = board->devicePixelRatioF();
    const QPointF shift = CopyShift(*this, ratio);
    const QSize pixels(static_cast<int>(std::ceil((shift.x() + width()) * ratio - 1e-6)),
                       static_cast<int>(std::ceil((shift.y() + height()) * ratio - 1e-6)));
    if (size().isEmpty() || pixels.isEmpty())
        return {}; // not laid out yet
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.translate(shift);
    // A pixel more on each side: the screen pixels that the overlay's edges cut through are whole.
    board->render(&painter, QPoint(-1, -1), QRegion(geometry().adjusted(-1, -1, 1, 1)), QWidget::RenderFlags());
    return pixmap;
}

void TRotationOverlay::SetDoors(std::uint8_t code)
{
    FDoors = code;
    update();
}

void TRotationOverlay::SetStepN(int stepN)
{
    FStepN = stepN;
    update();
}

void TRotationOverlay::SetRotationAngle(qreal degrees)
{
    FAngle = degrees;
    update();
}

std::vector<TOverlayWall> TRotationOverlay::Walls(std::uint8_t code, qreal w, qreal h, qreal s, int stepN)
{
    const qreal stepX = s * 0.58;
    const qreal stepY = s / 12;
    // The walls move in towards the centre until the spin, then back out.
    const qreal c = (stepN <= 5 ? stepN : 10 - stepN) * stepY;
    const qreal e = (w - stepX) / 2;
    const qreal f = 0.29 * s + c / 2;
    const qreal hh = f + 0.52 * s;
    const qreal l = 0.23 * s + 0.866 * c;
    const qreal r = w - l;
    const qreal slant = 0.42 * s;
    struct TEdge {
        int Bit;
        int Picture;
        QRectF Bounds;
    };
    const TEdge edges[] = {
        {4, ImgWallCenter, QRectF(QPointF(e, c), QPointF(e + stepX, c + 0.2 * s))},
        {1, ImgWallCenter, QRectF(QPointF(e, h - c - 0.2 * s), QPointF(e + stepX, h - c))},
        {5, ImgWallLeft, QRectF(QPointF(l, f), QPointF(l + slant, hh))},
        {0, ImgWallRight, QRectF(QPointF(l, h - hh), QPointF(l + slant, h - f))},
        {3, ImgWallRight, QRectF(QPointF(r - slant, f), QPointF(r, hh))},
        {2, ImgWallLeft, QRectF(QPointF(r - slant, h - hh), QPointF(r, h - f))},
    };
    std::vector<TOverlayWall> walls;
    for (const TEdge& edge : edges)
        if ((code & (1 << edge.Bit)) == 0) // a closed edge is a wall
            walls.push_back({edge.Picture, edge.Bounds});
    return walls;
}

void TRotationOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(-CopyShift(*this, devicePixelRatioF()), FBackground);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    const QPointF middle(width() / 2.0, height() / 2.0);
    painter.translate(middle + FCentreShift);
    painter.rotate(FAngle);
    painter.translate(-middle);
    for (const TOverlayWall& wall : Walls(FDoors, width(), height(), FSideSize, FStepN))
        TImageList::Instance().Draw(painter, wall.Picture, wall.Bounds);
    painter.restore();
}
