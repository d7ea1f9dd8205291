// The main window's layout: the client area follows every resize at once; the board's geometry waits
// for 100 ms of quiet (tResize). Also shows the game's counters, "Annuler" and « Indice ».
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include "AboutOverlay.h"
#include "BoardArea.h"
#include "ClientArea.h"
#include "RulesOverlay.h"
#include "TitleBar.h"
#include "TitleGlyph.h"
#include "TorvellaMain.h"
#include "WindowFrame.h"

void TTorvellaMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The widget's own size, not the event's: when the window system has several geometry changes
    // queued, the first one's event already finds the widget at the last size, and the others raise
    // no event at all.
    PlaceClient(size());
    FormResize();
}

QSize TTorvellaMain::ClientSize(QSize outer)
{
    const int frame = WindowFrame::Width;
    return {std::max(0, outer.width() - 2 * frame), std::max(0, outer.height() - 2 * frame)};
}

void TTorvellaMain::PlaceClient(QSize outer)
{
    const int frame = WindowFrame::Width;
    const QSize client = ClientSize(outer);
    FClient->setGeometry(QRect(QPoint(frame, frame), client));
    const QRect area(QPoint(0, 0), client);
    slResize->setGeometry(area);
    // The board area's strips and pellet rows follow it at once; its board waits for tResize.
    FBoard->setGeometry(area);
    for (QWidget* overlay : std::initializer_list<QWidget*>{slAbout, slRules})
        if (overlay != nullptr)
            overlay->setGeometry(area);
}

void TTorvellaMain::FormResize()
{
    if (!FBoard->LaidOut())
        return; // before the first layout
    if (KeepMaximised())
        return;
    tResize->start(); // each resize within the delay pushes the layout back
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
    tResize->stop();
    const int w = width(), h = height();
    if (w < MinWidth || h < MinHeight) {
        // The enlargement raises a resize event, which arms the layout again.
        setGeometry(x(), y(), std::max(w, MinWidth), std::max(h, MinHeight));
        return false;
    }
    FBoard->LayoutBoard();
    return true;
}

void TTorvellaMain::ShowControlsState()
{
    ShowControls();
    KeepGame();
    OpenPendingReplay();
}

void TTorvellaMain::ShowControls()
{
    const TGameState& state = FBoard->State();
    lNbActionsB->setText(QString::fromStdString(state.CounterText[1]));
    lNbActionsG->setText(QString::fromStdString(state.CounterText[2]));
    btnUndo->setEnabled(FBoard->UndoAvailable());
    btnHint->setEnabled(FBoard->HintAvailable());
    ShowDealNumber();
    ShowFileCommands(); // a disabled command takes no key: Ctrl+S follows the board
}
