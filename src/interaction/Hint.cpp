// The hint's search, the first action of its turn shown for a moment, and what takes it away.
#include "Hint.h"

#include <chrono>

namespace {

// The position the pointer's hover leaves as it is: what the search looked at.
TGameState AtRest(const TGameState& state)
{
    TGameState rest = state;
    rest.PendingAction = TAction{};
    return rest;
}

} // namespace

THint::THint(TTorvellaGame& game, TGameController& controller, QObject* parent)
    : QObject(parent)
    , FGame(game)
    , FController(controller)
    , FSeeds(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
    FShowTimer.setSingleShot(true);
    FShowTimer.setInterval(ShowTime);
    connect(&FShowTimer, &QTimer::timeout, this, &THint::TimeUp);
    connect(&FController, &TGameController::StateChanged, this, &THint::GameChanged);
}

void THint::Ask(int side)
{
    FAsked = AtRest(FGame.State());
    FSide = side;
    FSearch.Start(FAsked, side, Level, FSeeds());
}

void THint::Cancel()
{
    FSearch.Cancel();
    FShowTimer.stop();
    FShown.reset();
    FController.EndHint();
}

void THint::SearchDone(ai::TEngineTurn turn)
{
    // The board has moved on since: that answer is no longer a hint.
    if (!(AtRest(FGame.State()) == FAsked))
        return;
    if (turn.Outcome == ai::TOutcome::Blocked) {
        emit NoTurn();
        return;
    }
    if (turn.Outcome != ai::TOutcome::Turn || turn.Actions.empty())
        return;
    const ai::TEngineAction& first = turn.Actions.front();
    FController.ShowHint(first.Cell, first.Action, first.Pawn, first.PowerPellet);
    if (!FController.HintShown())
        return;
    FShown = TShownHint{first.Action, first.Cell, first.Pawn, first.PowerPellet};
    FShowTimer.start();
    emit HintShown();
}

void THint::GameChanged()
{
    // A command took the hint away.
    if (FShown && !FController.HintShown()) {
        FShowTimer.stop();
        FShown.reset();
    }
}

void THint::TimeUp()
{
    FShown.reset();
    FController.EndHint();
}
