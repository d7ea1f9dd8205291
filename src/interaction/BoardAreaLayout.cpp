// The board area's layout: its parts follow its size at once; the board's geometry follows on
// LayoutBoard. Also shows the game's state on the power pellets and the yellow strips.
#include <QResizeEvent>
#include <cmath>

#include "BoardArea.h"
#include "BoardView.h"
#include "GameController.h"
#include "PowerPelletControl.h"
#include "ScaledLayout.h"
#include "YPelletStrip.h"

namespace {

// Proportional places in the board area, in the client reference size.
constexpr QRectF PowerStripB(24, 390, 128, 24);
constexpr QRectF PowerStripG(548, 390, 128, 24);
constexpr qreal YStripTop = 426;
constexpr qreal YStripHeight = 24;

} // namespace

void TBoardArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceParts();
}

void TBoardArea::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    PlaceParts();
}

void TBoardArea::PlaceParts()
{
    pbBoard->setGeometry(rect());
    const qreal sx = width() / ClientReference.width(), sy = height() / ClientReference.height();
    pbPelletB->setGeometry(TScaledLayout::ScaledRect(PowerStripB, sx, sy).translated(pos()));
    pbPelletG->setGeometry(TScaledLayout::ScaledRect(PowerStripG, sx, sy).translated(pos()));
    // The yellow strips keep their vertical place; their width and left come from the board's layout.
    for (TYPelletStrip* strip : {pbYPelletB, pbYPelletG}) {
        const QRect vertical = TScaledLayout::ScaledRect(QRectF(0, YStripTop, 1, YStripHeight), sx, sy);
        strip->setGeometry(strip->x(), vertical.top() + y(), strip->width(), vertical.height());
    }
}

void TBoardArea::LayoutBoard()
{
    PlaceParts();
    FGeometry.Layout(static_cast<float>(width()), static_cast<float>(height()));
    pbBoard->RefreshBitmaps();
    LayoutYPellets(1);
    LayoutYPellets(2);
    for (int i = 1; i <= PowerPelletCount; ++i)
        ORPellets[i]->setGeometry(FGeometry.PowerPelletBounds(i).toRect());
    Controller->Relayout();
    pbBoard->update();
}

void TBoardArea::PrepareLayout(QSize size, qreal ratio)
{
    TBoardGeometry geometry;
    geometry.Layout(static_cast<float>(size.width()), static_cast<float>(size.height()));
    TBoardView::PrepareBitmaps(geometry, ratio);
}

void TBoardArea::LayoutYPellets(int side)
{
    const int count = FGame->State().Players[side].NbYPellets;
    TYPelletStrip* strip = Strip(side);
    const float left = FGeometry.YPelletStripLeft(side, count);
    const float width = FGeometry.YPelletStripWidth(count);
    strip->setGeometry(static_cast<int>(std::lround(left)) + x(), strip->y(), static_cast<int>(std::lround(width)),
                       strip->height());
}

void TBoardArea::ShowPartsState()
{
    const TGameState& state = FGame->State();
    for (int i = 1; i <= PowerPelletCount; ++i) {
        ORPellets[i]->setVisible(state.ORPellets[i].Visible);
        ORPellets[i]->setCursor(state.ORPellets[i].Clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    for (int side = 1; side <= 2; ++side) {
        Strip(side)->setCursor(state.YStripHand[side] ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (LaidOut())
            LayoutYPellets(side);
    }
}
