// The glyph label of a title-bar button (lAbout, lMinimize, lMaximize, lClose): its text names the
// glyph as the window-button symbol font does ("s" help, "0" minimise, "1" maximise, "2" restore,
// "r" close) and the glyph is drawn as a vector shape.
#pragma once

#include <QLabel>

class TTitleGlyph : public QLabel {
public:
    TTitleGlyph(QWidget* parent, const QString& glyph);

    // The glyph's outline in a 12 x 12 box (empty for an unknown text).
    static QPainterPath GlyphPath(const QString& glyph);
    // Starts making the outlines that come from a font on another thread (a glyph's creation does too).
    static void PrepareGlyphs();

protected:
    void paintEvent(QPaintEvent* event) override;
};
