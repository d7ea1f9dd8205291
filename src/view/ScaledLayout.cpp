// Scales placed widgets and their fonts from the reference size to the container's size.
#include "ScaledLayout.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

TScaledLayout::TScaledLayout(QWidget* parent, QSizeF reference)
    : QWidget(parent)
    , FReference(reference)
{
}

TScaledLayout::TItem& TScaledLayout::Item(QWidget* widget)
{
    TItem& item = FItems[widget];
    item.Widget = widget;
    return item;
}

void TScaledLayout::Place(QWidget* widget, const QRectF& bounds)
{
    TItem& item = Item(widget);
    item.Bounds = bounds;
    Apply(widget, item);
}

void TScaledLayout::Place(QWidget* widget, const QRectF& bounds, const QFont& font)
{
    TItem& item = Item(widget);
    item.Bounds = bounds;
    item.HasFont = true;
    item.Font = font;
    Apply(widget, item);
}

void TScaledLayout::SetReferenceFont(QWidget* widget, const QFont& font)
{
    const auto found = FItems.find(widget);
    if (found == FItems.end())
        return;
    found->HasFont = true;
    found->Font = font;
    Apply(widget, *found);
}

qreal TScaledLayout::ScaleX() const
{
    return width() / FReference.width();
}

qreal TScaledLayout::ScaleY() const
{
    return height() / FReference.height();
}

QRect TScaledLayout::ScaledRect(const QRectF& bounds, qreal sx, qreal sy)
{
    const int left = static_cast<int>(std::lround(bounds.left() * sx));
    const int top = static_cast<int>(std::lround(bounds.top() * sy));
    const int right = static_cast<int>(std::lround(bounds.right() * sx));
    const int bottom = static_cast<int>(std::lround(bounds.bottom() * sy));
    return {left, top, right - left, bottom - top};
}

QFont TScaledLayout::ScaledFont(const QFont& font, qreal sx, qreal sy)
{
    QFont scaled = font;
    const qreal reference = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    const int pixels = std::max(1, static_cast<int>(std::lround(reference * sy)));
    scaled.setPixelSize(pixels);
    // Widths follow the horizontal scale exactly: the stretch also makes up for the whole pixel size,
    // which would otherwise widen a small text by up to a twelfth and push it out of its control.
    const int own = font.stretch() > 0 ? font.stretch() : 100;
    const int stretch = static_cast<int>(std::lround(own * sx * reference / pixels));
    scaled.setStretch(std::clamp(stretch, 1, 4000));
    return scaled;
}

void TScaledLayout::Apply(QWidget* widget, const TItem& item) const
{
    const qreal sx = ScaleX(), sy = ScaleY();
    widget->setGeometry(ScaledRect(item.Bounds, sx, sy));
    if (item.HasFont && sy > 0)
        widget->setFont(ScaledFont(item.Font, sx, sy));
}

void TScaledLayout::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (auto item = FItems.cbegin(); item != FItems.cend(); ++item)
        if (item->Widget != nullptr) // a widget destroyed before the layout is left alone
            Apply(item->Widget, item.value());
    emit Rescaled();
}
