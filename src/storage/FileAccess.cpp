// Bounded reads and atomic writes of the game's files.
#include "FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TBoundedRead ReadBounded(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, TReadProblem::Missing};
    if (info.isDir())
        return {{}, TReadProblem::Directory};
    if (!info.isFile())
        return {{}, TReadProblem::NotRegularFile};
    if (info.size() > maxBytes)
        return {{}, TReadProblem::TooLarge};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, TReadProblem::Unreadable};
    // One byte over the bound tells a file that grew since its size was taken.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, TReadProblem::Unreadable};
    if (bytes.size() > maxBytes)
        return {{}, TReadProblem::TooLarge};
    return {bytes, TReadProblem::None};
}

bool PathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

namespace {

// Creates the missing folders of the path one by one, each 0700, as the freedesktop rules ask for
// the state folder; folders that exist are left as they are.
bool MakePrivateFolders(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent == folder || !MakePrivateFolders(parent))
        return false;
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    return QDir().mkdir(folder, ownerOnly) || QFileInfo(folder).isDir(); // another process may have made it
}

} // namespace

TWriteProblem WriteAtomically(const QString& path, const QByteArray& bytes, bool createFolder)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (createFolder ? !MakePrivateFolders(folder) : !QFileInfo(folder).isDir())
        return TWriteProblem::NoFolder;
    if (QFileInfo(path).isDir())
        return TWriteProblem::Directory;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) { // it refuses a file that exists and may not be written too
        const QFileInfo target(path);
        return target.exists() && !target.isWritable() ? TWriteProblem::ReadOnly : TWriteProblem::Refused;
    }
    // The bytes wait in the file's buffer until flushed, and commit() renames the file over the
    // target whether that flush succeeded or not: a full disk would leave a torn file in its place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return TWriteProblem::WriteError;
    }
    if (!file.commit())
        return file.error() == QFileDevice::RenameError ? TWriteProblem::NotReplaced : TWriteProblem::WriteError;
    return TWriteProblem::None;
}
