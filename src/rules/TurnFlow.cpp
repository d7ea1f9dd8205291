// The course of a turn: opening, hand-over, carrying out the pending action, recording it,
// the rule that both pawns must act, picking up yellow pellets and the win.
#include <algorithm>
#include <string>

#include "Game.h"
#include "GameTexts.h"

void TTorvellaGame::FormMouseDown()
{
    if (ActionInProgress())
        return;
    TAction& pending = FState.PendingAction;
    switch (pending.Action) {
    case ActionSelectPawn: {
        const std::vector<int> offered = OfferedPawns();
        if (MustSwitchPawn() || std::find(offered.begin(), offered.end(), pending.Pawn) == offered.end())
            return;
        if (FState.GameMode == ModeDealt || FState.Players[FState.GameMode].RemainingActions <= 0)
            FHistory.HandOver(FState, SideOfPawn(pending.Pawn));
        if (FState.GameMode == ModeDealt) {
            // The side that owns the pawn opens; the other one waits with -1 for a first turn of 4.
            FState.GameMode = SideOfPawn(pending.Pawn) == 1 ? ModeGreen : ModeBlue;
            FState.Players[FState.GameMode].RemainingActions = -1;
        }
        if (FState.Players[FState.GameMode].RemainingActions <= 0) {
            FState.GameMode = OtherSide(FState.GameMode);
            int& remaining = FState.Players[FState.GameMode].RemainingActions;
            remaining = 3 - remaining;
            RecordAction(0);
            FState.YStripHand[FState.GameMode] = true;
            FState.YStripHand[OtherSide(FState.GameMode)] = false;
        }
        FHistory.Selected(FState, pending.Pawn);
        SetCurPawn(pending.Pawn);
        ComputeActions();
        if (FState.ActionRegionList.empty())
            FMessages.ShowMsg(GameTexts::NoActionSelectOther, mtWarning);
        return;
    }
    case ActionTurnLeft:
    case ActionTurnRight: {
        const TCellActionRegion* candidate = FindCandidate(pending.CellCoord);
        if (candidate == nullptr || !candidate->TurnLeft)
            return;
        if (!PelletMode()) // a power pellet's use started with its first click
            FHistory.ActionStarting(FState);
        FState.UndoEnabled = false;
        FState.IsUndo = false;
        if (!PelletMode())
            pending.Pellet = 0; // in pellet mode it counts the steps
        StartRotation(true);
        return;
    }
    case ActionMove: {
        const TCellActionRegion* candidate = FindCandidate(pending.CellCoord);
        if (candidate == nullptr || !candidate->Move)
            return;
        FHistory.ActionStarting(FState);
        FState.UndoEnabled = false;
        FState.IsUndo = false;
        FState.SavePawnCoord = FState.PawnCoord[FState.CurPawn];
        SetCurPawn(-1);
        if (!FState.AnimationsOn)
            EndOfMove();
        return;
    }
    default:
        return;
    }
}

void TTorvellaGame::EndOfMove()
{
    const int side = FState.GameMode;
    TAction& pending = FState.PendingAction;
    const int first = side == 1 ? 1 : 3;
    if (IsGoalCell(side, FState.PawnCoord[first]) && IsGoalCell(side, FState.PawnCoord[first + 1])) {
        // The winning move takes no yellow pellet, whatever the action before it left in the
        // pending action: its record, and the game's history, say it picked up nothing.
        pending.Pellet = 0;
        RecordAction(+1); // the winning move counts before the message
        FHistory.Won(side);
        FMessages.ShowMsg(std::string(GameTexts::SideWord[side]) + GameTexts::Wins, mtFlag);
        FState.GameMode = ModeNoGame;
        DealBoard();
        return;
    }

    pending.Pellet = 0;
    for (int i = 1; i <= YPelletCount; ++i)
        if (FState.YPelletsCoord[i] == pending.CellCoord) {
            pending.Pellet = 1;
            FState.YPelletsCoord[i].X = -FState.YPelletsCoord[i].X; // taken: off the board, keeps its index
            AddYPellets(+1);
            break;
        }
    pending.CellCoord = FState.SavePawnCoord; // the record names the cell the pawn left
    ContinueTurn();
}

void TTorvellaGame::ContinueTurn()
{
    if (PelletMode())
        return; // a power pellet's steps are recorded as one action when the use ends
    FState.PendingAction.Pawn = FState.CurPawn;
    RecordAction(+1);
    if (MustSwitchPawn())
        SwitchToOtherPawn();
    else
        ComputeActions();
}

// The side's last action must be made by the pawn that has not acted yet.
void TTorvellaGame::SwitchToOtherPawn()
{
    SetCurPawn(PartnerOf(FState.CurPawn));
    ComputeActions();
    if (FState.ActionRegionList.empty() && !FQuiet)
        FMessages.ShowMsg(GameTexts::NoActionMustUndo, mtWarning);
}

void TTorvellaGame::RecordAction(int n)
{
    const int side = FState.GameMode;
    TPlayer& player = FState.Players[side];
    if (n == 0) {
        player.Actions.clear();
        FState.CounterText[OtherSide(side)].clear();
    } else {
        // An action costs one; a yellow pellet use gives one. Removing a record reverses either.
        player.RemainingActions += FState.PendingAction.Action == ActionYPellet ? n : -n;
        if (n > 0) {
            FHistory.ActionDone(FState, FUsedPowerPellet);
            FUsedPowerPellet = 0;
            player.Actions.push_back(FState.PendingAction);
        } else
            player.Actions.pop_back();
        // Used up: nothing more on the board. This also holds when taking back a yellow pellet
        // use brings the count down to 0, so that no pawn keeps acting on a spent budget.
        if (player.RemainingActions == 0) {
            SetCurPawn(0);
            ComputeActions();
            const int first = side == 1 ? 1 : 5;
            for (int i = first; i < first + 4; ++i)
                FState.ORPellets[i].Clickable = false;
        }
    }
    FState.UndoEnabled = !player.Actions.empty();
    FState.CounterText[side] = std::to_string(player.RemainingActions);
}

bool TTorvellaGame::MustSwitchPawn() const
{
    const int side = FState.GameMode;
    if (FState.CurPawn == 0 || (side != ModeBlue && side != ModeGreen)
        || FState.Players[side].RemainingActions > 1)
        return false;
    // Yellow pellet uses are not made by a pawn and do not count.
    const TActionList& actions = FState.Players[side].Actions;
    int pawn = 0;
    for (const TAction& action : actions) {
        if (action.Action == ActionYPellet)
            continue;
        if (pawn != 0 && action.Pawn != pawn)
            return false;
        pawn = action.Pawn;
    }
    return true;
}

void TTorvellaGame::AddYPellets(int n)
{
    FState.Players[FState.GameMode].NbYPellets += n;
}
