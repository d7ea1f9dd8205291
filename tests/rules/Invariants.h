// The rules' invariants, checked after every command by the random-play test and by the fuzzer.
#pragma once

#include <string>
#include <vector>

#include "CandidateOracle.h"
#include "Game.h"
#include "StateCompare.h"

namespace invariants {

inline void CheckDoors(const TGameState& s, std::vector<std::string>& out)
{
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x)
            if (s.Doors[{x, y}] & ~7)
                out.push_back("doors of " + CellText({x, y}) + " hold bits above the three lower edges");
    // The corners are tested by name because the loop below skips whatever IsBoardCell refuses,
    // and the bit test above would accept any code from 0 to 7 there.
    if (s.Doors[{0, 0}] != 0 || s.Doors[{9, 9}] != 0)
        out.push_back("a door opens onto (0,0) or (9,9)");
    // Every lower edge that leads off the board or onto a corner point must stay a wall.
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x) {
            const TPoint c{x, y};
            if (!IsBoardCell(c))
                continue;
            // These are the three directions whose doors a cell stores itself. From (0,5), for
            // instance, the step (-1,0) leads to (-1,5), which is off the board, so that door must
            // be closed.
            for (TPoint d : {TPoint{0, 1}, TPoint{-1, 1}, TPoint{-1, 0}})
                if (!IsBoardCell(Plus(c, d)) && DoorOpen(s.Doors, c, d))
                    out.push_back("a door of " + CellText(c) + " opens off the board");
        }
}

inline void CheckPieces(const TGameState& s, std::vector<std::string>& out)
{
    for (int p = 1; p <= PawnCount; ++p) {
        if (!IsBoardCell(s.PawnCoord[p]))
            out.push_back("pawn " + std::to_string(p) + " is off the board");
        // Starting at p + 1 compares each pair of pawns once and never a pawn with itself.
        for (int q = p + 1; q <= PawnCount; ++q)
            if (s.PawnCoord[p] == s.PawnCoord[q])
                out.push_back("pawns " + std::to_string(p) + " and " + std::to_string(q) + " share a cell");
    }
    int taken = 0;
    for (int i = 1; i <= YPelletCount; ++i) {
        // A yellow pellet has two legal positions: its start cell, or that cell with X negated
        // once it is taken, so (4,4) becomes (-4,4). This needs start cells whose X is not 0, as
        // the two positions would otherwise be the same. A pawn may share the cell of an untaken
        // pellet only while an animation runs.
        const TPoint c = s.YPelletsCoord[i], start = YPelletStartCells[i];
        if (c == TPoint{-start.X, start.Y})
            ++taken;
        else if (c != start)
            out.push_back("yellow pellet " + std::to_string(i) + " is at " + CellText(c));
        else if (!s.Animating && PawnOn(s, c) != 0)
            out.push_back("a pawn stands on yellow pellet " + std::to_string(i) + " without taking it");
    }
    // A spent pellet leaves its side's count but keeps its negated X, so held may be lower than
    // taken but not higher. With three taken and one of them spent, held is 2.
    const int held = s.Players[1].NbYPellets + s.Players[2].NbYPellets;
    if (s.Players[1].NbYPellets < 0 || s.Players[2].NbYPellets < 0 || held > taken)
        out.push_back("the sides hold " + std::to_string(held) + " yellow pellets but " + std::to_string(taken) +
                      " were taken");
}

inline void CheckFreshBoard(const TGameState& s, std::vector<std::string>& out)
{
    if (s.PawnCoord != PawnStartCells || s.YPelletsCoord != YPelletStartCells)
        out.push_back("a fresh board has pieces off their start cells");
    // Comparing with a default TPlayer covers every field that its equality looks at, so the
    // records, counts and yellow pellets of an earlier game must all be cleared by a deal.
    for (int side = 1; side <= 2; ++side)
        if (s.Players[side] != TPlayer{} || !s.CounterText[side].empty())
            out.push_back("a fresh board keeps something of side " + std::to_string(side));
    if (s.CurPawn != 0 || !s.ActionRegionList.empty() || s.UndoEnabled || s.PelletInUse != 0)
        out.push_back("a fresh board has a pawn, candidates, undo or a pellet in use");
    for (int i = 1; i <= PowerPelletCount; ++i)
        if (!s.ORPellets[i].Visible || s.ORPellets[i].Clickable)
            out.push_back("on a fresh board power pellet " + std::to_string(i) + " is hidden or clickable");
}

