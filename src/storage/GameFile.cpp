// Saving and opening .torvella files.
#include "GameFile.h"

#include <QFileInfo>

#include "FileAccess.h"
#include "FileProblems.h"
#include "RecordTexts.h"
#include "StorageTexts.h"

namespace {

// Saving makes the record's text, checks its size and writes it atomically; opening makes a
// bounded read and parses the bytes. Both report failure as text in Error, and Named builds the
// messages that show the file's name without its folder.
std::string Named(const char* start, const QString& path, const std::string& reason)
{
    return start + QFileInfo(path).fileName().toStdString() + StorageTexts::NameEnd + reason;
}

} // namespace

QString WithGameSuffix(const QString& path)
{
    const QString suffix = QString::fromLatin1(GameFileSuffix);
    // The comparison is case-sensitive: "a.TORVELLA" becomes "a.TORVELLA.torvella".
    return path.endsWith(suffix) ? path : path + suffix;
}

TSavedGame SaveGame(const QString& path, const TGameRecord& record)
{
    // Path is set before anything can fail, so messages name the file with its suffix.
    TSavedGame saved{WithGameSuffix(path), {}};
    const std::string text = WriteRecord(record);
    if (!RecordTextFits(text)) { // a file that would not open again is not written, nor said saved
        saved.Error = Named(StorageTexts::CannotSave, saved.Path, StorageTexts::TooLong);
        return saved;
    }
    // With false, a missing folder is reported as NoFolder and not created.
    const TWriteProblem problem = WriteAtomically(saved.Path, QByteArray::fromStdString(text), false);
    if (problem != TWriteProblem::None)
        saved.Error = Named(StorageTexts::CannotSave, saved.Path, WriteProblemReason(problem));
    return saved;
}

TRecordReading OpenGame(const QString& path)
{
    const TBoundedRead file = ReadBounded(path, qint64(RecordLimits::MaxBytes));
    TRecordReading reading;
    // This message carries no file name, unlike the other read problems.
    if (file.Problem == TReadProblem::TooLarge)
        reading.Error = std::string(RecordTexts::Unreadable) + " : " + RecordTexts::TooLarge; // as the rules say it
    else if (file.Problem != TReadProblem::None)
        reading.Error = Named(StorageTexts::CannotOpen, path, ReadProblemReason(file.Problem));
    else
        reading = ReadRecord(std::string_view(file.Bytes.constData(), std::size_t(file.Bytes.size())));
    return reading;
}
