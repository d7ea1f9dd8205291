// A layout after a resize (the board area's LayoutBoard, which the window's tResizeTimer calls):
// geometry, pictures at the new size, strips, power pellets, zones.
#include <benchmark/benchmark.h>

#include <QMouseEvent>

#include "BenchSupport.h"
#include "BoardArea.h"
#include "ImageList.h"

namespace {

// A board area in a window of its own with a game under way: pawn 1 selected, so that its
// candidates have zones.
struct TLayoutBench {
    QWidget Host;
    TBoardArea* Board = new TBoardArea(&Host);
    TLayoutBench()
    {
        Host.resize(700, 480);
        Board->setGeometry(0, 0, 700, 480);
        ShowAndExpose(Host);
        Board->LayoutBoard();
        Board->SeedBoards(20241115);
        Board->Deal();
        // A press on pawn 1, as the pointer gives it.
        const QPointF pawn = Board->Geometry().CellToPoint(Board->State().PawnCoord[1]);
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, pawn, Host.mapToGlobal(pawn), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(&Host, &event);
        }
        QCoreApplication::processEvents();
    }
    // The window resized outside the timing; the layout that follows is timed.
    void Layout(benchmark::State& state, QSize size)
    {
        state.PauseTiming();
        Host.resize(size);
        Board->setGeometry(QRect(QPoint(0, 0), size));
        QCoreApplication::processEvents(); // the platform reports the new size
        state.ResumeTiming();
        Board->LayoutBoard();
        state.PauseTiming();
        if (Board->Geometry().BoardWidth != size.width())
            state.SkipWithError("the board did not follow the window's size");
        state.ResumeTiming();
    }
};

// Back and forth between two sizes: the pictures of both sizes are in the cache.
void BM_LayoutAfterResize(benchmark::State& state)
{
    TLayoutBench bench;
    if (bench.Board->State().CurPawn != 1) {
        state.SkipWithError("pawn 1 is not selected");
        return;
    }
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        bench.Layout(state, wide ? QSize(1908, 1068) : QSize(1268, 788));
    }
    if (bench.Board->Geometry().SideSize <= 0)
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
        bench.Layout(state, wide ? QSize(1908, 1068) : QSize(1268, 788));
    }
}
BENCHMARK(BM_LayoutAfterResizeUncached)->Unit(benchmark::kMicrosecond);

} // namespace
