// The try-it board: built on first use, laid out at its own size whenever the panel rescales it.
#include "RulesTryBoard.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

#include "BoardArea.h"
#include "FrenchSpacing.h"
#include "GameFonts.h"

namespace {

// The counters where the window has them, in its reference units.
QLabel* CounterLabel(TScaledLayout& layout, const char* name, qreal left, const char* colour)
{
    auto* label = new QLabel(&layout);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents); // the pointer over a counter is over the board
    layout.Place(label, QRectF(left, 344, CounterWidth, 38), GameFonts::Text(24, true));
    return label;
}

} // namespace

TRulesTryBoard::TRulesTryBoard(QWidget* parent)
    : TScaledLayout(parent, ClientReference)
{
    setObjectName("pnlTry");
    setAttribute(Qt::WA_NoMousePropagation); // a click on the board is not one on the panel's veil
    lNbActionsB = CounterLabel(*this, "lTryNbActionsB", 80, "#6495ED");
    lNbActionsG = CounterLabel(*this, "lTryNbActionsG", 608, "#3CB371");
    FBoard = new TBoardArea(this, TryPositions::Position(TryPositions::TKind::Opening).State);
    // Not "BoardArea": whoever looks for the window's board by its name finds the window's.
    FBoard->setObjectName("TryBoard");
    FBoard->SetKeyboard(false); // the panel's keys turn its pages and close it
    Place(FBoard, QRectF(QPointF(0, 0), ClientReference));
    connect(FBoard, &TBoardArea::MessageToShow, this, &TRulesTryBoard::ShowMessage, Qt::DirectConnection);
    connect(FBoard, &TBoardArea::StateChanged, this, &TRulesTryBoard::BoardChanged);
    connect(FBoard, &TBoardArea::ActionCompleted, this, &TRulesTryBoard::BoardSettled);
    tTryResize = new QTimer(this);
    tTryResize->setObjectName("tTryResize");
    tTryResize->setSingleShot(true);
    tTryResize->setInterval(100);
    connect(tTryResize, &QTimer::timeout, this, &TRulesTryBoard::Relayout);
    connect(this, &TScaledLayout::Rescaled, tTryResize, qOverload<>(&QTimer::start));
}

void TRulesTryBoard::Start(int page)
{
    FPage = page;
    const TGameState& position = TryPositions::Position(TryGoals::PositionOf(page)).State;
    FBoard->Restore(position);
    FBoard->SetAnimations(FAnimations);
    FProgress.Reset(FBoard->State());
    FMessage.clear();
    FMessageFresh = false;
    BoardChanged();
    HoverAtPointer();
}

void TRulesTryBoard::HoverAtPointer()
{
    // A page turned with the keys may leave the pointer resting where the old position had a zone,
    // hidden: the new position shows at once what a move of the pointer there would show.
    if (!isVisible())
        return;
    const QPoint global = QCursor::pos();
    const QPoint local = mapFromGlobal(global);
    if (!rect().contains(local))
        return;
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, QGuiApplication::mouseButtons(),
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(this, &move);
}

void TRulesTryBoard::Undo()
{
    FBoard->Undo();
}

void TRulesTryBoard::SetAnimations(bool on)
{
    FAnimations = on;
    FBoard->SetAnimations(on);
}

QString TRulesTryBoard::Status() const
{
    return Done() ? TryGoals::Done() : TryGoals::Task(FPage);
}

bool TRulesTryBoard::UndoEnabled() const
{
    return FBoard->State().UndoEnabled;
}

void TRulesTryBoard::showEvent(QShowEvent* event)
{
    TScaledLayout::showEvent(event);
    tTryResize->stop();
    Relayout();
}

void TRulesTryBoard::Relayout()
{
    // Hidden, it waits to be shown; shown, it is laid out at once, at the size it is seen at.
    if (!isVisible() || FBoard->size().isEmpty())
        return;
    if (FBoard->Geometry().BoardWidth == static_cast<float>(FBoard->width()) &&
        FBoard->Geometry().BoardHeight == static_cast<float>(FBoard->height()))
        return;
    FBoard->LayoutBoard();
}

void TRulesTryBoard::ShowMessage(TBoardMessage& message)
{
    // The try-it board answers its own messages: shown on the page, never in the window's box.
    FMessage = QString::fromStdString(GameTexts::FrenchSpacing(message.Text)).replace(QStringLiteral("\r\n"),
                                                                                      QStringLiteral(" "));
    FMessageFresh = true;
    FProgress.SawMessage(message.Text);
    message.Answer = message.Kind == mtQuestion ? mrYes : mrOk;
    emit StatusChanged();
}

void TRulesTryBoard::BoardChanged()
{
    const TGameState& state = FBoard->State();
    lNbActionsB->setText(QString::fromStdString(state.CounterText[1]));
    lNbActionsG->setText(QString::fromStdString(state.CounterText[2]));
    FProgress.Saw(FBoard->Game());
    emit StatusChanged();
}

void TRulesTryBoard::BoardSettled()
{
    // A message stays until the reader's next action after the one that gave it.
    if (FMessageFresh)
        FMessageFresh = false;
    else
        FMessage.clear();
    emit StatusChanged();
}
