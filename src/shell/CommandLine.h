// The program's command line: --help and --version answered before any window, anything else refused.
#pragma once

#include <optional>

// Runs before the application exists, so that no display is needed: with -h / --help or --version
// anywhere on the line, prints the answer on standard output and returns the program's status
// (0, or 1 when the answer could not be written). Otherwise returns nothing and the game starts.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Runs once Qt has taken its own options (-platform, -style, -display, ...) off the line: whatever
// is left is not the game's, so it is named with the usage on standard error and the status is 2.
std::optional<int> RefuseLeftArguments(int argc, char** argv);
