// TTorvellaMain: the game's main window. It holds the game, the board's geometry and every control,
// lays the board out after resizing, and shows the game's state on its controls.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "AboutOverlay.h"
#include "ArtworkBox.h"
#include "BoardGeometry.h"
#include "BoardView.h"
#include "ClientArea.h"
#include "ComputerPlayer.h"
#include "Game.h"
#include "GameController.h"
#include "MessageSink.h"
#include "PowerPelletControl.h"
#include "Random.h"
#include "RulesOverlay.h"
#include "ScaledLayout.h"
#include "TitleBar.h"
#include "TitleGlyph.h"
#include "YPelletStrip.h"

class TTorvellaMain : public QWidget, private IMessageSink {
    Q_OBJECT
public:
    static constexpr int MinWidth = 360;
    static constexpr int MinHeight = 250;
    static constexpr int ResizeDelay = 100; // ms of quiet after resizing before the board is laid out

    TTorvellaMain();
    ~TTorvellaMain() override;

    // The message box that the game's messages go to (none: every message is answered Cancel).
    void SetMessageSink(IMessageSink* sink) { FMessageSink = sink; }
    IMessageSink& Messages() { return *this; }

    const TBoardGeometry& Geometry() const { return FGeometry; }
    TClientArea* ClientArea() const { return FClient; }

    // --- Start-up and layout -----------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormResize();
    // Puts a window maximised by its own button back to maximised when found restored; true if so.
    bool KeepMaximised();
    // The layout of the board; false when it only enlarged a window below the minimum size.
    bool tResizeTimer();
    // The board's geometry from the board area's present size, and everything that follows it.
    void LayoutBoard();
    void LayoutYPellets(int side);

    // --- What the game's state shows -----------------------------------------------------------------
    // Counters, undo, power pellets (visibility, cursor), yellow strips (cursor, width, left).
    void ShowControlsState();
    // The controls and the whole board.
    void ShowGameState();

    // --- Handlers ------------------------------------------------------------------------------------
    void FormActivate();
    void FormDeactivate();
    void FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                       bool doubleClick, QPointF pos);
    void FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);
    void FormMouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);
    void FormMouseLeave();
    void btnPlayClick();
    void btnUndoClick();
    void cbAnimationChange(bool checked);
    void cbOpponentChange(int index);
    void rPelletClick(int index);
    void pbYPelletClick(int side);
    void rAboutClick();
    void btnRulesClick();

    // --- The game ------------------------------------------------------------------------------------
    TGenerator Generator;
    TTorvellaGame Game;
    QTimer tResize;

    // --- Controls ------------------------------------------------------------------------------------
    TScaledLayout* slResize;
    TTitleBar* rTitleBar;
    QPushButton* btnPlay;
    TArtworkBox* rPlay;
    QPushButton* btnUndo;
    TArtworkBox* rUndo;
    QPushButton* btnRules;
    TArtworkBox* rRules;
    QCheckBox* cbAnimation;
    QComboBox* cbOpponent; // "Deux joueurs" or a level of the computer
    QLabel* lNbActionsB;
    QLabel* lNbActionsG;
    TBoardView* pbBoard;
    QWidget* pbPelletB;
    QWidget* pbPelletG;
    TYPelletStrip* pbYPelletB;
    TYPelletStrip* pbYPelletG;
    TArray1<TPowerPelletControl*, PowerPelletCount> ORPellets{};
    TAboutOverlay* slAbout;
    TRulesOverlay* slRules;
    // Plays the game with the mouse over the board: hover, actions, their animations, pellets, undo.
    // Owned here so that it goes before the widgets it watches and floats over.
    std::unique_ptr<TGameController> Controller;
    // Plays the other side when cbOpponent names a level; goes before the controller it plays through.
    std::unique_ptr<TComputerPlayer> Computer;

signals:
    // The board has been laid out at a new size: zones and floating pictures follow it.
    void LayoutChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int ShowMsg(const std::string& text, TMsgType kind) override;

    void CreateControls();
    void CreateController();
    void CreatePowerPellets();
    // The client area and the controls that follow it at once (the board waits for tResize).
    void PlaceClient(QSize outer);
    void ScaleCheckIndicator();
    TYPelletStrip* Strip(int side) const { return side == 1 ? pbYPelletB : pbYPelletG; }

    TBoardGeometry FGeometry;
    TClientArea* FClient;
    IMessageSink* FMessageSink = nullptr;
    bool FShown = false;
};
