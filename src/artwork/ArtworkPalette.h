// The colours that several pictures must share exactly, so that their pieces fit together.
#pragma once

#include <QColor>

namespace ArtworkPalette {
// The cell interior; the door patch uses it too, so an open door blends into both cells.
inline const QColor CellBeige{193, 177, 155};
// Wall bars: a darker body with a lighter core, on the board and on the turning cell alike.
inline const QColor WallEdge{96, 98, 104};
inline const QColor WallCore{138, 141, 148};
// The board's outer rim and the balls on the cell corners.
inline const QColor Rim{89, 33, 24};
inline const QColor BallLight{122, 134, 156};
inline const QColor BallBody{58, 66, 84};
inline const QColor BallShade{30, 34, 46};
// The action pictures (turn-arrow.svg, move-ring.svg) and the keyboard's focus ring: a dark edge,
// the yellow body and the light on its upper side.
inline const QColor IndicatorEdge{0x2e, 0x24, 0x06};
inline const QColor IndicatorYellow{0xf7, 0xc6, 0x00};
inline const QColor IndicatorLight{0xff, 0xf0, 0x8a};
} // namespace ArtworkPalette
