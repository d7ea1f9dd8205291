// The arena's count of a match: each game's end credited to the player who won it, a game where a
// side could not complete a turn counting as a win for the other side; the games taken in pairs on
// the same board for the Elo estimate and the SPRT.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Match.h"
#include "Sprt.h"

struct TPlayerTally {
    int Wins = 0;        // every win, those by block included
    int WinsByBlock = 0; // the other player could not complete a turn
    int Losses = 0;
    int Blocked = 0;     // games this player lost by not being able to complete a turn
    std::vector<double> TurnMs;
};

struct TMatchTally {
    int Games = 0, Unfinished = 0, Blocked = 0, Refused = 0;
    TPlayerTally Players[2]; // A, B
    TPentanomial Pairs{};    // complete pairs, by A's points over the pair
    double PendingPoints = 0; // A's points in the first game of a pair not yet complete

    // Adds one game in which player A played Blue when `aIsBlue`; games 2k and 2k + 1 make a pair.
    void Add(const TGameResult& result, bool aIsBlue);
};

struct TMatchSetup {
    TPlayerSpec Players[2]{};
    int Games = 200;        // with an SPRT, the most games it may play
    std::uint32_t Seed = 1;
    int MaxTurns = 200;
    std::optional<TSprtSetup> Sprt; // stop as soon as it accepts a hypothesis
};

// The setup of game `g` of a match. Games 2k and 2k + 1 are one pair: the same board and turn seeds,
// A Blue in the first and Green in the second, the same colour opening, so that each player opens
// once; the opening colour changes from pair to pair.
TGameSetup GameSetupOf(const TMatchSetup& match, int g);

// Plays the match's games on `jobs` threads and counts them in game order, so the figures (not the
// times) are the same whatever `jobs`; with an SPRT, up to the first pair at which it decides.
// `progress` is called after each game, one call at a time.
using TProgress = std::function<void(int gamesDone, const TMatchTally& soFar)>;
TMatchTally PlayMatch(const TMatchSetup& match, int jobs, const TProgress& progress = {});
