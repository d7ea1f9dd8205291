// Builds the rules panel at its reference size (700 x 480) and pages through it.
#include "RulesOverlay.h"

#include <QFrame>
#include <QKeyEvent>
#include <algorithm>

#include "AboutBackground.h"
#include "GameFonts.h"
#include "RulesIllustration.h"
#include "RulesPages.h"
#include "RulesTryBoard.h"
#include "TitleGlyph.h"
#include "TryGoals.h"

namespace {

// The panel and its parts, in reference units within the panel.
constexpr QRectF PanelBounds(40, 28, 620, 424);
constexpr QRectF TitleBounds(16, 8, 556, 30);
constexpr QRectF CloseBounds(580, 10, 28, 24);
constexpr QRectF PictureBounds(14, 46, 292, 318);
// The text column's last 40 units stay free: a page's try-it line and its restart button go there.
constexpr QRectF TextBounds(318, 46, 288, 278);
constexpr QRectF PreviousBounds(16, 380, 112, 30);
constexpr QRectF PageBounds(255, 380, 110, 30);
constexpr QRectF NextBounds(492, 380, 112, 30);
constexpr QRectF TryToggleBounds(476, 330, 130, 28);
// A try-it board in the picture's place, at the window's proportions, its lines and buttons below it.
constexpr QRectF TryBoardBounds(14, 46, 292, 200);
constexpr QRectF TryMessageBounds(14, 250, 292, 30);
constexpr QRectF TryStatusBounds(14, 282, 292, 48);
constexpr QRectF TryUndoBounds(14, 334, 120, 28);
constexpr QRectF TryAgainBounds(176, 334, 130, 28);

QLabel* AddLabel(TScaledLayout& layout, QWidget* parent, const char* name, const QRectF& bounds, const QFont& font,
                 Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on a text falls through to the veil
    layout.Place(label, bounds, font);
    return label;
}

// The panel's buttons never take the focus: the arrow keys stay with the panel.
QPushButton* AddButton(TScaledLayout& layout, QWidget* parent, const char* name, const QString& text,
                       const QRectF& bounds)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    layout.Place(button, bounds, GameFonts::Text(13));
    return button;
}

} // namespace

TRulesOverlay::TRulesOverlay(QWidget* parent)
    : TOverlayPanel(parent, ClientReference)
{
    setObjectName("slRules");
    setCursor(Qt::ArrowCursor); // the board beneath may have hidden the pointer
    setAttribute(Qt::WA_NoMousePropagation); // nothing on the panel reaches the board's hover
    setMouseTracking(true);

    rBackRules = new TAboutBackground(this);
    rBackRules->setObjectName("rBackRules");
    rBackRules->setMouseTracking(true);
    Place(rBackRules, QRectF(QPointF(0, 0), ClientReference));

    pnlRules = new QFrame(rBackRules);
    pnlRules->setObjectName("pnlRules");
    pnlRules->setAttribute(Qt::WA_NoMousePropagation); // a click on the panel is not one on the veil
    pnlRules->setMouseTracking(true);
    Place(pnlRules, PanelBounds);

    lRulesTitle = AddLabel(*this, pnlRules, "lRulesTitle", TitleBounds, GameFonts::Text(19, true),
                           Qt::AlignLeft | Qt::AlignVCenter);
    lRulesTitle->setStyleSheet(QStringLiteral("color: #4169E1"));
    pbRulesPicture = new TRulesIllustration(pnlRules);
    Place(pbRulesPicture, PictureBounds);
    lRulesText = AddLabel(*this, pnlRules, "lRulesText", TextBounds, GameFonts::Text(12),
                          Qt::AlignLeft | Qt::AlignTop);
    lRulesText->setWordWrap(true);
    lRulesPage = AddLabel(*this, pnlRules, "lRulesPage", PageBounds, GameFonts::Text(13, true), Qt::AlignCenter);

    btnRulesClose = AddButton(*this, pnlRules, "btnRulesClose", QString(), CloseBounds);
    btnRulesClose->setToolTip(QStringLiteral("Fermer"));
    auto* cross = new TTitleGlyph(btnRulesClose, QStringLiteral("r"));
    // A screen reader says what the button does, and not the letter that names the cross.
    for (QWidget* spoken : std::initializer_list<QWidget*>{btnRulesClose, cross})
        spoken->setAccessibleName(QStringLiteral("Fermer"));
    cross->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(cross, QRectF(8, 6, 12, 12));
    btnPrevious = AddButton(*this, pnlRules, "btnPrevious", QString::fromUtf8("Précédent"), PreviousBounds);
    btnNext = AddButton(*this, pnlRules, "btnNext", QStringLiteral("Suivant"), NextBounds);
    btnRulesTry = AddButton(*this, pnlRules, "btnRulesTry", QStringLiteral("Essayer"), TryToggleBounds);

    connect(rBackRules, &TAboutBackground::Clicked, this, &TRulesOverlay::rBackRulesClick);
    connect(btnRulesClose, &QPushButton::clicked, this, &TRulesOverlay::rBackRulesClick);
    connect(btnPrevious, &QPushButton::clicked, this, &TRulesOverlay::btnPreviousClick);
    connect(btnNext, &QPushButton::clicked, this, &TRulesOverlay::btnNextClick);
    connect(btnRulesTry, &QPushButton::clicked, this, &TRulesOverlay::btnRulesTryClick);
    ShowPage(1);
    hide();
}

