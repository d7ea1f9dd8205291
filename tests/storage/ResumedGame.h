// Test support: a game read from a record put on a fresh board, and every difference with the live one.
#pragma once

#include <string>
#include <vector>

#include "Record.h"
#include "TestGame.h"

inline std::vector<std::string> ResumeDifferences(const TTorvellaGame& live, const TRecordReading& read)
{
    TTestGame fresh(5);
    fresh.Game.SetAnimations(live.State().AnimationsOn); // an option of the window, not of the game
    fresh.Game.Resume(read.State, read.History);
    std::vector<std::string> diffs = StateDifferences(live.State(), fresh.S());
    if (!(fresh.Game.History().Game() == live.History().Game()))
        diffs.push_back("the resumed history differs from the live one");
    if (fresh.Game.CanTakeBackTurn() != live.CanTakeBackTurn())
        diffs.push_back("a turn can be taken back in one game and not in the other");
    return diffs;
}
