// The record fuzzer: its input is a file's text. What reads is written and read again and must give
// the same game; a game in progress put on the board must keep every rule; anything else is refused
// with the reader's message.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Invariants.h"
#include "Record.h"
#include "RecordTexts.h"
#include "TestGame.h"

namespace {

[[noreturn]] void Broken(const std::string& what, std::string_view text)
{
    std::fprintf(stderr, "%s\n--- record ---\n%.*s\n", what.c_str(), int(text.size()), text.data());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TRecordReading first = ReadRecord(text);
    if (!first.Error.empty()) {
        if (first.Error.rfind(RecordTexts::Unreadable, 0) != 0 || !first.Record.Game.Turns.empty())
            Broken("a refused record without its message: " + first.Error, text);
        return 0;
    }
    const std::string written = WriteRecord(first.Record);
    const TRecordReading second = ReadRecord(written);
    if (!second.Error.empty())
        Broken("written again, the record is refused: " + second.Error, written);
    if (!(second.Record == first.Record))
        Broken("written again, the record reads as another game", written);
    if (const std::vector<std::string> diffs = StateDifferences(first.State, second.State); !diffs.empty())
        Broken("written again, the record reaches another state:\n" + JoinLines(diffs), written);
    if (WriteRecord(second.Record) != written)
        Broken("written a second time, the text changed", written);
    if (first.Record.Game.End != TPlayedEnd::Won) {
        TTestGame game(1);
        game.Game.Resume(first.State, first.History);
        if (const std::vector<std::string> broken = InvariantViolations(game.Game, 0, true); !broken.empty())
            Broken("a game resumed from a record breaks a rule:\n" + JoinLines(broken), written);
    }
    return 0;
}
