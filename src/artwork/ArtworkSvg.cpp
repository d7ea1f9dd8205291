// Loads each SVG picture once per thread from the resources and renders it at the sizes asked for.
#include "ArtworkSvg.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <memory>

#include "ArtworkShapes.h"

namespace ArtworkSvg {
namespace {

struct TSvgSource {
    const char* Path;
    QRectF Content; // the part of the drawing to fit; empty for the whole view box
};

constexpr int PictureCount = static_cast<int>(TSvgPicture::HintBulb) + 1;

const std::array<TSvgSource, PictureCount> Sources{{
    {":/pictures/turn-arrow.svg", {}},
    {":/pictures/move-ring.svg", {}},
    {":/pictures/die.svg", {}},
    {":/pictures/undo-arrow.svg", {}},
    // The icon is square; the cell itself fills a 64 x 58 band of it, as the title bar shows it.
    {":/pictures/icons/torvella.svg", {0, 3, 64, 58}},
    {":/pictures/message-flag.svg", {}},
    {":/pictures/message-warning.svg", {}},
    {":/pictures/message-error.svg", {}},
    {":/pictures/message-question.svg", {}},
    {":/pictures/rules-book.svg", {}},
    {":/pictures/hint-bulb.svg", {}},
}};

// Parsed once per thread, on first use: a renderer is not shared between threads, so that pictures
// may be drawn ahead on another one.
QSvgRenderer& Renderer(TSvgPicture picture)
{
    thread_local std::array<std::unique_ptr<QSvgRenderer>, PictureCount> renderers;
    const auto i = static_cast<std::size_t>(picture);
    if (!renderers[i]) {
        renderers[i] = std::make_unique<QSvgRenderer>(QString::fromLatin1(Sources[i].Path));
        if (!Sources[i].Content.isEmpty())
            renderers[i]->setViewBox(Sources[i].Content);
    }
    return *renderers[i];
}

} // namespace

QImage Render(TSvgPicture picture, QSize size)
{
    QImage image = ArtworkShapes::BlankImage(size);
    QSvgRenderer& renderer = Renderer(picture);
    if (image.isNull() || !renderer.isValid())
        return image;
    const QSizeF fitted = renderer.viewBoxF().size().scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
    return image;
}

} // namespace ArtworkSvg
