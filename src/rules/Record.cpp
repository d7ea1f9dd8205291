// Writing a record, and reading one: bounded lines, headers, turn lines replayed, the end line.
#include "Record.h"

#include <algorithm>
#include <array>
#include <optional>

#include "DealNumber.h"
#include "RecordNotation.h"
#include "RecordReplay.h"
#include "RecordTexts.h"

namespace {

// Indexed by side number, 1 for Blue and 2 for Green. The writer and the reader share these words,
// so changing one changes the format and records already written no longer read.
constexpr const char* SideNames[3] = {"", "bleu", "vert"};

// Gives 0 for a word that names neither side; callers test for that 0 to report their own error.
int SideNamed(std::string_view name)
{
    return name == SideNames[1] ? 1 : name == SideNames[2] ? 2 : 0;
}

// True when the count characters from at are all decimal digits and their value lies in low..high,
// both included. A field running past the end of the text is refused before any character is read.
// Callers ask for at most 9 digits, which keeps value within an int.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int low, int high)
{
    if (at + count > text.size())
        return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return value >= low && value <= high;
}

// Any winner other than 2 is written as side 1, which keeps the index within the names. These are
// the same three forms that ReadEnd accepts.
std::string EndText(const TPlayedGame& game)
{
    switch (game.End) {
    case TPlayedEnd::Won:
        return std::string(SideNames[game.Winner == 2 ? 2 : 1]) + " gagne";
    case TPlayedEnd::Abandoned:
        return "abandon";
    default:
        return "en cours";
    }
}

// Headers in the order the writer puts them.
enum THeader { HeaderDate, HeaderDeal, HeaderDoors, HeaderBlue, HeaderGreen, HeaderOpener, HeaderWait, HeaderCount };
// One name per THeader value, in the same order: ReadHeader uses the index found here as the
// header itself.
constexpr const char* HeaderNames[HeaderCount] = {"date", "donne", "portes", "bleu", "vert", "ouverture", "attente"};
constexpr std::string_view ComputerWaits = "ordinateur";

// Reads one text, line by line, and keeps what the lines have given so far. Headers are only
// stored; StartGame then deals the board, and each turn entry is played on FReplay, so an action
// the rules refuse stops the reading at its line. The first error ends everything. Nothing resets
// the members between texts, hence a new reader for each one.
class TReader {
public:
    TRecordReading Read(std::string_view text);

private:
    // Returns false after recording the error.
    bool Fail(std::size_t line, const std::string& reason)
    {
        FResult = TRecordReading{};
        FResult.Error = std::string(RecordTexts::Unreadable)
                        + (line > 0 ? RecordTexts::Line + std::to_string(line) : std::string()) + " : " + reason;
        return false;
    }
    bool ReadFirstLine(std::string_view line);
    bool ReadHeader(std::size_t number, std::string_view line);
    bool StartGame(std::size_t number);
    bool ReadTurn(std::size_t number, std::string_view line);
    bool ReadEnd(std::size_t number, std::string_view line);

