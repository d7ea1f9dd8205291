// Plays commands decoded from bytes through the game and checks the rules after each one: the engine
// of the random-play test and of the fuzzer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Invariants.h"
#include "TestGame.h"

// One command is two bytes: the first picks the kind, the second its argument.
enum TCommand : std::uint8_t {
    CmdAct,          // act on a candidate: arg picks the entry and the action (bit 5: its move if it has one);
                     // bit 6 holds the button for pellet steps, bit 7 leaves the action running
    CmdPawn,         // point at pawn arg % 4 + 1 and press
    CmdPowerPellet,  // bit 0: a clickable pellet (arg >> 1 picks it), else pellet arg / 2 % 8 + 1
    CmdYellowStrip,  // side arg % 2 + 1
    CmdUndo,
    CmdDeal,         // answers Oui when arg is odd
    CmdAnimations,   // on when arg is odd
    CmdFinish,       // run the animation's ends with the button up
    CmdAnimationEnd, // one end of the running animation, the button down when arg is odd
    CmdPointAnywhere,// point at cell (arg % 10, arg / 10 % 10) with an action, then press
    CmdCount
};

// What CmdAct's argument picks among the candidates (not empty): the entry, its action, and in pellet
// mode the steps the button is held for.
struct TActChoice {
    std::size_t Entry = 0;
    TActionType Action = ActionNone;
    int HeldSteps = 1;
};
inline TActChoice DecodeAct(const TActionRegionList& list, std::uint8_t arg)
{
    TActChoice choice;
    choice.Entry = arg % list.size();
    const TCellActionRegion& e = list[choice.Entry];
    std::vector<TActionType> kinds;
    if (e.Move)
        kinds.push_back(ActionMove);
    if (e.TurnLeft) {
        kinds.push_back(ActionTurnLeft);
        kinds.push_back(ActionTurnRight);
    }
    const bool preferMove = (arg & 0x20) && e.Move;
    choice.Action = preferMove ? ActionMove : kinds[(arg / list.size()) % kinds.size()];
    choice.HeldSteps = (arg & 0x40) ? 1 + (arg >> 4) % 4 : 1;
    return choice;
}

struct TPlayCounts {
    int Deals = 0, Wins = 0, HandOvers = 0, Moves = 0, PickUps = 0, Turns = 0, PelletUses = 0, Yellows = 0, Undos = 0,
        Refused = 0;
};

class TCheckedPlayer {
public:
    explicit TCheckedPlayer(std::uint32_t seed) : FGame(seed)
    {
        FGame.Messages.QuestionAnswer = mrYes;
        FGame.Game.btnPlayClick();
        AfterCommand(FGame.S(), false);
    }

    // Applies one command; false once a rule was broken (Failure says which).
    bool Apply(std::uint8_t op, std::uint8_t arg)
    {
        if (!Failure.empty())
            return false;
        const TGameState before = FGame.S();
        const TGenerator generator = FGame.Generator;
        FGame.Messages.Shown.clear();
        if (!Busy(before) && before.PelletInUse == 0)
            FLastIdle = before;
        const int expected = Run(TCommand(op % CmdCount), arg, before);
        if (expected == Refuse) {
            ++Counts.Refused;
            if (!(FGame.S() == FPointed) || !FGame.Messages.Shown.empty() || FGame.Generator != generator)
                Fail("a refused command changed the game:\n" + JoinLines(StateDifferences(FPointed, FGame.S())));
        } else if (expected == Change && FGame.S() == FPointed) {
            Fail("an allowed command changed nothing");
        }
        if (Failure.empty())
            AfterCommand(before, FGame.Generator != generator);
        return Failure.empty();
    }

    const TTorvellaGame& Game() const { return FGame.Game; }
    std::string Failure;
    std::string Log; // the commands so far, to replay a failure
    TPlayCounts Counts;

private:
    enum { Refuse, Change, Any };

    static bool Busy(const TGameState& s) { return s.Animating || s.Repeating; }

    void Fail(const std::string& what)
    {
        if (Failure.empty())
            Failure = what + "\nafter: " + Log;
    }

