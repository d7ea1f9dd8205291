// The main window's layout: the client area follows every resize at once; the board's geometry waits
// for 100 ms of quiet (tResize). Also shows the game's state on the controls.
#include <QResizeEvent>
#include <cmath>

#include "TorvellaMain.h"
#include "WindowFrame.h"

namespace {

// Proportional places in the board area, in the client reference size.
constexpr QRectF PowerStripB(24, 390, 128, 24);
constexpr QRectF PowerStripG(548, 390, 128, 24);
constexpr qreal YStripTop = 426;
constexpr qreal YStripHeight = 24;

} // namespace

void TTorvellaMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The widget's own size, not the event's: when the window system has several geometry changes
    // queued, the first one's event already finds the widget at the last size, and the others raise
    // no event at all.
    PlaceClient(size());
    FormResize();
}

void TTorvellaMain::PlaceClient(QSize outer)
{
    const int frame = WindowFrame::Width;
    const QSize client(std::max(0, outer.width() - 2 * frame), std::max(0, outer.height() - 2 * frame));
    FClient->setGeometry(QRect(QPoint(frame, frame), client));
    const QRect area(QPoint(0, 0), client);
    slResize->setGeometry(area);
    pbBoard->setGeometry(area);
    slAbout->setGeometry(area);
    slRules->setGeometry(area);

    const qreal sx = client.width() / ClientReference.width(), sy = client.height() / ClientReference.height();
    pbPelletB->setGeometry(TScaledLayout::ScaledRect(PowerStripB, sx, sy));
    pbPelletG->setGeometry(TScaledLayout::ScaledRect(PowerStripG, sx, sy));
    // The yellow strips keep their vertical place; their width and left come from the board's layout.
    for (TYPelletStrip* strip : {pbYPelletB, pbYPelletG}) {
        const QRect vertical = TScaledLayout::ScaledRect(QRectF(0, YStripTop, 1, YStripHeight), sx, sy);
        strip->setGeometry(strip->x(), vertical.top(), strip->width(), vertical.height());
    }
}

void TTorvellaMain::FormResize()
{
    if (FGeometry.SideSize == 0)
        return; // before the first layout
    if (KeepMaximised())
        return;
    tResize.start(); // each resize within the delay pushes the layout back
}

bool TTorvellaMain::KeepMaximised()
{
    // A window maximised by its own button goes back to maximised when restored by other means.
    const bool normal = (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
    if (!normal || rTitleBar->lMaximize->text() != QLatin1String("2"))
        return false;
    // Once the platform has finished restoring: a state set in the middle of its change is lost.
    QMetaObject::invokeMethod(this, [this] { setWindowState(windowState() | Qt::WindowMaximized); },
                              Qt::QueuedConnection);
    return true;
}

bool TTorvellaMain::tResizeTimer()
{
    tResize.stop();
    const int w = width(), h = height();
    if (w < MinWidth || h < MinHeight) {
        // The enlargement raises a resize event, which arms the layout again.
        setGeometry(x(), y(), std::max(w, MinWidth), std::max(h, MinHeight));
        return false;
    }
    LayoutBoard();
    return true;
}

void TTorvellaMain::LayoutBoard()
{
    FGeometry.Layout(static_cast<float>(pbBoard->width()), static_cast<float>(pbBoard->height()));
    pbBoard->RefreshBitmaps();
    LayoutYPellets(1);
    LayoutYPellets(2);
    for (int i = 1; i <= PowerPelletCount; ++i)
        if (ORPellets[i] != nullptr)
            ORPellets[i]->setGeometry(FGeometry.PowerPelletBounds(i).toRect());
    emit LayoutChanged();
    pbBoard->update();
}

void TTorvellaMain::LayoutYPellets(int side)
{
    const int count = Game.State().Players[side].NbYPellets;
    TYPelletStrip* strip = Strip(side);
    const float left = FGeometry.YPelletStripLeft(side, count);
    const float width = FGeometry.YPelletStripWidth(count);
    strip->setGeometry(static_cast<int>(std::lround(left)), strip->y(), static_cast<int>(std::lround(width)),
                       strip->height());
}

void TTorvellaMain::ShowControlsState()
{
    const TGameState& state = Game.State();
    lNbActionsB->setText(QString::fromStdString(state.CounterText[1]));
    lNbActionsG->setText(QString::fromStdString(state.CounterText[2]));
    btnUndo->setEnabled(state.UndoEnabled);
    for (int i = 1; i <= PowerPelletCount; ++i) {
        if (ORPellets[i] == nullptr)
            continue;
        ORPellets[i]->setVisible(state.ORPellets[i].Visible);
        ORPellets[i]->setCursor(state.ORPellets[i].Clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    for (int side = 1; side <= 2; ++side) {
        Strip(side)->setCursor(state.YStripHand[side] ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (FGeometry.SideSize > 0)
            LayoutYPellets(side);
    }
}

void TTorvellaMain::ShowGameState()
{
    ShowControlsState();
    pbBoard->update();
}
