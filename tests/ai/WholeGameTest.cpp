// Every level plays games through the rules' commands, the rules' invariants checked after every
// step; the engine's own board follows the rules core action by action.
#include <gtest/gtest.h>

#include "EngineGame.h"
#include "Invariants.h"

namespace {

struct TPairing {
    ai::TLevel Blue, Green;
    int Opener;
    int Turns; // a cap that keeps the slow levels' games short
};

// Each level and baseline meets another, both sides open.
constexpr TPairing Pairings[] = {
    {ai::TLevel::Random, ai::TLevel::Greedy, 1, 16}, {ai::TLevel::Greedy, ai::TLevel::Random, 2, 16},
    {ai::TLevel::Facile, ai::TLevel::Random, 2, 20}, {ai::TLevel::Random, ai::TLevel::Facile, 1, 20},
    {ai::TLevel::Moyen, ai::TLevel::Facile, 1, 8},   {ai::TLevel::Greedy, ai::TLevel::Moyen, 2, 8},
    {ai::TLevel::Fort, ai::TLevel::Greedy, 1, 3},    {ai::TLevel::Random, ai::TLevel::Fort, 2, 3},
};

class WholeGames : public ::testing::TestWithParam<TPairing> {};

TEST_P(WholeGames, EveryStepIsTakenAndEveryRuleHolds)
{
    const TPairing pairing = GetParam();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        TEngineGame game(seed * 101);
        const auto check = [&] {
            const std::vector<std::string> broken = InvariantViolations(game.Test.Game);
            return broken.empty() ? std::string() : JoinLines(broken);
        };
        for (int turn = 0; turn < pairing.Turns && !game.Won(); ++turn) {
            const int side = game.Side(pairing.Opener);
            const std::optional<ai::TPosition> start = ai::PositionToPlay(game.S(), side);
            ASSERT_TRUE(start.has_value());
            // The engine's own board follows the rules core action by action, down to the barred cells.
            ai::TPosition tracked = *start;
            const auto follow = [&](const ai::TEngineTurn& t, std::size_t index) -> std::string {
                ai::ApplyPlay(tracked, t.Plays[index]);
                if (game.Won())
                    return tracked.Winner == side ? "" : "the rules saw a win the engine did not";
                if (tracked.Winner != 0)
                    return "the engine saw a win the rules did not";
                const bool done = game.S().Players[side].RemainingActions == 0;
                const std::optional<ai::TPosition> now = ai::PositionToPlay(game.S(), done ? OtherSide(side) : side);
                if (!now || *now != (done ? ai::NextTurn(tracked) : tracked))
                    return "the engine's board differs from the rules' after action " + std::to_string(index);
                return {};
            };
            const ai::TLevel level = side == 1 ? pairing.Blue : pairing.Green;
            const ai::TOutcome outcome = game.PlayTurn(level, seed * 1000 + unsigned(turn), pairing.Opener, check, follow);
            ASSERT_NE(outcome, ai::TOutcome::Cancelled) << "seed " << seed << " turn " << turn << ": " << game.Failure;
            ASSERT_NE(outcome, ai::TOutcome::NotToPlay);
            if (outcome == ai::TOutcome::Blocked)
                break; // told apart from a legal turn in BlockedTest
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGames, ::testing::ValuesIn(Pairings),
                         [](const ::testing::TestParamInfo<TPairing>& info) {
                             return std::string(ai::LevelName(info.param.Blue)) + "_" +
                                    std::string(ai::LevelName(info.param.Green)) + "_opens" +
                                    std::to_string(info.param.Opener);
                         });

} // namespace
