/*
 * Guards an edit's tables on disk. protect() copies each table to its .vlx safety copy and, when
 * asked, to a .bak backup; write() records each table before replacing it; restore() copies the
 * safety copy back over each table written; finish() removes the safety copies. The expected order
 * is protect, then the writes, then restore on failure, then finish; the destructor calls finish()
 * if it has not run. A safety copy that restore() could not use is kept and reported.
 */
#include "table_guard.h"

namespace velmaro::operations {

namespace {

QString Replace3(const QString& path, const char* extension)
{
    // Drops the last three characters whatever they are, so the path is expected to end in a
    // three-letter extension: carindex.def gives carindex.vlx.
    return path.left(path.size() - 3) + QLatin1String(extension);
}

} // namespace

QString SafetyCopyPath(const QString& tablePath)
{
    return Replace3(tablePath, "vlx");
}

QString BackupPath(const QString& tablePath)
{
    return Replace3(tablePath, "bak");
}

TableGuard::TableGuard(FileStore& store, QStringList tables)
    : m_store(store)
    , m_tables(std::move(tables))
{
}

TableGuard::~TableGuard()
{
    if (!m_finished)
        finish();
}

void TableGuard::protect(bool backups)
{
    for (const QString& table : m_tables) {
        try {
            m_store.setAttributesNormal(table);
        } catch (const FileStoreError&) {
            // A table that stays read-only fails at its write, with the reason.
        }
    }
    try {
        for (const QString& table : m_tables) {
            // A copy is added to m_safetyCopies only after it succeeds, so finish() below removes
            // only the copies this guard made.
            m_store.copyFile(table, SafetyCopyPath(table));
            m_safetyCopies.append(SafetyCopyPath(table));
        }
    } catch (const FileStoreError& error) {
        // finish() removes the safety copies made so far before the error is thrown again with its
        // reason.
        finish();
        throw FileStoreError(QStringLiteral("the safety copy could not be made, so nothing was changed: %1")
                                 .arg(error.reason()));
    }
    if (!backups)
        return;
    try {
        // Backups are made only once every safety copy exists; if a backup fails, the safety
        // copies are removed but backups already written stay.
        for (const QString& table : m_tables)
            m_store.copyFile(table, BackupPath(table));
    } catch (const FileStoreError& error) {
        finish();
        throw FileStoreError(QStringLiteral("the backup could not be made, so nothing was changed: %1")
                                 .arg(error.reason()));
    }
}

void TableGuard::write(const QString& table, const formats::Bytes& data)
{
    // Remembered before the write: a write cut off half-way may still have replaced the file.
    if (!m_written.contains(table))
        m_written.append(table);
    m_store.writeFile(table, data);
}

void TableGuard::restore()
{
    for (const QString& table : m_tables) {
        // A table that was never written still matches its safety copy and is skipped.
        if (!m_written.contains(table))
            continue;
        try {
            m_store.copyFile(SafetyCopyPath(table), table);
        } catch (const FileStoreError& error) {
            // The copy is recorded as kept so that finish() leaves it on disk.
            m_kept.append(SafetyCopyPath(table));
            m_restoreProblems.append(error.reason());
        }
    }
    // After this, a second restore() copies nothing back.
    m_written.clear();
}

void TableGuard::finish()
{
    // Set first, so the destructor does not call finish() again.
    m_finished = true;
    for (const QString& copy : m_safetyCopies) {
        if (m_kept.contains(copy))
            continue;
        try {
            m_store.removeFile(copy);
        } catch (const FileStoreError&) {
            // A safety copy left behind is harmless; the next edit replaces it.
        }
    }
    m_safetyCopies.clear();
}

} // namespace velmaro::operations
