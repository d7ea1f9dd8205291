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
    // Has the pictures of window's boxes that its first frame shows drawn on another thread, at the
    // sizes they have now, for their first paint (before window is shown, once it is laid out).
    static void PrepareFirstFrame(const QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize PixelSize() const; // its size on the device
    TExtraImage FImage;
};
