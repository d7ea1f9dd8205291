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

bool TOverlayPanel::focusNextPrevChild(bool)
{
    return false;
}
