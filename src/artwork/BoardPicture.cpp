// Draws the board picture: beige cells, grey walls on every edge, balls on the corners, a dark rim.
#include "BoardPicture.h"

#include <QPainter>
#include <QLineF>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "ArtworkPalette.h"
#include "ArtworkShapes.h"

namespace BoardPicture {
namespace {

constexpr double HalfHeight = RowStep * Side; // 45.032: the corners match the rows, not sqrt(3) / 2
constexpr double WallWidth = 5.0;
constexpr double RimWidth = 7.0;
constexpr double BallRadius = 8.0;

bool IsCell(int x, int y)
{
    return !(x == 0 && y == 0) && !(x == 9 && y == 9);
}

// Corner k of a flat-topped cell, clockwise on screen from its right corner.
QPointF Corner(QPointF centre, int k)
{
    static const std::array<QPointF, 6> offsets{{{Side, 0}, {Side / 2, HalfHeight}, {-Side / 2, HalfHeight},
                                                 {-Side, 0}, {-Side / 2, -HalfHeight}, {Side / 2, -HalfHeight}}};
    return centre + offsets[static_cast<std::size_t>(k)];
}

// Points that must be recognised as the same when reached from two cells.
std::pair<long long, long long> Key(QPointF p)
{
    return {std::llround(p.x() * 4), std::llround(p.y() * 4)};
}

struct TEdge {
    QPointF From, To;
    int Cells = 0;
};

// Kept as separate small shapes: stroking one path of hundreds of segments is many times slower.
struct TBoardShapes {
    std::vector<QPolygonF> Cells;
    std::vector<QLineF> Walls, Rim;
    std::vector<QPointF> Corners;
};

// Every cell, every edge once (a wall inside, the rim on the outline) and every corner once.
TBoardShapes CollectShapes()
{
    TBoardShapes shapes;
    std::map<std::pair<long long, long long>, TEdge> edges;
    std::map<std::pair<long long, long long>, QPointF> corners;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            if (!IsCell(x, y))
                continue;
            const QPointF centre = CellCentre(x, y);
            QPolygonF hexagon;
            for (int k = 0; k < 6; ++k) {
                const QPointF a = Corner(centre, k), b = Corner(centre, (k + 1) % 6);
                hexagon << a;
                corners.emplace(Key(a), a);
                TEdge& edge = edges[Key((a + b) / 2)];
                edge.From = a;
                edge.To = b;
                ++edge.Cells;
            }
            shapes.Cells.push_back(hexagon);
        }
    for (const auto& [key, edge] : edges)
        (edge.Cells > 1 ? shapes.Walls : shapes.Rim).emplace_back(edge.From, edge.To);
    for (const auto& [key, corner] : corners)
        shapes.Corners.push_back(corner);
    return shapes;
}

const TBoardShapes& Shapes()
{
    static const TBoardShapes shapes = CollectShapes();
    return shapes;
}

void PaintBall(QPainter& painter, QPointF centre)
{
    QRadialGradient shading(centre, BallRadius, centre - QPointF(BallRadius * 0.35, BallRadius * 0.35));
    shading.setColorAt(0.0, ArtworkPalette::BallLight);
    shading.setColorAt(0.55, ArtworkPalette::BallBody);
    shading.setColorAt(1.0, ArtworkPalette::BallShade);
    painter.setBrush(shading);
    painter.drawEllipse(centre, BallRadius, BallRadius);
}

} // namespace

QPointF CellCentre(int x, int y)
{
    return {((x + y) * 3 - 1) * Side / 2 + Margin, (10 - x + y) * Side * RowStep + Margin};
}

QImage Render(QSize size)
{
    return Render(size, QRectF(0, 0, Width, Height));
}

QRectF PartShown(const QRectF& bounds, const QRectF& area)
{
    const double unitsX = Width / bounds.width(), unitsY = Height / bounds.height();
    return {(area.left() - bounds.left()) * unitsX, (area.top() - bounds.top()) * unitsY, area.width() * unitsX,
            area.height() * unitsY};
}

QImage Render(QSize size, const QRectF& part)
{
    QImage image = ArtworkShapes::BlankImage(size);
    if (image.isNull() || part.isEmpty())
        return image;
    const TBoardShapes& shapes = Shapes();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / part.width(), size.height() / part.height());
    painter.translate(-part.topLeft());

    // Each cell's own seams are hidden by the walls drawn over every edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ArtworkPalette::CellBeige);
    for (const QPolygonF& cell : shapes.Cells)
        painter.drawPolygon(cell);
    ArtworkShapes::PaintWallStroke(painter, shapes.Walls, WallWidth);
    painter.setPen(QPen(ArtworkPalette::Rim, RimWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(shapes.Rim.data(), int(shapes.Rim.size()));
    painter.setPen(Qt::NoPen);
    for (const QPointF& corner : shapes.Corners)
        PaintBall(painter, corner);
    return image;
}

} // namespace BoardPicture
