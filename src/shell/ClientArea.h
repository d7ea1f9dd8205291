// The client area inside the frame: paints the window's gradient and reports the pointer's presses,
// moves and releases that no control takes (those over the board).
#pragma once

#include <QPixmap>
#include <QWidget>

class TClientArea : public QWidget {
    Q_OBJECT
public:
    explicit TClientArea(QWidget* parent);

    // The background at the given size: a left-to-right gradient from light blue to light green.
    static QImage Background(QSize size);

signals:
    void MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool doubleClick,
                   QPointF pos);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);
    void MouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);
    void MouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap FBackground; // the gradient at the present size, so that repaints only copy it
};
