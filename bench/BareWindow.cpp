// The yardstick of the start-up figures: a bare Qt frameless window at the game's first bounds, with
// the game's measuring switch (it prints its first paint and quits when TORVELLA_STARTUP_PROBE is set).
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "StartupProbe.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare"));
    // The game's first bounds: half the screen's width, seven tenths of that high.
    const int w = QGuiApplication::primaryScreen()->geometry().width() / 2;
    const int h = 7 * w / 10;
    window.setGeometry(w / 2, h / 4, w, h);
    InstallStartupProbe(window);
    window.show();
    return application.exec();
}
