// The board area's life and interface: its parts, the game's commands from its holder, the messages.
#include "BoardArea.h"

#include <chrono>

#include "BoardView.h"
#include "ComputerPlayer.h"
#include "GameController.h"
#include "Hint.h"
#include "PowerPelletControl.h"
#include "TakeBackWalk.h"
#include "YPelletStrip.h"

TBoardArea::TBoardArea(QWidget* host)
    : QWidget(host)
    , FHost(host)
    , FGenerator(static_cast<TGenerator::result_type>(std::chrono::system_clock::now().time_since_epoch().count()))
    , FGame(std::make_unique<TTorvellaGame>(FGenerator, static_cast<IMessageSink&>(*this)))
{
    setObjectName("BoardArea");
    // The controls beneath show through the board's transparent parts and take their clicks; the
    // pointer events that no control took reach the host, where the board takes them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    CreateParts();
    FSettled = FGame->State();
}

TBoardArea::TBoardArea(QWidget* host, const TGameState& position)
    : TBoardArea(host)
{
    FGame->MutableState() = position;
    FSettled = position;
    ShowPartsState();
}

TBoardArea::~TBoardArea()
{
    FHost->removeEventFilter(this);
    Hint.reset();
    TakeBackWalk.reset();
    Computer.reset();
    Controller.reset();
    // The parts that stand in the host beside the board go with it.
    delete pbYPelletB;
    delete pbYPelletG;
    delete pbPelletB;
    delete pbPelletG;
}

void TBoardArea::CreateParts()
{
    pbBoard = new TBoardView(this, FGeometry, FGame->State());
    pbBoard->setObjectName("pbBoard");
    // The clickable parts are the host's children, so that the board can let clicks through.
    pbPelletB = new QWidget(FHost);
    pbPelletB->setObjectName("pbPelletB");
    pbPelletG = new QWidget(FHost);
    pbPelletG->setObjectName("pbPelletG");
    pbYPelletB = new TYPelletStrip(FHost, 1, FGeometry, FGame->State(), *pbBoard);
    pbYPelletG = new TYPelletStrip(FHost, 2, FGeometry, FGame->State(), *pbBoard);
    CreatePowerPellets();

    Controller = std::make_unique<TGameController>(*FGame, *pbBoard, *FHost, FGeometry, ORPellets, this);
    Controller->SetStrips(pbYPelletB, pbYPelletG);
    // The controller repaints the board where it changed; the parts and the holder show the rest.
    connect(Controller.get(), &TGameController::StateChanged, this, &TBoardArea::GameChanged);
    Computer = std::make_unique<TComputerPlayer>(*FGame, *Controller, static_cast<IMessageSink&>(*this), this);

    connect(Computer.get(), &TComputerPlayer::TurnEnded, this, &TBoardArea::ComputerTurnEnded);
    // Who may press what changes with the computer's stages: the holder shows it again.
    connect(Computer.get(), &TComputerPlayer::StageChanged, this, &TBoardArea::StateChanged);
    TakeBackWalk = std::make_unique<TTakeBackWalk>(*FGame, *Controller, this);
    connect(TakeBackWalk.get(), &TTakeBackWalk::Finished, this, [this] {
        Computer->SetTakingBack(false);
        emit StateChanged();
    });
    Hint = std::make_unique<THint>(*FGame, *Controller, this);
    connect(Hint.get(), &THint::HintShown, this, &TBoardArea::HintShown);
    connect(pbYPelletB, &TYPelletStrip::Clicked, this, &TBoardArea::pbYPelletClick);
    connect(pbYPelletG, &TYPelletStrip::Clicked, this, &TBoardArea::pbYPelletClick);
    for (QWidget* part : std::initializer_list<QWidget*>{pbYPelletB, pbYPelletG})
        WatchControl(part);
    // Pointer moves over the pellet rows away from a pellet reach the host through them.
    for (QWidget* passive : std::initializer_list<QWidget*>{pbPelletB, pbPelletG})
        passive->setMouseTracking(true);
    FHost->setMouseTracking(true);
    FHost->installEventFilter(this);
}

void TBoardArea::CreatePowerPellets()
{
    // Blue's four in pbPelletB, Green's in pbPelletG; hidden until a game shows them.
    for (int i = 1; i <= PowerPelletCount; ++i) {
        QWidget* parent = SideOfPowerPellet(i) == 1 ? pbPelletB : pbPelletG;
        ORPellets[i] = new TPowerPelletControl(parent, i);
        connect(ORPellets[i], &TPowerPelletControl::Clicked, this, &TBoardArea::rPelletClick);
        WatchControl(ORPellets[i]);
    }
}

void TBoardArea::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    for (QWidget* part : std::initializer_list<QWidget*>{pbPelletB, pbPelletG, pbYPelletB, pbYPelletG})
        if (part != nullptr)
            part->setVisible(visible);
}

void TBoardArea::WatchControl(QWidget* control)
{
    control->installEventFilter(this);
}

// --- The holder's commands ------------------------------------------------------------------------

