// Names the application for the desktop and draws its icon from our artwork.
#include "ProgramIdentity.h"

#include <QApplication>
#include <QIcon>

#include "ImageList.h"

namespace {
// Square icon sides in pixels, read by both functions below, so the sizes handed to PrepareExtras
// are exactly those SetProgramIcon asks of Extra.
constexpr int IconSides[] = {24, 32, 64, 128};
}

void SetProgramIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Torvella"));
    QGuiApplication::setDesktopFileName(QStringLiteral("torvella"));
    std::vector<std::pair<TExtraImage, QSize>> icon;
    for (int side : IconSides)
        icon.emplace_back(ImgCellWithPawn, QSize(side, side));
    TImageList::Instance().PrepareExtras(icon);
}

// Needs the application object to exist first, because QPixmap cannot be used without it.
void SetProgramIcon()
{
    QIcon icon;
    for (int side : IconSides)
        icon.addPixmap(TImageList::Instance().Extra(ImgCellWithPawn, QSize(side, side)));
    QApplication::setWindowIcon(icon);
}
