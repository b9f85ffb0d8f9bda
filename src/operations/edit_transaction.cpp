#include "edit_transaction.h"

#include "edit_history.h"
#include "game/reasons.h"

#include <QDir>
#include <QFileInfo>

namespace velmaro::operations {

using game::Reasons;

namespace {

QString Replace3(const QString& path, const char* extension)
{
    return path.left(path.size() - 3) + QLatin1String(extension);
}

// Ends a hold of the folder flushes while an edit is failing: the recovery that follows flushes
// what it puts back and reports what it cannot.
void FlushQuietly(FileStore& store)
{
    try {
        store.flushFolders();
    } catch (const FileStoreError&) {}
}

// Writes `table` to `target` from what the edit has read of it, else copies the file: each table
// is read once.
void CopyAsRead(FileStore& store, const std::map<QString, formats::Bytes>& contents, const QString& table,
                const QString& target)
{
    const auto read = contents.find(table);
    if (read != contents.end())
        store.writeFile(target, read->second);
    else
        store.copyFile(table, target);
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

QString CarFileSafetyCopyPath(const QString& carFile)
{
    return carFile + QStringLiteral(".vlx");
}

EditTransaction::EditTransaction(FileStore& store, QString gameDir, QStringList tables)
    : m_store(store)
    , m_gameDir(std::move(gameDir))
    , m_tables(std::move(tables))
{}

EditTransaction::~EditTransaction()
{
    if (m_open)
        rollBack();
}

QString EditTransaction::relative(const QString& path) const
{
    return QDir(m_gameDir).relativeFilePath(path);
}

void EditTransaction::writeJournal(EditJournal::Phase phase)
{
    EditJournal next = m_journal;
    next.phase = phase;
    m_store.writeFile(JournalPath(m_gameDir), next.serialize());
    // Only what is on disk counts: a failed write leaves the journal in its former phase.
    m_journal = next;
    m_journalWritten = true;
}

void EditTransaction::lock()
{
    if (m_lock)
        return;
    EditLock lock = TakeEditLock(m_gameDir);
    if (!lock.lock) {
        if (!lock.folderWritable)
            throw FileStoreError(
                Reasons::tr("the tables folder %1 cannot be written to (Velmaro could not create "
                            "its lock file there); nothing was changed. %2")
                    .arg(QDir::toNativeSeparators(TablesFolder(m_gameDir)), game::ProtectedFolderAdvice()));
        throw FileStoreError(Reasons::tr("another Velmaro (process %1) is editing the tables of this game folder; "
                                         "nothing was changed. Try again when it has finished.")
                                 .arg(lock.holder));
    }
    m_lock = std::move(lock.lock);
}

void EditTransaction::begin(bool backups, const std::map<QString, formats::Bytes>& contents, CarFileChanges carFiles)
{
    lock();
    m_carFiles = std::move(carFiles);
    if (m_store.fileExists(JournalPath(m_gameDir)))
        throw FileStoreError(Reasons::tr("an earlier edit of this game folder was cut off and could not be undone yet; "
                                         "open the folder again to finish undoing it"));
    const ProtectedFiles files = protectedFiles();
    clearLeftoverSafetyCopies(files);
    describeInJournal(files, backups);
    try {
        protect(backups, contents);
    } catch (const FileStoreError&) {
        abandon();
        throw;
    }
    // The tables and the car files too, before the journal says that the tables are final.
    m_store.holdFolderFlushes();
    m_open = true;
}

EditTransaction::ProtectedFiles EditTransaction::protectedFiles() const
{
    ProtectedFiles files;
    for (const QString& table : m_tables)
        files.emplace_back(table, SafetyCopyPath(table));
    for (const QString& file : m_carFiles.replaced + m_carFiles.removed)
        files.emplace_back(file, CarFileSafetyCopyPath(file));
    return files;
}

// A safety copy that is already there belongs to something else, perhaps the only good copy of a
// table that an earlier edit could not put back: it is never overwritten.
void EditTransaction::clearLeftoverSafetyCopies(const ProtectedFiles& files)
{
    for (const auto& [file, copy] : files) {
        if (!m_store.fileExists(copy))
            continue;
        // No journal explains it. One that holds what its table holds protects nothing: it goes.
        // One that differs may be the only good copy of a damaged table: the player chooses.
        if (m_tables.contains(file)) {
            if (m_store.fileExists(file) && m_store.readFile(copy) == m_store.readFile(file)) {
                m_store.removeFile(copy);
                m_removedSafetyCopies.append(copy);
                continue;
            }
            throw LeftoverSafetyCopies(
                Reasons::tr("%1 is a safety copy left by an earlier edit that was cut off, and it differs from %2; "
                            "nothing was changed. Put the tables back from the safety copies, or keep the tables as "
                            "they are and remove the copies (velmaro-cli safety-copies restore|discard).")
                    .arg(QDir::toNativeSeparators(copy), QFileInfo(file).fileName()));
        }
        if (m_store.fileExists(copy))
            throw FileStoreError(Reasons::tr("%1 is already there, left by an earlier edit or another program. "
                                             "Put it back over %2 if that file is damaged, or move it away; "
                                             "nothing was changed.")
                                     .arg(QDir::toNativeSeparators(copy), QFileInfo(file).fileName()));
    }
}

// The journal names every file the edit protects, backs up, writes or renames before any of it is
// made, so that a cut-off edit leaves nothing that the recovery does not know of.
void EditTransaction::describeInJournal(const ProtectedFiles& files, bool backups)
{
    for (const auto& [file, copy] : files) {
        m_journal.tables.append(relative(file));
        m_journal.safetyCopies.append(relative(copy));
    }
    for (const QString& table : backups ? m_tables : QStringList())
        m_journal.backups.append(relative(BackupPath(table)));
    for (const QString& file : m_carFiles.written) {
        m_journal.carFiles.append(relative(file));
        if (!m_store.fileExists(file))
            m_journal.newFiles.append(relative(file));
    }
    for (const auto& [from, to] : m_carFiles.renames)
        m_journal.renames.emplace_back(relative(from), relative(to));
}

// Makes the safety copies and backups under a journal that says "protecting", then has it say
// "writing".
void EditTransaction::protect(bool backups, const std::map<QString, formats::Bytes>& contents)
{
    writeJournal(EditJournal::Phase::Protecting);
    // The safety copies, the backups and the journal's next phase reach the disk with one flush of
    // each folder, before any table is replaced: a journal that says "writing" without a safety
    // copy on the disk is one whose table was not replaced yet.
    m_store.holdFolderFlushes();
    for (const QString& table : m_tables) {
        try {
            m_store.setAttributesNormal(table);
        } catch (const FileStoreError&) {
            // A table that stays read-only fails at its write, with the reason.
        }
    }
    makeSafetyCopies(contents);
    if (backups)
        makeBackups(contents);
    writeJournal(EditJournal::Phase::Writing);
    m_store.flushFolders();
}

// The tables and the replaced car files are only ever replaced by a rename, never changed in
// place, so a second name of the file keeps its content as well as a copy would.
void EditTransaction::makeSafetyCopies(const std::map<QString, formats::Bytes>& contents)
{
    for (const QString& file : m_tables + m_carFiles.replaced) {
        const QString safetyCopy = m_tables.contains(file) ? SafetyCopyPath(file) : CarFileSafetyCopyPath(file);
        try {
            if (!m_store.linkFile(file, safetyCopy))
                CopyAsRead(m_store, contents, file, safetyCopy);
        } catch (const FileStoreError& error) {
            throw FileStoreError(
                Reasons::tr("the safety copy could not be made, so nothing was changed: %1").arg(error.reason()));
        }
    }
}

void EditTransaction::makeBackups(const std::map<QString, formats::Bytes>& contents)
{
    for (const QString& table : m_tables) {
        try {
            CopyAsRead(m_store, contents, table, BackupPath(table));
        } catch (const FileStoreError& error) {
            throw FileStoreError(
                Reasons::tr("the backup could not be made, so nothing was changed: %1").arg(error.reason()));
        }
    }
}

// Removes what begin() made before any table changed.
void EditTransaction::abandon()
{
    FlushQuietly(m_store);
    if (m_journalWritten) {
        EditJournal journal = m_journal;
        journal.phase = EditJournal::Phase::Protecting;
        Recover(m_store, m_gameDir, journal);
    }
    m_lock.reset();
}

void EditTransaction::write(const QString& table, const formats::Bytes& data)
{
    m_store.writeFile(table, data);
}

void EditTransaction::moveAside(const QString& carFile)
{
    m_store.renameFile(carFile, CarFileSafetyCopyPath(carFile));
}

void EditTransaction::rename(const QString& from, const QString& to)
{
    m_store.renameFile(from, to);
}

void EditTransaction::copyIn(const QString& from, const QString& to)
{
    const FileState state = m_store.copyFile(from, to);
    m_copied[to] = state;
}

QStringList EditTransaction::safetyCopiesLeft() const
{
    QStringList left;
    for (const QString& copy : m_journal.safetyCopies) {
        const QString path = QDir(m_gameDir).filePath(copy);
        if (m_store.fileExists(path))
            left.append(path);
    }
    return left;
}

RecoveryReport EditTransaction::commit(const HistoryRecord* record, QString* historyProblem)
{
    // The tables, the car files and the renames are on the disk before the journal says that they
    // are final; once it says so, a cut-off edit is finished rather than undone.
    m_store.flushFolders();
    writeJournal(EditJournal::Phase::Finishing);
    m_open = false;
    if (record != nullptr) {
        try {
            detail::RecordHistoryEntry(m_store, m_gameDir, m_journal, m_tables, *record);
        } catch (const FileStoreError& error) {
            if (historyProblem != nullptr)
                *historyProblem = error.reason();
        }
    }
    // Pruned while the journal is there: what a cut-off pruning leaves is cleared by the recovery.
    if (record != nullptr)
        detail::PruneHistory(m_store, m_gameDir);
    RecoveryReport report = Recover(m_store, m_gameDir, m_journal);
    m_lock.reset();
    return report;
}

RecoveryReport EditTransaction::rollBack()
{
    FlushQuietly(m_store);
    m_open = false;
    RecoveryReport report = Recover(m_store, m_gameDir, m_journal);
    m_lock.reset();
    return report;
}

} // namespace velmaro::operations
