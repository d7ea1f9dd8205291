// Builds the about overlay at its reference size and closes it on any click but the link's, or a key.
#include "AboutOverlay.h"

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ArtworkBox.h"
#include "GameFonts.h"

namespace {

bool IsLeftClick(QMouseEvent* event, QWidget* widget)
{
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

// Panels, picture and texts take no clicks themselves: a press on them falls through to the background.
QLabel* AddLabel(TScaledLayout& layout, QWidget* parent, const char* name, const QString& text, const QRectF& bounds,
                 const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    layout.Place(label, bounds, font);
    return label;
}

} // namespace

void TClickLabel::mousePressEvent(QMouseEvent* event)
{
    FPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = FPressed && IsLeftClick(event, this);
    FPressed = false;
    if (click)
        emit Clicked();
}

TAboutOverlay::TAboutOverlay(QWidget* parent)
    : TOverlayPanel(parent, ClientReference)
    , OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    setObjectName("slAbout");
    // Its own arrow: the board beneath hides the pointer over a zone, also when a turn ends under it.
    setCursor(Qt::ArrowCursor);
    rBackAbout = new TAboutBackground(this);
    Place(rBackAbout, QRectF(QPointF(0, 0), ClientReference));

    Panel2 = new QFrame(rBackAbout);
    Panel2->setObjectName("Panel2");
    Place(Panel2, QRectF((ClientReference.width() - 272) / 2, (ClientReference.height() - 200) / 2, 272, 200));
    Panel1 = new QFrame(Panel2);
    Panel1->setObjectName("Panel1");
    Place(Panel1, QRectF(10, 8, 252, 124));

    QFont title = GameFonts::Text(26, true);
    title.setStyle(QFont::StyleOblique);
    Label0 = AddLabel(*this, Panel1, "Label0", QStringLiteral("Torvella"), QRectF(8, 4, 236, 30), title);
    Label0->setAlignment(Qt::AlignCenter);
    Label0->setStyleSheet(QStringLiteral("color: #4169E1"));

    Rectangle1 = new TArtworkBox(Panel1, ImgCellWithPawn);
    Rectangle1->setObjectName("Rectangle1");
    Place(Rectangle1, QRectF(8, 38, 80, 80));

    lInfo = AddLabel(*this, Panel1, "lInfo", QString(), QRectF(96, 38, 148, 80), GameFonts::Text(10, true));
    lInfo->setAlignment(Qt::AlignCenter);
    lInfo->setWordWrap(true); // the credit line takes two lines

    Desc = AddLabel(*this, Panel2, "Desc",
                    QString::fromUtf8("Ce jeu consiste à placer ses deux pions le premier sur les cases de départ "
                                      "opposées."),
                    QRectF(10, 132, 252, 50), GameFonts::Text(11));
    Desc->setWordWrap(true);

    lLink = new TClickLabel(QStringLiteral(TORVELLA_WEB_PAGE), Panel2);
    lLink->setObjectName("lLink");
    lLink->setCursor(Qt::PointingHandCursor);
    lLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lLink->setStyleSheet(QStringLiteral("color: #4169E1"));
    Place(lLink, QRectF(0, 174, 272, 22), GameFonts::Text(14));

    connect(rBackAbout, &TAboutBackground::Clicked, this, &TAboutOverlay::rBackAboutClick);
    connect(lLink, &TClickLabel::Clicked, this, &TAboutOverlay::lLinkClick);
    hide();
}

void TAboutOverlay::keyPressEvent(QKeyEvent* event)
{
    // Enter and Space close it as Escape does, the panel having nothing else to press.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        rBackAboutClick();
        event->accept();
        return;
    }
    TOverlayPanel::keyPressEvent(event);
}

void TAboutOverlay::rBackAboutClick()
{
    hide();
}

void TAboutOverlay::lLinkClick()
{
    if (OpenUrl)
        OpenUrl(QUrl(lLink->text()));
}
