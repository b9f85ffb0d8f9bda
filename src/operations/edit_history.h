#pragma once
// The edit history: what each committed edit changed, so that the newest can be undone.
//
// It lives beside the tables, in tables/velmaro-history/, one folder per edit named by a rising
// number ("000042"), holding entry.json and, below kept/, the files as they were before the edit
// (the tables it changed, the car files it replaced or removed) under their paths in the game
// folder. An entry is made when its edit commits: built as "000042.partial" from the edit's safety
// copies (moved, not copied) and renamed into place whole, so an edit cut off meanwhile leaves no
// half entry (a ".partial" or ".removed" folder is not an entry and is cleared by the next edit).
//
// The history keeps the newest kHistoryEntries entries and drops the oldest first while it holds
// more than kHistoryBytes (never the newest).

#include "game/game_tables.h"
#include "operations/edit_journal.h"
#include "operations/file_store.h"
#include "operations/requests.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace velmaro::operations {

inline constexpr int kHistoryEntries = 20;
inline constexpr std::int64_t kHistoryBytes = std::int64_t{512} << 20;

enum class EditKind { AddCar, DeleteCar, AddManufacturer, ImportCars };

// What an edit was, for its history entry. Names are the player's (UTF-8), not table bytes.
struct EditSubject {
    EditKind kind = EditKind::AddCar;
    std::size_t carNumber = 0; // the car added or deleted; the first car imported
    QString name;              // the car's or the manufacturer's; the source cars were imported from
    std::size_t carCount = 1;  // the cars imported
};

struct HistoryFile {
    QString path;                   // relative to the game folder, '/' between folders
    bool table = false;             // one of the tables, else a car file
    bool kept = false;              // its content before the edit is in the entry
    std::optional<FileState> after; // its content after the edit; nothing: the edit removed it
};

struct HistoryEntry {
    QString folder; // the entry's folder
    QDateTime time; // UTC
    EditSubject subject;
    std::vector<HistoryFile> files;
    std::vector<std::pair<QString, QString>> renames; // relative, in the order the edit did them
};

QString HistoryFolder(const QString& gameDir);

// The entries of the game folder's history, newest first. Unreadable entries are left out.
std::vector<HistoryEntry> ReadHistory(const QString& gameDir);

// "added car 13 "Harrow Special"", in the language chosen.
QString DescribeEntry(const HistoryEntry& entry);

// What a committing edit hands on to its history entry: the subject, and the content of each
// table it wrote and each car file it copied, by path.
struct HistoryRecord {
    EditSubject subject;
    std::map<QString, FileState> written;
};

namespace detail {

// The file `relative` (as the journal and an entry name it) in the game folder.
QString GamePath(const QString& gameDir, const QString& relative);

// Where the entry in `entryFolder` keeps the content the file `relative` had before its edit.
QString KeptPath(const QString& entryFolder, const QString& relative);

// Removes an entry's folder and everything below it: first renamed, so that what is left of it
// when this is cut off is no entry.
void RemoveEntryFolder(FileStore& store, const QString& folder);

// Makes the entry of an edit that has just become final (its journal says "finishing"), from the
// safety copies the journal names. Throws FileStoreError; the caller removes `partialFolder` then.
// `tables` are the edit's tables (the journal's other files are car files).
void RecordHistoryEntry(FileStore& store, const QString& gameDir, const EditJournal& journal, const QStringList& tables,
                        const HistoryRecord& record);

// Drops the oldest entries beyond the limits and clears leftovers of cut-off entries. Failures
// are left for the next edit.
void PruneHistory(FileStore& store, const QString& gameDir);

} // namespace detail

// Undoes the newest edit of the history: every table it changed back to its content before the
// edit, every car file it replaced or removed back, the files it added removed, the pictures it
// renamed named back; then its entry goes. Refused with nothing changed when there is nothing
// to undo, or when a file the edit left has changed since (named in the reason). `tables` are
// the loaded tables of the folder (their paths and code page).
EditResult UndoLastEdit(const game::GameTables& tables, FileStore& store);

} // namespace velmaro::operations
