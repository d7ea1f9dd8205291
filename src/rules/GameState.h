// Everything the game holds, including what its controls show; the view paints from it.
#pragma once

#include <cstdint>
#include <string>

#include "ActionRegion.h"
#include "Cell.h"
#include "DoorGrid.h"
#include "Records.h"

enum TGameMode { ModeNoGame = 0, ModeBlue = 1, ModeGreen = 2, ModeDealt = 3 };

// Power pellets 1..4 are Blue's, 5..8 Green's; in each side orange, orange, red, red.
enum TPelletKind { PelletOrange = 0, PelletRed = 1 };
constexpr int SideOfPowerPellet(int index) { return index <= 4 ? 1 : 2; }
constexpr TPelletKind KindOfPowerPellet(int index) { return ((index - 1) % 4) < 2 ? PelletOrange : PelletRed; }

struct TPowerPellet {
    bool Visible = false;
    bool Clickable = false; // the hand cursor
    friend bool operator==(const TPowerPellet&, const TPowerPellet&) = default;
};

// What the view must show for the action that has just started animating.
enum class TAnimationKind { None, Glide, Rotation };
struct TAnimationRequest {
    TAnimationKind Kind = TAnimationKind::None;
    int Pawn = 0;                       // glide: the pawn in flight
    TPoint From{}, To{};                // glide: the cells it leaves and reaches
    TPoint Cell{};                      // rotation: the turning cell
    TActionType Direction = ActionNone; // rotation: ActionTurnLeft or ActionTurnRight
    int StepsPerSpin = 1;               // rotation: p for the undo of a p-step pellet use, else 1
    friend bool operator==(const TAnimationRequest&, const TAnimationRequest&) = default;
};

struct TGameState {
    TDoors Doors;
    int DealNumber = 0; // the number that dealt the board, 1..999 999 999; 0: dealt without a number
    int GameMode = ModeNoGame;
    TArray1<TPoint, PawnCount> PawnCoord = PawnStartCells;
    int CurPawn = 0;
    TActionRegionList ActionRegionList;
    TAction PendingAction;
    TArray1<TPlayer, 2> Players;
    TArray1<TPoint, YPelletCount> YPelletsCoord = YPelletStartCells; // X negated once picked up
    TPoint SavePawnCoord{};
    bool IsUndo = false;
    std::uint8_t SaveCellDoors = 0;

    // What the controls show.
    TArray1<std::string, 2> CounterText;       // lNbActionsB, lNbActionsG
    bool UndoEnabled = false;                  // btnUndo
    TArray1<TPowerPellet, PowerPelletCount> ORPellets;
    int PelletInUse = 0;                       // 0: pellet mode off; else the blinking pellet
    TArray1<bool, 2> YStripHand{};             // pbYPelletB, pbYPelletG carry the hand cursor
    bool AnimationsOn = true;                  // cbAnimation

    // An action in progress.
    bool Animating = false;
    TAnimationRequest Animation;
    bool Repeating = false; // a power pellet step repeats every 500 ms while the button is held

    friend bool operator==(const TGameState&, const TGameState&) = default;
};
