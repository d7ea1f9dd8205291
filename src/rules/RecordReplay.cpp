// Replaying entries: the clicks of each kind of entry, and the checks that the rules took them.
#include "RecordReplay.h"

#include "DealNumber.h"
#include "RecordNotation.h"
#include "RecordTexts.h"

std::size_t EntryCount(const TPlayedGame& game)
{
    std::size_t count = 0;
    for (const TPlayedTurn& turn : game.Turns)
        count += turn.Played.size();
    return count;
}

std::optional<TRecordPosition> RecordPosition(const TPlayedGame& game, std::size_t entries)
{
    TReplayGame replay;
    if (!replay.Deal(game.DealNumber, game.Doors).empty())
        return std::nullopt;
    for (const TPlayedTurn& turn : game.Turns)
        for (const TPlayed& entry : turn.Played) {
            if (entries == 0)
                return TRecordPosition{replay.State(), replay.Game().History()};
            --entries;
            if (!replay.Play(entry, turn.Side).empty())
                return std::nullopt;
        }
    if (entries > 0)
        return std::nullopt;
    return TRecordPosition{replay.State(), replay.Game().History()};
}

int TReplayGame::TSink::ShowMsg(const std::string&, TMsgType kind)
{
    if (kind == mtFlag && Owner != nullptr)
        Owner->FAtWin = Owner->FGame.State(); // the winning move is recorded; the next deal follows
    return mrYes;
}

TReplayGame::TReplayGame() : FGenerator(1), FGame(FGenerator, FSink)
{
    FSink.Owner = this;
    FGame.SetAnimations(false);
}

std::string TReplayGame::Deal(int dealNumber, const TDoors& doors)
{
    if (dealNumber != 0) {
        FGame.PlayNumberedDeal(dealNumber);
        return FGame.State().Doors == doors && FGame.State().DealNumber == dealNumber ? "" : RecordTexts::GridNotDeal;
    }
    if (!IsPlayableGrid(doors))
        return RecordTexts::BadGrid;
    FGame.DealDoors(doors);
    return {};
}

bool TReplayGame::Select(int pawn)
{
    if (FGame.State().CurPawn == pawn)
        return true;
    FGame.PointPawn(pawn);
    FGame.FormMouseDown();
    return FGame.State().CurPawn == pawn;
}

std::string TReplayGame::Play(const TPlayed& entry, int side)
{
    if (Won())
        return RecordTexts::AlreadyWon;
    const TGameState& s = FGame.State();
    if (entry.Kind == TPlayedKind::Undo) {
        const int mode = s.GameMode;
        if (mode != ModeBlue && mode != ModeGreen)
            return RecordTexts::ImpossibleAction;
        const std::size_t before = s.Players[mode].Actions.size();
        FGame.btnUndoClick();
        return s.Players[mode].Actions.size() + 1 == before ? "" : RecordTexts::ImpossibleAction;
    }
    if (entry.Kind != TPlayedKind::Yellow && !Select(entry.Pawn))
        return RecordTexts::ImpossibleAction;
    if (entry.Kind == TPlayedKind::Select)
        return {};

    const std::size_t before = s.Players[side].Actions.size();
    switch (entry.Kind) {
    case TPlayedKind::Yellow:
        FGame.pbYPelletClick(side);
        break;
    case TPlayedKind::Move:
        FGame.PointZone(entry.Cell, ActionMove);
        FGame.FormMouseDown();
        break;
    case TPlayedKind::Turn:
        FGame.PointZone(entry.Cell, entry.Direction);
        FGame.FormMouseDown();
        break;
    default: { // a power pellet: armed, a press per step, clicked again to end the use
        FGame.rPelletClick(entry.PowerPellet);
        if (s.PelletInUse != entry.PowerPellet)
            return RecordTexts::ImpossibleAction;
        for (int step = 0; step < entry.Steps; ++step) {
            const int counted = s.PendingAction.Pellet;
            FGame.PointZone(entry.Cell, entry.Direction);
            FGame.FormMouseDown();
            while (FGame.tRepeatTimer(false)) {
            }
            if (s.PendingAction.Pellet == counted)
                return RecordTexts::ImpossibleAction;
        }
        FGame.rPelletClick(entry.PowerPellet);
        if (entry.Steps == 0) // nothing recorded: the history alone says what happened
            return s.PelletInUse == 0 && s.Players[side].Actions.size() == before && !s.UndoEnabled
                           && LastEntryIs(entry) ? "" : RecordTexts::ImpossibleAction;
        break;
    }
    }
    // Taken: one more record for the side, and the history holds the very entry (a yellow pellet
    // picked up or not, the steps and the pellet of a power pellet's use).
    if (!Won() && FGame.State().Players[side].Actions.size() != before + 1)
        return RecordTexts::ImpossibleAction;
    // Earlier builds marked a winning move as picking up the yellow pellet the action before it had
    // left: the game such a file holds still opens, its winning move plain.
    if (Won() && entry.Kind == TPlayedKind::Move && entry.PicksYellow) {
        TPlayed plain = entry;
        plain.PicksYellow = false;
        return LastEntryIs(plain) ? "" : RecordTexts::ImpossibleAction;
    }
    return LastEntryIs(entry) ? "" : RecordTexts::ImpossibleAction;
}

bool TReplayGame::LastEntryIs(const TPlayed& entry) const
{
    const std::vector<TPlayedTurn>& turns = Played().Turns;
    return !turns.empty() && !turns.back().Played.empty() && turns.back().Played.back() == entry;
}
