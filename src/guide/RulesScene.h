// What each page of the rules panel draws: a part of the board with its doors, pawns, pellets and
// action pictures, and the marks that explain them.
#pragma once

#include <QColor>
#include <QPointF>
#include <vector>

#include "Cell.h"
#include "DoorGrid.h"

struct TScenePawn {
    TPoint Cell;
    int Side = 1;
    bool Current = true; // the others are faded as on the board
};

// A picture of the image list on a cell: a pellet at its size, or an action picture at its place.
enum class TScenePlace { Pellet, TurnLeft, TurnRight, Move, Above };
struct TScenePicture {
    TPoint Cell;
    int Index = 0; // TImageIndex
    TScenePlace Place = TScenePlace::Pellet;
};

// A ring round a cell (a goal, the cell a power pellet turns), a cross over a cell that cannot turn
// or a pawn that cannot be chosen, or a small ring round the middle of the edge between Cell and
// Towards (a door, a wall).
enum class TSceneMarkKind { Ring, Cross, EdgeRing };
struct TSceneMark {
    TPoint Cell;
    TSceneMarkKind Kind = TSceneMarkKind::Ring;
    QColor Colour;
    TPoint Towards{};
};

// A curved arrow from one point of the board to another, in cell units from a cell's centre.
struct TSceneArrow {
    TPoint From, To;
    double Bend = 0; // how far the middle bows up (negative: down), in cell sides
    QColor Colour;
};

// A numbered disc beside a cell: the order of the actions of a turn.
struct TSceneLabel {
    TPoint Cell;
    int Number = 1;
    QPointF Shift; // from the cell's centre, in cell sides
};

// A pellet in the reserve band under the board; faded while it blinks.
struct TStripPellet {
    int Index = 0;
    bool Blinking = false;
};

// A side's remaining actions as its counter shows them.
struct TSceneCounter {
    int Side = 1;
    int Actions = 3;
};

struct TRulesScene {
    bool WholeBoard = false;
    TPoint Focus{4, 5};    // the cell in the middle of a close view
    QPointF Nudge;         // the middle moved from the focus cell, in cell sides
    double Across = 9.0;   // how many cell sides a close view shows across
    TDoors Doors;
    std::vector<TScenePawn> Pawns;
    std::vector<TScenePicture> Pictures;
    std::vector<TSceneMark> Marks;
    std::vector<TSceneArrow> Arrows;
    std::vector<TSceneLabel> Labels;
    // Cells whose three pointer zones are outlined, each with its action's picture.
    std::vector<TPoint> Zones;
    // The band under the board: the reserve of a side, or a counter's values one after the other.
    std::vector<TStripPellet> Strip;
    int StripSide = 1;
    std::vector<TSceneCounter> CounterSteps;
    // The counter of the side that has the hand, side 0 for none: the game never shows the other
    // side's counter.
    TSceneCounter Counter{0, 0};
    // The undo picture between two cells, over the middle of their common edge: the pawn goes back
    // from UndoFrom to UndoTo.
    bool UndoArrow = false;
    TPoint UndoFrom{}, UndoTo{};

    bool HasBand() const { return !Strip.empty() || !CounterSteps.empty(); }
};

namespace RulesScenes {
// The marks' colours: a door and a cell that may act, a wall and a cell or pawn that may not, the
// cells that an orange and a red pellet turn.
inline const QColor Allowed{30, 150, 60};
inline const QColor Forbidden{200, 30, 30};
inline const QColor OrangeRing{245, 130, 20};
inline const QColor RedRing{215, 35, 35};

// The scene of page 1 to RulesPages::Count.
const TRulesScene& Scene(int page);
// The colour of a side's pawns and counter.
QColor SideColour(int side);
} // namespace RulesScenes