void TRulesOverlay::rBackRulesClick()
{
    hide();
}

void TRulesOverlay::ShowPage(int page)
{
    FPage = std::clamp(page, 1, RulesPages::Count);
    lRulesTitle->setText(RulesPages::Title(FPage));
    lRulesText->setText(RulesPages::Text(FPage));
    lRulesPage->setText(RulesPages::Indicator(FPage));
    pbRulesPicture->SetPage(FPage);
    btnPrevious->setEnabled(FPage > 1);
    btnNext->setEnabled(FPage < RulesPages::Count);
    ShowTry();
}

void TRulesOverlay::CreateTry()
{
    pnlTry = new TRulesTryBoard(pnlRules);
    pnlTry->SetAnimations(FAnimations);
    Place(pnlTry, TryBoardBounds);
    lRulesTryMessage = AddLabel(*this, pnlRules, "lRulesTryMessage", TryMessageBounds, GameFonts::Text(11, true),
                                Qt::AlignLeft | Qt::AlignBottom);
    lRulesTryMessage->setWordWrap(true);
    lRulesTryMessage->setStyleSheet(QStringLiteral("color: #B22222"));
    // Centred: the accent of a first « À » stands clear of the label's top.
    lRulesTry = AddLabel(*this, pnlRules, "lRulesTry", TryStatusBounds, GameFonts::Text(12),
                         Qt::AlignLeft | Qt::AlignVCenter);
    lRulesTry->setWordWrap(true);
    btnTryUndo = AddButton(*this, pnlRules, "btnTryUndo", QStringLiteral("Annuler"), TryUndoBounds);
    btnTryAgain = AddButton(*this, pnlRules, "btnTryAgain", QStringLiteral("Recommencer"), TryAgainBounds);
    connect(btnTryUndo, &QPushButton::clicked, this, &TRulesOverlay::btnTryUndoClick);
    connect(btnTryAgain, &QPushButton::clicked, this, &TRulesOverlay::btnTryAgainClick);
    connect(pnlTry, &TRulesTryBoard::StatusChanged, this, &TRulesOverlay::ShowTryStatus);
}

void TRulesOverlay::ShowTry()
{
    const bool hasTry = TryGoals::HasTry(FPage);
    btnRulesTry->setVisible(hasTry);
    btnRulesTry->setText(FTrying ? QString::fromUtf8("Voir l'image") : QStringLiteral("Essayer"));
    const bool board = FTrying && hasTry;
    if (board && pnlTry == nullptr)
        CreateTry();
    if (board)
        pnlTry->Start(FPage); // a page's board starts from its position whenever it is shown
    pbRulesPicture->setVisible(!board);
    if (pnlTry == nullptr)
        return;
    for (QWidget* part : std::initializer_list<QWidget*>{pnlTry, lRulesTryMessage, lRulesTry, btnTryUndo, btnTryAgain})
        part->setVisible(board);
}

void TRulesOverlay::ShowTryStatus()
{
    lRulesTry->setText(pnlTry->Status());
    // « Bien joué » in green, as a door that may be passed is ringed; the board changes at every
    // pointer move, the style only when it must.
    const QString sheet = pnlTry->Done() ? QStringLiteral("color: #1E9640") : QString();
    if (lRulesTry->styleSheet() != sheet)
        lRulesTry->setStyleSheet(sheet);
    lRulesTryMessage->setText(pnlTry->Message());
    btnTryUndo->setEnabled(pnlTry->UndoEnabled());
}

void TRulesOverlay::btnRulesTryClick()
{
    FTrying = !FTrying;
    ShowTry();
}

void TRulesOverlay::SetAnimations(bool on)
{
    FAnimations = on;
    if (pnlTry != nullptr)
        pnlTry->SetAnimations(on);
}

void TRulesOverlay::btnTryAgainClick()
{
    pnlTry->Start(FPage);
}

void TRulesOverlay::btnTryUndoClick()
{
    pnlTry->Undo();
}

void TRulesOverlay::btnPreviousClick()
{
    ShowPage(FPage - 1);
}

void TRulesOverlay::btnNextClick()
{
    ShowPage(FPage + 1);
}

void TRulesOverlay::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: btnPreviousClick(); break;
    case Qt::Key_Right: btnNextClick(); break;
    default: TOverlayPanel::keyPressEvent(event); return;
    }
    event->accept();
}
