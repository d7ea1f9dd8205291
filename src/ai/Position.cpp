// The engine's turn rules on its compact position; the tests compare them with the rules core.
#include "Position.h"

#include <bit>
#include <cstring>

namespace ai {

namespace {

// Repeats the one-step rotation, so a left turn is written as five steps right: six sixths bring
// the doors back to where they were. Zero steps return the code unchanged.
std::uint8_t TurnRight(std::uint8_t code, int steps)
{
    for (int i = 0; i < steps; ++i)
        code = RotateDoorCode(code, ActionTurnRight);
    return code;
}

void TurnCell(TDoors& doors, TPoint cell, int stepsRight)
{
    WriteCellDoors(doors, cell, TurnRight(GetCellDoors(doors, cell), stepsRight));
}

// Pawns 1 and 3 give bit 0, pawns 2 and 4 bit 1, so Acted reads the same way for either side.
int PawnBit(int pawn) { return (pawn - 1) % 2; }

} // namespace

// Returns the pawn's number, one more than its array slot, which leaves 0 free to mean an empty
// cell.
int TPosition::PawnOn(int index) const
{
    for (int p = 0; p < PawnCount; ++p)
        if (Pawn[static_cast<std::size_t>(p)] == index)
            return p + 1;
    return 0;
}

// CurPawn is 0 at the start of a turn, when either pawn may act. Spending a yellow pellet raises
// Remaining to 2 and so lifts the constraint, until the same pawn acts again and brings it back to
// 1.
bool TPosition::SwitchForced() const
{
    return CurPawn != 0 && Remaining <= 1 && std::popcount(unsigned(Acted)) <= 1;
}

int TPosition::PowerPelletOf(TPelletKind kind) const
{
    // Pellets are numbered in pairs: 1-2 orange and 3-4 red for side 1, 5-6 orange and 7-8 red for
    // side 2.
    const int first = (Side == 1 ? 1 : 5) + (kind == PelletRed ? 2 : 0);
    for (int i = first; i < first + 2; ++i)
        if ((PowerVisible >> (i - 1)) & 1)
            return i;
    return 0;
}

std::uint64_t TPosition::Hash() const
{
    std::array<std::uint64_t, sizeof(TPosition) / 8> words;
    // The copy below fills whole words, so the struct's size must stay a multiple of 8. A new
    // field has to be taken out of Padding or come with more of it, and stay initialised, or equal
    // positions could hash differently.
    static_assert(sizeof(TPosition) % 8 == 0);
    std::memcpy(words.data(), this, sizeof(TPosition));
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::uint64_t w : words) {
        // Each word is mixed into the running value before the next one enters, so the same bytes
        // in another order give another hash.
        h ^= w;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

std::optional<TPosition> PositionToPlay(const TGameState& s, int side)
{
    if ((side != 1 && side != 2) || s.Animating || s.Repeating || s.PelletInUse != 0)
        return std::nullopt;
    TPosition p;
    p.Doors = s.Doors;
    for (int i = 1; i <= PawnCount; ++i)
        p.Pawn[static_cast<std::size_t>(i - 1)] = static_cast<std::uint8_t>(CellIndex(s.PawnCoord[i]));
    for (int i = 1; i <= YPelletCount; ++i)
        if (s.YPelletsCoord[i].X > 0)
            p.YellowOnBoard |= std::uint8_t(1 << (i - 1));
    for (int i = 1; i <= PowerPelletCount; ++i)
        if (s.ORPellets[i].Visible)
            p.PowerVisible |= std::uint8_t(1 << (i - 1));
    p.YellowHeld = {std::uint8_t(s.Players[1].NbYPellets), std::uint8_t(s.Players[2].NbYPellets)};
    p.Side = std::uint8_t(side);
    const int other = OtherSide(side);
    const auto turnedCells = [](const TActionList& actions, TCellSet& cells) {
        for (const TAction& a : actions)
            if (a.Action == ActionTurnLeft || a.Action == ActionTurnRight)
                cells.Add(CellIndex(a.CellCoord));
    };

    if (s.GameMode == ModeDealt) {
        p.Remaining = 3; // the opening side
        // NextTurn subtracts this count from 3, so the -1 gives the second side 3 + 1 = 4 actions
        // in its first turn, and 3 in later ones.
        p.WaitingRemaining = -1;
    } else if (s.GameMode == side && s.Players[side].RemainingActions > 0) {
        p.Remaining = std::int8_t(s.Players[side].RemainingActions);
        p.WaitingRemaining = std::int8_t(s.Players[other].RemainingActions);
        p.CurPawn = std::uint8_t(s.CurPawn);
        for (const TAction& a : s.Players[side].Actions)
            if (a.Action != ActionYPellet)
                p.Acted |= std::uint8_t(1 << PawnBit(a.Pawn));
        turnedCells(s.Players[side].Actions, p.Turned);
        turnedCells(s.Players[other].Actions, p.Barred);
    } else if (s.GameMode == other && s.Players[other].RemainingActions <= 0) {
        p.Remaining = std::int8_t(3 - s.Players[side].RemainingActions); // 4 in a first turn
        p.WaitingRemaining = 0;
        turnedCells(s.Players[other].Actions, p.Barred);
    } else {
        return std::nullopt;
    }
    return p;
}

// Expects a finished turn and does not check it. The cells just turned replace the old barred
// ones, so a bar lasts for one turn of the other side.
TPosition NextTurn(const TPosition& done)
{
    TPosition next = done;
    next.Side = std::uint8_t(OtherSide(done.Side));
    next.Remaining = std::int8_t(3 - done.WaitingRemaining);
    next.WaitingRemaining = 0;
    next.Acted = 0;
    next.CurPawn = 0;
    next.Barred = done.Turned;
    next.Turned = {};
    return next;
}

// Returns how many entries of `pawns` are filled; the rest are left as they were. A won game or a
// spent budget gives 0.
int ActingPawns(const TPosition& p, std::array<int, 2>& pawns)
{
    if (p.Winner != 0 || p.Remaining <= 0)
        return 0;
    if (p.SwitchForced()) {
        pawns[0] = p.CurPawn;
        return 1;
    }
    pawns = {p.FirstPawn(), p.FirstPawn() + 1};
    return 2;
}

// `pawn` must belong to p.Side, since the pellets looked up are that side's. Yellow plays are not
// produced here, and the budget is not looked at. With six neighbours the list holds at most 6 *
// (1 move + 5 turns) + 5 red turns = 41 plays, within MaxPlays.
void GeneratePlays(const TPosition& p, int pawn, bool withPellets, TPlayList& out)
{
    out.Count = 0;
    const TPoint at = p.PawnCell(pawn);
    const int atIndex = CellIndex(at);
    const bool orange = withPellets && p.PowerPelletOf(PelletOrange) != 0;
    for (const TNeighbourEdge& n : NeighbourEdges) {
        const TPoint cell{at.X + n.Dx, at.Y + n.Dy};
        if (!IsBoardCell(cell))
            continue;
        const int index = CellIndex(cell);
        if (p.PawnOn(index) != 0)
            continue;
        // A door between two cells is stored in the byte of only one of them, and the edge says
        // which. Moves are added before the inner-cell test because a pawn may step onto cells
        // that cannot be turned.
        const bool move = p.Doors[n.InNeighbourByte ? cell : at] & n.Door;
        const auto u8 = [](int v) { return static_cast<std::uint8_t>(v); };
        if (move)
            out.Add({TPlayKind::Move, u8(pawn), u8(index), 0});
        if (!IsInnerCell(cell))
            continue;
        const std::uint8_t code = GetCellDoors(p.Doors, cell);
        // No door or all doors open look the same after any turn, so turning would change nothing.
        if (code == 0 || code == AllDoorsOpen || p.Barred.Has(index))
            continue;
        // Turns that give the same doors are one action; so are pellet turns that a plain one gives.
        std::array<std::uint8_t, 6> seen{};
        int seenCount = 0;
        seen[static_cast<std::size_t>(seenCount++)] = code;
        const auto fresh = [&](int steps) {
            const std::uint8_t turned = TurnRight(code, steps);
            for (int i = 0; i < seenCount; ++i)
                if (seen[static_cast<std::size_t>(i)] == turned)
                    return false;
            seen[static_cast<std::size_t>(seenCount++)] = turned;
            return true;
        };
        // Plain turns go first so that a pellet is not offered for doors they already reach. With
        // doors that repeat every three steps, step 5 equals 2, 4 equals 1 and 3 changes nothing,
        // so no orange play is left.
        for (int steps : {1, 5})
            if (fresh(steps))
                out.Add({TPlayKind::Turn, u8(pawn), u8(index), u8(steps)});
        if (orange)
            for (int steps : {2, 4, 3})
                if (fresh(steps))
                    out.Add({TPlayKind::Orange, u8(pawn), u8(index), u8(steps)});
    }
    // The neighbour loop skips occupied cells, so only a red pellet turns the cell a pawn stands
    // on; that is why steps 1 and 5 count here too.
    if (withPellets && IsInnerCell(at) && p.PowerPelletOf(PelletRed) != 0) {
        const std::uint8_t code = GetCellDoors(p.Doors, at);
        std::array<std::uint8_t, 6> seen{code};
        int seenCount = 1;
        for (int steps : {1, 5, 2, 4, 3}) {
            const std::uint8_t turned = TurnRight(code, steps);
            bool known = false;
            for (int i = 0; i < seenCount; ++i)
                known = known || seen[static_cast<std::size_t>(i)] == turned;
            if (known)
                continue;
            seen[static_cast<std::size_t>(seenCount++)] = turned;
            out.Add({TPlayKind::Red, std::uint8_t(pawn), std::uint8_t(atIndex), std::uint8_t(steps)});
        }
    }
}

bool HasWon(const TPosition& p, int side)
{
    const int first = side == 1 ? 1 : 3;
    return IsGoalCell(side, p.PawnCell(first)) && IsGoalCell(side, p.PawnCell(first + 1));
}

// Plays the action without checking it is legal: `play` must fit the position, as those from
// GeneratePlays do.
void ApplyPlay(TPosition& p, const TPlay& play)
{
    const int side = p.Side;
    if (play.Kind == TPlayKind::Yellow) {
        --p.YellowHeld[static_cast<std::size_t>(side - 1)];
        ++p.Remaining;
        return;
    }
    const TPoint cell = CellAt(play.Cell);
    switch (play.Kind) {
    case TPlayKind::Move:
        p.Pawn[static_cast<std::size_t>(play.Pawn - 1)] = play.Cell;
        // The win is tested before any pick-up and ends the turn at once; ActingPawns then offers
        // nothing, whatever Remaining says.
        if (HasWon(p, side)) {
            p.Winner = std::uint8_t(side);
            --p.Remaining;
            return;
        }
        for (int i = 1; i <= YPelletCount; ++i)
            if (((p.YellowOnBoard >> (i - 1)) & 1) && YPelletStartCells[i] == cell) {
                p.YellowOnBoard &= std::uint8_t(~(1 << (i - 1)));
                ++p.YellowHeld[static_cast<std::size_t>(side - 1)];
                break;
            }
        break;
    case TPlayKind::Turn:
    case TPlayKind::Orange:
    case TPlayKind::Red: {
        TurnCell(p.Doors, cell, play.Steps);
        p.Turned.Add(play.Cell);
        // A pellet is spent by two steps or more; a red one by any turn.
        if (play.Kind != TPlayKind::Turn) {
            // The lowest-numbered pellet of the kind goes first. One must still be visible, for
            // the shift below needs a number of at least 1.
            const int pellet = p.PowerPelletOf(play.Kind == TPlayKind::Red ? PelletRed : PelletOrange);
            p.PowerVisible &= std::uint8_t(~(1 << (pellet - 1)));
        }
        break;
    }
    case TPlayKind::Yellow:
        break;
    }
    --p.Remaining;
    p.Acted |= std::uint8_t(1 << PawnBit(play.Pawn));
    // Remaining and Acted are already updated here. If pawn 1 makes the first two of three
    // actions, Remaining is 1 with one bit set, so pawn 2 is selected and SwitchForced holds.
    if (p.Remaining == 0)
        p.CurPawn = 0;
    else if (p.Remaining <= 1 && std::popcount(unsigned(p.Acted)) == 1)
        p.CurPawn = std::uint8_t(PartnerOf(play.Pawn));
    else
        p.CurPawn = play.Pawn;
}

} // namespace ai
