// Builds the main window's controls at their reference places (700 x 480): the scaled layout with the
// buttons, counters, options and title bar.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

#include "ArtworkBox.h"
#include "ClientArea.h"
#include "DisplayText.h"
#include "GameFonts.h"
#include "PictureButton.h"
#include "ScaledLayout.h"
#include "TitleBar.h"
#include "TorvellaMain.h"

namespace {

QLabel* CounterLabel(TScaledLayout& layout, const char* name, qreal left, const char* colour)
{
    auto* label = new QLabel(&layout);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    label->setFocusPolicy(Qt::NoFocus);
    // The pointer over a counter is over the board: its events go on to the client area.
    label->setMouseTracking(true);
    // Room for two digits from the same left edge: yellow pellets take a turn to 10 actions and more,
    // which a label as wide as one digit cut down to « 1 ».
    layout.Place(label, QRectF(left, 344, CounterWidth, 38), GameFonts::Text(24, true));
    return label;
}

// A button with its picture at the left, both named.
QPushButton* PictureButton(TScaledLayout& layout, const char* name, const QString& text, qreal left,
                           TExtraImage image, TArtworkBox*& picture, const char* pictureName, qreal top = 34)
{
    auto* button = new TPictureButton(layout, text, QRectF(left, top, 72, 25), image);
    button->setObjectName(name);
    picture = button->Picture();
    picture->setObjectName(pictureName);
    return button;
}

} // namespace

void TTorvellaMain::CreateControls()
{
    // The controls are the bottom layer; the board area goes above them, the overlays above both.
    slResize = new TScaledLayout(FClient, ClientReference);
    // A control given its font at a child's default size (100 x 30) would load a one-pixel font, and
    // keep it where the style sheet has seen it first: the layout starts at the client area's size.
    slResize->resize(FClient->size());
    slResize->setObjectName("slResize");
    slResize->setMouseTracking(true); // moves over the board reach the client area through it
    lNbActionsB = CounterLabel(*slResize, "lNbActionsB", 80, "#6495ED");
    lNbActionsG = CounterLabel(*slResize, "lNbActionsG", 608, "#3CB371");

    cbAnimation = new QCheckBox(QStringLiteral("Avec animations"), slResize);
    cbAnimation->setObjectName("cbAnimation");
    cbAnimation->setChecked(true);
    // Not stored, like the animation option: every run starts with two people.
    cbOpponent = new QComboBox(slResize);
    cbOpponent->setObjectName("cbOpponent");
    // Their own style sheets before their fonts and the list's items: a style sheet set later makes
    // the list lay out its popup a second time.
    connect(slResize, &TScaledLayout::Rescaled, this, &TTorvellaMain::ScaleCheckIndicator);
    ScaleCheckIndicator();

    slResize->Place(cbAnimation, QRectF(560, 40, 110, 19), GameFonts::Text(11));
    // The font of "Avec animations", a little narrower: "Ordinateur moyen" and the list's arrow share 110.
    QFont opponentFont = GameFonts::Text(11);
    opponentFont.setStretch(84);
    slResize->Place(cbOpponent, QRectF(560, 62, 110, 19), opponentFont);
    // The items after the font: a font change lays out the list's items, which otherwise wait for the
    // list's first opening.
    cbOpponent->addItems({QStringLiteral("Deux joueurs"), QStringLiteral("Ordinateur facile"),
                          QStringLiteral("Ordinateur moyen"), QStringLiteral("Ordinateur fort")});
    connect(slResize, &TScaledLayout::Rescaled, this, &TTorvellaMain::FitOpponentList);
    FitOpponentList();

    rTitleBar = new TTitleBar(*slResize);
    btnPlay = PictureButton(*slResize, "btnPlay", QStringLiteral("       Jouer"), 20, ImgDie, rPlay, "rPlay");
    btnUndo = PictureButton(*slResize, "btnUndo", QStringLiteral("Annuler"), 104, ImgUndoArrow, rUndo, "rUndo");
    btnUndo->setEnabled(false);
    // Always enabled: the rules can be read at any moment, the game going on beneath.
    btnRules = PictureButton(*slResize, "btnRules", QString::fromUtf8("Règles"), 20, ImgRulesBook, rRules, "rRules", 66);
    // Enabled while the side to act is a person's and the board is at rest (see ShowControlsState).
    btnHint = PictureButton(*slResize, "btnHint", QStringLiteral("Indice"), 104, ImgHintBulb, rHint, "rHint", 66);
    btnHint->setEnabled(false);
    // The key H, named in its tooltip as the desktop writes it.
    const QKeySequence hintKey(Qt::Key_H);
    btnHint->setShortcut(hintKey);
    btnHint->setToolTip(KeyToolTip(QStringLiteral("Indice"), hintKey));

    connect(btnPlay, &QPushButton::clicked, this, &TTorvellaMain::btnPlayClick);
    connect(btnUndo, &QPushButton::clicked, this, &TTorvellaMain::btnUndoClick);
    connect(btnRules, &QPushButton::clicked, this, &TTorvellaMain::btnRulesClick);
    connect(btnHint, &QPushButton::clicked, this, &TTorvellaMain::btnHintClick);
    connect(cbAnimation, &QCheckBox::toggled, this, &TTorvellaMain::cbAnimationChange);
    connect(cbOpponent, &QComboBox::currentIndexChanged, this, &TTorvellaMain::cbOpponentChange);
    connect(rTitleBar, &TTitleBar::AboutClicked, this, &TTorvellaMain::rAboutClick);
}

