// One frame of the rotation overlay: the board copy beneath, then the cell's walls turned and inset.
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <QWidget>

#include "BenchSupport.h"

#include "RotationOverlay.h"

namespace {

// The cell side of a board area: 60 pixels at 1920 x 1080, 120 at 3840 x 2160.
void BM_RotationOverlayFrame(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    QWidget board;
    board.resize(side * 32, side * 18);
    TRotationOverlay overlay(&board);
    overlay.Relayout(static_cast<float>(side));
    overlay.Place(QPointF(board.width() / 2.0, board.height() / 2.0));
    QPixmap beneath(overlay.size());
    beneath.fill(QColor(0xC8, 0xB4, 0x8C));
    overlay.SetBackground(beneath);
    overlay.SetDoors(0b010010); // four walls, two doors: a typical cell
    overlay.SetStepN(5);
    overlay.show();
    ShowAndExpose(board);
    TPaintCounter paints(overlay);
    qreal angle = 0;
    for (auto _ : state) {
        angle = angle >= 60 ? 0 : angle + 1.5; // the frames of one spin
        overlay.SetRotationAngle(angle);
        overlay.repaint(); // paints now, as a frame of aRotate does through the event loop
    }
    RequirePaints(state, paints);
}
BENCHMARK(BM_RotationOverlayFrame)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);

} // namespace
