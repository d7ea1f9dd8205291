// A picture floating over the board, stretched to the widget's bounds; it takes no mouse input.
#pragma once

#include <QPixmap>
#include <QWidget>

class TPictureBox : public QWidget {
public:
    explicit TPictureBox(QWidget* parent);

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap FPicture;
};
