// Draws a rules scene: the board picture's part in view, doors, pellets, pawns and action pictures
// from the image list at the cell size of the picture, then the marks that explain them.
#include "RulesIllustration.h"

#include <QFontMetricsF>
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

// Turns a rules scene into an image and shows it in a widget. FrameOf first fixes where the board,
// the band and the cells lie; Render then hands that frame to the Paint functions, which draw from
// back to front on one painter and leave their pen, brush and font behind for the next. Marks,
// arrows and labels are sized in shares of the cell side, so they grow with the picture.
// TRulesIllustration calls Render only when its cache holds no picture for the page at the present
// pixel size.
constexpr qreal StripShare = 0.17;     // of the picture's height, for the band under the board
constexpr qreal DownPerAcross = 7.0 / 9.0; // a close view shows this many cell sides down per one across
constexpr qreal FadedPawn = 0.35;      // as the board shows the pawns that are not current
constexpr qreal BlinkingPellet = 0.4;  // a pellet in use caught half-way through its blinking

// Raised by Render once it has an image to paint on, so an empty size or a failed allocation does
// not count, and neither does a picture taken from the widget's cache.
int Renders = 0;

// Rounds to the nearest pixel but never below 1, so that a tiny cell still asks for a real
// picture: 12.5 gives 13, 0.3 gives 1.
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
    // Both ends have the same y, so the colours run from left to right only. Outside the two stops
    // the gradient keeps the nearer stop's colour.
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
    // The whole board picture in the frame's coordinates, its corner one margin up and left of the
    // border. In a close view it is far larger than the image being drawn.
    const QRectF bounds =
        QRectF(g.BorderX - margin, g.BorderY - margin, g.BackgroundW, g.BackgroundH).translated(frame.Offset);
    // Rounding outwards keeps the partly covered pixels at the edges, and the intersection holds
    // the cut to the view. BoardPart gets both rectangles, the full one to place the cut and the
    // visible one to limit it.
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
            // IsBoardCell comes first because the loops run over the full square of coordinates
            // and the doors are read only for cells of the board. Only the low three bits decide
            // whether a cell has anything to draw: 8 is skipped, 9 is drawn.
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
    // The two turn pictures just miss each other: with s = 50 this one is 40 wide and centred 21
    // to the left, so it ends 1 short of the cell's centre line, and the other begins 1 past it.
    case TScenePlace::TurnLeft: return Around(c + QPointF(-0.42 * s, -0.3 * s), 0.8 * s);
    case TScenePlace::TurnRight: return Around(c + QPointF(0.42 * s, -0.3 * s), 0.8 * s);
    case TScenePlace::Move: return Around(c, 0.9 * s);
    case TScenePlace::Above: return Around(c + QPointF(0, -0.55 * s), 0.8 * s);
    }
    // Reached only by a value outside the cases above; the empty rectangle gives the picture no
    // area.
    return {};
}

