// What the reader does on each try-it page, and how the page tells it is done: the board's states at
// rest and its messages, gathered as the reader plays.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "Game.h"
#include "TryPositions.h"

namespace TryGoals {

// Whether a page has a try-it board.
bool HasTry(int page);
TryPositions::TKind PositionOf(int page);
// The page's task, and the line that says it is done, with French spacing.
QString Task(int page);
QString Done();

// What the reader has done on a board since it was set up, whatever the order and the undos.
class TProgress {
public:
    void Reset(const TGameState& start);
    // After every change of the board's game.
    void Saw(const TTorvellaGame& game);
    void SawMessage(const std::string& text);
    bool Done(int page) const;

private:
    TGameState FLast;
    bool FOpened = false;
    int FSelected = 0; // blue pawns made current, bit pawn - 1
    bool FTurnedLeft = false, FTurnedRight = false, FMoved = false;
    bool FPicked = false, FSpentYellow = false;
    bool FSpentOrange = false, FSpentRed = false;
    bool FUndone = false, FSwitched = false, FMustUndo = false, FWon = false;
    bool FUndoneAfterMustUndo = false;
    bool FFirstTurnOfFour = false;
    // The records of each side's turn that the position came with: undoing them undoes nothing the
    // reader did.
    std::size_t FInherited[3] = {0, 0, 0};
};

} // namespace TryGoals
