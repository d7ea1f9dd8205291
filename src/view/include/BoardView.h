// pbBoard: paints the board picture, the open doors, the yellow pellets on the board and the pawns.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "BoardGeometry.h"
#include "GameState.h"

class QPainter;

// Draws the yellow pellet picture in a square of side size at (x, y); the board and the strips share it.
void DrawYPellet(QPainter& painter, const QPixmap& picture, float x, float y, float size);
// Draws the open doors of a cell's three lower edges (its own byte) round its centre, for cells of
// the given side; every door picture is a square of doorSize.
void DrawCellDoors(QPainter& painter, const QPixmap& door, QPointF centre, float side, float doorSize,
                   std::uint8_t doors);

class TBoardView : public QWidget {
    Q_OBJECT
public:
    TBoardView(QWidget* parent, const TBoardGeometry& geometry, const TGameState& state);

    // Takes the door and yellow pellet pictures at the pixel size they are drawn at; after each layout.
    void RefreshBitmaps();
    // Has the board picture of a layout at that geometry drawn ahead, on another thread (start-up).
    static void PrepareBitmaps(const TBoardGeometry& geometry, qreal ratio);
    // The pawn shown in flight by the glide is left out of the board (0: none).
    void SetPawnInFlight(int pawn);
    int PawnInFlight() const { return FPawnInFlight; }
    // A pawn drawn selected in place of the current one, the others faded (the hint's); 0: none.
    // The caller repaints the pawns.
    void SetShownPawn(int pawn) { FShownPawn = pawn; }
    int ShownPawn() const { return FShownPawn; }

    void pbBoardPaint(QPainter& painter) const;

    QPixmap DoorBitmap;
    QPixmap YPelletBitmap;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawBackground(QPainter& painter) const;

    const TBoardGeometry& FGeometry;
    const TGameState& FState;
    int FPawnInFlight = 0;
    int FShownPawn = 0;
    // The board picture drawn at its exact float rectangle, on whole pixels from FBoardOrigin.
    QPixmap FBoardPicture;
    QPoint FBoardOrigin;
    // The device pixel ratio the pictures above were taken at.
    qreal FBitmapRatio = 0;
};
