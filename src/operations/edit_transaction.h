#pragma once
// The protection every edit puts around the tables it changes.
//
// An edit holds the game folder's edit lock from start to end, so that a second Velmaro cannot
// edit the same tables meanwhile. Before anything changes it records in a journal what it is
// about to do, takes a safety copy of each table (.vlx) and, when asked, a backup (.bak). When
// the edit fails, or is cut off and the folder is opened again, the tables are put back from the
// safety copies. At the end the safety copies and the journal are removed.

#include "operations/edit_journal.h"
#include "operations/file_store.h"

#include <QLockFile>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace velmaro::operations {

struct HistoryRecord;

// The table's path with its last three characters replaced: carindex.def -> carindex.vlx.
// An edit refused because a table's safety copy is there without a journal and differs from the
// table: only the player can say which of the two to keep.
class LeftoverSafetyCopies : public FileStoreError {
public:
    using FileStoreError::FileStoreError;
};

QString SafetyCopyPath(const QString& tablePath);
QString BackupPath(const QString& tablePath);
// A car file's safety copy: taxi00.4ds -> taxi00.4ds.vlx.
QString CarFileSafetyCopyPath(const QString& carFile);

// What an edit does to the game's car files (models/, maps/), besides the tables.
struct CarFileChanges {
    QStringList written;  // files it copies in, new or replacing
    QStringList replaced; // those of them that exist: protected by a safety copy like a table
    QStringList removed;  // files it removes: moved aside (moveAside) until the edit is committed
    std::vector<std::pair<QString, QString>> renames; // (from, to), in the order they are done
};

class EditTransaction {
public:
    // `tables` in the order they are copied and put back.
    EditTransaction(FileStore& store, QString gameDir, QStringList tables);
    EditTransaction(const EditTransaction&) = delete;
    EditTransaction& operator=(const EditTransaction&) = delete;
    ~EditTransaction();

    // Takes the folder's edit lock; an edit reads the tables it is computed from only then.
    // Throws FileStoreError when another Velmaro holds it or it cannot be made.
    void lock();

    // Takes the lock when lock() has not, writes the journal, clears the tables' attributes and
    // takes the safety copies (of the tables and the replaced car files) and, when asked, the
    // tables' backups. A safety copy is a second name of the file where the file system allows
    // it (the file is then only ever replaced by a rename); a backup, and a safety copy where it
    // does not, is written from `contents` where the edit has read a table already (each table
    // is read once), else by copying the file. `carFiles` is what the edit will do to the car files
    // (all in the game directory). Throws FileStoreError when any of it fails; nothing has
    // changed then, and what was made for the edit is removed again.
    void begin(bool backups, const std::map<QString, formats::Bytes>& contents = {}, CarFileChanges carFiles = {});

    // Replaces a protected table's content.
    void write(const QString& table, const formats::Bytes& data);
    // Moves a file of `removed` aside; it is gone once the edit is committed, back if not.
    void moveAside(const QString& carFile);
    // Does one of the renames, in their order.
    void rename(const QString& from, const QString& to);
    // Copies a file of `written` in, and notes the state of what it copied.
    void copyIn(const QString& from, const QString& to);
    // The files copyIn() copied, by target, with the state of their content.
    const std::map<QString, FileState>& copied() const { return m_copied; }

    // The tables are final: removes the safety copies and the journal. Throws FileStoreError when
    // the journal cannot say so; the edit must then be rolled back. A safety copy that cannot be
    // removed stays, with the journal, and the report says so.
    // With a `record`, the edit's history entry is made from the safety copies first (see
    // edit_history.h); when that fails the edit stands, without an entry, and `historyProblem`
    // says why.
    RecoveryReport commit(const HistoryRecord* record = nullptr, QString* historyProblem = nullptr);

    // Puts the tables and car files back as they were and removes the car files the edit added.
    RecoveryReport rollBack();

    // The safety copies that are still there (after a commit or roll-back that did not finish).
    QStringList safetyCopiesLeft() const;
    // Safety copies that no journal explained and that held what their tables hold: begin()
    // removed them.
    const QStringList& removedSafetyCopies() const { return m_removedSafetyCopies; }

private:
    // (file, its safety copy): the tables, then the car files the edit replaces or removes.
    using ProtectedFiles = std::vector<std::pair<QString, QString>>;

    QString relative(const QString& path) const;
    void writeJournal(EditJournal::Phase phase);
    // The steps of begin(), in their order.
    ProtectedFiles protectedFiles() const;
    void clearLeftoverSafetyCopies(const ProtectedFiles& files);
    void describeInJournal(const ProtectedFiles& files, bool backups);
    void protect(bool backups, const std::map<QString, formats::Bytes>& contents);
    void makeSafetyCopies(const std::map<QString, formats::Bytes>& contents);
    void makeBackups(const std::map<QString, formats::Bytes>& contents);
    void abandon();

    FileStore& m_store;
    QString m_gameDir;
    QStringList m_tables;
    CarFileChanges m_carFiles;
    std::map<QString, FileState> m_copied;
    QStringList m_removedSafetyCopies;
    EditJournal m_journal;
    std::unique_ptr<QLockFile> m_lock;
    bool m_journalWritten = false;
    bool m_open = false;
};

} // namespace velmaro::operations
