// The game's history: what each side played turn by turn and the state as each turn began, so that
// whole turns can be taken back and the game written as a record.
//
// The rules feed it as they go (TTorvellaGame calls the hooks below); nobody else writes to it.
// An action followed by its undo is left out of the history when that undo gave back exactly the
// state before the action; otherwise (« Annuler » showing another pellet of the kind than the one
// used, see Undo.cpp) the undo is kept as an entry, so that replaying the history always reaches
// the very state of the game. A later undo that gives back the state before an earlier action drops
// that action with everything after it, kept undos included.
//
// Memory: one TGameState per turn begun (488 bytes and its short lists, under 1 KB) and 48 bytes per
// entry: about 1 MB for a game of 1000 turns, linear in the game's length. A position set by hand
// (MutableState) is not followed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "GameState.h"
#include "Played.h"

class TGameHistory {
public:
    // The game on the board, from its deal.
    const TPlayedGame& Game() const { return FGame; }
    // The game before it, once won or abandoned by a new deal; no turns when there was none.
    const TPlayedGame& LastGame() const { return FLastGame; }
    std::size_t TurnCount() const { return FGame.Turns.size(); }
    // Grows at every change; once changed, never shared by two histories but a copy and its original:
    // the window writes the game in progress when it has moved, the computer waits after a
    // take-back until it has.
    std::uint64_t Revision() const { return FRevision; }
    // Grows at every deal, a board dealt again by its number included: a new game.
    std::uint64_t DealCount() const { return FDealCount; }

    // --- Hooks of the rules ------------------------------------------------------------------------
    void Dealt(const TGameState& dealt);
    // A side takes the hand (the opening included): `before` is the state the turn starts from.
    void HandOver(const TGameState& before, int side);
    // Called before the pawn is made current, the state still showing the one before.
    void Selected(const TGameState& state, int pawn);
    // An action is accepted and starts: what its undo must give back besides what it records.
    void ActionStarting(const TGameState& state);
    // The action is complete; the state's pending action is its record, the current pawn made it.
    void ActionDone(const TGameState& state, int powerPellet);
    // A power pellet's use ended with whole turns only: no record, but « Annuler » is left off.
    void PelletCancelled(const TGameState& state, int powerPellet);
    // An undo is complete, the state as it leaves it.
    void Undone(const TGameState& state);
    void Won(int side);
    // Drops the last turn begun and gives the state it started from. Only with TurnCount() > 0.
    TGameState TakeBackTurn();

private:
    // For each entry, what an undo must find again for the action and its undo to be left out.
    struct TBefore {
        int CurPawn = 0;
        std::uint8_t Visible = 0; // power pellets shown, bit i - 1 for pellet i
        bool UndoEnabled = false;
        // A selection, or an action whose pawn was selected just before it: the current pawn before
        // that selection; -1 for an action without one.
        int SelectedFrom = -1;
    };
    void AddSelection(int pawn, int from);
    void AddEntry(const TPlayed& entry);

    TPlayedGame FGame;
    TPlayedGame FLastGame;
    std::vector<TGameState> FTurnStarts;      // one per turn of FGame
    std::vector<std::vector<TBefore>> FBefore; // one per entry of each turn of FGame
    TBefore FStarting;
    std::uint64_t FRevision = 0;
    std::uint64_t FDealCount = 0;
};
