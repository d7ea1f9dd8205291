// Writing and reading a position as space-separated numbers, every value checked on reading.
#include "StateText.h"

#include <charconv>
#include <vector>

namespace {

// Turns a game state into a line of numbers and back. StateText appends the fields through Put,
// and StateFromText takes them in the same order through a TReader, so a field added or moved in
// one must change in the other as well. The reader checks ranges as it goes and keeps a failure in
// Ok, which StateFromText tests once at the end before it hands out the state.
void Put(std::string& out, int value)
{
    if (!out.empty())
        out += ' ';
    out += std::to_string(value);
}

class TReader {
public:
    explicit TReader(std::string_view text) : FText(text) {}

    // The next number, which must lie in [low, high]; after a failure every read fails.
    int Next(int low, int high)
    {
        while (FAt < FText.size() && FText[FAt] == ' ')
            ++FAt;
        int value = 0;
        const auto [end, error] = std::from_chars(FText.data() + FAt, FText.data() + FText.size(), value);
        if (error != std::errc() || value < low || value > high)
            Ok = false;
        FAt = static_cast<std::size_t>(end - FText.data());
        // A failed read still gives a value within the caller's limits: 9 read for 0 to 7 returns
        // 0, and Ok stays false from then on.
        return Ok ? value : low;
    }
    TPoint Cell()
    {
        // Separate declarators are evaluated in order, so x is read before y, as written.
        const int x = Next(0, BoardDimension - 1), y = Next(0, BoardDimension - 1);
        if (!IsBoardCell({x, y}))
            Ok = false;
        return {x, y};
    }
    bool AtEnd() const { return FText.find_first_not_of(" \r\n", FAt) == std::string_view::npos; }
    bool Ok = true;

private:
    std::string_view FText;
    std::size_t FAt = 0;
};

} // namespace

std::string StateText(const TGameState& s)
{
    std::string out;
    Put(out, s.GameMode);
    Put(out, s.CurPawn);
    for (std::uint8_t byte : s.Doors.Bytes)
        Put(out, byte);
    for (int i = 1; i <= PawnCount; ++i) {
        Put(out, s.PawnCoord[i].X);
        Put(out, s.PawnCoord[i].Y);
    }
    for (int i = 1; i <= YPelletCount; ++i)
        Put(out, s.YPelletsCoord[i].X > 0);
    for (int i = 1; i <= PowerPelletCount; ++i)
        Put(out, s.ORPellets[i].Visible);
    for (int side = 1; side <= 2; ++side) {
        const TPlayer& p = s.Players[side];
        Put(out, p.RemainingActions);
        Put(out, p.NbYPellets);
        // The count goes ahead of the records because their number varies and the reader must know
        // where the next side starts.
        Put(out, int(p.Actions.size()));
        for (const TAction& a : p.Actions) {
            Put(out, a.Action);
            Put(out, a.CellCoord.X);
            Put(out, a.CellCoord.Y);
            Put(out, a.Pawn);
            Put(out, a.Pellet);
        }
    }
    return out;
}

std::optional<TGameState> StateFromText(std::string_view text)
{
    TReader in(text);
    TGameState s;
    s.GameMode = in.Next(ModeNoGame, ModeDealt);
    s.CurPawn = in.Next(0, PawnCount);
    for (std::uint8_t& byte : s.Doors.Bytes)
        byte = std::uint8_t(in.Next(0, 7));
    for (int i = 1; i <= PawnCount; ++i)
        s.PawnCoord[i] = in.Cell();
    // Just the sign of X travels, as 1 or 0; the coordinates themselves come from a default-built
    // TGameState.
    for (int i = 1; i <= YPelletCount; ++i)
        if (in.Next(0, 1) == 0)
            s.YPelletsCoord[i].X = -s.YPelletsCoord[i].X;
    for (int i = 1; i <= PowerPelletCount; ++i)
        s.ORPellets[i].Visible = in.Next(0, 1) == 1;
    for (int side = 1; side <= 2; ++side) {
        TPlayer& p = s.Players[side];
        p.RemainingActions = in.Next(-1, 3 + YPelletCount);
        p.NbYPellets = in.Next(0, YPelletCount);
        const int count = in.Next(0, MaxTurnRecords);
        // Stops at the first bad record, since the state is refused anyway.
        for (int k = 0; k < count && in.Ok; ++k) {
            TAction a;
            a.Action = TActionType(in.Next(ActionTurnLeft, ActionYPellet));
            // Braces guarantee left-to-right evaluation, so X is read before Y; plain function
            // arguments would not.
            a.CellCoord = {in.Next(-BoardDimension, BoardDimension), in.Next(-BoardDimension, BoardDimension)};
            a.Pawn = in.Next(0, PawnCount);
            a.Pellet = in.Next(-6, 6);
            p.Actions.push_back(a);
        }
    }
    if (!in.Ok || !in.AtEnd())
        return std::nullopt;
    return s;
}
