/*
 * Builds the caption and text of each message box, putting names into whole translatable sentences
 * with arg() so translators see each sentence complete. Every text goes through the one
 * translation context, Messages. LoadErrorAdvice is the only function here that reads the disk: it
 * asks the FileStore whether a backup beside the damaged table exists and differs from it, and
 * chooses its advice from the answer.
 */
#include "messages.h"

#include "edit_transaction.h"
#include "file_store.h"
#include "game/game_tables.h"

#include <QCoreApplication>
#include <QDir>

namespace velmaro::operations {

namespace {

// The texts' context for the translators (lupdate reads `Messages::tr`).
class Messages {
    // Only supplies a static tr() with this class's name as its context; the code here never
    // creates an object of it.
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

} // namespace

// The caption is the same bare "Error" that EditNotUndoneMessage uses; fileName is put into the
// sentence as given.
Message LoadErrorMessage(const QString& fileName)
{
    return {Messages::tr("Error"), Messages::tr("Error while loading the %1.").arg(fileName)};
}

QString LoadErrorAdvice(const game::LoadError& error, const game::TablePaths& paths, FileStore& store)
{
    using Fault = game::LoadError::Fault;
    // A table that could not be opened gets no advice, because its own reason already says what to
    // do.
    if (error.fault == Fault::Unreadable)
        return {};
    // A table the directory check did not find is looked for where the game keeps it.
    const QString table = !error.path.isEmpty()
        ? error.path
        : QDir(paths.gameDir).filePath(QStringLiteral("tables/") + QString::fromStdString(error.fileName));
    // The backup sits beside the table with the last three characters of its path replaced by
    // "bak": tables/carindex.def gives tables/carindex.bak.
    const QString backup = BackupPath(table);
    bool helps = false;
    // With no table on disk, any backup helps; with both files there, only a backup whose bytes
    // differ does.
    try {
        // A backup with the damaged table's very bytes would only put the damage back.
        helps =
            store.fileExists(backup) && (!store.fileExists(table) || store.readFile(backup) != store.readFile(table));
    } catch (const FileStoreError&) {
        // A failed read leaves the bytes uncompared, so the advice rests on whether the backup
        // exists at all; if fileExists throws here, the exception leaves the function.
        helps = store.fileExists(backup);
    }
    // Both paths are shown with the platform's separators: the backup as %1 and the table as %2.
    if (helps)
        return Messages::tr("Velmaro's backup of this table, %1, holds it as it was before the last edit made "
                            "with \"Create backups\": copy it to %2, together with the backups that edit made of "
                            "the other tables (the .bak files of the same time), and load the files again.")
            .arg(QDir::toNativeSeparators(backup), QDir::toNativeSeparators(table));
    // Reached when there is no backup, or when the backup holds exactly the damaged table's bytes.
    return Messages::tr("Velmaro has no backup of this table that could help. Put %1 back from a copy of your own, "
                        "or have the game's files checked or the game installed again (Steam and GOG can verify "
                        "the files); cars installed since then must be installed again.")
        .arg(QDir::toNativeSeparators(table));
}

Message CarAddedMessage(const QString& carName, const QString& manufacturer)
{
    return {
        Messages::tr("Car added successfully"),
        Messages::tr("The car \"%1\" was added to the manufacturer \"%2\" successfully.").arg(carName, manufacturer)};
}

Message CarNotAddedMessage(const QString& carName, const QString& manufacturer)
{
    return {Messages::tr("Car not added"),
            Messages::tr("The car \"%1\" could not be added to the manufacturer \"%2\".").arg(carName, manufacturer)};
}

Message CarsNotImportedMessage()
{
    return {Messages::tr("Cars not imported"), Messages::tr("The cars could not be imported.")};
}

Message CarRemovedMessage(const QString& carName)
{
    return {Messages::tr("Car removed successfully"),
            Messages::tr("The car \"%1\" was removed successfully.").arg(carName)};
}

Message CarNotRemovedMessage(const QString& carName)
{
    return {Messages::tr("Car not removed"), Messages::tr("The car \"%1\" could not be removed.").arg(carName)};
}

Message ManufacturerAddedMessage(const QString& manufacturer)
{
    return {Messages::tr("Manufacturer added successfully"),
            Messages::tr("The manufacturer \"%1\" was added successfully.").arg(manufacturer)};
}

Message ManufacturerNotAddedMessage(const QString& manufacturer)
{
    return {Messages::tr("Manufacturer not added"),
            Messages::tr("The manufacturer \"%1\" could not be added.").arg(manufacturer)};
}

Message HelpMissingMessage()
{
    return {Messages::tr("Help file not found"), Messages::tr("The help file could not be found.")};
}

Message EditUndoneMessage(const QString& edit)
{
    return {Messages::tr("Change undone"), Messages::tr("The change \"%1\" was undone.").arg(edit)};
}

Message EditNotUndoneMessage(const QString& edit)
{
    // Unlike EditUndoneMessage, the failure uses the generic "Error" caption.
    return {Messages::tr("Error"), Messages::tr("The change \"%1\" could not be undone.").arg(edit)};
}

Message EditNotInHistoryMessage(const QString& problem)
{
    // problem is appended after the colon exactly as the caller gives it.
    return {Messages::tr("Not in the history"),
            Messages::tr("The edit is not in the history and cannot be undone: %1").arg(problem)};
}

} // namespace velmaro::operations
