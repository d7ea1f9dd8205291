// The positions of the guide's try-it boards. Each is played through the rules from a dealt board,
// pawn by pawn and turn by turn as a player would click, so that it is one a real game reaches.
#pragma once

#include "GameState.h"

namespace TryPositions {

enum class TKind {
    Opening,  // a board as "Jouer" deals it: nobody has the hand
    Practice, // mid-game, Green's turn just played: Blue's pawns by a yellow pellet and cells that turn
    Finish,   // Green's turn just played, one blue pawn on its goal and the other beside the last goal cell
    ShutIn,   // a board as dealt, Blue's pawn on (0,1) walled in with nothing it may turn
};

struct TPosition {
    TGameState State;
    bool AsPlanned = false; // every pawn reached its cell (a test pins it)
};

// Played on first use and kept; animations on, as a player meets the board.
const TPosition& Position(TKind kind);

// The cells Blue's pawns stand on in a position.
TPoint BluePawnCell(TKind kind, int pawn);

} // namespace TryPositions
