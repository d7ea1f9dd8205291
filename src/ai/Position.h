// The engine's own compact position and its move generator: the rules of a turn on plain bytes,
// cheap to copy and to hash, so that a search can try hundreds of thousands of actions per second.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "DoorGrid.h"
#include "GameState.h"

namespace ai {

// A set of board cells, one bit per grid index y * 10 + x.
struct TCellSet {
    std::uint64_t Low = 0, High = 0;
    bool Has(int index) const { return index < 64 ? (Low >> index) & 1 : (High >> (index - 64)) & 1; }
    void Add(int index) { (index < 64 ? Low : High) |= std::uint64_t(1) << (index & 63); }
    friend bool operator==(const TCellSet&, const TCellSet&) = default;
};

constexpr int CellIndex(TPoint c) { return c.Y * BoardDimension + c.X; }
// Steps between two cells of the board's hexagonal grid.
constexpr int HexDistance(TPoint a, TPoint b)
{
    const int dx = b.X - a.X, dy = b.Y - a.Y;
    const auto abs = [](int v) { return v < 0 ? -v : v; };
    return (abs(dx) + abs(dy) + abs(dx + dy)) / 2;
}
constexpr TPoint CellAt(int index) { return {index % BoardDimension, index / BoardDimension}; }

// One action of a turn as the engine sees it.
enum class TPlayKind : std::uint8_t {
    Move,   // the pawn steps into Cell
    Turn,   // an ordinary turn of Cell: Steps 1 (right) or 5 (one step left)
    Orange, // an orange pellet turns Cell by Steps sixths to the right (2, 3 or 4)
    Red,    // a red pellet turns the pawn's own cell by Steps sixths to the right (1 to 5)
    Yellow, // a yellow pellet spent for one more action (Pawn 0)
};

struct TPlay {
    TPlayKind Kind = TPlayKind::Move;
    std::uint8_t Pawn = 0; // 1..4
    std::uint8_t Cell = 0; // grid index
    std::uint8_t Steps = 0;
    friend bool operator==(const TPlay&, const TPlay&) = default;
};

// Everything that decides what the side to play may do now and later in the game. Plain bytes:
// copying it is a memcpy and equal positions hash equal.
struct TPosition {
    TDoors Doors;
    std::array<std::uint8_t, PawnCount> Pawn{}; // grid index of pawns 1..4 at [0..3]
    std::uint8_t YellowOnBoard = 0;              // bit i - 1: yellow pellet i still lies on its cell
    std::array<std::uint8_t, 2> YellowHeld{};    // collected and not spent, per side
    std::uint8_t PowerVisible = 0;               // bit i - 1: power pellet i can still be used
    std::uint8_t Side = 1;                       // the side playing this turn
    std::int8_t Remaining = 0;                   // its actions left
    std::int8_t WaitingRemaining = 0;            // the other side's count: -1 before its first turn
    std::uint8_t Acted = 0;                      // bit 0 / bit 1: its first / second pawn acted
    std::uint8_t CurPawn = 0;                    // the selected pawn, 0 for none
    std::uint8_t Winner = 0;                     // the side whose move just won
    std::array<std::uint8_t, 6> Padding{};       // no hidden bytes: the hash reads them all
    TCellSet Barred; // the cells the other side turned in its last turn
    TCellSet Turned; // the cells this side turned in this turn: barred for the other side next turn

    friend bool operator==(const TPosition&, const TPosition&) = default;

    int FirstPawn() const { return Side == 1 ? 1 : 3; }
    TPoint PawnCell(int pawn) const { return CellAt(Pawn[static_cast<std::size_t>(pawn - 1)]); }
    int PawnOn(int index) const;
    // The last action must be made by the other pawn, already selected.
    bool SwitchForced() const;
    // The first pellet of that kind the side still has, 0 when none.
    int PowerPelletOf(TPelletKind kind) const;
    std::uint64_t Hash() const;
};

// The position in which `side` plays its next turn, or nothing when it is not that side's turn to
// act: a freshly dealt board (the side opens), the other side done with its turn (the side takes
// over), or the side's own turn under way. Never during an action in progress or in pellet mode.
std::optional<TPosition> PositionToPlay(const TGameState& state, int side);

// The position at the start of the other side's next turn, once this side's turn is complete.
TPosition NextTurn(const TPosition& done);

// The pawns that may make the next action.
int ActingPawns(const TPosition& p, std::array<int, 2>& pawns);

// Every distinct action `pawn` may make now, as the rules offer them; at most MaxPlays.
constexpr int MaxPlays = 64;
struct TPlayList {
    std::array<TPlay, MaxPlays> Items;
    int Count = 0;
    void Add(const TPlay& play) { Items[static_cast<std::size_t>(Count++)] = play; }
    const TPlay* begin() const { return Items.data(); }
    const TPlay* end() const { return Items.data() + Count; }
};
void GeneratePlays(const TPosition& p, int pawn, bool withPellets, TPlayList& out);

// Plays one action as the rules would record it: budget, yellow pick-up, win, forced switch.
void ApplyPlay(TPosition& p, const TPlay& play);

// A side's two pawns stand on the other side's start cells.
bool HasWon(const TPosition& p, int side);

static_assert(std::has_unique_object_representations_v<TPosition>);

} // namespace ai
