// TBoardArea: the board as one component. It owns the game, the board's geometry and view
// (pbBoard), the two yellow strips, the eight power pellets, the controller that plays them with the
// mouse and the computer player, and wires them to one another. A window, the rules guide or a test
// holds one (or several) and talks to it only through this interface.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "BoardGeometry.h"
#include "Cell.h"
#include "Game.h"

class TBoardKeyboard;
class TBoardView;
class TComputerPlayer;
class TGameController;
class THint;
class TTakeBackWalk;
class TPowerPelletControl;
class TYPelletStrip;

// A message of the game waiting for its answer: mrOk, mrCancel, mrYes or mrNo; left unanswered, it
// is answered Cancel.
struct TBoardMessage {
    std::string Text; // UTF-8; "\r\n" breaks lines
    TMsgType Kind = mtInformation;
    int Answer = mrCancel;
};

// The keys of a replay on the board: Home, Left, Right, End and Escape.
enum class TReplayKey { First, Back, Next, Last, Close };

// Who plays the other side: a second person, or the computer at a level.
enum class TOpponent { TwoPlayers, Facile, Moyen, Fort };
// The computer's level as a record names it ("moyen"), empty for two people; and back, an unknown
// name giving two people.
std::string OpponentLevelName(TOpponent opponent);
TOpponent OpponentNamed(std::string_view level);

// What a hint shows: the action (a move, a turn, a yellow pellet), its cell, the pawn to use (0 for
// a yellow pellet) and the power pellet it uses (0: none).
struct TShownHint {
    TActionType Action = ActionNone;
    TPoint Cell{};
    int Pawn = 0;
    int PowerPellet = 0;
};

// The board lets clicks through to whatever lies beneath it in its host (the widget it is placed
// in): it takes the pointer events that reach the host and that no control took. Its clickable
// parts, the strips and the power pellets, stand in the host just above it.
class TBoardArea : public QWidget, private IMessageSink {
    Q_OBJECT
public:
    // A board with no game yet; the boards it deals are drawn from a generator seeded from the clock.
    explicit TBoardArea(QWidget* host);
    // The same, on a position at rest (no animation under way): a test's, a page of the guide's.
    TBoardArea(QWidget* host, const TGameState& position);
    ~TBoardArea() override;

    // --- What a window does with it ---------------------------------------------------------------
    // Lays the board out at its present size: the geometry, the pictures at their new size, the
    // strips, the power pellets, the zones and whatever floats over the board.
    void LayoutBoard();
    // Has the board picture of a layout at that size and pixel ratio drawn ahead, on another
    // thread, while the holder builds the rest of its first frame (before any board exists).
    static void PrepareLayout(QSize size, qreal ratio);
    bool LaidOut() const { return FGeometry.SideSize > 0; }
    // "Jouer": deals a new board (asking first about a game under way); during the computer's turn
    // it asks whether to abandon the game.
    void Deal();
    // "Annuler": takes back the last action of the turn; in the pause before the computer takes
    // over, the person keeps the hand.
    void Undo();
    // "Avec animations".
    void SetAnimations(bool on);
    // The other side's player; a level takes effect from the next turn.
    void SetOpponent(TOpponent opponent);
    // A control of the host over the board: the pointer entering it leaves the board, so that
    // neither the action indicator nor the board's cursor stays on it.
    void WatchControl(QWidget* control);
    // A panel of the host over the whole board (the rules, the about panel): while it shows, the
    // keys are its own. Otherwise the board takes its keys from whatever control has the focus.
    void WatchPanel(QWidget* panel);
    // Whether the board takes its window's keys (it does unless told): a second board in the window,
    // inside a panel that keeps the keys, leaves them alone.
    void SetKeyboard(bool on);
    // Puts the board in a position at rest, dropping any action under way.
    void Restore(const TGameState& position);
    // On: every deal has a number (State().DealNumber), drawn from the board's generator.
    void SetNumberedDeals(bool on);
    // Deals board number 1..999 999 999, asking first about a game under way as "Deal" does.
    void DealNumber(int number);
    // Puts a game read from a record on the board with its history, dropping anything under way:
    // the opponent and the side the computer plays in it (0 while nobody has opened). The computer
    // takes over at once when its side has the hand (never during a replay), unless it waits as it
    // did after a take-back (computerWaits).
    void Resume(const TGameState& state, const TGameHistory& history, TOpponent opponent, int computerSide,
                bool computerWaits = false);
    // A replay on the board: it takes no play from the person and the computer never takes over;
    // the board's keys step through the replay instead (ReplayKeyPressed).
    void SetReplay(bool on);
    bool Replaying() const { return FReplaying; }
    // Plays a replayed move or ordinary turn as the person would, with its animation; false for
    // another kind of entry (the holder then resumes the position after it).
    bool PlayEntry(const TPlayed& entry);

