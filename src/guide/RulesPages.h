// The pages of the rules panel: a title and a few paragraphs each, in the game's own French words.
#pragma once

#include <QString>

namespace RulesPages {
// The pages in their order, from 1.
enum TPage : int {
    Goal = 1,
    NewGame,
    Doors,
    ChoosePawn,
    Zones,
    TurnCell,
    MovePawn,
    BothPawns,
    WorkedTurn,
    Undo,
    YellowPellets,
    PowerPellets,
    OrangeOrRed,
    Win,
    Computer,
};
constexpr int Count = Computer;

// Page 1 to Count, with French spacing.
QString Title(int page);
QString Text(int page);
// "3 / 15"
QString Indicator(int page);
} // namespace RulesPages
