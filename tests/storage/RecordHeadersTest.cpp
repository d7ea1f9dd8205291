// The window's opponent setting and date as a record's headers hold them, and back.
#include <QDateTime>
#include <gtest/gtest.h>

#include "GameFile.h"
#include "RecordHeaders.h"
#include "TestGame.h"

namespace {

// Checks how RecordOf turns an opponent setting and a date into a record's headers, and how
// RecordOpponent gets the setting back. The table runs each setting through both directions, on a
// game with one turn or with none, since the side is kept only once a turn has been played. The
// remaining tests check that dates are always ones IsRecordDate takes, and that the game suffix is
// not added twice.
TPlayedGame GameWithTurns(bool turns)
{
    TPlayedGame game;
    if (turns)
        game.Turns.push_back({1, {TPlayed{TPlayedKind::Select, 1}}});
    return game;
}

// Setting goes in, Blue and Green are the headers expected, and ReadBack is what comes out, which
// can differ from Setting. The number in a setting is the computer's side: 1 for Blue, 2 for
// Green, 0 when there is none or it is undecided.
struct TOpponentCase {
    const char* Name;
    TOpponentSetting Setting;
    bool Turns;
    const char* Blue;
    const char* Green;
    TOpponentSetting ReadBack;
};

class Opponent : public testing::TestWithParam<TOpponentCase> {};

TEST_P(Opponent, IsKeptInThePlayersHeaders)
{
    const TOpponentCase& c = GetParam();
    const TGameRecord record = RecordOf(GameWithTurns(c.Turns), c.Setting, "2025-03-02 14:05");
    EXPECT_EQ(record.Date, "2025-03-02 14:05");
    EXPECT_EQ(record.Players[1], c.Blue);
    EXPECT_EQ(record.Players[2], c.Green);
    EXPECT_EQ(RecordOpponent(record), c.ReadBack);
}

// For example {"fort", 1} with a turn played writes "ordinateur fort" for Blue and comes back
// unchanged, while {"moyen", 1} with no turn writes the same kind of header but comes back as
// {"moyen", 0}.
INSTANTIATE_TEST_SUITE_P(
    Table, Opponent,
    testing::Values(
        TOpponentCase{"two_people", {"", 0}, true, "personne", "personne", {"", 0}},
        TOpponentCase{"computer_blue", {"fort", 1}, true, "ordinateur fort", "personne", {"fort", 1}},
        TOpponentCase{"computer_green", {"facile", 2}, true, "personne", "ordinateur facile", {"facile", 2}},
        // nobody has opened: the side is not decided, the level comes back alone
        TOpponentCase{"not_opened", {"moyen", 0}, false, "personne", "ordinateur moyen", {"moyen", 0}},
        TOpponentCase{"not_opened_side_dropped", {"moyen", 1}, false, "ordinateur moyen", "personne", {"moyen", 0}},
        // a level the record cannot hold must not make the record unreadable
        TOpponentCase{"bad_level", {"Très fort", 2}, true, "personne", "personne", {"", 0}}),
    [](const testing::TestParamInfo<TOpponentCase>& info) { return std::string(info.param.Name); });

TEST(RecordDate, IsLocalTimeToTheSecond)
{
    const QDateTime time(QDate(2025, 3, 2), QTime(14, 5, 33));
    EXPECT_EQ(RecordDate(time), "2025-03-02 14:05:33");
    EXPECT_TRUE(IsRecordDate(RecordDate(time)));
}

TEST(RecordDate, IsAlwaysOneTheReaderTakes)
{
    EXPECT_TRUE(IsRecordDate(RecordDate(QDateTime())));                                   // invalid: now
    // Year 12000 would need five digits, so RecordDate has to give something else that the reader
    // still takes.
    EXPECT_TRUE(IsRecordDate(RecordDate(QDateTime(QDate(12000, 1, 1), QTime(0, 0)))));   // beyond 9999
}

TEST(RecordDate, ARecordIsNeverGivenOneTheReaderRefuses)
{
    TTestGame game(1);
    game.Deal();
    // "hier soir" is not a record date; RecordOf must put a valid one in its place, or the record
    // written would be refused when read back.
    const TGameRecord record = RecordOf(game.Game.History().Game(), {}, "hier soir");
    EXPECT_TRUE(IsRecordDate(record.Date));
    EXPECT_EQ(ReadRecord(WriteRecord(record)).Error, "");
}

TEST(GameSuffix, IsAddedOnlyWhenMissing)
{
    EXPECT_EQ(WithGameSuffix(QStringLiteral("/d/partie")), QStringLiteral("/d/partie.torvella"));
    EXPECT_EQ(WithGameSuffix(QStringLiteral("/d/partie.torvella")), QStringLiteral("/d/partie.torvella"));
    // Only the game's own suffix counts: another extension is kept and the suffix goes after it.
    EXPECT_EQ(WithGameSuffix(QStringLiteral("/d/partie.txt")), QStringLiteral("/d/partie.txt.torvella"));
}

} // namespace