// Render calls this twice, since one list holds two layers: with pellets true before the pawns,
// which then stand on top, and with false after the marks, so that the action pictures cover them.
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
    // PaintZones leaves a fill colour on the painter; without this the rings would be filled discs
    // hiding the cell.
    painter.setBrush(Qt::NoBrush);
    for (const TSceneMark& mark : scene.Marks) {
        const QPointF c = frame.Centre(mark.Cell);
        QColor colour = mark.Colour;
        if (mark.Kind == TSceneMarkKind::Ring) {
            painter.setPen(QPen(colour, 0.11 * s));
            painter.drawEllipse(c, 0.66 * s, 0.66 * s);
        } else if (mark.Kind == TSceneMarkKind::EdgeRing) {
            // For two neighbouring cells the point half-way between the centres lies on their
            // common side, so the ring surrounds the door or wall there. Towards is read for this
            // kind alone.
            const QPointF edge = (c + frame.Centre(mark.Towards)) / 2;
            painter.setPen(QPen(colour, 0.09 * s));
            painter.drawEllipse(edge, 0.36 * s, 0.36 * s);
        } else {
            // Any other kind is drawn as a cross. The colour is a copy, so the lower alpha, which
            // lets the cell show through, does not touch the scene.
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
        // Up is negative y. A quadratic curve rises half as high as its control point, hence the
        // factor 2: with Bend 0.5 and s = 40 the control point is 40 above the middle of the chord
        // and the curve would pass 20 above it.
        const QPointF control = (from + to) / 2 + QPointF(0, -2 * arrow.Bend * s);
        // The line stops where the head begins; the head points along the curve's last direction.
        const QLineF last(control, to);
        const qreal head = 0.6 * s;
        // The length is a divisor, so the arrow's end must lie apart from the control point.
        const QPointF unit = (to - control) / last.length();
        // The normal is the direction turned by a quarter: (1, 0) gives (0, 1). The head is as
        // wide as it is long, 30 by 30 when s = 50.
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
    // Stands above the middle of the two cells: with s = 50 the picture is 45 high and its lower
    // edge is 25 above that point.
    const QRectF place = Around(middle + QPointF(0, -0.95 * s), 0.9 * s);
    const QPixmap picture = TImageList::Instance().Extra(ImgUndoArrow, Square(place.width()));
    painter.drawPixmap(place, picture, QRectF(picture.rect()));
}

// The counter of the side that has the hand, in its own lower corner.
void PaintCounter(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    const TSceneCounter& counter = scene.Counter;
    // Side 0 stands for a scene without a counter.
    if (counter.Side == 0)
        return;
    const qreal s = frame.Geometry.SideSize;
    // The lower limit of 1 matters in very small pictures, where rounding could give a font size
    // of 0.
    painter.setFont(GameFonts::Text(std::max(1, static_cast<int>(std::lround(0.95 * s))), true));
    painter.setPen(RulesScenes::SideColour(counter.Side));
    const QRectF area = frame.Board.adjusted(0.3 * s, 0.1 * s, -0.3 * s, -0.1 * s);
    painter.drawText(area, Qt::AlignBottom | (counter.Side == 1 ? Qt::AlignLeft : Qt::AlignRight),
                     QString::number(counter.Actions));
}

// The order of a turn's actions: a white disc with its number.
void PaintLabels(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    const qreal s = frame.Geometry.SideSize;
    const qreal radius = 0.3 * s;
    painter.setFont(GameFonts::Text(std::max(1, static_cast<int>(std::lround(0.4 * s))), true));
    for (const TSceneLabel& label : scene.Labels) {
        // Shift is counted in cell sides, so a label keeps its place on the cell at any picture
        // size.
        const QPointF c = frame.Centre(label.Cell) + label.Shift * s;
        painter.setPen(QPen(QColor(40, 40, 60), 0.06 * s));
        painter.setBrush(QColor(255, 255, 255, 235));
        painter.drawEllipse(c, radius, radius);
        painter.drawText(Around(c, 2 * radius), Qt::AlignCenter, QString::number(label.Number));
    }
}

// The points are offsets from a cell's centre in whole pixels; adding them to the real-valued
// centre keeps its fraction, so the zones stay in line with the cell.
QPolygonF Zone(const std::array<QPoint, 5>& points, QPointF centre)
{
    QPolygonF zone;
    for (const QPoint& p : points)
        zone << centre + QPointF(p);
    return zone;
}

// The mean of the corners, not the centre of the area, which is near enough to place a picture.
// The polygon must have at least one point, as its size is the divisor; Zone gives five.
QPointF Middle(const QPolygonF& polygon)
{
    QPointF sum;
    for (const QPointF& p : polygon)
        sum += p;
    return sum / polygon.size();
}

// The three zones of a cell as the pointer meets them, each with the picture that replaces the pointer.
void PaintZones(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    const TBoardGeometry& g = frame.Geometry;
    const qreal s = g.SideSize;
    // Holds pointers into the frame's geometry, which outlives the call, so no point list is
    // copied.
    const std::array<std::pair<const std::array<QPoint, 5>*, int>, 3> zones{
        {{&g.ActionRegion.TurnLeft, ImgTurnL}, {&g.ActionRegion.TurnRight, ImgTurnR}, {&g.ActionRegion.Move, ImgMove}}};
    for (const TPoint cell : scene.Zones) {
        const QPointF c = frame.Centre(cell);
        for (const auto& [points, picture] : zones) {
            const QPolygonF zone = Zone(*points, c);
            painter.setBrush(picture == ImgMove ? QColor(255, 255, 255, 70) : QColor(255, 230, 120, 70));
            painter.setPen(QPen(QColor(60, 50, 40, 200), 0.035 * s, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolygon(zone);
            TImageList::Instance().Draw(painter, picture, Around(Middle(zone), 0.42 * s));
        }
    }
}

// The colour comes by value and is given two alphas, a faint one for the fill and a stronger one
// for the outline. The inset of 1 keeps the outline within the band: at a height of 50 the pen is
// 2 wide and half of it lies outside the path.
void PaintBand(QPainter& painter, const QRectF& band, QColor colour)
{
    colour.setAlpha(45);
    painter.setBrush(colour);
    colour.setAlpha(150);
    painter.setPen(QPen(colour, std::max(1.0, band.height() * 0.04)));
    painter.drawRoundedRect(band.adjusted(1, 1, -1, -1), band.height() * 0.2, band.height() * 0.2);
}

// A counter's values one after the other, an arrow between two, a line where the hand changes. In a
// narrow band the values get smaller, so that each stands apart and the arrows run between them.
void PaintCounterSteps(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    // Uses the same band as PaintStrip, so a scene should fill only one of the two lists.
    if (scene.CounterSteps.empty())
        return;
    const QRectF band = frame.Strip;
    PaintBand(painter, band, QColor(120, 120, 140));
    // The extra 0.6 leaves room at the ends. Three values in a width of 360 give a step of 100,
    // with centres at 66, 166 and 266 from the left edge.
    const qreal step = band.width() / (static_cast<qreal>(scene.CounterSteps.size()) + 0.6);
    QFont font = GameFonts::Text(std::max(1, static_cast<int>(std::lround(band.height() * 0.62))), true);
    qreal widest = 0;
    for (const TSceneCounter& counter : scene.CounterSteps)
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(QString::number(counter.Actions)));
    if (widest > step * 0.5) {
        // Shrinks the font until the widest value takes about half a step, leaving the rest for
        // the arrows. At 31 pixels, a widest value of 80 and a step of 100 give 19.375, cut down
        // to 19.
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * step * 0.5 / widest)));
    }
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const auto centre = [&](std::size_t i) { return band.left() + step * (0.3 + static_cast<qreal>(i)) + step * 0.36; };
    const auto half = [&](std::size_t i) {
        return metrics.horizontalAdvance(QString::number(scene.CounterSteps[i].Actions)) / 2;
    };
    for (std::size_t i = 0; i < scene.CounterSteps.size(); ++i) {
        const TSceneCounter& counter = scene.CounterSteps[i];
        const qreal x = centre(i);
        if (i > 0) {
            const bool handOver = scene.CounterSteps[i - 1].Side != counter.Side;
            // The free space runs from the right edge of the previous value to the left edge of
            // this one, measured with the font as finally set.
            const qreal from = centre(i - 1) + half(i - 1), to = x - half(i);
            const qreal gap = to - from;
            const qreal y = band.center().y();
            painter.setPen(QPen(QColor(90, 90, 110),
                                std::max(1.0, std::min(band.height() * (handOver ? 0.06 : 0.05), gap * 0.1))));
            if (handOver) {
                const qreal inset = band.height() * 0.2;
                painter.drawLine(QPointF((from + to) / 2, band.top() + inset), QPointF((from + to) / 2, band.bottom() - inset));
            } else {
                // The arrow takes the middle 60 % of the gap: a gap of 50 leaves 10 free on each
                // side. Its head is held to 35 % of that length, so that it cannot swallow a short
                // line.
                const qreal left = from + gap * 0.2, right = to - gap * 0.2;
                painter.drawLine(QPointF(left, y), QPointF(right, y));
                const qreal head = std::min(band.height() * 0.12, (right - left) * 0.35);
                painter.drawLine(QPointF(right, y), QPointF(right - head, y - head));
                painter.drawLine(QPointF(right, y), QPointF(right - head, y + head));
            }
        }
        painter.setPen(RulesScenes::SideColour(counter.Side));
        painter.drawText(QRectF(x - step * 0.36, band.top(), step * 0.72, band.height()), Qt::AlignCenter,
                         QString::number(counter.Actions));
    }
}

