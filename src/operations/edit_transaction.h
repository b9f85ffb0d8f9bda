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

namespace velmaro::operations {

// The table's path with its last three characters replaced: carindex.def -> carindex.vlx.
QString SafetyCopyPath(const QString& tablePath);
QString BackupPath(const QString& tablePath);

class EditTransaction {
public:
    // `tables` in the order they are copied and put back; `carFiles` every car file the edit
    // will write afterwards (all in the game directory).
    EditTransaction(FileStore& store, QString gameDir, QStringList tables, QStringList carFiles = {});
    EditTransaction(const EditTransaction&) = delete;
    EditTransaction& operator=(const EditTransaction&) = delete;
    ~EditTransaction();

    // Takes the lock, writes the journal, clears the tables' attributes and takes the safety
    // copies and, when asked, the backups: from `contents` where the edit has read a table
    // already (each table is read once), else by copying the file. Throws FileStoreError when any
    // of it fails; nothing has changed then, and what was made for the edit is removed again.
    void begin(bool backups, const std::map<QString, formats::Bytes>& contents = {});

    // Replaces a protected table's content.
    void write(const QString& table, const formats::Bytes& data);

    // The tables are final: removes the safety copies and the journal. Throws FileStoreError when
    // the journal cannot say so; the edit must then be rolled back. A safety copy that cannot be
    // removed stays, with the journal, and the report says so.
    RecoveryReport commit();

    // Puts the tables back from their safety copies and removes the car files the edit added.
    RecoveryReport rollBack();

private:
    QString relative(const QString& path) const;
    void writeJournal(EditJournal::Phase phase);
    void abandon();

    FileStore& m_store;
    QString m_gameDir;
    QStringList m_tables;
    QStringList m_carFiles;
    EditJournal m_journal;
    std::unique_ptr<QLockFile> m_lock;
    bool m_journalWritten = false;
    bool m_open = false;
};

} // namespace velmaro::operations
