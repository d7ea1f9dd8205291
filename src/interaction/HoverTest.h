// What a click at a board pixel would do: an offered pawn first, then the candidates' zones.
#pragma once

#include <QPoint>

#include "ActionZones.h"
#include "BoardGeometry.h"
#include "Game.h"

enum class THoverKind {
    Nothing,     // no pawn, no zone: the default pointer
    PawnRefused, // a pawn of the side that must switch to its other pawn: nothing offered
    Pawn,        // an offered pawn: the hand
    Zone,        // a zone of a candidate cell: its picture stands in for the pointer
};

struct THoverHit {
    THoverKind Kind = THoverKind::Nothing;
    int Pawn = 0;
    TZoneHit Zone;
};

// Half the side of a pawn's clickable square: (R + 1) div 2 with R the pawn size rounded.
int PawnHitHalf(float pawnSize);

// UpdateHover's hit test at board pixel (x, y), against the game's offered pawns and the zones.
THoverHit HitTestPointer(const TTorvellaGame& game, const TBoardGeometry& geometry, const TActionZones& zones,
                         QPoint point);
