// The part of the board a command changed: the pawn squares, door patches and pellets that differ.
#pragma once

#include <QRegion>

#include "BoardGeometry.h"
#include "GameState.h"

// The square in which a pawn on cell is drawn (side PawnSize round the centre), grown to whole pixels.
QRect PawnSquare(const TBoardGeometry& geometry, TPoint cell);

// The region of the board to repaint after the state went from before to after: the whole board
// when the game mode changed; else the squares of pawns that moved or were (de)selected, the door
// patches of cells whose doors changed and the yellow pellets that came or went.
QRegion BoardDamage(const TGameState& before, const TGameState& after, const TBoardGeometry& geometry,
                    const QRect& wholeBoard);
