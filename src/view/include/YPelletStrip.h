// pbYPelletB / pbYPelletG: a side's collected yellow pellets, one slot of 1.2 P each; clickable.
#pragma once

#include <QWidget>

#include "BoardGeometry.h"
#include "GameState.h"

class TBoardView;

class TYPelletStrip : public QWidget {
    Q_OBJECT
public:
    // side: 1 Blue, 2 Green; the pellet picture is the board's YPelletBitmap.
    TYPelletStrip(QWidget* parent, int side, const TBoardGeometry& geometry, const TGameState& state,
                  const TBoardView& board);

    int Side() const { return FSide; }
    // A hint pointing at the strip makes it blink through this.
    qreal Opacity() const { return FOpacity; }
    void SetOpacity(qreal opacity);
    void pbYPelletPaint(QPainter& painter) const;

signals:
    // A click with the left button: pbYPelletClick(side).
    void Clicked(int side);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const int FSide;
    const TBoardGeometry& FGeometry;
    const TGameState& FState;
    const TBoardView& FBoard;
    bool FPressed = false;
    qreal FOpacity = 1.0;
};
