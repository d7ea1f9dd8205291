// The client area inside the frame: paints the window's gradient. The pointer's presses, moves and
// releases that no control takes reach it, and the board area placed in it takes them.
#pragma once

#include <QPixmap>
#include <QWidget>

class TClientArea : public QWidget {
    Q_OBJECT
public:
    explicit TClientArea(QWidget* parent);

    // The background at the given size: a left-to-right gradient from light blue to light green.
    static QImage Background(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap FBackground; // the gradient at the present size, so that repaints only copy it
};
