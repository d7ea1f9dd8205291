// Names every difference between two game states that a player could see or that the rules read later.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "GameState.h"

// Skipped, because no player sees them and every action rewrites them before reading them:
//  - PendingAction: what the pointer rests on; the next hover rewrites it (an undo leaves the
//    restored record in it). In pellet mode its step counter is the use so far, and is compared.
//  - SavePawnCoord, SaveCellDoors: working copies taken at the start of each move or rotation.
//  - IsUndo: tells the ends of the action in progress whether it is a replay; set when each action starts.
//  - Animation: the view's request for the running animation; compared while Animating only.
enum class TPelletCompare {
    ByIndex, // which of the eight power pellets is shown and clickable
    ByKind,  // how many of each side's orange and red pellets: undo shows the first hidden one of a kind,
             // so after two uses of one kind the other pellet of that kind may come back
};

inline std::string CellText(TPoint c)
{
    std::ostringstream out;
    out << '(' << c.X << ',' << c.Y << ')';
    return out.str();
}

inline std::string ActionText(const TAction& a)
{
    std::ostringstream out;
    out << "{kind " << int(a.Action) << " cell " << CellText(a.CellCoord) << " pawn " << a.Pawn << " pellet "
        << a.Pellet << "}";
    return out.str();
}

inline std::string ListText(const TActionList& list)
{
    std::string text = "[";
    for (const TAction& a : list)
        text += ActionText(a);
    return text + "]";
}

inline std::string CandidatesText(const TActionRegionList& list)
{
    std::string text = "[";
    for (const TCellActionRegion& e : list)
        text += CellText(e.CellCoord) + (e.TurnLeft ? "T" : "") + (e.Move ? "M" : "") + " ";
    return text + "]";
}

// Readable values in test failures.
inline void PrintTo(const TPoint& c, std::ostream* out) { *out << CellText(c); }
inline void PrintTo(const TAction& a, std::ostream* out) { *out << ActionText(a); }
inline void PrintTo(const TCellActionRegion& e, std::ostream* out)
{
    *out << CellText(e.CellCoord) << (e.TurnLeft ? " turn" : "") << (e.Move ? " move" : "");
}

inline std::vector<std::string> StateDifferences(const TGameState& want, const TGameState& got,
                                                 TPelletCompare pellets = TPelletCompare::ByIndex)
{
    std::vector<std::string> diffs;
    auto note = [&](const std::string& what, const auto& a, const auto& b) {
        std::ostringstream out;
        out << what << ": expected " << a << ", got " << b;
        diffs.push_back(out.str());
    };
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x)
            if (want.Doors[{x, y}] != got.Doors[{x, y}])
                note("doors of " + CellText({x, y}), int(want.Doors[{x, y}]), int(got.Doors[{x, y}]));
    if (want.DealNumber != got.DealNumber)
        note("DealNumber", want.DealNumber, got.DealNumber);
    if (want.GameMode != got.GameMode)
        note("GameMode", want.GameMode, got.GameMode);
    for (int p = 1; p <= PawnCount; ++p)
        if (want.PawnCoord[p] != got.PawnCoord[p])
            note("pawn " + std::to_string(p), CellText(want.PawnCoord[p]), CellText(got.PawnCoord[p]));
    if (want.CurPawn != got.CurPawn)
        note("CurPawn", want.CurPawn, got.CurPawn);
    if (want.ActionRegionList != got.ActionRegionList)
        note("candidates", CandidatesText(want.ActionRegionList), CandidatesText(got.ActionRegionList));
    for (int s = 1; s <= 2; ++s) {
        const std::string side = "side " + std::to_string(s) + " ";
        if (want.Players[s].RemainingActions != got.Players[s].RemainingActions)
            note(side + "RemainingActions", want.Players[s].RemainingActions, got.Players[s].RemainingActions);
        if (want.Players[s].NbYPellets != got.Players[s].NbYPellets)
            note(side + "NbYPellets", want.Players[s].NbYPellets, got.Players[s].NbYPellets);
        if (want.Players[s].Actions != got.Players[s].Actions)
            note(side + "Actions", ListText(want.Players[s].Actions), ListText(got.Players[s].Actions));
        if (want.CounterText[s] != got.CounterText[s])
            note(side + "counter", "\"" + want.CounterText[s] + "\"", "\"" + got.CounterText[s] + "\"");
        if (want.YStripHand[s] != got.YStripHand[s])
            note(side + "yellow strip hand", want.YStripHand[s], got.YStripHand[s]);
    }
    for (int i = 1; i <= YPelletCount; ++i)
        if (want.YPelletsCoord[i] != got.YPelletsCoord[i])
            note("yellow pellet " + std::to_string(i), CellText(want.YPelletsCoord[i]), CellText(got.YPelletsCoord[i]));
    if (pellets == TPelletCompare::ByIndex) {
        for (int i = 1; i <= PowerPelletCount; ++i) {
            if (want.ORPellets[i].Visible != got.ORPellets[i].Visible)
                note("power pellet " + std::to_string(i) + " visible", want.ORPellets[i].Visible, got.ORPellets[i].Visible);
            if (want.ORPellets[i].Clickable != got.ORPellets[i].Clickable)
                note("power pellet " + std::to_string(i) + " clickable", want.ORPellets[i].Clickable,
                     got.ORPellets[i].Clickable);
        }
    } else {
        for (int first = 1; first <= PowerPelletCount; first += 2) {
            auto shown = [&](const TGameState& s) { return s.ORPellets[first].Visible + s.ORPellets[first + 1].Visible; };
            auto usable = [&](const TGameState& s) {
                return (s.ORPellets[first].Visible && s.ORPellets[first].Clickable) +
                       (s.ORPellets[first + 1].Visible && s.ORPellets[first + 1].Clickable);
            };
            const std::string pair = "power pellets " + std::to_string(first) + "-" + std::to_string(first + 1);
            if (shown(want) != shown(got))
                note(pair + " shown", shown(want), shown(got));
            if (usable(want) != usable(got))
                note(pair + " clickable", usable(want), usable(got));
        }
    }
    if (want.PelletInUse != got.PelletInUse)
        note("PelletInUse", want.PelletInUse, got.PelletInUse);
    if (want.PelletInUse != 0 && want.PendingAction.Pellet != got.PendingAction.Pellet)
        note("pellet step count", want.PendingAction.Pellet, got.PendingAction.Pellet);
    if (want.UndoEnabled != got.UndoEnabled)
        note("UndoEnabled", want.UndoEnabled, got.UndoEnabled);
    if (want.AnimationsOn != got.AnimationsOn)
        note("AnimationsOn", want.AnimationsOn, got.AnimationsOn);
    if (want.Animating != got.Animating)
        note("Animating", want.Animating, got.Animating);
    if (want.Animating && !(want.Animation == got.Animation))
        diffs.push_back("the animation request differs");
    if (want.Repeating != got.Repeating)
        note("Repeating", want.Repeating, got.Repeating);
    return diffs;
}

inline std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}
