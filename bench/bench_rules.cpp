// The rules' hot commands: a pawn selection (which computes the candidates) and dealing a board.
#include <benchmark/benchmark.h>

#include "Game.h"

namespace {

class TSilentSink : public IMessageSink {
public:
    int ShowMsg(const std::string&, TMsgType) override { return mrOk; }
};

// Blue opens on a board dealt from a fixed seed, with pawn 1 selected; then both blue pawns stand
// in the middle of the board, with six neighbours each, and Green's last turn holds three turns,
// so that every candidate is checked against them: the costliest selection a game can ask for.
struct TOpenedGame {
    TGenerator Generator{20241115};
    TSilentSink Sink;
    TTorvellaGame Game{Generator, Sink};
    TOpenedGame()
    {
        Game.SetAnimations(false);
        Game.btnPlayClick();
        Select(1);
        TGameState& s = Game.MutableState();
        s.PawnCoord[1] = {4, 5};
        s.PawnCoord[2] = {6, 3};
        s.Players[2].Actions = {{ActionTurnLeft, {2, 2}, 3, 0}, {ActionTurnRight, {7, 7}, 4, 0},
                                {ActionTurnRight, {2, 7}, 4, 2}};
    }
    void Select(int pawn)
    {
        Game.PointPawn(pawn);
        Game.FormMouseDown();
    }
};

// One selection of the side's other pawn: PointPawn + FormMouseDown, which checks the offer, makes
// the pawn current and runs ComputeActions (its six neighbours, doors, the other side's turns,
// the power pellets' clickability). Nothing is subtracted: the time is the whole command.
void BM_SelectPawnComputeActions(benchmark::State& state)
{
    TOpenedGame g;
    g.Select(2);
    if (g.Game.State().CurPawn != 2 || g.Game.State().ActionRegionList.empty()) {
        state.SkipWithError("the fixed board does not let both blue pawns act");
        return;
    }
    int pawn = 1;
    for (auto _ : state) {
        g.Select(pawn);
        benchmark::DoNotOptimize(g.Game.State().ActionRegionList.data());
        pawn = 3 - pawn;
    }
    state.counters["candidates"] = static_cast<double>(g.Game.State().ActionRegionList.size());
}
BENCHMARK(BM_SelectPawnComputeActions);

// One new board on a dealt board (no question is asked before any side has played): every draw,
// the mirror halves, the start corners and the reset of pawns, pellets, sides and controls.
void BM_DealBoard(benchmark::State& state)
{
    TGenerator generator{7};
    TSilentSink sink;
    TTorvellaGame game{generator, sink};
    game.btnPlayClick();
    for (auto _ : state) {
        game.btnPlayClick();
        benchmark::DoNotOptimize(game.State().Doors);
    }
    if (game.State().GameMode != ModeDealt)
        state.SkipWithError("no board was dealt");
}
BENCHMARK(BM_DealBoard);

} // namespace
