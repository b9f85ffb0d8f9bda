#include "edit_journal.h"

#include "edit_history.h"

#include "game/game_directory.h"
#include "platform/files.h"
#include "game/reasons.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QThread>

#include <initializer_list>

namespace velmaro::operations {

using game::Reasons;

namespace {

constexpr const char* kFormat = "velmaro edit journal 1";

QString PhaseName(EditJournal::Phase phase)
{
    switch (phase) {
    case EditJournal::Phase::Protecting: return QStringLiteral("protecting");
    case EditJournal::Phase::Writing: return QStringLiteral("writing");
    case EditJournal::Phase::Finishing: return QStringLiteral("finishing");
    }
    return {};
}

QString Temporary(const QString& path)
{
    return path
        + QLatin1String(platform::kTemporarySuffix.data(), static_cast<qsizetype>(platform::kTemporarySuffix.size()));
}

// Journal paths are relative to the game directory and must stay inside it.
std::optional<QString> Resolve(const QString& gameDir, const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative)
        || relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return std::nullopt;
    return QDir(gameDir).filePath(relative);
}

// The journal's paths in the game folder; one outside it is left out, and is a problem.
QStringList Resolved(const QString& gameDir, const QStringList& relatives, RecoveryReport& report)
{
    QStringList paths;
    for (const QString& relative : relatives) {
        if (const auto path = Resolve(gameDir, relative))
            paths.append(*path);
        else
            report.problems.append(Reasons::tr("the journal names a path outside the game folder: %1").arg(relative));
    }
    return paths;
}

std::vector<std::pair<QString, QString>> ResolvedRenames(const QString& gameDir,
                                                         const std::vector<std::pair<QString, QString>>& relatives,
                                                         RecoveryReport& report)
{
    std::vector<std::pair<QString, QString>> renames;
    for (const auto& [from, to] : relatives) {
        const QStringList pair = Resolved(gameDir, {from, to}, report);
        if (pair.size() == 2)
            renames.emplace_back(pair.at(0), pair.at(1));
    }
    return renames;
}

// False, with the reason among the report's problems, when the file is there and stays.
bool RemoveIfThere(FileStore& store, const QString& path, RecoveryReport& report)
{
    if (!store.fileExists(path))
        return true;
    try {
        store.removeFile(path);
        report.removedFiles.append(path);
        return true;
    } catch (const FileStoreError& error) {
        report.problems.append(error.reason());
        return false;
    }
}

// Renames are undone first, from the last: a renamed file may sit where a file that was moved
// aside is put back. False when one could not be undone.
bool UndoRenames(FileStore& store, const std::vector<std::pair<QString, QString>>& renames, RecoveryReport& report)
{
    const qsizetype problems = report.problems.size();
    for (auto rename = renames.rbegin(); rename != renames.rend(); ++rename) {
        const auto& [from, to] = *rename;
        if (store.fileExists(from) || !store.fileExists(to))
            continue; // not renamed yet
        try {
            store.renameFile(to, from);
        } catch (const FileStoreError& error) {
            report.problems.append(error.reason());
        }
    }
    return report.problems.size() == problems;
}

// Every safety copy was complete before the first table was replaced, so each one is put back by
// renaming it over its table: no room on the disk is needed, and one that is gone was put back by
// an earlier, cut-off try. False when a table could not be put back.
bool PutTablesBack(FileStore& store, const QStringList& tables, const QStringList& safetyCopies, RecoveryReport& report)
{
    const qsizetype problems = report.problems.size();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        if (!store.fileExists(safetyCopies.at(i)))
            continue;
        try {
            store.replaceFile(safetyCopies.at(i), tables.at(i));
            report.restoredTables.append(tables.at(i));
        } catch (const FileStoreError& error) {
            report.problems.append(error.reason());
        }
    }
    return report.problems.size() == problems;
}

// The temporary files of the edit's writes, beside each file in `groups`.
void RemoveTemporaries(FileStore& store, std::initializer_list<QStringList> groups, RecoveryReport& report)
{
    QStringList temporaries;
    for (const QStringList& group : groups) {
        for (const QString& path : group)
            temporaries.append(Temporary(path));
    }
    for (const QString& temporary : temporaries)
        RemoveIfThere(store, temporary, report);
}

