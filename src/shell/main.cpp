// The program: its command line, the application, the main window, the event loop.
#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "CommandLine.h"
#include "ProgramIdentity.h"
#include "QtTranslations.h"
#include "StartupProbe.h"
#include "TorvellaMain.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) // before any display
        return *status;
    // fontconfig reads its configuration and font lists once per process, a quarter of start-up's
    // work before the first text: it does so on another thread while Qt connects to the display.
    std::thread fonts([] { FcInit(); });
    QApplication application(argc, argv); // takes Qt's own options off the line
    fonts.join();
    if (const std::optional<int> status = RefuseLeftArguments(argc, argv))
        return *status;
    SetProgramIdentity(); // its icon is drawn while the window is built
    InstallQtTranslations(); // the file dialog's own texts, when the desktop has no dialog of its own
    TTorvellaMain TorvellaMain;
    SetProgramIcon();
    InstallStartupProbe(TorvellaMain); // a measuring switch, off unless its variable is set
    TorvellaMain.show();
    return application.exec();
}
