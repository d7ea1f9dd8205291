// Names the application for the desktop and draws its icon from our artwork.
#include "ProgramIdentity.h"

#include <QApplication>
#include <QIcon>

#include "ImageList.h"

void SetProgramIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Torvella"));
    QGuiApplication::setDesktopFileName(QStringLiteral("torvella"));
    QIcon icon;
    for (int size : {24, 32, 64, 128})
        icon.addPixmap(TImageList::Instance().Extra(ImgCellWithPawn, QSize(size, size)));
    QApplication::setWindowIcon(icon);
}
