// The French texts of the game's files: what a player reads when a save or an open fails, and the
// one line written on standard error about the game in progress.
#pragma once

namespace StorageTexts {
// « Impossible d'ouvrir « partie.torvella » : fichier introuvable »
inline constexpr const char* CannotOpen = "Impossible d'ouvrir « ";
inline constexpr const char* CannotSave = "Impossible d'enregistrer « ";
inline constexpr const char* NameEnd = " » : ";
inline constexpr const char* Missing = "fichier introuvable";
inline constexpr const char* Directory = "c'est un dossier";
inline constexpr const char* NotRegularFile = "ce n'est pas un fichier ordinaire";
inline constexpr const char* Unreadable = "lecture impossible";
inline constexpr const char* NoFolder = "le dossier n'existe pas";
inline constexpr const char* ReadOnly = "le fichier est en lecture seule";
inline constexpr const char* Refused = "écriture refusée dans ce dossier";
inline constexpr const char* WriteError = "erreur d'écriture (disque plein ?)";
inline constexpr const char* TooLong = "partie trop longue pour être relue";
inline constexpr const char* NotReplaced = "l'ancien fichier n'a pas pu être remplacé";

// Standard error, one line each.
inline constexpr const char* Program = "torvella : ";
inline constexpr const char* SetAside = "partie en cours illisible, mise de côté dans ";
inline constexpr const char* NotSetAside = "partie en cours illisible, impossible de la mettre de côté : ";
inline constexpr const char* NotKept = "impossible d'écrire la partie en cours dans ";
} // namespace StorageTexts
