// The game in progress in the state folder: written after every action, read once at start.
#include "CurrentGame.h"
#include "CurrentGameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "FileAccess.h"
#include "FileProblems.h"
#include "StatePaths.h"
#include "StorageTexts.h"

namespace {

// Exactly one line, whatever a path or a reason holds.
void SayOnStandardError(std::string line)
{
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    line = StorageTexts::Program + line + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

// A state file that cannot be resumed is kept for whoever wants to look at it, and out of the way.
void SetAside(const QString& path, const std::string& reason)
{
    const QString aside = SetAsidePath();
    // An older one goes first: rename() replaces a file by a file, not a file by a folder. A folder
    // set aside before is removed only when empty; nothing here deletes what a person put inside.
    if (QFileInfo(aside).isDir() && !QFileInfo(aside).isSymLink())
        QDir().rmdir(aside);
    else
        QFile::remove(aside);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        SayOnStandardError(StorageTexts::SetAside + aside.toStdString() + " : " + reason);
    else
        SayOnStandardError(StorageTexts::NotSetAside + reason + " (" + std::strerror(errno) + ")");
}

// A writer killed between linking its finished temporary file and renaming it over the state file
// leaves that file behind, named as QSaveFile names them: current.XXXXXX.
void RemoveLeftTemporaries()
{
    QDir folder(StateDirectory());
    for (const QString& name : folder.entryList({QStringLiteral("current.??????")}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

// Said once for a run of failures; the worker of TCurrentGameWriter writes too.
std::atomic<bool> FailureReported = false;

} // namespace

std::string SaveCurrentText(const std::string& text)
{
    const QString path = CurrentGamePath();
    // A game past what a record holds would be set aside at the next start: the last one that fits
    // stays in its place.
    const bool fits = RecordTextFits(text);
    const TWriteProblem problem = fits ? WriteAtomically(path, QByteArray::fromStdString(text), true) : TWriteProblem::None;
    if (fits && problem == TWriteProblem::None) {
        FailureReported = false;
        return {};
    }
    const std::string reason = fits ? WriteProblemReason(problem) : StorageTexts::TooLong;
    if (!FailureReported.exchange(true))
        SayOnStandardError(StorageTexts::NotKept + path.toStdString() + " : " + reason);
    return reason;
}

std::string SaveCurrent(const TGameRecord& record)
{
    return SaveCurrentText(WriteRecord(record));
}

void ClearCurrent()
{
    QFile::remove(CurrentGamePath());
}

std::optional<TRecordReading> LoadCurrent()
{
    RemoveLeftTemporaries();
    const QString path = CurrentGamePath();
    if (!PathTaken(path))
        return std::nullopt;
    const TBoundedRead file = ReadBounded(path, qint64(RecordLimits::MaxBytes));
    if (file.Problem != TReadProblem::None) {
        SetAside(path, ReadProblemReason(file.Problem));
        return std::nullopt;
    }
    TRecordReading reading = ReadRecord(std::string_view(file.Bytes.constData(), std::size_t(file.Bytes.size())));
    if (!reading.Error.empty()) {
        SetAside(path, reading.Error);
        return std::nullopt;
    }
    if (reading.Record.Game.End != TPlayedEnd::InProgress) {
        ClearCurrent();
        return std::nullopt;
    }
    return reading;
}