    TRecordReading FResult;
    // The line number serves both to detect a header given twice and to place errors found only
    // later, such as a grid refused when the board is dealt.
    std::array<std::size_t, HeaderCount> FHeaderLine{}; // 0: not read yet
    // Stays 0 for "aucune", the value that means a board dealt without a number.
    int FDealNumber = 0;
    TDoors FDoors;
    int FOpener = 0;
    TReplayGame FReplay;
    bool FStarted = false;
    // Turn lines begun so far. It must agree with the number of turns the replay has counted after
    // each entry.
    std::size_t FTurns = 0;
};

bool TReader::ReadFirstLine(std::string_view line)
{
    const std::string expected = std::string(RecordFormat) + " " + std::to_string(RecordVersion);
    if (line == expected)
        return true;
    // The right name followed by something other than the expected version gets its own message,
    // so that it is not mistaken for a text of another kind.
    if (line.substr(0, RecordFormat.size() + 1) == std::string(RecordFormat) + " ")
        return Fail(1, RecordTexts::UnknownVersion);
    return Fail(1, RecordTexts::NotOurs);
}

// Headers may come in any order before the first turn or end line, each at most once. The value is
// checked here, but number and doors are only dealt in StartGame, when both are known.
bool TReader::ReadHeader(std::size_t number, std::string_view line)
{
    const std::size_t colon = line.find(": ");
    const std::string_view key = line.substr(0, colon);
    int header = 0;
    while (header < HeaderCount && key != HeaderNames[header])
        ++header;
    // Without a colon the key was the whole line. This test must come before colon + 2 is used
    // below.
    if (colon == std::string_view::npos || header == HeaderCount)
        return Fail(number, RecordTexts::UnknownHeader);
    if (FHeaderLine[std::size_t(header)] != 0)
        return Fail(number, RecordTexts::DoubleHeader);
    FHeaderLine[std::size_t(header)] = number;
    const std::string_view value = line.substr(colon + 2);
    switch (header) {
    case HeaderDate:
        if (!IsRecordDate(value))
            return Fail(number, RecordTexts::BadDate);
        FResult.Record.Date = value;
        return true;
    case HeaderDeal:
        if (value == "aucune")
            return true;
        // At most 9 digits and no leading zero: a number has one spelling only, and 999999999
        // still fits an int.
        if (value.empty() || value.size() > 9 || value[0] == '0' || !Digits(value, 0, value.size(), 1, MaxDealNumber))
            return Fail(number, RecordTexts::BadDealNumber);
        FDealNumber = ParseDealNumber(value).Number;
        return true;
    case HeaderDoors: {
        const std::optional<TDoors> doors = ParseDoorGridText(value);
        if (!doors || !IsPlayableGrid(*doors))
            return Fail(number, RecordTexts::BadGrid);
        FDoors = *doors;
        return true;
    }
    case HeaderBlue:
    case HeaderGreen:
        if (!IsRecordPlayer(value))
            return Fail(number, RecordTexts::BadPlayer);
        FResult.Record.Players[header == HeaderBlue ? 1 : 2] = value;
        return true;
    case HeaderOpener:
        FOpener = SideNamed(value);
        // Fail returns false, so this form gives true for a good value and records the error
        // otherwise.
        return FOpener != 0 || Fail(number, RecordTexts::BadOpener);
    default:
        FResult.Record.ComputerWaits = true;
        return value == ComputerWaits || Fail(number, RecordTexts::BadWait);
    }
}

// The headers are complete at the first turn line or at the end line: deal the board.
bool TReader::StartGame(std::size_t number)
{
    FStarted = true;
    // Relies on the order of THeader: those before HeaderOpener are required. The opener is
    // required only once there is a turn, and the wait is optional, so a new optional header
    // belongs after HeaderOpener.
    for (int header = HeaderDate; header < HeaderOpener; ++header)
        if (FHeaderLine[std::size_t(header)] == 0)
            return Fail(number, RecordTexts::MissingHeader + std::string(HeaderNames[header]));
    const std::string problem = FReplay.Deal(FDealNumber, FDoors);
    // A refused deal is reported at the line of the doors rather than at the line that triggered
    // it.
    return problem.empty() || Fail(FHeaderLine[HeaderDoors], problem);
}

bool TReader::ReadTurn(std::size_t number, std::string_view line)
{
    // "12. vert V1:i8 V1:h8g V2:i8"
    const std::size_t dot = line.find(". ");
    // Compared as text, so turns must follow one another from 1 without gaps, and "01" is refused
    // for turn 1.
    const std::string expected = std::to_string(FTurns + 1);
    if (dot == std::string_view::npos || line.substr(0, dot) != expected)
        return Fail(number, RecordTexts::BadTurnNumber);
    if (FTurns == RecordLimits::MaxTurns)
        return Fail(number, RecordTexts::TooManyTurns);
    std::string_view rest = line.substr(dot + 2);
    const std::size_t space = rest.find(' ');
    const int side = SideNamed(rest.substr(0, space));
    if (side == 0)
        return Fail(number, RecordTexts::BadSide);
    if (FTurns == 0 && FOpener != side)
        return Fail(number, FOpener == 0 ? RecordTexts::MissingHeader + std::string(HeaderNames[HeaderOpener])
                                         : std::string(RecordTexts::OpenerNotFirstTurn));
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    if (rest.empty())
        return Fail(number, RecordTexts::EmptyTurn);
    // Counted before its entries are played, since the check after each of them expects the replay
    // to have reached this turn.
    ++FTurns;
    bool first = true;
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        const std::string_view token = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        bool otherSide = false;
        const std::optional<TPlayed> entry = ParsePlayed(token, side, otherSide);
        if (!entry)
            return Fail(number, otherSide ? RecordTexts::OtherSidesPawn : RecordTexts::BadAction);
        if (FReplay.Won())
            return Fail(number, RecordTexts::AlreadyWon);
        // The turn's first entry is its side taking the hand, which only a pawn of the side can do.
        if (first && entry->Pawn == 0)
            return Fail(number, RecordTexts::TurnDoesNotStart);
        const std::string problem = FReplay.Play(*entry, side);
        if (!problem.empty())
            return Fail(number, problem);
        if (FReplay.Played().Turns.size() != FTurns)
            return Fail(number, RecordTexts::WrongSide);
        first = false;
    }
    return true;
}

