// Draws the pictures that are a few parametrised shapes: discs, wall bars and the door patch.
#include "ArtworkShapes.h"

#include <QPainter>
#include <QLineF>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

#include "ArtworkPalette.h"

namespace ArtworkShapes {
namespace {

// Discs are laid out in a 100 x 100 frame stretched to the picture.
constexpr double DiscFrame = 100.0;
constexpr double DiscRadius = 40.0;
const QPointF DiscCentre{50.0, 50.0};

// A painter on image, antialiased, mapping the frame side x side onto the whole picture.
void BeginFramed(QPainter& painter, QImage& image, double side)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(image.width() / side, image.height() / side);
}

// A lit ball of colour body seen from above, the light coming from the upper left.
void PaintShadedDisc(QPainter& painter, const QColor& body, const QColor& outline, double outlineWidth)
{
    QRadialGradient shading(DiscCentre, DiscRadius, DiscCentre - QPointF(13, 15));
    shading.setColorAt(0.0, body.lighter(170));
    shading.setColorAt(0.4, body.lighter(115));
    shading.setColorAt(0.8, body);
    shading.setColorAt(1.0, body.darker(150));
    painter.setBrush(shading);
    painter.setPen(QPen(outline, outlineWidth));
    painter.drawEllipse(DiscCentre, DiscRadius, DiscRadius);
}

} // namespace

QImage BlankImage(QSize size)
{
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void PaintWallStroke(QPainter& painter, const std::vector<QLineF>& walls, double width)
{
    // Line by line: far quicker than one long path for the board's hundreds of walls.
    painter.setPen(QPen(ArtworkPalette::WallEdge, width, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& wall : walls)
        painter.drawLine(wall);
    painter.setPen(QPen(ArtworkPalette::WallCore, width * 0.45, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& wall : walls)
        painter.drawLine(wall);
}

QImage Pawn(QSize size, const QColor& body)
{
    QImage image = BlankImage(size);
    if (image.isNull())
        return image;
    QPainter painter;
    BeginFramed(painter, image, DiscFrame);
    PaintShadedDisc(painter, body, QColor(24, 26, 36), 2.5);
    // The groove of a game piece: a dark ring with a light rim just inside it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(body.darker(135), 3.0));
    painter.drawEllipse(DiscCentre, 27.0, 27.0);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
    painter.drawEllipse(DiscCentre, 24.5, 24.5);
    return image;
}

QImage Pellet(QSize size, const QColor& body)
{
    QImage image = BlankImage(size);
    if (image.isNull())
        return image;
    QPainter painter;
    BeginFramed(painter, image, DiscFrame);
    PaintShadedDisc(painter, body, body.darker(230), 2.5);
    // The gloss: a soft white spot on the upper left, clear of the middle.
    QRadialGradient gloss(QPointF(37, 33), 14);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(QPointF(37, 33), 14.0, 10.0);
    return image;
}

QImage WallBar(QSize size, bool rising)
{
    QImage image = BlankImage(size);
    if (image.isNull())
        return image;
    const double w = image.width(), h = image.height();
    // As thick as the board's walls are for the overlay rectangles these pictures are drawn into.
    const double thickness = rising ? w * 0.23 : h * 0.5;
    const double inset = thickness * 0.6;
    const QLineF bar = rising ? QLineF(inset, h - inset, w - inset, inset) : QLineF(inset, h / 2, w - inset, h / 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintWallStroke(painter, {bar}, thickness);
    return image;
}

QImage DoorPatch(QSize size)
{
    QImage image = BlankImage(size);
    if (image.isNull())
        return image;
    QPainter painter;
    BeginFramed(painter, image, 44.0);
    // Wide enough to hide the middle of a horizontal wall, long enough along a slanted one.
    const QPolygonF patch{{{22, 0}, {40, 9}, {40, 35}, {22, 44}, {4, 35}, {4, 9}}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(ArtworkPalette::CellBeige);
    painter.drawPolygon(patch);
    return image;
}

QImage FocusRing(QSize size)
{
    QImage image = BlankImage(size);
    if (image.isNull())
        return image;
    // A cell of side 100 fills the frame; the band runs at 0.8 of its side, clear of the walls and
    // of the pawn, in the colours of the turn and move pictures.
    constexpr double Width = 200.0, Height = 173.2, Radius = 80.0;
    const QPointF centre(Width / 2, Height / 2);
    QPolygonF hexagon;
    for (int corner = 0; corner < 6; ++corner) {
        const double angle = corner * M_PI / 3;
        hexagon << centre + QPointF(Radius * std::cos(angle), Radius * std::sin(angle));
    }
    hexagon << hexagon.first();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(image.width() / Width, image.height() / Height);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ArtworkPalette::IndicatorEdge, 18.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(hexagon);
    painter.setPen(QPen(ArtworkPalette::IndicatorYellow, 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(hexagon);
    // The light catches the upper edges, as on the other pictures.
    painter.setPen(QPen(ArtworkPalette::IndicatorLight, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{hexagon[3], hexagon[4], hexagon[5]});
    return image;
}

} // namespace ArtworkShapes
