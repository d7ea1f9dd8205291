// slAbout: the about overlay over the whole client area, with the game's name, picture, version
// text, description and web page link. A click anywhere on it but the link closes it, and so do
// Escape, Enter and Space.
#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

#include "AboutBackground.h"
#include "OverlayPanel.h"

class QFrame;
class TArtworkBox;

// lLink: a label that reports left clicks.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FPressed = false;
};

class TAboutOverlay : public TOverlayPanel {
    Q_OBJECT
public:
    explicit TAboutOverlay(QWidget* parent);

    void rBackAboutClick();
    void lLinkClick();

    // How the link is opened; tests replace it so that no browser starts. The result is not checked.
    std::function<void(const QUrl&)> OpenUrl;

    TAboutBackground* rBackAbout;
    QFrame* Panel2;
    QFrame* Panel1;
    QLabel* Label0;
    TArtworkBox* Rectangle1;
    QLabel* lInfo;
    QLabel* Desc;
    TClickLabel* lLink;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
