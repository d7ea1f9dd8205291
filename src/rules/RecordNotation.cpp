// Writing and reading the record's notation.
#include "RecordNotation.h"

namespace {

// Slot 0 stays empty so that a pawn number indexes the table directly. Both the writer and the
// parser use this table, so changing a name also changes which saved records can be read.
constexpr const char* PawnNames[PawnCount + 1] = {"", "B1", "B2", "V1", "V2"};
constexpr const char* PelletNames[4] = {"O1", "O2", "R1", "R2"};

// Side 1 owns pellets 1 to 4 and the other side 5 to 8. Within each four the order is that of
// PelletNames, so V1's O2 is 5 + 1 = 6.
int FirstPowerPellet(int side) { return side == 1 ? 1 : 5; }

// The search starts at 1, so empty text cannot match slot 0; 0 is the answer for no pawn.
int ParsePawn(std::string_view text)
{
    for (int pawn = 1; pawn <= PawnCount; ++pawn)
        if (text == PawnNames[pawn])
            return pawn;
    return 0;
}

// Takes lower case only, as DoorGridText writes it; value is left untouched when the character is
// refused.
bool HexDigit(char c, int& value)
{
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else
        return false;
    return true;
}

} // namespace

std::string CellName(TPoint cell)
{
    // The braces build a string of two characters. Both coordinates must be 0..9, or the result is
    // not a name ParseCellName reads back.
    return {char('a' + cell.X), char('0' + cell.Y)};
}

std::optional<TPoint> ParseCellName(std::string_view text)
{
    if (text.size() != 2 || text[0] < 'a' || text[0] > 'j' || text[1] < '0' || text[1] > '9')
        return std::nullopt;
    const TPoint cell{text[0] - 'a', text[1] - '0'};
    // The letter and digit ranges cover the full 10 by 10 square, so the two missing corners still
    // have to be refused here.
    if (!IsBoardCell(cell))
        return std::nullopt;
    return cell;
}

std::string PawnName(int pawn)
{
    return PawnNames[pawn];
}

std::string PlayedText(const TPlayed& entry)
{
    // An entry without a valid pawn number gets an empty name rather than an index outside the
    // table.
    const std::string pawn = entry.Pawn >= 1 && entry.Pawn <= PawnCount ? PawnNames[entry.Pawn] : "";
    const char direction = entry.Direction == ActionTurnLeft ? 'g' : 'd';
    switch (entry.Kind) {
    case TPlayedKind::Select:
        return pawn;
    case TPlayedKind::Move:
        return pawn + ":" + CellName(entry.Cell) + (entry.PicksYellow ? "*" : "");
    case TPlayedKind::Turn:
        return pawn + ":" + CellName(entry.Cell) + direction;
    case TPlayedKind::PowerPellet: {
        // Pellet 6 used by V1 gives 6 - 5 = 1, hence O2. The mask below keeps the index inside the
        // four names.
        const int index = entry.PowerPellet - FirstPowerPellet(SideOfPawn(entry.Pawn));
        const std::string pellet = pawn + ":" + PelletNames[index & 3];
        if (entry.Steps == 0)
            return pellet;
        return pellet + ":" + CellName(entry.Cell) + direction + std::to_string(entry.Steps);
    }
    case TPlayedKind::Yellow:
        return "J";
    case TPlayedKind::Undo:
        return "A";
    }
    return {};
}

