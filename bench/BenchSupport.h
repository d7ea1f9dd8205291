// Small helpers of the window benchmarks: a shown, exposed window and a count of real paints.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

// Shows a top-level widget and waits until the platform has exposed it, so that repaint() paints.
inline bool ShowAndExpose(QWidget& window)
{
    window.show();
    QElapsedTimer clock;
    clock.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// Counts the paint events a widget receives, so that a benchmark can prove it measured painting.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    long long Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

// A figure without one paint per iteration would time nothing: say so instead of reporting it.
inline void RequirePaints(benchmark::State& state, const TPaintCounter& paints)
{
    if (paints.Count < static_cast<long long>(state.iterations()))
        state.SkipWithError("the widget was not painted on every iteration");
}