// Flushed at once: the edit is over only when the journal is gone from the disk.
void RemoveJournal(FileStore& store, const QString& gameDir, HeldFolderFlushes& flushes, RecoveryReport& report)
{
    try {
        flushes.flush();
    } catch (const FileStoreError& error) {
        report.problems.append(error.reason());
        return;
    }
    if (RemoveIfThere(store, JournalPath(gameDir), report))
        report.completed = true;
}

} // namespace

formats::Bytes EditJournal::serialize() const
{
    QJsonArray renamed;
    for (const auto& [from, to] : renames)
        renamed.append(QJsonArray{from, to});
    const QJsonObject object{
        {QStringLiteral("format"), QLatin1String(kFormat)},
        {QStringLiteral("phase"), PhaseName(phase)},
        {QStringLiteral("tables"), QJsonArray::fromStringList(tables)},
        {QStringLiteral("safetyCopies"), QJsonArray::fromStringList(safetyCopies)},
        {QStringLiteral("backups"), QJsonArray::fromStringList(backups)},
        {QStringLiteral("carFiles"), QJsonArray::fromStringList(carFiles)},
        {QStringLiteral("newFiles"), QJsonArray::fromStringList(newFiles)},
        {QStringLiteral("renames"), renamed},
    };
    const QByteArray json = QJsonDocument(object).toJson();
    return formats::Bytes(json.begin(), json.end());
}

std::optional<EditJournal> EditJournal::parse(const formats::Bytes& data)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
        return std::nullopt;
    EditJournal journal;
    const QString phase = object.value(QStringLiteral("phase")).toString();
    if (phase == PhaseName(Phase::Protecting))
        journal.phase = Phase::Protecting;
    else if (phase == PhaseName(Phase::Writing))
        journal.phase = Phase::Writing;
    else if (phase == PhaseName(Phase::Finishing))
        journal.phase = Phase::Finishing;
    else
        return std::nullopt;
    const auto list = [&](const char* key) {
        QStringList values;
        for (const QJsonValue value : object.value(QLatin1String(key)).toArray())
            values.append(value.toString());
        return values;
    };
    journal.tables = list("tables");
    journal.safetyCopies = list("safetyCopies");
    journal.backups = list("backups");
    journal.carFiles = list("carFiles");
    journal.newFiles = list("newFiles");
    for (const QJsonValue value : object.value(QStringLiteral("renames")).toArray()) {
        const QJsonArray pair = value.toArray();
        if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString())
            return std::nullopt;
        journal.renames.emplace_back(pair.at(0).toString(), pair.at(1).toString());
    }
    if (journal.tables.size() != journal.safetyCopies.size())
        return std::nullopt;
    return journal;
}

QString TablesFolder(const QString& gameDir)
{
    return game::ResolvePathIgnoringCase(gameDir, {QStringLiteral("tables")});
}

QString JournalPath(const QString& gameDir)
{
    return QDir(TablesFolder(gameDir)).filePath(QLatin1String(kJournalName));
}

RecoveryReport Recover(FileStore& store, const QString& gameDir, const EditJournal& journal)
{
    RecoveryReport report;
    report.found = true;
    const QStringList tables = Resolved(gameDir, journal.tables, report);
    const QStringList safetyCopies = Resolved(gameDir, journal.safetyCopies, report);
    const std::vector<std::pair<QString, QString>> renames = ResolvedRenames(gameDir, journal.renames, report);
    if (!report.problems.isEmpty())
        return report;

    // What is put back and removed reaches the disk before the journal goes: a journal gone with
    // a safety copy left would leave the copy without a word on what it is.
    HeldFolderFlushes flushes(store);
    if (journal.phase == EditJournal::Phase::Writing) {
        if (!UndoRenames(store, renames, report) || !PutTablesBack(store, tables, safetyCopies, report))
            return report; // the safety copies left and the journal stay for the next try
        for (const QString& file : Resolved(gameDir, journal.newFiles, report))
            RemoveIfThere(store, file, report);
    }
    RemoveTemporaries(
        store,
        {tables, safetyCopies, Resolved(gameDir, journal.backups, report), Resolved(gameDir, journal.carFiles, report)},
        report);
    for (const QString& copy : safetyCopies)
        RemoveIfThere(store, copy, report);
    if (!report.problems.isEmpty())
        return report;
    RemoveJournal(store, gameDir, flushes, report);
    return report;
}

