// Places the focus ring on a cell and takes its picture at the size it is shown at.
#include "FocusRing.h"

#include <cmath>

#include "ImageList.h"

TFocusRing::TFocusRing(QWidget* board)
    : TPictureBox(board)
{
    setObjectName("rFocusRing");
}

void TFocusRing::ShowAround(QPointF centre, float side)
{
    // The cell's hexagon, corner to corner and edge to edge.
    const QSizeF cell(2.0 * side, 2.0 * side * 0.866);
    const QPoint corner(static_cast<int>(std::lround(centre.x() - cell.width() / 2)),
                        static_cast<int>(std::lround(centre.y() - cell.height() / 2)));
    const QSize size(static_cast<int>(std::lround(cell.width())), static_cast<int>(std::lround(cell.height())));
    setGeometry(QRect(corner, size));
    TakePicture();
    show();
    raise();
}

void TFocusRing::TakePicture()
{
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (pixels != FPixels) {
        FPixels = pixels;
        SetPicture(TImageList::Instance().Extra(ImgFocusRing, pixels));
    }
}

void TFocusRing::paintEvent(QPaintEvent* event)
{
    // The window went to a screen of other pixels per point while the ring stood still.
    TakePicture();
    TPictureBox::paintEvent(event);
}
