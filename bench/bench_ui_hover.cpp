// One pointer move over the board with six candidate cells: UpdateHover's hit tests and indicator.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <vector>

#include "BenchGame.h"
#include "BenchSupport.h"
#include "BoardView.h"
#include "GameController.h"
#include "PowerPelletControl.h"

namespace {

struct THoverBench {
    TBenchGame Game;
    TBoardGeometry Geometry;
    TBoardView Board{nullptr, Geometry, Game.Game.State()};
    TGameController::TPelletControls Pellets = MakePellets(Board);
    TGameController Controller{Game.Game, Board, Board, Geometry, Pellets};

    static TGameController::TPelletControls MakePellets(QWidget& board)
    {
        TGameController::TPelletControls pellets{};
        for (int i = 1; i <= PowerPelletCount; ++i)
            pellets[i] = new TPowerPelletControl(&board, i);
        return pellets;
    }

    THoverBench()
    {
        Board.resize(1920, 1080);
        Geometry.Layout(1920, 1080);
        Controller.Relayout();
        ShowAndExpose(Board);
    }
};

// Points in the turn-left, turn-right and move zones of every candidate, as a pointer crossing them.
std::vector<QPoint> PointsInZones(const THoverBench& bench)
{
    std::vector<QPoint> points;
    const int o = RoundHalfEven(bench.Geometry.SideSize);
    const int t = RoundHalfEven(bench.Geometry.SideSize * 0.866);
    for (const TCellActionRegion& entry : bench.Game.Game.State().ActionRegionList) {
        const QPoint c = bench.Geometry.CellToPixel(entry.CellCoord);
        if (entry.TurnLeft) {
            points.push_back(c + QPoint(-o / 2, -t / 2));
            points.push_back(c + QPoint(o / 2, -t / 2));
        }
        if (entry.Move)
            points.push_back(c + QPoint(0, t / 2));
    }
    return points;
}

// Every move lands in another zone, most of them of another kind: the indicator changes picture.
void BM_UpdateHoverAcrossZones(benchmark::State& state)
{
    THoverBench bench;
    if (bench.Game.Game.State().ActionRegionList.size() != 6) {
        state.SkipWithError("the position does not give six candidates");
        return;
    }
    const std::vector<QPoint> points = PointsInZones(bench);
    std::size_t i = 0;
    for (auto _ : state) {
        const QPoint p = points[i];
        bench.Controller.UpdateHover(p.x(), p.y());
        i = i + 1 == points.size() ? 0 : i + 1;
    }
    if (bench.Game.Game.State().PendingAction.Action == ActionNone)
        state.SkipWithError("the points hit no zone");
}
BENCHMARK(BM_UpdateHoverAcrossZones);

// The pointer moving a pixel at a time inside one move zone: the indicator follows it.
void BM_UpdateHoverWithinZone(benchmark::State& state)
{
    THoverBench bench;
    const std::vector<QPoint> points = PointsInZones(bench);
    if (points.empty()) {
        state.SkipWithError("the position gives no zone");
        return;
    }
    const QPoint start = points.back();
    int step = 0;
    for (auto _ : state) {
        bench.Controller.UpdateHover(start.x() + (step & 3), start.y());
        ++step;
    }
    if (bench.Game.Game.State().PendingAction.Action == ActionNone)
        state.SkipWithError("the point hit no zone");
}
BENCHMARK(BM_UpdateHoverWithinZone);

// The pointer leaving a zone for a spot that offers nothing and coming back: the indicator is
// hidden and shown again on every other move (crossing a cell's border does this once).
void BM_UpdateHoverInAndOut(benchmark::State& state)
{
    THoverBench bench;
    const std::vector<QPoint> points = PointsInZones(bench);
    const QPoint far = bench.Geometry.CellToPixel({8, 1});
    if (points.empty()) {
        state.SkipWithError("the position gives no zone");
        return;
    }
    bool in = false;
    for (auto _ : state) {
        in = !in;
        const QPoint p = in ? points.back() : far;
        bench.Controller.UpdateHover(p.x(), p.y());
    }
}
BENCHMARK(BM_UpdateHoverInAndOut);

// The pointer on the board away from every pawn and candidate: all eighteen zones are tested.
void BM_UpdateHoverOverNothing(benchmark::State& state)
{
    THoverBench bench;
    const QPoint far = bench.Geometry.CellToPixel({8, 1});
    int step = 0;
    for (auto _ : state) {
        bench.Controller.UpdateHover(far.x() + (step & 7), far.y());
        ++step;
    }
    if (bench.Game.Game.State().PendingAction.Action != ActionNone)
        state.SkipWithError("the point hit something");
}
BENCHMARK(BM_UpdateHoverOverNothing);

} // namespace
