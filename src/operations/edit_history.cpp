/*
 * Records, reads, describes and prunes the history of committed edits kept below the tables
 * folder. RecordHistoryEntry builds a numbered ".partial" folder, moves the journal's safety
 * copies into its kept/ subfolder through KeepSafetyCopies, adds the files the edit created
 * through DescribeNewFiles, writes entry.json from EntryContent, flushes, and only then renames
 * the folder to its bare number. ReadHistory lists the numbered folders newest first and parses
 * each with ReadEntry, dropping any that fail its checks. PruneHistory clears ".partial" and
 * ".removed" leftovers through RemoveEntryFolder, then drops the oldest entries while the count or
 * byte limit is exceeded.
 */
#include "edit_history.h"

#include "game/reasons.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace velmaro::operations {

using game::Reasons;

namespace {

// entry.json's "format" must equal this exactly, or ReadEntry ignores the entry.
constexpr char kFormat[] = "velmaro-history-1";
constexpr char kEntryFile[] = "entry.json";
constexpr char kKeptFolder[] = "kept";
// Folders with these suffixes are never entries: EntryNumber rejects them for being longer than
// six characters, but NextEntryName still counts their numbers.
const QString kPartial = QStringLiteral(".partial");
const QString kRemoved = QStringLiteral(".removed");

// These strings are stored in entry.json and matched back by KindOf, so changing one makes
// existing entries unreadable; AddManufacturer falls through to the return after the switch.
QString KindName(EditKind kind)
{
    switch (kind) {
    case EditKind::AddCar: return QStringLiteral("add car");
    case EditKind::DeleteCar: return QStringLiteral("delete car");
    case EditKind::ImportCars: return QStringLiteral("import cars");
    case EditKind::AddManufacturer: break;
    }
    return QStringLiteral("add manufacturer");
}

std::optional<EditKind> KindOf(const QString& name)
{
    // Each of the four kinds is tried in turn; an unknown name gives nothing, and ReadEntry then
    // drops the entry.
    for (const EditKind kind :
         {EditKind::AddCar, EditKind::DeleteCar, EditKind::AddManufacturer, EditKind::ImportCars}) {
        if (KindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

// An entry's number from its folder name; nothing for other names.
std::optional<qulonglong> EntryNumber(const QString& name)
{
    bool ok = false;
    const qulonglong number = name.toULongLong(&ok);
    // Only six-character numeric names count: "000042" gives 42, "000042.partial" fails to parse,
    // and "42" is too short.
    return ok && name.size() == 6 ? std::optional(number) : std::nullopt;
}

// Null stands for a file the edit removed; the hash is stored as hexadecimal text and the size as
// a JSON number.
QJsonValue StateJson(const std::optional<FileState>& state)
{
    if (!state)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("size"), static_cast<double>(state->size)},
                       {QStringLiteral("hash"), QString::number(state->hash, 16)}};
}

std::optional<FileState> StateFromJson(const QJsonValue& value, bool& ok)
{
    if (value.isNull())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    bool hashOk = false;
    const FileState state{static_cast<std::int64_t>(object.value(QStringLiteral("size")).toDouble(-1)),
                          object.value(QStringLiteral("hash")).toString().toULongLong(&hashOk, 16)};
    ok = ok && value.isObject() && hashOk && state.size >= 0;
    return state;
}

// Journal paths stay inside the game folder; an entry's the same.
bool Inside(const QString& relative)
{
    // Only '/' is split on: "tables/../x" is rejected, as are empty and absolute paths.
    return !relative.isEmpty() && !QDir::isAbsolutePath(relative)
        && !relative.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// Gives nothing when entry.json cannot be opened, or when its format, time or kind is wrong, any
// path or rename fails Inside, or it lists no files.
std::optional<HistoryEntry> ReadEntry(const QString& folder)
{
    QFile file(QDir(folder).filePath(QLatin1String(kEntryFile)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    if (json.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
        return std::nullopt;
    HistoryEntry entry;
    entry.folder = folder;
    entry.time = QDateTime::fromString(json.value(QStringLiteral("time")).toString(), Qt::ISODate);
    const auto kind = KindOf(json.value(QStringLiteral("kind")).toString());
    if (!kind || !entry.time.isValid())
        return std::nullopt;
    entry.subject.kind = *kind;
    // A missing carNumber reads as 0.
    entry.subject.carNumber = static_cast<std::size_t>(json.value(QStringLiteral("carNumber")).toInt());
    entry.subject.name = json.value(QStringLiteral("name")).toString();
    // carCount defaults to 1 and is raised to at least 1, so the plural in DescribeEntry never
    // sees zero.
    entry.subject.carCount = static_cast<std::size_t>(std::max(1, json.value(QStringLiteral("carCount")).toInt(1)));
    // Failures are collected in ok instead of returning early; the entry is rejected after both
    // loops.
    bool ok = true;
    for (const QJsonValue value : json.value(QStringLiteral("files")).toArray()) {
        const QJsonObject object = value.toObject();
        HistoryFile historyFile;
        historyFile.path = object.value(QStringLiteral("path")).toString();
        historyFile.kept = object.value(QStringLiteral("kept")).toBool();
        historyFile.table = object.value(QStringLiteral("table")).toBool();
        historyFile.after = StateFromJson(object.value(QStringLiteral("after")), ok);
        ok = ok && Inside(historyFile.path);
        entry.files.push_back(historyFile);
    }
    for (const QJsonValue value : json.value(QStringLiteral("renames")).toArray()) {
        const QJsonArray pair = value.toArray();
        // Each rename must be an array of exactly two paths, both inside the game folder.
        ok = ok && pair.size() == 2 && Inside(pair.at(0).toString()) && Inside(pair.at(1).toString());
        entry.renames.emplace_back(pair.at(0).toString(), pair.at(1).toString());
    }
    if (!ok || entry.files.empty())
        return std::nullopt;
    return entry;
}

// The file's state now; nothing when it is not there.
std::optional<FileState> CurrentState(FileStore& store, const QString& path)
{
    if (!store.fileExists(path))
        return std::nullopt;
    // The state is derived from the whole file as the store reads it now.
    return StateOf(store.readFile(path));
}

// Sums every file, hidden ones and those in subfolders included, for PruneHistory's byte limit.
std::int64_t FolderSize(const QString& folder)
{
    std::int64_t size = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

// The entry folders by number, oldest first.
std::vector<std::pair<qulonglong, QString>> EntryFolders(const QString& history)
{
    std::vector<std::pair<qulonglong, QString>> folders;
    for (const QString& name : QDir(history).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (const auto number = EntryNumber(name))
            folders.emplace_back(*number, QDir(history).filePath(name));
    }
    // Pairs sort by number first, so the oldest entry comes first.
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The name of the next entry's folder: one past the highest number in use, by an entry or by
// what is left of one.
QString NextEntryName(const QString& history)
{
    qulonglong next = 1;
    for (const QString& name : QDir(history).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Leftovers count by their first six characters: with "000041" and "000042.partial"
        // present, the next name is "000043", so a new entry never takes a number a cut-off folder
        // still holds.
        if (const auto number = EntryNumber(name.left(6)))
            next = std::max(next, *number + 1);
    }
    // Zero-padded to six digits, e.g. 43 becomes "000043", the width EntryNumber accepts.
    return QStringLiteral("%1").arg(next, 6, 10, QLatin1Char('0'));
}

// The files of a committing edit by their paths relative to the game folder, as the journal names
// them: an absolute path may be spelled in more than one way (separators, a drive letter's case).
class FilesAfterEdit {
public:
    FilesAfterEdit(FileStore& store, const QString& gameDir, const QStringList& tables, const HistoryRecord& record)
        : m_store(store)
        , m_gameDir(gameDir)
    {
        // The constructor rewrites table paths and written paths relative to the game folder, so
        // they compare equal to the journal's relative names.
        const QDir game(gameDir);
        for (const QString& table : tables)
            m_tables.append(game.relativeFilePath(table));
        for (const auto& [path, state] : record.written)
            m_written[game.relativeFilePath(path)] = state;
    }

    bool isTable(const QString& relative) const { return m_tables.contains(relative); }
    bool isWritten(const QString& relative) const { return m_written.contains(relative); }

    // A file's content after the edit: as the edit wrote or copied it, else (a car file it moved
    // aside, or one whose copy failed) as it is now.
    std::optional<FileState> stateOf(const QString& relative) const
    {
        const auto state = m_written.find(relative);
        return state != m_written.end() ? std::optional(state->second)
                                        : CurrentState(m_store, detail::GamePath(m_gameDir, relative));
    }

private:
    FileStore& m_store;
    QString m_gameDir;
    QStringList m_tables;
    std::map<QString, FileState> m_written;
};

// Moves the safety copies the journal names into the entry, each under its file's path below
// kept/, and describes each file kept.
QJsonArray KeepSafetyCopies(FileStore& store, const QString& gameDir, const EditJournal& journal,
                            const QString& partial, const FilesAfterEdit& after)
{
    QJsonArray files;
    // journal.tables and journal.safetyCopies are parallel: index i of one pairs with index i of
    // the other. Car files appear in journal.tables too; only those in the edit's tables get
    // "table" true.
    for (qsizetype i = 0; i < journal.tables.size(); ++i) {
        const QString& relative = journal.tables.at(i);
        const QString safetyCopy = detail::GamePath(gameDir, journal.safetyCopies.at(i));
        const bool table = after.isTable(relative);
        // A table the edit protected but did not write needs no undoing.
        if ((table && !after.isWritten(relative)) || !store.fileExists(safetyCopy))
            continue;
        // The kept copy mirrors the file's relative path, so its parent folders are made before
        // the move.
        const QString target = detail::KeptPath(partial, relative);
        store.makeFolder(QFileInfo(target).path());
        // A rename, not a copy: once it is done the safety copy is no longer beside the tables.
        store.renameFile(safetyCopy, target);
        // "after" is read through FilesAfterEdit, which was built before any copy moved.
        files.append(QJsonObject{{QStringLiteral("path"), relative},
                                 {QStringLiteral("table"), table},
                                 {QStringLiteral("kept"), true},
                                 {QStringLiteral("after"), StateJson(after.stateOf(relative))}});
    }
    return files;
}

// The files the edit added and left: undone by removing them, so nothing of them is kept.
void DescribeNewFiles(const EditJournal& journal, const FilesAfterEdit& after, QJsonArray& files)
{
    for (const QString& relative : journal.newFiles) {
        // A new file that is no longer there has no state and is left out, since undo has nothing
        // to remove.
        if (const auto state = after.stateOf(relative))
            files.append(QJsonObject{{QStringLiteral("path"), relative},
                                     {QStringLiteral("kept"), false},
                                     {QStringLiteral("after"), StateJson(state)}});
    }
}

// entry.json, stamped with the time it is made.
formats::Bytes EntryContent(const HistoryRecord& record, const QJsonArray& files,
                            const std::vector<std::pair<QString, QString>>& renamed)
{
    QJsonArray renames;
    for (const auto& [from, to] : renamed)
        renames.append(QJsonArray{from, to});
    const QJsonObject json{
        {QStringLiteral("format"), QLatin1String(kFormat)},
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("kind"), KindName(record.subject.kind)},
        {QStringLiteral("carNumber"), static_cast<int>(record.subject.carNumber)},
        {QStringLiteral("name"), record.subject.name},
        {QStringLiteral("carCount"), static_cast<int>(record.subject.carCount)},
        {QStringLiteral("files"), files},
        {QStringLiteral("renames"), renames},
    };
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Indented);
    return formats::Bytes(bytes.begin(), bytes.end());
}

} // namespace

QString HistoryFolder(const QString& gameDir)
{
    return QDir(TablesFolder(gameDir)).filePath(QStringLiteral("velmaro-history"));
}

std::vector<HistoryEntry> ReadHistory(const QString& gameDir)
{
    std::vector<HistoryEntry> entries;
    const auto folders = EntryFolders(HistoryFolder(gameDir));
    // Reverse iteration over the oldest-first folders gives newest first.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        if (auto entry = ReadEntry(it->second))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

QString DescribeEntry(const HistoryEntry& entry)
{
    const EditSubject& subject = entry.subject;
    switch (subject.kind) {
    case EditKind::AddCar:
        return Reasons::tr("added car %1 \"%2\"", "history entry").arg(subject.carNumber).arg(subject.name);
    case EditKind::DeleteCar:
        return Reasons::tr("deleted car %1 \"%2\"", "history entry").arg(subject.carNumber).arg(subject.name);
    case EditKind::ImportCars:
        // %n takes the plural form from carCount.
        return Reasons::tr("imported %n car(s) from \"%1\"", "history entry", static_cast<int>(subject.carCount))
            .arg(subject.name);
    case EditKind::AddManufacturer: break;
    }
    return Reasons::tr("added manufacturer \"%1\"", "history entry").arg(subject.name);
}

namespace detail {

QString GamePath(const QString& gameDir, const QString& relative)
{
    return QDir(gameDir).filePath(relative);
}

QString KeptPath(const QString& entryFolder, const QString& relative)
{
    // For example, entry folder ".../000042" and "cars/a.car" give ".../000042/kept/cars/a.car".
    return QDir(entryFolder).filePath(QLatin1String(kKeptFolder) + QLatin1Char('/') + relative);
}

void RemoveEntryFolder(FileStore& store, const QString& folder)
{
    QString doomed = folder;
    // A folder already ending in ".removed" or ".partial" is deleted in place; any other is first
    // renamed to end in ".removed", so an interrupted removal leaves no entry behind.
    if (!folder.endsWith(kRemoved) && !folder.endsWith(kPartial)) {
        doomed = folder + kRemoved;
        store.renameFolder(folder, doomed);
    }
    // The rename is on the disk (flushed by the step); what it holds goes with one flush per folder.
    HeldFolderFlushes flushes(store);
    QStringList folders{doomed};
    QDirIterator it(doomed, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(it.next());
    // The deepest first.
    std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& path : folders) {
        // A folder's files go before the folder itself, which must be empty by then.
        for (const QString& name : store.listFiles(path))
            store.removeFile(QDir(path).filePath(name));
        store.removeFolder(path);
    }
    flushes.flush();
}

void RecordHistoryEntry(FileStore& store, const QString& gameDir, const EditJournal& journal, const QStringList& tables,
                        const HistoryRecord& record)
{
    const QString history = HistoryFolder(gameDir);
    // The history folder is made on the first recorded edit.
    if (!store.folderExists(history))
        store.makeFolder(history);
    const QString id = NextEntryName(history);
    const QString partial = QDir(history).filePath(id + kPartial);
    // The entry is whole on the disk before it is renamed into place, and the safety copies moved
    // into it are gone from beside the tables before the journal goes.
    HeldFolderFlushes flushes(store);
    store.makeFolder(partial);

    // Built before any safety copy moves, so paths and written states are fixed while the files
    // are still in place.
    const FilesAfterEdit after(store, gameDir, tables, record);
    QJsonArray files = KeepSafetyCopies(store, gameDir, journal, partial, after);
    DescribeNewFiles(journal, after, files);
    store.writeFile(QDir(partial).filePath(QLatin1String(kEntryFile)), EntryContent(record, files, journal.renames));
    // Everything in the partial folder is flushed before the rename, so a numbered folder on disk
    // always holds a complete entry.
    flushes.flush();
    store.renameFolder(partial, QDir(history).filePath(id));
}

void PruneHistory(FileStore& store, const QString& gameDir)
{
    const QString history = HistoryFolder(gameDir);
    if (!store.folderExists(history))
        return;
    try {
        // Leftovers are cleared first so that they do not count toward the limits.
        for (const QString& name : QDir(history).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (name.endsWith(kPartial) || name.endsWith(kRemoved))
                RemoveEntryFolder(store, QDir(history).filePath(name));
        }
        auto folders = EntryFolders(history);
        std::int64_t total = 0;
        std::vector<std::int64_t> sizes;
        for (const auto& folder : folders) {
            sizes.push_back(FolderSize(folder.second));
            total += sizes.back();
        }
        // Stopping at i + 1 < size means the newest entry is never removed, even when it alone
        // exceeds kHistoryBytes.
        for (std::size_t i = 0; i + 1 < folders.size(); ++i) {
            // With 22 entries and a limit of 20, i = 0 and i = 1 are removed for count; from i = 2
            // removal goes on only while the total is still over kHistoryBytes.
            const bool tooMany = folders.size() - i > static_cast<std::size_t>(kHistoryEntries);
            if (!tooMany && total <= kHistoryBytes)
                break;
            RemoveEntryFolder(store, folders[i].second);
            // The running total drops by each removed entry's size, measured before removal.
            total -= sizes[i];
        }
    } catch (const FileStoreError&) {
        // Left for the next edit.
    }
}

} // namespace detail

} // namespace velmaro::operations
