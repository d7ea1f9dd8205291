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
// Against the computer, a side that cannot complete any turn loses; the win message follows these.
inline constexpr const char* ComputerCannotPlay = "L'ordinateur ne peut plus jouer :\r\n";
inline constexpr const char* PersonCannotPlay = "Vous ne pouvez plus jouer :\r\n";
// A deal number typed by a person; the number's groups are held apart by narrow no-break spaces.
inline constexpr const char* DealNumberEmpty = "Tapez un numéro de partie, de 1 à 999\u202F999\u202F999.";
inline constexpr const char* DealNumberNotDigits =
    "Un numéro de partie ne s'écrit qu'avec des chiffres, de 1 à 999\u202F999\u202F999.";
inline constexpr const char* DealNumberOutOfRange = "Un numéro de partie va de 1 à 999\u202F999\u202F999.";
// « Indice » where no order of the side's actions completes its turn.
inline constexpr const char* HintNoTurnUndo =
    "Indice : aucun tour ne s'achève d'ici.\r\nIl faut annuler au moins la dernière action.";
inline constexpr const char* HintNoTurn =
    "Indice : aucun tour ne s'achève d'ici.\r\nIl ne reste qu'à jouer une nouvelle partie.";

// The game's own texts, shown exactly as written here, spaces included, wherever they appear: French
// spacing leaves them alone.
inline constexpr std::string_view AsWritten[] = {AbandonQuestion, NoActionSelectOther, NoActionMustUndo};
} // namespace GameTexts
