// The record's notation: cells, pawns, power pellets and the entries of a turn line, to text and back.
//
//   e5          a cell: column letter a..j for x = 0..9, row digit for y = 0..9
//   B1 B2 V1 V2 pawns 1 and 2 (Blue, « bleu »), 3 and 4 (Green, « vert »)
//   B1:e5       pawn B1 enters e5; B1:e5* picks up the yellow pellet lying there
//   B1:e5g      pawn B1 turns e5 one sixth left (« gauche », counterclockwise); B1:e5d right (« droite »)
//   B1:O2:e5d3  pawn B1 turns e5 three sixths right with the side's second orange pellet
//               (O1 O2 orange, R1 R2 red, in the order the side's strip shows them)
//   B1:O2       pawn B1's use of the second orange pellet that turned nothing in the end (whole
//               turns), which leaves « Annuler » off until the next action
//   B2          pawn B2 selected, nothing done with it yet
//   J           a yellow pellet given (« jaune »)      A  « Annuler »
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Played.h"

std::string CellName(TPoint cell);
std::optional<TPoint> ParseCellName(std::string_view text);

std::string PawnName(int pawn);

// One entry as it stands in a turn line.
std::string PlayedText(const TPlayed& entry);

// One entry of a turn line of `side`; nullopt when it is not an entry. A pawn of the other side
// reads as nullopt and sets otherSide.
std::optional<TPlayed> ParsePlayed(std::string_view text, int side, bool& otherSide);

// The door grid as ten groups of twenty hex digits, one group per row y = 0..9, a space between.
std::string DoorGridText(const TDoors& doors);
std::optional<TDoors> ParseDoorGridText(std::string_view text);

// A grid the rules can play on: three door bits per cell, no door off the board or onto its two
// missing corners.
bool IsPlayableGrid(const TDoors& doors);
