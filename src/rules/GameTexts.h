// The game's own French texts, shared by the rules and whoever shows them.
#pragma once

#include <string_view>

namespace GameTexts {
inline constexpr const char* AbandonQuestion = "Abandonner la partie ?";
inline constexpr const char* NoActionSelectOther = "Ce pion n'a pas d'actions possibles.\r\nSélectionnez l'autre";
inline constexpr const char* NoActionMustUndo =
    "Ce pion n'a plus d'actions possibles.\r\nIl faut annuler au moins la dernière action";
inline constexpr const char* Wins = " gagne";
inline constexpr const char* SideWord[3] = {"", "bleu", "vert"};

// The game's own texts, shown exactly as written here, spaces included, wherever they appear: French
// spacing leaves them alone.
inline constexpr std::string_view AsWritten[] = {AbandonQuestion, NoActionSelectOther, NoActionMustUndo};
} // namespace GameTexts
