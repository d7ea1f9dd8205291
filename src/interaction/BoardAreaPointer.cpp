// The pointer over the board: the events that reach the host and that no control took, and the
// pointer entering a control over the board.
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>

#include "BoardArea.h"
#include "BoardKeyboard.h"
#include "GameController.h"

bool TBoardArea::eventFilter(QObject* watched, QEvent* event)
{
    if (!Controller || !Keyboard)
        return false; // going away
    if (watched != FHost) {
        if (event->type() == QEvent::Enter)
            FormMouseLeave();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Keyboard->PointerUsed(mouse->globalPosition().toPoint(), true);
        FormMouseDown(mouse->button(), mouse->buttons(), mouse->modifiers(),
                      event->type() == QEvent::MouseButtonDblClick, mouse->position() - pos());
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Keyboard->PointerUsed(mouse->globalPosition().toPoint(), false);
        FormMouseMove(mouse->buttons(), mouse->modifiers(), mouse->position() - pos());
        return true;
    }
    case QEvent::Enter:
        // The pointer arriving is a move: after a message box the window system may send it alone
        // (the move that came with it, at the same point, is dropped), and a press acts on the zone a
        // move found. Found once the events that came with it are handled: at start, after the
        // first frame.
        QTimer::singleShot(0, this, [this] {
            if (!Controller || !FHost->underMouse())
                return;
            FormMouseMove(QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers(),
                          QPointF(FHost->mapFromGlobal(QCursor::pos())) - pos());
        });
        return false;
    case QEvent::MouseButtonRelease:
        FormMouseUp();
        return true;
    case QEvent::Leave:
        FormMouseLeave();
        return false;
    case QEvent::Hide:
        // A hidden host gets no release: the button held on it (a pellet turn repeating) lets go here
        // (the guide's board when its panel closes with the button down).
        FormMouseUp();
        return false;
    default:
        return false;
    }
}

void TBoardArea::FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                               bool doubleClick, QPointF pos)
{
    Controller->FormMouseDown(button, buttons, modifiers, doubleClick, pos);
}

void TBoardArea::FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos)
{
    Controller->FormMouseMove(pos, buttons, modifiers);
}

void TBoardArea::FormMouseUp()
{
    Controller->FormMouseUp();
}

void TBoardArea::FormMouseLeave()
{
    Controller->FormMouseLeave();
}
