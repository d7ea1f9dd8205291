// Deal numbers: the number that seeds a deal, drawing one at random, and reading one typed by a person.
#pragma once

#include <string>
#include <string_view>

#include "Random.h"

constexpr int MinDealNumber = 1;
constexpr int MaxDealNumber = 999'999'999;

constexpr bool IsDealNumber(long long n) { return n >= MinDealNumber && n <= MaxDealNumber; }

// The generator that deals board number n: seeded with n itself.
inline TGenerator DealGenerator(int number) { return TGenerator(static_cast<TGenerator::result_type>(number)); }

// A deal number drawn uniformly from 1 to 999 999 999.
inline int RandomDealNumber(TGenerator& generator) { return MinDealNumber + Random(generator, MaxDealNumber); }

// A deal number as a person types it: digits, with spaces allowed around and between them
// ("48213", " 48 213 "). Error is empty when Number holds the number read.
struct TDealNumberEntry {
    int Number = 0;
    std::string Error; // a French sentence saying what is wrong
};
TDealNumberEntry ParseDealNumber(std::string_view text);
