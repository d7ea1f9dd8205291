// A picture control (rPlay, rUndo, rIcon, Rectangle1, rImage): one of the program's extra pictures,
// taken from the image list at the pixel size it is drawn at; it takes no clicks.
#pragma once

#include <QWidget>

#include "ImageList.h"

class TArtworkBox : public QWidget {
public:
    TArtworkBox(QWidget* parent, TExtraImage image);

    TExtraImage Image() const { return FImage; }
    void SetImage(TExtraImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TExtraImage FImage;
};
