// Records of games: a plain text file (docs/record.md), one turn a line, written from the history and
// read back by replaying every entry through the rules; a record is valid only if the rules accept
// every entry. The same text serves for a saved game and for the game in progress kept for resuming.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Game.h"

namespace RecordLimits {
inline constexpr std::size_t MaxBytes = 1 << 20;  // the whole file: 1 MiB
inline constexpr std::size_t MaxLineBytes = 4096; // one line, its line break left out
inline constexpr std::size_t MaxTurns = 10'000;
} // namespace RecordLimits

inline constexpr std::string_view RecordFormat = "torvella-partie";
inline constexpr int RecordVersion = 1;

// Who plays a side: « personne », or « ordinateur » and the level's name (« ordinateur moyen »).
inline constexpr std::string_view PersonPlayer = "personne";
inline constexpr std::string_view ComputerPlayer = "ordinateur ";

// The game on the board, or the one just won or abandoned, as a record:
//   TGameRecord{date, {{blue, green}}, game.History().Game()}      or History().LastGame()
struct TGameRecord {
    std::string Date;                // "2025-03-02 14:05" or "2025-03-02 14:05:33"
    TArray1<std::string, 2> Players; // Blue's and Green's
    TPlayedGame Game;
    // « attente: ordinateur »: a turn of the computer's was taken back, and it waits for the person to
    // play on from there rather than take over (only in a game in progress).
    bool ComputerWaits = false;
    friend bool operator==(const TGameRecord&, const TGameRecord&) = default;
};

// Whether the record's header values are ones the reader takes.
bool IsRecordDate(std::string_view text);
bool IsRecordPlayer(std::string_view text);

// The record's text. Header values must pass the two checks above.
std::string WriteRecord(const TGameRecord& record);

// Whether a written record stays within what the reader takes back (its bytes, each line, its turns):
// a game played past them cannot be saved so that it opens again.
bool RecordTextFits(std::string_view text);

struct TRecordReading {
    std::string Error;    // empty when read; else « Partie illisible, ligne 12 : action impossible »
    TGameRecord Record;   // as the rules replayed it (an undo they could leave out is left out)
    TGameState State;     // where the record leaves the game; for a won game, the board at the winning move
    TGameHistory History; // with State, what TTorvellaGame::Resume takes for a game in progress
};

// Never throws; any text gives either a game or an error, and touches no game of the caller.
TRecordReading ReadRecord(std::string_view text);
