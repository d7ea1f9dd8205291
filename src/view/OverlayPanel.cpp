// A panel over the client area that keeps the keyboard while it shows.
#include "OverlayPanel.h"

#include <QKeyEvent>

TOverlayPanel::TOverlayPanel(QWidget* parent, QSizeF reference)
    : TScaledLayout(parent, reference)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TOverlayPanel::Open()
{
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void TOverlayPanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: hide(); break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: break;
    default: TScaledLayout::keyPressEvent(event); return;
    }
    event->accept();
}

bool TOverlayPanel::event(QEvent* event)
{
    // The window's keys (« Annuler », « Jouer », « Avec animations »...) would act on the game hidden
    // under the veil, or, beneath the rules, while the reader plays on a try-it board: the panel
    // takes them, as it takes the board's own keys.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return TScaledLayout::event(event);
}

bool TOverlayPanel::focusNextPrevChild(bool)
{
    return false;
}
