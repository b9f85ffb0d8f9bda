#pragma once
// Every file step of an edit goes through this one interface, so that tests can make any single
// step fail and check that the tables come through intact.

#include "formats/bytes.h"
#include "game/game_tables.h"

#include <QString>
#include <QStringList>

#include "platform/files.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace velmaro::operations {

// A file step of an edit failed, or the tables changed or are locked.
class FileStoreError : public game::Failure {
public:
    explicit FileStoreError(const QString& reason)
        : Failure(Kind::File, reason)
    {}
};

using game::FileSystemPath;

// A file's content, to tell whether it changed since: its size and a 64-bit hash.
struct FileState {
    std::int64_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const FileState&) const = default;
};
FileState StateOf(formats::ByteSpan content);

class FileStore {
public:
    virtual ~FileStore() = default;

    // Reads a table whole, opening it for reading and writing as every table access does.
    virtual formats::Bytes readTable(const QString& path) = 0;
    // Reads any file whole (a model or texture the user chose).
    virtual formats::Bytes readFile(const QString& path) = 0;
    // Replaces the file's content in one step: written whole beside it (under the name
    // platform::TemporaryPathFor gives), synced, renamed over it.
    virtual void writeFile(const QString& path, const formats::Bytes& data) = 0;
    // Copies a file over `to`, replacing it in one step; returns the state of the content it
    // copied, so that nobody needs to read the copy back.
    virtual FileState copyFile(const QString& from, const QString& to) = 0;
    // Makes `to` (which is not there) a second name of the file `from`, both flushed to the disk:
    // a safety copy without copying. Only for a file that is from then on replaced in one step
    // (writeFile, replaceFile), never changed in place. False, with nothing made, where the file
    // system cannot: the caller copies instead.
    virtual bool linkFile(const QString& from, const QString& to) = 0;
    virtual void removeFile(const QString& path) = 0;
    // Renames a file; refuses to replace an existing `to`.
    virtual void renameFile(const QString& from, const QString& to) = 0;
    // Renames `from` over `to` in one step, replacing it: puts a table back from its safety copy
    // without needing room on the disk.
    virtual void replaceFile(const QString& from, const QString& to) = 0;
    // Clears the read-only and similar attributes where the platform has them.
    virtual void setAttributesNormal(const QString& path) = 0;
    // The names of the files in `folder` (not their paths), sorted.
    virtual QStringList listFiles(const QString& folder) = 0;
    virtual void makeFolder(const QString& path) = 0;
    // Renames a folder; refuses to replace an existing `to`.
    virtual void renameFolder(const QString& from, const QString& to) = 0;
    // Removes an empty folder.
    virtual void removeFolder(const QString& path) = 0;

    // A step that makes, renames, links or removes a file or folder flushes the folder(s) it
    // changed before it returns, so that the change survives a power cut; a file's content is
    // flushed before it is renamed or linked into place. After holdFolderFlushes() the steps leave
    // the folder flushes to flushFolders(), which flushes each folder they changed once and ends
    // the hold: one flush per folder for a phase of an edit. A folder that cannot be flushed fails
    // the step (or flushFolders()) with FileStoreError.
    virtual void holdFolderFlushes() = 0;
    virtual void flushFolders() = 0;

    // Questions that change nothing; they are not steps that can fail.
    virtual bool fileExists(const QString& path) const = 0;
    virtual bool folderExists(const QString& path) const = 0;
    virtual bool isReadable(const QString& path) const = 0;
};

// Holds a store's folder flushes for one phase of work: what it changed is flushed, each folder
// once, by flush() (which throws FileStoreError) or, failures ignored, when it ends.
class HeldFolderFlushes {
public:
    explicit HeldFolderFlushes(FileStore& store)
        : m_store(store)
    {
        m_store.holdFolderFlushes();
    }
    HeldFolderFlushes(const HeldFolderFlushes&) = delete;
    HeldFolderFlushes& operator=(const HeldFolderFlushes&) = delete;
    ~HeldFolderFlushes()
    {
        try {
            m_store.flushFolders();
        } catch (const FileStoreError&) {
            // Only after a failure that is reported already.
        }
    }
    void flush() { m_store.flushFolders(); }

private:
    FileStore& m_store;
};

// The real file system through QtCore.
class DiskFileStore : public FileStore {
public:
    formats::Bytes readTable(const QString& path) override;
    formats::Bytes readFile(const QString& path) override;
    void writeFile(const QString& path, const formats::Bytes& data) override;
    FileState copyFile(const QString& from, const QString& to) override;
    bool linkFile(const QString& from, const QString& to) override;
    void removeFile(const QString& path) override;
    void renameFile(const QString& from, const QString& to) override;
    void replaceFile(const QString& from, const QString& to) override;
    void setAttributesNormal(const QString& path) override;
    QStringList listFiles(const QString& folder) override;
    void makeFolder(const QString& path) override;
    void renameFolder(const QString& from, const QString& to) override;
    void removeFolder(const QString& path) override;
    void holdFolderFlushes() override;
    void flushFolders() override;
    bool fileExists(const QString& path) const override;
    bool folderExists(const QString& path) const override;
    bool isReadable(const QString& path) const override;

protected:
    // Flushes the entries of one folder to the disk; every folder flush of the store goes here.
    virtual void flushFolder(const QString& folder);

private:
    // After a step changed an entry of the folder of `path`: flushes it now, or notes it for
    // flushFolders() while the flushes are held.
    void changed(const QString& path);
    // The same after a rename: each of the two folders once.
    void changedBoth(const QString& from, const QString& to);
    void flushOrHold(const QString& folder);

    bool m_holding = false;
    std::set<QString> m_heldFolders;
};

} // namespace velmaro::operations
