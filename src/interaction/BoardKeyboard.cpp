// The board's keys: which key events are the board's, the ring's moves, and the actions they make.
#include "BoardKeyboard.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <utility>

TBoardKeyboard::TBoardKeyboard(const TTorvellaGame& game, TGameController& controller,
                               const TBoardGeometry& geometry, QWidget& area, QWidget& board)
    : FGame(game)
    , FController(controller)
    , FGeometry(geometry)
    , FArea(area)
    , FRing(new TFocusRing(&board))
{
    // Every key of the board's window reaches the board first, whatever control has the focus; a
    // list that drops down is a window of its own and keeps its keys.
    qApp->installEventFilter(this);
    connect(&FController, &TGameController::StateChanged, this, &TBoardKeyboard::Refresh);
    connect(&FController, &TGameController::ComputerTurnChanged, this, &TBoardKeyboard::Refresh);
}

TBoardKeyboard::~TBoardKeyboard()
{
    qApp->removeEventFilter(this);
}

void TBoardKeyboard::WatchPanel(QWidget* panel)
{
    FPanels.emplace_back(panel);
}

void TBoardKeyboard::SetEnabled(bool on)
{
    FEnabled = on;
    FKeyboardUsed = FKeyboardUsed && on;
    Refresh();
}

void TBoardKeyboard::SetReplay(bool on)
{
    FReplay = on;
    FKeyboardUsed = FKeyboardUsed && !on;
    Refresh();
}

bool TBoardKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !FEnabled || !TakesKeysOf(watched))
        return false;
    return KeyPressed(*static_cast<QKeyEvent*>(event));
}

bool TBoardKeyboard::TakesKeysOf(QObject* receiver) const
{
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    if (widget == nullptr || widget->window() != FArea.window() || !FArea.isVisible())
        return false;
    // The key's first delivery, to the focus widget (the window when none has the focus): never as
    // it goes on to the parents of a control that let it go (Enter after a deal number's entry).
    const QWidget* focus = QApplication::focusWidget();
    if (widget != (focus != nullptr ? focus : widget->window()))
        return false;
    // A control that takes text (the deal number) keeps its keys: Space, the arrows, Enter.
    if (widget->testAttribute(Qt::WA_InputMethodEnabled))
        return false;
    return std::none_of(FPanels.begin(), FPanels.end(),
                        [](const QPointer<QWidget>& panel) { return panel && panel->isVisible(); });
}

bool TBoardKeyboard::KeyPressed(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // A replay takes its steps' keys; the board's other keys play nothing then (the ring stays off).
    if (FReplay && modifiers == Qt::NoModifier && ReplayKeyPressed(key.key()))
        return true;
    // Shift+Tab comes as Backtab, with or without Shift, or as Tab with Shift.
    const bool backward = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    if (backward && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        Move(false);
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false; // the window's shortcuts and anything else go their way
    // A key held down acts once, as a held button clicks once; the ring's moves may repeat.
    static constexpr int Actions[] = {Qt::Key_Space, Qt::Key_L, Qt::Key_R, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Y};
    if (key.isAutoRepeat() && std::find(std::begin(Actions), std::end(Actions), key.key()) != std::end(Actions))
        return true;
    switch (key.key()) {
    case Qt::Key_Tab: Move(true); return true;
    case Qt::Key_Left: MoveToward({-1, 0}); return true;
    case Qt::Key_Right: MoveToward({1, 0}); return true;
    case Qt::Key_Up: MoveToward({0, -1}); return true;
    case Qt::Key_Down: MoveToward({0, 1}); return true;
    case Qt::Key_Space: Act(ActionSelectPawn); return true;
    case Qt::Key_L: Act(ActionTurnLeft); return true;
    case Qt::Key_R: Act(ActionTurnRight); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: Act(ActionMove); return true;
    case Qt::Key_Y: {
        const int side = FGame.State().GameMode;
        if (side == ModeBlue || side == ModeGreen)
            emit YellowPelletKey(side);
        return true;
    }
    default: return false;
    }
}

bool TBoardKeyboard::ReplayKeyPressed(int key)
{
    static constexpr std::pair<int, TReplayKey> Keys[] = {{Qt::Key_Home, TReplayKey::First},
                                                          {Qt::Key_Left, TReplayKey::Back},
                                                          {Qt::Key_Right, TReplayKey::Next},
                                                          {Qt::Key_End, TReplayKey::Last},
                                                          {Qt::Key_Escape, TReplayKey::Close}};
    const auto* found = std::find_if(std::begin(Keys), std::end(Keys), [key](const auto& k) { return k.first == key; });
    if (found == std::end(Keys))
        return false;
    emit ReplayKey(found->second);
    return true;
}

bool TBoardKeyboard::MayPlay() const
{
    const TGameState& state = FGame.State();
    return state.GameMode != ModeNoGame && !FController.ComputerTurn() && !state.Animating && !state.Repeating;
}

bool TBoardKeyboard::RingReady()
{
    if (!MayPlay())
        return false;
    const bool shown = RingShown();
    FKeyboardUsed = true;
    FPointerAtKey = QCursor::pos();
    Refresh();
    return shown && FFocus;
}

void TBoardKeyboard::Move(bool forward)
{
    if (!RingReady())
        return;
    FFocus = NextTarget(KeyTargets(FGame), *FFocus, forward);
    Refresh();
}

void TBoardKeyboard::MoveToward(QPointF direction)
{
    if (!RingReady())
        return;
    if (const auto target = TargetToward(KeyTargets(FGame), *FFocus, direction, FGeometry))
        FFocus = *target;
    Refresh();
}

void TBoardKeyboard::Act(TActionType action)
{
    if (!RingReady())
        return;
    const TKeyTarget target = *FFocus;
    if (action == ActionSelectPawn ? target.Pawn == 0 : target.Pawn != 0)
        return; // Space is for a pawn; L, R and Enter for a cell
    FController.KeyAction(target.Pawn, target.Cell, action);
    Refresh();
}

void TBoardKeyboard::PointerUsed(QPoint global, bool pressed)
{
    // The pointer takes over: the ring goes until the next key. Most moves find it gone already.
    if (!FKeyboardUsed || (!pressed && global == FPointerAtKey))
        return;
    FKeyboardUsed = false;
    FRing->hide();
}

void TBoardKeyboard::Refresh()
{
    if (!FKeyboardUsed) {
        // Played with the pointer: the next key starts from the first target.
        FFocus.reset();
        FRing->hide();
        return;
    }
    const std::vector<TKeyTarget> targets = KeyTargets(FGame);
    // The same pawn wherever it stands now, or the same cell; else the first target.
    std::optional<TKeyTarget> focus;
    if (FFocus) {
        const auto same = std::find_if(targets.begin(), targets.end(), [this](const TKeyTarget& t) {
            return FFocus->Pawn != 0 ? t.Pawn == FFocus->Pawn : t.Pawn == 0 && t.Cell == FFocus->Cell;
        });
        if (same != targets.end())
            focus = *same;
    }
    if (!focus && !targets.empty())
        focus = targets.front();
    FFocus = focus;
    if (FFocus && MayPlay() && FGeometry.SideSize > 0)
        FRing->ShowAround(FGeometry.CellToPoint(FFocus->Cell), FGeometry.SideSize);
    else
        FRing->hide();
}
