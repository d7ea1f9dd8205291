// The pages of the rules panel: a title and a few sentences each, in the game's own French words.
#pragma once

#include <QString>

namespace RulesPages {
constexpr int Count = 7;

// Page 1 to Count.
QString Title(int page);
QString Text(int page);
// "3 / 7"
QString Indicator(int page);
} // namespace RulesPages
