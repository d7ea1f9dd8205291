// torvella-arena: plays N seeded games between two levels and reports wins, losses, unfinished and
// blocked games, the win rate with its 95% interval, and the time per turn.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Statistics.h"
#include "Tally.h"

namespace {

constexpr const char* Usage =
    "usage: torvella-arena [--games N] [--seed S] [--max-turns T] [--jobs J] [--json] PLAYER_A PLAYER_B\n"
    "  PLAYER is random, greedy, facile, moyen or fort. Games alternate which player is Blue and\n"
    "  which side opens. Defaults: 200 games, seed 1, 200 turns before a game counts as unfinished,\n"
    "  1 job (games played at once on J threads; the figures do not depend on J).\n"
    "  A side that cannot complete a turn loses: its game is a win (by block) for the other player.\n"
    "  \"blocked\" counts the games that ended so; wins include the wins by block.\n";

struct TOptions {
    TMatchSetup Match;
    int Jobs = 1;
    bool Json = false;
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
        } else if (arg == "--games" || arg == "--seed" || arg == "--max-turns" || arg == "--jobs") {
            const std::optional<long> v = arg == "--seed"   ? value(0, 0xFFFFFFFFL)
                                          : arg == "--jobs" ? value(1, 64)
                                                            : value(1, 1'000'000);
            if (!v)
                return std::nullopt;
            if (arg == "--games")
                options.Match.Games = int(*v);
            else if (arg == "--seed")
                options.Match.Seed = std::uint32_t(*v);
            else if (arg == "--jobs")
                options.Jobs = int(*v);
            else
                options.Match.MaxTurns = int(*v);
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
        options.Match.Players[k] = *level;
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<TOptions> parsed = Parse(argc, argv);
    if (!parsed) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const TMatchSetup& m = parsed->Match;
    const std::string names[2] = {std::string(ai::LevelName(m.Players[0])), std::string(ai::LevelName(m.Players[1]))};
    const TMatchTally tally = PlayMatch(m, parsed->Jobs, [&](int done, const TMatchTally& t) {
        std::fprintf(stderr, "\rgame %d/%d: %s %d, %s %d, unfinished %d, blocked %d, turn ms max %.0f / %.0f ", done,
                     m.Games, names[0].c_str(), t.Players[0].Wins, names[1].c_str(), t.Players[1].Wins, t.Unfinished,
                     t.Blocked, Maximum(t.Players[0].TurnMs), Maximum(t.Players[1].TurnMs));
    });
    std::fputs("\n", stderr);

    std::printf("%d games, seed %u, at most %d turns each; a side that cannot complete a turn loses\n", m.Games,
                m.Seed, m.MaxTurns);
    for (int k = 0; k < 2; ++k) {
        const TPlayerTally& t = tally.Players[k];
        const TInterval ci = WilsonInterval(t.Wins, m.Games);
        std::printf("%c %-7s wins %4d (by block %4d)  losses %4d  unfinished %4d  blocked %4d  win rate %5.1f%% "
                    "[%5.1f%%, %5.1f%%]  turn ms median %.2f max %.2f\n",
                    'A' + k, names[k].c_str(), t.Wins, t.WinsByBlock, t.Losses, tally.Unfinished, t.Blocked,
                    100.0 * t.Wins / m.Games, 100 * ci.Low, 100 * ci.High, Median(t.TurnMs), Maximum(t.TurnMs));
    }
    if (tally.Refused > 0)
        std::printf("%d games stopped on a step the rules refused\n", tally.Refused);
    const TPlayerTally& a = tally.Players[0];
    const TPlayerTally& b = tally.Players[1];
    if (parsed->Json)
        std::printf("{\"a\":\"%s\",\"b\":\"%s\",\"games\":%d,\"a_wins\":%d,\"b_wins\":%d,\"unfinished\":%d,\"blocked\":%d,"
                    "\"a_turn_ms_median\":%.3f,\"a_turn_ms_max\":%.3f,\"b_turn_ms_median\":%.3f,\"b_turn_ms_max\":%.3f,"
                    "\"a_blocked\":%d,\"b_blocked\":%d}\n",
                    names[0].c_str(), names[1].c_str(), m.Games, a.Wins, b.Wins, tally.Unfinished, tally.Blocked,
                    Median(a.TurnMs), Maximum(a.TurnMs), Median(b.TurnMs), Maximum(b.TurnMs), a.Blocked, b.Blocked);
    return tally.Refused > 0 ? 1 : 0;
}
