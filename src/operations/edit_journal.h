#pragma once
// The record on disk that an edit is under way, and the recovery that reads it.
//
// An edit writes the journal (tables/velmaro-edit.journal) before it makes its first safety copy
// and moves it through three phases:
//   protecting  the safety copies and backups are being made; no table has changed
//   writing     every safety copy is complete; tables are being replaced and car files copied
//   finishing   the tables are final (after the edit, or put back after a failure); only the
//               safety copies remain to be removed
// When a directory is opened and a journal is found, the edit was cut off: in the writing phase
// the tables are put back by renaming their safety copies over them and the car files the edit
// added are removed; in every phase the edit's temporary files and remaining safety copies are
// removed, then the journal.

#include "operations/file_store.h"

#include <QString>
#include <QStringList>

#include <QLockFile>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velmaro::operations {

struct EditJournal {
    enum class Phase { Protecting, Writing, Finishing };

    Phase phase = Phase::Protecting;
    // Paths relative to the game directory, with '/' between folders.
    QStringList tables;
    QStringList safetyCopies;
    QStringList backups;
    QStringList carFiles; // every car file the edit writes
    QStringList newFiles; // those of them that did not exist before the edit
    // Car files the edit renames, in the order it renames them: (from, to). Undone from the last
    // before the safety copies are put back.
    std::vector<std::pair<QString, QString>> renames;

    formats::Bytes serialize() const;
    // Nothing when the bytes are not a journal Velmaro wrote.
    static std::optional<EditJournal> parse(const formats::Bytes& data);
};

inline constexpr const char* kJournalName = "velmaro-edit.journal";
inline constexpr const char* kLockName = "velmaro.lock";

// A game folder's edit lock, taken or not.
struct EditLock {
    std::unique_ptr<QLockFile> lock; // held when set
    bool folderWritable = true;      // false: the lock file could not be made at all
    qint64 holder = 0;               // the process id of the Velmaro that holds it, where known
};

// Takes the edit lock of the game folder (tables/velmaro.lock). A lock file that names no live
// Velmaro process is stale and taken over: one left by a Velmaro that ended without giving it
// back, and one that a crash or a power cut left empty, cut short or unreadable.
EditLock TakeEditLock(const QString& gameDir);

// The tables folder of a game directory as spelled on disk.
QString TablesFolder(const QString& gameDir);
QString JournalPath(const QString& gameDir);

struct RecoveryReport {
    bool found = false;     // a cut-off edit was found
    bool completed = false; // and everything was put back and cleaned up
    QStringList restoredTables;
    QStringList removedFiles; // car files of the cut-off edit, temporary files, safety copies
    QStringList problems;     // what could not be done; the journal then stays for the next try
};

// Finishes or undoes the edit the journal describes (see above). Used by the directory check of
// both front ends and by an edit that fails half-way.
RecoveryReport Recover(FileStore& store, const QString& gameDir, const EditJournal& journal);

// Looks for a journal left in `gameDir` by a cut-off edit and recovers from it; also removes a
// journal that was cut off while it was being written. Takes the folder's edit lock meanwhile;
// when another Velmaro holds it, nothing is done and the report says so.
RecoveryReport RecoverInterruptedEdit(FileStore& store, const QString& gameDir);

// One line per thing recovery did, for the user.
QString DescribeRecovery(const RecoveryReport& report);

} // namespace velmaro::operations
