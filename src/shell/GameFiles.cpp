// The storage calls of the window: resuming at start, keeping the game in progress, saving, opening.
#include "GameFiles.h"

#include <QDateTime>

#include "CurrentGame.h"
#include "GameFile.h"
#include "RecordHeaders.h"

namespace {

// Ties the board's game to its stored record. Record, and through it Keep, as well as LastRecord
// on a board, first run FollowDeal, which detects a new deal by its count, number or doors and
// then moves the start date, side and opponent to the FLast fields. Resumed fills the current
// fields from a loaded record, so it must run before the next FollowDeal for that game to keep its
// date.
TOpponentSetting Setting(TOpponent opponent, int computerSide, bool computerWaits = false)
{
    const std::string level = OpponentLevelName(opponent);
    return TOpponentSetting{level, level.empty() ? 0 : computerSide, computerWaits};
}

} // namespace

TGameToResume TGameFiles::ToResume(const TGameState& state, const TGameHistory& history, const TGameRecord& record)
{
    const TOpponentSetting setting = RecordOpponent(record);
    // With no turn in the history the computer gets no side, whatever the record says.
    const int side = history.TurnCount() > 0 ? setting.ComputerSide : 0;
    // The computer waits where the record left it, not at a position before that end.
    const bool waits = setting.ComputerWaits && history.Game() == record.Game;
    return TGameToResume{state, history, OpponentNamed(setting.Level), side, waits};
}

std::optional<TGameToResume> TGameFiles::LoadCurrent()
{
    std::optional<TRecordReading> read = ::LoadCurrent();
    if (!read)
        return std::nullopt;
    Resumed(read->Record);
    return ToResume(read->State, read->History, read->Record);
}

void TGameFiles::Resumed(const TGameRecord& record)
{
    FStarted = record.Date;
    FComputerSide = RecordOpponent(record).ComputerSide;
    FOpponent = OpponentNamed(RecordOpponent(record).Level);
    FDealNumber = record.Game.DealNumber;
    FDoors = record.Game.Doors;
    // Makes the next FollowDeal adopt the history's deal count, which is unknown here.
    FResumedDeal = true;
}

void TGameFiles::FollowDeal(const TBoardArea& board, TOpponent opponent)
{
    const TGameHistory& history = board.Game().History();
    const TPlayedGame& game = history.Game();
    // A resumed history counts its deals its own way; the same board dealt again is a new game too.
    if (FResumedDeal && game.DealNumber == FDealNumber && game.Doors == FDoors)
        FDealCount = history.DealCount();
    FResumedDeal = false;
    // The count catches the same number and doors dealt twice: a count going from 3 to 4 is a new
    // game.
    if (history.DealCount() != FDealCount || game.DealNumber != FDealNumber || game.Doors != FDoors) {
        // Saved before the lines below overwrite them; FOpponent still holds the opponent of the
        // previous call.
        FLastStarted = FStarted;
        FLastComputerSide = FComputerSide;
        FLastOpponent = FOpponent;
        FStarted = RecordDate(QDateTime::currentDateTime());
        FDealNumber = game.DealNumber;
        FDoors = game.Doors;
        FDealCount = history.DealCount();
        FComputerSide = 0;
    }
    // A side of 0 leaves the last one in place, so a game keeps its computer side after the board
    // stops reporting one.
    if (board.ComputerSide() != 0)
        FComputerSide = board.ComputerSide();
    FOpponent = opponent;
}

void TGameFiles::Keep(const TBoardArea& board, TOpponent opponent)
{
    const TGameHistory& history = board.Game().History();
    const bool waits = board.ComputerWaits();
    // Nothing that the record depends on has changed since the last one kept, so no new one is
    // built.
    if (history.Revision() == FKeptRevision && FKeptOpponent == opponent && FKeptWaits == waits)
        return;
    if (board.State().GameMode == ModeNoGame)
        return; // before the first deal there is no game to keep
    FKeptRevision = history.Revision();
    FKeptOpponent = opponent;
    FKeptWaits = waits;
    FWriter.Keep(Record(board, opponent));
}

void TGameFiles::Flush()
{
    FWriter.Flush();
}

TGameRecord TGameFiles::Record(const TBoardArea& board, TOpponent opponent)
{
    FollowDeal(board, opponent);
    return RecordOf(board.Game().History().Game(), Setting(opponent, FComputerSide, board.ComputerWaits()), FStarted);
}

TGameRecord TGameFiles::LastRecord(const TBoardArea& board)
{
    // Passing FOpponent back leaves the opponent as it was while a new deal is still noticed.
    FollowDeal(board, FOpponent);
    return LastRecord(board.Game().History());
}

TGameRecord TGameFiles::LastRecord(const TGameHistory& history) const
{
    return RecordOf(history.LastGame(), Setting(FLastOpponent, FLastComputerSide), FLastStarted);
}

std::string TGameFiles::Save(const QString& path, const TGameRecord& record) const
{
    return SaveGame(path, record).Error;
}

// Unlike LoadCurrent, this leaves the remembered deal alone; Resumed is a separate call.
TRecordReading TGameFiles::Open(const QString& path) const
{
    return OpenGame(path);
}
