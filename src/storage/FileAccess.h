// Reading a file with its size bounded before any byte is read, and writing one atomically.
#pragma once

#include <QByteArray>
#include <QString>

enum class TReadProblem {
    None,
    Missing,        // nothing at the path (a dangling link included)
    Directory,
    NotRegularFile, // a pipe, a device, a socket: never opened, a pipe would block
    TooLarge,       // over the bound, judged on the size before reading; never read
    Unreadable,     // could not be opened or read
};

struct TBoundedRead {
    QByteArray Bytes;
    TReadProblem Problem = TReadProblem::None;
};

// At most maxBytes; a file that grows past the bound while being read is too large as well.
TBoundedRead ReadBounded(const QString& path, qint64 maxBytes);

// Whether anything is at the path, a dangling link included.
bool PathTaken(const QString& path);

enum class TWriteProblem {
    None,
    NoFolder,   // the folder does not exist, or could not be created
    Directory,  // the path is a folder
    ReadOnly,   // the file is there and may not be written
    Refused,    // the temporary file could not be created beside the target
    WriteError, // writing or flushing failed (a full disk)
    NotReplaced // the complete file could not take the target's place
};

// Writes the bytes to a temporary file beside the path and renames it over the path once complete
// and flushed to disk (QSaveFile), so a writer killed at any moment leaves the old file or the new one.
// With createFolder, missing folders on the way are created readable by the owner only (0700).
TWriteProblem WriteAtomically(const QString& path, const QByteArray& bytes, bool createFolder);
