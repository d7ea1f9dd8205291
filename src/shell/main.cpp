// The program: its command line, the application, the main window, the message box, the event loop.
#include <QApplication>
#include <QIcon>

#include "CommandLine.h"
#include "ImageList.h"
#include "MessageForm.h"
#include "StartupProbe.h"
#include "TorvellaMain.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) // before any display
        return *status;
    QApplication application(argc, argv); // takes Qt's own options off the line
    if (const std::optional<int> status = RefuseLeftArguments(argc, argv))
        return *status;
    QApplication::setApplicationName(QStringLiteral("Torvella"));
    QGuiApplication::setDesktopFileName(QStringLiteral("torvella"));
    QIcon icon;
    for (int size : {24, 32, 64, 128})
        icon.addPixmap(TImageList::Instance().Extra(ImgCellWithPawn, QSize(size, size)));
    QApplication::setWindowIcon(icon);

    TTorvellaMain TorvellaMain;
    TMessageForm MessageForm(&TorvellaMain, [&TorvellaMain] { return TorvellaMain.Geometry().ScaleFactor; });
    TorvellaMain.SetMessageSink(&MessageForm);
    InstallStartupProbe(TorvellaMain); // a measuring switch, off unless its variable is set
    TorvellaMain.show();
    return application.exec();
}
