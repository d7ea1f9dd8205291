// pbRulesPicture: the picture of a rules page, drawn with the game's own artwork at the size it is
// shown at, and kept per page for that size so that repainting never draws it again.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "BoardGeometry.h"
#include "RulesScene.h"

namespace RulesIllustration {
// Where the board part and the reserve band lie in a picture of size, and the board's geometry there.
struct TFrame {
    QRectF Board;
    QRectF Strip; // empty without a reserve band
    TBoardGeometry Geometry;
    QPointF Offset; // added to the geometry's cell centres
    QPointF Centre(TPoint cell) const { return Geometry.CellToPoint(cell) + Offset; }
};
TFrame FrameOf(const TRulesScene& scene, QSize size);
// The centre of cell in a picture of size of the scene.
QPointF CellPoint(const TRulesScene& scene, QSize size, TPoint cell);
// The picture of scene at size pixels.
QImage Render(const TRulesScene& scene, QSize size);
// How many pictures have been drawn since start (for tests).
int RenderCount();
} // namespace RulesIllustration

class TRulesIllustration : public QWidget {
public:
    explicit TRulesIllustration(QWidget* parent);

    int Page() const { return FPage; }
    void SetPage(int page);
    // The picture of the page at the widget's present pixel size, drawn once per page and size.
    QPixmap Picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FPage = 1;
    QSize FCachedSize;
    QHash<int, QPixmap> FCache;
};
