// rCellRotate: the walls of a turning cell, drawn over the board and turned about the cell's centre.
#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <vector>

// One wall of the overlay: its picture and its rectangle in the overlay's own coordinates.
struct TOverlayWall {
    int Picture = 0;
    QRectF Bounds;
};

class TRotationOverlay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal RotationAngle READ RotationAngle WRITE SetRotationAngle)
public:
    explicit TRotationOverlay(QWidget* board);

    // Every layout: 2.4 S wide and 2.0 S high.
    void Relayout(float sideSize);
    // Centres the overlay on a cell centre.
    void Place(QPointF cellCentre);

    // The code whose walls are drawn, the phase that sets their inset, the spin in degrees
    // (positive is clockwise on screen).
    void SetDoors(std::uint8_t code);
    void SetStepN(int stepN);
    void SetRotationAngle(qreal degrees);
    std::uint8_t Doors() const { return FDoors; }
    int StepN() const { return FStepN; }
    qreal RotationAngle() const { return FAngle; }

    // What lies under the overlay, taken once when it is shown: the overlay paints it itself, so
    // that its frames never make the board repaint.
    void SetBackground(const QPixmap& background) { FBackground = background; }
    const QPixmap& Background() const { return FBackground; }
    // The board under the overlay's bounds as the board paints it now, without the pictures that
    // float over it (the overlay itself included).
    QPixmap BoardBeneath() const;

    // rCellRotatePaint's walls for a code in an overlay of w x h at a phase, S the cell side.
    static std::vector<TOverlayWall> Walls(std::uint8_t code, qreal w, qreal h, qreal sideSize, int stepN);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float FSideSize = 0;
    std::uint8_t FDoors = 0;
    int FStepN = 2;
    qreal FAngle = 0;
    QPointF FCentreShift; // from the overlay's middle to the cell's centre, under half a pixel
    QPixmap FBackground;
};
