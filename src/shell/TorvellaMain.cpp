// The main window's life: creation and first bounds, first showing, activation, its frame, the
// messages of the game and the handlers of its controls.
#include "TorvellaMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "AboutOverlay.h"
#include "AboutText.h"
#include "ArtworkBox.h"
#include "BoardArea.h"
#include "ClientArea.h"
#include "FrameEdge.h"
#include "GameFiles.h"
#include "MessageForm.h"
#include "ReplayBar.h"
#include "RulesOverlay.h"
#include "Theme.h"
#include "TitleBar.h"
#include "TitleGlyph.h"
#include "WindowFrame.h"

namespace {
const QColor FrameColour(0x6B, 0x7A, 0x90); // the thin frame round the client area

QRect FirstWindowBounds()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return WindowFrame::FirstBounds(screen != nullptr ? RoundHalfEven(screen->geometry().width()) : 1280);
}
}

TTorvellaMain::TTorvellaMain()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("TorvellaMain");
    setWindowTitle(QStringLiteral("Torvella"));
    const QSize firstClient = ClientSize(FirstWindowBounds().size());
    // The board picture is the first frame's largest part: drawn on another thread meanwhile.
    TBoardArea::PrepareLayout(firstClient, devicePixelRatioF());
    // The help glyph's font, first of the window's: its thread also fills the shared font database.
    TTitleGlyph::PrepareGlyphs();
    ApplyTheme();
    // The frame's strips own the resize cursors; the window keeps the arrow, so none can leak.
    for (Qt::Edge side : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge})
        new TFrameEdge(this, side);
    FClient = new TClientArea(this);
    // At its first size from the start, so that the controls are placed and given their fonts at the
    // size they show, before they are styled (see CreateControls).
    FClient->resize(firstClient);
    CreateControls();
    CreateBoard();
    CreateFileControls();
    CreateShortcuts();
    ResumeAtStart();
    // The controls are at their first places: their pictures are drawn meanwhile, as the board is.
    TArtworkBox::PrepareFirstFrame(*this);

    tResize = new QTimer(this);
    tResize->setObjectName("tResize");
    tResize->setSingleShot(true);
    tResize->setInterval(ResizeDelay);
    connect(tResize, &QTimer::timeout, this, [this] { tResizeTimer(); });
    FormCreate();
}

TTorvellaMain::~TTorvellaMain() = default;

void TTorvellaMain::FormCreate()
{
    setGeometry(FirstWindowBounds());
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
    // A window that opens below the minimum is enlarged, then laid out at once for its new size
    // (the window system may report that size later).
    if (width() < MinWidth || height() < MinHeight) {
        const QSize enlarged(std::max(width(), MinWidth), std::max(height(), MinHeight));
        setGeometry(x(), y(), enlarged.width(), enlarged.height());
        PlaceClient(enlarged);
    }
    FBoard->LayoutBoard();
}

void TTorvellaMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A restore by the platform that keeps the window's size raises no resize: the state change tells.
    if (event->type() == QEvent::WindowStateChange && FBoard->LaidOut())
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

// --- The board area and the game's messages --------------------------------------------------------

void TTorvellaMain::CreateBoard()
{
    // Above the controls, which show through it and take their clicks; below the overlays.
    FBoard = new TBoardArea(FClient);
    connect(FBoard, &TBoardArea::StateChanged, this, &TTorvellaMain::ShowControlsState);
    connect(FBoard, &TBoardArea::MessageToShow, this, &TTorvellaMain::ShowBoardMessage, Qt::DirectConnection);
    for (QWidget* control : std::initializer_list<QWidget*>{btnPlay, btnUndo, cbAnimation, cbOpponent, rTitleBar,
                                                             btnRules, btnHint})
        FBoard->WatchControl(control);
}

void TTorvellaMain::ShowBoardMessage(TBoardMessage& message)
{
    ShowControls(); // the counter and "Annuler" behind the box say what the message speaks of
    message.Answer = ShowMsg(message.Text, message.Kind);
}

int TTorvellaMain::ShowMsg(const std::string& text, TMsgType kind)
{
    if (FMessageSink != nullptr)
        return FMessageSink->ShowMsg(text, kind);
    if (FMessageForm == nullptr)
        FMessageForm = new TMessageForm(this, [this] { return FBoard->Geometry().ScaleFactor; });
    return FMessageForm->ShowMsg(text, kind);
}

int TTorvellaMain::ShowOwnMsg(const std::string& text, TMsgType kind)
{
    FBoard->HoldForMessage(true);
    const int answer = ShowMsg(text, kind);
    FBoard->HoldForMessage(false);
    return answer;
}

// --- The controls' clicks ----------------------------------------------------------------------------

void TTorvellaMain::btnPlayClick()
{
    CloseReplay(); // back to the game put aside, which "Jouer" may abandon
    FBoard->Deal();
}

void TTorvellaMain::btnUndoClick()
{
    FBoard->Undo();
}

void TTorvellaMain::btnHintClick()
{
    FBoard->AskHint();
}

void TTorvellaMain::cbAnimationChange(bool checked)
{
    FBoard->SetAnimations(checked);
}

void TTorvellaMain::cbOpponentChange(int index)
{
    // The items in order: two people, then the levels from the easiest.
    static constexpr TOpponent Opponents[] = {TOpponent::TwoPlayers, TOpponent::Facile, TOpponent::Moyen,
                                              TOpponent::Fort};
    FBoard->SetOpponent(index >= 0 && index <= 3 ? Opponents[index] : TOpponent::TwoPlayers);
    KeepGame();
}

void TTorvellaMain::rAboutClick()
{
    AboutOverlay()->Open();
}

void TTorvellaMain::btnRulesClick()
{
    // The try-it boards play as the window's board does, animated or not.
    RulesOverlay()->SetAnimations(cbAnimation->isChecked());
    RulesOverlay()->Open();
}

TAboutOverlay* TTorvellaMain::AboutOverlay()
{
    if (slAbout == nullptr) {
        slAbout = new TAboutOverlay(FClient);
        slAbout->lInfo->setText(AboutInfoText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        slAbout->setGeometry(FClient->rect());
        FBoard->WatchControl(slAbout);
        FBoard->WatchPanel(slAbout);
    }
    return slAbout;
}

TRulesOverlay* TTorvellaMain::RulesOverlay()
{
    if (slRules == nullptr) {
        slRules = new TRulesOverlay(FClient);
        slRules->setGeometry(FClient->rect());
        FBoard->WatchControl(slRules);
        FBoard->WatchPanel(slRules);
    }
    return slRules;
}
