// Test support: the record of a game of many turns that the rules accept, in progress. Both sides
// turn the cell next to their start cells, round and round, turn after turn, on deal 48213.
#pragma once

#include <string>

inline std::string LongGameText(std::size_t turns)
{
    std::string text = "torvella-partie 1\ndate: 2025-03-02 14:05\ndonne: 48213\n"
                       "portes: 00040404060202010200 00010500020402020004 04040402040406020405 00020001040102040002 "
                       "00020402040005040102 00010400020104010402 00010102000202020004 04030200040202000400 "
                       "04020100020202010501 00010100000000010000\n"
                       "bleu: personne\nvert: ordinateur moyen\nouverture: bleu\n";
    for (std::size_t n = 1; n <= turns; ++n)
        text += std::to_string(n) + (n % 2    ? ". bleu B1:b1g B1:b1g B2:b1g\n"
                                     : n == 2 ? ". vert V2:i8g V2:i8g V2:i8g V1:i8g\n"
                                              : ". vert V2:i8g V2:i8g V1:i8g\n");
    return text + "fin: en cours\n";
}
