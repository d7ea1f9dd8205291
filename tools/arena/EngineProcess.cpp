// The serve loop and the client of an engine process, over two pipes.
#include "EngineProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <ctime>
#include <optional>
#include <sstream>
#include <vector>

#include "Position.h"
#include "StateText.h"

extern char** environ;

namespace {

std::string ReadLine(std::FILE* in, bool& ok)
{
    std::string line;
    for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in))
        line += char(c);
    ok = !line.empty() || !std::feof(in);
    return line;
}

std::string Answer(const std::string& request)
{
    std::istringstream words(request);
    std::string verb, levelName;
    int side = 0;
    std::uint32_t seed = 0;
    if (!(words >> verb >> levelName >> side >> seed) || verb != "turn")
        return "refused";
    const std::optional<ai::TLevel> level = ai::LevelFromName(levelName);
    std::string rest;
    std::getline(words, rest);
    const std::optional<TGameState> state = StateFromText(rest);
    if (!level || !state || (side != 1 && side != 2))
        return "refused";
    const double started = ThreadCpuMs();
    const ai::TEngineTurn turn = ai::ChooseTurn(*state, side, *level, seed);
    const double spent = ThreadCpuMs() - started;
    if (turn.Outcome != ai::TOutcome::Turn && turn.Outcome != ai::TOutcome::Blocked)
        return "refused";
    std::ostringstream out;
    out << (turn.Outcome == ai::TOutcome::Blocked ? "blocked " : "turn ") << turn.Nodes;
    if (turn.Outcome == ai::TOutcome::Turn) {
        out << ' ' << turn.Plays.size();
        for (const ai::TPlay& p : turn.Plays)
            out << ' ' << int(p.Kind) << ' ' << int(p.Pawn) << ' ' << int(p.Cell) << ' ' << int(p.Steps);
    }
    out << " cpu " << spent;
    return out.str();
}

} // namespace

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

int ServeEngine(std::FILE* in, std::FILE* out)
{
    for (bool ok = true;;) {
        const std::string request = ReadLine(in, ok);
        if (!ok)
            return 0;
        std::fprintf(out, "%s\n", Answer(request).c_str());
        std::fflush(out);
    }
}

TEngineProcess::TEngineProcess(const std::string& binary)
{
    // Close-on-exec: with several games at once, a server started by another thread must not hold
    // this server's input open, or this one never sees its end and the match waits for ever.
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0)
        return;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    // A server that ends (one that crashed, or a binary that is no arena) closes its input: writing
    // the next request must fail and refuse the game, not kill the whole match with SIGPIPE. The
    // server itself gets the default back, so that it ends when the arena goes away.
    std::signal(SIGPIPE, SIG_IGN);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::string path = binary, serve = "--serve";
    char* argv[] = {path.data(), serve.data(), nullptr};
    if (posix_spawn(&FPid, binary.c_str(), &actions, &attributes, argv, environ) != 0)
        FPid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    FTo = fdopen(toChild[1], "w");
    FFrom = fdopen(fromChild[0], "r");
}

TEngineProcess::~TEngineProcess()
{
    if (FTo != nullptr)
        std::fclose(FTo); // the server sees the end of its input and exits
    if (FFrom != nullptr)
        std::fclose(FFrom);
    if (FPid > 0)
        waitpid(FPid, nullptr, 0);
}

ai::TEngineTurn TEngineProcess::ChooseTurn(const TGameState& state, int side, ai::TLevel level, std::uint32_t seed,
                                           double& cpuMs)
{
    const auto started = std::chrono::steady_clock::now();
    const auto readTime = [&](std::istringstream& words) {
        std::string label;
        double ms = 0;
        cpuMs = words >> label >> ms && label == "cpu"
                    ? ms
                    : std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };
    ai::TEngineTurn turn;
    turn.Outcome = ai::TOutcome::NotToPlay;
    const std::optional<ai::TPosition> start = ai::PositionToPlay(state, side);
    if (FPid <= 0 || FTo == nullptr || FFrom == nullptr || !start)
        return turn;
    if (std::fprintf(FTo, "turn %s %d %u %s\n", std::string(ai::LevelName(level)).c_str(), side, seed,
                     StateText(state).c_str()) < 0
        || std::fflush(FTo) != 0)
        return turn;
    bool ok = true;
    std::istringstream words(ReadLine(FFrom, ok));
    std::string verb;
    long long nodes = 0;
    if (!ok || !(words >> verb >> nodes))
        return turn;
    turn.Nodes = nodes;
    if (verb == "blocked") {
        readTime(words);
        turn.Outcome = ai::TOutcome::Blocked;
        return turn;
    }
    int count = 0;
    if (verb != "turn" || !(words >> count) || count <= 0 || count > MaxTurnRecords)
        return turn;
    for (int k = 0; k < count; ++k) {
        int kind = 0, pawn = 0, cell = 0, steps = 0;
        if (!(words >> kind >> pawn >> cell >> steps) || kind < 0 || kind > int(ai::TPlayKind::Yellow) ||
            pawn < (kind == int(ai::TPlayKind::Yellow) ? 0 : 1) ||
            pawn > PawnCount || cell < 0 || cell >= BoardDimension * BoardDimension || steps < 0 || steps > 5)
            return turn;
        turn.Plays.push_back({ai::TPlayKind(kind), std::uint8_t(pawn), std::uint8_t(cell), std::uint8_t(steps)});
    }
    readTime(words);
    // The engine plays a turn on its position only as the position allows it: a cell turned must be
    // an inner cell, a power pellet one the side still has. Another build may answer otherwise.
    ai::TPosition p = *start;
    for (const ai::TPlay& play : turn.Plays) {
        const bool turns = play.Kind != ai::TPlayKind::Move && play.Kind != ai::TPlayKind::Yellow;
        if (turns && !IsInnerCell(ai::CellAt(play.Cell)))
            return turn;
        if ((play.Kind == ai::TPlayKind::Orange && p.PowerPelletOf(PelletOrange) == 0)
            || (play.Kind == ai::TPlayKind::Red && p.PowerPelletOf(PelletRed) == 0))
            return turn;
        ai::ApplyPlay(p, play);
    }
    // The steps come from this build's own reading of the position; the rules check every one.
    turn.Actions = ai::ActionsOfTurn(*start, turn.Plays);
    turn.Outcome = ai::TOutcome::Turn;
    return turn;
}
