// The pictures of the game's files and of their replay, drawn in code in a 100 x 100 frame so that
// they stay crisp at any size: a page for the files' menu, arrows for the replay's steps.
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ArtworkPalette.h"
#include "ArtworkShapes.h"

namespace ArtworkShapes {
namespace {

constexpr double Frame = 100.0;
// The replay's arrows take the blue of Blue's counter, darkened to stand on the light ground.
const QColor ArrowBody{52, 96, 180};
const QColor ArrowEdge{28, 52, 110};

// A painter on a blank picture of size, antialiased, the frame square centred on it.
QImage Framed(QSize size, QPainter& painter)
{
    QImage image = BlankImage(size);
    if (image.isNull())
        return image;
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(size.width(), size.height());
    painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
    painter.scale(side / Frame, side / Frame);
    return image;
}

void Triangle(QPainter& painter, double tipX, double backX)
{
    painter.drawPolygon(QPolygonF{{backX, 22}, {tipX, 50}, {backX, 78}});
}

} // namespace

QImage FilePage(QSize size)
{
    QPainter painter;
    QImage image = Framed(size, painter);
    if (image.isNull())
        return image;
    // A sheet with a folded corner and three lines of writing.
    QPainterPath sheet;
    sheet.moveTo(22, 8);
    sheet.lineTo(62, 8);
    sheet.lineTo(80, 26);
    sheet.lineTo(80, 92);
    sheet.lineTo(22, 92);
    sheet.closeSubpath();
    painter.setPen(QPen(ArrowEdge, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(250, 250, 246));
    painter.drawPath(sheet);
    painter.setBrush(ArtworkPalette::CellBeige);
    painter.drawPolygon(QPolygonF{{62, 8}, {62, 26}, {80, 26}});
    painter.setPen(QPen(ArrowBody, 7, Qt::SolidLine, Qt::RoundCap));
    for (double y : {44.0, 60.0, 76.0})
        painter.drawLine(QLineF(34, y, 68, y));
    painter.end();
    return image;
}

QImage ReplayArrow(QSize size, int step)
{
    QPainter painter;
    QImage image = Framed(size, painter);
    if (image.isNull())
        return image;
    // Drawn pointing right, then mirrored for the steps back.
    if (step < 0) {
        painter.translate(Frame, 0);
        painter.scale(-1, 1);
    }
    painter.setPen(QPen(ArrowEdge, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ArrowBody);
    if (std::abs(step) == 1) {
        Triangle(painter, 78, 30);
    } else {
        Triangle(painter, 68, 20);
        painter.drawRoundedRect(QRectF(70, 22, 12, 56), 3, 3);
    }
    painter.end();
    return image;
}

QImage ResumeHere(QSize size)
{
    QPainter painter;
    QImage image = Framed(size, painter);
    if (image.isNull())
        return image;
    // A green disc, Green's counter's colour, with the arrow of play.
    painter.setPen(QPen(QColor(30, 110, 60), 5));
    painter.setBrush(QColor(60, 179, 113));
    painter.drawEllipse(QPointF(50, 50), 42, 42);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 246));
    painter.drawPolygon(QPolygonF{{38, 28}, {74, 50}, {38, 72}});
    painter.end();
    return image;
}

QImage CloseCross(QSize size)
{
    QPainter painter;
    QImage image = Framed(size, painter);
    if (image.isNull())
        return image;
    painter.setPen(QPen(ArrowEdge, 14, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(26, 26, 74, 74));
    painter.drawLine(QLineF(74, 26, 26, 74));
    painter.setPen(QPen(ArrowBody, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(26, 26, 74, 74));
    painter.drawLine(QLineF(74, 26, 26, 74));
    painter.end();
    return image;
}

} // namespace ArtworkShapes
