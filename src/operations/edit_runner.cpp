/*
 * Runs an edit in two stages. Under the edit lock, a caller's plan reads the tables and builds
 * every new content without changing anything. An EditTransaction then protects the tables and car
 * files, applies the writes and the car-file work, and commits. A failure before the transaction
 * has begun only reports why. A later failure rolls back, and if that rollback does not finish,
 * the result lists the safety copies that were kept.
 */
#include "edit_runner.h"

#include "edits_common.h"
#include "game/reasons.h"

namespace velmaro::operations::detail {

using game::Reasons;

namespace {

// Known error types give their own user-facing reason; anything else falls back to what(), decoded
// as local 8-bit text.
QString Describe(const std::exception& error, formats::CodePage codePage)
{
    if (const auto* failure = dynamic_cast<const game::Failure*>(&error))
        return failure->reason();
    if (const auto* formatError = dynamic_cast<const formats::FormatError*>(&error))
        return game::Words(*formatError);
    if (const auto* refused = dynamic_cast<const formats::WriteRefused*>(&error))
        return game::Words(*refused, codePage);
    return QString::fromLocal8Bit(error.what());
}

} // namespace

EditResult RunEdit(FileStore& store, const game::GameTables& tables, const QStringList& tablePaths, bool backups,
                   EditResult result, const std::function<EditPlan(EditResult&)>& plan)
{
    // Declared outside the try blocks so the catch handlers can still ask it which safety copies
    // were removed or left.
    EditTransaction transaction(store, tables.paths.gameDir, tablePaths);
    EditPlan steps;
    try {
        transaction.lock();
        // The plan runs only after the lock is held, so it reads tables that no other Velmaro is
        // changing.
        steps = plan(result);
        transaction.begin(backups, steps.originals, steps.carFiles);
        result.removedSafetyCopies = transaction.removedSafetyCopies();
    } catch (const std::exception& error) {
        result.removedSafetyCopies = transaction.removedSafetyCopies();
        // Tells the caller that a differing leftover safety copy blocked the edit and the player
        // must choose.
        result.leftoverSafetyCopies = dynamic_cast<const LeftoverSafetyCopies*>(&error) != nullptr;
        result.reason = Describe(error, tables.codePage);
        result.texturesKeptReason.clear();
        result.unreadableModels.clear();
        return result;
    }
    RecoveryReport cleanUp;
    try {
        for (const auto& [path, content] : steps.writes)
            transaction.write(path, content);
        if (steps.carFileWork)
            steps.carFileWork(transaction, result);
        if (steps.history) {
            for (const auto& [path, content] : steps.writes)
                steps.history->written[path] = StateOf(content);
            // insert keeps existing keys, so a path that is both a table write and a copied file
            // keeps its table state.
            steps.history->written.insert(transaction.copied().begin(), transaction.copied().end());
        }
        cleanUp = transaction.commit(steps.history ? &*steps.history : nullptr, &result.historyProblem);
    } catch (const std::exception& error) {
        result.reason = Describe(error, tables.codePage);
        const RecoveryReport report = transaction.rollBack();
        result.filesNotDone.clear();
        result.pictureNotCopiedFrom.clear();
        result.texturesKeptReason.clear();
        result.unreadableModels.clear();
        // A rollback that did not complete leaves the journal and safety copies on disk for the
        // next opening of the folder.
        if (!report.completed) {
            result.keptSafetyCopies = transaction.safetyCopiesLeft();
            result.reason = Reasons::tr("%1; putting the tables back did not finish (%2); Velmaro tries again when "
                                        "the folder is opened next")
                                .arg(result.reason, report.problems.join(QStringLiteral("; ")));
        }
        return result;
    }
    result.succeeded = true;
    // The edit still succeeded; only the cleanup after commit left safety copies behind.
    if (!cleanUp.completed)
        result.keptSafetyCopies = transaction.safetyCopiesLeft();
    if (steps.afterwards)
        steps.afterwards(result);
    return result;
}

// The tables in the order every car edit copies, writes and restores them.
QStringList CarTables(const game::GameTables& tables)
{
    return {tables.paths.carCyclopedia, tables.paths.carIndex, tables.paths.textDb, tables.paths.vehicles};
}

} // namespace velmaro::operations::detail
