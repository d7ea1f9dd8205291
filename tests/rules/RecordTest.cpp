// Records: the documented examples, a game resumed from one, broken records and the limits.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Invariants.h"
#include "LongGame.h"
#include "Record.h"
#include "RecordNotation.h"
#include "RecordReplay.h"
#include "RecordTexts.h"
#include "TestGame.h"

namespace {

// The examples of docs/record.md, in their order.
std::vector<std::string> DocumentedRecords()
{
    std::ifstream file(TORVELLA_SOURCE_DIR "/docs/record.md");
    std::vector<std::string> blocks;
    std::string line, block;
    bool inside = false;
    while (std::getline(file, line)) {
        if (line == "```") {
            if (inside)
                blocks.push_back(block);
            block.clear();
            inside = !inside;
        } else if (inside) {
            block += line + "\n";
        }
    }
    return blocks;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Text(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The documented whole game reads, ends as it says, and is written back to the very same text.
TEST(Record, DocumentedWholeGameReadsAndWritesBackAsIs)
{
    const std::vector<std::string> records = DocumentedRecords();
    ASSERT_EQ(records.size(), 3u);
    const TRecordReading reading = ReadRecord(records[0]);
    ASSERT_EQ(reading.Error, "");
    const TPlayedGame& game = reading.Record.Game;
    EXPECT_EQ(game.End, TPlayedEnd::Won);
    EXPECT_EQ(game.Winner, 1);
    EXPECT_EQ(game.DealNumber, 48213);
    EXPECT_EQ(game.Turns.size(), 29u);
    EXPECT_EQ(reading.Record.Players[1], "personne");
    EXPECT_EQ(reading.Record.Players[2], "ordinateur moyen");
    // the board at the winning move: both Blue pawns on Green's start cells
    EXPECT_TRUE(IsGoalCell(1, reading.State.PawnCoord[1]) && IsGoalCell(1, reading.State.PawnCoord[2]));
    EXPECT_EQ(WriteRecord(reading.Record), records[0]);
}

// The documented games in progress read back as they say: the pawn selected, the orange pellet shown.
TEST(Record, DocumentedGamesInProgressReadAsDescribed)
{
    const std::vector<std::string> records = DocumentedRecords();
    ASSERT_EQ(records.size(), 3u);
    const TRecordReading selected = ReadRecord(records[1]);
    ASSERT_EQ(selected.Error, "");
    EXPECT_EQ(selected.State.GameMode, ModeGreen);
    EXPECT_EQ(selected.State.CurPawn, 4);
    EXPECT_EQ(selected.State.CounterText[2], "4");
    EXPECT_TRUE(selected.State.Players[2].Actions.empty());
    EXPECT_EQ(WriteRecord(selected.Record), records[1]);

    const TRecordReading kept = ReadRecord(records[2]);
    ASSERT_EQ(kept.Error, "");
    EXPECT_TRUE(kept.State.ORPellets[1].Visible);
    EXPECT_FALSE(kept.State.ORPellets[2].Visible);
    EXPECT_EQ(kept.State.Players[1].Actions.size(), 1u);
    EXPECT_TRUE(kept.State.UndoEnabled);
    EXPECT_EQ(WriteRecord(kept.Record), records[2]);
}

// A game in progress resumed: the same board, side, counters and undo records; it plays on, its
// last action can be taken back, and so can its turns.
TEST(Record, ResumedGamePlaysOnWithItsUndoAndHistory)
{
    TTestGame played(9);
    ASSERT_EQ(played.Run("n s1 m1,1 t t s4 m8,8"), "");
    const TGameRecord record{"2025-03-02 14:05", {{"personne", "personne"}}, played.Game.History().Game()};
    const std::string text = WriteRecord(record);
    const TRecordReading reading = ReadRecord(text);
    ASSERT_EQ(reading.Error, "");
    TTestGame resumed(77);
    resumed.Game.Resume(reading.State, reading.History);
    EXPECT_EQ(JoinLines(StateDifferences(played.S(), resumed.S())), "");
    EXPECT_TRUE(resumed.S().UndoEnabled);
    resumed.Undo();
    played.Undo();
    EXPECT_EQ(JoinLines(StateDifferences(played.S(), resumed.S())), "");
    ASSERT_EQ(resumed.Run("t"), "");
    ASSERT_TRUE(resumed.Game.CanTakeBack(1));
    resumed.Game.TakeBackTurn();
    resumed.Game.TakeBackTurn();
    EXPECT_EQ(resumed.S().GameMode, ModeDealt);
    EXPECT_EQ(InvariantViolations(resumed.Game), std::vector<std::string>{});
}

// A read game is shown entry by entry: from the dealt board to the winning move, and play goes on from
// any entry before it (« Reprendre ici ») with the history up to there.
TEST(Record, PositionsOfAReadGameGoFromTheDealToTheEnd)
{
    const TRecordReading reading = ReadRecord(DocumentedRecords().at(0));
    ASSERT_EQ(reading.Error, "");
    const TPlayedGame& game = reading.Record.Game;
    const std::size_t count = EntryCount(game);
    EXPECT_GT(count, 29u * 3);
    std::size_t turns = 0;
    for (std::size_t k = 0; k <= count; ++k) {
        const std::optional<TRecordPosition> at = RecordPosition(game, k);
        ASSERT_TRUE(at.has_value()) << k;
        if (k < count) {
            EXPECT_GE(at->History.TurnCount(), turns) << k;
            turns = at->History.TurnCount();
        }
        if (k == 0) {
            EXPECT_EQ(at->State.GameMode, ModeDealt);
        }
        if (k == count) {
            EXPECT_EQ(JoinLines(StateDifferences(reading.State, at->State)), "");
        }
    }
    EXPECT_EQ(turns, 29u);
    EXPECT_FALSE(RecordPosition(game, count + 1).has_value());

    // Play on from the middle of turn 12: the game has the turns up to there, then the new action.
    std::size_t entries = 0;
    for (std::size_t t = 0; t < 11; ++t)
        entries += game.Turns[t].Played.size();
    const std::optional<TRecordPosition> middle = RecordPosition(game, entries + 1);
    ASSERT_TRUE(middle.has_value());
    TTestGame resumed(3);
    resumed.Game.Resume(middle->State, middle->History);
    ASSERT_EQ(resumed.Run("t"), "");
    ASSERT_EQ(resumed.Game.History().TurnCount(), 12u);
    EXPECT_EQ(resumed.Game.History().Game().Turns[11].Played.size(), 2u);
    EXPECT_EQ(InvariantViolations(resumed.Game), std::vector<std::string>{});
}

struct TBrokenCase {
    const char* What;
    std::function<void(std::vector<std::string>&)> Break; // changes the lines of a good record
    int Line;                                              // 0: a fault of the whole file
    const char* Reason;
};

std::ostream& operator<<(std::ostream& out, const TBrokenCase& c) { return out << c.What; }

class BrokenRecord : public testing::TestWithParam<TBrokenCase> {};

// Each broken record is refused with the line and the reason, and the game on the board stays as it was.
TEST_P(BrokenRecord, RefusedWithItsLineAndReason)
{
    const TBrokenCase c = GetParam();
    // 1 first line, 2 date, 3 donne, 4 portes, 5 bleu, 6 vert, 7 ouverture, 8..10 turns, 11 fin
    std::vector<std::string> lines = Lines(DocumentedRecords().at(1));
    lines.pop_back();
    lines.pop_back();
    lines.push_back("2. vert V2:i8 V2:h8 V2:i8g V1:i8");
    lines.push_back("3. bleu B1:c2 B2:c1 B1:d2d");
    lines.push_back("fin: en cours");
    ASSERT_EQ(ReadRecord(Text(lines)).Error, "");
    c.Break(lines);
    TTestGame game(2);
    ASSERT_EQ(game.Run("n s1 m1,1"), "");
    const TGameState before = game.S();
    const TRecordReading reading = ReadRecord(Text(lines));
    const std::string line = c.Line > 0 ? ", ligne " + std::to_string(c.Line) : "";
    EXPECT_EQ(reading.Error, "Partie illisible" + line + " : " + c.Reason);
    EXPECT_TRUE(reading.Record.Game.Turns.empty());
    EXPECT_TRUE(game.S() == before);
}

auto Replace(std::size_t line, std::string text)
{
    return [=](std::vector<std::string>& lines) { lines.at(line - 1) = text; };
}
auto Remove(std::size_t line)
{
    return [=](std::vector<std::string>& lines) { lines.erase(lines.begin() + long(line - 1)); };
}
auto Insert(std::size_t line, std::string text)
{
    return [=](std::vector<std::string>& lines) { lines.insert(lines.begin() + long(line - 1), text); };
}

const std::string Grid48213 = "00040404060202010200 00010500020402020004 04040402040406020405 00020001040102040002 "
                              "00020402040005040102 00010400020104010402 00010102000202020004 04030200040202000400 "
                              "04020100020202010501 00010100000000010000";

// Deal 48213's grid with a door from (0,5) to its left, off the board.
std::string GridOpenOffTheBoard()
{
    return Grid48213.substr(0, 5 * 21) + "01" + Grid48213.substr(5 * 21 + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenRecord,
    testing::Values(
        TBrokenCase{"not ours", Replace(1, "<html>"), 1, "ce n'est pas une partie de Torvella"},
        TBrokenCase{"empty", [](auto& l) { l.clear(); }, 1, "ce n'est pas une partie de Torvella"},
        TBrokenCase{"a later version", Replace(1, "torvella-partie 2"), 1, "version inconnue"},
        TBrokenCase{"a control character", Replace(9, "2. vert V2:i8\tV2:h8"), 9, "caractère illisible"},
        TBrokenCase{"an accented letter", Replace(5, "bleu: personné"), 5, "caractère illisible"},
        TBrokenCase{"the end line cut off", Remove(11), 11, "fichier tronqué"},
        TBrokenCase{"cut in the middle of a turn", [](auto& l) { l.resize(10); l[9] = "3. bleu B1:c2 B2:c"; },
                    10, "action illisible"},
        TBrokenCase{"cut after a whole turn line", [](auto& l) { l.resize(9); }, 10, "fichier tronqué"},
        TBrokenCase{"an action the rules refuse", Replace(10, "3. bleu B1:c2 B2:c1 B1:e5"),
                    10, "action impossible"},
        TBrokenCase{"a yellow pellet never picked up", Replace(10, "3. bleu B1:c2 J B2:c1 B1:d2d"),
                    10, "action impossible"},
        TBrokenCase{"a pick-up where no pellet lies", Replace(10, "3. bleu B1:c2* B2:c1 B1:d2d"),
                    10, "action impossible"},
        TBrokenCase{"a power pellet of the wrong kind's place", Replace(10, "3. bleu B1:R1:e5d2"),
                    10, "action impossible"},
        TBrokenCase{"an undo with nothing to undo", Replace(9, "2. vert V2 A"), 9, "action impossible"},
        TBrokenCase{"a turn on a cell off the board", Replace(10, "3. bleu B1:j9g"), 10, "action illisible"},
        TBrokenCase{"an entry in no notation", Replace(10, "3. bleu B1-c2"), 10, "action illisible"},
        TBrokenCase{"six sixths", Replace(10, "3. bleu B1:O1:b1d6"), 10, "action illisible"},
        TBrokenCase{"the other side's pawn", Replace(9, "2. vert V2:i8 B1:c2"), 9, "pion de l'autre camp"},
        TBrokenCase{"the same side twice", Replace(9, "2. bleu B1:c2"), 9, "action impossible"},
        TBrokenCase{"a side still playing", [](auto& l) { l[7] = "1. bleu B1:b1 B1:c1"; l[8] = "2. bleu B2:b1"; },
                    9, "ce n'est pas le tour de ce camp"},
        TBrokenCase{"a turn opened by a yellow pellet", Replace(9, "2. vert J V2:i8"),
                    9, "le tour ne commence pas par un pion de son camp"},
        TBrokenCase{"a turn number skipped", Replace(9, "3. vert V2:i8"), 9, "numéro de tour inattendu"},
        TBrokenCase{"an unknown side", Replace(9, "2. rouge V2:i8"), 9, "camp illisible"},
        TBrokenCase{"an empty turn", Replace(9, "2. vert"), 9, "tour vide"},
        TBrokenCase{"another deal's number", Replace(3, "donne: 48214"),
                    4, "le plateau n'est pas celui de la donne"},
        TBrokenCase{"deal number 0", Replace(3, "donne: 0"), 3, "numéro de donne illisible"},
        TBrokenCase{"a deal number too large", Replace(3, "donne: 1000000000"), 3, "numéro de donne illisible"},
        TBrokenCase{"a door off the board", Replace(4, "portes: 01" + Grid48213.substr(2)), 4, "plateau illisible"},
        TBrokenCase{"a grid cut short", Replace(4, "portes: " + Grid48213.substr(0, 150)), 4, "plateau illisible"},
        TBrokenCase{"a grid without its number, unplayable",
                    [](auto& l) { l[2] = "donne: aucune"; l[3] = "portes: " + GridOpenOffTheBoard(); }, 4, "plateau illisible"},
        TBrokenCase{"a date in words", Replace(2, "date: hier soir"), 2, "date illisible"},
        TBrokenCase{"month 13", Replace(2, "date: 2025-13-02 14:05"), 2, "date illisible"},
        TBrokenCase{"an unknown player", Replace(5, "bleu: robot"), 5, "joueur illisible"},
        TBrokenCase{"a level in capitals", Replace(6, "vert: ordinateur MOYEN"), 6, "joueur illisible"},
        TBrokenCase{"an opener in no colour", Replace(7, "ouverture: rouge"), 7, "ouverture illisible"},
        TBrokenCase{"the wrong opener", Replace(7, "ouverture: vert"),
                    8, "l'ouverture n'est pas le camp du premier tour"},
        TBrokenCase{"no opener", Remove(7), 7, "en-tête manquant : ouverture"},
        TBrokenCase{"no grid", Remove(4), 7, "en-tête manquant : portes"},
        TBrokenCase{"a header twice", Insert(3, "date: 2025-03-02 14:05"), 3, "en-tête en double"},
        TBrokenCase{"an unknown header", Insert(3, "couleur: rouge"), 3, "en-tête inconnu"},
        TBrokenCase{"a header after the turns", Insert(9, "date: 2025-03-02 14:05"),
                    9, "en-tête après les tours"},
        TBrokenCase{"a wait of another kind", Insert(8, "attente: personne"), 8, "attente illisible"},
        TBrokenCase{"a wait in a game abandoned", [](auto& l) { l.insert(l.begin() + 7, "attente: ordinateur");
                                                                l.back() = "fin: abandon"; },
                    8, "attente illisible"},
        TBrokenCase{"a win that did not happen", Replace(11, "fin: bleu gagne"),
                    11, "la fin ne correspond pas à la partie"},
        TBrokenCase{"an end in no words", Replace(11, "fin: match nul"), 11, "fin illisible"},
        TBrokenCase{"a turn after the end", Insert(12, "4. vert V2:h7"), 12, "texte après la fin"},
        TBrokenCase{"a line of 5000 bytes", Replace(10, "3. bleu B1:c2 B2:c1 B1:d2d" + std::string(5000, ' ')),
                    10, "ligne trop longue"},
        TBrokenCase{"a file over 1 MiB", Insert(11, std::string(RecordLimits::MaxBytes, '\n')),
                    0, "fichier trop grand"}));

// The won game of the documentation: a turn after the win, or an end that hides it, is refused.
TEST(Record, WonGameNeitherGoesOnNorHidesItsEnd)
{
    std::vector<std::string> lines = Lines(DocumentedRecords().at(0));
    const std::size_t end = lines.size();
    std::vector<std::string> goesOn = lines;
    goesOn.insert(goesOn.end() - 1, "30. vert V2:i8");
    EXPECT_EQ(ReadRecord(Text(goesOn)).Error,
              "Partie illisible, ligne " + std::to_string(end) + " : la partie est déjà gagnée");
    lines.back() = "fin: en cours";
    EXPECT_EQ(ReadRecord(Text(lines)).Error,
              "Partie illisible, ligne " + std::to_string(end) + " : la fin ne correspond pas à la partie");
    lines.back() = "fin: vert gagne";
    EXPECT_EQ(ReadRecord(Text(lines)).Error,
              "Partie illisible, ligne " + std::to_string(end) + " : la fin ne correspond pas à la partie");
}

// « attente: ordinateur » after the headers: the computer waits after a take-back. It reads back and
// writes back as it stands, and it is refused in a game without turns.
TEST(Record, ComputerWaitingReadsAndWritesBack)
{
    std::vector<std::string> lines = Lines(DocumentedRecords().at(1));
    ASSERT_EQ(lines[6], "ouverture: bleu");
    lines.insert(lines.begin() + 7, "attente: ordinateur");
    const TRecordReading reading = ReadRecord(Text(lines));
    ASSERT_EQ(reading.Error, "");
    EXPECT_TRUE(reading.Record.ComputerWaits);
    EXPECT_EQ(WriteRecord(reading.Record), Text(lines));
    EXPECT_FALSE(ReadRecord(DocumentedRecords().at(1)).Record.ComputerWaits);

    std::vector<std::string> noTurns(lines.begin(), lines.begin() + 6);
    noTurns.push_back("attente: ordinateur");
    noTurns.push_back("fin: en cours");
    EXPECT_EQ(ReadRecord(Text(noTurns)).Error, "Partie illisible, ligne 7 : attente illisible");
}

// Earlier builds could mark the winning move as picking up a yellow pellet (« B2:j8* »), left over from
// the action before it: such a saved game still opens, as the game it was, its winning move plain.
TEST(Record, WinningMoveMarkedWithAYellowPelletStillOpens)
{
    const std::string plain = DocumentedRecords().at(0);
    std::vector<std::string> lines = Lines(plain);
    const std::size_t last = lines.size() - 2; // « 29. bleu B2:i8 B2:j8 », then « fin: bleu gagne »
    ASSERT_EQ(lines[last], "29. bleu B2:i8 B2:j8");
    lines[last] += "*";
    const TRecordReading reading = ReadRecord(Text(lines));
    ASSERT_EQ(reading.Error, "");
    EXPECT_EQ(reading.Record.Game.End, TPlayedEnd::Won);
    EXPECT_EQ(WriteRecord(reading.Record), plain);
    // Only the winning move: a move before it that picked nothing up is still refused so marked.
    lines = Lines(plain);
    lines[last] = "29. bleu B2:i8* B2:j8";
    EXPECT_EQ(ReadRecord(Text(lines)).Error,
              "Partie illisible, ligne " + std::to_string(last + 1) + " : action impossible");
}

// Lines may end with a carriage return, blank lines are allowed, and the file may end without a line
// feed: the same game.
TEST(Record, ReadsWindowsLineEndsAndBlankLines)
{
    const std::string text = DocumentedRecords().at(1);
    std::string windows;
    for (const std::string& line : Lines(text))
        windows += line + "\r\n\r\n";
    windows.pop_back();
    const TRecordReading a = ReadRecord(text), b = ReadRecord(windows);
    ASSERT_EQ(b.Error, "");
    EXPECT_TRUE(a.Record == b.Record);
    EXPECT_EQ(JoinLines(StateDifferences(a.State, b.State)), "");
}

// The limits hold exactly: 1 MiB, 4096 bytes a line, 10 000 turns read; one byte or one turn more does not.
TEST(Record, LimitsAreReadUpToAndRefusedBeyond)
{
    std::vector<std::string> lines = Lines(DocumentedRecords().at(1));

    // A first turn of selections that goes back and forth, to exactly 4096 bytes.
    std::vector<std::string> longLine = lines;
    std::string turn = "1. bleu";
    while (turn.size() < RecordLimits::MaxLineBytes)
        turn += turn.size() / 3 % 2 ? " B1" : " B2";
    ASSERT_EQ(turn.size(), RecordLimits::MaxLineBytes);
    longLine.resize(7);
    longLine.push_back(turn);
    longLine.push_back("fin: en cours");
    EXPECT_EQ(ReadRecord(Text(longLine)).Error, "");
    longLine[7] += "1";
    EXPECT_EQ(ReadRecord(Text(longLine)).Error, "Partie illisible, ligne 8 : ligne trop longue");

    // Padded with blank lines to exactly 1 MiB.
    std::string text = Text(lines);
    text.insert(text.size() - std::string("fin: en cours\n").size(), RecordLimits::MaxBytes - text.size(), '\n');
    ASSERT_EQ(text.size(), RecordLimits::MaxBytes);
    EXPECT_EQ(ReadRecord(text).Error, "");
    text.insert(0, "\n");
    EXPECT_EQ(ReadRecord(text).Error, "Partie illisible : fichier trop grand");

    // Both sides turn the cell next to their start cells, round and round, turn after turn.
    EXPECT_EQ(ReadRecord(LongGameText(RecordLimits::MaxTurns + 1)).Error,
              "Partie illisible, ligne " + std::to_string(8 + RecordLimits::MaxTurns) + " : trop de tours");
    const TRecordReading read = ReadRecord(LongGameText(RecordLimits::MaxTurns));
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Record.Game.Turns.size(), RecordLimits::MaxTurns);
}

// A writer asks before it writes whether the reader will take the text back: the same limits.
TEST(Record, TextFitsWhereTheReaderTakesItBack)
{
    const std::vector<std::string> lines = Lines(DocumentedRecords().at(1));
    std::vector<std::string> longLine(lines.begin(), lines.begin() + 7);
    std::string turn = "1. bleu";
    while (turn.size() < RecordLimits::MaxLineBytes)
        turn += turn.size() / 3 % 2 ? " B1" : " B2";
    longLine.push_back(turn);
    longLine.push_back("fin: en cours");
    std::string padded = Text(lines);
    padded.insert(padded.size() - std::string("fin: en cours\n").size(), RecordLimits::MaxBytes - padded.size(), '\n');
    std::vector<std::string> tooLong = longLine;
    tooLong[7] += "1";
    const std::string texts[] = {Text(lines),     Text(longLine), Text(tooLong), padded, "\n" + padded,
                                 LongGameText(RecordLimits::MaxTurns), LongGameText(RecordLimits::MaxTurns + 1)};
    for (const std::string& text : texts)
        EXPECT_EQ(RecordTextFits(text), ReadRecord(text).Error.empty()) << text.size() << " bytes";
}

struct TEntryCase {
    const char* Text;
    int Side;
    TPlayed Entry;
};

class EntryNotation : public testing::TestWithParam<TEntryCase> {};

// Each kind of entry reads as what it says and is written back as it was.
TEST_P(EntryNotation, ReadsAndWritesBack)
{
    const TEntryCase c = GetParam();
    bool otherSide = false;
    const std::optional<TPlayed> entry = ParsePlayed(c.Text, c.Side, otherSide);
    ASSERT_TRUE(entry.has_value()) << c.Text;
    EXPECT_TRUE(*entry == c.Entry) << c.Text;
    EXPECT_EQ(PlayedText(*entry), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EntryNotation,
    testing::Values(TEntryCase{"B1:e5", 1, {TPlayedKind::Move, 1, {4, 5}, ActionNone, 0, 0, false}},
                    TEntryCase{"V2:a8*", 2, {TPlayedKind::Move, 4, {0, 8}, ActionNone, 0, 0, true}},
                    TEntryCase{"B2:b1g", 1, {TPlayedKind::Turn, 2, {1, 1}, ActionTurnLeft, 0, 0, false}},
                    TEntryCase{"V1:h8d", 2, {TPlayedKind::Turn, 3, {7, 8}, ActionTurnRight, 0, 0, false}},
                    TEntryCase{"B1:O2:e5d3", 1, {TPlayedKind::PowerPellet, 1, {4, 5}, ActionTurnRight, 3, 2, false}},
                    TEntryCase{"V1:R2:c3g5", 2, {TPlayedKind::PowerPellet, 3, {2, 3}, ActionTurnLeft, 5, 8, false}},
                    TEntryCase{"V2:O1", 2, {TPlayedKind::PowerPellet, 4, {}, ActionNone, 0, 5, false}},
                    TEntryCase{"B2", 1, {TPlayedKind::Select, 2, {}, ActionNone, 0, 0, false}},
                    TEntryCase{"J", 2, {TPlayedKind::Yellow, 0, {}, ActionNone, 0, 0, false}},
                    TEntryCase{"A", 1, {TPlayedKind::Undo, 0, {}, ActionNone, 0, 0, false}}));

} // namespace
