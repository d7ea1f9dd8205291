// The computer's turn: the take-over, the search on a worker thread, the actions played one by one
// with their indicator, a question that holds everything, and a side that cannot play.
#include "ComputerPlayer.h"

#include <chrono>

#include "GameTexts.h"

TComputerPlayer::TComputerPlayer(TTorvellaGame& game, TGameController& controller, IMessageSink& messages,
                                 QObject* parent)
    : QObject(parent)
    , FGame(game)
    , FController(controller)
    , FMessages(messages)
    , FSeeds(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TComputerPlayer::OnTimer);
    connect(&FController, &TGameController::StateChanged, this, &TComputerPlayer::GameChanged);
}

TComputerPlayer::~TComputerPlayer()
{
    FTimer.stop(); // the search stops with its own member
}

void TComputerPlayer::SetLevel(std::optional<ai::TLevel> level)
{
    const bool wasTwoPlayers = !FLevel;
    FLevel = level;
    if (Playing())
        return; // the turn under way ends as it began
    const TGameState& s = FGame.State();
    if (!level) {
        FSide = 0;
        return;
    }
    // Chosen during a game of two people: the computer plays the next turn to begin.
    if (wasTwoPlayers)
        FSide = s.GameMode == ModeBlue || s.GameMode == ModeGreen ? OtherSide(s.GameMode) : 0;
    if (MayTakeOver())
        TakeOver();
}

void TComputerPlayer::GameChanged()
{
    const TGameState& s = FGame.State();
    // The person has acted, undone or selected since the take-back. A replay's positions are only
    // looked at: closing it puts the same game back, and the computer waits on.
    if (FWaitRevision && !FSuspended && *FWaitRevision != FGame.History().Revision())
        FWaitRevision.reset();
    if (s.GameMode != ModeBlue && s.GameMode != ModeGreen) {
        // A win, or a new board: whatever was left of the turn is dropped; the next opening decides.
        if (Playing())
            EndTurn();
        if (FSide != 0) {
            FSide = 0;
            emit StageChanged();
        }
        return;
    }
    if (FSide == 0 && FLevel) {
        FSide = OtherSide(s.GameMode); // the person has just opened with a pawn of theirs
        emit StageChanged();
    }
    if (FStage == TStage::Playing && FWaitingAction && !FController.ActionInProgress()) {
        FWaitingAction = false;
        NextStep();
    }
    if (!Playing() && MayTakeOver())
        TakeOver();
}

bool TComputerPlayer::MayTakeOver() const
{
    const TGameState& s = FGame.State();
    return FLevel && FSide != 0 && !FHeld && !FSuspended && !FTakingBack && !FWaitRevision &&
           ai::SideToAct(s) == FSide && !s.Animating && !s.Repeating && s.PelletInUse == 0;
}

bool TComputerPlayer::Waiting() const
{
    return FLevel && FSide != 0 && FWaitRevision && *FWaitRevision == FGame.History().Revision();
}

void TComputerPlayer::SetTakingBack(bool on)
{
    FTakingBack = on;
    if (!on)
        FWaitRevision = FGame.History().Revision();
}

void TComputerPlayer::TakeOver()
{
    FTurnLevel = *FLevel;
    FStage = TStage::Searching;
    FReplans = 0;
    FPauseOver = false;
    FController.SetComputerTurn(true);
    StartSearch();
    FTimer.start(TakeOverDelay);
    emit StageChanged();
}

void TComputerPlayer::StartSearch()
{
    FTurnReady = false;
    FSearch.Start(FGame.State(), FSide, FTurnLevel, FSeeds());
}

void TComputerPlayer::SearchDone(ai::TEngineTurn turn)
{
    if (FStage != TStage::Searching)
        return;
    FTurn = std::move(turn);
    FTurnReady = true;
    TryStart();
}

bool TComputerPlayer::InTakeOverPause() const
{
    return FStage == TStage::Searching && !FPauseOver && !FHeld && FReplans == 0;
}

void TComputerPlayer::OnTimer()
{
    if (FStage == TStage::Searching) {
        FPauseOver = true;
        emit StageChanged();
        TryStart();
    } else if (FStage == TStage::Playing) {
        PlayStep();
    }
}

void TComputerPlayer::TryStart()
{
    if (FStage != TStage::Searching || FHeld || !FPauseOver || !FTurnReady)
        return;
    if (FTurn.Outcome != ai::TOutcome::Turn || FTurn.Actions.empty()) {
        Surrender();
        return;
    }
    FStage = TStage::Playing;
    FAction = 0;
    FStep = 0;
    NextStep();
}

int TComputerPlayer::StepDelay() const
{
    return FGame.State().AnimationsOn ? IndicatorDelay : QuickIndicatorDelay;
}

void TComputerPlayer::NextStep()
{
    if (FAction >= FTurn.Actions.size()) {
        EndTurn();
        CheckPersonCanPlay();
        return;
    }
    const ai::TStep& step = FTurn.Actions[FAction].Steps[FStep];
    switch (step.Kind) {
    case ai::TStepKind::SelectPawn:
        FTimer.start(0); // the pawn shows selected, then its action is announced
        return;
    case ai::TStepKind::PressZone:
        FController.ShowComputerAction(step.Cell, step.Action); // what is coming, on its cell
        [[fallthrough]];
    default:
        FTimer.start(StepDelay());
        return;
    }
}

