// The window keeps the game in progress in $XDG_STATE_HOME/torvella and resumes it at start: every
// window test gives it a state folder of its own, so that no test resumes another's game nor writes
// to the home of whoever runs the tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

class TWindowStateHome {
public:
    // A fresh, empty folder; or a given one, for a test that opens a second window on the first's.
    explicit TWindowStateHome(const QString& folder = {})
        : FSaved(qgetenv("XDG_STATE_HOME"))
        , FHadValue(qEnvironmentVariableIsSet("XDG_STATE_HOME"))
    {
        FPath = folder.isEmpty() ? FOwn.path() : folder;
        qputenv("XDG_STATE_HOME", FPath.toUtf8());
    }
    ~TWindowStateHome()
    {
        if (FHadValue)
            qputenv("XDG_STATE_HOME", FSaved);
        else
            qunsetenv("XDG_STATE_HOME");
    }
    TWindowStateHome(const TWindowStateHome&) = delete;
    TWindowStateHome& operator=(const TWindowStateHome&) = delete;

    QString Path() const { return FPath; }
    // The game in progress as the window keeps it.
    QString CurrentGame() const { return FPath + QStringLiteral("/torvella/current"); }

private:
    QTemporaryDir FOwn;
    QByteArray FSaved;
    bool FHadValue;
    QString FPath;
};
