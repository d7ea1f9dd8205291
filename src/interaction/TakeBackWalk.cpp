// Walks the computer's turn back on the board, one action after another, to the press's end.
#include "TakeBackWalk.h"

TTakeBackWalk::TTakeBackWalk(TTorvellaGame& game, TGameController& controller, QObject* parent)
    : QObject(parent)
    , FGame(game)
    , FController(controller)
{
    FPause.setSingleShot(true);
    FPause.setInterval(StepPause);
    connect(&FPause, &QTimer::timeout, this, &TTakeBackWalk::Next);
    connect(&FController, &TGameController::StateChanged, this, &TTakeBackWalk::GameChanged);
}

void TTakeBackWalk::Start(int side)
{
    if (Walking() || !FGame.CanTakeBack(side))
        return;
    FSide = side;
    // The rules say where the press ends; the walk only shows the way there.
    FEnd.emplace(FGame);
    FEnd->TakeBack(side);
    FController.SetComputerTurn(true); // nothing offered to the person meanwhile
    Next();
}

void TTakeBackWalk::GameChanged()
{
    if (!FWaiting || FController.ActionInProgress())
        return;
    FWaiting = false;
    FPause.start(); // a breath between two actions, outside the animation's own end
}

void TTakeBackWalk::Next()
{
    while (Walking()) {
        bool stepped = false;
        FController.PlayCommand([&](TTorvellaGame& game) { stepped = game.TakeBackStep(FSide); });
        if (!stepped) {
            Finish();
            return;
        }
        if (FController.ActionInProgress()) {
            FWaiting = true;
            return;
        }
    }
}

void TTakeBackWalk::FinishNow()
{
    if (Walking())
        Finish();
}

void TTakeBackWalk::Finish()
{
    FPause.stop();
    FWaiting = false;
    const TTorvellaGame end = *FEnd;
    FEnd.reset();
    FController.Resume(end.State(), end.History());
    emit Finished();
}
