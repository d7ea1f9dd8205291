// TBoardKeyboard: plays the board from the keyboard. Tab, Shift+Tab and the arrow keys move a focus
// ring over what the pointer would offer (the candidate cells of the selected pawn, the pawns a
// click would select); Space selects the ringed pawn, L and R turn the ringed cell left and right,
// Enter moves into it, Y spends a yellow pellet of the side with the hand. Each goes through the
// controller as the click would. The ring shows from the first key on, until the pointer is used on
// the board; while it is hidden, a key only shows it again. During a replay the keys step through it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>
#include <vector>

#include "BoardArea.h"
#include "BoardGeometry.h"
#include "FocusRing.h"
#include "Game.h"
#include "GameController.h"
#include "KeyTargets.h"

class QKeyEvent;

class TBoardKeyboard : public QObject {
    Q_OBJECT
public:
    // area: the board area, whose window's keys it takes while the area shows; board: pbBoard,
    // which the ring stands on.
    TBoardKeyboard(const TTorvellaGame& game, TGameController& controller, const TBoardGeometry& geometry,
                   QWidget& area, QWidget& board);
    ~TBoardKeyboard() override;

    // A panel over the board (the rules, the about panel): while it shows, the keys are its own.
    void WatchPanel(QWidget* panel);
    // Off, it takes no key at all and the ring goes.
    void SetEnabled(bool on);
    // On, the board is only looked at: Home, Left, Right, End and Escape give ReplayKey, nothing plays.
    void SetReplay(bool on);
    // After every change of the game and every layout: the ring follows its target, or goes to the
    // first one when its target is gone, and hides while nothing may be played.
    void Refresh();
    // The pointer moved (to a global position) or pressed over the board.
    void PointerUsed(QPoint global, bool pressed);

    bool RingShown() const { return FRing->isVisible(); }
    // The target the ring stands on (or would, once shown again).
    std::optional<TKeyTarget> Focus() const { return FFocus; }

signals:
    // Y: the side's yellow strip, as a click on it.
    void YellowPelletKey(int side);
    void ReplayKey(TReplayKey key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key, sent to receiver, is the board's: its window's, no panel showing.
    bool TakesKeysOf(QObject* receiver) const;
    // Handles one of the board's keys; false for any other key.
    bool KeyPressed(const QKeyEvent& key);
    bool ReplayKeyPressed(int key);
    // A key of the ring: from now on the ring shows. True when it already stood on a target on
    // screen, so that the key may move it or act there; a hidden ring only shows again.
    bool RingReady();
    void Move(bool forward);
    void MoveToward(QPointF direction);
    void Act(TActionType action);
    // The game may take a key now: a game under way, the person's turn, nothing moving.
    bool MayPlay() const;

    const TTorvellaGame& FGame;
    TGameController& FController;
    const TBoardGeometry& FGeometry;
    QWidget& FArea;
    TFocusRing* const FRing;
    std::vector<QPointer<QWidget>> FPanels;
    std::optional<TKeyTarget> FFocus;
    bool FEnabled = true;
    bool FReplay = false;
    bool FKeyboardUsed = false; // the ring is wanted: a key came after the pointer's last use
    QPoint FPointerAtKey;       // where the pointer stood at that key
};
