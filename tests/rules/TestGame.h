// Test support: a fake message box, a game on a seeded generator, and games scripted as short text.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Game.h"
#include "GameTexts.h"
#include "StateCompare.h"

struct TShownMessage {
    std::string Text;
    TMsgType Kind;
    friend bool operator==(const TShownMessage&, const TShownMessage&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const TShownMessage& m)
{
    return out << "{\"" << m.Text << "\", kind " << int(m.Kind) << "}";
}

// Records what the game says and answers as the test decides: queued answers first, then Oui to a
// question (QuestionAnswer) and Ok to anything else.
class TFakeMessages final : public IMessageSink {
public:
    int ShowMsg(const std::string& text, TMsgType kind) override
    {
        Shown.push_back({text, kind});
        if (OnShow)
            OnShow();
        if (!Answers.empty()) {
            const int answer = Answers.front();
            Answers.pop_front();
            return answer;
        }
        return kind == mtQuestion ? QuestionAnswer : mrOk;
    }

    std::vector<TShownMessage> Shown;
    std::function<void()> OnShow; // runs while the message is up, to see the game as the player does
    std::deque<int> Answers;
    int QuestionAnswer = mrYes;
};

inline std::string WinText(int side)
{
    return std::string(GameTexts::SideWord[side]) + GameTexts::Wins;
}

// A game on its own seeded generator, played the way the window plays it: the pointer names what a
// press would do, the press carries it out, and the ends of animations are driven at once.
//
// Script tokens, separated by spaces (each one action of a player):
//   n  deal, answering Oui if asked     n-  deal, answering Non
//   s3 select pawn 3 (hover, then press)
//   m4,5 / l4,5 / r4,5  move into, turn left, turn right the cell (4,5); "r4,5*3" holds the button
//        down for three steps of a power pellet
//   p1..p8 click a power pellet   y1 / y2 click Blue's / Green's yellow strip   u  undo
//   a1 / a0 animations on / off
//   t  some action of the current pawn: a left turn of its first turnable candidate, else the first move
// A press that the rules refuse (it changes nothing) stops the script with an error naming the token.
class TTestGame {
public:
    explicit TTestGame(unsigned seed = 1, bool animations = false) : Generator(seed), Game(Generator, Messages)
    {
        Game.SetAnimations(animations);
    }

    TGenerator Generator;
    TFakeMessages Messages;
    TTorvellaGame Game;

    const TGameState& S() const { return Game.State(); }
    TGameState& Edit() { return Game.MutableState(); }

    // Runs the view's ends of whatever animation or repeat is running, with the button as given
    // (never held here, or a held power pellet would turn for ever).
    void Finish()
    {
        for (int guard = 0; guard < 100; ++guard) {
            if (S().Animating) {
                if (S().Animation.Kind == TAnimationKind::Glide) {
                    Game.EndGlide();
                } else {
                    while (Game.aRotateFinish(false)) {
                    }
                    if (Game.EndRotationStep(false))
                        while (Game.tRepeatTimer(false)) {
                        }
                }
            } else if (S().Repeating) {
                while (Game.tRepeatTimer(false)) {
                }
            } else {
                return;
            }
        }
    }

    void Deal(int answer = mrYes)
    {
        Messages.QuestionAnswer = answer;
        Game.btnPlayClick();
        Finish();
    }

    // Points at the pawn and presses; the error says the press was refused (it changed nothing).
    std::string Select(int pawn)
    {
        Game.PointPawn(pawn);
        const TGameState pointed = S();
        Game.FormMouseDown();
        if (S() == pointed)
            return "pawn " + std::to_string(pawn) + " may not be selected";
        Finish();
        return {};
    }

    // Points at the zone and presses; holdSteps > 1 keeps the button down for that many pellet steps.
    std::string Act(TActionType kind, TPoint cell, int holdSteps = 1)
    {
        Game.PointZone(cell, kind);
        const TGameState pointed = S();
        Game.FormMouseDown();
        if (S() == pointed)
            return "action " + std::to_string(int(kind)) + " on " + CellText(cell) + " is not allowed";
        for (int step = 1; step < holdSteps; ++step) {
            if (S().Animating && S().Animation.Kind == TAnimationKind::Rotation) {
                if (!Game.aRotateFinish(true))
                    return "the held rotation did not spin again";
            } else if (S().Repeating) {
                if (!Game.tRepeatTimer(true))
                    return "the held rotation did not repeat";
            } else {
                return "nothing repeats while the button is held";
            }
        }
        Finish();
        return {};
    }

    // A position set by hand: side to play with `remaining` actions in a fresh turn and no pawn selected,
    // the other side waiting at 0, the controls as the rules leave them.
    void GiveHand(int side, int remaining = 3)
    {
        TGameState& s = Edit();
        const int other = OtherSide(side);
        s.GameMode = side;
        s.Players[side].RemainingActions = remaining;
        s.Players[side].Actions.clear();
        s.Players[other].RemainingActions = 0;
        s.CurPawn = 0;
        s.ActionRegionList.clear();
        s.CounterText[side] = std::to_string(remaining);
        s.CounterText[other].clear();
        s.YStripHand[side] = true;
        s.YStripHand[other] = false;
        s.UndoEnabled = false;
        for (int i = 1; i <= PowerPelletCount; ++i)
            s.ORPellets[i].Clickable = false;
    }

    void Undo()
    {
        Game.btnUndoClick();
        Finish();
    }

    // Plays the script; returns an empty text, or what went wrong and at which token.
    std::string Run(std::string_view script)
    {
        std::istringstream tokens{std::string(script)};
        std::string token;
        int index = 0;
        while (tokens >> token) {
            ++index;
            const std::string error = RunToken(token);
            if (!error.empty())
                return "token " + std::to_string(index) + " \"" + token + "\": " + error;
        }
        return {};
    }

private:
    std::string RunToken(const std::string& token)
    {
        const char kind = token[0];
        const std::string rest = token.substr(1);
        switch (kind) {
        case 'n':
            Deal(rest == "-" ? mrNo : mrYes);
            return {};
        case 's':
            return Select(std::stoi(rest));
        case 'p':
            Game.rPelletClick(std::stoi(rest));
            Finish();
            return {};
        case 'y':
            Game.pbYPelletClick(std::stoi(rest));
            Finish();
            return {};
        case 'u':
            Undo();
            return {};
        case 'a':
            Game.SetAnimations(rest == "1");
            return {};
        case 't':
            for (const TCellActionRegion& e : S().ActionRegionList)
                if (e.TurnLeft)
                    return Act(ActionTurnLeft, e.CellCoord);
            if (!S().ActionRegionList.empty())
                return Act(ActionMove, S().ActionRegionList[0].CellCoord);
            return "the current pawn has no candidate";
        case 'm':
        case 'l':
        case 'r': {
            int x = 0, y = 0, hold = 1;
            if (std::sscanf(rest.c_str(), "%d,%d*%d", &x, &y, &hold) < 2)
                return "cannot read the cell";
            const TActionType action = kind == 'm' ? ActionMove : kind == 'l' ? ActionTurnLeft : ActionTurnRight;
            return Act(action, {x, y}, hold);
        }
        default:
            return "unknown token";
        }
    }
};
