// Counting a match's games, and playing them on several threads.
#include "Tally.h"

#include <atomic>
#include <mutex>
#include <thread>

void TMatchTally::Add(const TGameResult& r, bool aIsBlue)
{
    const auto playerOf = [&](int side) { return (side == 1) == aIsBlue ? 0 : 1; };
    ++Games;
    for (int side = 1; side <= 2; ++side) {
        std::vector<double>& into = Players[playerOf(side)].TurnMs;
        into.insert(into.end(), r.TurnMs[side - 1].begin(), r.TurnMs[side - 1].end());
    }
    switch (r.End) {
    case TMatchEnd::Won:
        ++Players[playerOf(r.Winner)].Wins;
        ++Players[1 - playerOf(r.Winner)].Losses;
        break;
    case TMatchEnd::Unfinished:
        ++Unfinished;
        break;
    case TMatchEnd::Blocked: {
        // The side that cannot complete a turn loses.
        const int loser = playerOf(r.Winner);
        ++Blocked;
        ++Players[loser].Blocked;
        ++Players[loser].Losses;
        ++Players[1 - loser].Wins;
        ++Players[1 - loser].WinsByBlock;
        break;
    }
    case TMatchEnd::Refused:
        ++Refused;
        break;
    }
}

TGameSetup GameSetupOf(const TMatchSetup& match, int g)
{
    const bool aIsBlue = g % 2 == 0;
    TGameSetup setup;
    setup.Seed = match.Seed * 1000003u + static_cast<std::uint32_t>(g);
    setup.Blue = match.Players[aIsBlue ? 0 : 1];
    setup.Green = match.Players[aIsBlue ? 1 : 0];
    setup.Opener = (g / 2) % 2 == 0 ? 1 : 2;
    setup.MaxTurns = match.MaxTurns;
    return setup;
}

TMatchTally PlayMatch(const TMatchSetup& match, int jobs, const TProgress& progress)
{
    std::vector<TGameResult> results(static_cast<std::size_t>(match.Games));
    std::vector<bool> finished(results.size());
    std::atomic<int> next{0};
    std::mutex lock;
    TMatchTally tally;
    int counted = 0; // games added to the tally, in game order
    const auto worker = [&] {
        for (int g = next++; g < match.Games; g = next++) {
            TGameResult result = PlayGame(GameSetupOf(match, g));
            const std::scoped_lock guard(lock);
            results[static_cast<std::size_t>(g)] = std::move(result);
            finished[static_cast<std::size_t>(g)] = true;
            while (counted < match.Games && finished[static_cast<std::size_t>(counted)]) {
                tally.Add(results[static_cast<std::size_t>(counted)], counted % 2 == 0);
                results[static_cast<std::size_t>(counted)] = {};
                ++counted;
                if (progress)
                    progress(counted, tally);
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (int j = 1; j < jobs; ++j)
            threads.emplace_back(worker);
        worker();
    }
    return tally;
}
