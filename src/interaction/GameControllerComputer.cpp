// The controller's side of the computer's turn: the person's hands off the board, the computer's
// commands and their indicator, a question that holds the animations, and a game abandoned mid-action
// or put in another position.
#include <QWidget>

#include "GameController.h"
#include "ImageList.h"

void TGameController::SetComputerTurn(bool on)
{
    if (on == FComputerTurn)
        return;
    FComputerTurn = on;
    if (on) {
        // Nothing is offered to the person: no indicator of theirs, the default arrow, no hint.
        if (FHintShown)
            TakeHintAway();
        rActionIndicator->hide();
        SetCursorShape(Qt::ArrowCursor);
        if (!ActionInProgress())
            FGame.ClearPendingAction();
        return;
    }
    ShowComputerAction({}, ActionNone);
    RefreshHoverAtPointer(); // the hand comes back: the person's pawn under the pointer is offered
}

void TGameController::PlayCommand(const std::function<void(TTorvellaGame&)>& command)
{
    const TGameState before = FGame.State();
    command(FGame);
    if (FGame.State() != before)
        AfterCommand(before);
}

void TGameController::ShowComputerAction(TPoint cell, TActionType action)
{
    FComputerCell = cell;
    FComputerAction = action;
    if (action == ActionNone)
        rActionIndicator->hide();
    else
        PlaceComputerIndicator();
}

void TGameController::PlaceComputerIndicator()
{
    // The picture centred on the cell: the pointer it stands for sits at its offset from there.
    const int index = FComputerAction == ActionTurnLeft ? ImgTurnL : FComputerAction == ActionTurnRight ? ImgTurnR : ImgMove;
    const qreal side = FGeometry.PelletSize;
    const QPointF corner = FGeometry.CellToPoint(FComputerCell) - QPointF(side / 2, side / 2);
    rActionIndicator->ShowIndicator(index, (corner + TActionIndicator::Offset(index, side)).toPoint());
}

void TGameController::HoldAnimation(bool hold)
{
    if (hold) {
        Glide.Hold();
        Rotation.Hold();
        tRepeat.stop();
    } else {
        Glide.Resume();
        Rotation.Resume();
        if (FGame.State().Repeating)
            tRepeat.start();
    }
}

void TGameController::DropAnimations()
{
    FComputerTurn = false;
    Glide.Stop();
    Rotation.Stop();
    tRepeat.stop();
    FGlidingPawn = 0;
    FBoard.SetPawnInFlight(0);
    ShowComputerAction({}, ActionNone);
}

void TGameController::AbandonGame()
{
    const TGameState before = FGame.State();
    DropAnimations();
    FGame.AbandonGame();
    AfterCommand(before);
    FBoard.update();
    ClearPendingAction(); // the pointer is on "Jouer", away from the new board
}

void TGameController::Restore(const TGameState& position)
{
    const TGameState before = FGame.State();
    DropAnimations();
    FGame.MutableState() = position;
    AfterCommand(before);
    FBoard.update();
}

void TGameController::Resume(const TGameState& state, const TGameHistory& history)
{
    const TGameState before = FGame.State();
    DropAnimations();
    FGame.Resume(state, history);
    AfterCommand(before);
    FBoard.update();
    RefreshHoverAtPointer();
}
