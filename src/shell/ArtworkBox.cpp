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

QSize TArtworkBox::PixelSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio))};
}

void TArtworkBox::PrepareFirstFrame(const QWidget& window)
{
    std::vector<std::pair<TExtraImage, QSize>> pictures;
    // Not findChildren<TArtworkBox*>: without a meta-object of its own it would give every widget.
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (const auto* box = dynamic_cast<const TArtworkBox*>(child); box != nullptr && box->isVisibleTo(&window))
            pictures.emplace_back(box->FImage, box->PixelSize());
    TImageList::Instance().PrepareExtras(pictures);
}

void TArtworkBox::paintEvent(QPaintEvent*)
{
    const QPixmap picture = TImageList::Instance().Extra(FImage, PixelSize());
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : DisabledOpacity);
    painter.drawPixmap(rect(), picture);
}
