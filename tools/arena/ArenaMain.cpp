// torvella-arena: plays seeded games between two players and reports wins, losses, unfinished and
// blocked games, the win rate with its 95% interval, the Elo estimate, the time per turn and, when
// asked, the verdict of a sequential test; or serves this build's engine to another arena.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EngineProcess.h"
#include "Statistics.h"
#include "Tally.h"

namespace {

// Printed to stderr for every command line that Parse refuses. The options, their order and the
// defaults are repeated here by hand, so a change in Parse or in the setup types has to be made in
// this text too.
constexpr const char* Usage =
    "usage: torvella-arena [--games N] [--seed S] [--max-turns T] [--jobs J] [--json]\n"
    "                      [--sprt ELO0 ELO1 [--alpha A] [--beta B]] PLAYER_A PLAYER_B\n"
    "       torvella-arena --serve\n"
    "  PLAYER is random, greedy, facile, moyen or fort, or LEVEL@BINARY for that level of another\n"
    "  build: BINARY is that build's torvella-arena, which the match runs with --serve.\n"
    "  Games go in pairs: the same board twice, colours swapped, each player opening once.\n"
    "  Defaults: 200 games, seed 1, 200 turns before a game counts as unfinished, 1 job (games played\n"
    "  at once on J threads; the figures do not depend on J).\n"
    "  --sprt plays until the sequential test accepts H0 (A is ELO0 stronger than B) or H1 (ELO1\n"
    "  stronger), at the error rates ALPHA and BETA (default 0.05 each), or until N games.\n"
    "  A side that cannot complete a turn loses: its game is a win (by block) for the other player.\n"
    "  \"blocked\" counts the games that ended so; wins include the wins by block.\n"
    "  Turn times are processor time on one core (a served player's as its server measures it, or the\n"
    "  wall time of an older server that does not say).\n";

// What Parse hands to main. Match goes to PlayMatch as it is, with Jobs passed beside it; Serve
// excludes everything else on the command line.
struct TOptions {
    TMatchSetup Match;
    int Jobs = 1;
    bool Json = false;
    bool Serve = false;
};

// Accepts a text only if strtod consumes all of it, so "12x" fails. The copy supplies the
// terminating zero that a string_view does not promise.
std::optional<double> Real(std::string_view text, double low, double high)
{
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The empty text needs its own test, because there *end is already the zero. The range is
    // written as a negated "inside" so that "nan", which strtod accepts and which fails every
    // comparison, is refused as well.
    if (copy.empty() || *end != '\0' || !(value >= low && value <= high))
        return std::nullopt;
    return value;
}

// Same contract as Real, for decimal integers; both bounds are allowed.
std::optional<long> Number(std::string_view text, long low, long high)
{
    const std::string copy(text);
    char* end = nullptr;
    const long value = std::strtol(copy.c_str(), &end, 10);
    if (copy.empty() || *end != '\0' || value < low || value > high)
        return std::nullopt;
    return value;
}

// One pass over the arguments, then the checks that need the whole line. Any error gives nullopt
// without saying which, and main answers with the usage text.
std::optional<TOptions> Parse(int argc, char** argv)
{
    TOptions options;
    std::vector<std::string_view> players;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the following argument by advancing i, so the loop does not see it again; an
        // option standing last has no value and is refused.
        const auto value = [&](long low, long high) -> std::optional<long> {
            return i + 1 < argc ? Number(argv[++i], low, high) : std::nullopt;
        };
        // Because the value is consumed here, a negative one such as the -5 in "--sprt -5 5" never
        // reaches the test for a leading dash below.
        const auto real = [&](double low, double high) -> std::optional<double> {
            return i + 1 < argc ? Real(argv[++i], low, high) : std::nullopt;
        };
        if (arg == "--json") {
            options.Json = true;
        } else if (arg == "--serve") {
            options.Serve = true;
        } else if (arg == "--games" || arg == "--seed" || arg == "--max-turns" || arg == "--jobs") {
            // The limits make the later casts lossless: a seed fits 32 unsigned bits, and the
            // other numbers fit an int.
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
        } else if (arg == "--sprt") {
            // The declarators are initialised from left to right, so ELO0 is read before ELO1.
            // Equal values are refused too: the two hypotheses must differ.
            const std::optional<double> elo0 = real(-2000, 2000), elo1 = real(-2000, 2000);
            if (!elo0 || !elo1 || *elo1 <= *elo0)
                return std::nullopt;
            // Starting from an existing setup keeps rates already given: "--sprt 0 10 --alpha 0.1
            // --sprt 0 5" still has alpha 0.1.
            TSprtSetup sprt = options.Match.Sprt.value_or(TSprtSetup{});
            sprt.Elo0 = *elo0;
            sprt.Elo1 = *elo1;
            options.Match.Sprt = sprt;
        } else if (arg == "--alpha" || arg == "--beta") {
            // The rates live inside the test's setup, so --alpha and --beta are accepted only
            // after --sprt.
            const std::optional<double> rate = real(0.001, 0.5);
            if (!rate || !options.Match.Sprt)
                return std::nullopt;
            (arg == "--alpha" ? options.Match.Sprt->Alpha : options.Match.Sprt->Beta) = *rate;
        } else if (!arg.empty() && arg[0] != '-') {
            // The views point into argv, which outlives them.
            players.push_back(arg);
        } else {
            return std::nullopt;
        }
    }
    // Serving accepts no other argument at all, hence argc == 2: even "--serve --json" is refused.
    if (options.Serve)
        return players.empty() && argc == 2 ? std::optional(options) : std::nullopt;
    if (players.size() != 2)
        return std::nullopt;
    // The order on the command line decides the roles: the first player is A, index 0, and the
    // second is B. The Elo figures are seen from A.
    for (int k = 0; k < 2; ++k) {
        const std::optional<TPlayerSpec> player = PlayerFromName(players[static_cast<std::size_t>(k)]);
        if (!player)
            return std::nullopt;
        options.Match.Players[k] = *player;
    }
    return options;
}

