// The replay bar's controls, placed at their reference places, and the steps they make on the board.
#include "ReplayBar.h"

#include <QLabel>

#include "ArtworkBox.h"
#include "BoardArea.h"
#include "DisplayText.h"
#include "GameFonts.h"
#include "PictureButton.h"
#include "ScaledLayout.h"

namespace {

constexpr qreal BarTop = 452; // below the yellow strips, in the corners the board leaves free

// A square button showing one of our pictures; its key is the board's during a replay.
QPushButton* StepButton(TScaledLayout& layout, const char* name, qreal left, TExtraImage image, const char* tip,
                        Qt::Key key)
{
    auto* button = new QPushButton(&layout);
    button->setObjectName(name);
    button->setToolTip(KeyToolTip(QString::fromUtf8(tip), QKeySequence(key)));
    button->setAccessibleName(QString::fromUtf8(tip)); // a picture alone says nothing to a screen reader
    layout.Place(button, QRectF(left, BarTop, 25, 25));
    auto* picture = new TArtworkBox(button, image);
    picture->setObjectName(QByteArray(name) + "Picture");
    layout.Place(picture, QRectF(4, 4, 17, 17));
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

} // namespace

TReplayBar::TReplayBar(TScaledLayout& layout, TBoardArea& board)
    : QObject(&layout)
    , FLayout(layout)
    , FBoard(board)
{
    btnReplayFirst = StepButton(layout, "btnReplayFirst", 24, ImgReplayFirst, "Début de la partie", Qt::Key_Home);
    btnReplayBack = StepButton(layout, "btnReplayBack", 52, ImgReplayBack, "Action précédente", Qt::Key_Left);
    btnReplayNext = StepButton(layout, "btnReplayNext", 80, ImgReplayNext, "Action suivante", Qt::Key_Right);
    btnReplayLast = StepButton(layout, "btnReplayLast", 108, ImgReplayLast, "Fin de la partie", Qt::Key_End);
    lReplayPosition = new QLabel(&layout);
    lReplayPosition->setObjectName("lReplayPosition");
    lReplayPosition->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lReplayPosition->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Wide enough for the position of the longest game a record holds: "30001 / 30001".
    layout.Place(lReplayPosition, QRectF(138, BarTop, 110, 25), GameFonts::Text(12, true));
    lReplayPosition->hide();
    auto* resume = new TPictureButton(layout, QStringLiteral("       Reprendre ici"), QRectF(544, BarTop, 104, 25),
                                      ImgResumeHere);
    resume->setObjectName("btnResumeHere");
    resume->Picture()->setObjectName("rResumeHere");
    resume->setFocusPolicy(Qt::NoFocus);
    resume->hide();
    btnResumeHere = resume;
    btnReplayClose = StepButton(layout, "btnReplayClose", 652, ImgReplayClose, "Revenir à la partie", Qt::Key_Escape);

    connect(btnReplayFirst, &QPushButton::clicked, this, &TReplayBar::First);
    connect(btnReplayBack, &QPushButton::clicked, this, &TReplayBar::Back);
    connect(btnReplayNext, &QPushButton::clicked, this, &TReplayBar::Next);
    connect(btnReplayLast, &QPushButton::clicked, this, &TReplayBar::Last);
    connect(btnResumeHere, &QPushButton::clicked, this, &TReplayBar::ResumeAsked);
    connect(btnReplayClose, &QPushButton::clicked, this, &TReplayBar::CloseAsked);
    connect(&FBoard, &TBoardArea::ReplayKeyPressed, this, &TReplayBar::KeyPressed);
    for (QWidget* control : std::initializer_list<QWidget*>{btnReplayFirst, btnReplayBack, btnReplayNext, btnReplayLast,
                                                             btnResumeHere, btnReplayClose})
        FBoard.WatchControl(control);
}

void TReplayBar::Open(const TGameRecord& record)
{
    FNavigator.Start(record);
    FActive = true;
    FBoard.SetReplay(true);
    Show(FNavigator.Count());
}

void TReplayBar::Close()
{
    if (!FActive)
        return;
    // Still active while the board takes play again: it holds the position shown until the window
    // puts its game back, and that position must not be kept as the game in progress.
    FBoard.SetReplay(false);
    FActive = false;
    ShowControls();
}

std::optional<TGameToResume> TReplayBar::Here() const
{
    const std::optional<TRecordPosition> position = FNavigator.PositionAt(FNavigator.Shown());
    if (!position)
        return std::nullopt;
    return TGameFiles::ToResume(position->State, position->History, FNavigator.Record());
}

void TReplayBar::Show(std::size_t entries)
{
    // A record the rules gave always replays; the board stays as it is should one not.
    if (const std::optional<TRecordPosition> position = FNavigator.PositionAt(entries)) {
        FNavigator.SetShown(entries);
        FBoard.Resume(position->State, position->History, TOpponent::TwoPlayers, 0);
    }
    ShowControls();
}

void TReplayBar::First()
{
    if (!FNavigator.AtStart())
        Show(0);
}

void TReplayBar::Back()
{
    if (!FNavigator.AtStart())
        Show(FNavigator.Shown() - 1);
}

void TReplayBar::Next()
{
    if (FNavigator.AtEnd())
        return;
    // One entry on with its animation, from a board at rest; else straight to the position after it.
    const TPlayed* entry = FNavigator.NextEntry();
    if (FNavigator.NextAnimates() && !FBoard.State().Animating) {
        const TGameState before = FBoard.State();
        if (FBoard.PlayEntry(*entry) && FBoard.State() != before) {
            FNavigator.SetShown(FNavigator.Shown() + 1);
            ShowControls();
            return;
        }
    }
    Show(FNavigator.Shown() + 1);
}

void TReplayBar::Last()
{
    if (!FNavigator.AtEnd())
        Show(FNavigator.Count());
}

void TReplayBar::KeyPressed(TReplayKey key)
{
    if (!FActive)
        return;
    switch (key) {
    case TReplayKey::First: First(); break;
    case TReplayKey::Back: Back(); break;
    case TReplayKey::Next: Next(); break;
    case TReplayKey::Last: Last(); break;
    case TReplayKey::Close: emit CloseAsked(); break;
    }
}

void TReplayBar::ShowControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{btnReplayFirst, btnReplayBack, btnReplayNext, btnReplayLast,
                                                             lReplayPosition, btnResumeHere, btnReplayClose})
        control->setVisible(FActive);
    if (!FActive)
        return;
    // A picture button first shown at another size than it was hidden at takes its style sheet's
    // font of then: its own is set again at the present size.
    QFont font = GameFonts::Text(TPictureButton::FontSize);
    font.setStretch(TPictureButton::Stretch);
    FLayout.SetReferenceFont(btnResumeHere, font);
    btnReplayFirst->setEnabled(!FNavigator.AtStart());
    btnReplayBack->setEnabled(!FNavigator.AtStart());
    btnReplayNext->setEnabled(!FNavigator.AtEnd());
    btnReplayLast->setEnabled(!FNavigator.AtEnd());
    btnResumeHere->setEnabled(FNavigator.MayResume());
    lReplayPosition->setText(
        DisplayText(std::to_string(FNavigator.Shown()) + " / " + std::to_string(FNavigator.Count())));
}
