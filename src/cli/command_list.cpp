// list: the lists the window shows, numbered, one entry a line.

#include "car_package.h"
#include "cli.h"
#include "game_session.h"
#include "texts.h"
#include "usage_error.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace velmaro::cli {

namespace {

void PrintNumbered(const Output& output, const std::vector<std::string>& texts, formats::CodePage codePage)
{
    for (std::size_t k = 0; k < texts.size(); ++k)
        output.line(std::to_string(k + 1) + '\t' + Output::table(texts[k], codePage));
}

void PrintTexts(const Output& output, const game::GameTables& tables)
{
    const auto& entries = tables.texts.entries;
    for (std::size_t k = 0; k < entries.size(); ++k)
        output.line(std::to_string(k + 1) + '\t' + std::to_string(entries[k].id) + '\t'
                    + Output::table(entries[k].text, tables.codePage));
}

// The kinds of list, in the order the refusal of another names them.
struct ListKind {
    const char* name;
    void (*print)(const Output& output, const game::GameTables& tables);
};

constexpr ListKind kListKinds[] = {
    {"cars",
     [](const Output& output, const game::GameTables& tables) { PrintNumbered(output, tables.cars, tables.codePage); }},
    {"vehicles",
     [](const Output& output, const game::GameTables& tables) {
         PrintNumbered(output, VehicleNames(tables), tables.codePage);
     }},
    {"manufacturers",
     [](const Output& output, const game::GameTables& tables) {
         PrintNumbered(output, tables.manufacturerItems, tables.codePage);
     }},
    {"texts", PrintTexts},
};

int RunList(const Invocation& invocation)
{
    const QString& what = invocation.arguments.front();
    const auto kind = std::find_if(std::begin(kListKinds), std::end(kListKinds),
                                   [&](const ListKind& listKind) { return what == QLatin1String(listKind.name); });
    if (kind == std::end(kListKinds))
        throw UsageError(Cli::tr("list what? cars, vehicles, manufacturers or texts, not \"%1\"").arg(what));
    GameSession session(invocation);
    const auto tables = session.load();
    if (!tables)
        return kFailed;
    kind->print(invocation.output, *tables);
    return kSuccess;
}

} // namespace

const Command kListCommand{
    .name = "list",
    .arguments = "cars|vehicles|manufacturers|texts",
    .argumentCount = 1,
    .editOptions = EditOptions::None,
    .summary = [] { return QString(); },
    .details =
        [] {
            return Cli::tr("Prints one of the lists the window shows, one entry a line, with a TAB between\n"
                           "the fields: the cars (NUMBER, NAME), the vehicles of \"Use properties of:\"\n"
                           "(POSITION, NAME), the manufacturers (POSITION, NAME) or the rows of the text\n"
                           "database (NUMBER, ID, TEXT).");
        },
    .run = RunList,
};

} // namespace velmaro::cli
