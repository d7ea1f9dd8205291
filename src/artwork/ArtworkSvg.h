// The pictures kept as SVG artwork in the program's resources, rendered at any pixel size.
#pragma once

#include <QImage>
#include <QSize>

namespace ArtworkSvg {
enum class TSvgPicture {
    TurnArrow,    // turning left; turning right is its mirror image
    MoveRing,
    Die,
    UndoArrow,
    CellWithPawn, // also the application icon
    MessageFlag,
    MessageWarning,
    MessageError,
    MessageQuestion,
    RulesBook,
    HintBulb,
};

// The picture fitted into size, keeping its proportions and centred; transparent elsewhere.
QImage Render(TSvgPicture picture, QSize size);
} // namespace ArtworkSvg