// The short form for the JSON line. Without a default case, compilers that check enum switches can
// report a verdict added later.
const char* VerdictText(TSprtVerdict verdict)
{
    switch (verdict) {
    case TSprtVerdict::AcceptH0: return "H0";
    case TSprtVerdict::AcceptH1: return "H1";
    case TSprtVerdict::Continue: break;
    }
    return "none";
}

} // namespace

// Exit status is 2 for a bad command line, 1 if some game stopped on a refused step, otherwise 0;
// when serving, it is whatever ServeEngine returns.
int main(int argc, char** argv)
{
    const std::optional<TOptions> parsed = Parse(argc, argv);
    if (!parsed) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // Comes before any output of the match, since the server is given stdout for its own use.
    if (parsed->Serve)
        return ServeEngine(stdin, stdout);
    const TMatchSetup& m = parsed->Match;
    const std::string names[2] = {m.Players[0].Name(), m.Players[1].Name()};
    // Progress goes to stderr, each report overwriting the last through the carriage return, so a
    // redirected stdout holds only the results.
    const TMatchTally tally = PlayMatch(m, parsed->Jobs, [&](int done, const TMatchTally& t) {
        std::fprintf(stderr, "\rgame %d/%d: A %d, B %d, unfinished %d, blocked %d, turn ms max %.0f / %.0f ", done,
                     m.Games, t.Players[0].Wins, t.Players[1].Wins, t.Unfinished, t.Blocked,
                     Maximum(t.Players[0].TurnMs), Maximum(t.Players[1].TurnMs));
    });
    // Ends the progress line, which carries no newline of its own.
    std::fputs("\n", stderr);

    // Taken from the tally rather than from m.Games, because a sequential test can end the match
    // early.
    const int games = tally.Games;
    std::printf("%d games, seed %u, at most %d turns each; a side that cannot complete a turn loses\n", games,
                m.Seed, m.MaxTurns);
    for (int k = 0; k < 2; ++k) {
        const TPlayerTally& t = tally.Players[k];
        // Unfinished games stay in the denominator: 90 wins in 200 games give 45.0% even if 20 had
        // no winner. The interval comes as fractions, hence the factor 100 when printing.
        const TInterval ci = WilsonInterval(t.Wins, games);
        std::printf("%c %s\n  wins %4d (by block %4d)  losses %4d  unfinished %4d  blocked %4d  win rate %5.1f%% "
                    "[%5.1f%%, %5.1f%%]  turn CPU ms median %.2f max %.2f\n",
                    'A' + k, names[k].c_str(), t.Wins, t.WinsByBlock, t.Losses, tally.Unfinished, t.Blocked,
                    games > 0 ? 100.0 * t.Wins / games : 0.0, 100 * ci.Low, 100 * ci.High, Median(t.TurnMs),
                    Maximum(t.TurnMs));
    }
    // The estimate uses pairs, not single games, because both games of a pair share a board. Index
    // i of p counts the pairs where A scored i / 2 points: one win and one loss fall in p[2].
    const TEloEstimate elo = EloOf(tally.Pairs);
    const TPentanomial& p = tally.Pairs;
    std::printf("pairs by A's points 0/0.5/1/1.5/2: %d %d %d %d %d; A scores %.1f%%, Elo %+.0f [%+.0f, %+.0f]\n", p[0],
                p[1], p[2], p[3], p[4], 100 * elo.Score, elo.Elo, elo.Low, elo.High);
    // Declared outside the condition because the JSON part reads it again, under the same test of
    // m.Sprt.
    TSprtState sprt;
    if (m.Sprt) {
        sprt = SprtOf(tally.Pairs, *m.Sprt);
        std::printf("SPRT H0 %+.0f Elo, H1 %+.0f Elo, alpha %.3f, beta %.3f: LLR %.2f [%.2f, %.2f], %s\n", m.Sprt->Elo0,
                    m.Sprt->Elo1, m.Sprt->Alpha, m.Sprt->Beta, sprt.Llr, sprt.Lower, sprt.Upper,
                    sprt.Verdict == TSprtVerdict::AcceptH1   ? "H1 accepted"
                    : sprt.Verdict == TSprtVerdict::AcceptH0 ? "H0 accepted"
                                                             : "no verdict within the games allowed");
    }
    if (tally.Refused > 0)
        std::printf("%d games stopped on a step the rules refused\n", tally.Refused);
    const TPlayerTally& a = tally.Players[0];
    const TPlayerTally& b = tally.Players[1];
    // Printed after the readable report, as one line. The object stays open until the optional
    // test fields are written, and the closing brace follows in either case.
    if (parsed->Json) {
        std::printf("{\"a\":\"%s\",\"b\":\"%s\",\"games\":%d,\"a_wins\":%d,\"b_wins\":%d,\"unfinished\":%d,\"blocked\":%d,"
                    "\"a_turn_ms_median\":%.3f,\"a_turn_ms_max\":%.3f,\"b_turn_ms_median\":%.3f,\"b_turn_ms_max\":%.3f,"
                    "\"a_blocked\":%d,\"b_blocked\":%d,\"pairs\":[%d,%d,%d,%d,%d],\"elo\":%.1f,\"elo_low\":%.1f,"
                    "\"elo_high\":%.1f",
                    names[0].c_str(), names[1].c_str(), games, a.Wins, b.Wins, tally.Unfinished, tally.Blocked,
                    Median(a.TurnMs), Maximum(a.TurnMs), Median(b.TurnMs), Maximum(b.TurnMs), a.Blocked, b.Blocked,
                    p[0], p[1], p[2], p[3], p[4], elo.Elo, elo.Low, elo.High);
        if (m.Sprt)
            std::printf(",\"llr\":%.3f,\"sprt\":\"%s\"", sprt.Llr, VerdictText(sprt.Verdict));
        std::printf("}\n");
    }
    // A refused step fails the run for calling scripts, though the whole report has been printed
    // by then.
    return tally.Refused > 0 ? 1 : 0;
}
