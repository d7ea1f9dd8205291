// Whole turns taken back through the history, and a game read from a record put on the board.
#include "Game.h"

bool TTorvellaGame::CanTakeBackTurn() const
{
    return !ActionInProgress() && !PelletMode() && FHistory.TurnCount() > 0
           && (FState.GameMode == ModeBlue || FState.GameMode == ModeGreen);
}

void TTorvellaGame::TakeBackTurn()
{
    if (!CanTakeBackTurn())
        return;
    const bool animations = FState.AnimationsOn;
    FState = FHistory.TakeBackTurn();
    FState.AnimationsOn = animations; // an option, not part of the game
}

bool TTorvellaGame::CanTakeBack(int side) const
{
    if ((side != ModeBlue && side != ModeGreen) || ActionInProgress() || PelletMode())
        return false;
    if (FState.GameMode == side && !FState.Players[side].Actions.empty())
        return FState.UndoEnabled;
    return CanTakeBackTurn();
}

void TTorvellaGame::TakeBack(int side)
{
    if (!CanTakeBack(side))
        return;
    if (FState.GameMode == side && !FState.Players[side].Actions.empty()) {
        btnUndoClick();
        return;
    }
    do
        TakeBackTurn();
    while (FHistory.TurnCount() > 0 && FHistory.Game().Turns.back().Side != side);
}

bool TTorvellaGame::TakeBackStep(int side)
{
    if (!CanTakeBack(side))
        return false;
    if (FState.GameMode == side) {
        if (!FState.Players[side].Actions.empty())
            return false;
        TakeBackTurn(); // the turn only begun: back to the end of the other side's
        return true;
    }
    const int other = OtherSide(side);
    if (FState.GameMode != other || FState.Players[other].Actions.empty() || !FState.UndoEnabled)
        return false;
    FQuiet = true;
    btnUndoClick();
    FQuiet = false;
    return true;
}

void TTorvellaGame::Resume(const TGameState& state, const TGameHistory& history)
{
    const bool animations = FState.AnimationsOn;
    FState = state;
    FState.AnimationsOn = animations;
    FState.Animating = false;
    FState.Animation = TAnimationRequest{};
    FState.Repeating = false;
    FHistory = history;
    FUsedPowerPellet = 0;
}
