#pragma once
// How every edit runs: under the lock, it plans from the tables as they are on disk, then its
// transaction protects the tables and the car files while it writes, and puts them back when it
// fails or is cut off.

#include "formats/bytes.h"
#include "game/game_tables.h"
#include "operations/edit_history.h"
#include "operations/edit_transaction.h"
#include "operations/file_store.h"
#include "operations/requests.h"

#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace velmaro::operations::detail {

// The new contents of the tables an edit changes, in the order they are written.
using TableWrites = std::vector<std::pair<QString, formats::Bytes>>;

// What an edit will do, made while it holds the lock and before anything changes.
struct EditPlan {
    TableWrites writes;                          // the tables' new contents
    std::map<QString, formats::Bytes> originals; // the tables as the edit read them
    CarFileChanges carFiles;
    // The car-file work of the edit, done after the tables are written; the edit is undone
    // when it throws.
    std::function<void(EditTransaction&, EditResult&)> carFileWork;
    // What the history keeps of the edit; none for an undo.
    std::optional<HistoryRecord> history;
    // The file work that follows a committed edit; it reports what it could not do.
    std::function<void(EditResult&)> afterwards;
};

// Runs an edit: takes the lock, then `plan` reads the tables and makes every new content without
// changing anything (when it fails, nothing has changed). Then the edit's transaction protects the
// tables and car files, the tables are written and the car-file work is done. A failure meanwhile
// puts everything back.
EditResult RunEdit(FileStore& store, const game::GameTables& tables, const QStringList& tablePaths, bool backups,
                   EditResult result, const std::function<EditPlan(EditResult&)>& plan);

// The tables in the order every car edit copies, writes and restores them.
QStringList CarTables(const game::GameTables& tables);

} // namespace velmaro::operations::detail
