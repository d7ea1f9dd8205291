// Shows, places and refreshes the action indicator.
#include "ActionIndicator.h"

#include <cmath>

#include "ImageList.h"

TActionIndicator::TActionIndicator(QWidget* board)
    : TPictureBox(board)
{
    setObjectName("rActionIndicator");
}

QPointF TActionIndicator::Offset(int index, qreal w)
{
    switch (index) {
    case ImgTurnL: return {w / 2, w / 4}; // the pointer half-way across, a quarter down
    case ImgTurnR: return {w / 4, w / 4};
    default: return {w / 2, w / 2};       // the ring centred on the pointer
    }
}

void TActionIndicator::ShowIndicator(int index, QPoint pointer)
{
    // Taken at the screen's pixels of the square, as the doors and the pellets are: copied pixel for
    // pixel, never stretched.
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (index != FTag || Picture().size() != pixels) {
        FTag = index;
        SetPicture(TImageList::Instance().Picture(index, pixels));
    }
    const QPointF corner = QPointF(pointer) - Offset(index, FSide);
    move(static_cast<int>(std::lround(corner.x())), static_cast<int>(std::lround(corner.y())));
    show();
    raise();
}

void TActionIndicator::Relayout(float pelletSize)
{
    FTag = 0;
    FSide = pelletSize;
    const int side = static_cast<int>(std::lround(pelletSize));
    resize(side, side);
}