bool TReader::ReadEnd(std::size_t number, std::string_view line)
{
    const std::string_view value = line.substr(5);
    // For "bleu gagne", 10 characters, the last 6 are " gagne" and the 4 before them name the
    // winner.
    const bool won = value.size() > 6 && value.substr(value.size() - 6) == " gagne";
    const int winner = won ? SideNamed(value.substr(0, value.size() - 6)) : 0;
    if ((won && winner == 0) || (!won && value != "en cours" && value != "abandon"))
        return Fail(number, RecordTexts::BadEnd);
    if (FTurns > 0 && FHeaderLine[HeaderOpener] == 0)
        return Fail(number, RecordTexts::MissingHeader + std::string(HeaderNames[HeaderOpener]));
    if (FTurns == 0 && FHeaderLine[HeaderOpener] != 0)
        return Fail(FHeaderLine[HeaderOpener], RecordTexts::OpenerNotFirstTurn);
    // The replay decides whether the game is won and by whom; the line must agree both ways, so a
    // won game cannot be marked "en cours" or "abandon".
    if (FReplay.Won() != won || (won && FReplay.Played().Winner != winner))
        return Fail(number, RecordTexts::EndNotGame);
    // The computer waits only in a game it plays, in progress, after a turn taken back.
    if (FHeaderLine[HeaderWait] != 0 && (FTurns == 0 || won || value == "abandon"))
        return Fail(FHeaderLine[HeaderWait], RecordTexts::BadWait);
    FResult.Record.Game = FReplay.Played();
    FResult.Record.Game.End = won ? TPlayedEnd::Won : value == "abandon" ? TPlayedEnd::Abandoned : TPlayedEnd::InProgress;
    FResult.Record.Game.Winner = winner;
    FResult.State = FReplay.State();
    FResult.History = FReplay.Game().History();
    return true;
}

TRecordReading TReader::Read(std::string_view text)
{
    if (text.size() > RecordLimits::MaxBytes) {
        Fail(0, RecordTexts::TooLarge);
        return FResult;
    }
    std::size_t number = 0;
    bool ended = false;
    // When the last line has no line feed, end is the text's size and at passes beyond it, which
    // ends the loop.
    for (std::size_t at = 0; at < text.size();) {
        ++number;
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > RecordLimits::MaxLineBytes) {
            Fail(number, RecordTexts::LineTooLong);
            return FResult;
        }
        // Works whether char is signed or not: bytes from 0x80 up are either negative, below 0x20,
        // or above 0x7E. The carriage return of a CRLF ending was removed above and is not
        // refused.
        for (char c : line)
            if (c < 0x20 || c > 0x7E) {
                Fail(number, RecordTexts::BadCharacter);
                return FResult;
            }
        bool read = true;
        if (number == 1)
            read = ReadFirstLine(line);
        else if (line.empty())
            continue; // blank lines separate nothing but are allowed
        else if (ended)
            read = Fail(number, RecordTexts::AfterEnd);
        else if (line.substr(0, 5) == "fin: ") {
            read = (FStarted || StartGame(number)) && ReadEnd(number, line);
            ended = true;
        } else if (line[0] >= '0' && line[0] <= '9')
            read = (FStarted || StartGame(number)) && ReadTurn(number, line);
        else if (FStarted)
            read = Fail(number, RecordTexts::HeaderAfterTurns);
        else
            read = ReadHeader(number, line);
        if (!read)
            return FResult;
    }
    if (number == 0)
        Fail(1, RecordTexts::NotOurs);
    else if (!ended)
        Fail(number + 1, RecordTexts::Truncated);
    return FResult;
}

} // namespace

