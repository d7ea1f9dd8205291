// Test support: XDG_STATE_HOME in a temporary folder for the length of a test, and small file helpers.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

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

// For its life, no file of the process grows past 256 bytes, as on a disk that is full: a write
// beyond them fails, the bytes before it are taken. A record's grid alone is near that size; a line
// on standard error (which a test may capture into a file) is well under it.
class TDiskFull {
public:
    TDiskFull()
    {
        FWasSignal = std::signal(SIGXFSZ, SIG_IGN); // the failing write says so, the process lives on
        getrlimit(RLIMIT_FSIZE, &FWas);
        rlimit full = FWas;
        full.rlim_cur = 256;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~TDiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &FWas);
        std::signal(SIGXFSZ, FWasSignal);
    }
    TDiskFull(const TDiskFull&) = delete;
    TDiskFull& operator=(const TDiskFull&) = delete;

private:
    rlimit FWas{};
    void (*FWasSignal)(int) = SIG_DFL;
};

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
