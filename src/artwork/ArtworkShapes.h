// Pictures drawn in code from a few parameters: pawns, pellets, wall bars and the door patch.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <vector>

class QPainter;
class QLineF;

namespace ArtworkShapes {
// A transparent picture of size, ready to paint on.
QImage BlankImage(QSize size);

// Strokes a wall line the way every wall of the game looks: a dark body and a lighter core.
void PaintWallStroke(QPainter& painter, const std::vector<QLineF>& walls, double width);

QImage Pawn(QSize size, const QColor& body);
QImage Pellet(QSize size, const QColor& body);
// A wall bar across the picture: slanting "/" when rising, else horizontal.
QImage WallBar(QSize size, bool rising);
// A patch of the cell colour, opaque in the middle and tapering to points at top and bottom.
QImage DoorPatch(QSize size);

// The game's files and their replay (ReplayPictures.cpp).
QImage FilePage(QSize size);
// step: -2 to the start, -1 one back, 1 one on, 2 to the end.
QImage ReplayArrow(QSize size, int step);
QImage ResumeHere(QSize size);
QImage CloseCross(QSize size);
} // namespace ArtworkShapes
