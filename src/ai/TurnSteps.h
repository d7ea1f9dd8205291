// A computer turn as the commands a player gives the rules: select a pawn, point a zone and press,
// click a power pellet, click the yellow strip; and the helper that gives one such command.
#pragma once

#include <vector>

#include "Game.h"
#include "Position.h"

namespace ai {

enum class TStepKind {
    SelectPawn,  // PointPawn(Pawn), then FormMouseDown
    PressZone,   // PointZone(Cell, Action), then FormMouseDown: a move, a turn, or one step of a power pellet
    PowerPellet, // rPelletClick(Pellet): arms the pellet, and ends its use when clicked again
    YellowStrip, // pbYPelletClick(Side)
};

struct TStep {
    TStepKind Kind = TStepKind::SelectPawn;
    int Pawn = 0;                // SelectPawn
    TPoint Cell{};               // PressZone
    TActionType Action = ActionNone; // PressZone: ActionMove, ActionTurnLeft or ActionTurnRight
    int Pellet = 0;              // PowerPellet: 1..8
    int Side = 0;                // YellowStrip
    friend bool operator==(const TStep&, const TStep&) = default;
};

// One action of the turn, as the side's record will hold it, with the steps that make it. The
// window can show the action's indicator on Cell before playing its steps.
struct TEngineAction {
    TActionType Action = ActionNone; // ActionMove, ActionTurnLeft, ActionTurnRight or ActionYPellet
    TPoint Cell{};                   // the cell entered or turned; unused for a yellow pellet
    int Pawn = 0;                    // the pawn acting (0 for a yellow pellet)
    int Pellet = 0;                  // a power pellet's net sixth-turns (1..5), else 0
    int PowerPellet = 0;             // the power pellet used (1..8), else 0
    std::vector<TStep> Steps;
    friend bool operator==(const TEngineAction&, const TEngineAction&) = default;
};

// The steps of a whole turn found from `start` (the position PositionToPlay gave).
std::vector<TEngineAction> ActionsOfTurn(const TPosition& start, const std::vector<TPlay>& plays);

// Gives the game the step's commands. An action that animates is left running: the caller (the
// window's view, or FinishAction) ends it. A pellet step leaves the button pressed, as a click does.
void ApplyStep(TTorvellaGame& game, const TStep& step);

// Ends whatever the last step left running, the button released: the glide's and the spin's ends,
// and a power pellet step that repeats while the button is held. What the view does with
// animations on, and the repeat timer with them off.
void FinishAction(TTorvellaGame& game);

} // namespace ai
