// The deal number's entry under the buttons, at its reference places.
#include "DealEntry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "DisplayText.h"
#include "GameFonts.h"
#include "PictureButton.h"
#include "ScaledLayout.h"

TDealEntry::TDealEntry(TScaledLayout& layout)
    : QObject(&layout)
{
    // Left of the board's upper edge, under "Règles": the label is the entry's own placeholder.
    eDealNumber = new QLineEdit(&layout);
    eDealNumber->setObjectName("eDealNumber");
    eDealNumber->setMaxLength(20);
    eDealNumber->setPlaceholderText(DisplayText(std::string("Partie n°")));
    layout.Place(eDealNumber, QRectF(20, 98, 96, 25), GameFonts::Text(12));
    btnDealNumber = new QPushButton(QStringLiteral("Jouer"), &layout);
    btnDealNumber->setObjectName("btnDealNumber");
    QFont font = GameFonts::Text(TPictureButton::FontSize);
    font.setStretch(TPictureButton::Stretch);
    layout.Place(btnDealNumber, QRectF(120, 98, 48, 25), font);
    for (QWidget* part : std::initializer_list<QWidget*>{eDealNumber, btnDealNumber})
        part->hide();
    eDealNumber->installEventFilter(this);
    connect(btnDealNumber, &QPushButton::clicked, this, [this] { emit Confirmed(eDealNumber->text()); });
}

void TDealEntry::Open()
{
    for (QWidget* part : std::initializer_list<QWidget*>{eDealNumber, btnDealNumber})
        part->show();
    eDealNumber->setFocus(Qt::ShortcutFocusReason);
    eDealNumber->selectAll();
}

void TDealEntry::Close()
{
    for (QWidget* part : std::initializer_list<QWidget*>{eDealNumber, btnDealNumber})
        part->hide();
}

bool TDealEntry::IsOpen() const
{
    return eDealNumber->isVisible();
}

bool TDealEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != eDealNumber || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
        Close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here: the line edit lets Enter go on to its parents, where the board, finding no
        // control with the focus once « Abandonner la partie ? » has been answered, would play it.
        emit Confirmed(eDealNumber->text());
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
