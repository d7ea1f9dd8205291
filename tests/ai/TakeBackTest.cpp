// Taking turns back against the computer: a whole game, then every press of « Annuler » back to the
// start, each one giving the state seen at that point on the way forward.
#include <gtest/gtest.h>

#include "Invariants.h"
#include "Record.h"
#include "RecordedGame.h"

namespace {

struct TTakeBackCase {
    int Person; // the side the person plays; the computer plays the other
    int Opener;
    int Deal;
};

class TakeBackAgainstTheComputer : public testing::TestWithParam<TTakeBackCase> {};

TEST_P(TakeBackAgainstTheComputer, EveryTurnBackToTheStart)
{
    const TTakeBackCase c = GetParam();
    TRecordedGame game(1, c.Deal);
    std::mt19937 pick(1);
    const auto nothing = [] { return std::string(); };
    // The person plays as `random` does (all kinds of actions), the computer at `facile`.
    for (int turn = 0; turn < 60 && !game.Won() && !game.Blocked; ++turn) {
        const int side = game.S().GameMode == ModeDealt ? c.Opener : ai::SideToAct(game.S());
        const ai::TLevel level = side == c.Person ? ai::TLevel::Random : ai::TLevel::Facile;
        ASSERT_TRUE(game.PlayTurn(side, level, std::uint32_t(turn), pick, 0, nothing)) << game.Failure;
    }
    if (game.Won()) {
        // A won game is over; the walk starts from the turn before the winning one, put on the board
        // from the record.
        TPlayedGame played = game.Test.Game.History().LastGame();
        played.Turns.pop_back();
        played.End = TPlayedEnd::InProgress;
        const TRecordReading reading = ReadRecord(WriteRecord({"2025-03-02 14:05", {{"personne", "personne"}}, played}));
        ASSERT_EQ(reading.Error, "");
        game.Test.Game.Resume(reading.State, reading.History);
        ASSERT_EQ(JoinLines(StateDifferences(game.Turns.back().Start, game.S())), "");
        game.Turns.pop_back();
    }
    ASSERT_GT(game.Turns.size(), 6u);

    const auto& turns = game.Turns;
    std::size_t present = turns.size(); // the state ends turn present - 1
    std::size_t undone = turns[present - 1].Side == c.Person ? turns[present - 1].BeforeAction.size() : 0;
    int presses = 0;
    for (;;) {
        if (undone > 0) {
            // The person's own actions, one by one, as « Annuler » takes them back.
            ASSERT_TRUE(game.Test.Game.CanTakeBack(c.Person)) << "press " << presses;
            game.Test.Game.TakeBack(c.Person);
            game.Test.Finish();
            ++presses;
            --undone;
            TGameState want = turns[present - 1].BeforeAction[undone];
            if (turns[present - 1].Yellow[undone]) {
                // Taking back a yellow pellet leaves the pawn selected since then.
                want.CurPawn = game.S().CurPawn;
                want.ActionRegionList = game.S().ActionRegionList;
                for (int i = 1; i <= PowerPelletCount; ++i)
                    want.ORPellets[i].Clickable = game.S().ORPellets[i].Clickable;
            }
            ASSERT_EQ(JoinLines(StateDifferences(want, game.S(), TPelletCompare::ByKind)), "")
                << "press " << presses << ", turn " << present << ", action " << undone;
            continue;
        }
        if (present == 0)
            break;
        // Whole turns, to the end of the person's turn before, or to the dealt board.
        ASSERT_TRUE(game.Test.Game.CanTakeBack(c.Person)) << "press " << presses;
        game.Test.Game.TakeBack(c.Person);
        ++presses;
        do
            --present;
        while (present > 0 && turns[present - 1].Side != c.Person);
        ASSERT_EQ(JoinLines(StateDifferences(turns[present].Start, game.S())), "") << "press " << presses << ", turn " << present;
        ASSERT_EQ(game.Test.Game.History().TurnCount(), present);
        if (present > 0)
            undone = turns[present - 1].BeforeAction.size();
    }
    EXPECT_EQ(game.S().GameMode, ModeDealt);
    EXPECT_FALSE(game.Test.Game.CanTakeBack(c.Person));
    EXPECT_EQ(InvariantViolations(game.Test.Game), std::vector<std::string>{});
    std::printf("%zu turns taken back in %d presses\n", turns.size(), presses);
}

INSTANTIATE_TEST_SUITE_P(Table, TakeBackAgainstTheComputer,
                         testing::Values(TTakeBackCase{1, 1, 48213},   // the person opens
                                         TTakeBackCase{2, 1, 31337},   // the computer opens
                                         TTakeBackCase{1, 2, 555555}));

} // namespace