std::optional<TPlayed> ParsePlayed(std::string_view text, int side, bool& otherSide)
{
    // Cleared on every call, so a flag left from an earlier entry cannot be taken for this one's.
    otherSide = false;
    TPlayed entry;
    if (text == "J") {
        entry.Kind = TPlayedKind::Yellow;
        return entry;
    }
    if (text == "A") {
        entry.Kind = TPlayedKind::Undo;
        return entry;
    }
    const std::size_t colon = text.find(':');
    // Without a colon, substr(0, npos) yields the whole text, so a bare B2 and the B2 of B2:e5 go
    // through the same lookup.
    entry.Pawn = ParsePawn(text.substr(0, colon));
    if (entry.Pawn == 0)
        return std::nullopt;
    // Tested before the action is parsed: in Blue's turn, V1 followed by nonsense is still
    // reported as the other side's pawn.
    if (SideOfPawn(entry.Pawn) != side) {
        otherSide = true;
        return std::nullopt;
    }
    if (colon == std::string_view::npos)
        return entry; // a selection
    std::string_view rest = text.substr(colon + 1);
    int pellet = -1;
    // Pellet names begin with a capital O or R and cells with a..j, so two characters are enough
    // to tell them apart.
    for (int i = 0; i < 4; ++i)
        if (rest.substr(0, 2) == PelletNames[i])
            pellet = i;
    if (pellet >= 0) {
        entry.Kind = TPlayedKind::PowerPellet;
        entry.PowerPellet = FirstPowerPellet(side) + pellet;
        if (rest.size() == 2)
            return entry; // a use that turned nothing in the end
        // The name matched two characters and a length of two has returned, so index 2 exists.
        if (rest[2] != ':')
            return std::nullopt;
        rest.remove_prefix(3);
        // For B1:O2:e5d3, e5d3 remains here. Steps run from 1 to 5, since six sixths bring the
        // cell back to where it was; once the digit is cut, e5d is checked like a plain turn.
        if (rest.size() != 4 || rest[3] < '1' || rest[3] > '5')
            return std::nullopt;
        entry.Steps = rest[3] - '0';
        rest.remove_suffix(1);
    } else if (rest.size() == 2 || (rest.size() == 3 && rest[2] == '*')) {
        entry.Kind = TPlayedKind::Move;
        entry.PicksYellow = rest.size() == 3;
    } else if (rest.size() == 3) {
        // Any third character other than * lands here; the direction test further down refuses all
        // but g and d.
        entry.Kind = TPlayedKind::Turn;
    } else {
        return std::nullopt;
    }
    const std::optional<TPoint> cell = ParseCellName(rest.substr(0, 2));
    if (!cell)
        return std::nullopt;
    entry.Cell = *cell;
    if (entry.Kind == TPlayedKind::Turn || entry.Kind == TPlayedKind::PowerPellet) {
        if (rest[2] != 'g' && rest[2] != 'd')
            return std::nullopt;
        entry.Direction = rest[2] == 'g' ? ActionTurnLeft : ActionTurnRight;
    }
    return entry;
}

std::string DoorGridText(const TDoors& doors)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (int y = 0; y < BoardDimension; ++y) {
        if (y > 0)
            text += ' ';
        for (int x = 0; x < BoardDimension; ++x) {
            const std::uint8_t b = doors[TPoint{x, y}];
            // High digit first, the order ParseDoorGridText multiplies back: a byte of 5 is
            // written 05.
            text += Digits[b >> 4];
            text += Digits[b & 15];
        }
    }
    return text;
}

std::optional<TDoors> ParseDoorGridText(std::string_view text)
{
    constexpr std::size_t RowChars = 2 * BoardDimension;
    // Ten rows of 20 digits and nine spaces make 209 characters. The exact length is settled
    // first, which keeps every index below within the text.
    if (text.size() != BoardDimension * (RowChars + 1) - 1)
        return std::nullopt;
    TDoors doors;
    for (int y = 0; y < BoardDimension; ++y) {
        const std::size_t row = std::size_t(y) * (RowChars + 1);
        // Row y starts at y * 21, so row 1 starts at 21 and its separator is at 20.
        if (y > 0 && text[row - 1] != ' ')
            return std::nullopt;
        for (int x = 0; x < BoardDimension; ++x) {
            int high = 0, low = 0;
            if (!HexDigit(text[row + 2 * std::size_t(x)], high) || !HexDigit(text[row + 2 * std::size_t(x) + 1], low))
                return std::nullopt;
            // Any byte from 00 to ff is accepted; whether it makes sense as doors is left to
            // IsPlayableGrid.
            doors[TPoint{x, y}] = static_cast<std::uint8_t>(high * 16 + low);
        }
    }
    return doors;
}

bool IsPlayableGrid(const TDoors& doors)
{
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x) {
            const TPoint cell{x, y};
            const std::uint8_t byte = doors[cell];
            // Three door bits give at most 7, and a grid position that is not a board cell must
            // hold 0.
            if (byte > 7 || (byte != 0 && !IsBoardCell(cell)))
                return false;
            // Each lower edge leads to the neighbour below it, which must be a board cell.
            for (const TNeighbourEdge& edge : NeighbourEdges)
                if (!edge.InNeighbourByte && (byte & edge.Door) && !IsBoardCell({x + edge.Dx, y + edge.Dy}))
                    return false;
        }
    return true;
}
