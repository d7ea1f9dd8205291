// The rules fuzzer: its input is a generator seed and a sequence of player commands, applied through
// the game's commands with every rule checked after each one; a broken rule aborts with its story.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CheckedPlayer.h"

namespace {
constexpr std::size_t MaxCommands = 4096;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    std::uint32_t seed;
    std::memcpy(&seed, data, sizeof seed);
    TCheckedPlayer player(seed);
    const std::size_t end = std::min(size, 4 + 2 * MaxCommands);
    for (std::size_t i = 4; i + 1 < end; i += 2)
        if (!player.Apply(data[i], data[i + 1])) {
            std::fprintf(stderr, "A rule was broken: %s\n", player.Failure.c_str());
            std::abort();
        }
    return 0;
}
