// Random play: hundreds of seeded games of random commands, every rule checked after every command.
#include <gtest/gtest.h>

#include "CheckedPlayer.h"
#include "Record.h"

namespace {

// The commands in the proportions a lively game has: mostly actions and selections.
TCommand PickCommand(std::mt19937& pick)
{
    static constexpr TCommand Weighted[] = {
        CmdAct,   CmdAct,   CmdAct,   CmdAct,   CmdAct,   CmdAct,         CmdAct,          CmdAct,
        CmdPawn,  CmdPawn,  CmdPawn,  CmdPowerPellet, CmdPowerPellet, CmdYellowStrip, CmdUndo, CmdUndo,
        CmdDeal,  CmdYellowStrip, CmdAnimations, CmdFinish, CmdAnimationEnd, CmdAnimationEnd, CmdPointAnywhere};
    return Weighted[pick() % std::size(Weighted)];
}

TEST(RandomPlay, EveryRuleHoldsAfterEveryCommand)
{
    std::mt19937 pick(2718);
    TPlayCounts total;
    for (int round = 0; round < 300; ++round) {
        TCheckedPlayer player(pick());
        for (int i = 0; i < 1000; ++i) {
            const TCommand command = PickCommand(pick);
            std::uint8_t arg = std::uint8_t(pick());
            if (command == CmdAct && pick() % 8 != 0)
                arg &= 0x7F; // mostly finish the action at once
            if (command == CmdAct && pick() % 2 == 0)
                arg |= 0x20; // walk about, to reach the yellow pellets
            if (command == CmdPowerPellet && pick() % 4 != 0)
                arg |= 1; // mostly a pellet that can be used
            if (command == CmdDeal)
                arg = pick() % 16 == 0 ? std::uint8_t(arg & 0xF8) : 1; // a new game now and then only
            ASSERT_TRUE(player.Apply(command, arg)) << "round " << round << ": " << player.Failure;
        }
        const TPlayCounts& c = player.Counts;
        total.Deals += c.Deals;
        total.HandOvers += c.HandOvers;
        total.Moves += c.Moves;
        total.PickUps += c.PickUps;
        total.Turns += c.Turns;
        total.PelletUses += c.PelletUses;
        total.Yellows += c.Yellows;
        total.Undos += c.Undos;
        total.Refused += c.Refused;
    }
    // The play reached every kind of event, so the checks above saw them.
    EXPECT_GT(total.Deals, 150);
    EXPECT_GT(total.HandOvers, 1000);
    EXPECT_GT(total.Moves, 1000);
    EXPECT_GT(total.Turns, 1000);
    EXPECT_GT(total.PelletUses, 100);
    EXPECT_GT(total.PickUps, 5);
    EXPECT_GT(total.Yellows, 5);
    EXPECT_GT(total.Undos, 1000);
    EXPECT_GT(total.Refused, 1000);
    std::printf("deals %d, hand-overs %d, moves %d, pick-ups %d, turns %d, pellet uses %d, yellow %d, undos %d, "
                "refused %d\n",
                total.Deals, total.HandOvers, total.Moves, total.PickUps, total.Turns, total.PelletUses, total.Yellows,
                total.Undos, total.Refused);
}

} // namespace

