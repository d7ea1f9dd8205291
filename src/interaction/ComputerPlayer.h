// TComputerPlayer: plays one side against the person. It searches its turn on a worker thread, on a
// copy of the game, and plays the turn on the board one action at a time through the controller.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "Engine.h"
#include "EngineSearch.h"
#include "GameController.h"
#include "MessageSink.h"

class TComputerPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int TakeOverPause = 400;      // ms after the person's last action
    static constexpr int IndicatorPause = 400;     // ms the next action's picture stands on its cell
    static constexpr int QuickIndicatorPause = 150; // the same with animations off


    // messages: the game's message box, for the question and the computer's surrender.
    TComputerPlayer(TTorvellaGame& game, TGameController& controller, IMessageSink& messages,
                    QObject* parent = nullptr);
    ~TComputerPlayer() override;

    // The opponent chosen: a level, or none for two people. Takes effect from the next turn.
    void SetLevel(std::optional<ai::TLevel> level);
    std::optional<ai::TLevel> Level() const { return FLevel; }
    // The side the computer plays in this game, 0 until the person opens it.
    int Side() const { return FSide; }
    // From the take-over to the end of its last action: the person's input waits.
    bool Playing() const { return FStage != TStage::Idle; }
    bool Thinking() const { return FStage == TStage::Searching; }

    // "Jouer" during the computer's turn: asks "Abandonner la partie ?"; yes stops the computer at
    // once and deals a new board, no lets it go on. Everything on screen holds while it asks.
    void btnPlayClick();
    // "Annuler" or the person's yellow strip during the pause before the take-over: the person keeps
    // the hand, as a side at 0 may still undo or spend a yellow pellet. False once the pause is over.
    bool GiveBackHand();
    // Ends the computer's turn under way at once, without a question: another game goes on the board.
    void Stop();
    // A resumed game: the level, and the side the computer already plays (0 while nobody opened).
    // It takes over at once when that side has the hand, unless it waits as after a take-back (waits).
    void Resume(std::optional<ai::TLevel> level, int side, bool waits = false);
    // A turn of its own was taken back and the person has not changed the game since: it waits.
    bool Waiting() const;
    // Suspended, it never takes over: a game being replayed is only looked at.
    void Suspend(bool on);
    // The pause before the take-over is still running: "Annuler" may give the hand back.
    bool InTakeOverPause() const;
    // The window asks or warns of its own (a file's question, an error): as for "Abandonner la
    // partie ?", everything on screen holds until it is answered (on, then off), so that no message
    // of the computer's comes over the one the person reads.
    void HoldForMessage(bool hold) { Hold(hold); }
    // A turn being taken back: the computer does not take over while it walks back (on), nor in the
    // position it leaves (off), until the person acts, undoes or selects from there.
    void SetTakingBack(bool on);

    // For tests: the pauses (ms) and the seed of the next searches.
    int TakeOverDelay = TakeOverPause;
    int IndicatorDelay = IndicatorPause;
    int QuickIndicatorDelay = QuickIndicatorPause;
    void SetSeed(std::uint32_t seed) { FSeeds.seed(seed); }

signals:
    // The computer's turn is over: the hand is the person's (or a new board is dealt).
    void TurnEnded();
    // It takes over, its pause ends, it gives the hand back, its side is set or forgotten: what the
    // person may press changes.
    void StageChanged();

private:
    enum class TStage { Idle, Searching, Playing };

    // After every change of the game: the take-over, the next step once an animation has ended.
    void GameChanged();
    bool MayTakeOver() const;
    void TakeOver();
    void StartSearch();
    void SearchDone(ai::TEngineTurn turn);
    void TryStart();
    void NextStep();
    void PlayStep();
    void Replan();
    void DeclareBlocked(const char* cannotPlay, int winner);
    void Surrender();
    void CheckPersonCanPlay();
    void EndTurn();
    void Hold(bool hold);
    void OnTimer();
    int StepDelay() const;

    TTorvellaGame& FGame;
    TGameController& FController;
    IMessageSink& FMessages;
    std::optional<ai::TLevel> FLevel;
    ai::TLevel FTurnLevel = ai::TLevel::Facile;
    int FSide = 0;
    TStage FStage = TStage::Idle;
    bool FHeld = false;          // a question is on screen
    bool FSuspended = false;     // a replay is on the board
    bool FWaitingAction = false; // a step's animation runs
    bool FPauseOver = false;     // the take-over pause has run out
    bool FTurnReady = false;     // the engine's turn has arrived
    bool FTimerHeld = false;     // the timer was running when the question came
    int FReplans = 0;
    std::size_t FAction = 0, FStep = 0;
    ai::TEngineTurn FTurn;
    QTimer FTimer; // the take-over pause, then the pause before each step
    std::mt19937 FSeeds;
    bool FTakingBack = false;
    // After a take-back: the history's revision it left, until the person changes the game.
    std::optional<std::uint64_t> FWaitRevision;
    // Goes first, waiting for its worker, while the player it answers is still whole.
    TEngineSearch FSearch{[this](ai::TEngineTurn turn) { SearchDone(std::move(turn)); }};
};
