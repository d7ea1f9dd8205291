// Where the game keeps its own state between runs: the freedesktop state folder.
#pragma once

#include <QString>

// $XDG_STATE_HOME/torvella, or ~/.local/state/torvella when that variable is unset, empty or not an
// absolute path (a relative one is ignored, as the freedesktop base directory rules ask).
QString StateDirectory();
// The game in progress, kept for resuming: <StateDirectory()>/current.
QString CurrentGamePath();
// Where an unreadable state file is set aside: <CurrentGamePath()>.bad.
QString SetAsidePath();
