// The keyboard's focus ring: our ring picture round one cell of the board, taken from the image list
// at the ring's exact pixel size so that it stays crisp, and standing on the cell's centre.
#pragma once

#include <QPointF>
#include <QSize>

#include "PictureBox.h"

class TFocusRing : public TPictureBox {
public:
    explicit TFocusRing(QWidget* board);

    // Shows the ring round the cell centred at centre, for cells of the given side (its circumradius).
    void ShowAround(QPointF centre, float side);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Takes the picture at the ring's size in device pixels, unless it is held at that size already.
    void TakePicture();

    QSize FPixels; // the size of the picture held, in device pixels
};
