// One arena game: a dealt board, two players, every turn chosen by an engine and played through the
// rules' commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine.h"

// A level of this build's engine, or of another build's, run as `BINARY --serve` ("fort@path").
struct TPlayerSpec {
    ai::TLevel Level = ai::TLevel::Random;
    std::string Binary; // empty: this build
    std::string Name() const;
    friend bool operator==(const TPlayerSpec&, const TPlayerSpec&) = default;
};
// "LEVEL" or "LEVEL@BINARY"; nothing for an unknown level or an empty binary.
std::optional<TPlayerSpec> PlayerFromName(std::string_view name);

struct TGameSetup {
    std::uint32_t Seed = 1;       // deals the board and seeds every turn's search
    TPlayerSpec Blue, Green;
    int Opener = 1;               // the side that opens
    int MaxTurns = 200;
};

enum class TMatchEnd { Won, Unfinished, Blocked, Refused };

struct TGameResult {
    TMatchEnd End = TMatchEnd::Unfinished;
    int Winner = 0;               // Won: the side; Blocked: the side that could not play
    int Turns = 0;
    std::vector<double> TurnMs[2]; // per side, Blue then Green: processor time per turn (one core)
    std::string Problem;          // Refused: the step the rules did not take
};

TGameResult PlayGame(const TGameSetup& setup);
