// The main window's life: creation and first bounds, first showing, activation, its frame and the
// handlers that the board area and the controls call.
#include "TorvellaMain.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <chrono>

#include "AboutText.h"
#include "Theme.h"
#include "WindowFrame.h"

namespace {
const QColor FrameColour(0x6B, 0x7A, 0x90); // the thin frame round the client area
}

TTorvellaMain::TTorvellaMain()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , Game(Generator, *this)
{
    setObjectName("TorvellaMain");
    setWindowTitle(QStringLiteral("Torvella"));
    setMouseTracking(true); // the frame shows its resize cursors
    FClient = new TClientArea(this);
    CreateControls();

    tResize.setSingleShot(true);
    tResize.setInterval(ResizeDelay);
    connect(&tResize, &QTimer::timeout, this, [this] { tResizeTimer(); });
    FormCreate();
}

TTorvellaMain::~TTorvellaMain() = default;

void TTorvellaMain::FormCreate()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen != nullptr ? RoundHalfEven(screen->geometry().width()) : 1280;
    setGeometry(WindowFrame::FirstBounds(screenWidth));
}

void TTorvellaMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TTorvellaMain::FormShow()
{
    slAbout->lInfo->setText(AboutInfoText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ApplyTheme();
    Generator.seed(static_cast<TGenerator::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    // The door and yellow pellet pictures are taken by every layout, at the size they are drawn at.
    CreatePowerPellets();
    IndicatorSize = QSize(64, 64);
    Game.ClearPendingAction();
    // A window that opens below the minimum is enlarged, then laid out at once.
    if (!tResizeTimer()) {
        PlaceClient(QSize(std::max(width(), MinWidth), std::max(height(), MinHeight)));
        tResizeTimer();
    }
}

void TTorvellaMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
}

void TTorvellaMain::FormActivate()
{
    rTitleBar->FormActivate();
}

void TTorvellaMain::FormDeactivate()
{
    rTitleBar->FormDeactivate();
}

void TTorvellaMain::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(WindowFrame::Width, WindowFrame::Width, -WindowFrame::Width, -WindowFrame::Width);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, FrameColour);
}

void TTorvellaMain::mousePressEvent(QMouseEvent* event)
{
    // Only the frame reaches here: the client area covers the rest.
    const Qt::Edges edges = isMaximized() ? Qt::Edges() : WindowFrame::EdgesAt(event->position().toPoint(), size());
    if (event->button() == Qt::LeftButton && edges && windowHandle() != nullptr)
        windowHandle()->startSystemResize(edges);
}

void TTorvellaMain::mouseMoveEvent(QMouseEvent* event)
{
    const Qt::Edges edges = isMaximized() ? Qt::Edges() : WindowFrame::EdgesAt(event->position().toPoint(), size());
    setCursor(WindowFrame::CursorFor(edges));
}

int TTorvellaMain::ShowMsg(const std::string& text, TMsgType kind)
{
    return FMessageSink != nullptr ? FMessageSink->ShowMsg(text, kind) : mrCancel;
}

// --- Pointer over the board and control clicks ------------------------------------------------------

void TTorvellaMain::FormMouseDown(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, bool, QPointF)
{
}

void TTorvellaMain::FormMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPointF)
{
}

void TTorvellaMain::FormMouseUp(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, QPointF)
{
}

void TTorvellaMain::FormMouseLeave()
{
}

void TTorvellaMain::btnPlayClick()
{
    Game.btnPlayClick();
    ShowGameState();
}

void TTorvellaMain::btnUndoClick()
{
    Game.btnUndoClick();
    ShowGameState();
}

void TTorvellaMain::cbAnimationChange(bool checked)
{
    Game.SetAnimations(checked);
}

void TTorvellaMain::rPelletClick(int index)
{
    Game.rPelletClick(index);
    ShowGameState();
}

void TTorvellaMain::pbYPelletClick(int side)
{
    Game.pbYPelletClick(side);
    ShowGameState();
}

void TTorvellaMain::rAboutClick()
{
    slAbout->show();
    slAbout->raise();
}
