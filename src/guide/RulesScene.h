// What each page of the rules panel draws: a part of the board with its doors, pawns, pellets and
// action pictures, and the marks that explain them.
#pragma once

#include <QColor>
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

// A ring round a cell (a goal, the cell a power pellet turns) or a cross over a cell that cannot turn.
enum class TSceneMarkKind { Ring, Cross };
struct TSceneMark {
    TPoint Cell;
    TSceneMarkKind Kind = TSceneMarkKind::Ring;
    QColor Colour;
};

// A curved arrow from one point of the board to another, in cell units from a cell's centre.
struct TSceneArrow {
    TPoint From, To;
    double Bend = 0; // how far the middle bows up (negative: down), in cell sides
    QColor Colour;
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
    TPoint Focus{4, 5}; // the cell in the middle of a close view
    TDoors Doors;
    std::vector<TScenePawn> Pawns;
    std::vector<TScenePicture> Pictures;
    std::vector<TSceneMark> Marks;
    std::vector<TSceneArrow> Arrows;
    std::vector<TStripPellet> Strip;
    int StripSide = 1;
    std::vector<TSceneCounter> Counters;
    // The undo picture between two cells, over the middle of their common edge.
    bool UndoArrow = false;
    TPoint UndoFrom{}, UndoTo{};
};

namespace RulesScenes {
// The scene of page 1 to RulesPages::Count.
const TRulesScene& Scene(int page);
// The colour of a side's pawns and counter.
QColor SideColour(int side);
} // namespace RulesScenes
