// The program: the application, the main window, the message box, the event loop.
#include <QApplication>
#include <QIcon>

#include "ImageList.h"
#include "MessageForm.h"
#include "StartupProbe.h"
#include "TorvellaMain.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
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
