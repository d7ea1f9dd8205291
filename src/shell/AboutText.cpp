// Builds the about text; the platform line tells the truth about this build.
#include "AboutText.h"

#include <QSysInfo>

QString PlatformLine()
{
    QString system = QSysInfo::kernelType();
    if (!system.isEmpty())
        system[0] = system[0].toUpper();
    return QStringLiteral("%1 %2 bits").arg(system).arg(QSysInfo::WordSize);
}

QString AboutInfoText()
{
    return QStringLiteral("Jeu gratuit\r\nVersion ") + QStringLiteral(TORVELLA_VERSION) + QStringLiteral("\r\n") +
           PlatformLine() + QStringLiteral("\r\nNovembre 2024\r\n") + QString::fromUtf8("Une création de l'équipe Torvella");
}
