/*
 * DiskFileStore carries out each file step on the real disk through QtCore and the platform layer,
 * and turns every failure into FileStoreError with a reason the player can read. Steps that write,
 * link or replace leave the platform's own folder flush for later; they then report the changed
 * folder to changed() or changedBoth(). Those flush it at once or, after holdFolderFlushes(), note
 * it for one flushFolders() pass. Steps that the read-only, hidden or system attribute can refuse
 * are tried once more after the attributes are cleared. StateOf gives the size-and-hash state that
 * copyFile returns.
 */
#include "file_store.h"

#include "game/game_tables.h"
#include "platform/platform.h"
#include "platform/files.h"
#include "game/reasons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace velmaro::operations {

using game::Reasons;

FileState StateOf(formats::ByteSpan content)
{
    // FNV-1a over 8 bytes at a time: it tells a changed file from the one an edit left, no more.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    std::size_t i = 0;
    // Whole 8-byte words first, then the tail byte by byte: 19 bytes are two words (bytes 0 to 15)
    // and three single bytes.
    for (; i + 8 <= content.size(); i += 8) {
        std::uint64_t word = 0;
        // Bytes go in least significant first, so the hash does not depend on the host's byte
        // order.
        for (int b = 0; b < 8; ++b)
            word |= std::uint64_t{content[i + static_cast<std::size_t>(b)]} << (8 * b);
        hash = (hash ^ word) * 0x100000001b3ULL;
        // The shift mixes the high bits of the product back into the low ones before the next
        // word.
        hash ^= hash >> 29;
    }
    for (; i < content.size(); ++i)
        hash = (hash ^ content[i]) * 0x100000001b3ULL;
    // With the size kept beside the hash, contents of different lengths never compare equal.
    return {static_cast<std::int64_t>(content.size()), hash};
}

formats::Bytes DiskFileStore::readTable(const QString& path)
{
    try {
        return game::ReadTableBytes(path);
    } catch (const game::TableFileError& error) {
        // A table that cannot be read throws the same error type as every other step, so callers
        // catch one kind.
        throw FileStoreError(error.reason());
    }
}

