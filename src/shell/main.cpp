// The program: the application, the main window, the event loop.
#include <QApplication>

#include "ProgramIdentity.h"
#include "StartupProbe.h"
#include "TorvellaMain.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetProgramIdentity();
    TTorvellaMain TorvellaMain;
    InstallStartupProbe(TorvellaMain); // a measuring switch, off unless its variable is set
    TorvellaMain.show();
    return application.exec();
}
