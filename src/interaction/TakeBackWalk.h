// TTakeBackWalk: one press of « Annuler » against the computer, shown on the board. The computer's
// last turn goes back action by action, each played backwards as « Annuler » plays an undo (at once
// with animations off), and the press ends where the rules' take-back ends it: the person at the end
// of their previous turn, or the dealt board. The person's hands are off the board meanwhile. A press
// holds one copy of the game (its history: under 1 KB a turn) while it runs.
#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

#include "GameController.h"

class TTakeBackWalk : public QObject {
    Q_OBJECT
public:
    static constexpr int StepPause = 120; // ms between two actions going back, with animations

    TTakeBackWalk(TTorvellaGame& game, TGameController& controller, QObject* parent = nullptr);

    // Takes back as far as one press goes for the person playing `side`; nothing when it cannot.
    void Start(int side);
    bool Walking() const { return FEnd.has_value(); }
    // Puts the press's end on the board at once, dropping the action going back (a new board asked
    // for, a position set by hand).
    void FinishNow();

signals:
    // The press has ended: the board is at rest where it leaves the person.
    void Finished();

private:
    void GameChanged();
    void Next();
    void Finish();

    TTorvellaGame& FGame;
    TGameController& FController;
    int FSide = 0;
    bool FWaiting = false;          // an action going back is on screen
    std::optional<TTorvellaGame> FEnd; // the game as the press leaves it, taken back at once on a copy
    QTimer FPause;
};