void TTorvellaMain::FitOpponentList()
{
    // The open list draws each level as a menu item, which keeps room beside its text for a check
    // mark: only as wide as the closed box, it showed "Ordinat…r moyen" on the usual laptop screens.
    QStyleOptionMenuItem item;
    item.initFrom(cbOpponent);
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NonExclusive;
    item.font = cbOpponent->font();
    item.fontMetrics = QFontMetrics(item.font);
    int widest = 0;
    for (int i = 0; i < cbOpponent->count(); ++i) {
        item.text = cbOpponent->itemText(i);
        const QSize text(item.fontMetrics.horizontalAdvance(item.text), item.fontMetrics.height());
        widest = std::max(widest,
                          cbOpponent->style()->sizeFromContents(QStyle::CT_MenuItem, &item, text, cbOpponent).width());
    }
    QAbstractItemView* list = cbOpponent->view();
    list->setMinimumWidth(widest + 2 * list->frameWidth());
}

void TTorvellaMain::ScaleCheckIndicator()
{
    // The combo box's arrow and margins follow the layout's width like its text.
    const qreal sx = slResize->ScaleX();
    const QString comboSheet = QStringLiteral("QComboBox { padding: 0px 0px 0px %1px; } "
                                              "QComboBox::drop-down { width: %2px; }")
                                   .arg(std::max(1, static_cast<int>(std::lround(3 * sx))))
                                   .arg(std::max(5, static_cast<int>(std::lround(12 * sx))));
    if (cbOpponent->styleSheet() != comboSheet)
        cbOpponent->setStyleSheet(comboSheet);
    // The check box's square follows the layout's height like its text, the gap to the text its width;
    // on a window taller than it is wide the square follows the width instead, so that it never takes
    // more of the box's width than at the design size and leaves the text its room (the style draws
    // its tick in a square: a narrower box would put the tick over the text).
    const int side = std::max(1, static_cast<int>(std::lround(13 * std::min(sx, slResize->ScaleY()))));
    const int gap = std::max(1, static_cast<int>(std::lround(4 * sx)));
    const QString checkSheet =
        QStringLiteral("QCheckBox { spacing: %2px; } QCheckBox::indicator { width: %1px; height: %1px; }")
            .arg(side)
            .arg(gap);
    if (cbAnimation->styleSheet() != checkSheet)
        cbAnimation->setStyleSheet(checkSheet);
}
