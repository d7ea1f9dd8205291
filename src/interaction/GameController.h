// Plays the game with the mouse: the hover over the board, the clicks that carry out actions, their
// animations, the power and yellow pellets, undo and the animation option. It calls the rules,
// repaints what changed on the board and tells the board area to show the controls' new state.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QTimer>
#include <functional>

#include "Cell.h"

#include "ActionIndicator.h"
#include "ActionZones.h"
#include "BoardGeometry.h"
#include "BoardView.h"
#include "CellRotation.h"
#include "Game.h"
#include "PawnGlide.h"
#include "PelletBlink.h"
#include "PowerPelletControl.h"
#include "RotationOverlay.h"

class TGameController : public QObject {
    Q_OBJECT
public:
    static constexpr int RepeatInterval = 500; // ms between pellet steps held down, animations off

    using TPelletControls = TArray1<TPowerPelletControl*, PowerPelletCount>;

    // board: pbBoard, which paints the game and parents the floating pictures; cursorHost: the
    // widget whose cursor shows over the board; pellets: ORPellets, the one in use blinks.
    TGameController(TTorvellaGame& game, TBoardView& board, QWidget& cursorHost, const TBoardGeometry& geometry,
                    const TPelletControls& pellets, QObject* parent = nullptr);

    // --- Pointer events over the board, positions in board pixels ----------------------------------
    void FormMouseMove(QPointF pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                       bool doubleClick, QPointF pos);
    void FormMouseUp();
    // The pointer left the board for a control or left the window: nothing is offered.
    void FormMouseLeave();

    // --- The keyboard -------------------------------------------------------------------------------
    // A key on the focus ring's target: selects the pawn (pawn 1..4), or makes the action on the
    // candidate cell, exactly as a click on it would. False when nothing was done.
    bool KeyAction(int pawn, TPoint cell, TActionType action);

    // --- Controls ---------------------------------------------------------------------------------
    void btnPlayClick();
    // Deals board number 1..999 999 999, asking first as "Jouer" does.
    void DealNumbered(int number);
    void btnUndoClick();
    void rPelletClick(int index);
    void pbYPelletClick(int side);
    void cbAnimationChange(bool checked);

    // After every layout of the board: zones, indicator and overlay follow the new sizes.
    void Relayout();
    // Puts the game in a position at rest, dropping any action under way and its animation.
    void Restore(const TGameState& position);
    // Ends the animation under way at once, as it would have ended: the action it shows is made.
    void FinishAnimation();
    // Puts a game on the board with its history (one read from a record, the end of a take-back),
    // dropping any action under way and its animation; the hover comes back.
    void Resume(const TGameState& state, const TGameHistory& history);

    // The rules speak in the middle of a command (the warning after a power pellet's turn): the pellet
    // whose use they have ended stops blinking before the box shows, not once it is answered.
    void ShowPelletInUse();

    // Hit-tests board pixel (x, y) and updates the pending action, the cursor and the indicator.
    void UpdateHover(int x, int y);

    // --- The computer's turn ------------------------------------------------------------------------
    // While it is on, the board, the pellets, the strips and "Annuler" take nothing from the person,
    // the pointer is the default arrow over the board, and a power pellet step is played with the
    // button released. Turning it off offers again what lies under the pointer.
    void SetComputerTurn(bool on);
    bool ComputerTurn() const { return FComputerTurn; }
    // One command of the computer, given to the game, and what follows it on the board.
    void PlayCommand(const std::function<void(TTorvellaGame&)>& command);
    // The picture of the computer's next action standing on its cell; ActionNone takes it away.
    void ShowComputerAction(TPoint cell, TActionType action);
    // Holds the glide or rotation on screen while a question is asked, and lets it go on.
    void HoldAnimation(bool hold);
    // Drops the action under way, its animation included, and deals a new board.
    void AbandonGame();
    bool ActionInProgress() const;

    // --- The hint -----------------------------------------------------------------------------------
    // Shows the person an action: its picture standing on its cell (none for a yellow pellet), its
    // pawn drawn selected and the power pellet it uses blinking. Pointer moves leave it as it is; a
    // press on the board, any command or EndHint takes it away.
    void ShowHint(TPoint cell, TActionType action, int pawn, int powerPellet);
    // The yellow strips a hint to give a yellow pellet makes blink (Blue's, Green's).
    void SetStrips(TYPelletStrip* blue, TYPelletStrip* green) { FStrips = {blue, green}; }
    void EndHint();
    bool HintShown() const { return FHintShown; }

    bool LMouseIsDown() const { return FLMouseIsDown; }
    const TActionZones& Zones() const { return FZones; }
    Qt::CursorShape CursorShape() const { return FCursor; }

    TActionIndicator* const rActionIndicator;
    TPawnGlide Glide;
    TRotationOverlay* const rCellRotate;
    TCellRotation Rotation;
    TPelletBlink PelletBlink;
    QTimer tRepeat;

signals:
    // The game's state changed: the board area shows it on the controls.
    void StateChanged();
    // The computer's turn began or ended: the person's input waits or comes back.
    void ComputerTurnChanged();

private:
    // FormMouseDown's carrying out of the pending action; false when the rules did nothing.
    bool CarryOutPendingAction();
    void ClearPendingAction();
    void SetCursorShape(Qt::CursorShape shape);
    void SyncZones();
    // Everything that follows a command: zones, board repaint, blinking, animations, controls.
    void AfterCommand(const TGameState& before);
    void StartAnimation();
    void RefreshHoverAtPointer();
    // A panel (« À propos », the rules) lies between the pointer and the board.
    bool PointerOverPanel() const;
    // The pointer in board pixels.
    QPoint PointerPosition() const;
    // The button state the rules see: the person's button plays no part in the computer's turn.
    bool ButtonDown() const { return FLMouseIsDown && !FComputerTurn; }
    void PlaceComputerIndicator();
    // Stops every animation and the repeat, and gives the hand back: nothing of an action stays.
    void DropAnimations();
    // The hint's pictures off the board, the hover left for the caller.
    void TakeHintAway();

    void EndGlide();
    bool EndSpin();
    void EndRotation();
    void tRepeatTimer();

    TTorvellaGame& FGame;
    TBoardView& FBoard;
    QWidget& FCursorHost;
    const TBoardGeometry& FGeometry;
    const TPelletControls& FPellets;
    TActionZones FZones;
    bool FLMouseIsDown = false;
    int FGlidingPawn = 0;
    Qt::CursorShape FCursor = Qt::ArrowCursor;
    bool FComputerTurn = false;
    TPoint FComputerCell{};
    TActionType FComputerAction = ActionNone;
    bool FHintShown = false;
    int FHintPellet = 0;
    bool FHintStrip = false;
    TArray1<TYPelletStrip*, 2> FStrips{};
    // Where the cells lay at the last layout, in the window: the hover is looked for again once they move.
    QPointF FLaidOutOrigin;
    float FLaidOutSide = 0;
};
