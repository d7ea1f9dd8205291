// The controller's animations: starting a glide or a rotation, and handing their ends to the rules.
#include <QWidget>

#include "BoardDamage.h"
#include "GameController.h"

void TGameController::StartAnimation()
{
    const TAnimationRequest& request = FGame.State().Animation;
    rActionIndicator->hide();
    if (request.Kind == TAnimationKind::Glide) {
        FGlidingPawn = request.Pawn;
        FBoard.SetPawnInFlight(request.Pawn);
        Glide.Start(request.Pawn, SideOfPawn(request.Pawn), FGeometry.CellToPoint(request.From),
                    FGeometry.CellToPoint(request.To), FGeometry.PawnSize);
    } else if (request.Kind == TAnimationKind::Rotation) {
        // The board already shows the cell open; the overlay keeps a copy of it to paint its frames on.
        const QPointF centre = FGeometry.CellToPoint(request.Cell);
        rCellRotate->Place(centre);
        const QPixmap background = rCellRotate->BoardBeneath();
        Rotation.Start(centre, FGame.State().SaveCellDoors, request.Direction, request.StepsPerSpin, background);
    }
}

void TGameController::FinishAnimation()
{
    Glide.Finish();
    Rotation.Finish();
}

void TGameController::EndGlide()
{
    const TGameState before = FGame.State();
    const int pawn = FGlidingPawn;
    FGlidingPawn = 0;
    FBoard.SetPawnInFlight(0);
    if (pawn != 0)
        FBoard.update(PawnSquare(FGeometry, before.PawnCoord[pawn])); // drawn again on its cell
    FGame.EndGlide();
    AfterCommand(before);
    RefreshHoverAtPointer();
}

bool TGameController::EndSpin()
{
    const TGameState before = FGame.State();
    const bool spinAgain = FGame.aRotateFinish(ButtonDown());
    rCellRotate->SetDoors(FGame.State().SaveCellDoors);
    AfterCommand(before);
    return spinAgain;
}

void TGameController::EndRotation()
{
    const TGameState before = FGame.State();
    FGame.EndRotationStep(ButtonDown());
    AfterCommand(before);
    RefreshHoverAtPointer();
}

void TGameController::tRepeatTimer()
{
    const TGameState before = FGame.State();
    if (!FGame.tRepeatTimer(ButtonDown()))
        tRepeat.stop();
    AfterCommand(before);
    RefreshHoverAtPointer();
}