bool IsRecordDate(std::string_view text)
{
    // "2025-03-02 14:05", the seconds optional
    if (text.size() != 16 && text.size() != 19)
        return false;
    // The length test above makes all these positions valid.
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || (text.size() == 19 && text[16] != ':'))
        return false;
    // Second 60 is accepted, as for a leap second.
    return Digits(text, 0, 4, 0, 9999) && Digits(text, 5, 2, 1, 12) && Digits(text, 8, 2, 1, 31)
           && Digits(text, 11, 2, 0, 23) && Digits(text, 14, 2, 0, 59) && (text.size() == 16 || Digits(text, 17, 2, 0, 60));
}

bool IsRecordPlayer(std::string_view text)
{
    if (text == PersonPlayer)
        return true;
    // After the prefix comes a level of 1 to 20 letters from a to z; whether such a level exists
    // is not checked here.
    if (text.substr(0, ComputerPlayer.size()) != ComputerPlayer)
        return false;
    const std::string_view level = text.substr(ComputerPlayer.size());
    if (level.empty() || level.size() > 20)
        return false;
    for (char c : level)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

// Writes what TReader reads back: format line, headers, numbered turns, end line. The opener is
// taken from the first turn, so it is left out when no turn was played, as ReadEnd requires.
std::string WriteRecord(const TGameRecord& record)
{
    const TPlayedGame& game = record.Game;
    std::string text = std::string(RecordFormat) + " " + std::to_string(RecordVersion) + "\n";
    text += "date: " + record.Date + "\n";
    text += "donne: " + (game.DealNumber != 0 ? std::to_string(game.DealNumber) : std::string("aucune")) + "\n";
    text += "portes: " + DoorGridText(game.Doors) + "\n";
    text += "bleu: " + record.Players[1] + "\n";
    text += "vert: " + record.Players[2] + "\n";
    if (!game.Turns.empty())
        text += std::string("ouverture: ") + SideNames[game.Turns[0].Side] + "\n";
    if (record.ComputerWaits)
        text += std::string("attente: ") + std::string(ComputerWaits) + "\n";
    for (std::size_t i = 0; i < game.Turns.size(); ++i) {
        const TPlayedTurn& turn = game.Turns[i];
        text += std::to_string(i + 1) + ". " + SideNames[turn.Side];
        for (const TPlayed& entry : turn.Played) {
            text += ' ';
            text += PlayedText(entry);
        }
        text += '\n';
    }
    text += "fin: " + EndText(game) + "\n";
    return text;
}

// Applies the reader's limits to a text without replaying it: total bytes, bytes per line and
// number of turns.
bool RecordTextFits(std::string_view text)
{
    if (text.size() > RecordLimits::MaxBytes)
        return false;
    std::size_t turns = 0;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line feed, find gives npos, the largest value, and min brings it back
        // to the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > RecordLimits::MaxLineBytes)
            return false;
        if (end > start && text[start] >= '0' && text[start] <= '9') // « 12. vert … »: only turns start so
            ++turns;
        start = end + 1;
    }
    return turns <= RecordLimits::MaxTurns;
}

TRecordReading ReadRecord(std::string_view text)
{
    TReader reader;
    return reader.Read(text);
}
