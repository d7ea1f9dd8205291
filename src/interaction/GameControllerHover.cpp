// The controller's hover: pointer moves, the hit test's outcome, the cursor and the indicator.
#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "GameController.h"
#include "HoverTest.h"
#include "ImageList.h"
#include "OverlayPanel.h"

void TGameController::FormMouseMove(QPointF pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // A held button or modifier, no game, or an action on screen: everything stays as it is.
    if (buttons != Qt::NoButton || modifiers != Qt::NoModifier)
        return;
    if (FGame.State().GameMode == ModeNoGame || ActionInProgress() || FComputerTurn || FHintShown)
        return;
    UpdateHover(RoundHalfEven(pos.x()), RoundHalfEven(pos.y()));
}

void TGameController::FormMouseLeave()
{
    if (!ActionInProgress() && !FComputerTurn && !FHintShown)
        ClearPendingAction();
}

void TGameController::UpdateHover(int x, int y)
{
    if (ActionInProgress() || FComputerTurn || FHintShown)
        return;
    SyncZones();
    const QPoint point(x, y);
    const THoverHit hit = HitTestPointer(FGame, FGeometry, FZones, point);
    switch (hit.Kind) {
    case THoverKind::Pawn:
        rActionIndicator->hide();
        SetCursorShape(Qt::PointingHandCursor);
        FGame.PointPawn(hit.Pawn);
        return;
    case THoverKind::Zone: {
        const int index = hit.Zone.Action == ActionTurnLeft ? ImgTurnL
                          : hit.Zone.Action == ActionTurnRight ? ImgTurnR
                                                               : ImgMove;
        SetCursorShape(Qt::BlankCursor); // the indicator stands in for the pointer
        rActionIndicator->ShowIndicator(index, point);
        FGame.PointZone(hit.Zone.Cell, hit.Zone.Action);
        return;
    }
    case THoverKind::Nothing:
        if (FGame.State().GameMode != ModeNoGame) {
            rActionIndicator->hide();
            SetCursorShape(Qt::ArrowCursor);
            FGame.PointNothing();
            return;
        }
        [[fallthrough]];
    case THoverKind::PawnRefused:
        ClearPendingAction();
        return;
    }
}

void TGameController::ClearPendingAction()
{
    rActionIndicator->hide();
    SetCursorShape(Qt::ArrowCursor);
    FGame.ClearPendingAction();
}

void TGameController::SetCursorShape(Qt::CursorShape shape)
{
    if (shape == FCursor)
        return;
    FCursor = shape;
    // The arrow is set, never inherited: no cursor of a parent (the frame's) can show over the board.
    FCursorHost.setCursor(shape);
}

bool TGameController::PointerOverPanel() const
{
    // From the widget under the pointer up to the board's host: a panel on the way lies over the board.
    for (const QWidget* w = QApplication::widgetAt(QCursor::pos()); w != nullptr && w != &FCursorHost;
         w = w->parentWidget())
        if (qobject_cast<const TOverlayPanel*>(w) != nullptr)
            return true;
    return false;
}

void TGameController::RefreshHoverAtPointer()
{
    // A held pellet turn is still under way: the hover comes back with the release.
    if (ActionInProgress() || FGame.State().Repeating)
        return;
    // A panel shown since (« À propos », the rules) keeps the pointer: nothing beneath it is offered,
    // as no move over the panel offers anything, until it closes and the pointer comes back.
    if (PointerOverPanel()) {
        if (!FComputerTurn && !FHintShown)
            ClearPendingAction();
        return;
    }
    const QPoint pointer = PointerPosition();
    UpdateHover(pointer.x(), pointer.y());
}
