// The generator that deals boards; its owner seeds it once per run, tests seed it at will.
#pragma once

#include <random>

using TGenerator = std::mt19937;

// A uniform integer from 0 to n - 1.
inline int Random(TGenerator& generator, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}
