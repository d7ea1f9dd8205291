// What a player did, as the history and the record keep it: one entry per token of a record's turn line.
#pragma once

#include <cstdint>
#include <vector>

#include "DoorGrid.h"

enum class TPlayedKind : std::uint8_t {
    Select,      // a pawn selected and nothing done with it yet
    Move,        // the pawn entered Cell
    Turn,        // the pawn turned Cell one sixth in Direction
    PowerPellet, // the pawn turned Cell Steps sixths in Direction with power pellet PowerPellet
    Yellow,      // a yellow pellet given for one more action
    Undo,        // « Annuler » on a record that cannot simply be left out (see TGameHistory)
};

struct TPlayed {
    TPlayedKind Kind = TPlayedKind::Select;
    int Pawn = 0;                       // 1..4; 0 for Yellow and Undo
    TPoint Cell{};                      // Move: the cell entered; Turn, PowerPellet: the cell turned
    TActionType Direction = ActionNone; // Turn, PowerPellet: ActionTurnLeft or ActionTurnRight
    int Steps = 0;                      // PowerPellet: the net sixths, 1..5
    int PowerPellet = 0;                // PowerPellet: 1..8
    bool PicksYellow = false;           // Move: a yellow pellet lay on the cell entered
    friend bool operator==(const TPlayed&, const TPlayed&) = default;
};

// One turn: from the selection that gave the side the hand to the next side's.
struct TPlayedTurn {
    int Side = 0; // 1 Blue, 2 Green
    std::vector<TPlayed> Played;
    friend bool operator==(const TPlayedTurn&, const TPlayedTurn&) = default;
};

enum class TGameEnd : std::uint8_t { InProgress, Won, Abandoned };

// A game from its deal: the board dealt, every turn, and how it ended.
struct TPlayedGame {
    int DealNumber = 0; // 0: a board dealt without a number
    TDoors Doors;       // the board as dealt
    std::vector<TPlayedTurn> Turns;
    TGameEnd End = TGameEnd::InProgress;
    int Winner = 0; // the side that won, when End is Won
    friend bool operator==(const TPlayedGame&, const TPlayedGame&) = default;
};
