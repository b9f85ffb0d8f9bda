// Adding a manufacturer to the car-selection menu: its name in the text database, an entry in
// menu.def and, where the game has it, an item in the manufacturer menu.

#include "edits.h"

#include "edit_runner.h"
#include "edits_common.h"
#include "formats/menu.h"
#include "formats/textdb.h"
#include "game/reasons.h"

namespace velmaro::operations {

using namespace velmaro::formats;
using detail::EditPlan;
using detail::ReadLoadedTable;
using detail::RunEdit;
using game::Reasons;

bool CanAddManufacturer(const game::GameTables& tables)
{
    return tables.manufacturerList.size() < static_cast<std::size_t>(menu::kMaxManufacturers);
}

std::optional<QString> AddManufacturerUnavailableReason(const game::GameTables& tables)
{
    if (CanAddManufacturer(tables))
        return std::nullopt;
    return Reasons::tr("the manufacturer menu is full: it holds %1 manufacturers").arg(tables.manufacturerList.size());
}

EditResult AddManufacturer(const game::GameTables& tables, const AddManufacturerRequest& request, FileStore& store)
{
    EditResult result;
    result.manufacturerName = request.name;
    // The name is checked before capacity, so an unusable name reports its own problem even when
    // the menu is also full.
    if (const auto problem = ManufacturerNameProblem(tables, request.name)) {
        result.reason = *problem;
        return result;
    }
    if (const auto full = AddManufacturerUnavailableReason(tables)) {
        result.reason = *full;
        return result;
    }

    // These are the files RunEdit works on; the manufacturer menu joins only when the game has it,
    // the same condition under which the plan reads and writes it.
    QStringList files = {tables.paths.textDb, tables.paths.menuDef};
    if (tables.manufacturerMenuPresent)
        files.append(tables.paths.manufacturerMenu);

    // RunEdit calls this plan. Each table goes into `originals` once, through ReadLoadedTable,
    // before anything is built from it.
    const auto plan = [&](EditResult&) {
        EditPlan edit;
        std::map<QString, Bytes>& read = edit.originals;
        read[tables.paths.textDb] = ReadLoadedTable(store, tables, tables.paths.textDb, tables.textDbSize);
        // A reference into the std::map stays valid when the manufacturer menu is inserted into
        // the same map later.
        const Bytes& menuDef = read[tables.paths.menuDef] =
            ReadLoadedTable(store, tables, tables.paths.menuDef, tables.menuDefSize);
        TextAdditions texts(tables.texts);
        // The one text id from appending the name is used by both the menu.def entry and the menu
        // item, so both name the same text.
        const std::int32_t textId = texts.append(request.name);
        // Moved in one by one: the elements of a braced list would be copied.
        edit.writes.emplace_back(tables.paths.textDb, texts.write());
        edit.writes.emplace_back(tables.paths.menuDef, InsertMenuDefEntry(menuDef, textId));
        edit.history = HistoryRecord{{EditKind::AddManufacturer, 0, detail::TextOf(tables, request.name)}, {}};
        if (tables.manufacturerMenuPresent) {
            // It is read only here, so `originals` holds exactly the files that `files` lists.
            const Bytes& mnu = read[tables.paths.manufacturerMenu] =
                ReadLoadedTable(store, tables, tables.paths.manufacturerMenu, tables.manufacturerMenuSize);
            edit.writes.emplace_back(tables.paths.manufacturerMenu, InsertMnuItem(mnu, textId));
        }
        return edit;
    };
    return RunEdit(store, tables, files, request.createBackups, std::move(result), plan);
}

} // namespace velmaro::operations
