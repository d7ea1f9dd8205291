// One of the eight power pellets (ORPellets): the orange or red picture at an opacity; clickable.
#pragma once

#include <QWidget>

#include "GameState.h"

class TPowerPelletControl : public QWidget {
    Q_OBJECT
public:
    // index 1..8; its kind (the Tag) follows from the index: orange, orange, red, red per side.
    TPowerPelletControl(QWidget* parent, int index);

    int Index() const { return FIndex; }
    TPelletKind Kind() const { return FKind; }
    // The blinking of the pellet in use animates this.
    qreal Opacity() const { return FOpacity; }
    void SetOpacity(qreal opacity);

signals:
    // A left click: rPelletClick(index).
    void Clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const int FIndex;
    const TPelletKind FKind;
    qreal FOpacity = 1.0;
    bool FPressed = false;
};
