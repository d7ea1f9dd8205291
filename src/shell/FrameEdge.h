// One side of the main window's 6-pixel frame: it owns the resize cursors shown over it and starts
// the window system's resize from a press on it. The window itself never carries a cursor.
#pragma once

#include <QWidget>

class TFrameEdge : public QWidget {
    Q_OBJECT
public:
    // A strip along one side of window; it follows the window's size.
    TFrameEdge(QWidget* window, Qt::Edge side);

    // The edges that a press at pos (strip pixels) drags: none while the window is maximised.
    Qt::Edges EdgesAt(QPoint pos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Along its side of a window of outer size outer; the top and bottom strips take the corners.
    void Place(QSize outer);
    void ShowCursorAt(QPoint pos);

    const Qt::Edge FSide;
};
