// The main window's life: creation and first bounds, first showing, activation, its frame and the
// handlers that the board area and the controls call.
#include "TorvellaMain.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <chrono>

#include "AboutText.h"
#include "FrameEdge.h"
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
    // The frame's strips own the resize cursors; the window keeps the arrow, so none can leak.
    for (Qt::Edge side : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge})
        new TFrameEdge(this, side);
    FClient = new TClientArea(this);
    CreateControls();
    CreateController();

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
    for (TPowerPelletControl* pellet : ORPellets.Items)
        Controller->WatchControl(pellet);
    Game.ClearPendingAction();
    // A window that opens below the minimum is enlarged, then laid out at once for its new size
    // (the window system may report that size later).
    if (width() < MinWidth || height() < MinHeight) {
        const QSize enlarged(std::max(width(), MinWidth), std::max(height(), MinHeight));
        setGeometry(x(), y(), enlarged.width(), enlarged.height());
        PlaceClient(enlarged);
    }
    LayoutBoard();
}

void TTorvellaMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A restore by the platform that keeps the window's size raises no resize: the state change tells.
    if (event->type() == QEvent::WindowStateChange && FGeometry.SideSize > 0)
        KeepMaximised();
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

int TTorvellaMain::ShowMsg(const std::string& text, TMsgType kind)
{
    return FMessageSink != nullptr ? FMessageSink->ShowMsg(text, kind) : mrCancel;
}

// --- Pointer over the board and control clicks: the controller plays them -------------------------

void TTorvellaMain::CreateController()
{
    Controller = std::make_unique<TGameController>(Game, pbBoard, FClient, FGeometry);
    Controller->SetPawnInFlight = [this](int pawn) { pbBoard->SetPawnInFlight(pawn); };
    Controller->PowerPelletControl = [this](int index) -> QObject* { return ORPellets[index]; };
    // The controller repaints the board where it changed; the controls show the rest.
    connect(Controller.get(), &TGameController::StateChanged, this, &TTorvellaMain::ShowControlsState);
    connect(this, &TTorvellaMain::LayoutChanged, Controller.get(), &TGameController::Relayout);
    Computer = std::make_unique<TComputerPlayer>(Game, *Controller);
    Computer->ShowMsg = [this](const std::string& text, TMsgType kind) { return ShowMsg(text, kind); };
    for (QWidget* control : std::initializer_list<QWidget*>{btnPlay, btnUndo, cbAnimation, cbOpponent, rTitleBar,
                                                             pbYPelletB, pbYPelletG, slAbout, btnRules, slRules})
        Controller->WatchControl(control);
    // Pointer moves over the board reach the client area through the widgets under it that take no
    // part; a widget without mouse tracking would swallow them.
    for (QWidget* passive : std::initializer_list<QWidget*>{slResize, lNbActionsB, lNbActionsG, pbPelletB, pbPelletG})
        passive->setMouseTracking(true);
}

void TTorvellaMain::FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                  bool doubleClick, QPointF pos)
{
    Controller->FormMouseDown(button, buttons, modifiers, doubleClick, pos);
}

void TTorvellaMain::FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos)
{
    Controller->FormMouseMove(pos, buttons, modifiers);
}

void TTorvellaMain::FormMouseUp(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, QPointF)
{
    Controller->FormMouseUp();
}

void TTorvellaMain::FormMouseLeave()
{
    Controller->FormMouseLeave();
}

void TTorvellaMain::btnPlayClick()
{
    // During the computer's turn the computer asks, and stops at once on "Oui".
    if (Computer->Playing())
        Computer->btnPlayClick();
    else
        Controller->btnPlayClick();
}

void TTorvellaMain::btnUndoClick()
{
    if (Computer->Playing() && !Computer->GiveBackHand())
        return;
    Controller->btnUndoClick();
}

void TTorvellaMain::cbAnimationChange(bool checked)
{
    Controller->cbAnimationChange(checked);
}

void TTorvellaMain::cbOpponentChange(int index)
{
    // The items in order: two people, then the levels from the easiest.
    static constexpr ai::TLevel Levels[] = {ai::TLevel::Facile, ai::TLevel::Moyen, ai::TLevel::Fort};
    Computer->SetLevel(index >= 1 && index <= 3 ? std::optional(Levels[index - 1]) : std::nullopt);
}

void TTorvellaMain::rPelletClick(int index)
{
    Controller->rPelletClick(index);
}

void TTorvellaMain::pbYPelletClick(int side)
{
    // Only the person's own strip, in the pause before the computer takes over.
    if (Computer->Playing() && (side == Computer->Side() || !Computer->GiveBackHand()))
        return;
    Controller->pbYPelletClick(side);
}

void TTorvellaMain::rAboutClick()
{
    slAbout->show();
    slAbout->raise();
}

void TTorvellaMain::btnRulesClick()
{
    slRules->Open();
}
