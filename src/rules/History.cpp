// Following the game: turns, entries, undos left out when exact, and turns taken back.
#include "History.h"

#include <atomic>

namespace {

// One count for every history of the process: a history rebuilt from a record or made anew never
// reads a revision that another has read, and a copy reads its original's until either changes.
std::uint64_t NextRevision()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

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
    FRevision = NextRevision();
    ++FDealCount;
    if (!FGame.Turns.empty()) {
        if (FGame.End != TPlayedEnd::Won)
            FGame.End = TPlayedEnd::Abandoned;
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
    FRevision = NextRevision();
    FTurnStarts.push_back(before);
    FTurnStarts.back().PendingAction = TAction{};
    FGame.Turns.push_back({side, {}});
    FBefore.emplace_back();
}

void TGameHistory::AddSelection(int pawn, int from)
{
    FRevision = NextRevision();
    if (FGame.Turns.empty())
        return;
    std::vector<TPlayed>& played = FGame.Turns.back().Played;
    std::vector<TBefore>& before = FBefore.back();
    // A selection made before another one leaves nothing the second does not set again; back to
    // the pawn current before them, both leave nothing at all.
    if (!played.empty() && played.back().Kind == TPlayedKind::Select) {
        if (before.back().SelectedFrom == pawn) {
            played.pop_back();
            before.pop_back();
        } else {
            played.back().Pawn = pawn;
        }
        return;
    }
    TPlayed entry;
    entry.Pawn = pawn;
    played.push_back(entry);
    before.push_back({0, 0, false, from});
}

void TGameHistory::Selected(const TGameState& state, int pawn)
{
    AddSelection(pawn, state.CurPawn);
}

void TGameHistory::ActionStarting(const TGameState& state)
{
    FStarting = {state.CurPawn, VisiblePellets(state), state.UndoEnabled, -1};
}

void TGameHistory::ActionDone(const TGameState& state, int powerPellet)
{
    if (FGame.Turns.empty() || FGame.End == TPlayedEnd::Won)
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
    AddEntry(entry);
}

void TGameHistory::PelletCancelled(const TGameState& state, int powerPellet)
{
    // Only when it turned « Annuler » off: otherwise it left nothing to replay.
    if (FGame.Turns.empty() || !FStarting.UndoEnabled)
        return;
    TPlayed entry;
    entry.Kind = TPlayedKind::PowerPellet;
    entry.Pawn = state.CurPawn;
    entry.PowerPellet = powerPellet;
    AddEntry(entry);
}

void TGameHistory::AddEntry(const TPlayed& entry)
{
    FRevision = NextRevision();
    std::vector<TPlayed>& played = FGame.Turns.back().Played;
    std::vector<TBefore>& before = FBefore.back();
    TBefore check = FStarting;
    // The pawn's selection is part of the action: replaying the action selects it again.
    if (entry.Pawn != 0 && !played.empty() && played.back().Kind == TPlayedKind::Select
        && played.back().Pawn == entry.Pawn) {
        check.SelectedFrom = before.back().SelectedFrom;
        played.pop_back();
        before.pop_back();
    }
    played.push_back(entry);
    before.push_back(check);
}

void TGameHistory::Undone(const TGameState& state)
{
    FRevision = NextRevision();
    if (FGame.Turns.empty())
        return;
    std::vector<TPlayed>& played = FGame.Turns.back().Played;
    std::vector<TBefore>& before = FBefore.back();
    auto cancelled = [](const TPlayed& p) { return p.Kind == TPlayedKind::PowerPellet && p.Steps == 0; };
    auto gaveBack = [&](const TBefore& check) {
        return check.CurPawn == state.CurPawn && check.Visible == VisiblePellets(state)
               && check.UndoEnabled == state.UndoEnabled;
    };
    // The undone action is the last entry that made a record and whose record is still there: the
    // last one but the selections after it, or before it the actions taken back by undos kept as
    // entries. The undo gave back the state before it, or, when pellet uses that turned nothing came
    // just before it, the state before them; then the action goes with everything after it, so that
    // uses and undos repeated in a turn do not make its line grow without end.
    std::size_t last = played.size();
    for (int undos = 0; last > 0; --last) {
        const TPlayed& entry = played[last - 1];
        if (entry.Kind == TPlayedKind::Undo)
            ++undos;
        else if (entry.Kind != TPlayedKind::Select && !cancelled(entry) && undos-- == 0)
            break;
    }
    if (last > 0) {
        std::size_t first = last - 1;
        while (!gaveBack(before[first]) && first > 0 && cancelled(played[first - 1]))
            --first;
        if (gaveBack(before[first])) {
            const int pawn = played[first].Pawn;
            const int from = before[first].SelectedFrom;
            played.resize(first);
            before.resize(first);
            if (from >= 0)
                AddSelection(pawn, from);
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
    FRevision = NextRevision();
    if (FGame.Turns.empty())
        return;
    FGame.End = TPlayedEnd::Won;
    FGame.Winner = side;
}

TGameState TGameHistory::TakeBackTurn()
{
    FRevision = NextRevision();
    TGameState start = std::move(FTurnStarts.back());
    FTurnStarts.pop_back();
    FGame.Turns.pop_back();
    FBefore.pop_back();
    return start;
}
