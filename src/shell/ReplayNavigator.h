// Where a replay stands in its record, and what each of its controls leads to: the navigation alone,
// without widgets, so that the replay bar only shows it and the board only plays it.
#pragma once

#include <cstddef>
#include <optional>

#include "Record.h"
#include "RecordReplay.h"

class TReplayNavigator {
public:
    // A record read or written by the rules, shown at its last entry.
    void Start(const TGameRecord& record);
    const TGameRecord& Record() const { return FRecord; }

    // Entries shown, from 0 (the dealt board) to Count().
    std::size_t Shown() const { return FShown; }
    std::size_t Count() const { return FCount; }
    bool AtStart() const { return FShown == 0; }
    bool AtEnd() const { return FShown == FCount; }

    // The entry after the position shown and the side that plays it; nullptr at the end.
    const TPlayed* NextEntry(int* side = nullptr) const;
    // The next entry can be played on the board with its animation: a move or a turn that does not
    // end the game (the winning move is shown, not played again, so that no new board is dealt).
    bool NextAnimates() const;
    // The board after the first `entries` entries, and its history.
    std::optional<TRecordPosition> PositionAt(std::size_t entries) const;
    void SetShown(std::size_t entries) { FShown = entries < FCount ? entries : FCount; }

    // « Reprendre ici » plays on from the position shown: not from the winning move.
    bool MayResume() const { return !(AtEnd() && FRecord.Game.End == TPlayedEnd::Won); }
    // Playing on from here leaves out the rest of the record.
    bool DropsRest() const { return !AtEnd(); }

private:
    TGameRecord FRecord;
    std::size_t FCount = 0;
    std::size_t FShown = 0;
};
