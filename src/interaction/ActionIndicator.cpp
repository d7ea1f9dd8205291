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
    if (index != FTag) {
        FTag = index;
        SetPicture(TImageList::Instance().Picture(index, IndicatorSize));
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
