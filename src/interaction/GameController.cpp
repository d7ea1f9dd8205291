// The controller's commands: the mouse events over the board and control clicks, and what follows each.
#include "GameController.h"

#include <QCursor>
#include <QWidget>

#include "BoardDamage.h"

TGameController::TGameController(TTorvellaGame& game, TBoardView& board, QWidget& cursorHost,
                                 const TBoardGeometry& geometry, const TPelletControls& pellets, QObject* parent)
    : QObject(parent)
    , rActionIndicator(new TActionIndicator(&board))
    , Glide(&board)
    , rCellRotate(new TRotationOverlay(&board))
    , Rotation(rCellRotate)
    , FGame(game)
    , FBoard(board)
    , FCursorHost(cursorHost)
    , FGeometry(geometry)
    , FPellets(pellets)
{
    // The animations and timers are the controller's children, found by their names.
    for (QObject* part : std::initializer_list<QObject*>{&Glide, &Rotation, &PelletBlink, &tRepeat})
        part->setParent(this);
    tRepeat.setObjectName("tRepeat");
    tRepeat.setInterval(RepeatInterval);
    connect(&tRepeat, &QTimer::timeout, this, &TGameController::tRepeatTimer);
    connect(&Glide, &TPawnGlide::Finished, this, &TGameController::EndGlide);
    connect(&Rotation, &TCellRotation::SpinEnded, this, [this] {
        if (EndSpin())
            Rotation.SpinOnceMore();
    });
    connect(&Rotation, &TCellRotation::Finished, this, &TGameController::EndRotation);
}

QPoint TGameController::PointerPosition() const
{
    return FBoard.mapFromGlobal(QCursor::pos());
}

bool TGameController::ActionInProgress() const
{
    // Only an animation holds the pointer back: a held pellet turn ends with the button's release.
    return FGame.State().Animating;
}

void TGameController::FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons,
                                    Qt::KeyboardModifiers modifiers, bool doubleClick, QPointF pos)
{
    // Only a plain left press counts; it marks the button down even when nothing follows.
    if (button != Qt::LeftButton || buttons != Qt::LeftButton || modifiers != Qt::NoModifier || doubleClick)
        return;
    FLMouseIsDown = true;
    if (FComputerTurn)
        return;
    if (FHintShown) {
        // The press acts on what lies under it, as if no hint had been shown.
        EndHint();
        UpdateHover(RoundHalfEven(pos.x()), RoundHalfEven(pos.y()));
    }
    const TActionType pending = FGame.State().PendingAction.Action;
    if (!CarryOutPendingAction())
        return;
    if (pending == ActionSelectPawn)
        UpdateHover(RoundHalfEven(pos.x()), RoundHalfEven(pos.y()));
    else
        RefreshHoverAtPointer();
}

bool TGameController::CarryOutPendingAction()
{
    if (FComputerTurn)
        return false;
    const TGameState before = FGame.State();
    const TActionType pending = before.PendingAction.Action;
    FGame.FormMouseDown();
    if (FGame.State() == before)
        return false;
    if (pending != ActionSelectPawn)
        rActionIndicator->hide(); // the action under the pointer is being carried out
    AfterCommand(before);
    return true;
}

bool TGameController::KeyAction(int pawn, TPoint cell, TActionType action)
{
    if (FComputerTurn || ActionInProgress() || FGame.State().Repeating)
        return false;
    EndHint(); // as a press takes it away
    // A key is a press and its release, whatever the mouse button did before: a release that a
    // message box took (a warning shown during a press) must not make this key's pellet step repeat.
    FLMouseIsDown = false;
    // Offered as the pointer offers it, then carried out as a click: the same rules, the same messages.
    if (pawn != 0)
        FGame.PointPawn(pawn);
    else
        FGame.PointZone(cell, action);
    const bool offered = FGame.State().PendingAction.Action != ActionNone;
    const bool done = offered && CarryOutPendingAction();
    // A key is a press and its release: a pellet step held by the button ends at once.
    if (FGame.State().Repeating)
        tRepeatTimer();
    // The pending action is again what a click at the pointer would do.
    RefreshHoverAtPointer();
    return done;
}

void TGameController::FormMouseUp()
{
    FLMouseIsDown = false;
    // The release ends a held pellet turn at once, as the repeat's next tick would: the pointer
    // shows again and the next press acts.
    if (FGame.State().Repeating)
        tRepeatTimer();
}