    // Runs the command and says what the rules expect of it, judged on the state before the press
    // (FPointed: after any pointing, which only writes the pending action).
    int Run(TCommand command, std::uint8_t arg, const TGameState& s)
    {
        TTorvellaGame& game = FGame.Game;
        FPointed = s;
        const bool busy = Busy(s), pellet = s.PelletInUse != 0;
        Log += std::to_string(int(command)) + ":" + std::to_string(int(arg)) + " ";
        switch (command) {
        case CmdAct: {
            const TActionRegionList& list = s.ActionRegionList;
            if (list.empty())
                return Any;
            const TActChoice choice = DecodeAct(list, arg);
            game.PointZone(list[choice.Entry].CellCoord, choice.Action);
            FPointed = FGame.S();
            game.FormMouseDown();
            if (!busy && pellet && (arg & 0x40))
                for (int step = 0; step < choice.HeldSteps; ++step) {
                    if (FGame.S().Animating)
                        game.aRotateFinish(true);
                    else if (FGame.S().Repeating)
                        game.tRepeatTimer(true);
                }
            if (!busy && !(arg & 0x80))
                FGame.Finish();
            return busy ? Refuse : Change;
        }
        case CmdPawn: {
            const int pawn = arg % 4 + 1;
            game.PointPawn(pawn);
            FPointed = FGame.S();
            game.FormMouseDown();
            const std::vector<int> offered = ExpectedOfferedPawns(s);
            const bool allowed = !busy && !ExpectedMustSwitch(s) &&
                                 std::find(offered.begin(), offered.end(), pawn) != offered.end();
            return allowed ? Change : Refuse;
        }
        case CmdPowerPellet: {
            int index = arg / 2 % 8 + 1;
            if (arg & 1) {
                std::vector<int> usable;
                for (int i = 1; i <= PowerPelletCount; ++i)
                    if (s.ORPellets[i].Visible && s.ORPellets[i].Clickable)
                        usable.push_back(i);
                if (!usable.empty())
                    index = usable[(arg >> 1) % usable.size()];
            }
            game.rPelletClick(index);
            const TPowerPellet p = s.ORPellets[index];
            const bool allowed = !busy && p.Visible && p.Clickable &&
                                 (pellet ? index == s.PelletInUse : s.CurPawn != 0 && SideOfPowerPellet(index) == s.GameMode);
            return allowed ? Change : Refuse;
        }
        case CmdYellowStrip: {
            const int side = arg % 2 + 1;
            game.pbYPelletClick(side);
            const bool allowed = !busy && !pellet && s.GameMode == side && s.Players[side].NbYPellets >= 1 &&
                                 s.YStripHand[side];
            return allowed ? Change : Refuse;
        }
        case CmdUndo: {
            game.btnUndoClick();
            if (!busy)
                FGame.Finish();
            const bool allowed = !busy && !pellet && s.UndoEnabled &&
                                 (s.GameMode == ModeBlue || s.GameMode == ModeGreen) && !s.Players[s.GameMode].Actions.empty();
            return allowed ? Change : Refuse;
        }
        case CmdDeal: {
            if (arg % 8 != 0) // new games are rare, or no game would get far
                return Any;
            const bool yes = (arg / 8) % 2;
            FGame.Messages.QuestionAnswer = yes ? mrYes : mrNo;
            game.btnPlayClick();
            const bool asked = s.GameMode == ModeBlue || s.GameMode == ModeGreen;
            if (busy || pellet || (asked && !yes)) {
                if (asked && !busy && !pellet) // "Non": the question is the only thing that happened
                    FGame.Messages.Shown.clear();
                return Refuse;
            }
            return Any;
        }
        case CmdAnimations:
            game.SetAnimations(arg & 1);
            return Any;
        case CmdFinish:
            FGame.Finish();
            return busy ? Change : Refuse;
        case CmdAnimationEnd: {
            const bool down = arg & 1;
            if (s.Animating && s.Animation.Kind == TAnimationKind::Glide) {
                game.EndGlide();
            } else if (s.Animating) {
                if (!game.aRotateFinish(down))
                    game.EndRotationStep(down);
            } else if (s.Repeating) {
                game.tRepeatTimer(down);
            } else {
                game.EndGlide();
                game.aRotateFinish(down);
                game.EndRotationStep(down);
                game.tRepeatTimer(down);
                return Refuse;
            }
            return Change;
        }
        case CmdPointAnywhere: {
            const TPoint cell{arg % 10, arg / 10 % 10};
            const TActionType kind = TActionType(ActionTurnLeft + arg / 100 % 3);
            game.PointZone(cell, kind);
            FPointed = FGame.S();
            game.FormMouseDown();
            if (!busy)
                FGame.Finish();
            bool allowed = false;
            for (const TCellActionRegion& e : s.ActionRegionList)
                if (e.CellCoord == cell)
                    allowed = kind == ActionMove ? e.Move : e.TurnLeft;
            return !busy && allowed ? Change : Refuse;
        }
        default:
            return Any;
        }
    }

    // What a finished record must have done, judged against the state before its action started.
    void CheckRecord(const TGameState& from, const TAction& record)
    {
        const TGameState& s = FGame.S();
        if (record.Action == ActionTurnLeft || record.Action == ActionTurnRight) {
            ++Counts.Turns;
            Counts.PelletUses += record.Pellet > 0;
            const TPoint c = record.CellCoord;
            std::uint8_t code = DoorCodeOf(from.Doors, c);
            for (int i = 0; i < std::max(record.Pellet, 1); ++i)
                code = RotateDoorCode(code, record.Action);
            if (DoorCodeOf(s.Doors, c) != code)
                Fail("the turned cell " + CellText(c) + " does not show its doors turned by " + ActionText(record));
            TDoors rest = s.Doors;
            SetDoorCode(rest, c, DoorCodeOf(from.Doors, c));
            if (rest != from.Doors)
                Fail("a turn changed doors outside its cell");
        } else if (record.Action == ActionMove) {
            ++Counts.Moves;
            Counts.PickUps += record.Pellet;
            const TPoint to = s.PawnCoord[record.Pawn];
            const TPoint step{to.X - record.CellCoord.X, to.Y - record.CellCoord.Y};
            if (from.PawnCoord[record.Pawn] != record.CellCoord || !DoorOpen(from.Doors, record.CellCoord, step) ||
                s.Doors != from.Doors)
                Fail("a move did not go through an open door: " + ActionText(record));
        } else {
            ++Counts.Yellows;
            if (s.Doors != from.Doors || s.PawnCoord != from.PawnCoord)
                Fail("a yellow pellet changed the board");
        }
    }

