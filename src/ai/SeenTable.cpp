// A transposition table with four-slot buckets and replacement.
#include "SeenTable.h"

#include <algorithm>

namespace ai {

namespace {
constexpr std::uint64_t GenerationBits = 0xFFFF;
constexpr std::size_t MinSlots = 1024;
constexpr std::size_t Probes = 4;
} // namespace

void TSeenTable::Start(long long nodes)
{
    std::size_t wanted = MinSlots;
    while (wanted < MaxSlots && static_cast<long long>(wanted) < 2 * nodes)
        wanted *= 2;
    if (wanted > FSlots.size()) {
        FSlots.assign(wanted, 0);
        FSlots.shrink_to_fit();
        FGeneration = 0;
    }
    if (++FGeneration > GenerationBits) {
        std::ranges::fill(FSlots, 0);
        FGeneration = 1;
    }
}

bool TSeenTable::Insert(std::uint64_t key)
{
    const std::uint64_t stored = (key & ~GenerationBits) | FGeneration;
    const std::size_t mask = FSlots.size() - 1;
    std::size_t free = FSlots.size();
    for (std::size_t k = 0; k < Probes; ++k) {
        const std::size_t at = (key + k) & mask;
        if (FSlots[at] == stored)
            return false;
        if (free == FSlots.size() && (FSlots[at] & GenerationBits) != FGeneration)
            free = at;
    }
    // A full bucket gives up one of its keys, chosen by the new key.
    FSlots[free != FSlots.size() ? free : (key + (key >> 62)) & mask] = stored;
    return true;
}

} // namespace ai
