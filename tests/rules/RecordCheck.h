// Test support: the game on the board written as a record, read back into a fresh game, compared.
#pragma once

#include <string>
#include <vector>

#include "Record.h"
#include "TestGame.h"

// Every difference between the live game and the one its record gives back, the record's text last.
inline std::vector<std::string> RecordRoundTripDifferences(const TTorvellaGame& live)
{
    const TGameRecord record{"2025-03-02 14:05", {{"personne", "ordinateur moyen"}}, live.History().Game()};
    const std::string text = WriteRecord(record);
    const TRecordReading reading = ReadRecord(text);
    if (!reading.Error.empty())
        return {reading.Error, text};
    TTestGame fresh(5);
    fresh.Game.SetAnimations(live.State().AnimationsOn);
    fresh.Game.Resume(reading.State, reading.History);
    std::vector<std::string> diffs = StateDifferences(live.State(), fresh.S());
    if (!(reading.Record.Game == live.History().Game()))
        diffs.push_back("the entries read differ from the history's");
    if (!(fresh.Game.History().Game() == live.History().Game()))
        diffs.push_back("the resumed history differs");
    if (WriteRecord(reading.Record) != text)
        diffs.push_back("written again, the record reads differently");
    if (!diffs.empty())
        diffs.push_back(text);
    return diffs;
}
