// Paints its picture at its own pixel size, faded like its parent control when that is disabled.
#include "ArtworkBox.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr qreal DisabledOpacity = 0.6; // a disabled button's picture fades with its text
}

TArtworkBox::TArtworkBox(QWidget* parent, TExtraImage image)
    : QWidget(parent)
    , FImage(image)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TArtworkBox::SetImage(TExtraImage image)
{
    if (image == FImage)
        return;
    FImage = image;
    update();
}

void TArtworkBox::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    const QPixmap picture = TImageList::Instance().Extra(FImage, pixels);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : DisabledOpacity);
    painter.drawPixmap(rect(), picture);
}