    // --- Taking back and hints --------------------------------------------------------------------------
    // Whether "Annuler" does something now. With two people, the undo of the turn's last action.
    // Against the computer, while the person has the hand: their own last action of the turn, or,
    // before they act, the computer's whole last turn played backwards (at once without animations)
    // back to the end of the person's turn before; pressing on walks back to the dealt board. Never
    // while the computer thinks or plays, but in the pause before it takes over.
    bool UndoAvailable() const;
    bool TakingBack() const;
    // Puts a take-back under way at its end at once: the game it leads to is on the board.
    void FinishTakeBack();
    // Ends the move or turn on its way on screen at once, as its animation would have ended.
    void FinishAnimation();
    // « Indice »: for the side to act when a person plays it, with no pellet in use, no animation, no
    // take-back under way and a side to act (on a fresh board, once a side has opened).
    bool HintAvailable() const;
    // Searches that side's turn at `moyen` off the interface thread, then shows its first action for
    // THint's ShowTime: the action's picture on its cell, its pawn drawn selected, the power pellet it
    // uses blinking. Nothing is played. Refused when not available.
    void AskHint();
    bool HintSearching() const;
    // The hint on the board, if one is shown.
    std::optional<TShownHint> ShownHint() const;

    // The holder shows a message of its own: the computer and the animations hold until it is
    // answered (on, then off).
    void HoldForMessage(bool hold);

    // --- What it holds, read only -----------------------------------------------------------------
    const TTorvellaGame& Game() const { return *FGame; }
    const TGameState& State() const { return FGame->State(); }
    const TBoardGeometry& Geometry() const { return FGeometry; }
    // From the computer's take-over to the end of its last action: the person's input waits.
    bool ComputerPlaying() const;
    bool ComputerThinking() const;
    // The side the computer plays in this game, 0 until the person opens it.
    int ComputerSide() const;
    // Its turn was taken back and it waits for the person to play on from there.
    bool ComputerWaits() const;

    // --- For tests ---------------------------------------------------------------------------------
    void SeedBoards(std::uint32_t seed);
    // The computer's pauses (ms): before it takes over, and before each action with animations on
    // and off; and the seed of its next searches.
    void SetComputerPauses(int takeOver, int indicator, int quickIndicator);
    void SeedComputer(std::uint32_t seed);
    void SeedHints(std::uint32_t seed);

    void setVisible(bool visible) override;

signals:
    // The game's state changed (after every command, every animation's end, every undo): the
    // holder shows what it shows of it (counters, "Annuler").
    void StateChanged();
    // The board is at rest in a new position: after a move, a turn, a power pellet's whole use, a
    // yellow pellet spent, an undo, a new board.
    void ActionCompleted();
    // The computer's turn is over: the hand is the person's (or a new board is dealt).
    void ComputerTurnEnded();
    // A hint is on the board.
    void HintShown();
    // During a replay, one of its keys was pressed where the board takes its keys.
    void ReplayKeyPressed(TReplayKey key);
    // The game has a message for the person; the receiver shows it and sets its answer before
    // returning (a direct connection).
    void MessageToShow(TBoardMessage& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    int ShowMsg(const std::string& text, TMsgType kind) override;

    void CreateParts();
    void CreatePowerPellets();
    // The pellet rows and the strips' band follow the board area's size at once.
    void PlaceParts();
    void LayoutYPellets(int side);
    // The power pellets (visibility, cursor) and the yellow strips (cursor, width, left).
    void ShowPartsState();
    void GameChanged();
    TYPelletStrip* Strip(int side) const { return side == 1 ? pbYPelletB : pbYPelletG; }

    // --- Handlers of the pointer over the board and of the board's own controls --------------------
    void FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                       bool doubleClick, QPointF pos);
    void FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);
    void FormMouseUp();
    void FormMouseLeave();
    void rPelletClick(int index);
    void pbYPelletClick(int side);

    QWidget* const FHost;
    TGenerator FGenerator;
    std::unique_ptr<TTorvellaGame> FGame;
    TBoardGeometry FGeometry;
    TBoardView* pbBoard = nullptr;
    QWidget* pbPelletB = nullptr;
    QWidget* pbPelletG = nullptr;
    TYPelletStrip* pbYPelletB = nullptr;
    TYPelletStrip* pbYPelletG = nullptr;
    TArray1<TPowerPelletControl*, PowerPelletCount> ORPellets{};
    // The last position at rest, to tell a completed action from a change under way.
    TGameState FSettled;
    // Goes before the widgets it watches and floats over.
    std::unique_ptr<TGameController> Controller;
    // Go before the controller they play through.
    std::unique_ptr<TComputerPlayer> Computer;
    bool FReplaying = false;
    std::unique_ptr<TTakeBackWalk> TakeBackWalk;
    std::unique_ptr<THint> Hint;
    // The keys over the board and the focus ring; goes first.
    std::unique_ptr<TBoardKeyboard> Keyboard;
};
