// Paints the board area from the game state and the geometry, bottom to top.
#include "BoardView.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "BoardDamage.h"
#include "ImageList.h"

namespace {

QSize PixelSquare(float side, qreal ratio)
{
    const int pixels = std::max(1, static_cast<int>(std::lround(side * ratio)));
    return {pixels, pixels};
}

// The picture goes into the cells' bounding box grown by its margin, to the sub-pixel, so that its
// walls meet the door patches and the cell centres; placed once per layout, painting copies it.
QRectF BoardPictureBounds(const TBoardGeometry& geometry)
{
    const float k = static_cast<float>(20.0 * geometry.ScaleFactor / 2.0);
    return {geometry.BorderX - k, geometry.BorderY - k, geometry.BackgroundW, geometry.BackgroundH};
}

} // namespace

void DrawYPellet(QPainter& painter, const QPixmap& picture, float x, float y, float size)
{
    painter.drawPixmap(QRectF(x, y, size, size), picture, QRectF(picture.rect()));
}

void DrawCellDoors(QPainter& painter, const QPixmap& door, QPointF centre, float side, float doorSize,
                   std::uint8_t doors)
{
    const float h = doorSize / 2;
    const float dx = static_cast<float>(centre.x() - h);
    const float dy = static_cast<float>(centre.y() - h);
    for (const TDoorPatchPlace& place : DoorPatchPlaces(side))
        if (doors & place.Door)
            painter.drawPixmap(QRectF(static_cast<float>(dx + place.X), static_cast<float>(dy + place.Y), doorSize, doorSize),
                               door, QRectF(door.rect()));
}

TBoardView::TBoardView(QWidget* parent, const TBoardGeometry& geometry, const TGameState& state)
    : QWidget(parent)
    , FGeometry(geometry)
    , FState(state)
{
    // Clicks on the board reach the window; the controls below show through its transparent parts.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TBoardView::RefreshBitmaps()
{
    if (FGeometry.SideSize <= 0)
        return;
    TImageList& images = TImageList::Instance();
    const qreal ratio = devicePixelRatioF();
    FBitmapRatio = ratio;
    DoorBitmap = images.Picture(ImgDoor, PixelSquare(FGeometry.DoorSize, ratio));
    YPelletBitmap = images.Picture(ImgPelletY, PixelSquare(FGeometry.PelletSize, ratio));

    const QRectF bounds = BoardPictureBounds(FGeometry);
    FBoardPicture = images.PlacedBoard(bounds, ratio);
    FBoardOrigin = bounds.toAlignedRect().topLeft();
}

void TBoardView::PrepareBitmaps(const TBoardGeometry& geometry, qreal ratio)
{
    if (geometry.SideSize <= 0)
        return;
    TImageList& images = TImageList::Instance();
    images.PreparePlacedBoard(BoardPictureBounds(geometry), ratio);
    // The pictures the first paint copies, at the sizes that RefreshBitmaps, the pawns' drawing and the
    // power pellets' controls (placed at their whole-pixel bounds) ask.
    const QSize power = geometry.PowerPelletBounds(1).toRect().size() * ratio;
    images.PreparePictures({{ImgDoor, PixelSquare(geometry.DoorSize, ratio)},
                            {ImgPelletY, PixelSquare(geometry.PelletSize, ratio)},
                            {ImgPionB, PixelSquare(geometry.PawnSize, ratio)},
                            {ImgPionV, PixelSquare(geometry.PawnSize, ratio)},
                            {ImgPelletO, power},
                            {ImgPelletR, power}});
}

void TBoardView::SetPawnInFlight(int pawn)
{
    if (pawn == FPawnInFlight)
        return;
    const int previous = FPawnInFlight;
    FPawnInFlight = pawn;
    for (int changed : {previous, pawn})
        if (changed >= 1 && changed <= PawnCount)
            update(PawnSquare(FGeometry, FState.PawnCoord[changed]));
}

void TBoardView::paintEvent(QPaintEvent*)
{
    if (FGeometry.SideSize <= 0)
        return;
    // A screen of other pixels per point, the window's size unchanged: take the pictures for it.
    if (devicePixelRatioF() != FBitmapRatio)
        RefreshBitmaps();
    QPainter painter(this);
    pbBoardPaint(painter);
}

void TBoardView::DrawBackground(QPainter& painter) const
{
    // Placed by the last layout: a plain copy on whole pixels.
    painter.drawPixmap(FBoardOrigin, FBoardPicture);
}

void TBoardView::pbBoardPaint(QPainter& painter) const
{
    DrawBackground(painter);
    if (FState.GameMode == ModeNoGame)
        return; // only the empty board, whatever an earlier game left in the state
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // Each cell draws the doors of its three lower edges, so every edge is drawn at most once.
    for (int y = 0; y < BoardDimension; ++y) {
        for (int x = 0; x < BoardDimension; ++x) {
            const TPoint cell{x, y};
            if (!IsBoardCell(cell))
                continue;
            const std::uint8_t doors = FState.Doors[cell];
            if ((doors & 7) == 0)
                continue;
            DrawCellDoors(painter, DoorBitmap, FGeometry.CellToPoint(cell), FGeometry.SideSize, FGeometry.DoorSize,
                          doors);
        }
    }

    // A collected pellet has its X negated.
    const float q = FGeometry.PelletSize / 2;
    for (int i = 1; i <= YPelletCount; ++i) {
        const TPoint pellet = FState.YPelletsCoord[i];
        if (pellet.X <= 0)
            continue;
        const QPointF CellCenter = FGeometry.CellToPoint(pellet);
        DrawYPellet(painter, YPelletBitmap, static_cast<float>(CellCenter.x() - q), static_cast<float>(CellCenter.y() - q),
                    FGeometry.PelletSize);
    }

    // The current pawn stands out, or the one a hint shows; the others are faded.
    const int bright = FShownPawn != 0 ? FShownPawn : FState.CurPawn;
    const float p = FGeometry.PawnSize / 2;
    for (int pawn = 1; pawn <= PawnCount; ++pawn) {
        if (pawn == FPawnInFlight)
            continue;
        const QPointF CellCenter = FGeometry.CellToPoint(FState.PawnCoord[pawn]);
        TImageList::Instance().Draw(painter, SideOfPawn(pawn) == 1 ? ImgPionB : ImgPionV,
                                    QRectF(CellCenter.x() - p, CellCenter.y() - p, 2 * p, 2 * p),
                                    pawn == bright ? 1.0 : 0.35);
    }
}
