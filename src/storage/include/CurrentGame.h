// The game in progress, kept in the state folder (StatePaths.h) so that it can be resumed after the
// window is closed or the program killed.
//
// The window's calls:
//   after every action and every deal, and on closing:  SaveCurrent(RecordOf(game.History().Game(), …))
//   at start, before dealing:  if (auto read = LoadCurrent()) game.Resume(read->State, read->History);
//   a game that must not come back (none today: the history's game is never a finished one): ClearCurrent()
#pragma once

#include <optional>
#include <string>

#include "Record.h"

// Writes the record over the state file atomically: a writer killed at any moment leaves the previous
// record or this one. Returns an empty text, or why it could not (a French sentence); the first
// failure after a success is also written as one line on standard error, so that a full disk does
// not fill the terminal, and the game goes on.
std::string SaveCurrent(const TGameRecord& record);

// Removes the state file: nothing will be resumed.
void ClearCurrent();

// The game to resume: an unfinished game read from the state file, or nothing. A file that cannot be
// read (not a file, too large, not a record the rules accept) is renamed to current.bad, replacing an
// older one, with one line on standard error; a won or abandoned game is removed. Never throws;
// the file's size is checked before any byte is read.
std::optional<TRecordReading> LoadCurrent();
