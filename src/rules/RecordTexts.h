// The French texts of reading a record: the message and the reasons it names.
#pragma once

namespace RecordTexts {
// Joined with Line, a number, a colon and one of the reasons below to make the full message.
inline constexpr const char* Unreadable = "Partie illisible";            // « Partie illisible, ligne 12 : … »
// Carries its own comma and spaces, so the pieces join without further punctuation.
inline constexpr const char* Line = ", ligne ";
// The reasons begin here. TReplayGame's Deal and Play return an empty text for success, so a
// reason must never be made empty.
inline constexpr const char* NotOurs = "ce n'est pas une partie de Torvella";
inline constexpr const char* UnknownVersion = "version inconnue";
inline constexpr const char* TooLarge = "fichier trop grand";
inline constexpr const char* LineTooLong = "ligne trop longue";
inline constexpr const char* BadCharacter = "caractère illisible";
inline constexpr const char* UnknownHeader = "en-tête inconnu";
inline constexpr const char* DoubleHeader = "en-tête en double";
// Ends with a space because the header's name is appended directly.
inline constexpr const char* MissingHeader = "en-tête manquant : ";        // followed by the header's name
inline constexpr const char* HeaderAfterTurns = "en-tête après les tours";
inline constexpr const char* BadDate = "date illisible";
inline constexpr const char* BadDealNumber = "numéro de donne illisible";
// Deal's answer when a board without a deal number fails IsPlayableGrid.
inline constexpr const char* BadGrid = "plateau illisible";
// Deal's answer when the numbered deal produces other doors than the record's, even if those would
// be playable.
inline constexpr const char* GridNotDeal = "le plateau n'est pas celui de la donne";
inline constexpr const char* BadPlayer = "joueur illisible";
inline constexpr const char* BadOpener = "ouverture illisible";
inline constexpr const char* BadWait = "attente illisible";
inline constexpr const char* OpenerNotFirstTurn = "l'ouverture n'est pas le camp du premier tour";
inline constexpr const char* BadTurnNumber = "numéro de tour inattendu";
inline constexpr const char* BadSide = "camp illisible";
inline constexpr const char* WrongSide = "ce n'est pas le tour de ce camp";
inline constexpr const char* EmptyTurn = "tour vide";
inline constexpr const char* TooManyTurns = "trop de tours";
inline constexpr const char* BadAction = "action illisible";
inline constexpr const char* OtherSidesPawn = "pion de l'autre camp";
// Play's general refusal: a pawn that cannot be selected, an undo that does not remove exactly one
// action, a pellet step that was not counted, or a history whose last entry differs from the one
// replayed.
inline constexpr const char* ImpossibleAction = "action impossible";
inline constexpr const char* TurnDoesNotStart = "le tour ne commence pas par un pion de son camp";
// Play tests this before anything else, so even an undo after the winning move gets this reason
// rather than the general refusal.
inline constexpr const char* AlreadyWon = "la partie est déjà gagnée";
inline constexpr const char* BadEnd = "fin illisible";
inline constexpr const char* EndNotGame = "la fin ne correspond pas à la partie";
inline constexpr const char* Truncated = "fichier tronqué";
inline constexpr const char* AfterEnd = "texte après la fin";
} // namespace RecordTexts