// budget: the turn's starting number of actions when the caller knows it, else 0 (3 or 4 accepted).
// undoMayBeOff: a power pellet use was cancelled since the last record, which leaves undo disabled.
inline void CheckTurn(const TTorvellaGame& game, int budget, bool undoMayBeOff, std::vector<std::string>& out)
{
    const TGameState& s = game.State();
    // During a turn GameMode doubles as the number of the side to play and indexes Players
    // directly, so this function may be called only in ModeBlue or ModeGreen.
    const int side = s.GameMode, other = OtherSide(side);
    const TPlayer& me = s.Players[side];
    const bool idle = !s.Animating && !s.Repeating;
    const bool pelletMode = s.PelletInUse != 0;

    int moves = 0, yellows = 0;
    for (const TAction& a : me.Actions) {
        if (a.Action == ActionYPellet) {
            ++yellows;
            continue;
        }
        ++moves;
        const bool turn = a.Action == ActionTurnLeft || a.Action == ActionTurnRight;
        // On a turn, Pellet holds the net steps made with a power pellet, or 0 for an ordinary
        // turn. Six steps bring a cell back to where it was, so 5 is the highest value that can be
        // recorded: seven steps right are kept as 1.
        if ((!turn && a.Action != ActionMove) || a.Pawn < 1 || a.Pawn > 4 || SideOfPawn(a.Pawn) != side ||
            (turn && (!IsInnerCell(a.CellCoord) || a.Pellet < 0 || a.Pellet > 5)) ||
            (a.Action == ActionMove && (a.Pellet < 0 || a.Pellet > 1)))
            out.push_back("a malformed record " + ActionText(a));
    }
    // Works back to the count the turn began with: each action took one off and each yellow pellet
    // spent gave one back. After one turn and one yellow pellet, 3 left gives 3 + 1 - 1 = 3. A
    // missing or doubled record shows up here as a wrong start.
    const int start = me.RemainingActions + moves - yellows;
    if (budget != 0 ? start != budget : start != 3 && start != 4)
        out.push_back("records and counter disagree: " + std::to_string(me.RemainingActions) + " left after " +
                      std::to_string(moves) + " actions and " + std::to_string(yellows) + " yellow pellets");
    if (me.RemainingActions < 0)
        out.push_back("the side to play has a negative count");
    if (s.Players[other].RemainingActions != 0 && s.Players[other].RemainingActions != -1)
        out.push_back("the waiting side's count is " + std::to_string(s.Players[other].RemainingActions));
    if (s.CounterText[side] != std::to_string(me.RemainingActions) || !s.CounterText[other].empty())
        out.push_back("counter labels \"" + s.CounterText[1] + "\" / \"" + s.CounterText[2] + "\" for " +
                      std::to_string(me.RemainingActions) + " left");
    if (!s.YStripHand[side] || s.YStripHand[other])
        out.push_back("the wrong yellow strip carries the hand");
    if (s.CurPawn != 0 && SideOfPawn(s.CurPawn) != side)
        out.push_back("the current pawn belongs to the waiting side");
    for (int i = 1; i <= PowerPelletCount; ++i)
        if (SideOfPowerPellet(i) != side && s.ORPellets[i].Clickable)
            out.push_back("power pellet " + std::to_string(i) + " of the waiting side is clickable");

    // A power pellet in use has its own rules for undo, candidates and clickable pellets, so this
    // branch returns before the ordinary ones are tested. The pellet in use is the only one that
    // may stay clickable, since clicking it again ends the use.
    if (pelletMode) {
        const int p = s.PelletInUse;
        if (SideOfPowerPellet(p) != side || !s.ORPellets[p].Visible || s.CurPawn == 0 || s.UndoEnabled)
            out.push_back("pellet mode with a hidden or foreign pellet, no pawn, or undo enabled");
        for (int i = 1; i <= PowerPelletCount; ++i)
            if (i != p && s.ORPellets[i].Clickable)
                out.push_back("power pellet " + std::to_string(i) + " is clickable during pellet mode");
        // TurnLeft marks a cell that may be turned in either direction; there is no separate flag
        // for turning right.
        for (const TCellActionRegion& e : s.ActionRegionList)
            if (!e.TurnLeft || e.Move || !IsInnerCell(e.CellCoord))
                out.push_back("pellet mode offers something other than a turn of an inner cell");
        const TPoint at = s.PawnCoord[s.CurPawn];
        if (KindOfPowerPellet(p) == PelletRed) {
            if (s.ActionRegionList != TActionRegionList{{at, true, false}})
                out.push_back("a red pellet offers other than the pawn's own cell");
        } else if (idle) {
            // Before the first step an orange pellet offers every cell the rules allow, and
            // afterwards just the cell being turned. A net count of 0 fits both cases, because one
            // step right and one left also give 0 while the list stays narrowed, so either list
            // passes. With any other count only the single cell does.
            const TActionRegionList all = ExpectedCandidates(s, true);
            const bool whole = s.ActionRegionList == all;
            const bool one = s.ActionRegionList.size() == 1 && PawnOn(s, s.ActionRegionList[0].CellCoord) == 0 &&
                             IsInnerCell(s.ActionRegionList[0].CellCoord);
            if (!(s.PendingAction.Pellet == 0 ? whole || one : one))
                out.push_back("an orange pellet offers " + CandidatesText(s.ActionRegionList));
        }
        return;
    }
    // The checks below compare with what the rules give for a settled position, and the lists are
    // not rebuilt until an animation or a held step has ended.
    if (!idle)
        return;
    // Undo and records must agree both ways: enabled undo needs something to take back, and
    // existing records need undo enabled, unless the caller reports a cancelled pellet use.
    if (s.UndoEnabled ? me.Actions.empty() : !me.Actions.empty() && !undoMayBeOff)
        out.push_back("undo enabled is " + std::to_string(s.UndoEnabled) + " with " +
                      std::to_string(me.Actions.size()) + " records");
    if (me.RemainingActions == 0 && s.CurPawn != 0)
        out.push_back("a side with no action left still has a current pawn");
    const TActionRegionList expected = ExpectedCandidates(s, false);
    if (s.ActionRegionList != expected)
        out.push_back("candidates " + CandidatesText(s.ActionRegionList) + ", the rules give " + CandidatesText(expected));
    const TPelletCursors cursors = ExpectedPelletCursors(s);
    // Each side owns four pellets in a row, two orange and then two red: 1 to 4 for Blue, 5 to 8
    // for Green. Hidden pellets are skipped, so their Clickable flag may hold either value here.
    const int first = side == 1 ? 1 : 5;
    for (int i = first; i < first + 4; ++i)
        if (s.ORPellets[i].Visible && s.ORPellets[i].Clickable != (i < first + 2 ? cursors.Orange : cursors.Red))
            out.push_back("power pellet " + std::to_string(i) + " clickable is " + std::to_string(s.ORPellets[i].Clickable));
    // One pawn may not make all the actions of a turn. If pawn 1 made the first two of three, the
    // last belongs to pawn 2, and pawn 1 may not be current by then. A result of 0 means that no
    // pawn is barred.
    const int only = OnlyPawnOfTurn(s);
    if (s.CurPawn != 0 && me.RemainingActions <= 1 && only != 0 && s.CurPawn == only)
        out.push_back("pawn " + std::to_string(only) + " may make the last action after making all the others");
}

} // namespace invariants

