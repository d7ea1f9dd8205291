// The title bar's look and behaviour: activation and hover colours, dragging, maximise and restore,
// minimise and close.
#include "TitleBar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "ArtworkBox.h"
#include "DisplayText.h"
#include "GameFonts.h"
#include "ScaledLayout.h"
#include "TitleGlyph.h"

// Draws a window's own title bar and turns mouse input on it into window moves and state changes.
// The buttons paint just a fill and report entering, leaving and clicks as signals; the bar
// answers by choosing their colours and by acting on its top-level window, or passes the click on
// as a signal of its own for the about and menu buttons. Everything is placed in reference units
// through the layout. The maximise glyph and its spoken name change together with the window
// state, so that change goes through rMaximizeClick.
TTitleButton::TTitleButton(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
}

void TTitleButton::SetFill(QColor fill)
{
    if (fill == FFill)
        return;
    FFill = fill;
    update();
}

void TTitleButton::paintEvent(QPaintEvent*)
{
    // With a fully transparent fill nothing is painted, and the bar's own colour shows through.
    if (FFill.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), FFill);
}

void TTitleButton::enterEvent(QEnterEvent*)
{
    emit Entered(this);
}

void TTitleButton::leaveEvent(QEvent*)
{
    emit Left(this);
}

void TTitleButton::mousePressEvent(QMouseEvent* event)
{
    // Assigned on every press, not just set: a right press while the left button is held clears
    // it, so the left release that follows is no click.
    FPressed = event->button() == Qt::LeftButton;
    event->accept(); // a press on a button never drags the window
}

void TTitleButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // sliding off the button before letting go cancels the click.
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so a slot that opens a menu or closes the window finds
    // the button already released.
    FPressed = false;
    if (click)
        emit Clicked();
}

namespace {

const QString MaximizeName = QStringLiteral("Agrandir");
const QString RestoreName = QStringLiteral("Restaurer");

// The button and the glyph inside it, which would otherwise be read as its letter, say the same.
void SetSpokenName(TTitleButton& button, TTitleGlyph& glyph, const QString& name)
{
    button.setAccessibleName(name);
    glyph.setAccessibleName(name);
}

} // namespace

TTitleBar::TTitleBar(TScaledLayout& layout)
    : QWidget(&layout)
{
    setObjectName("rTitleBar");
    layout.Place(this, QRectF(0, 0, layout.Reference().width(), 20));

    // The shadow is created first so that the caption is drawn over it.
    lShadow = new QLabel(QStringLiteral("Torvella"), this);
    lShadow->setObjectName("lShadow");
    lShadow->setStyleSheet(QStringLiteral("color: #2D407C"));
    // Two units right of the caption and one below it, which makes the offset of the shadow.
    layout.Place(lShadow, QRectF(58, 1, 110, 20), GameFonts::Caption(19));
    lCaption = new QLabel(QStringLiteral("Torvella"), this);
    lCaption->setObjectName("lCaption");
    lCaption->setStyleSheet(QStringLiteral("color: #4169E1"));
    layout.Place(lCaption, QRectF(56, 0, 100, 20), GameFonts::Caption(19));
    // Presses on the labels fall through to the bar, so the window can also be dragged by its
    // name.
    for (QLabel* label : {lShadow, lCaption})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    rIcon = new TArtworkBox(this, ImgCellWithPawn);
    rIcon->setObjectName("rIcon");
    layout.Place(rIcon, QRectF(2, 1, 20, 18));

    // A screen reader says what each button does, not the letter that names its glyph.
    rAbout = AddButton(layout, "rAbout", 574, lAbout, QStringLiteral("s"), QString::fromUtf8("À propos"));
    rMinimize = AddButton(layout, "rMinimize", 610, lMinimize, QStringLiteral("0"), QString::fromUtf8("Réduire"));
    rMaximize = AddButton(layout, "rMaximize", 640, lMaximize, QStringLiteral("1"), MaximizeName);
    rClose = AddButton(layout, "rClose", 672, lClose, QStringLiteral("r"), QStringLiteral("Fermer"));
    connect(rAbout, &TTitleButton::Clicked, this, &TTitleBar::AboutClicked);
    AddFileControls(layout);
    connect(rMinimize, &TTitleButton::Clicked, this, &TTitleBar::rMinimizeClick);
    connect(rMaximize, &TTitleButton::Clicked, this, &TTitleBar::rMaximizeClick);
    connect(rClose, &TTitleButton::Clicked, this, &TTitleBar::rCloseClick);
}

