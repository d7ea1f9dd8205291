// A measuring switch: with TORVELLA_STARTUP_PROBE set, the program quits once its window is painted.
#pragma once

class QWidget;

// Does nothing unless the environment variable TORVELLA_STARTUP_PROBE is set; then, after the
// window's first paint, prints "first paint after N ms" (from process start) and quits the event loop.
void InstallStartupProbe(QWidget& window);
