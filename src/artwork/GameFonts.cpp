// Builds the game's two faces: DejaVu Sans for text, DejaVu Sans Mono Bold Oblique for the caption.
#include "GameFonts.h"

namespace GameFonts {

QFont Text(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont Caption(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyle(QFont::StyleOblique);
    return font;
}

} // namespace GameFonts
