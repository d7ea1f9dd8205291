// The board area's life and interface: its parts, the game's commands from its holder, the messages.
#include "BoardArea.h"

#include <chrono>

#include "BoardKeyboard.h"
#include "BoardView.h"
#include "ComputerPlayer.h"
#include "GameController.h"
#include "GameTexts.h"
#include "Hint.h"
#include "PowerPelletControl.h"
#include "TakeBackWalk.h"
#include "YPelletStrip.h"

namespace {

std::optional<ai::TLevel> LevelOf(TOpponent opponent)
{
    switch (opponent) {
    case TOpponent::Facile: return ai::TLevel::Facile;
    case TOpponent::Moyen: return ai::TLevel::Moyen;
    case TOpponent::Fort: return ai::TLevel::Fort;
    default: return std::nullopt;
    }
}

} // namespace

std::string OpponentLevelName(TOpponent opponent)
{
    const std::optional<ai::TLevel> level = LevelOf(opponent);
    return level ? std::string(ai::LevelName(*level)) : std::string();
}

TOpponent OpponentNamed(std::string_view level)
{
    for (TOpponent opponent : {TOpponent::Facile, TOpponent::Moyen, TOpponent::Fort})
        if (!level.empty() && OpponentLevelName(opponent) == level)
            return opponent;
    return TOpponent::TwoPlayers;
}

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
    Keyboard.reset();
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
    connect(Hint.get(), &THint::NoTurn, this, [this] {
        ShowMsg(State().UndoEnabled ? GameTexts::HintNoTurnUndo : GameTexts::HintNoTurn, mtWarning);
    });
    Keyboard = std::make_unique<TBoardKeyboard>(*FGame, *Controller, FGeometry, *this, *pbBoard);
    connect(Keyboard.get(), &TBoardKeyboard::YellowPelletKey, this, &TBoardArea::pbYPelletClick);
    connect(Keyboard.get(), &TBoardKeyboard::ReplayKey, this, &TBoardArea::ReplayKeyPressed);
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

void TBoardArea::WatchPanel(QWidget* panel)
{
    Keyboard->WatchPanel(panel);
}

void TBoardArea::SetKeyboard(bool on)
{
    Keyboard->SetEnabled(on);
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
    if (TakeBackWalk->Walking() || FReplaying) // a replay is only looked at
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

void TBoardArea::FinishTakeBack()
{
    TakeBackWalk->FinishNow();
}

void TBoardArea::FinishAnimation()
{
    Controller->FinishAnimation();
}

bool TBoardArea::HintAvailable() const
{
    const TGameState& s = State();
    const int side = ai::SideToAct(s);
    if (side == 0 || s.PelletInUse != 0 || s.Animating || s.Repeating || Computer->Playing() ||
        TakeBackWalk->Walking() || FReplaying)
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
    // The computer chosen in a game of two people plays the side without the hand: during a take-back
    // that side is the one where the take-back ends, which goes on the board first.
    if (LevelOf(opponent) && !Computer->Level())
        TakeBackWalk->FinishNow();
    Computer->SetLevel(LevelOf(opponent));
    emit StateChanged(); // "Annuler" and « Indice » follow who plays the other side
}

void TBoardArea::Restore(const TGameState& position)
{
    TakeBackWalk->FinishNow();
    Hint->Cancel();
    Controller->Restore(position);
}

void TBoardArea::SetNumberedDeals(bool on)
{
    FGame->SetNumberedDeals(on);
}

void TBoardArea::DealNumber(int number)
{
    // As for "Jouer": a take-back under way ends at once, so that it cannot put its game back later.
    TakeBackWalk->FinishNow();
    // During the computer's turn the computer asks; on "Oui" the number is dealt on the fresh board.
    if (Computer->Playing()) {
        Computer->btnPlayClick();
        if (Computer->Playing())
            return;
    }
    Controller->DealNumbered(number);
}

void TBoardArea::Resume(const TGameState& state, const TGameHistory& history, TOpponent opponent, int computerSide,
                        bool computerWaits)
{
    // The computer lets go first, so that the new position does not make it take over at its old level.
    Computer->Resume(std::nullopt, 0);
    Controller->Resume(state, history);
    if (FReplaying)
        Controller->SetComputerTurn(true); // the person's hands stay off
    Computer->Resume(LevelOf(opponent), computerSide, computerWaits);
}

void TBoardArea::SetReplay(bool on)
{
    FReplaying = on;
    Keyboard->SetReplay(on);
    // On, the computer stops before the hands go off; off, they come back before it may take over.
    if (on) {
        Computer->Suspend(true);
        Controller->SetComputerTurn(true);
    } else {
        Controller->SetComputerTurn(false);
        Computer->Suspend(false);
    }
    emit StateChanged(); // "Annuler" and « Indice » are off while a replay is shown
}

bool TBoardArea::PlayEntry(const TPlayed& entry)
{
    if ((entry.Kind != TPlayedKind::Move && entry.Kind != TPlayedKind::Turn) || State().Animating)
        return false;
    const TActionType action = entry.Kind == TPlayedKind::Move ? ActionMove : entry.Direction;
    // The clicks of a person: the pawn selected when it is not the current one, then the zone.
    Controller->PlayCommand([&entry, action](TTorvellaGame& game) {
        if (game.State().CurPawn != entry.Pawn) {
            game.PointPawn(entry.Pawn);
            game.FormMouseDown();
        }
        game.PointZone(entry.Cell, action);
        game.FormMouseDown();
    });
    return true;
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

void TBoardArea::HoldForMessage(bool hold)
{
    Computer->HoldForMessage(hold);
}

bool TBoardArea::ComputerWaits() const
{
    return Computer->Waiting();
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
    // The rules speak in the middle of an action: the board behind the box shows where they stand
    // (the pawn they selected, the strips and pellets, the keys' ring on what may be chosen now), not
    // the position before the click.
    pbBoard->update();
    ShowPartsState();
    Controller->ShowPelletInUse();
    Keyboard->Refresh();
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
