// TTorvellaMain: the game's main window. It holds the frame, the title bar, the buttons, the
// counters, the options and the overlays, and the board area, to which it talks only through the
// board area's interface. It lays the board out after resizing and shows the game's counters.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "MessageSink.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class TAboutOverlay;
class TArtworkBox;
class TBoardArea;
class TClientArea;
class TDealEntry;
class TGameHistory;
class TGameFiles;
class TMessageForm;
class TReplayBar;
class TRulesOverlay;
class TScaledLayout;
class TTitleBar;
struct TBoardMessage;
struct TGameRecord;
struct TGameToResume;

class TTorvellaMain : public QWidget, private IMessageSink {
    Q_OBJECT
public:
    static constexpr int MinWidth = 360;
    static constexpr int MinHeight = 250;
    static constexpr int ResizeDelay = 100; // ms of quiet after resizing before the board is laid out

    TTorvellaMain();
    ~TTorvellaMain() override;

    // Where the game's messages go; by default the game's own message box, made on first use.
    void SetMessageSink(IMessageSink* sink) { FMessageSink = sink; }
    // Where « Enregistrer la partie… » and « Ouvrir une partie… » take their path: by default the
    // desktop's file dialog; an empty path gives up.
    using TFileChooser = std::function<QString(bool save)>;
    void SetFileChooser(TFileChooser chooser) { FFileChooser = std::move(chooser); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // --- Start-up and layout -----------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormResize();
    // Puts a window maximised by its own button back to maximised when found restored; true if so.
    bool KeepMaximised();
    // The layout of the board; false when it only enlarged a window below the minimum size.
    bool tResizeTimer();
    // The client area and the controls that follow it at once (the board waits for tResize).
    void PlaceClient(QSize outer);
    // The client area inside the frame of a window of that size.
    static QSize ClientSize(QSize outer);
    void ScaleCheckIndicator();
    // The opponent's list, open, as wide as its longest level needs.
    void FitOpponentList();

    // --- What the game's state shows: the counters, "Annuler" and « Indice » -------------------------
    void ShowControlsState();
    // The same without keeping the game: a message given in the middle of a rule shows over the
    // state the rule has reached, which is not yet one to resume from.
    void ShowControls();

    // --- Handlers ------------------------------------------------------------------------------------
    void FormActivate();
    void FormDeactivate();
    void btnPlayClick();
    void btnUndoClick();
    void cbAnimationChange(bool checked);
    void cbOpponentChange(int index);
    void rAboutClick();
    void btnRulesClick();
    void btnHintClick();

    // The overlays are built on their first showing: the first frame shows neither.
    TAboutOverlay* AboutOverlay();
    TRulesOverlay* RulesOverlay();

    // --- The game's files, numbered deals and the replay (MainGameFiles.cpp) ---------------------------
    void CreateFileControls();
    void ResumeAtStart();
    // Hands the game in progress to the state file's writer (never a replay's position).
    void KeepGame();
    void ShowDealNumber();
    // The menu's commands that need a game, offered or not: their keys follow them.
    void ShowFileCommands();
    void rMenuClick();
    void SaveGameClick();
    void OpenGameClick();
    void DealNumberClick();
    void DealNumberConfirmed(const QString& text);
    void ReplayLastClick();
    // Shows a record; asked while the board is busy (the computer's action on its way), once it rests.
    void OpenReplay(const TGameRecord& record);
    void OpenPendingReplay();
    void CloseReplay();
    void ResumeHereClick();
    void PlayOn(const TGameToResume& game, const TGameRecord& record);
    // No action, pellet use or take-back under way: the board can be put aside for a replay.
    bool AtRest() const;
    // The history of the game played: the board's, or during a replay the game's put aside.
    const TGameHistory& PlayedHistory() const;
    // The replay's controls and the deal number's entry are built on their first showing.
    TReplayBar* ReplayBar();
    TDealEntry* DealEntry();
    QString ChooseFile(bool save);

    void CreateControls();
    void CreateBoard();
    // The controls' keys, each shown in its control's tooltip.
    void CreateShortcuts();
    void ShowBoardMessage(TBoardMessage& message);
    int ShowMsg(const std::string& text, TMsgType kind) override;
    // A message of the window's own (files, the deal entry): the board holds while it is shown.
    int ShowOwnMsg(const std::string& text, TMsgType kind);

    // --- Controls ------------------------------------------------------------------------------------
    TClientArea* FClient;
    TScaledLayout* slResize;
    TTitleBar* rTitleBar;
    QPushButton* btnPlay;
    TArtworkBox* rPlay;
    QPushButton* btnUndo;
    TArtworkBox* rUndo;
    QPushButton* btnRules;
    TArtworkBox* rRules;
    QPushButton* btnHint;
    TArtworkBox* rHint;
    QCheckBox* cbAnimation;
    QComboBox* cbOpponent; // "Deux joueurs" or a level of the computer
    QLabel* lNbActionsB;
    QLabel* lNbActionsG;
    TBoardArea* FBoard;
    TAboutOverlay* slAbout = nullptr;
    TRulesOverlay* slRules = nullptr;
    QTimer* tResize;

    std::unique_ptr<TGameFiles> FFiles;
    TReplayBar* FReplay = nullptr;
    TDealEntry* FDealEntry = nullptr;
    QMenu* FFileMenu = nullptr; // built on its first showing
    QAction* aSaveGame = nullptr;
    QAction* aOpenGame = nullptr;
    QAction* aDealNumber = nullptr;
    QAction* aReplayLast = nullptr;
    // The game put aside while a replay is on the board, to go back to it.
    std::unique_ptr<TGameToResume> FBeforeReplay;
    std::unique_ptr<TGameRecord> FPendingReplay; // a replay asked for while the board was busy
    TFileChooser FFileChooser;

    IMessageSink* FMessageSink = nullptr;
    TMessageForm* FMessageForm = nullptr;
    bool FShown = false;
};
