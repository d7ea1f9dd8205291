// torvella-arena: plays N seeded games between two levels and reports wins, losses, unfinished and
// blocked games, the win rate with its 95% interval, and the time per turn.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Match.h"
#include "Statistics.h"

namespace {

constexpr const char* Usage =
    "usage: torvella-arena [--games N] [--seed S] [--max-turns T] [--json] PLAYER_A PLAYER_B\n"
    "  PLAYER is random, greedy, facile, moyen or fort. Games alternate which player is Blue and\n"
    "  which side opens. Defaults: 200 games, seed 1, 200 turns before a game counts as unfinished.\n";

struct TOptions {
    int Games = 200;
    std::uint32_t Seed = 1;
    int MaxTurns = 200;
    bool Json = false;
    ai::TLevel Players[2]{};
};

std::optional<long> Number(std::string_view text, long low, long high)
{
    const std::string copy(text);
    char* end = nullptr;
    const long value = std::strtol(copy.c_str(), &end, 10);
    if (copy.empty() || *end != '\0' || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<TOptions> Parse(int argc, char** argv)
{
    TOptions options;
    std::vector<std::string_view> players;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](long low, long high) -> std::optional<long> {
            return i + 1 < argc ? Number(argv[++i], low, high) : std::nullopt;
        };
        if (arg == "--json") {
            options.Json = true;
        } else if (arg == "--games" || arg == "--seed" || arg == "--max-turns") {
            const std::optional<long> v = arg == "--seed" ? value(0, 0xFFFFFFFFL) : value(1, 1'000'000);
            if (!v)
                return std::nullopt;
            if (arg == "--games")
                options.Games = int(*v);
            else if (arg == "--seed")
                options.Seed = std::uint32_t(*v);
            else
                options.MaxTurns = int(*v);
        } else if (!arg.empty() && arg[0] != '-') {
            players.push_back(arg);
        } else {
            return std::nullopt;
        }
    }
    if (players.size() != 2)
        return std::nullopt;
    for (int k = 0; k < 2; ++k) {
        const std::optional<ai::TLevel> level = ai::LevelFromName(players[static_cast<std::size_t>(k)]);
        if (!level)
            return std::nullopt;
        options.Players[k] = *level;
    }
    return options;
}

struct TTally {
    int Wins = 0, Losses = 0, Blocked = 0;
    std::vector<double> TurnMs;
};

} // namespace

int main(int argc, char** argv)
{
    const std::optional<TOptions> parsed = Parse(argc, argv);
    if (!parsed) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const TOptions& o = *parsed;
    TTally tally[2];
    int unfinished = 0, blocked = 0, refused = 0;
    for (int g = 0; g < o.Games; ++g) {
        // Player A is Blue in even games; the opening side changes every second game.
        const int blueIs = g % 2;
        TGameSetup setup;
        setup.Seed = o.Seed * 1000003u + static_cast<std::uint32_t>(g);
        setup.Blue = o.Players[blueIs];
        setup.Green = o.Players[1 - blueIs];
        setup.Opener = (g / 2) % 2 == 0 ? 1 : 2;
        setup.MaxTurns = o.MaxTurns;
        const TGameResult r = PlayGame(setup);
        const auto playerOf = [&](int side) { return side == 1 ? blueIs : 1 - blueIs; };
        for (int side = 1; side <= 2; ++side) {
            std::vector<double>& into = tally[playerOf(side)].TurnMs;
            into.insert(into.end(), r.TurnMs[side - 1].begin(), r.TurnMs[side - 1].end());
        }
        switch (r.End) {
        case TGameEnd::Won:
            ++tally[playerOf(r.Winner)].Wins;
            ++tally[1 - playerOf(r.Winner)].Losses;
            break;
        case TGameEnd::Unfinished:
            ++unfinished;
            break;
        case TGameEnd::Blocked:
            ++blocked;
            ++tally[playerOf(r.Winner)].Blocked;
            break;
        case TGameEnd::Refused:
            ++refused;
            std::fprintf(stderr, "\ngame %d (seed %u): %s\n", g, setup.Seed, r.Problem.c_str());
            break;
        }
        std::fprintf(stderr, "\rgame %d/%d: %s %d, %s %d, unfinished %d, blocked %d ", g + 1, o.Games,
                     std::string(ai::LevelName(o.Players[0])).c_str(), tally[0].Wins,
                     std::string(ai::LevelName(o.Players[1])).c_str(), tally[1].Wins, unfinished, blocked);
    }
    std::fputs("\n", stderr);

    std::printf("%d games, seed %u, at most %d turns each\n", o.Games, o.Seed, o.MaxTurns);
    for (int k = 0; k < 2; ++k) {
        const TTally& t = tally[k];
        const TInterval ci = WilsonInterval(t.Wins, o.Games);
        std::printf("%c %-7s wins %4d  losses %4d  unfinished %4d  blocked %4d  win rate %5.1f%% [%5.1f%%, %5.1f%%]"
                    "  turn ms median %.2f max %.2f\n",
                    'A' + k, std::string(ai::LevelName(o.Players[k])).c_str(), t.Wins, t.Losses, unfinished, t.Blocked,
                    100.0 * t.Wins / o.Games, 100 * ci.Low, 100 * ci.High, Median(t.TurnMs), Maximum(t.TurnMs));
    }
    if (refused > 0)
        std::printf("%d games stopped on a step the rules refused\n", refused);
    if (o.Json)
        std::printf("{\"a\":\"%s\",\"b\":\"%s\",\"games\":%d,\"a_wins\":%d,\"b_wins\":%d,\"unfinished\":%d,\"blocked\":%d,"
                    "\"a_turn_ms_median\":%.3f,\"a_turn_ms_max\":%.3f,\"b_turn_ms_median\":%.3f,\"b_turn_ms_max\":%.3f,"
                    "\"a_blocked\":%d,\"b_blocked\":%d}\n",
                    std::string(ai::LevelName(o.Players[0])).c_str(), std::string(ai::LevelName(o.Players[1])).c_str(),
                    o.Games, tally[0].Wins, tally[1].Wins, unfinished, blocked, Median(tally[0].TurnMs),
                    Maximum(tally[0].TurnMs), Median(tally[1].TurnMs), Maximum(tally[1].TurnMs), tally[0].Blocked,
                    tally[1].Blocked);
    return refused > 0 ? 1 : 0;
}
