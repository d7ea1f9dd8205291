// Plays the game with the mouse: the hover over the board, the clicks that carry out actions, their
// animations, the power and yellow pellets, undo and the animation option. It calls the rules,
// repaints what changed on the board and asks the window to pull the controls' new state.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QTimer>
#include <functional>

#include "ActionIndicator.h"
#include "ActionZones.h"
#include "BoardGeometry.h"
#include "CellRotation.h"
#include "Game.h"
#include "PawnGlide.h"
#include "PelletBlink.h"
#include "RotationOverlay.h"

class TGameController : public QObject {
    Q_OBJECT
public:
    static constexpr int RepeatInterval = 500; // ms between pellet steps held down, animations off

    // board: pbBoard, which paints the game and parents the floating pictures; cursorHost: the
    // widget whose cursor shows over the board.
    TGameController(TTorvellaGame& game, QWidget* board, QWidget* cursorHost, const TBoardGeometry& geometry,
                    QObject* parent = nullptr);

    // --- Hooks into the window -------------------------------------------------------------------
    std::function<void(int)> SetPawnInFlight;       // the board leaves that pawn out (0: none)
    std::function<QObject*(int)> PowerPelletControl; // the control of power pellet 1..8, with "Opacity"
    std::function<QPoint()> PointerPosition;         // the pointer in board pixels

    // --- Window events over the board, positions in board pixels -----------------------------------
    void FormMouseMove(QPointF pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                       bool doubleClick, QPointF pos);
    void FormMouseUp();
    // The pointer left the board area for a control or left the window: nothing is offered.
    void FormMouseLeave();
    // A control over the client area: entering it leaves the board area, so that neither the
    // indicator nor the board's cursor stays on it.
    void WatchControl(QWidget* control);

    // --- Controls ---------------------------------------------------------------------------------
    void btnPlayClick();
    void btnUndoClick();
    void rPelletClick(int index);
    void pbYPelletClick(int side);
    void cbAnimationChange(bool checked);

    // After every layout of the window: zones, indicator and overlay follow the new sizes.
    void Relayout();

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

    bool LMouseIsDown() const { return FLMouseIsDown; }
    const TActionZones& Zones() const { return FZones; }
    Qt::CursorShape CursorShape() const { return FCursor; }

    TActionIndicator* const rActionIndicator;
    TPawnGlide Glide;
    TRotationOverlay* const rCellRotate;
    TCellRotation Rotation;
    TPelletBlink PelletBlink;
    QTimer tRepeat;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The game's state changed: the window shows it on its controls.
    void StateChanged();

private:
    void ClearPendingAction();
    void SetCursorShape(Qt::CursorShape shape);
    void SyncZones();
    // Everything that follows a command: zones, board repaint, blinking, animations, controls.
    void AfterCommand(const TGameState& before);
    void StartAnimation();
    void RefreshHoverAtPointer();
    // The button state the rules see: the person's button plays no part in the computer's turn.
    bool ButtonDown() const { return FLMouseIsDown && !FComputerTurn; }
    void PlaceComputerIndicator();

    void EndGlide();
    bool EndSpin();
    void EndRotation();
    void tRepeatTimer();

    TTorvellaGame& FGame;
    QWidget* const FBoard;
    QWidget* const FCursorHost;
    const TBoardGeometry& FGeometry;
    TActionZones FZones;
    bool FLMouseIsDown = false;
    int FGlidingPawn = 0;
    Qt::CursorShape FCursor = Qt::ArrowCursor;
    bool FComputerTurn = false;
    TPoint FComputerCell{};
    TActionType FComputerAction = ActionNone;
};
