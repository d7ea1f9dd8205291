// A game in the middle of a turn for the window benchmarks: a dealt board, Blue to play.
#pragma once

#include "Game.h"

class TSilentSink : public IMessageSink {
public:
    int ShowMsg(const std::string&, TMsgType) override { return mrOk; }
};

// Blue has opened on a board dealt from a fixed seed; its pawn 1 stands in the middle of the board
// with six free neighbours, selected, and two yellow pellets are already collected.
struct TBenchGame {
    TGenerator Generator{20241115};
    TSilentSink Sink;
    TTorvellaGame Game{Generator, Sink};

    TBenchGame()
    {
        Game.SetAnimations(false);
        Game.btnPlayClick();
        Game.PointPawn(2);
        Game.FormMouseDown();
        TGameState& s = Game.MutableState();
        s.PawnCoord[1] = {4, 5};
        s.YPelletsCoord[3].X = -s.YPelletsCoord[3].X;
        s.YPelletsCoord[6].X = -s.YPelletsCoord[6].X;
        s.Players[1].NbYPellets = 2;
        Game.PointPawn(1);
        Game.FormMouseDown();
    }
};