// Sets the caller's glyph member through the reference, so lMaximize, for example, is ready once
// its button is returned.
TTitleButton* TTitleBar::AddButton(TScaledLayout& layout, const QString& name, int left, TTitleGlyph*& glyph,
                                   const QString& text, const QString& spoken)
{
    auto* button = new TTitleButton(this, name);
    layout.Place(button, QRectF(left, 1, 28, 18));
    glyph = new TTitleGlyph(button, text);
    // The first letter of the button's name is replaced: rClose gives lClose.
    glyph->setObjectName(QLatin1Char('l') + name.mid(1));
    SetSpokenName(*button, *glyph, spoken);
    // Centred in the button: 8 + 12 + 8 = 28 across and 3 + 12 + 3 = 18 down.
    layout.Place(glyph, QRectF(8, 3, 12, 12));
    connect(button, &TTitleButton::Entered, this, &TTitleBar::rBtnMouseEnter);
    connect(button, &TTitleButton::Left, this, &TTitleBar::rBtnMouseLeave);
    return button;
}

void TTitleBar::SetFill(QColor fill)
{
    if (fill == FFill)
        return;
    FFill = fill;
    update();
}

void TTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), FFill);
}

void TTitleBar::FormActivate()
{
    SetFill(QColor::fromRgba(ActiveFill));
}

void TTitleBar::FormDeactivate()
{
    SetFill(QColor::fromRgba(InactiveFill));
}

void TTitleBar::mousePressEvent(QMouseEvent* event)
{
    rTitleBarMouseDown(event->button(), event->buttons(), event->modifiers(), false);
}

void TTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here instead of to mousePressEvent; the flag
    // makes the handler ignore it.
    rTitleBarMouseDown(event->button(), event->buttons(), event->modifiers(), true);
}

void TTitleBar::rTitleBarMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                   bool doubleClick)
{
    // Only the left button alone drags; a double click neither maximises nor restores.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // buttons holds all those down at the time, so a left press with the right one already held is
    // refused too. Modifiers outside the mask, such as Meta, do not prevent a drag.
    if (button != Qt::LeftButton || buttons != Qt::LeftButton || held != Qt::NoModifier || doubleClick)
        return;
    // A maximised window is restored before it moves, through the button's own handler so that the
    // glyph follows.
    if (window()->isMaximized())
        rMaximizeClick();
    // The handle is null until the native window exists. The platform then carries out the whole
    // move, so the bar handles no mouse movement itself.
    if (QWindow* handle = window()->windowHandle())
        handle->startSystemMove();
}

void TTitleBar::rBtnMouseEnter(TTitleButton* sender)
{
    sender->SetFill(QColor::fromRgba(sender == rClose ? CloseHover : ButtonHover));
}

void TTitleBar::rBtnMouseLeave(TTitleButton* sender)
{
    sender->SetFill(QColor::fromRgba(ButtonRest));
}

void TTitleBar::rMaximizeClick()
{
    // The glyph changes before the state: the resize rule maximises a normal window showing "2".
    QWidget* main = window();
    if (main->isMaximized()) {
        lMaximize->setText(QStringLiteral("1"));
        SetSpokenName(*rMaximize, *lMaximize, MaximizeName);
        // Clears this one flag and keeps the others as they are.
        main->setWindowState(main->windowState() & ~Qt::WindowMaximized);
    } else {
        lMaximize->setText(QStringLiteral("2"));
        SetSpokenName(*rMaximize, *lMaximize, RestoreName);
        // The minimised flag is dropped as well, since a window carrying both would stay
        // minimised.
        main->setWindowState((main->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    }
}

void TTitleBar::rMinimizeClick()
{
    // The glyph stays: a maximised window comes back maximised.
    window()->setWindowState(window()->windowState() | Qt::WindowMinimized);
}

void TTitleBar::rCloseClick()
{
    // Sends a close event, which the window may still refuse.
    window()->close();
}

// The menu button holds a picture instead of a glyph, so it is built without AddButton and needs
// its hover connections made here.
void TTitleBar::AddFileControls(TScaledLayout& layout)
{
    lDealNumber = new QLabel(this);
    lDealNumber->setObjectName("lDealNumber");
    lDealNumber->setStyleSheet(QStringLiteral("color: #2D407C"));
    lDealNumber->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout.Place(lDealNumber, QRectF(172, 2, 168, 16), GameFonts::Text(11));

    rMenu = new TTitleButton(this, QStringLiteral("rMenu"));
    rMenu->setAccessibleName(QStringLiteral("Parties"));
    rMenu->setToolTip(DisplayText(std::string("Parties : enregistrer, ouvrir, partie numérotée, revoir")));
    layout.Place(rMenu, QRectF(540, 1, 28, 18));
    rMenuPicture = new TArtworkBox(rMenu, ImgFileMenu);
    rMenuPicture->setObjectName("rMenuPicture");
    layout.Place(rMenuPicture, QRectF(6, 1, 16, 16));
    connect(rMenu, &TTitleButton::Entered, this, &TTitleBar::rBtnMouseEnter);
    connect(rMenu, &TTitleButton::Left, this, &TTitleBar::rBtnMouseLeave);
    connect(rMenu, &TTitleButton::Clicked, this, &TTitleBar::MenuClicked);
}
