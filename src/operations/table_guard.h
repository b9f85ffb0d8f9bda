#pragma once
// The protection every edit puts around the tables it changes: a safety copy of each (.vlx)
// before anything changes, optional backups (.bak), the safety copies put back when the edit
// fails, and removed when it ends.

#include "operations/file_store.h"

#include <QStringList>

namespace velmaro::operations {

// The table's path with its last three characters replaced: carindex.def -> carindex.vlx.
QString SafetyCopyPath(const QString& tablePath);
QString BackupPath(const QString& tablePath);

class TableGuard {
public:
    TableGuard(FileStore& store, QStringList tables);
    TableGuard(const TableGuard&) = delete;
    TableGuard& operator=(const TableGuard&) = delete;
    // Removes the safety copies that are still there (and not kept).
    ~TableGuard();

    // Clears the tables' attributes and takes their safety copies and, when asked, their backups.
    // Throws FileStoreError when one cannot be made; the safety copies made so far are removed
    // again and no table has changed.
    void protect(bool backups);

    // Replaces a protected table's content; remembered so that a failure puts it back.
    void write(const QString& table, const formats::Bytes& data);

    // Puts every table written so far back from its safety copy, in table order. A table that
    // cannot be put back keeps its safety copy, which the result then names.
    void restore();

    // Removes the safety copies, keeping those restore() could not use.
    void finish();

    const QStringList& keptSafetyCopies() const { return m_kept; }
    const QStringList& restoreProblems() const { return m_restoreProblems; }

private:
    FileStore& m_store;
    QStringList m_tables;
    QStringList m_safetyCopies; // made so far
    QStringList m_written;
    QStringList m_kept;
    QStringList m_restoreProblems;
    bool m_finished = false;
};

} // namespace velmaro::operations
