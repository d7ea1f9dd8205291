// Random play: hundreds of seeded games of random commands, every rule checked after every command.
#include <gtest/gtest.h>

#include "CheckedPlayer.h"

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
