// btnPlay, btnUndo, btnRules: a button with its picture at the left ("       Jouer" leaves room for it).
#pragma once

#include <QPushButton>

#include "ImageList.h"

class TArtworkBox;
class TScaledLayout;

// Its text keeps two design pixels clear of the picture and of the button's edge at every size: the
// text font in a slightly condensed stretch, and a side padding that follows the layout's width.
class TPictureButton : public QPushButton {
public:
    static constexpr int FontSize = 12;
    static constexpr int Stretch = 85;   // percent of the text font's width
    static constexpr qreal Padding = 2;  // design pixels on each side, inside the frame's one pixel
    static constexpr QRectF PictureBounds{4, 2, 21, 21};

    // A button at bounds (reference units) of layout, with the picture image.
    TPictureButton(TScaledLayout& layout, const QString& text, const QRectF& bounds, TExtraImage image);

    TArtworkBox* Picture() const { return FPicture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowWidth(); // the side padding at the present width
    TArtworkBox* FPicture;
    const qreal FReferenceWidth;
    int FPadding = -1;
};
