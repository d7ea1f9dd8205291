// A game position as one line of text, for an engine that runs in another process: what the engine
// reads of the game at the start of a turn, and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "GameState.h"

// The most records a turn may leave: its budget (four in a side's first turn), one more action for
// each yellow pellet spent, and the record of each of those uses.
constexpr int MaxTurnRecords = 4 + 2 * YPelletCount;

// The doors, pawns, pellets, side counts and this turn's and the last turn's records.
std::string StateText(const TGameState& state);

// The position written by StateText, or nothing when the text is not one (bad numbers, cells off
// the board, too many records): a refused line changes nothing.
std::optional<TGameState> StateFromText(std::string_view text);
