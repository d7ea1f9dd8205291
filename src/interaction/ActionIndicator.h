// rActionIndicator: the picture of the action under the pointer, which stands in for the pointer.
#pragma once

#include <QPoint>
#include <QSize>

#include "PictureBox.h"

class TActionIndicator : public TPictureBox {
public:
    explicit TActionIndicator(QWidget* board);

    // ShowIndicator: picture index 4 "TurnL", 5 "TurnR" or 6 "Move", placed at its offset from
    // the pointer; the picture, at the indicator's pixels on its screen, is fetched only when its kind
    // or that size changes.
    void ShowIndicator(int index, QPoint pointer);
    // Every layout: a square of side pelletSize, and the next showing fetches its picture again.
    void Relayout(float pelletSize);
    // The picture held: 4, 5 or 6, or 0 for none.
    int Tag() const { return FTag; }
    // The indicator's top-left corner relative to the pointer, for a picture of width w.
    static QPointF Offset(int index, qreal w);

private:
    int FTag = 0;
    qreal FSide = 0;
};
