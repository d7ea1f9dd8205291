// Where the board paints a pawn and a cell's door patches, and the part of the board a command changed.
#pragma once

#include <QRegion>
#include <array>
#include <cstdint>

#include "BoardGeometry.h"
#include "GameState.h"

// The square in which a pawn on cell is drawn (side PawnSize round the centre), grown to whole pixels.
QRect PawnSquare(const TBoardGeometry& geometry, TPoint cell);

// A door patch that a cell draws on one of its three lower edges: the door's bit and the patch's
// centre relative to the cell's centre.
struct TDoorPatchPlace {
    std::uint8_t Door;
    double X, Y;
};
// The three places for cells of side side: down, lower left, lower right.
std::array<TDoorPatchPlace, 3> DoorPatchPlaces(float side);

// The region of the board to repaint after the state went from before to after: the whole board
// when the game mode changed; else the squares of pawns that moved or were (de)selected, the door
// patches of cells whose doors changed and the yellow pellets that came or went.
QRegion BoardDamage(const TGameState& before, const TGameState& after, const TBoardGeometry& geometry,
                    const QRect& wholeBoard);
