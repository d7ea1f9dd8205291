// The game's rules: dealing, candidates, turn flow, pellets and undo, driven by commands.
// The game never waits and never animates: an animated action starts with one command and the
// view finishes it with another (EndGlide, aRotateFinish, EndRotationStep); with animations off
// the game finishes it at once. A command that the rules do not allow changes nothing.
#pragma once

#include <vector>

#include "GameState.h"
#include "History.h"
#include "MessageSink.h"
#include "Random.h"

class TTorvellaGame {
public:
    TTorvellaGame(TGenerator& generator, IMessageSink& messages);

    const TGameState& State() const { return FState; }

    // --- Queries -----------------------------------------------------------------------------
    bool PelletMode() const { return FState.PelletInUse != 0; }
    TPelletKind PelletInUseKind() const { return KindOfPowerPellet(FState.PelletInUse); }
    // The side's last remaining action must be made by the other pawn, already made current.
    bool MustSwitchPawn() const;
    // The pawns that the pointer may offer for selection, in increasing order: none in pellet
    // mode, never the current pawn; the side with the hand, or the other side once it is done.
    // During a forced switch the first pawn is listed but PointPawn offers nothing on it.
    std::vector<int> OfferedPawns() const;
    // The number of 60-degree steps one spin of the running rotation makes.
    int RotationStepCount() const;

    // --- The pointer (hover) writes the pending action; refused while an action is in progress.
    void PointPawn(int pawn);                       // a pawn under the pointer
    void PointZone(TPoint cell, TActionType action); // a zone of a candidate cell
    void PointNothing();                            // nothing offered under the pointer
    void ClearPendingAction();

    // --- Commands ------------------------------------------------------------------------------
    void btnPlayClick();   // "Jouer": asks before abandoning a game under way
    // Deals board number 1..999 999 999 (see DealNumber.h), asking first as "Jouer" does; any other
    // number changes nothing.
    void PlayNumberedDeal(int number);
    // On: every deal, "Jouer" and the one after a win, deals a number drawn from the generator, so
    // that the board can be dealt again from its number. Off (the default): the board is the
    // generator's own next draws and has no number.
    void SetNumberedDeals(bool on);
    // Deals the given board at once, without a number and without a question: a record's board.
    void DealDoors(const TDoors& doors);
    // Deals a new board at once, dropping any action under way (an animation, a pellet use): the
    // game abandoned while the computer plays, once the person has answered the question.
    void AbandonGame();
    void FormMouseDown();  // a plain left press on the board: carries out the pending action
    void btnUndoClick();   // "Annuler"
    void rPelletClick(int index);   // a power pellet, 1..8
    void pbYPelletClick(int side);  // a yellow pellet strip, 1 Blue or 2 Green
    void SetAnimations(bool on);    // "Avec animations"

    // --- Ends of animated actions, called by the view --------------------------------------------
    void EndGlide();                               // the pawn's glide has reached its cell
    bool aRotateFinish(bool leftButtonDown);       // a spin ended; true: spin once more (pellet held)
    bool EndRotationStep(bool leftButtonDown);     // write-back and continuation; true: start tRepeat
    bool tRepeatTimer(bool leftButtonDown);        // animations off, pellet held; true: keep repeating

    // --- The history: the game as played since its deal, and whole turns taken back --------------
    const TGameHistory& History() const { return FHistory; }
    // A turn to take back, with no action or pellet use under way.
    bool CanTakeBackTurn() const;
    // Back to the state in which the last turn begun started: the end of the turn before it (its
    // actions undoable one by one with « Annuler »), or the dealt board.
    void TakeBackTurn();
    // One press of « Annuler » by the person playing `side` against the computer: the person's own
    // last action of the turn when there is one (the undo above); otherwise whole turns back to the
    // end of the person's previous turn, or to the dealt board.
    bool CanTakeBack(int side) const;
    void TakeBack(int side);
    // The same press shown step by step, for a view that plays the other side's turn backwards: the
    // person's turn begun with nothing done is dropped first, then the other side's records of its
    // last turn are undone one by one as « Annuler » undoes them (each animated like an undo, without
    // its messages). False, changing nothing, once no record of the other side is left to show:
    // TakeBack(side) then ends the press where it ends at once. Not for the person's own undo.
    bool TakeBackStep(int side);
    // Puts a game read from a record on the board (see Record.h), dropping anything under way; the
    // animation option stays as it is.
    void Resume(const TGameState& state, const TGameHistory& history);

    // For tests and tools that set up a position directly.
    TGameState& MutableState() { return FState; }

private:
    // Dealing (btnPlayClick's body once allowed).
    bool MayAbandon(); // no action under way, and a game under way abandoned after the question
    void DealBoard();
    void DealNumbered(int number);
    void DrawBoard(TGenerator& generator);
    void SetUpPieces(); // the pieces and controls of a freshly dealt board
    // Candidates.
    void ComputeActions();
    // Turn flow.
    void EndOfMove();
    void ContinueTurn();
    void SwitchToOtherPawn();
    void RecordAction(int n);
    void AddYPellets(int n);
    void SetCurPawn(int n);
    const TCellActionRegion* FindCandidate(TPoint cell) const;
    // Rotation. The button state decides whether a power pellet step repeats.
    void StartRotation(bool leftButtonDown);
    void FinishRotationStep(bool leftButtonDown);
    void TurnSavedDoors(int steps);
    // Pellets.
    void CountPelletStep();
    void EndPelletUse(int index);

    bool ActionInProgress() const { return FState.Animating || FState.Repeating; }

    TGenerator& FGenerator;
    IMessageSink& FMessages;
    TGameState FState;
    bool FNumberedDeals = false;
    TGameHistory FHistory;
    int FUsedPowerPellet = 0; // the power pellet whose use is being recorded
    bool FQuiet = false;      // a turn shown going back: its undos say nothing
};
