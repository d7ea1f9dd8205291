// The glide of a moving pawn: rPawnMove crosses from cell to cell in ten frames driven by tMove,
// shrinking to half size half-way and growing back.
#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

#include "PictureBox.h"

class TPawnGlide : public QObject {
    Q_OBJECT
public:
    static constexpr int FrameCount = 10;
    static constexpr int MoveInterval = 40; // ms

    explicit TPawnGlide(QWidget* board);

    // Starts the glide of pawn from one cell centre to another; the picture is the side's pawn.
    void Start(int pawn, int side, QPointF from, QPointF to, float pawnSize);
    // One frame; the tick after the tenth ends the glide.
    void tMoveTimer();
    // Holds the glide on its frame, and lets it go on.
    void Hold();
    void Resume();
    // Ends the glide where it is, without its end: the move it showed is dropped.
    void Stop();
    // Ends the glide at once with its end, as its last tick would: the move it showed is made.
    void Finish();
    // The board was laid out at a new size: the rest of the glide runs between the new centres.
    void Follow(QPointF from, QPointF to, float pawnSize);

    bool Running() const { return FPawn != 0; }
    int PawnInFlight() const { return FPawn; }     // tMove's Tag
    int PictureSide() const { return FPictureSide; } // rPawnMove's Tag: the side whose picture it holds
    int StepN() const { return FStepN; }
    // The side of the gliding picture at frame k (1..10): 0.9, 0.8 ... 0.5 ... 1.0 of the pawn's size.
    static float FrameSize(int k, float pawnSize);

    TPictureBox* const rPawnMove;
    QTimer tMove;

signals:
    // The glide has ended and its picture is hidden.
    void Finished();

private:
    void TakePicture(float pawnSize);

    int FPawn = 0;
    int FPictureSide = 0;
    int FPictureTaken = 0; // the side and the size of the picture held
    QSize FPictureSize;
    int FStepN = 0;
    float FPawnSize = 0;
    QPointF FStartPos, FStep;
};