void TComputerPlayer::PlayStep()
{
    const ai::TEngineAction& action = FTurn.Actions[FAction];
    const ai::TStep step = action.Steps[FStep];
    FController.ShowComputerAction({}, ActionNone);
    const TGameState before = FGame.State();
    FController.PlayCommand([&step](TTorvellaGame& game) { ai::ApplyStep(game, step); });
    if (FStage != TStage::Playing)
        return; // the move won: a new board is dealt and the turn is over
    if (FGame.State() == before) {
        Replan();
        return;
    }
    // A step is a click, press and release: with animations off the release ends a pellet step at
    // once, as it does for a person, instead of the button being held until the repeat's tick.
    if (FGame.State().Repeating)
        FController.PlayCommand([](TTorvellaGame& game) { game.tRepeatTimer(false); });
    if (++FStep == action.Steps.size()) {
        FStep = 0;
        ++FAction;
    }
    if (FController.ActionInProgress())
        FWaitingAction = true; // GameChanged goes on once the animation has ended
    else
        NextStep();
}

void TComputerPlayer::Replan()
{
    // A refused command: the turn no longer fits the board. Search again from where it stands.
    if (++FReplans > 2) {
        Surrender();
        return;
    }
    FStage = TStage::Searching;
    FPauseOver = true;
    StartSearch();
}

void TComputerPlayer::DeclareBlocked(const char* cannotPlay, int winner)
{
    // A side without a legal turn loses, and a new board is dealt as after a win.
    FMessages.ShowMsg(std::string(cannotPlay) + GameTexts::SideWord[winner] + GameTexts::Wins, mtFlag);
    FStage = TStage::Idle;
    FController.AbandonGame();
}

void TComputerPlayer::Surrender()
{
    // No order of actions lets both of its pawns act.
    DeclareBlocked(GameTexts::ComputerCannotPlay, OtherSide(FSide));
    EndTurn();
}

void TComputerPlayer::CheckPersonCanPlay()
{
    // A side that cannot complete a turn loses, the person's as the computer's: shut in, the person
    // could only abandon the game. The search proved it on its own thread with the turn it chose,
    // so the interface never waits for that proof.
    const int person = OtherSide(FSide);
    if (FSide == 0 || ai::SideToAct(FGame.State()) != person || !FTurn.OtherSideCannotPlay)
        return;
    DeclareBlocked(GameTexts::PersonCannotPlay, FSide);
}

void TComputerPlayer::EndTurn()
{
    FStage = TStage::Idle;
    FTimer.stop();
    FWaitingAction = false;
    FTurnReady = false;
    FController.SetComputerTurn(false);
    if (!FLevel)
        FSide = 0;
    emit TurnEnded();
    emit StageChanged();
}

void TComputerPlayer::Hold(bool hold)
{
    FHeld = hold;
    if (hold) {
        FTimerHeld = FTimer.isActive();
        FTimer.stop();
        FController.HoldAnimation(true);
        return;
    }
    FController.HoldAnimation(false);
    if (FTimerHeld)
        FTimer.start();
    FTimerHeld = false;
    // The window showed the hold ("Annuler" greyed behind the question): it shows the turn again.
    emit StageChanged();
    TryStart();
}

void TComputerPlayer::btnPlayClick()
{
    if (!Playing())
        return;
    Hold(true);
    const int answer = FMessages.ShowMsg(GameTexts::AbandonQuestion, mtQuestion);
    if (answer != mrYes) {
        Hold(false);
        return;
    }
    FHeld = false;
    FTimerHeld = false;
    FSearch.Cancel();
    FStage = TStage::Idle;
    FController.AbandonGame(); // its side is forgotten: the next opening decides
    EndTurn();
}

bool TComputerPlayer::GiveBackHand()
{
    if (!InTakeOverPause())
        return false;
    FSearch.Cancel();
    FStage = TStage::Idle;
    FTimer.stop();
    FTurnReady = false;
    FController.SetComputerTurn(false);
    emit StageChanged();
    // Once the person's click has been played: a click that changed nothing leaves the side at 0.
    QTimer::singleShot(0, this, &TComputerPlayer::GameChanged);
    return true;
}

void TComputerPlayer::Stop()
{
    if (!Playing())
        return;
    FHeld = false;
    FTimerHeld = false;
    FSearch.Cancel();
    EndTurn();
}

void TComputerPlayer::Resume(std::optional<ai::TLevel> level, int side, bool waits)
{
    Stop();
    FLevel = level;
    FSide = level ? side : 0;
    if (waits && FSide != 0)
        FWaitRevision = FGame.History().Revision();
    if (MayTakeOver())
        TakeOver();
}

void TComputerPlayer::Suspend(bool on)
{
    FSuspended = on;
    if (on)
        Stop();
    else if (MayTakeOver())
        TakeOver();
}