formats::Bytes DiskFileStore::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileStoreError(Reasons::tr("cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray content = file.readAll();
    // readAll can stop short on an error; checking error() keeps part of a file from passing as
    // the whole.
    if (file.error() != QFileDevice::NoError)
        throw FileStoreError(Reasons::tr("cannot read %1: %2").arg(path, file.errorString()));
    return formats::Bytes(content.begin(), content.end());
}

namespace {

// A file step that failed: the reason the system gives and, where it can tell, why the file
// cannot be written and what the player can do about it.
[[noreturn]] void Fail(const QString& blockedFile, const QString& reason)
{
    throw FileStoreError(game::WithWriteBlockedHint(reason, blockedFile));
}

// Windows refuses to replace, remove or rename over a file with the read-only (or hidden, or
// system) attribute. Such a step is tried once more after the attributes are cleared; elsewhere
// there are no such attributes and the first failure stands.
template <typename Step>
bool RetriedWithAttributesCleared(const QString& path, Step&& step)
{
    if (step())
        return true;
#ifdef _WIN32
    // The retry happens only for a path that exists and only when clearing its attributes worked;
    // otherwise the first failure stands.
    if (QFileInfo::exists(path) && platform::SetFileAttributesNormal(FileSystemPath(path)))
        return step();
#else
    (void)path;
#endif
    return false;
}

} // namespace

void DiskFileStore::flushFolder(const QString& folder)
{
    if (!platform::FlushFolder(FileSystemPath(folder)))
        throw FileStoreError(Reasons::tr("cannot flush the folder %1 to the disk: %2")
                                 .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
}

void DiskFileStore::flushOrHold(const QString& folder)
{
    if (m_holding)
        m_heldFolders.insert(folder);
    else
        flushFolder(folder);
}

void DiskFileStore::changed(const QString& path)
{
    // The folder holding the entry is flushed, not the file; its content was flushed before it was
    // renamed into place.
    flushOrHold(QFileInfo(path).absolutePath());
}

void DiskFileStore::changedBoth(const QString& from, const QString& to)
{
    const QString source = QFileInfo(from).absolutePath();
    const QString target = QFileInfo(to).absolutePath();
    flushOrHold(source);
    // A rename within one folder flushes that folder once.
    if (target != source)
        flushOrHold(target);
}

void DiskFileStore::holdFolderFlushes()
{
    m_holding = true;
}

void DiskFileStore::flushFolders()
{
    std::set<QString> folders;
    // The set is emptied and the hold ended before any flush, so a flush that throws leaves no
    // folders held and the store flushing at once again.
    folders.swap(m_heldFolders);
    m_holding = false;
    for (const QString& folder : folders)
        flushFolder(folder);
}

void DiskFileStore::writeFile(const QString& path, const formats::Bytes& data)
{
    platform::FileFailure failure;
    if (!RetriedWithAttributesCleared(path, [&] {
            // FolderFlush::Later: the platform leaves the folder unflushed; changed() flushes it
            // now or holds it.
            return platform::WriteFileAtomically(FileSystemPath(path), data, failure, platform::FolderFlush::Later);
        }))
        Fail(path, Reasons::tr("cannot write %1: %2").arg(path, game::Words(failure)));
    changed(path);
}

FileState DiskFileStore::copyFile(const QString& from, const QString& to)
{
    // The bytes read are both written and hashed, so the state describes the written copy without
    // reading it back.
    const formats::Bytes content = readFile(from);
    writeFile(to, content);
    return StateOf(content);
}

bool DiskFileStore::linkFile(const QString& from, const QString& to)
{
    // On false nothing was made and no folder needs a flush.
    if (!platform::LinkFile(FileSystemPath(from), FileSystemPath(to), platform::FolderFlush::Later))
        return false;
    changed(to);
    return true;
}

void DiskFileStore::removeFile(const QString& path)
{
    QFile file(path);
    if (!RetriedWithAttributesCleared(path, [&] { return file.remove(); }))
        Fail(path, Reasons::tr("cannot remove %1: %2").arg(path, file.errorString()));
    changed(path);
}

void DiskFileStore::renameFile(const QString& from, const QString& to)
{
    // One step that refuses an existing `to`: a picture renumbered in a folder of thousands costs
    // one call, not four.
    platform::FileFailure failure;
    platform::RenameResult result = platform::RenameResult::Failed;
    const auto rename = [&] {
        result = platform::RenameFile(FileSystemPath(from), FileSystemPath(to), failure);
        return result == platform::RenameResult::Renamed;
    };
    // The retry clears the attributes of `from`, the entry being renamed; `result` keeps the
    // outcome of the last try.
    if (RetriedWithAttributesCleared(from, rename)) {
        changedBoth(from, to);
        return;
    }
    // An existing target is not a blocked write, so it gets its own message and no write-blocked
    // hint.
    if (result == platform::RenameResult::TargetExists)
        throw FileStoreError(Reasons::tr("cannot rename %1: %2 already exists").arg(from, to));
    Fail(from, Reasons::tr("cannot rename %1 to %2: %3").arg(from, to, game::Words(failure)));
}

void DiskFileStore::replaceFile(const QString& from, const QString& to)
{
    platform::FileFailure failure;
    // Here `to` is the file being replaced, so its attributes are the ones cleared.
    if (!RetriedWithAttributesCleared(to, [&] {
            return platform::ReplaceFile(FileSystemPath(from), FileSystemPath(to), failure,
                                         platform::FolderFlush::Later);
        }))
        Fail(to, Reasons::tr("cannot put %1 in place of %2: %3").arg(from, to, game::Words(failure)));
    changed(to);
}

void DiskFileStore::setAttributesNormal(const QString& path)
{
    // Unlike the retried steps, a failure here is an error of its own.
    if (!platform::SetFileAttributesNormal(FileSystemPath(path)))
        throw FileStoreError(Reasons::tr("cannot clear the attributes of %1").arg(path));
}

QStringList DiskFileStore::listFiles(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        throw FileStoreError(Reasons::tr("the folder %1 does not exist").arg(folder));
    // Hidden and System are included so files with those attributes are listed too; folders are
    // not.
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void DiskFileStore::makeFolder(const QString& path)
{
    // Each folder made is an entry of its parent.
    QStringList made;
    // Collects each missing folder from `path` upward, outermost first, until an existing one or
    // the root: for /g/a/b with /g present, made holds /g/a then /g/a/b, and their parents /g and
    // /g/a get flushed.
    for (QFileInfo folder(QFileInfo(path).absoluteFilePath()); !folder.exists() && !folder.isRoot();
         folder = QFileInfo(folder.absolutePath()))
        made.prepend(folder.absoluteFilePath());
    if (!QDir().mkpath(path))
        throw FileStoreError(Reasons::tr("cannot create the folder %1").arg(path));
    for (const QString& folder : made)
        changed(folder);
}

void DiskFileStore::renameFolder(const QString& from, const QString& to)
{
    platform::FileFailure failure;
    // No attribute retry here; a failed rename gives a message without the system's reason.
    switch (platform::RenameFile(FileSystemPath(from), FileSystemPath(to), failure)) {
    case platform::RenameResult::Renamed: changedBoth(from, to); return;
    case platform::RenameResult::TargetExists:
        throw FileStoreError(Reasons::tr("cannot rename %1: %2 already exists").arg(from, to));
    case platform::RenameResult::Failed: break;
    }
    throw FileStoreError(Reasons::tr("cannot rename the folder %1 to %2").arg(from, to));
}

void DiskFileStore::removeFolder(const QString& path)
{
    if (!QDir().rmdir(path))
        throw FileStoreError(Reasons::tr("cannot remove the folder %1").arg(path));
    // Flushes the parent, whose entry is gone.
    changed(path);
}

bool DiskFileStore::fileExists(const QString& path) const
{
    const QFileInfo info(path);
    // A folder of that name does not count as a file.
    return info.exists() && !info.isDir();
}

bool DiskFileStore::folderExists(const QString& path) const
{
    return QFileInfo(path).isDir();
}

bool DiskFileStore::isReadable(const QString& path) const
{
    QFile file(path);
    // Opening the file tests whether it can be read now, not only whether it exists; the file is
    // closed when it goes out of scope.
    return fileExists(path) && file.open(QIODevice::ReadOnly);
}

} // namespace velmaro::operations
