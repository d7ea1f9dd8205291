// The command line's answers, in French like every text the game shows.
#include "CommandLine.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* Usage =
    "Utilisation : torvella [OPTION]\n"
    "Torvella, jeu de plateau à deux sur des cases hexagonales qui tournent.\n"
    "Sans option, le jeu ouvre sa fenêtre.\n"
    "\n"
    "  -h, --help     affiche cette aide et quitte\n"
    "      --version  affiche la version et quitte\n"
    "\n"
    "Les options de Qt (-platform, -style, -display, ...) sont acceptées aussi.\n";

// An answer that did not reach its reader (a closed pipe, a full disk) is a failure.
int Flushed(std::FILE* stream)
{
    return std::fflush(stream) == 0 && !std::ferror(stream) ? 0 : 1;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        help = help || argument == "-h" || argument == "--help";
        version = version || argument == "--version";
    }
    if (help) {
        std::fputs(Usage, stdout);
        return Flushed(stdout);
    }
    if (version) {
        std::fputs("torvella " TORVELLA_VERSION "\n", stdout);
        return Flushed(stdout);
    }
    return std::nullopt;
}

std::optional<int> RefuseLeftArguments(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    std::fprintf(stderr, "torvella : argument inconnu « %s »\n\n%s", argv[1], Usage);
    return 2;
}
