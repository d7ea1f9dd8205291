// Which pawn is current, the pawns the pointer may offer, the pending action, and moving a pawn.
#include <algorithm>

#include "Game.h"

std::vector<int> TTorvellaGame::OfferedPawns() const
{
    std::vector<int> pawns;
    if (PelletMode())
        return pawns;
    int first = 1, last = 4; // a freshly dealt board: either side may open
    if (FState.GameMode == ModeBlue || FState.GameMode == ModeGreen) {
        // A side with actions left offers its own pawns; once done, it hands over to the other side.
        const bool hasActions = FState.Players[FState.GameMode].RemainingActions > 0;
        const int side = hasActions ? FState.GameMode : OtherSide(FState.GameMode);
        first = side == 1 ? 1 : 3;
        last = first + 1;
    } else if (FState.GameMode != ModeDealt) {
        return pawns;
    }
    for (int pawn = first; pawn <= last; ++pawn)
        if (pawn != FState.CurPawn)
            pawns.push_back(pawn);
    return pawns;
}

const TCellActionRegion* TTorvellaGame::FindCandidate(TPoint cell) const
{
    const auto& list = FState.ActionRegionList;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [cell](const TCellActionRegion& c) { return c.CellCoord == cell; });
    return found == list.end() ? nullptr : &*found;
}

void TTorvellaGame::PointPawn(int pawn)
{
    if (ActionInProgress() || pawn < 1 || pawn > PawnCount)
        return;
    if (MustSwitchPawn()) {
        ClearPendingAction(); // the first pawn may not act again this turn
        return;
    }
    FState.PendingAction.Action = ActionSelectPawn;
    FState.PendingAction.Pawn = pawn;
}

void TTorvellaGame::PointZone(TPoint cell, TActionType action)
{
    if (ActionInProgress())
        return;
    // Only a zone that a candidate offers names an action. Anything else offers nothing and leaves
    // the pending cell alone: a power pellet's use records that cell when it ends.
    const TCellActionRegion* candidate = FindCandidate(cell);
    const bool turn = action == ActionTurnLeft || action == ActionTurnRight;
    if (candidate == nullptr || !(turn ? candidate->TurnLeft : action == ActionMove && candidate->Move)) {
        FState.PendingAction.Action = ActionNone;
        return;
    }
    FState.PendingAction.CellCoord = cell;
    FState.PendingAction.Action = action;
}

void TTorvellaGame::PointNothing()
{
    if (ActionInProgress())
        return;
    // The zones were tested up to the last entry, which leaves its cell in the pending action.
    if (!FState.ActionRegionList.empty())
        FState.PendingAction.CellCoord = FState.ActionRegionList.back().CellCoord;
    FState.PendingAction.Action = ActionNone;
}

void TTorvellaGame::ClearPendingAction()
{
    if (!ActionInProgress())
        FState.PendingAction.Action = ActionNone;
}

void TTorvellaGame::SetCurPawn(int n)
{
    if (n == FState.CurPawn)
        return;
    if (n >= 0) {
        FState.CurPawn = n;
        return;
    }
    // Move the current pawn: its cell changes at once, the glide only shows it.
    TPoint& cell = FState.PawnCoord[FState.CurPawn];
    if (FState.AnimationsOn) {
        FState.Animating = true;
        FState.Animation = TAnimationRequest{};
        FState.Animation.Kind = TAnimationKind::Glide;
        FState.Animation.Pawn = FState.CurPawn;
        FState.Animation.From = cell;
        FState.Animation.To = FState.PendingAction.CellCoord;
    }
    cell = FState.PendingAction.CellCoord;
}

void TTorvellaGame::EndGlide()
{
    if (!FState.Animating || FState.Animation.Kind != TAnimationKind::Glide)
        return;
    // Cleared first: the end of the move may win the game and deal the next board.
    FState.Animating = false;
    FState.Animation = TAnimationRequest{};
    if (!FState.IsUndo)
        EndOfMove();
}
