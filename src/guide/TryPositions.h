// The positions of the guide's try-it boards. Each is played through the rules from a practice board
// of its own doors (more of them open than a deal gives), pawn by pawn and turn by turn as a player
// would click, so that every rule holds in it as in a game.
#pragma once

#include "GameState.h"

namespace TryPositions {

enum class TKind {
    Opening,  // the practice board as just dealt: nobody has the hand
    Practice, // mid-game, Green's turn just played: Blue's pawns by a yellow pellet and cells that turn
    Finish,   // Green's turn just played, one blue pawn on its goal and the other beside the last goal cell
    ShutIn,   // the practice board just dealt, Blue's pawn on (0,1) walled in with nothing it may turn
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
