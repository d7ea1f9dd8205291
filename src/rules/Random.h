// The generator that deals boards and the mapping of a draw to a range, both fully specified here,
// so that a seed or a deal number deals the same board with every compiler and standard library.
#pragma once

#include <cstdint>
#include <random>

// The 32-bit Mersenne Twister: the C++ standard fixes every output of it for a given seed.
using TGenerator = std::mt19937;

// A uniform integer from 0 to n - 1, for 1 <= n <= 2^31 - 1. One 32-bit draw x maps to (x * n) >> 32;
// the products whose low 32 bits fall below 2^32 mod n would favour some results, so such a draw is
// thrown away and the next one taken (Lemire's method). We keep the mapping in our own code because
// std::uniform_int_distribution maps draws differently from one standard library to another;
// this one is the mapping GCC's library uses, so the boards dealt before it was ours are unchanged.
inline int Random(TGenerator& generator, int n)
{
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    auto draw = [&generator, range] {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(generator())) * range;
    };
    std::uint64_t product = draw();
    if (static_cast<std::uint32_t>(product) < range) {
        const std::uint32_t biased = static_cast<std::uint32_t>(-range) % range; // 2^32 mod n
        while (static_cast<std::uint32_t>(product) < biased)
            product = draw();
    }
    return static_cast<int>(product >> 32);
}