void PaintStrip(QPainter& painter, const TFrame& frame, const TRulesScene& scene)
{
    if (scene.Strip.empty())
        return;
    const QRectF band = frame.Strip;
    PaintBand(painter, band, RulesScenes::SideColour(scene.StripSide));
    const qreal size = band.height() * 0.7;
    // Pellets run from the left at 1.2 times their size: in a band 50 high each is 35 wide, the
    // first begins at 14 and the next at 56. The band's right end is not looked at, so the scene
    // must keep the list short enough.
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
    // Whole pixels keep the edges sharp. A height of 318 gives a band of 54 and a gap of 10, so
    // the board takes 254 and the band starts at 264.
    const qreal strip = scene.HasBand() ? std::round(h * StripShare) : 0;
    frame.Board = QRectF(0, 0, w, h - strip - (strip > 0 ? std::round(h * 0.03) : 0));
    if (strip > 0)
        frame.Strip = QRectF(0, h - strip, w, strip);
    const qreal bw = frame.Board.width(), bh = frame.Board.height();
    // A whole board is fitted to the area and keeps a zero Offset; Focus, Across and Nudge play no
    // part.
    if (scene.WholeBoard) {
        frame.Geometry.Layout(static_cast<float>(bw), static_cast<float>(bh));
        return frame;
    }
    // A board of cells of side s laid out in 27 s x 18 s, moved so that the focus cell is in the middle.
    const qreal s = std::max(1.0, std::min(bw / scene.Across, bh / (scene.Across * DownPerAcross)));
    // The tighter direction has set s: for a board area of 292 by 254 and Across 5, the width
    // allows 58.4 and the height 65.3, so s is 58.4. Layout must come before CellToPoint below,
    // which needs the new cell size.
    frame.Geometry.Layout(static_cast<float>(27 * s), static_cast<float>(18 * s));
    // With a zero Nudge the focus cell lands in the middle; a Nudge of (0.5, 0) moves the whole
    // scene half a cell side to the left.
    frame.Offset = frame.Board.center() - frame.Geometry.CellToPoint(scene.Focus) - scene.Nudge * s;
    return frame;
}

