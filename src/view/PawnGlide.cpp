// Frames of the pawn's glide.
#include "PawnGlide.h"

#include <QRectF>
#include <cmath>

#include "ImageList.h"

TPawnGlide::TPawnGlide(QWidget* board)
    : rPawnMove(new TPictureBox(board)) // the glide itself is a member of its owner, never the board's child
{
    rPawnMove->setObjectName("rPawnMove");
    // The timer is the glide's child, found by its name like the board's controls.
    tMove.setParent(this);
    tMove.setObjectName("tMove");
    tMove.setInterval(MoveInterval);
    connect(&tMove, &QTimer::timeout, this, &TPawnGlide::tMoveTimer);
}

float TPawnGlide::FrameSize(int k, float pawnSize)
{
    const float size = pawnSize / 10 * static_cast<float>(k);
    return k < 5 ? pawnSize - size : size;
}

void TPawnGlide::Start(int pawn, int side, QPointF from, QPointF to, float pawnSize)
{
    FPictureSide = side;
    TakePicture(pawnSize);
    FStartPos = from;
    FStep = (to - from) / FrameCount;
    FStepN = 0;
    FPawnSize = pawnSize;
    FPawn = pawn;
    tMove.start();
}

void TPawnGlide::tMoveTimer()
{
    if (!Running())
        return;
    if (FStepN == FrameCount) {
        tMove.stop();
        FPawn = 0;
        rPawnMove->hide();
        emit Finished();
        return;
    }
    const int k = ++FStepN;
    const float size = FrameSize(k, FPawnSize);
    const QPointF centre = FStartPos + FStep * k;
    const QRectF bounds(centre.x() - size / 2, centre.y() - size / 2, size, size);
    rPawnMove->setGeometry(static_cast<int>(std::lround(bounds.left())), static_cast<int>(std::lround(bounds.top())),
                           static_cast<int>(std::lround(bounds.width())),
                           static_cast<int>(std::lround(bounds.height())));
    if (k == 1) {
        rPawnMove->show();
        rPawnMove->raise();
    }
}

void TPawnGlide::Hold()
{
    tMove.stop();
}

void TPawnGlide::Resume()
{
    if (Running() && !tMove.isActive())
        tMove.start();
}

void TPawnGlide::Stop()
{
    tMove.stop();
    FPawn = 0;
    rPawnMove->hide();
}

void TPawnGlide::Finish()
{
    if (!Running())
        return;
    tMove.stop();
    FPawn = 0;
    rPawnMove->hide();
    emit Finished();
}

void TPawnGlide::TakePicture(float pawnSize)
{
    // At the screen's pixels of its largest frame, the pawn's own size, so that it stays as crisp as
    // the pawns at rest on any screen; consecutive glides of one side at one size keep the picture.
    const int pixels = static_cast<int>(std::ceil(pawnSize * rPawnMove->devicePixelRatioF()));
    const QSize size(pixels, pixels);
    if (size == FPictureSize && FPictureSide == FPictureTaken)
        return;
    FPictureSize = size;
    FPictureTaken = FPictureSide;
    rPawnMove->SetPicture(TImageList::Instance().Picture(FPictureSide == 1 ? ImgPionB : ImgPionV, size));
}

void TPawnGlide::Follow(QPointF from, QPointF to, float pawnSize)
{
    if (!Running())
        return;
    TakePicture(pawnSize);
    FStartPos = from;
    FStep = (to - from) / FrameCount;
    FPawnSize = pawnSize;
    if (FStepN == 0)
        return; // not shown yet: the first frame places it
    const float size = FrameSize(FStepN, FPawnSize);
    const QPointF centre = FStartPos + FStep * FStepN;
    rPawnMove->setGeometry(QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size).toRect());
}
