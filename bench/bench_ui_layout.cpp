// A layout after a resize (tResizeTimer): geometry, pictures at the new size, strips, power pellets, zones.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "ImageList.h"
#include "TorvellaMain.h"

namespace {

// The real window with a game under way: pawn 1 selected, so that its candidates have zones.
struct TLayoutBench {
    TTorvellaMain Window;
    TLayoutBench()
    {
        ShowAndExpose(Window);
        Window.Generator.seed(20241115);
        Window.btnPlayClick();
        Window.Game.PointPawn(1);
        Window.Game.FormMouseDown();
        Window.ShowGameState();
        QCoreApplication::processEvents();
    }
    // The window resized outside the timing; the layout that follows is timed.
    void Layout(benchmark::State& state, QSize size)
    {
        state.PauseTiming();
        Window.resize(size);
        QCoreApplication::processEvents(); // the platform reports the new size, the client area follows
        state.ResumeTiming();
        Window.tResizeTimer();
        state.PauseTiming();
        if (Window.pbBoard->width() != size.width() - 12 || Window.Geometry().BoardWidth != Window.pbBoard->width())
            state.SkipWithError("the board did not follow the window's size");
        state.ResumeTiming();
    }
};

// Back and forth between two sizes: the pictures of both sizes are in the cache.
void BM_LayoutAfterResize(benchmark::State& state)
{
    TLayoutBench bench;
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        bench.Layout(state, wide ? QSize(1920, 1080) : QSize(1280, 800));
    }
    if (bench.Window.Geometry().SideSize <= 0)
        state.SkipWithError("the board was not laid out");
}
BENCHMARK(BM_LayoutAfterResize)->Unit(benchmark::kMicrosecond);

// The same with the picture cache emptied before each layout (outside the timing), as the first
// layout at a size: the door and yellow pellet pictures are drawn anew.
void BM_LayoutAfterResizeUncached(benchmark::State& state)
{
    TLayoutBench bench;
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        state.PauseTiming();
        TImageList::Instance().ClearCache();
        state.ResumeTiming();
        bench.Layout(state, wide ? QSize(1920, 1080) : QSize(1280, 800));
    }
}
BENCHMARK(BM_LayoutAfterResizeUncached)->Unit(benchmark::kMicrosecond);

} // namespace
