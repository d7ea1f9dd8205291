// A panel over the client area that keeps the keyboard while it shows.
#include "OverlayPanel.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>

TOverlayPanel::TOverlayPanel(QWidget* parent, QSizeF reference)
    : TScaledLayout(parent, reference)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TOverlayPanel::Open()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus != this && !isAncestorOf(focus))
        FFocusBefore = focus;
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

void TOverlayPanel::hideEvent(QHideEvent* event)
{
    TScaledLayout::hideEvent(event);
    if (event->spontaneous())
        return; // the window itself hid: the focus comes back with it
    QWidget* focus = QApplication::focusWidget();
    if (focus != this && !isAncestorOf(focus))
        return;
    if (FFocusBefore != nullptr && FFocusBefore->isVisible() && FFocusBefore->isEnabled())
        FFocusBefore->setFocus(Qt::OtherFocusReason);
    else
        focus->clearFocus();
    FFocusBefore = nullptr;
}

bool TOverlayPanel::focusNextPrevChild(bool)
{
    return false;
}
