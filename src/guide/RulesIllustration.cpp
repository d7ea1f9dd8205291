// Draws a rules scene: the board picture's part in view, doors, pellets, pawns and action pictures
// from the image list at the cell size of the picture, then the marks that explain them.
#include "RulesIllustration.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "BoardView.h"
#include "GameFonts.h"
#include "ImageList.h"

namespace RulesIllustration {
namespace {

constexpr qreal StripShare = 0.17;     // of the picture's height, for the reserve band
constexpr qreal CellsAcross = 9.0;     // a close view shows about this many cell sides across
constexpr qreal CellsDown = 7.0;       // and this many down
constexpr qreal FadedPawn = 0.35;      // as the board shows the pawns that are not current
constexpr qreal BlinkingPellet = 0.4;  // a pellet in use caught half-way through its blinking

int Renders = 0;

QSize Square(qreal side)
{
    const int pixels = std::max(1, static_cast<int>(std::lround(side)));
    return {pixels, pixels};
}

QRectF Around(QPointF centre, qreal side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

// The window's own background, a light blue to light green gradient, behind the board.
void PaintBackground(QPainter& painter, const QRectF& area)
{
    QLinearGradient gradient(area.left(), area.center().y(), area.right(), area.center().y());
    gradient.setColorAt(0.1555555611848831, QColor::fromRgba(0xFFE2EEFE));
    gradient.setColorAt(0.9728395342826843, QColor::fromRgba(0xFFE6FEE6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(area, 4, 4);
}

// Only the part of the board picture that lies in view is drawn, at its pixel size.
void PaintBoard(QPainter& painter, const TFrame& frame)
{
    const TBoardGeometry& g = frame.Geometry;
    const qreal margin = 10.0 * g.ScaleFactor;
    const QRectF bounds =
        QRectF(g.BorderX - margin, g.BorderY - margin, g.BackgroundW, g.BackgroundH).translated(frame.Offset);
    const QRect visible = bounds.toAlignedRect().intersected(frame.Board.toRect());
    if (visible.isEmpty())
        return;
    painter.drawImage(visible.topLeft(), TImageList::BoardPart(bounds, visible));
}

void PaintDoors(QPainter& painter, const TFrame& frame, const TDoors& doors)
{
    const TBoardGeometry& g = frame.Geometry;
    const QPixmap door = TImageList::Instance().Picture(ImgDoor, Square(g.DoorSize));
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x) {
            const TPoint cell{x, y};
            if (IsBoardCell(cell) && (doors[cell] & 7) != 0)
                DrawCellDoors(painter, door, frame.Centre(cell), g.SideSize, g.DoorSize, doors[cell]);
        }
}

// Where an action picture stands on its cell: the turn pictures over the cell's upper corners.
QRectF PictureRect(const TFrame& frame, const TScenePicture& picture)
{
    const qreal s = frame.Geometry.SideSize;
    const QPointF c = frame.Centre(picture.Cell);
    switch (picture.Place) {
    case TScenePlace::Pellet: return Around(c, frame.Geometry.PelletSize);
    case TScenePlace::TurnLeft: return Around(c + QPointF(-0.42 * s, -0.3 * s), 0.8 * s);
    case TScenePlace::TurnRight: return Around(c + QPointF(0.42 * s, -0.3 * s), 0.8 * s);
    case TScenePlace::Move: return Around(c, 0.9 * s);
    case TScenePlace::Above: return Around(c + QPointF(0, -0.55 * s), 0.8 * s);
    }
    return {};
}

void PaintPictures(QPainter& painter, const TFrame& frame, const TRulesScene& scene, bool pellets)
{
    for (const TScenePicture& picture : scene.Pictures)
        if ((picture.Place == TScenePlace::Pellet) == pellets)
            TImageList::Instance().Draw(painter, picture.Index, PictureRect(frame, picture));
}

void PaintPawns(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    for (const TScenePawn& pawn : scene.Pawns)
        TImageList::Instance().Draw(painter, pawn.Side == 1 ? ImgPionB : ImgPionV,
                                    Around(frame.Centre(pawn.Cell), frame.Geometry.PawnSize),
                                    pawn.Current ? 1.0 : FadedPawn);
}

void PaintMarks(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    const qreal s = frame.Geometry.SideSize;
    painter.setBrush(Qt::NoBrush);
    for (const TSceneMark& mark : scene.Marks) {
        const QPointF c = frame.Centre(mark.Cell);
        QColor colour = mark.Colour;
        if (mark.Kind == TSceneMarkKind::Ring) {
            painter.setPen(QPen(colour, 0.11 * s));
            painter.drawEllipse(c, 0.66 * s, 0.66 * s);
        } else {
            colour.setAlpha(210);
            painter.setPen(QPen(colour, 0.13 * s, Qt::SolidLine, Qt::RoundCap));
            const qreal d = 0.32 * s;
            painter.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
            painter.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
        }
    }
}

void PaintArrows(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    const qreal s = frame.Geometry.SideSize;
    for (const TSceneArrow& arrow : scene.Arrows) {
        const QPointF from = frame.Centre(arrow.From), to = frame.Centre(arrow.To);
        const QPointF control = (from + to) / 2 + QPointF(0, -2 * arrow.Bend * s);
        // The line stops where the head begins; the head points along the curve's last direction.
        const QLineF last(control, to);
        const qreal head = 0.6 * s;
        const QPointF unit = (to - control) / last.length();
        const QPointF base = to - unit * head, normal(-unit.y(), unit.x());
        QColor colour = arrow.Colour;
        colour.setAlpha(220);
        QPainterPath line(from);
        line.quadTo(control, base);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 0.2 * s, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(line);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF{to, base + normal * head * 0.5, base - normal * head * 0.5});
    }
}

void PaintUndo(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    if (!scene.UndoArrow)
        return;
    const qreal s = frame.Geometry.SideSize;
    const QPointF middle = (frame.Centre(scene.UndoFrom) + frame.Centre(scene.UndoTo)) / 2;
    const QRectF place = Around(middle + QPointF(0, -0.95 * s), 0.9 * s);
    const QPixmap picture = TImageList::Instance().Extra(ImgUndoArrow, Square(place.width()));
    painter.drawPixmap(place, picture, QRectF(picture.rect()));
}

void PaintCounters(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    const qreal s = frame.Geometry.SideSize;
    QFont font = GameFonts::Text(std::max(1, static_cast<int>(std::lround(0.95 * s))), true);
    painter.setFont(font);
    const QRectF area = frame.Board.adjusted(0.3 * s, 0.1 * s, -0.3 * s, -0.1 * s);
    for (const TSceneCounter& counter : scene.Counters) {
        painter.setPen(RulesScenes::SideColour(counter.Side));
        painter.drawText(area, Qt::AlignBottom | (counter.Side == 1 ? Qt::AlignLeft : Qt::AlignRight),
                         QString::number(counter.Actions));
    }
}

void PaintStrip(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    if (scene.Strip.empty())
        return;
    QColor colour = RulesScenes::SideColour(scene.StripSide);
    const QRectF band = frame.Strip;
    colour.setAlpha(45);
    painter.setBrush(colour);
    colour.setAlpha(150);
    painter.setPen(QPen(colour, std::max(1.0, band.height() * 0.04)));
    painter.drawRoundedRect(band.adjusted(1, 1, -1, -1), band.height() * 0.2, band.height() * 0.2);
    const qreal size = band.height() * 0.7;
    qreal left = band.left() + size * 0.4;
    for (const TStripPellet& pellet : scene.Strip) {
        TImageList::Instance().Draw(painter, pellet.Index, QRectF(left, band.center().y() - size / 2, size, size),
                                    pellet.Blinking ? BlinkingPellet : 1.0);
        left += size * 1.2;
    }
}

} // namespace

TFrame FrameOf(const TRulesScene& scene, QSize size)
{
    TFrame frame;
    const qreal w = size.width(), h = size.height();
    const qreal strip = scene.Strip.empty() ? 0 : std::round(h * StripShare);
    frame.Board = QRectF(0, 0, w, h - strip - (strip > 0 ? std::round(h * 0.03) : 0));
    if (strip > 0)
        frame.Strip = QRectF(0, h - strip, w, strip);
    const qreal bw = frame.Board.width(), bh = frame.Board.height();
    if (scene.WholeBoard) {
        frame.Geometry.Layout(static_cast<float>(bw), static_cast<float>(bh));
        return frame;
    }
    // A board of cells of side s laid out in 27 s x 18 s, moved so that the focus cell is in the middle.
    const qreal s = std::max(1.0, std::min(bw / CellsAcross, bh / CellsDown));
    frame.Geometry.Layout(static_cast<float>(27 * s), static_cast<float>(18 * s));
    frame.Offset = frame.Board.center() - frame.Geometry.CellToPoint(scene.Focus);
    return frame;
}

QPointF CellPoint(const TRulesScene& scene, QSize size, TPoint cell)
{
    return FrameOf(scene, size).Centre(cell);
}

QImage Render(const TRulesScene& scene, QSize size)
{
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    ++Renders;
    const TFrame frame = FrameOf(scene, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintBackground(painter, frame.Board);
    painter.save();
    painter.setClipRect(frame.Board);
    PaintBoard(painter, frame);
    PaintDoors(painter, frame, scene.Doors);
    PaintPictures(painter, frame, scene, true);
    PaintPawns(painter, frame, scene);
    PaintMarks(painter, frame, scene);
    PaintPictures(painter, frame, scene, false);
    PaintArrows(painter, frame, scene);
    PaintUndo(painter, frame, scene);
    painter.restore();
    PaintCounters(painter, frame, scene);
    PaintStrip(painter, frame, scene);
    return image;
}

int RenderCount()
{
    return Renders;
}

} // namespace RulesIllustration

TRulesIllustration::TRulesIllustration(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("pbRulesPicture");
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRulesIllustration::SetPage(int page)
{
    if (page == FPage)
        return;
    FPage = page;
    update();
}

QPixmap TRulesIllustration::Picture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    if (pixels != FCachedSize) {
        // Only the present size is kept: a resize drag would otherwise pile up pictures.
        FCache.clear();
        FCachedSize = pixels;
    }
    if (auto found = FCache.constFind(FPage); found != FCache.constEnd())
        return *found;
    QPixmap picture = QPixmap::fromImage(RulesIllustration::Render(RulesScenes::Scene(FPage), pixels));
    picture.setDevicePixelRatio(ratio);
    FCache.insert(FPage, picture);
    return picture;
}

void TRulesIllustration::paintEvent(QPaintEvent*)
{
    const QPixmap picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
