// What the rules allow, worked out in the tests from the board alone: candidates, pellet cursors, offered pawns.
#pragma once

#include <algorithm>
#include <vector>

#include "DoorEdges.h"
#include "GameState.h"

inline int PawnOn(const TGameState& s, TPoint c)
{
    for (int p = 1; p <= PawnCount; ++p)
        if (s.PawnCoord[p] == c)
            return p;
    return 0;
}

// A cell that the other side turned in its last turn, by hand or with a power pellet.
inline bool TurnedByOtherSide(const TGameState& s, TPoint c)
{
    if (s.GameMode != ModeBlue && s.GameMode != ModeGreen)
        return false;
    for (const TAction& a : s.Players[OtherSide(s.GameMode)].Actions)
        if (a.CellCoord == c && (a.Action == ActionTurnLeft || a.Action == ActionTurnRight))
            return true;
    return false;
}

// The candidate list of the current pawn: neighbours clockwise from the upper-left, no pawn on them;
// a move through an open door (never in pellet mode); a turn of an inner cell with some doors but not
// all six, unless the other side turned it in its last turn.
inline TActionRegionList ExpectedCandidates(const TGameState& s, bool pelletMode)
{
    TActionRegionList list;
    if (s.CurPawn == 0)
        return list;
    const TPoint at = s.PawnCoord[s.CurPawn];
    for (TPoint d : NeighbourSteps) {
        const TPoint n = Plus(at, d);
        if (!IsBoardCell(n) || PawnOn(s, n) != 0)
            continue;
        const bool move = !pelletMode && DoorOpen(s.Doors, at, d);
        bool turn = false;
        if (IsInnerCell(n)) {
            const std::uint8_t code = DoorCodeOf(s.Doors, n);
            if (code == 0)
                continue;
            turn = code != AllDoorsOpen && !TurnedByOtherSide(s, n);
        }
        if (turn || move)
            list.push_back({n, turn, move});
    }
    return list;
}

// The pellet cursors that candidates computed outside pellet mode give the side to play.
struct TPelletCursors {
    bool Orange = false;
    bool Red = false;
};
inline TPelletCursors ExpectedPelletCursors(const TGameState& s)
{
    TPelletCursors c;
    if (s.CurPawn == 0)
        return c;
    const TActionRegionList list = ExpectedCandidates(s, false);
    c.Orange = std::any_of(list.begin(), list.end(), [](const TCellActionRegion& e) { return e.TurnLeft; });
    const TPoint at = s.PawnCoord[s.CurPawn];
    c.Red = IsInnerCell(at) && DoorCodeOf(s.Doors, at) != 0;
    return c;
}

// The rule that both pawns act: at most one action left and every non-yellow record of the turn by one pawn.
inline int OnlyPawnOfTurn(const TGameState& s)
{
    if (s.GameMode != ModeBlue && s.GameMode != ModeGreen)
        return 0;
    int pawn = 0;
    for (const TAction& a : s.Players[s.GameMode].Actions) {
        if (a.Action == ActionYPellet)
            continue;
        if (pawn != 0 && a.Pawn != pawn)
            return 0;
        pawn = a.Pawn;
    }
    return pawn;
}
inline bool ExpectedMustSwitch(const TGameState& s)
{
    return s.CurPawn != 0 && s.Players[s.GameMode].RemainingActions <= 1 && OnlyPawnOfTurn(s) != 0;
}

// The pawns hit-tested under the pointer: none in pellet mode, never the current one; the side with
// actions left, else the other side; any pawn on a fresh board. When the switch is forced, pointing at
// the first pawn still offers nothing (the press is refused).
inline std::vector<int> ExpectedOfferedPawns(const TGameState& s)
{
    std::vector<int> pawns;
    if (s.PelletInUse != 0 || s.GameMode == ModeNoGame)
        return pawns;
    int first = 1, last = 4;
    if (s.GameMode == ModeBlue || s.GameMode == ModeGreen) {
        const int side = s.Players[s.GameMode].RemainingActions > 0 ? s.GameMode : OtherSide(s.GameMode);
        first = side == 1 ? 1 : 3;
        last = first + 1;
    }
    for (int p = first; p <= last; ++p)
        if (p != s.CurPawn)
            pawns.push_back(p);
    return pawns;
}
