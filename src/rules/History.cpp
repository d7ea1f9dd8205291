// Following the game: turns, entries, undos left out when exact, and turns taken back.
#include "History.h"

namespace {

std::uint8_t VisiblePellets(const TGameState& state)
{
    std::uint8_t bits = 0;
    for (int i = 1; i <= PowerPelletCount; ++i)
        if (state.ORPellets[i].Visible)
            bits = static_cast<std::uint8_t>(bits | (1 << (i - 1)));
    return bits;
}

} // namespace

void TGameHistory::Dealt(const TGameState& dealt)
{
    if (!FGame.Turns.empty()) {
        if (FGame.End != TGameEnd::Won)
            FGame.End = TGameEnd::Abandoned;
        FLastGame = std::move(FGame);
    }
    FGame = TPlayedGame{};
    FGame.DealNumber = dealt.DealNumber;
    FGame.Doors = dealt.Doors;
    FTurnStarts.clear();
    FBefore.clear();
}

void TGameHistory::HandOver(const TGameState& before, int side)
{
    FTurnStarts.push_back(before);
    FTurnStarts.back().PendingAction = TAction{};
    FGame.Turns.push_back({side, {}});
    FBefore.emplace_back();
}

void TGameHistory::AddSelection(int pawn, bool selected)
{
    if (FGame.Turns.empty())
        return;
    std::vector<TPlayed>& played = FGame.Turns.back().Played;
    std::vector<TBefore>& before = FBefore.back();
    // A selection made before another one leaves nothing the second does not set again.
    if (!played.empty() && played.back().Kind == TPlayedKind::Select) {
        played.back().Pawn = pawn;
        before.back().Selected = before.back().Selected || selected;
        return;
    }
    TPlayed entry;
    entry.Pawn = pawn;
    played.push_back(entry);
    before.push_back({0, 0, selected});
}

void TGameHistory::Selected(int pawn)
{
    AddSelection(pawn, true);
}

void TGameHistory::ActionStarting(const TGameState& state)
{
    FStarting = {state.CurPawn, VisiblePellets(state), false};
}

void TGameHistory::ActionDone(const TGameState& state, int powerPellet)
{
    if (FGame.Turns.empty() || FGame.End == TGameEnd::Won)
        return;
    const TAction& action = state.PendingAction;
    TPlayed entry;
    switch (action.Action) {
    case ActionYPellet:
        entry.Kind = TPlayedKind::Yellow;
        break;
    case ActionMove:
        entry.Kind = TPlayedKind::Move;
        entry.Pawn = state.CurPawn;
        entry.Cell = state.PawnCoord[state.CurPawn];
        entry.PicksYellow = action.Pellet > 0;
        break;
    default:
        entry.Kind = action.Pellet > 0 ? TPlayedKind::PowerPellet : TPlayedKind::Turn;
        entry.Pawn = state.CurPawn;
        entry.Cell = action.CellCoord;
        entry.Direction = action.Action;
        if (action.Pellet > 0) {
            entry.Steps = action.Pellet;
            entry.PowerPellet = powerPellet;
        }
        break;
    }
    std::vector<TPlayed>& played = FGame.Turns.back().Played;
    std::vector<TBefore>& before = FBefore.back();
    TBefore check = FStarting;
    // The pawn's selection is part of the action: replaying the action selects it again.
    if (entry.Pawn != 0 && !played.empty() && played.back().Kind == TPlayedKind::Select
        && played.back().Pawn == entry.Pawn) {
        check.Selected = before.back().Selected;
        played.pop_back();
        before.pop_back();
    }
    played.push_back(entry);
    before.push_back(check);
}

void TGameHistory::Undone(const TGameState& state)
{
    if (FGame.Turns.empty())
        return;
    std::vector<TPlayed>& played = FGame.Turns.back().Played;
    std::vector<TBefore>& before = FBefore.back();
    // The undone action is the last entry but the selections after it.
    std::size_t last = played.size();
    while (last > 0 && played[last - 1].Kind == TPlayedKind::Select)
        --last;
    if (last > 0 && played[last - 1].Kind != TPlayedKind::Undo) {
        const TBefore check = before[last - 1];
        if (check.CurPawn == state.CurPawn && check.Visible == VisiblePellets(state)) {
            const int pawn = played[last - 1].Pawn;
            played.resize(last - 1);
            before.resize(last - 1);
            if (check.Selected)
                AddSelection(pawn, true);
            return;
        }
    }
    TPlayed entry;
    entry.Kind = TPlayedKind::Undo;
    played.push_back(entry);
    before.push_back({});
}

void TGameHistory::Won(int side)
{
    if (FGame.Turns.empty())
        return;
    FGame.End = TGameEnd::Won;
    FGame.Winner = side;
}

TGameState TGameHistory::TakeBackTurn()
{
    TGameState start = std::move(FTurnStarts.back());
    FTurnStarts.pop_back();
    FGame.Turns.pop_back();
    FBefore.pop_back();
    return start;
}