void TBoardArea::Deal()
{
    // A take-back under way ends at once, and "Jouer" goes on from where it leaves the game.
    TakeBackWalk->FinishNow();
    // During the computer's turn the computer asks, and stops at once on "Oui".
    if (Computer->Playing())
        Computer->btnPlayClick();
    else
        Controller->btnPlayClick();
}

namespace {

// The side a person plays against the computer in this game, 0 with two people or before the opening.
int PersonSide(const TComputerPlayer& computer)
{
    return computer.Level() && computer.Side() != 0 ? OtherSide(computer.Side()) : 0;
}

} // namespace

void TBoardArea::Undo()
{
    if (!UndoAvailable())
        return;
    if (Computer->Playing()) {
        if (Computer->GiveBackHand())
            Controller->btnUndoClick();
        return;
    }
    const int person = PersonSide(*Computer);
    const TGameState& s = State();
    if (person == 0 || (s.GameMode == person && !s.Players[person].Actions.empty())) {
        Controller->btnUndoClick();
        return;
    }
    Computer->SetTakingBack(true);
    TakeBackWalk->Start(person);
}

bool TBoardArea::UndoAvailable() const
{
    if (TakeBackWalk->Walking())
        return false;
    if (Computer->Playing())
        return Computer->InTakeOverPause() && State().UndoEnabled;
    const int person = PersonSide(*Computer);
    return person == 0 ? State().UndoEnabled : FGame->CanTakeBack(person);
}

bool TBoardArea::TakingBack() const
{
    return TakeBackWalk->Walking();
}

bool TBoardArea::HintAvailable() const
{
    const TGameState& s = State();
    const int side = ai::SideToAct(s);
    if (side == 0 || s.PelletInUse != 0 || s.Animating || s.Repeating || Computer->Playing() ||
        TakeBackWalk->Walking())
        return false;
    return !(Computer->Level() && Computer->Side() == side);
}

void TBoardArea::AskHint()
{
    if (HintAvailable())
        Hint->Ask(ai::SideToAct(State()));
}

bool TBoardArea::HintSearching() const
{
    return Hint->Searching();
}

std::optional<TShownHint> TBoardArea::ShownHint() const
{
    return Hint->Shown();
}

void TBoardArea::SetAnimations(bool on)
{
    Controller->cbAnimationChange(on);
}

void TBoardArea::SetOpponent(TOpponent opponent)
{
    switch (opponent) {
    case TOpponent::TwoPlayers: Computer->SetLevel(std::nullopt); break;
    case TOpponent::Facile: Computer->SetLevel(ai::TLevel::Facile); break;
    case TOpponent::Moyen: Computer->SetLevel(ai::TLevel::Moyen); break;
    case TOpponent::Fort: Computer->SetLevel(ai::TLevel::Fort); break;
    }
    emit StateChanged(); // "Annuler" and « Indice » follow who plays the other side
}

void TBoardArea::Restore(const TGameState& position)
{
    TakeBackWalk->FinishNow();
    Hint->Cancel();
    Controller->Restore(position);
}

bool TBoardArea::ComputerPlaying() const
{
    return Computer->Playing();
}

bool TBoardArea::ComputerThinking() const
{
    return Computer->Thinking();
}

int TBoardArea::ComputerSide() const
{
    return Computer->Side();
}

void TBoardArea::SeedBoards(std::uint32_t seed)
{
    FGenerator.seed(seed);
}

void TBoardArea::SetComputerPauses(int takeOver, int indicator, int quickIndicator)
{
    Computer->TakeOverDelay = takeOver;
    Computer->IndicatorDelay = indicator;
    Computer->QuickIndicatorDelay = quickIndicator;
}

void TBoardArea::SeedComputer(std::uint32_t seed)
{
    Computer->SetSeed(seed);
}

void TBoardArea::SeedHints(std::uint32_t seed)
{
    Hint->SetSeed(seed);
}

int TBoardArea::ShowMsg(const std::string& text, TMsgType kind)
{
    TBoardMessage message{text, kind, mrCancel};
    emit MessageToShow(message);
    return message.Answer;
}

// --- The board's own controls ---------------------------------------------------------------------

void TBoardArea::rPelletClick(int index)
{
    Controller->rPelletClick(index);
}

void TBoardArea::pbYPelletClick(int side)
{
    // Only the person's own strip, in the pause before the computer takes over.
    if (Computer->Playing() && (side == Computer->Side() || !Computer->GiveBackHand()))
        return;
    Controller->pbYPelletClick(side);
}

void TBoardArea::GameChanged()
{
    ShowPartsState();
    emit StateChanged();
    // An action is complete once the board is at rest with its position changed: a move, a turn, a
    // power pellet's use once it ends, a yellow pellet spent, an undo, a new board.
    const TGameState& state = FGame->State();
    if (state.Animating || state.Repeating || state.PelletInUse != 0)
        return;
    bool changed = state.Doors != FSettled.Doors || state.PawnCoord != FSettled.PawnCoord ||
                   state.YPelletsCoord != FSettled.YPelletsCoord;
    for (int side = 1; side <= 2; ++side)
        changed = changed || state.Players[side].NbYPellets != FSettled.Players[side].NbYPellets;
    if (!changed)
        return;
    FSettled = state;
    emit ActionCompleted();
}