namespace {

// The argument of CmdAct that picks candidate `entry` with `kind` (and, in pellet mode, holds the
// button for `held` steps), found the way TCheckedPlayer decodes it.
std::uint8_t ActArgument(const TActionRegionList& list, std::size_t entry, TActionType kind, int held)
{
    for (int arg = 0; arg < 0x80; ++arg) {
        const TActChoice choice = DecodeAct(list, std::uint8_t(arg));
        if (choice.Entry == entry && choice.Action == kind && choice.HeldSteps == held)
            return std::uint8_t(arg);
    }
    return 0xFF;
}

// Steps between two cells of the board, doors aside.
int HexDistance(TPoint a, TPoint b)
{
    const int dx = b.X - a.X, dy = b.Y - a.Y;
    return (std::abs(dx) + std::abs(dy) + std::abs(dx + dy)) / 2;
}

int GoalDistance(TPoint cell, int pawn)
{
    const int side = SideOfPawn(pawn);
    const TPoint g1 = side == 1 ? PawnStartCells[3] : PawnStartCells[1];
    const TPoint g2 = side == 1 ? PawnStartCells[4] : PawnStartCells[2];
    return std::min(HexDistance(cell, g1), HexDistance(cell, g2));
}

// One command that the rules allow now, chosen at random with a pull towards the goal; false when
// the rules allow nothing but a new game.
bool PickLegal(const TGameState& s, std::mt19937& pick, TCommand& command, std::uint8_t& arg)
{
    const bool quiet = !s.Animating && !s.Repeating;
    if (!quiet) {
        command = CmdFinish;
        return true;
    }
    if (s.GameMode == ModeDealt) {
        command = CmdPawn;
        arg = std::uint8_t(pick() % 4);
        return true;
    }
    const int side = s.GameMode;
    const TActionRegionList& list = s.ActionRegionList;
    if (s.PelletInUse != 0) {
        if (list.empty() || pick() % 3 == 0) {
            command = CmdPowerPellet;
            arg = std::uint8_t(1); // the pellet in use is the only one that takes a click
            return true;
        }
        const std::size_t entry = pick() % list.size();
        command = CmdAct;
        arg = ActArgument(list, entry, pick() % 2 ? ActionTurnLeft : ActionTurnRight, 1 + int(pick() % 4));
        return arg != 0xFF;
    }
    std::vector<std::pair<TCommand, std::uint8_t>> options;
    const std::vector<int> offered = ExpectedOfferedPawns(s);
    if (!ExpectedMustSwitch(s))
        for (int pawn : offered)
            options.push_back({CmdPawn, std::uint8_t(pawn - 1)});
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Move)
            options.push_back({CmdAct, ActArgument(list, i, ActionMove, 1)});
        if (list[i].TurnLeft) {
            options.push_back({CmdAct, ActArgument(list, i, ActionTurnLeft, 1)});
            options.push_back({CmdAct, ActArgument(list, i, ActionTurnRight, 1)});
        }
    }
    int usablePellets = 0;
    for (int i = 1; i <= PowerPelletCount; ++i)
        usablePellets += s.ORPellets[i].Visible && s.ORPellets[i].Clickable;
    for (int j = 0; j < usablePellets; ++j)
        options.push_back({CmdPowerPellet, std::uint8_t(1 | (j << 1))});
    if (s.Players[side].NbYPellets > 0 && s.YStripHand[side])
        options.push_back({CmdYellowStrip, std::uint8_t(side - 1)});
    if (s.UndoEnabled)
        options.push_back({CmdUndo, 0});
    if (options.empty())
        return false;

    // Mostly the move that brings the current pawn nearest to its goal, when there is one.
    if (s.CurPawn != 0 && pick() % 10 < 6) {
        const int now = GoalDistance(s.PawnCoord[s.CurPawn], s.CurPawn);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Move && GoalDistance(list[i].CellCoord, s.CurPawn) < now) {
                command = CmdAct;
                arg = ActArgument(list, i, ActionMove, 1);
                return true;
            }
    }
    // Undo and the pellets now and then only, or no game would get far.
    for (int tries = 0; tries < 4; ++tries) {
        const auto& [c, a] = options[pick() % options.size()];
        if ((c == CmdUndo || c == CmdPowerPellet || c == CmdYellowStrip) && pick() % 4 != 0)
            continue;
        command = c;
        arg = a;
        return true;
    }
    command = options[0].first;
    arg = options[0].second;
    return true;
}

// Legal games only: every command is one that the rules offer, chosen with a pull towards the goal,
// so that games are won. The checks of the random play hold after every action and every undo (an
// undo gives back the very state before its action), something is always left to do but a new game,
// and each won game's record reads back to the very game.
TEST(RandomPlay, LegalGamesPlayedToAWin)
{
    std::mt19937 pick(31415);
    for (int round = 0; round < 40; ++round) {
        TCheckedPlayer player(pick());
        int wins = 0;
        for (int i = 0; i < 4000 && wins < 3; ++i) {
            const TGameState& s = player.Game().State();
            if (i % 500 == 499) {
                ASSERT_TRUE(player.Apply(CmdAnimations, std::uint8_t(pick()))) << player.Failure;
            }
            TCommand command = CmdFinish;
            std::uint8_t arg = 0;
            ASSERT_TRUE(PickLegal(s, pick, command, arg))
                << "round " << round << ": nothing to do but a new game after " << player.Log;
            const std::uint64_t deals = player.Game().History().DealCount();
            ASSERT_TRUE(player.Apply(command, arg)) << "round " << round << ": " << player.Failure;
            const TTorvellaGame& game = player.Game();
            if (game.History().DealCount() != deals && game.History().LastGame().End == TPlayedEnd::Won) {
                ++wins;
                const TPlayedGame& won = game.History().LastGame();
                const TRecordReading reading = ReadRecord(WriteRecord({"2025-03-02 14:05", {{"personne", "personne"}}, won}));
                ASSERT_EQ(reading.Error, "") << "round " << round << " after " << player.Log;
                EXPECT_TRUE(reading.Record.Game == won) << "round " << round << " after " << player.Log;
            }
        }
    }
}

} // namespace
