// The records of the game: actions, action lists, the two sides, message kinds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Cell.h"

enum TActionType : std::uint8_t {
    ActionNone = 0,
    ActionSelectPawn = 1, // pending only, never recorded
    ActionTurnLeft = 2,   // counterclockwise on screen
    ActionTurnRight = 3,  // clockwise on screen
    ActionMove = 4,
    ActionYPellet = 5,    // set only when a yellow pellet use is recorded
};

// Pending: what a click would do. Recorded: what was done (see the fields' meanings by kind).
struct TAction {
    TActionType Action = ActionNone;
    TPoint CellCoord{};
    int Pawn = 0;
    // Turn: 0 for a plain turn, else the net steps of a power pellet (1..5), and a signed step
    // counter while the pellet is in use. Move: 1 when it picked up a yellow pellet.
    int Pellet = 0;
    friend bool operator==(const TAction&, const TAction&) = default;
};

using TActionList = std::vector<TAction>;

struct TPlayer {
    int RemainingActions = 0; // -1 for the side that did not open, until its first turn
    TActionList Actions;      // this turn's records; while the other side plays, the last turn's
    int NbYPellets = 0;
    friend bool operator==(const TPlayer&, const TPlayer&) = default;
};

enum TMsgType { mtWarning, mtError, mtQuestion, mtInformation, mtFlag };

// Answers of the message box.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
