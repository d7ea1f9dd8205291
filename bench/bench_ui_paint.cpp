// A full repaint of the board area into an image: the board picture, every door, pellets, pawns.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchGame.h"
#include "BoardView.h"
#include "ImageList.h"

namespace {

struct TPaintBench {
    TBenchGame Game;
    TBoardGeometry Geometry;
    TBoardView View{nullptr, Geometry, Game.Game.State()};
    QImage Target;

    TPaintBench(int w, int h)
        : Target(w, h, QImage::Format_ARGB32_Premultiplied)
    {
        Target.fill(Qt::transparent);
        Geometry.Layout(static_cast<float>(w), static_cast<float>(h));
        View.resize(w, h);
        View.RefreshBitmaps();
    }
    void Paint()
    {
        QPainter painter(&Target);
        View.pbBoardPaint(painter);
    }
};

void SetSizeLabel(benchmark::State& state)
{
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}

// With the per-size cache, as every repaint after the first at one window size.
void BM_BoardRepaint(benchmark::State& state)
{
    TPaintBench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bench.Paint(); // the first paint at a size fills the cache
    for (auto _ : state) {
        bench.Paint();
        benchmark::DoNotOptimize(bench.Target.constBits());
    }
    SetSizeLabel(state);
}

// The same paint with the cache emptied before each one (outside the timing): the pawn pictures
// are drawn again from the artwork. The board, door and yellow pellet pictures are held by the
// view since its last layout, so they are not redrawn.
void BM_BoardRepaintUncached(benchmark::State& state)
{
    TPaintBench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        TImageList::Instance().ClearCache();
        state.ResumeTiming();
        bench.Paint();
        benchmark::DoNotOptimize(bench.Target.constBits());
    }
    SetSizeLabel(state);
}

BENCHMARK(BM_BoardRepaint)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardRepaintUncached)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

} // namespace
