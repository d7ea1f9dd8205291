// The replay's navigation over a record's entries, counted across turns from the deal.
#include "ReplayNavigator.h"

// Flattens the turns of a record into one running count, FShown, from which the next entry, its
// animation and the position are worked out. Start comes first and opens at the end.
void TReplayNavigator::Start(const TGameRecord& record)
{
    FRecord = record;
    FCount = EntryCount(record.Game);
    FShown = FCount;
}

const TPlayed* TReplayNavigator::NextEntry(int* side) const
{
    std::size_t skip = FShown;
    for (const TPlayedTurn& turn : FRecord.Game.Turns) {
        // With turns of 3 and 2 entries and FShown 4, skip drops to 1: the second turn's second
        // entry.
        if (skip < turn.Played.size()) {
            if (side != nullptr)
                *side = turn.Side;
            return &turn.Played[skip];
        }
        skip -= turn.Played.size();
    }
    return nullptr;
}

bool TReplayNavigator::NextAnimates() const
{
    const TPlayed* next = NextEntry();
    if (next == nullptr || (next->Kind != TPlayedKind::Move && next->Kind != TPlayedKind::Turn))
        return false;
    return !(FShown + 1 == FCount && FRecord.Game.End == TPlayedEnd::Won);
}

std::optional<TRecordPosition> TReplayNavigator::PositionAt(std::size_t entries) const
{
    return RecordPosition(FRecord.Game, entries);
}
