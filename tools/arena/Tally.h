// The arena's count of a match: each game's end credited to the player who won it, a game where a
// side could not complete a turn counting as a win for the other side.
#pragma once

#include <functional>
#include <vector>

#include "Match.h"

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

    // Adds one game in which player A played Blue when `aIsBlue`.
    void Add(const TGameResult& result, bool aIsBlue);
};

struct TMatchSetup {
    ai::TLevel Players[2]{};
    int Games = 200;
    std::uint32_t Seed = 1;
    int MaxTurns = 200;
};

// The setup of game `g` of a match: its deal and seeds, who is Blue (A in even games) and who opens
// (changes every second game).
TGameSetup GameSetupOf(const TMatchSetup& match, int g);

// Plays the match's games on `jobs` threads and counts them in game order, so the figures (not the
// times) are the same whatever `jobs`. `progress` is called after each game, one call at a time.
using TProgress = std::function<void(int gamesDone, const TMatchTally& soFar)>;
TMatchTally PlayMatch(const TMatchSetup& match, int jobs, const TProgress& progress = {});
