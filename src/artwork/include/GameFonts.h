// The game's fonts at their reference pixel sizes (the scaled layouts scale them).
#pragma once

#include <QFont>

namespace GameFonts {
// DejaVu Sans, the text face of every label, button and message.
QFont Text(int pixelSize, bool bold = false);
// DejaVu Sans Mono Bold Oblique, the face of the caption "Torvella".
QFont Caption(int pixelSize);
} // namespace GameFonts
