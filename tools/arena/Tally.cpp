// Counting a match's games, and playing them on several threads.
#include "Tally.h"

#include <atomic>
#include <mutex>
#include <thread>

// Plays a match's games on several threads and counts them as if played one after another.
// GameSetupOf derives a game from its number alone, so threads can take numbers in any order.
// PlayMatch holds results back until the earlier games are in, then passes them to Add in game
// order. Add relies on that order: it joins two successive games into one pair, which feeds the
// SPRT that may stop the match early.
void TMatchTally::Add(const TGameResult& r, bool aIsBlue)
{
    // Maps a side to a player, 0 for A and 1 for B: when A is Green, side 2 gives 0.
    const auto playerOf = [&](int side) { return (side == 1) == aIsBlue ? 0 : 1; };
    const int aWinsBefore = Players[0].Wins, bWinsBefore = Players[1].Wins;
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
    // A's points: a win 1, a loss 0, an unfinished (or refused) game half.
    const double points = Players[0].Wins > aWinsBefore ? 1 : Players[1].Wins > bWinsBefore ? 0 : 0.5;
    if (Games % 2 == 1) {
        PendingPoints = points;
    } else {
        // The sum runs from 0 to 2 in halves, so doubling gives an index from 0 to 4: a win and a
        // half make 1.5, index 3. Adding 0.5 rounds before the cast truncates.
        ++Pairs[static_cast<std::size_t>(2 * (PendingPoints + points) + 0.5)];
        PendingPoints = 0;
    }
}

TGameSetup GameSetupOf(const TMatchSetup& match, int g)
{
    const bool aIsBlue = g % 2 == 0;
    const int pair = g / 2;
    TGameSetup setup;
    setup.Seed = match.Seed * 1000003u + static_cast<std::uint32_t>(pair);
    setup.Blue = match.Players[aIsBlue ? 0 : 1];
    setup.Green = match.Players[aIsBlue ? 1 : 0];
    // Both games of a pair share the opening side while the colours swap, so each player opens
    // once. Game 5 is in pair 2: Blue opens and A is Green.
    setup.Opener = pair % 2 == 0 ? 1 : 2;
    setup.MaxTurns = match.MaxTurns;
    return setup;
}

TMatchTally PlayMatch(const TMatchSetup& match, int jobs, const TProgress& progress)
{
    std::vector<TGameResult> results(static_cast<std::size_t>(match.Games));
    std::vector<bool> finished(results.size());
    std::atomic<int> next{0};
    std::atomic<bool> decided{false};
    std::mutex lock;
    TMatchTally tally;
    int counted = 0; // games added to the tally, in game order
    const auto worker = [&] {
        for (int g = next++; g < match.Games && !decided; g = next++) {
            TGameResult result = PlayGame(GameSetupOf(match, g));
            // Also needed for finished, as vector<bool> packs neighbouring flags into shared
            // storage. The progress callback runs under this lock too, so a slow one holds up the
            // other workers.
            const std::scoped_lock guard(lock);
            results[static_cast<std::size_t>(g)] = std::move(result);
            finished[static_cast<std::size_t>(g)] = true;
            while (!decided && counted < match.Games && finished[static_cast<std::size_t>(counted)]) {
                tally.Add(results[static_cast<std::size_t>(counted)], counted % 2 == 0);
                // Frees the turn times, which the tally has already copied.
                results[static_cast<std::size_t>(counted)] = {};
                ++counted;
                if (progress)
                    progress(counted, tally);
                // Games already under way past the verdict are not counted, so it does not depend on `jobs`.
                if (match.Sprt && counted % 2 == 0 && SprtOf(tally.Pairs, *match.Sprt).Verdict != TSprtVerdict::Continue)
                    decided = true;
            }
        }
    };
    {
        // The jthreads join at the end of this block, so the tally is complete before it is
        // returned. The calling thread works too, hence the loop from 1.
        std::vector<std::jthread> threads;
        for (int j = 1; j < jobs; ++j)
            threads.emplace_back(worker);
        worker();
    }
    return tally;
}