EditLock TakeEditLock(const QString& gameDir)
{
    EditLock result;
    auto lock = std::make_unique<QLockFile>(QDir(TablesFolder(gameDir)).filePath(QLatin1String(kLockName)));
    // Only a lock whose process is gone counts as stale, however long an edit takes.
    lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock->tryLock(0)) {
            result.lock = std::move(lock);
            return result;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            result.folderWritable = false;
            return result;
        }
        // A lock file that names a live Velmaro: QLockFile has taken over every other one that
        // it can read.
        QString host;
        QString application;
        if (lock->getLockInfo(&result.holder, &host, &application))
            return result;
        // One that names no process may be being written by a Velmaro that has just made it;
        // after a moment it is one that a crash left behind. Removing it fails while its maker
        // still holds it open.
        QThread::msleep(250);
        if (lock->getLockInfo(&result.holder, &host, &application))
            return result;
        lock->removeStaleLockFile();
    }
    return result;
}

RecoveryReport RecoverInterruptedEdit(FileStore& store, const QString& gameDir)
{
    RecoveryReport report;
    const QString tablesFolder = TablesFolder(gameDir);
    const QString journalPath = JournalPath(gameDir);
    const QString journalTemporary = Temporary(journalPath);
    const QString lockPath = QDir(tablesFolder).filePath(QLatin1String(kLockName));
    const bool cutOff = store.fileExists(journalPath) || store.fileExists(journalTemporary);
    if (!cutOff && !store.fileExists(lockPath))
        return report;

    // Taking the lock also clears one left by a Velmaro that ended without giving it back.
    const EditLock lock = TakeEditLock(gameDir);
    if (!cutOff)
        return report;
    if (!lock.lock) {
        report.found = true;
        report.problems.append(Reasons::tr("another Velmaro is editing this game folder"));
        return report;
    }
    report.found = true;
    // A journal cut off while it was written: the edit had not begun.
    if (store.fileExists(journalTemporary)) {
        try {
            store.removeFile(journalTemporary);
            report.removedFiles.append(journalTemporary);
        } catch (const FileStoreError& error) {
            report.problems.append(error.reason());
        }
    }
    if (!store.fileExists(journalPath)) {
        report.completed = report.problems.isEmpty();
        return report;
    }
    std::optional<EditJournal> journal;
    try {
        journal = EditJournal::parse(store.readFile(journalPath));
    } catch (const FileStoreError& error) {
        report.problems.append(error.reason());
        return report;
    }
    if (!journal) {
        report.problems.append(Reasons::tr("%1 is not a journal Velmaro can read; it was left alone").arg(journalPath));
        return report;
    }
    RecoveryReport recovered = Recover(store, gameDir, *journal);
    // A history entry the edit was making, or an old one it was dropping, goes whole.
    detail::PruneHistory(store, gameDir);
    return recovered;
}

QString DescribeRecovery(const RecoveryReport& report)
{
    QStringList lines;
    if (!report.restoredTables.isEmpty())
        lines.append(Reasons::tr("An edit of this game folder was cut off. These tables were put back as they were "
                                 "before it:"));
    else
        lines.append(Reasons::tr("An edit of this game folder was cut off before it changed any table."));
    for (const QString& table : report.restoredTables)
        lines.append(QStringLiteral("  ") + QDir::toNativeSeparators(table));
    if (!report.removedFiles.isEmpty()) {
        lines.append(Reasons::tr("These files it had left were removed:"));
        for (const QString& file : report.removedFiles)
            lines.append(QStringLiteral("  ") + QDir::toNativeSeparators(file));
    }
    if (!report.problems.isEmpty()) {
        lines.append(Reasons::tr("Not everything could be done; Velmaro tries again when the folder is opened next:"));
        for (const QString& problem : report.problems)
            lines.append(QStringLiteral("  ") + problem);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace velmaro::operations
