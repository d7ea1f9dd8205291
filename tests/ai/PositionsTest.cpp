// Positions that every level from moyen up must solve, each built by hand, each answer checked as a
// property of the position the chosen turn leaves, never as the exact actions.
#include <gtest/gtest.h>

#include <functional>

#include "Distance.h"
#include "EngineGame.h"
#include "TurnSearch.h"

namespace {

// Every complete turn of the side to play (pellets included) goes to `visit`.
void ForEachTurn(const TGameState& s, int side, const std::function<void(const ai::TPosition&)>& visit)
{
    class TVisitor final : public ai::ITurnVisitor {
    public:
        explicit TVisitor(const std::function<void(const ai::TPosition&)>& visit) : Visit(visit) {}
        void OnTurn(const ai::TPosition& done, const std::vector<ai::TPlay>&) override { Visit(done); }
        const std::function<void(const ai::TPosition&)>& Visit;
    } visitor(visit);
    const ai::TSearchLimits limits{.PlainNodes = 5'000'000, .PelletNodes = 5'000'000};
    ai::TSeenTable seen;
    ai::EnumerateTurns(*ai::PositionToPlay(s, side), limits, visitor, seen);
}

bool CanWinNextTurn(const TGameState& s, int side)
{
    bool win = false;
    ForEachTurn(s, side, [&](const ai::TPosition& done) { win = win || done.Winner == side; });
    return win;
}

// Whether some turn of `side` leaves a pawn of the other side without any plain action at the start
// of its next turn (the cells just turned barred to it).
bool CanShutInAPawn(const TGameState& s, int side)
{
    bool shut = false;
    ForEachTurn(s, side, [&](const ai::TPosition& done) {
        shut = shut || (done.Winner == 0 && ai::StuckPawns(done, OtherSide(side), done.Turned) > 0);
    });
    return shut;
}

// What the chosen turn must leave.
enum class TExpect {
    Won,              // the game is won
    TheirWinBlocked,  // Green can no longer win in its coming turn
    NoShutIn,         // no turn of Green's leaves a Blue pawn without an action
    TheyCannotPlay,   // Green can complete no turn: Blue wins by block
};

struct TCell {
    TPoint At;
    int Code;
};

struct TPositionCase {
    const char* Name;
    bool AllOpen;                      // every door open first (else every door closed)
    std::vector<TCell> Codes;          // then these inner cells' door codes
    std::vector<TPoint> Closed;        // and these border cells' three lower doors closed
    std::array<TPoint, PawnCount> Pawns;
    int Yellow;                        // yellow pellets Blue holds
    TExpect Expect;
};

// Blue plays, three actions; its goal cells are (9,8) and (8,9), Green's (1,0) and (0,1).
const TPositionCase Cases[] = {
    // Pawn 2 turns (8,8) by one sixth so that it opens to (8,7) and (9,8), then pawn 1 walks in.
    {"win_through_a_rotation", false, {{{8, 8}, 20}, {{5, 5}, 7}}, {}, {{{8, 7}, {8, 9}, {4, 5}, {5, 4}}}, 0,
     TExpect::Won},
    // Every door open: pawn 1 two steps from (9,8), pawn 2 one from (8,9).
    {"win_through_moves", true, {}, {}, {{{9, 6}, {7, 9}, {2, 2}, {3, 1}}}, 0, TExpect::Won},
    // Both pawns two steps away: four actions, the fourth from the yellow pellet Blue holds.
    {"win_through_a_yellow_pellet", true, {}, {}, {{{9, 6}, {6, 9}, {2, 2}, {3, 1}}}, 1, TExpect::Won},
    // As the first, but (8,8) needs two sixths: an orange pellet's turn.
    {"win_through_a_power_pellet", false, {{{8, 8}, 10}, {{5, 5}, 7}}, {}, {{{8, 7}, {8, 9}, {4, 5}, {5, 4}}}, 0,
     TExpect::Won},
    // Green's pawn 3 on (1,2) walks through (1,1) onto (0,1) next turn, pawn 4 already on (1,0).
    // Blue's pawn 1 beside (1,1) can turn it, which Green then may not turn back.
    {"their_win_next_turn_blocked", false, {{{1, 1}, 5}, {{5, 5}, 7}, {{2, 2}, 1}}, {},
     {{{2, 1}, {5, 6}, {1, 2}, {1, 0}}}, 0, TExpect::TheirWinBlocked},
    // Blue's pawn 1 on the border cell (0,5): its one way out is (1,5), open to (0,5) and (2,5); it may
    // also turn (1,4), whose one door faces away. Green's pawn 3, beside both, could turn them so that
    // pawn 1 has no action left. Pawn 1 steps out (or turns (1,5), which Green then may not turn).
    {"pawn_about_to_be_shut_in_steps_out", true, {{{1, 4}, 16}, {{1, 5}, 9}}, {{0, 4}, {0, 5}},
     {{{0, 5}, {5, 5}, {2, 4}, {7, 2}}}, 0, TExpect::NoShutIn},
    // Green's pawn 3 on (0,5) has one way out, (1,5), whose only door faces it. Blue's pawn 1 beside it
    // turns (1,5), which Green may not turn back: pawn 3 has no action, Green no complete turn.
    {"their_shut_in_closed", false, {{{1, 5}, 1}, {{3, 5}, 7}, {{5, 5}, 7}, {{7, 3}, 7}}, {},
     {{{2, 5}, {5, 6}, {0, 5}, {7, 4}}}, 0, TExpect::TheyCannotPlay},
};

void Arrange(TEngineGame& game, const TPositionCase& c, int side)
{
    TGameState& s = game.Test.Edit();
    for (std::uint8_t& doors : s.Doors.Bytes)
        doors = c.AllOpen ? DoorLowerLeft | DoorDown | DoorLowerRight : 0;
    for (const TCell& cell : c.Codes)
        WriteCellDoors(s.Doors, cell.At, std::uint8_t(cell.Code));
    for (TPoint cell : c.Closed)
        s.Doors[cell] = 0;
    s.PawnCoord.Items = c.Pawns;
    s.Players[1].NbYPellets = c.Yellow;
    game.Test.GiveHand(side);
}

class PositionsToSolve : public ::testing::TestWithParam<std::tuple<TPositionCase, ai::TLevel>> {};

TEST_P(PositionsToSolve, TheTurnLeavesTheExpectedPosition)
{
    const auto [c, level] = GetParam();
    // The row is what it says: the win is there to take, or Green threatens what Blue must answer.
    TEngineGame before(7);
    Arrange(before, c, 1);
    TEngineGame greenFirst(7);
    Arrange(greenFirst, c, 2);
    switch (c.Expect) {
    case TExpect::Won: ASSERT_TRUE(CanWinNextTurn(before.S(), 1)); break;
    case TExpect::TheirWinBlocked: ASSERT_TRUE(CanWinNextTurn(greenFirst.S(), 2)); break;
    case TExpect::NoShutIn: ASSERT_TRUE(CanShutInAPawn(greenFirst.S(), 2)); break;
    case TExpect::TheyCannotPlay: ASSERT_EQ(ai::CheckTurn(greenFirst.S(), 2), ai::TTurnCheck::CanPlay); break;
    }
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        TEngineGame game(7);
        Arrange(game, c, 1);
        ASSERT_EQ(game.PlayTurn(level, seed), ai::TOutcome::Turn) << game.Failure;
        const std::string where = std::string(c.Name) + " seed " + std::to_string(seed);
        switch (c.Expect) {
        case TExpect::Won: EXPECT_TRUE(game.Won()) << where; break;
        case TExpect::TheirWinBlocked: EXPECT_FALSE(CanWinNextTurn(game.S(), 2)) << where; break;
        case TExpect::NoShutIn: EXPECT_FALSE(CanShutInAPawn(game.S(), 2)) << where; break;
        case TExpect::TheyCannotPlay: EXPECT_EQ(ai::CheckTurn(game.S(), 2), ai::TTurnCheck::CannotPlay) << where; break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PositionsToSolve,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::Values(ai::TLevel::Moyen, ai::TLevel::Fort)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" +
                                    std::string(ai::LevelName(std::get<1>(info.param)));
                         });

} // namespace
