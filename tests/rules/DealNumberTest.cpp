// Numbered deals: our mapping of draws to a range, the boards that numbers deal, and typed numbers.
#include <gtest/gtest.h>

#include "DealNumber.h"
#include "Invariants.h"
#include "TestGame.h"

namespace {

// The door grid as hex, one row of ten bytes (y = 0..9) per group.
std::string GridHex(const TDoors& doors)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (int y = 0; y < BoardDimension; ++y) {
        if (y > 0)
            text += ' ';
        for (int x = 0; x < BoardDimension; ++x) {
            const std::uint8_t b = doors[TPoint{x, y}];
            text += digits[b >> 4];
            text += digits[b & 15];
        }
    }
    return text;
}

std::vector<int> Draws(unsigned seed, int n, int count)
{
    TGenerator generator(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(Random(generator, n));
    return draws;
}

// The generator is the standard's: its 10 000th output from the default seed is fixed by the standard.
TEST(Random, GeneratorIsTheStandardMersenneTwister)
{
    TGenerator generator;
    generator.discard(9999);
    EXPECT_EQ(generator(), 4123659995u);
}

// Draws mapped to a range are pinned, so that no library or compiler can change them.
TEST(Random, MappingOfDrawsIsPinned)
{
    EXPECT_EQ(Draws(7, 8, 12), (std::vector<int>{0, 1, 6, 2, 3, 7, 5, 3, 7, 2, 4, 2}));
    EXPECT_EQ(Draws(7, 3, 12), (std::vector<int>{0, 0, 2, 0, 1, 2, 2, 1, 2, 0, 1, 0}));
    EXPECT_EQ(Draws(7, 2, 12), (std::vector<int>{0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Draws(7, MaxDealNumber, 6), (std::vector<int>{76308291, 227339074, 779918794, 318972227, 438409224, 978222895}));
}

// A draw whose product would bias the result is thrown away: with n just over 2^30, about a quarter
// of the draws are, so twenty results take more than twenty draws; every result stays in range.
TEST(Random, BiasedDrawsAreThrownAway)
{
    TGenerator generator(3), counter(3);
    const int n = (1 << 30) + 3;
    for (int i = 0; i < 20; ++i) {
        const int r = Random(generator, n);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, n);
    }
    int draws = 0;
    while (!(counter == generator) && draws < 1000) {
        counter();
        ++draws;
    }
    EXPECT_GT(draws, 20);
    EXPECT_EQ(counter, generator);
}

struct TPinnedDeal {
    int Number;
    const char* Grid;
};

class PinnedDeal : public testing::TestWithParam<TPinnedDeal> {};

// A number deals the same board on every machine: a change to the deal or to the generator shows here.
TEST_P(PinnedDeal, NumberDealsItsBoard)
{
    const TPinnedDeal c = GetParam();
    TTestGame game(1);
    game.Game.PlayNumberedDeal(c.Number);
    EXPECT_EQ(game.S().GameMode, ModeDealt);
    EXPECT_EQ(game.S().DealNumber, c.Number);
    EXPECT_EQ(GridHex(game.S().Doors), c.Grid);
    EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, PinnedDeal, testing::Values(
    TPinnedDeal{1, "00040400010100010100 00030302040103020204 04050201010406020402 04000204040400010002 04010004020000040201 00040201020200040205 00010102040005050101 00040204020002020401 00000401050104020501 00000000000101010000"},
    TPinnedDeal{48213, "00040404060202010200 00010500020402020004 04040402040406020405 00020001040102040002 00020402040005040102 00010400020104010402 00010102000202020004 04030200040202000400 04020100020202010501 00010100000000010000"},
    TPinnedDeal{123456789, "00040202040104060602 04040404040000010202 00000101040206000101 00040204040100010100 00020200050001020204 00010604000101050201 04000102050002050104 00000001040102010604 04000204010202010400 00010001000000000000"},
    TPinnedDeal{999999999, "00040402040404010102 04050301000001030000 04040001010202000102 04000205020200000102 00010202020202020002 04020206020402040202 04040600070202000202 04030204010202020206 00020202040401010501 00000101010001010000"}));

// The number alone decides the board: the same number after a game under way, whatever the generator
// of the game holds, deals the same board again; the generator is not drawn from.
TEST(DealNumber, SameNumberSameBoardWhateverCameBefore)
{
    TTestGame fresh(1), played(77);
    fresh.Game.PlayNumberedDeal(48213);
    ASSERT_EQ(played.Run("n s1 m1,1 t"), "");
    const TGenerator before = played.Generator;
    played.Game.PlayNumberedDeal(48213);
    EXPECT_EQ(played.S().Doors, fresh.S().Doors);
    EXPECT_EQ(played.S().DealNumber, 48213);
    EXPECT_EQ(played.Generator, before);
    std::vector<std::string> out;
    invariants::CheckFreshBoard(played.S(), out);
    EXPECT_EQ(out, std::vector<std::string>{});
}

// A number out of range deals nothing; a game under way is abandoned only after Oui.
TEST(DealNumber, RefusedOutOfRangeAndAsksBeforeAbandoning)
{
    TTestGame game(5);
    ASSERT_EQ(game.Run("n s1 m1,1"), "");
    const TGameState before = game.S();
    for (int number : {0, -1, MaxDealNumber + 1}) {
        game.Game.PlayNumberedDeal(number);
        EXPECT_TRUE(game.S() == before) << number;
    }
    EXPECT_TRUE(game.Messages.Shown.empty());
    game.Messages.QuestionAnswer = mrNo;
    game.Game.PlayNumberedDeal(12);
    EXPECT_EQ(game.Messages.Shown, (std::vector<TShownMessage>{{GameTexts::AbandonQuestion, mtQuestion}}));
    EXPECT_TRUE(game.S() == before) << JoinLines(StateDifferences(before, game.S()));
    game.Messages.QuestionAnswer = mrYes;
    game.Game.PlayNumberedDeal(12);
    EXPECT_EQ(game.S().GameMode, ModeDealt);
    EXPECT_EQ(game.S().DealNumber, 12);
}

// With numbered deals on, "Jouer" draws a number from the generator and deals that number's board; off,
// the board is the generator's own draws and has no number.
TEST(DealNumber, JouerDrawsANumberWhenNumberedDealsAreOn)
{
    TTestGame numbered(2024), plain(2024);
    numbered.Game.SetNumberedDeals(true);
    TGenerator mirror(2024);
    for (int deal = 0; deal < 3; ++deal) {
        numbered.Deal();
        const int number = RandomDealNumber(mirror);
        EXPECT_EQ(numbered.S().DealNumber, number);
        EXPECT_EQ(numbered.Generator, mirror);
        TTestGame again(1);
        again.Game.PlayNumberedDeal(number);
        EXPECT_EQ(numbered.S().Doors, again.S().Doors);
    }
    plain.Deal();
    EXPECT_EQ(plain.S().DealNumber, 0);
}

struct TTypedNumber {
    const char* Text;
    int Number;       // 0: refused
    const char* Error;
};

class TypedNumber : public testing::TestWithParam<TTypedNumber> {};

TEST_P(TypedNumber, ReadOrRefusedWithItsReason)
{
    const TTypedNumber c = GetParam();
    const TDealNumberEntry entry = ParseDealNumber(c.Text);
    EXPECT_EQ(entry.Number, c.Number);
    EXPECT_EQ(entry.Error, c.Error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedNumber,
    testing::Values(TTypedNumber{"48213", 48213, ""}, TTypedNumber{"  48 213 ", 48213, ""},
                    TTypedNumber{"1", 1, ""}, TTypedNumber{"999999999", 999999999, ""},
                    TTypedNumber{"999\u202F999\u202F999", 999999999, ""}, // as the messages write it
                    TTypedNumber{"000000000000000007", 7, ""},            // leading zeros do not count
                    TTypedNumber{"", 0, GameTexts::DealNumberEmpty}, TTypedNumber{"   ", 0, GameTexts::DealNumberEmpty},
                    TTypedNumber{"0", 0, GameTexts::DealNumberOutOfRange},
                    TTypedNumber{"1000000000", 0, GameTexts::DealNumberOutOfRange},
                    TTypedNumber{"99999999999999999999999999", 0, GameTexts::DealNumberOutOfRange},
                    TTypedNumber{"-5", 0, GameTexts::DealNumberNotDigits},
                    TTypedNumber{"+5", 0, GameTexts::DealNumberNotDigits},
                    TTypedNumber{"12a", 0, GameTexts::DealNumberNotDigits},
                    TTypedNumber{"4.5", 0, GameTexts::DealNumberNotDigits},
                    TTypedNumber{"0x10", 0, GameTexts::DealNumberNotDigits},
                    TTypedNumber{"١٢", 0, GameTexts::DealNumberNotDigits})); // digits of another script

} // namespace