// Goes through FrameOf like Render, so the point agrees with a picture of the same scene and size.
// It is in that picture's pixels.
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
    // A new QImage holds undefined pixels, and they would show in the gap above the band and at
    // the rounded corners.
    image.fill(Qt::transparent);
    ++Renders;
    const TFrame frame = FrameOf(scene, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintBackground(painter, frame.Board);
    painter.save();
    // A close view lays out a board larger than its area; the clip keeps cells and marks out of
    // the gap and the band. It is lifted before the band is painted, which would otherwise vanish.
    painter.setClipRect(frame.Board);
    PaintBoard(painter, frame);
    PaintDoors(painter, frame, scene.Doors);
    PaintPictures(painter, frame, scene, true);
    PaintPawns(painter, frame, scene);
    PaintZones(painter, frame, scene);
    PaintMarks(painter, frame, scene);
    PaintPictures(painter, frame, scene, false);
    PaintArrows(painter, frame, scene);
    PaintUndo(painter, frame, scene);
    PaintLabels(painter, frame, scene);
    painter.restore();
    PaintCounter(painter, frame, scene);
    PaintStrip(painter, frame, scene);
    PaintCounterSteps(painter, frame, scene);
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

// Only asks for a repaint; the picture is made when the widget is next painted. The number is not
// checked here: TRulesOverlay::ShowPage clamps it first.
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
    // Device pixels, not widget units: 292 by 318 at a ratio of 1.5 makes a picture of 438 by 477,
    // sharp on a dense screen.
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    if (pixels != FCachedSize) {
        // Only the present size is kept: a resize drag would otherwise pile up pictures.
        FCache.clear();
        FCachedSize = pixels;
    }
    if (auto found = FCache.constFind(FPage); found != FCache.constEnd())
        return *found;
    QPixmap picture = QPixmap::fromImage(RulesIllustration::Render(RulesScenes::Scene(FPage), pixels));
    // Tells Qt that the picture is already scaled; without it paintEvent would draw it too large
    // by the ratio and lose its right and lower parts.
    picture.setDevicePixelRatio(ratio);
    FCache.insert(FPage, picture);
    return picture;
}

void TRulesIllustration::paintEvent(QPaintEvent*)
{
    const QPixmap picture = Picture();
    // A widget without width or height gets a null picture, and there is nothing to draw.
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
