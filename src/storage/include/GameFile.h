// Saved games: record files ending in .torvella, chosen by the player in the desktop's file dialog.
//
// The window's calls:
//   « Enregistrer la partie… »: const TSavedGame saved = SaveGame(chosenPath, RecordOf(…));
//                               saved.Error empty: written at saved.Path; else show saved.Error
//   « Ouvrir une partie… »:     const TRecordReading read = OpenGame(chosenPath);
//                               read.Error empty: replay or resume read; else show read.Error, the
//                               game on the board untouched
#pragma once

#include <QString>
#include <string>

#include "Record.h"

inline constexpr const char* GameFileSuffix = ".torvella";

// The path with .torvella added when it does not end so already.
QString WithGameSuffix(const QString& path);

struct TSavedGame {
    QString Path;      // where the game was written: the path chosen, with its suffix
    std::string Error; // empty once written; else « Impossible d'enregistrer « x.torvella » : … »
};
// Writes atomically: an existing file is replaced only once the new one is complete on disk.
TSavedGame SaveGame(const QString& path, const TGameRecord& record);

// Reads a saved game, never changing the file. The size is checked before any byte is read. Error is
// a French sentence: the rules' « Partie illisible, ligne 12 : action impossible », « Partie illisible :
// fichier trop grand », or « Impossible d'ouvrir « x.torvella » : fichier introuvable » and the like.
TRecordReading OpenGame(const QString& path);