void TGameController::btnPlayClick()
{
    const TGameState before = FGame.State();
    FGame.btnPlayClick();
    if (FGame.State() == before)
        return;
    AfterCommand(before);
    // The new board offers what lies under the pointer: nothing when it is on "Jouer", a pawn when
    // Ctrl+N was pressed with the pointer resting on one.
    RefreshHoverAtPointer();
}

void TGameController::DealNumbered(int number)
{
    const TGameState before = FGame.State();
    FGame.PlayNumberedDeal(number);
    if (FGame.State() == before)
        return;
    AfterCommand(before);
    RefreshHoverAtPointer();
}

void TGameController::btnUndoClick()
{
    if (FComputerTurn)
        return;
    const TGameState before = FGame.State();
    FGame.btnUndoClick();
    if (FGame.State() == before)
        return;
    AfterCommand(before);
    RefreshHoverAtPointer();
}

void TGameController::rPelletClick(int index)
{
    if (FComputerTurn)
        return;
    const TGameState before = FGame.State();
    FGame.rPelletClick(index);
    if (FGame.State() == before)
        return;
    AfterCommand(before);
    if (before.PelletInUse != 0 && FGame.State().PelletInUse == 0)
        RefreshHoverAtPointer(); // the use is over: recorded or cancelled
}

void TGameController::pbYPelletClick(int side)
{
    if (FComputerTurn)
        return;
    const TGameState before = FGame.State();
    FGame.pbYPelletClick(side);
    if (FGame.State() == before)
        return;
    AfterCommand(before);
    // The side's count changed, and with it the pawns on offer: the key Y leaves the pointer where it
    // rests on the board.
    RefreshHoverAtPointer();
}

void TGameController::cbAnimationChange(bool checked)
{
    const TGameState before = FGame.State();
    FGame.SetAnimations(checked);
    AfterCommand(before);
}

void TGameController::Relayout()
{
    rActionIndicator->Relayout(FGeometry.PelletSize);
    rCellRotate->Relayout(FGeometry.SideSize);
    if (Rotation.Running()) {
        // The overlay paints the board beneath it: take it again as laid out now.
        rCellRotate->Place(FGeometry.CellToPoint(FGame.State().Animation.Cell));
        rCellRotate->SetBackground(rCellRotate->BoardBeneath());
    }
    if (Glide.Running()) {
        const TAnimationRequest& glide = FGame.State().Animation;
        Glide.Follow(FGeometry.CellToPoint(glide.From), FGeometry.CellToPoint(glide.To), FGeometry.PawnSize);
    }
    if (FComputerAction != ActionNone)
        PlaceComputerIndicator();
    if (FGame.State().GameMode != ModeNoGame)
        FZones.BuildActionRegions(FGame.State().ActionRegionList, FGeometry);
    else
        FZones.Clear();
    // The cells may have moved from under a pointer that need not move: what it offered is looked
    // for again where it rests, so that a click there acts on what lies beneath it now.
    const QPointF origin = QPointF(FBoard.mapTo(FBoard.window(), QPoint(0, 0))) + FGeometry.CellToPoint({0, 0});
    const bool cellsMoved = origin != FLaidOutOrigin || FGeometry.SideSize != FLaidOutSide;
    FLaidOutOrigin = origin;
    FLaidOutSide = FGeometry.SideSize;
    if (cellsMoved && FGame.State().PendingAction.Action != ActionNone)
        RefreshHoverAtPointer();
}

void TGameController::SyncZones()
{
    if (!FZones.BuiltFrom(FGame.State().ActionRegionList))
        FZones.BuildActionRegions(FGame.State().ActionRegionList, FGeometry);
}

void TGameController::ShowPelletInUse()
{
    // A hint's pellet blinks with no pellet in use: it stays as it is.
    if (FGame.State().PelletInUse == 0 && PelletBlink.Pellet() != nullptr && !FHintShown)
        PelletBlink.Stop();
}

void TGameController::AfterCommand(const TGameState& before)
{
    const TGameState& after = FGame.State();
    if (FHintShown)
        TakeHintAway(); // the game has moved on
    SyncZones();
    const QRegion damage = BoardDamage(before, after, FGeometry, FBoard.rect());
    if (!damage.isEmpty())
        FBoard.update(damage);
    if (after.PelletInUse != before.PelletInUse) {
        if (after.PelletInUse != 0)
            PelletBlink.Start(FPellets[after.PelletInUse]);
        else
            PelletBlink.Stop();
    }
    if (after.Animating && !before.Animating)
        StartAnimation();
    if (after.Repeating && !tRepeat.isActive())
        tRepeat.start();
    emit StateChanged();
}
