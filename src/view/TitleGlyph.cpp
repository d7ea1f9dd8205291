// Draws the window-button glyphs as filled paths in a 12 x 12 box scaled to the label.
#include "TitleGlyph.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <future>
#include <optional>

#include "GameFonts.h"

namespace {

// Not "Box": inside a QLabel that name is QFrame::Box.
constexpr qreal GlyphBox = 12;

// A window outline: a frame with a thicker top edge, as the caption bar of a window.
QPainterPath WindowShape(const QRectF& bounds)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(bounds);
    path.addRect(bounds.adjusted(1, 2, -1, -1));
    return path;
}

QPainterPath HelpShape()
{
    QPainterPath text;
    text.addText(0, 0, GameFonts::Text(12, true), QStringLiteral("?"));
    const QRectF bounds = text.boundingRect();
    const qreal scale = (GlyphBox - 1) / bounds.height();
    QTransform fit;
    fit.translate(GlyphBox / 2, GlyphBox / 2);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(text);
}

// The help glyph comes from a font, whose first loading is a large part of the first frame's work: its
// outline is made once, on another thread from the moment the glyph is created. Used on one thread.
struct TKeptHelpShape {
    std::future<QPainterPath> Ahead;
    std::optional<QPainterPath> Shape;
};

TKeptHelpShape& KeptHelp()
{
    static TKeptHelpShape kept;
    return kept;
}

// Registered to run as the application ends: an outline still being made uses its font database.
void EndHelpShape()
{
    if (KeptHelp().Ahead.valid())
        KeptHelp().Ahead.wait();
}

void PrepareHelpShape()
{
    TKeptHelpShape& kept = KeptHelp();
    if (kept.Shape || kept.Ahead.valid())
        return;
    static const bool registered = (qAddPostRoutine(&EndHelpShape), true);
    Q_UNUSED(registered);
    kept.Ahead = std::async(std::launch::async, HelpShape);
}

QPainterPath KeptHelpShape()
{
    TKeptHelpShape& kept = KeptHelp();
    if (!kept.Shape)
        kept.Shape = kept.Ahead.valid() ? kept.Ahead.get() : HelpShape();
    return *kept.Shape;
}

QPainterPath CloseShape()
{
    // Two bars united: stroked together, their crossing would cancel out and leave a hole.
    QPainterPathStroker stroker;
    stroker.setWidth(1.6);
    QPainterPath down, up;
    down.moveTo(2, 2);
    down.lineTo(10, 10);
    up.moveTo(10, 2);
    up.lineTo(2, 10);
    return stroker.createStroke(down).united(stroker.createStroke(up));
}

} // namespace

TTitleGlyph::TTitleGlyph(QWidget* parent, const QString& glyph)
    : QLabel(glyph, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (glyph == QLatin1String("s"))
        PrepareHelpShape();
}

void TTitleGlyph::PrepareGlyphs()
{
    PrepareHelpShape();
}

QPainterPath TTitleGlyph::GlyphPath(const QString& glyph)
{
    QPainterPath path;
    if (glyph == QLatin1String("s"))
        return KeptHelpShape();
    if (glyph == QLatin1String("0")) {
        path.addRect(QRectF(2, 8.5, 8, 2));
    } else if (glyph == QLatin1String("1")) {
        path = WindowShape(QRectF(1, 1, 10, 10));
    } else if (glyph == QLatin1String("2")) {
        // The window behind shows only where the front one does not cover it.
        const QRectF front(1, 4, 7, 7);
        QPainterPath back = WindowShape(QRectF(4, 1, 7, 7));
        QPainterPath cover;
        cover.addRect(front);
        path = back.subtracted(cover).united(WindowShape(front));
    } else if (glyph == QLatin1String("r")) {
        path = CloseShape();
    }
    return path;
}

void TTitleGlyph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / GlyphBox, height() / GlyphBox);
    painter.fillPath(GlyphPath(text()), palette().color(QPalette::WindowText));
}
