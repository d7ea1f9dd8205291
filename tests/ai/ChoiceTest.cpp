// Hand-made positions: a side without a complete turn is told blocked, and the same position and seed
// give the same turn; near its goal fort races; greedy takes a fastest turn. (The positions every level
// from moyen up must solve are in PositionsTest.)
#include <gtest/gtest.h>

#include <algorithm>

#include "Distance.h"
#include "EngineGame.h"
#include "TurnSearch.h"

namespace {

// Sets a board with every door closed but the given cells' codes, Blue to play three actions, Green waiting.
using TPawns = std::array<TPoint, PawnCount>;
void Arrange(TEngineGame& game, std::initializer_list<std::pair<TPoint, int>> codes, const TPawns& pawns)
{
    TGameState& s = game.Test.Edit();
    s.Doors = {};
    for (const auto& [cell, code] : codes)
        WriteCellDoors(s.Doors, cell, std::uint8_t(code));
    s.PawnCoord.Items = pawns;
    game.Test.GiveHand(1);
}

// The fewest actions `side` can still need after one complete turn from here, by any turn.
int FastestAfterTurn(const TGameState& s, int side)
{
    class TFastest final : public ai::ITurnVisitor {
    public:
        explicit TFastest(int side) : Side(side) {}
        void OnTurn(const ai::TPosition& done, const std::vector<ai::TPlay>&) override
        {
            Best = std::min(Best, done.Winner == Side ? -1 : Meter.RaceDistance(done, Side, {}));
        }
        int Side;
        int Best = ai::Unreachable;
        ai::TRaceMeter Meter;
    } fastest(side);
    const ai::TSearchLimits limits{.PlainNodes = 5'000'000, .PelletNodes = 5'000'000};
    ai::TSeenTable seen;
    ai::EnumerateTurns(*ai::PositionToPlay(s, side), limits, fastest, seen);
    return fastest.Best;
}

TEST(Blocked, ASideWhosePawnsCannotBothActIsToldSo)
{
    // Every door closed: no pawn on its start cell can move or turn anything.
    TEngineGame game(7);
    Arrange(game, {}, PawnStartCells.Items);
    for (ai::TLevel level : ai::AllLevels)
        EXPECT_EQ(ai::ChooseTurn(game.S(), 1, level, 1).Outcome, ai::TOutcome::Blocked) << ai::LevelName(level);
    // Only pawn 1 can act: it may step into (1,1). Pawn 2 on (0,1) cannot, since Green turned (1,1)
    // in its last turn and its door towards (0,1) is closed.
    TEngineGame onePawn(7);
    Arrange(onePawn, {{{1, 1}, 32}}, PawnStartCells.Items);
    onePawn.Test.Edit().Players[2].Actions = {{ActionTurnLeft, {1, 1}, 3, 0}};
    EXPECT_EQ(ai::ChooseTurn(onePawn.S(), 1, ai::TLevel::Moyen, 1).Outcome, ai::TOutcome::Blocked);
    // The rules agree: selecting pawn 2 says it has no action.
    onePawn.Test.Messages.Shown.clear();
    ASSERT_EQ(onePawn.Test.Select(2), "");
    ASSERT_EQ(onePawn.Test.Messages.Shown.size(), 1u);
    EXPECT_EQ(onePawn.Test.Messages.Shown[0].Text, GameTexts::NoActionSelectOther);
}

TEST(Determinism, SamePositionSeedAndLevelGiveTheSameTurn)
{
    TEngineGame game(99);
    for (int turn = 0; turn < 4; ++turn)
        ASSERT_EQ(game.PlayTurn(ai::TLevel::Greedy, unsigned(turn)), ai::TOutcome::Turn) << game.Failure;
    const TGameState copy = game.S();
    for (ai::TLevel level : ai::AllLevels) {
        const ai::TEngineTurn first = ai::ChooseTurn(copy, ai::SideToAct(copy), level, 1234);
        const ai::TEngineTurn second = ai::ChooseTurn(game.S(), ai::SideToAct(copy), level, 1234);
        ASSERT_EQ(first.Outcome, ai::TOutcome::Turn);
        EXPECT_EQ(first.Actions, second.Actions) << ai::LevelName(level);
        EXPECT_EQ(first.Nodes, second.Nodes) << ai::LevelName(level);
    }
    EXPECT_EQ(game.S(), copy); // the search never touches the game it was given
}

TEST(Cancellation, AStopRequestAbandonsTheSearch)
{
    TEngineGame game(5);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(ai::ChooseTurn(game.S(), 1, ai::TLevel::Fort, 1, stop.get_token()).Outcome, ai::TOutcome::Cancelled);
}

TEST(NotToPlay, OnlyTheSideToActGetsATurn)
{
    TEngineGame game(7);
    Arrange(game, {{{5, 5}, 7}}, PawnStartCells.Items); // Blue has the hand with three actions
    EXPECT_EQ(ai::SideToAct(game.S()), 1);
    EXPECT_EQ(ai::ChooseTurn(game.S(), 2, ai::TLevel::Random, 1).Outcome, ai::TOutcome::NotToPlay);
    for (const char* name : {"random", "greedy", "facile", "moyen", "fort"})
        EXPECT_EQ(ai::LevelName(*ai::LevelFromName(name)), name);
    EXPECT_FALSE(ai::LevelFromName("expert").has_value());
}

// Near its goal the race is won by one action: there fort plays a turn that brings it home as fast
// as any turn could, rather than one that gives an action up to stand in the way (or one that leaves
// the other side without a complete turn, which wins at once). Boards played by
// two racers; fort plays each turn where the side to act leads the race, is within 12 actions of its
// goal and cannot finish in this turn.
TEST(RacingHome, FortTakesAFastestTurnNearItsGoal)
{
    int checked = 0;
    for (unsigned board = 1; board <= 16; ++board) {
        TEngineGame game(board);
        ai::TRaceMeter meter;
        for (int turn = 0; turn < 60 && !game.Won(); ++turn) {
            const int side = game.Side(1);
            const ai::TPosition now = *ai::PositionToPlay(game.S(), side);
            const int own = meter.RaceDistance(now, side, {});
            if (own <= 12 && own > 4 && own < meter.RaceDistance(now, OtherSide(side), {})) {
                const int fastest = FastestAfterTurn(game.S(), side);
                ASSERT_EQ(game.PlayTurn(ai::TLevel::Fort, board), ai::TOutcome::Turn) << game.Failure;
                // A win deals a new board at once; a block wins too, however far the pawns are.
                if (!game.Won() && ai::CheckTurn(game.S(), OtherSide(side)) == ai::TTurnCheck::CannotPlay)
                    break;
                const int reached =
                    game.Won() ? -1 : meter.RaceDistance(*ai::PositionToPlay(game.S(), OtherSide(side)), side, {});
                EXPECT_EQ(reached, fastest) << "board " << board << " turn " << turn;
                ++checked;
                continue;
            }
            if (game.PlayTurn(ai::TLevel::Greedy, board + unsigned(turn)) == ai::TOutcome::Blocked)
                break;
            ASSERT_TRUE(game.Failure.empty()) << game.Failure;
        }
    }
    EXPECT_GE(checked, 4);
}

// The baseline is the best simple racer: its turn, pellets included, leaves its race as short as
// any complete turn could, counted as both pawns acting every turn (a pawn far behind the other makes
// two actions a turn). Boards played by greedy against random, every turn of greedy's checked.
TEST(Greedy, TakesAFastestTurnCountingBothPawns)
{
    int checked = 0;
    for (unsigned board = 1; board <= 5; ++board) {
        TEngineGame game(board);
        ai::TRaceMeter meter;
        for (int turn = 0; turn < 20 && !game.Won(); ++turn) {
            const int side = game.Side(1);
            if (side == 2) {
                if (game.PlayTurn(ai::TLevel::Random, board * 100 + unsigned(turn)) != ai::TOutcome::Turn)
                    break; // random shut in
                continue;
            }
            const int fastest = FastestAfterTurn(game.S(), side);
            const ai::TOutcome outcome = game.PlayTurn(ai::TLevel::Greedy, board + unsigned(turn));
            if (outcome == ai::TOutcome::Blocked)
                break;
            ASSERT_EQ(outcome, ai::TOutcome::Turn) << game.Failure;
            const int reached = game.Won() ? -1 : meter.RaceDistance(*ai::PositionToPlay(game.S(), 2), 1, {});
            EXPECT_EQ(reached, fastest) << "board " << board << " turn " << turn;
            ++checked;
        }
    }
    EXPECT_GE(checked, 25);
    // Every door open: pawn 1 two steps from its goal, pawn 2 five. Three actions bring the pawns'
    // sum to 4 however they are shared, but only the far pawn's two actions leave a race of 5
    // actions (the near pawn's two leave it alone 4 steps away, 6 actions at two a turn).
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        TEngineGame open(7);
        TGameState& s = open.Test.Edit();
        for (std::uint8_t& doors : s.Doors.Bytes)
            doors = DoorLowerLeft | DoorDown | DoorLowerRight;
        s.PawnCoord.Items = {{{9, 6}, {4, 8}, {2, 2}, {3, 1}}};
        open.Test.GiveHand(1);
        ASSERT_EQ(FastestAfterTurn(open.S(), 1), 5);
        ASSERT_EQ(open.PlayTurn(ai::TLevel::Greedy, seed), ai::TOutcome::Turn) << open.Failure;
        EXPECT_EQ(ai::TRaceMeter().RaceDistance(*ai::PositionToPlay(open.S(), 2), 1, {}), 5) << "seed " << seed;
    }
}

} // namespace
