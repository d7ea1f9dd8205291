// TOverlayPanel: a panel over the whole client area (the rules, the about panel) that takes the keys
// while it shows. It opens on top with the keyboard's focus, Tab does not leave it (a control beneath
// taking the focus would take Escape with it), Escape closes it, and no shortcut of the window's acts
// beneath it.
#pragma once

#include <QPointer>

#include "ScaledLayout.h"

class TOverlayPanel : public TScaledLayout {
    Q_OBJECT
public:
    TOverlayPanel(QWidget* parent, QSizeF reference);

    // Shows it on top, with the focus.
    void Open();

protected:
    // Escape hides it; Tab and Shift+Tab stay here; other keys go on to the parent.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // No key of the window's acts while the panel shows.
    bool event(QEvent* event) override;
    // Hidden however it closes, it gives the focus back: kept by a hidden panel, the focus would
    // go on taking every key of the window's.
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> FFocusBefore;
};
