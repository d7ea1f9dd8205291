// The engine fuzzer: fuzzed commands (as for the rules fuzzer) lead to a position; there the engine is
// asked for a turn, which must play through the rules' commands without a refused step or a warning,
// every rule holding after each step, and end with the budget spent or a win; and what the turn says
// of the other side's next turn (it cannot complete one) must be what the window's check finds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CheckedPlayer.h"
#include "EngineGame.h"

namespace {
constexpr std::size_t MaxCommands = 512;

[[noreturn]] void Broken(const std::string& what, const std::string& log)
{
    std::fprintf(stderr, "The engine broke a rule: %s\nafter: %s\n", what.c_str(), log.c_str());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    std::uint32_t seed;
    std::memcpy(&seed, data, sizeof seed);
    // The first byte after the seed picks the level (the cheap ones mostly) and the side that opens.
    const std::uint8_t choice = data[4];
    const ai::TLevel level = choice % 8 < 3 ? ai::TLevel::Random : choice % 8 < 6 ? ai::TLevel::Facile : ai::TLevel::Greedy;
    const int opener = 1 + (choice >> 3) % 2;
    TCheckedPlayer player(seed);
    const std::size_t end = std::min(size, 5 + 2 * MaxCommands);
    for (std::size_t i = 5; i + 1 < end; i += 2)
        if (!player.Apply(data[i], data[i + 1]))
            return 0; // the rules fuzzer reports broken rules
    const TGameState& reached = player.Game().State();
    if (reached.Animating || reached.Repeating || reached.PelletInUse != 0)
        return 0;

    // The engine plays two turns from the fuzzed position, on its own game.
    TEngineGame game(seed);
    game.Test.Edit() = reached;
    for (int turn = 0; turn < 2 && !game.Won(); ++turn) {
        const int side = game.Side(opener);
        if (side == 0)
            return 0;
        // A cancelled pellet use leaves undo off until the next record, as the rules fuzzer allows too.
        const TActionList* records = side == game.S().GameMode ? &game.S().Players[side].Actions : nullptr;
        const std::size_t recordsBefore = records != nullptr ? records->size() : 0;
        const bool undoWasOff = records != nullptr && !records->empty() && !game.S().UndoEnabled;
        const auto check = [&] {
            const bool undoMayBeOff = undoWasOff && game.S().GameMode == side &&
                                      game.S().Players[side].Actions.size() == recordsBefore;
            const std::vector<std::string> broken = InvariantViolations(game.Test.Game, 0, undoMayBeOff);
            return broken.empty() ? std::string() : JoinLines(broken);
        };
        const bool toldBlocked = ai::ChooseTurn(game.S(), side, level, seed + unsigned(turn)).OtherSideCannotPlay;
        const ai::TOutcome outcome = game.PlayTurn(level, seed + unsigned(turn), opener, check);
        if (outcome == ai::TOutcome::Cancelled)
            Broken(game.Failure, player.Log);
        if (outcome != ai::TOutcome::Turn)
            return 0;
        if (!game.Won() && toldBlocked != (ai::CheckTurn(game.S(), OtherSide(side)) == ai::TTurnCheck::CannotPlay))
            Broken("the turn's word on the other side's next turn differs from the check's", player.Log);
    }
    return 0;
}
