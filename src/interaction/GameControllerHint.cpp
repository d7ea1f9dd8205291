// The controller's side of the hint: the action's picture on its cell, its pawn drawn selected, its
// power pellet blinking, all taken away by the next press or command.
#include "BoardDamage.h"
#include "GameController.h"

void TGameController::ShowHint(TPoint cell, TActionType action, int pawn, int powerPellet)
{
    if (FComputerTurn || ActionInProgress())
        return;
    if (FHintShown)
        TakeHintAway();
    ClearPendingAction(); // the indicator and the arrow are the hint's for now
    FHintShown = true;
    if (action == ActionMove || action == ActionTurnLeft || action == ActionTurnRight)
        ShowComputerAction(cell, action);
    const TGameState& s = FGame.State();
    for (int p = 1; p <= PawnCount; ++p)
        FBoard.update(PawnSquare(FGeometry, s.PawnCoord[p]));
    FBoard.SetShownPawn(pawn);
    FHintPellet = powerPellet;
    if (powerPellet != 0 && !PelletBlink.Enabled())
        PelletBlink.Start(FPellets[powerPellet]);
    // A yellow pellet to give: the side's strip blinks.
    const int side = s.GameMode == ModeBlue || s.GameMode == ModeGreen ? s.GameMode : 0;
    FHintStrip = action == ActionYPellet && side != 0 && FStrips[side] != nullptr && !PelletBlink.Enabled();
    if (FHintStrip)
        PelletBlink.Start(FStrips[side]);
}

void TGameController::EndHint()
{
    if (!FHintShown)
        return;
    TakeHintAway();
    RefreshHoverAtPointer();
}

void TGameController::TakeHintAway()
{
    FHintShown = false;
    ShowComputerAction({}, ActionNone);
    const TGameState& s = FGame.State();
    for (int p = 1; p <= PawnCount; ++p)
        FBoard.update(PawnSquare(FGeometry, s.PawnCoord[p]));
    FBoard.SetShownPawn(0);
    if ((FHintPellet != 0 && PelletBlink.Pellet() == FPellets[FHintPellet]) || (FHintStrip && PelletBlink.Strip()))
        PelletBlink.Stop();
    FHintPellet = 0;
    FHintStrip = false;
}
