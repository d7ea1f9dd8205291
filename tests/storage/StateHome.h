// Test support: XDG_STATE_HOME in a temporary folder for the length of a test, and small file helpers.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "StatePaths.h"

class StateHomeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid());
        FSaved = qgetenv("XDG_STATE_HOME");
        FHadValue = qEnvironmentVariableIsSet("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", Home.path().toUtf8());
    }
    void TearDown() override
    {
        if (FHadValue)
            qputenv("XDG_STATE_HOME", FSaved);
        else
            qunsetenv("XDG_STATE_HOME");
    }

    // The names in the state folder, sorted.
    QStringList StateFiles() const
    {
        return QDir(StateDirectory()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Name);
    }

    QTemporaryDir Home;

private:
    QByteArray FSaved;
    bool FHadValue = false;
};

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The state writer (state_writer.cpp) with these arguments; its environment is the test's.
struct TWriterRun {
    int ExitCode = -1;
    QByteArray Output, Errors;
};

inline TWriterRun RunStateWriter(const QStringList& arguments)
{
    QProcess writer;
    writer.start(QStringLiteral(STATE_WRITER), arguments);
    writer.closeWriteChannel();
    TWriterRun run;
    if (!writer.waitForFinished(60'000)) {
        writer.kill();
        writer.waitForFinished();
        return run;
    }
    run.ExitCode = writer.exitStatus() == QProcess::NormalExit ? writer.exitCode() : -1;
    run.Output = writer.readAllStandardOutput();
    run.Errors = writer.readAllStandardError();
    return run;
}
