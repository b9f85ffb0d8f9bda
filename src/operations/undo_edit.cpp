#include "edit_history.h"

#include "edit_runner.h"
#include "edits_common.h"
#include "game/reasons.h"

#include <QDir>

#include <functional>
#include <map>

namespace velmaro::operations {

using detail::GamePath;
using detail::KeptPath;
using detail::RemoveEntryFolder;
using game::Reasons;

namespace {

// Whether the folder is as it was before the entry's edit: then the entry was undone already (an
// undo cut off before it removed the entry).
bool AlreadyUndone(FileStore& store, const QString& gameDir, const HistoryEntry& entry)
{
    try {
        for (const HistoryFile& file : entry.files) {
            const QString path = GamePath(gameDir, file.path);
            if (!file.kept) {
                if (store.fileExists(path))
                    return false;
            } else if (!store.fileExists(path)
                       || store.readFile(path) != store.readFile(KeptPath(entry.folder, file.path))) {
                return false;
            }
        }
    } catch (const FileStoreError&) {
        return false;
    }
    return true;
}

// The tables the entry keeps, in the game folder, in the entry's order.
QStringList KeptTables(const QString& gameDir, const HistoryEntry& entry)
{
    QStringList tables;
    for (const HistoryFile& file : entry.files) {
        if (file.kept && file.table)
            tables.append(GamePath(gameDir, file.path));
    }
    return tables;
}

// The newest entry, read again under the lock: an undo cut off after its commit left its entry
// behind, which goes now. Refused when there is none, or when it is not the entry the undo began
// with.
HistoryEntry EntryToUndo(FileStore& store, const QString& gameDir, const QStringList& tablePaths)
{
    std::vector<HistoryEntry> entries = ReadHistory(gameDir);
    while (!entries.empty() && AlreadyUndone(store, gameDir, entries.front())) {
        RemoveEntryFolder(store, entries.front().folder);
        entries.erase(entries.begin());
    }
    if (entries.empty())
        throw detail::Refusal(Reasons::tr("there is no edit to undo"));
    const HistoryEntry entry = entries.front();
    if (KeptTables(gameDir, entry) != tablePaths)
        throw detail::Refusal(Reasons::tr("the history changed while the undo began; try again"));
    return entry;
}

// Plans each file of the entry back: a kept table is written with its content before the edit, a
// kept car file copied back, a file the edit added removed. Returns the files that changed after
// the edit.
QStringList PlanFilesBack(FileStore& store, const QString& gameDir, const HistoryEntry& entry,
                          const QStringList& tablePaths, detail::EditPlan& edit)
{
    QStringList changed;
    for (const HistoryFile& file : entry.files) {
        const QString path = GamePath(gameDir, file.path);
        std::optional<formats::Bytes> now;
        if (store.fileExists(path))
            now = store.readFile(path);
        const std::optional<FileState> state = now ? std::optional(StateOf(*now)) : std::nullopt;
        if (state != file.after) {
            changed.append(QDir::toNativeSeparators(path));
            continue;
        }
        if (!file.kept) {
            edit.carFiles.removed.append(path);
            continue;
        }
        if (tablePaths.contains(path)) {
            edit.originals[path] = std::move(*now);
            edit.writes.emplace_back(path, store.readFile(KeptPath(entry.folder, file.path)));
            continue;
        }
        edit.carFiles.written.append(path);
        if (now)
            edit.carFiles.replaced.append(path);
    }
    return changed;
}

// Plans the entry's renames back, from the last. Returns the names that changed after the edit.
QStringList PlanRenamesBack(FileStore& store, const QString& gameDir, const HistoryEntry& entry, detail::EditPlan& edit)
{
    QStringList changed;
    // The renames may follow each other (car05 to car04, then car06 to car05): a name is there
    // after the edit when a rename ended on it last.
    std::map<QString, bool> namedAfter;
    for (const auto& [from, to] : entry.renames) {
        namedAfter[GamePath(gameDir, from)] = false;
        namedAfter[GamePath(gameDir, to)] = true;
    }
    for (const auto& [path, there] : namedAfter) {
        if (store.fileExists(path) != there)
            changed.append(QDir::toNativeSeparators(path));
    }
    for (auto rename = entry.renames.rbegin(); rename != entry.renames.rend(); ++rename)
        edit.carFiles.renames.emplace_back(GamePath(gameDir, rename->second), GamePath(gameDir, rename->first));
    return changed;
}

// The car files back as the edit found them: what it added moved aside, the renames undone, what
// it replaced or removed copied back from the entry.
std::function<void(EditTransaction&, EditResult&)> CarFilesBack(FileStore& store, const QString& gameDir,
                                                                const HistoryEntry& entry, const CarFileChanges& files)
{
    return [files, entry, gameDir, &store](EditTransaction& transaction, EditResult&) {
        for (const QString& file : files.removed)
            transaction.moveAside(file);
        for (const auto& [from, to] : files.renames)
            transaction.rename(from, to);
        for (const QString& file : files.written)
            store.copyFile(KeptPath(entry.folder, QDir(gameDir).relativeFilePath(file)), file);
    };
}

// Under the lock, from the history as it is then: refused, with nothing changed, when a file the
// edit left has changed since.
detail::EditPlan PlanUndo(FileStore& store, const QString& gameDir, const QStringList& tablePaths)
{
    const HistoryEntry entry = EntryToUndo(store, gameDir, tablePaths);
    detail::EditPlan edit;
    QStringList changed = PlanFilesBack(store, gameDir, entry, tablePaths, edit);
    changed += PlanRenamesBack(store, gameDir, entry, edit);
    if (!changed.isEmpty())
        throw detail::Refusal(Reasons::tr("these files changed after the edit \"%1\", so it cannot be undone; "
                                          "nothing was changed: %2")
                                  .arg(DescribeEntry(entry), changed.join(QStringLiteral(", "))));
    edit.carFileWork = CarFilesBack(store, gameDir, entry, edit.carFiles);
    edit.afterwards = [&store, folder = entry.folder](EditResult&) {
        try {
            RemoveEntryFolder(store, folder);
        } catch (const FileStoreError&) {
            // The next undo finds the folder as it was before this entry and drops it.
        }
    };
    return edit;
}

} // namespace

EditResult UndoLastEdit(const game::GameTables& tables, FileStore& store)
{
    const QString gameDir = tables.paths.gameDir;
    EditResult result;
    const std::vector<HistoryEntry> entries = ReadHistory(gameDir);
    if (entries.empty()) {
        result.reason = Reasons::tr("there is no edit to undo");
        return result;
    }
    const QStringList tablePaths = KeptTables(gameDir, entries.front());
    const auto plan = [&](EditResult&) { return PlanUndo(store, gameDir, tablePaths); };
    return detail::RunEdit(store, tables, tablePaths, false, std::move(result), plan);
}

} // namespace velmaro::operations
