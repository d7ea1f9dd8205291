// Loads the style sheet "TorvellaStyle" from the resources and applies it to the application.
#include "Theme.h"

#include <QApplication>
#include <QFile>

// The resources live in a static library: register them before reading (outside any namespace).
static void InitResources()
{
    Q_INIT_RESOURCE(torvella);
}

bool ApplyTheme()
{
    InitResources();
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    QFile file(QStringLiteral(":/styles/TorvellaStyle"));
    if (application == nullptr || !file.open(QIODevice::ReadOnly))
        return false;
    application->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}
