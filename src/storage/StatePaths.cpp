// The freedesktop state folder and the files the game keeps in it.
#include "StatePaths.h"

#include <QDir>

QString StateDirectory()
{
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = !configured.isEmpty() && QDir::isAbsolutePath(configured)
                             ? configured
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/torvella"));
}

QString CurrentGamePath()
{
    return StateDirectory() + QStringLiteral("/current");
}

QString SetAsidePath()
{
    return CurrentGamePath() + QStringLiteral(".bad");
}