    void CompareUndo()
    {
        TGameState want = FUndo.Before;
        const TGameState& got = FGame.S();
        const int side = got.GameMode;
        want.UndoEnabled = !want.Players[side].Actions.empty(); // a cancelled pellet use may have turned it off
        want.AnimationsOn = got.AnimationsOn;
        if (FUndo.Yellow && got.CurPawn == FUndo.Undoing.CurPawn) {
            // Undoing a yellow pellet touches neither the pawn nor the candidates: those follow any
            // selection made since the pellet was spent.
            want.CurPawn = got.CurPawn;
            want.ActionRegionList = got.ActionRegionList;
            for (int i = 1; i <= PowerPelletCount; ++i)
                want.ORPellets[i].Clickable = got.ORPellets[i].Clickable;
        }
        const std::vector<std::string> diffs = StateDifferences(want, got, TPelletCompare::ByKind);
        if (!diffs.empty())
            Fail("an undo did not give back the state before the action:\n" + JoinLines(diffs));
    }

    void AfterCommand(const TGameState& before, bool dealt)
    {
        const TGameState& s = FGame.S();
        for (const TShownMessage& m : FGame.Messages.Shown) {
            if (m.Kind == mtFlag) {
                ++Counts.Wins;
                if (m.Text != WinText(before.GameMode) || s.GameMode != ModeDealt)
                    Fail("a win said \"" + m.Text + "\" and left GameMode " + std::to_string(s.GameMode));
            } else if (m.Kind == mtWarning) {
                if ((m.Text != GameTexts::NoActionSelectOther && m.Text != GameTexts::NoActionMustUndo) ||
                    !s.ActionRegionList.empty() || s.CurPawn == 0)
                    Fail("a warning \"" + m.Text + "\" while the pawn has candidates");
            } else if (m.Kind != mtQuestion || m.Text != GameTexts::AbandonQuestion) {
                Fail("an unexpected message \"" + m.Text + "\"");
            }
        }
        if (dealt || s.GameMode == ModeDealt) {
            Counts.Deals += dealt;
            FBefore.clear();
            FUndoPending = false;
            FBudget = 0;
            FCancelled = false;
            FOpener = 0;
            FSecondPlayed = false;
        } else if (s.GameMode != before.GameMode) {
            ++Counts.HandOvers;
            FBefore.clear();
            FUndoPending = false;
            FCancelled = false;
            if (FOpener == 0) {
                FOpener = s.GameMode;
                FBudget = 3;
            } else {
                FBudget = s.GameMode != FOpener && !FSecondPlayed ? 4 : 3;
                FSecondPlayed |= s.GameMode != FOpener;
            }
        }
        if (s.GameMode == ModeBlue || s.GameMode == ModeGreen) {
            const TActionList& records = s.Players[s.GameMode].Actions;
            if (before.PelletInUse != 0 && s.PelletInUse == 0 && records.size() == FBefore.size())
                FCancelled = true;
            if (records.size() == FBefore.size() + 1) {
                FBefore.push_back(FLastIdle);
                FCancelled = false;
                CheckRecord(FLastIdle, records.back());
            } else if (records.size() + 1 == FBefore.size()) {
                ++Counts.Undos;
                FUndo = {FBefore.back(), before, before.Players[s.GameMode].Actions.back().Action == ActionYPellet};
                FUndoPending = true;
                FBefore.pop_back();
                FCancelled = false;
            } else if (records.size() != FBefore.size()) {
                Fail("the records jumped from " + std::to_string(FBefore.size()) + " to " + std::to_string(records.size()));
            }
        }
        if (FUndoPending && !Busy(s)) {
            FUndoPending = false;
            CompareUndo();
        }
        const std::vector<std::string> broken = InvariantViolations(FGame.Game, FBudget, FCancelled);
        if (!broken.empty())
            Fail(JoinLines(broken));
    }

    struct TUndoCheck {
        TGameState Before;  // the state before the undone action
        TGameState Undoing; // the state when undo was clicked
        bool Yellow = false;
    };

    TTestGame FGame;
    TGameState FPointed, FLastIdle;
    std::vector<TGameState> FBefore; // the state before each record of the turn, in order
    TUndoCheck FUndo;
    bool FUndoPending = false;
    int FBudget = 0, FOpener = 0;
    bool FSecondPlayed = false;
    bool FCancelled = false; // a power pellet use was cancelled since the last record: undo may be off
};
