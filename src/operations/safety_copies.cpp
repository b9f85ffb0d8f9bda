/*
 * Finds the tables that have a .vlx safety copy beside them and settles those copies by handing
 * them to the edit journal's recovery. Restore and discard differ only in the journal phase they
 * pass to Settle. Settle takes the edit lock and refuses while a journal is already there or when
 * no copy is left. Otherwise it writes a journal that names each table and its copy, relative to
 * the game folder, and runs Recover with it.
 */
#include "safety_copies.h"

#include "edit_journal.h"
#include "edit_transaction.h"
#include "game/reasons.h"

#include <QDir>

namespace velmaro::operations {

using game::Reasons;

std::vector<std::pair<QString, QString>> SafetyCopiesThere(const game::TablePaths& paths, FileStore& store)
{
    std::vector<std::pair<QString, QString>> copies;
    for (const QString& table :
         {paths.carCyclopedia, paths.carIndex, paths.textDb, paths.vehicles, paths.menuDef, paths.manufacturerMenu}) {
        if (!table.isEmpty() && store.fileExists(SafetyCopyPath(table)))
            copies.emplace_back(table, SafetyCopyPath(table));
    }
    return copies;
}

namespace {

// Runs the journal's recovery as the edit itself: the journal, once on the disk, makes a cut-off
// run end as the recovery ends it.
SafetyCopiesResult Settle(const game::TablePaths& paths, FileStore& store, EditJournal::Phase phase)
{
    SafetyCopiesResult result;
    const QString gameDir = paths.gameDir;
    const EditLock lock = TakeEditLock(gameDir);
    // A lock that was not taken means one of two things, and folderWritable tells which: another
    // instance holds the lock, or the tables folder cannot be written.
    if (!lock.lock) {
        result.reason = lock.folderWritable ? Reasons::tr("another Velmaro is editing this game folder")
                                            : Reasons::tr("the tables folder %1 cannot be written to")
                                                  .arg(QDir::toNativeSeparators(TablesFolder(gameDir)));
        return result;
    }
    // An existing journal belongs to a cut-off edit whose own recovery must deal with the copies,
    // so nothing here touches them.
    if (store.fileExists(JournalPath(gameDir))) {
        result.outcome = SafetyCopiesResult::Outcome::JournalThere;
        result.reason = Reasons::tr("an edit of this game folder was cut off; opening the folder again finishes or "
                                    "undoes it, safety copies included");
        return result;
    }
    const auto copies = SafetyCopiesThere(paths, store);
    // With no copy there, no journal is written and the outcome is NoneLeft.
    if (copies.empty()) {
        result.outcome = SafetyCopiesResult::Outcome::NoneLeft;
        result.reason = Reasons::tr("there is no safety copy left beside the tables");
        return result;
    }
    EditJournal journal;
    journal.phase = phase;
    const QDir game(gameDir);
    // Both lists get entries in the same order, so entry i of tables pairs with entry i of
    // safetyCopies; result.tables keeps the absolute paths.
    for (const auto& [table, copy] : copies) {
        journal.tables.append(game.relativeFilePath(table));
        journal.safetyCopies.append(game.relativeFilePath(copy));
        result.tables.append(table);
    }
    try {
        // The journal is written before any table or copy is touched, so a run cut off after this
        // point is finished by the same recovery when the folder is opened next.
        store.writeFile(JournalPath(gameDir), journal.serialize());
    } catch (const FileStoreError& error) {
        // Nothing has changed yet, and the outcome stays Failed.
        result.reason = error.reason();
        return result;
    }
    const RecoveryReport report = Recover(store, gameDir, journal);
    // An incomplete recovery leaves the outcome Failed, with the recovery's problems joined by
    // semicolons.
    if (!report.completed) {
        result.reason = Reasons::tr("%1; Velmaro finishes it when the folder is opened next")
                            .arg(report.problems.join(QStringLiteral("; ")));
        return result;
    }
    result.outcome = SafetyCopiesResult::Outcome::Done;
    return result;
}

} // namespace

SafetyCopiesResult RestoreFromSafetyCopies(const game::TablePaths& paths, FileStore& store)
{
    return Settle(paths, store, EditJournal::Phase::Writing);
}

SafetyCopiesResult DiscardSafetyCopies(const game::TablePaths& paths, FileStore& store)
{
    return Settle(paths, store, EditJournal::Phase::Finishing);
}

} // namespace velmaro::operations
