// Places a picture button and its picture, and keeps its side padding at the layout's scale.
#include "PictureButton.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "ArtworkBox.h"
#include "GameFonts.h"
#include "ScaledLayout.h"

TPictureButton::TPictureButton(TScaledLayout& layout, const QString& text, const QRectF& bounds, TExtraImage image)
    : QPushButton(text, &layout)
    , FReferenceWidth(bounds.width())
{
    // The same condensed face on every picture button, so that they look alike.
    QFont font = GameFonts::Text(FontSize);
    font.setStretch(Stretch);
    layout.Place(this, bounds, font);
    FPicture = new TArtworkBox(this, image);
    layout.Place(FPicture, PictureBounds);
    // Before its first showing, so that it is styled once with its padding.
    FollowWidth();
}

void TPictureButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    FollowWidth();
}

void TPictureButton::FollowWidth()
{
    // The theme's padding is in pixels: on a large window it would leave the text against the frame.
    const int padding = std::max(1, static_cast<int>(std::lround(Padding * width() / FReferenceWidth)));
    if (padding == FPadding)
        return;
    FPadding = padding;
    setStyleSheet(QStringLiteral("QPushButton { padding: 0px %1px; }").arg(padding));
}
