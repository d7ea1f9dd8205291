// The lines after a turn: each is valued by the side that chooses, with its own weights, and a line
// that ends in a win or a loss is read as decided whatever the other lines are worth.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "EngineGame.h"
#include "Evaluation.h"
#include "Lines.h"
#include "TurnSearch.h"

namespace {

// After the other side's reply (Green just played), Blue, which chooses, reads the position with its
// own weights: one action less of its own race is worth OwnAction to it, one action more of Green's
// race OtherAction. Read with the reply's weights instead, as moyen once did, holding Green back would
// count twice its own progress.
TEST(Lines, TheChooserValuesTheReplyWithItsOwnWeights)
{
    TEngineGame game(5);
    ai::TPosition afterReply = *ai::PositionToPlay(game.S(), 1);
    afterReply.Side = 2; // Green has just played; Blue plays next
    const ai::TWeights moyen{.OwnAction = 2 * ai::PerAction, .ShutInRisk = 30 * ai::PerAction};
    ai::TTurnFeatures base;
    base.PlayerRace = 12; // Green's
    base.MoverRace = 10;  // Blue's
    base.MoverBudget = 3;
    ai::TTurnFeatures blueCloser = base, greenFarther = base;
    blueCloser.MoverRace -= 1;
    greenFarther.PlayerRace += 1;
    const int value = ai::ValueFor(afterReply, base, 1, moyen);
    EXPECT_EQ(ai::ValueFor(afterReply, blueCloser, 1, moyen) - value, moyen.OwnAction);
    EXPECT_EQ(ai::ValueFor(afterReply, greenFarther, 1, moyen) - value, moyen.OtherAction);
    // Green, which has just played, reads the same position as the opposite with its own weights.
    EXPECT_EQ(ai::ValueFor(afterReply, blueCloser, 2, moyen) - ai::ValueFor(afterReply, base, 2, moyen),
              -moyen.OtherAction);
    EXPECT_EQ(ai::ValueFor(afterReply, greenFarther, 2, moyen) - ai::ValueFor(afterReply, base, 2, moyen),
              -moyen.OwnAction);
    // A win is a win to the winner, a loss to the other side.
    ai::TTurnFeatures won;
    won.Won = true;
    EXPECT_EQ(ai::ValueFor(afterReply, won, 2, moyen), ai::WinScore);
    EXPECT_EQ(ai::ValueFor(afterReply, won, 1, moyen), -ai::WinScore);
}

// Every complete turn a walk reaches.
class TAllTurns final : public ai::ITurnVisitor {
public:
    void OnTurn(const ai::TPosition& done, const std::vector<ai::TPlay>&) override { Done.push_back(done); }
    std::vector<ai::TPosition> Done;
};

// Moyen answers a turn with the other side's best reply, the one Green values most with moyen's
// weights, and then reads the position that reply leaves as Blue, which chooses, with its own
// weights. Read as minus Green's own score instead, holding Green back counts twice Blue's progress.
// The reply search is given every reply, so the test knows them all.
TEST(Lines, MoyenReadsTheBestReplyAsTheSideThatChooses)
{
    ai::TLevelBudget moyen = ai::BudgetOf(ai::TLevel::Moyen);
    moyen.ReplyPlainNodes = moyen.ReplyPelletNodes = 2'000'000;
    int apart = 0;
    for (unsigned board = 1; board <= 6; ++board) {
        TEngineGame game(board);
        TAllTurns blue;
        ai::TSeenTable blueSeen;
        ai::EnumerateTurns(*ai::PositionToPlay(game.S(), 1), {.PlainNodes = 500}, blue, blueSeen);
        ASSERT_FALSE(blue.Done.empty());
        const ai::TPosition& done = blue.Done.back();

        TAllTurns green;
        ai::TSeenTable greenSeen;
        ai::EnumerateTurns(ai::NextTurn(done), {.PlainNodes = 2'000'000, .PelletNodes = 2'000'000}, green, greenSeen);
        ASSERT_FALSE(green.Done.empty());
        ai::TRaceMeter meter;
        ai::TSeenTable proofs;
        ai::TMeasure asGreen{.Blocks = true, .Hunts = true, .ProofNodes = 10'000, .ProofTable = &proofs};
        ai::TMeasure asBlue{.Blocks = false, .Hunts = moyen.Hunts};
        int bestForGreen = std::numeric_limits<int>::min();
        std::vector<long long> blueValuesOfBest;
        for (const ai::TPosition& reply : green.Done) {
            const int forGreen = ai::ValueFor(reply, ai::MeasureTurn(reply, meter, asGreen), 2, moyen.Weights);
            const long long forBlue = ai::ValueFor(reply, ai::MeasureTurn(reply, meter, asBlue), 1, moyen.Weights);
            if (forGreen > bestForGreen)
                blueValuesOfBest.clear();
            if (forGreen >= bestForGreen)
                blueValuesOfBest.push_back(forBlue);
            bestForGreen = std::max(bestForGreen, forGreen);
        }
        ASSERT_LT(bestForGreen, ai::BlockScore) << "board " << board; // an open line

        TGenerator jitter(board);
        ai::TSearchContext context(jitter, {});
        const ai::TLineValue line = ai::LineValue(done, moyen, context);
        ASSERT_EQ(line.Decision, ai::TDecision::Open) << "board " << board;
        EXPECT_NE(std::ranges::find(blueValuesOfBest, line.Value), blueValuesOfBest.end())
            << "board " << board << ": " << line.Value;
        if (std::ranges::find(blueValuesOfBest, -bestForGreen) == blueValuesOfBest.end())
            ++apart;
    }
    EXPECT_GE(apart, 3); // boards where the two readings differ
}

struct TCombineCase {
    const char* Name;
    ai::TLineValue First, Second;
    ai::TDecision Decision;
};

using ai::TDecision;
constexpr long long Good = 30 * ai::PerAction, Bad = -30 * ai::PerAction;
const TCombineCase CombineCases[] = {
    // A win under one guess and a loss under the other is a loss: that reply is there to be played.
    {"won_and_lost", {TDecision::Won, 0}, {TDecision::Lost, 0}, TDecision::Lost},
    {"lost_and_won", {TDecision::Lost, 0}, {TDecision::Won, 0}, TDecision::Lost},
    {"lost_and_good", {TDecision::Lost, 0}, {TDecision::Open, Good}, TDecision::Lost},
    {"won_and_won", {TDecision::Won, 0}, {TDecision::Won, 0}, TDecision::Won},
    {"won_and_bad", {TDecision::Won, 0}, {TDecision::Open, Bad}, TDecision::Open},
    {"good_and_bad", {TDecision::Open, Good}, {TDecision::Open, Bad}, TDecision::Open},
};

TEST(Lines, ALineWonOrLostIsDecidedWhateverTheOtherIsWorth)
{
    for (const TCombineCase& c : CombineCases)
        EXPECT_EQ(ai::CombineLines(c.First, c.Second).Decision, c.Decision) << c.Name;
    // Open lines add up; a line won under one guess counts above any ordinary open line.
    EXPECT_EQ(ai::CombineLines({TDecision::Open, Good}, {TDecision::Open, Bad}).Value, Good + Bad);
    EXPECT_GT(ai::CombineLines({TDecision::Won, 0}, {TDecision::Open, Bad}).Value,
              ai::CombineLines({TDecision::Open, Good}, {TDecision::Open, Bad}).Value);
}

struct TRaceCase {
    const char* Name;
    std::array<TPoint, PawnCount> Pawns;
    int Yellow;   // the one yellow pellet left on its cell (its number), 0 for none
    int Distance; // Blue's race distance: every door open, a step an action
    int Searched; // its race, its next turn searched
};

// Blue plays, three actions, every door open; its goal cells are (9,8) and (8,9).
const TRaceCase RaceCases[] = {
    // Pawn 1 six steps from (9,8), pawn 2 four from (8,9): the turn brings them three nearer.
    {"open_way", {{{8, 3}, {4, 9}, {2, 2}, {3, 1}}}, 0, 10, 10},
    // The same, yellow pellet 6 on (8,4), on pawn 1's way: picked up and spent, a fourth action.
    {"yellow_pellet_on_the_way", {{{8, 3}, {4, 9}, {2, 2}, {3, 1}}}, 6, 10, 9},
    // A step each: the turn wins.
    {"win_this_turn", {{{9, 7}, {7, 9}, {2, 2}, {3, 1}}}, 0, 2, 0},
    // A step each, but Green's pawns stand on Blue's goal cells: no turn brings Blue nearer.
    {"goal_cells_taken", {{{9, 7}, {7, 9}, {9, 8}, {8, 9}}}, 0, 2, 5},
};

class SearchedRace : public ::testing::TestWithParam<TRaceCase> {};

// The race as the side's next turn shows it: the distance where the way is as it promises, less where
// the turn gains an action on the way, 0 for a win, more where the way is taken.
TEST_P(SearchedRace, CountsTheNextTurnAsSearched)
{
    const TRaceCase& c = GetParam();
    TEngineGame game(7);
    TGameState& s = game.Test.Edit();
    for (std::uint8_t& doors : s.Doors.Bytes)
        doors = DoorLowerLeft | DoorDown | DoorLowerRight;
    s.PawnCoord.Items = c.Pawns;
    for (int pellet = 1; pellet <= YPelletCount; ++pellet)
        if (pellet != c.Yellow)
            s.YPelletsCoord[pellet].X = -s.YPelletsCoord[pellet].X; // picked up
    game.Test.GiveHand(1);
    const ai::TPosition start = *ai::PositionToPlay(game.S(), 1);
    TGenerator jitter(1);
    ai::TSearchContext context(jitter, {});
    ASSERT_EQ(context.Meter.RaceDistance(start, 1, {}), c.Distance);
    bool stopped = true;
    EXPECT_EQ(ai::SearchedRace(start, 100'000, context, stopped), c.Searched);
    EXPECT_FALSE(stopped);
}

INSTANTIATE_TEST_SUITE_P(Boards, SearchedRace, ::testing::ValuesIn(RaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
