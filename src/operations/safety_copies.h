#pragma once
// Safety copies of the tables (.vlx) that no journal explains: left by a power cut that kept the
// journal's removal and lost theirs, by an older tool, or by hand. One that holds what its table
// holds is harmless and goes with the next edit; one that differs may be the only good copy of a
// damaged table, so the player chooses: put the tables back from the copies, or keep the tables
// and remove the copies.

#include "game/table_paths.h"
#include "operations/file_store.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace velmaro::operations {

// (table, its safety copy) for every table of `paths` whose safety copy is there.
std::vector<std::pair<QString, QString>> SafetyCopiesThere(const game::TablePaths& paths, FileStore& store);

struct SafetyCopiesResult {
    enum class Outcome { Done, NoneLeft, JournalThere, Failed };
    Outcome outcome = Outcome::Failed;
    QStringList tables; // the tables put back, or whose copies were removed
    QString reason;     // why it failed or was refused
};

// Both take the edit lock and are refused while a journal is there (its recovery handles the
// copies then). Each is journalled: a cut-off restore or discard is finished when the folder is
// opened next, so the tables end all before or all after it.
// Puts every table back from its safety copy (renamed over it) and so removes the copies.
SafetyCopiesResult RestoreFromSafetyCopies(const game::TablePaths& paths, FileStore& store);
// Keeps the tables as they are and removes their safety copies.
SafetyCopiesResult DiscardSafetyCopies(const game::TablePaths& paths, FileStore& store);

} // namespace velmaro::operations
