// The positions a search has reached, in a table of fixed size: a full slot is overwritten, which at
// worst lets the search walk a position twice, so the engine's memory never grows with its budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ai {

class TSeenTable {
public:
    // The most slots a table may hold: 8 bytes each, 16 MB.
    static constexpr std::size_t MaxSlots = std::size_t(1) << 21;

    // Starts a new search of at most `nodes` positions: the table grows (never beyond MaxSlots) to
    // twice that, and forgets what earlier searches reached.
    void Start(long long nodes);
    // Records a position's key; false when this search has reached it already.
    bool Insert(std::uint64_t key);
    std::size_t Slots() const { return FSlots.size(); }

private:
    // A slot keeps the key's upper 48 bits and the search's generation in the lower 16, so that a
    // new search needs no clearing: slots of other generations are free.
    std::vector<std::uint64_t> FSlots;
    std::uint64_t FGeneration = 0;
};

} // namespace ai