// Everything that must hold between two commands; empty when all is well.
inline std::vector<std::string> InvariantViolations(const TTorvellaGame& game, int budget = 0, bool undoMayBeOff = false)
{
    using namespace invariants;
    // Violations are collected instead of stopping at the first, so one broken command shows all
    // its effects together. The board and the pieces are checked in every mode; budget and
    // undoMayBeOff matter only during a turn.
    std::vector<std::string> out;
    const TGameState& s = game.State();
    CheckDoors(s, out);
    CheckPieces(s, out);
    if (s.ActionRegionList.size() > 6)
        out.push_back("more than six candidates");
    // A red pellet's one candidate is the cell of the pawn itself; during a glide the list is the one
    // from before the move, rebuilt when it ends.
    const bool red = s.PelletInUse != 0 && KindOfPowerPellet(s.PelletInUse) == PelletRed;
    for (const TCellActionRegion& e : s.ActionRegionList)
        if ((!e.TurnLeft && !e.Move) || (!red && !s.Animating && PawnOn(s, e.CellCoord) != 0))
            out.push_back("candidate " + CellText(e.CellCoord) + " offers nothing or holds a pawn");
    if (s.Animating && s.Animation.Kind == TAnimationKind::None)
        out.push_back("an animation runs without a request");
    if (s.Repeating && (s.Animating || s.PelletInUse == 0))
        out.push_back("a step repeats outside pellet mode or during an animation");
    // A side wins once both its pawns stand on goal cells, so a settled board in that state means
    // the end of the game was missed. Pawns 1 and 2 are Blue's, 3 and 4 Green's.
    if (!s.Animating)
        for (int side = 1; side <= 2; ++side) {
            const int first = side == 1 ? 1 : 3;
            if (IsGoalCell(side, s.PawnCoord[first]) && IsGoalCell(side, s.PawnCoord[first + 1]))
                out.push_back("side " + std::to_string(side) + " reached its goal and the game goes on");
        }
    // The game's own answers are compared with ones worked out separately from the state, so a
    // rule changed in the game must be changed in the oracle too.
    if (!s.Animating && !s.Repeating) {
        if (game.MustSwitchPawn() != ExpectedMustSwitch(s))
            out.push_back("MustSwitchPawn is " + std::to_string(game.MustSwitchPawn()));
        if (game.OfferedPawns() != ExpectedOfferedPawns(s))
            out.push_back("the pawns offered differ from the rules");
    }
    // The mode decides what else must hold. A value without a case is reported as a violation, so
    // a new mode needs its own case here.
    switch (s.GameMode) {
    case ModeNoGame:
        if (s.CurPawn != 0 || !s.ActionRegionList.empty())
            out.push_back("no game but a pawn or candidates");
        break;
    case ModeDealt:
        CheckFreshBoard(s, out);
        break;
    case ModeBlue:
    case ModeGreen:
        CheckTurn(game, budget, undoMayBeOff, out);
        break;
    default:
        out.push_back("GameMode " + std::to_string(s.GameMode));
    }
    return out;
}
