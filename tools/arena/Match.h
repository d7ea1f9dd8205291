// One arena game: a dealt board, two levels, every turn chosen by the engine and played through the
// rules' commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"

struct TGameSetup {
    std::uint32_t Seed = 1;       // deals the board and seeds every turn's search
    ai::TLevel Blue = ai::TLevel::Random;
    ai::TLevel Green = ai::TLevel::Random;
    int Opener = 1;               // the side that opens
    int MaxTurns = 200;
};

enum class TMatchEnd { Won, Unfinished, Blocked, Refused };

struct TGameResult {
    TMatchEnd End = TMatchEnd::Unfinished;
    int Winner = 0;               // Won: the side; Blocked: the side that could not play
    int Turns = 0;
    std::vector<double> TurnMs[2]; // per side, Blue then Green
    std::string Problem;          // Refused: the step the rules did not take
};

TGameResult PlayGame(const TGameSetup& setup);
