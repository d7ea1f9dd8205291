// rBackAbout: the translucent grey veil under a panel (the about and rules panels); every click that
// is not on one of the panel's own controls ends here.
#pragma once

#include <QWidget>

class TAboutBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb Fill = 0x60E0E0E0;
    explicit TAboutBackground(QWidget* parent);
signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FPressed = false;
};
