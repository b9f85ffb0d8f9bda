// list: the lists the window shows, numbered, one entry a line.

#include "packages/car_package.h"
#include "cli.h"
#include "command_session.h"
#include "texts.h"
#include "usage_error.h"

#include "game/car_files.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace velmaro::cli {

namespace {

// Numbers start at 1, and each text is decoded from the tables' code page before it is printed.
void PrintNumbered(const Output& output, const std::vector<std::string>& texts, formats::CodePage codePage)
{
    for (std::size_t k = 0; k < texts.size(); ++k)
        output.line(std::to_string(k + 1) + '\t' + Output::table(texts[k], codePage));
}

// The first column is the row's position and the second its own id; the two need not match.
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
    // A plain function pointer lets the captureless lambdas below fill a constexpr table.
    void (*print)(const Output& output, const game::GameTables& tables);
};

// "cars" must stay first: RunList accepts --files only when the chosen kind is the first entry of
// this table.
constexpr ListKind kListKinds[] = {
    {"cars",
     [](const Output& output, const game::GameTables& tables) { PrintNumbered(output, tables.cars, tables.codePage); }},
    {"vehicles",
     [](const Output& output, const game::GameTables& tables) {
         PrintNumbered(output, packages::VehicleNames(tables), tables.codePage);
     }},
    {"manufacturers",
     [](const Output& output, const game::GameTables& tables) {
         PrintNumbered(output, tables.manufacturerItems, tables.codePage);
     }},
    {"texts", PrintTexts},
};

// Every car's files, one a line: NUMBER, KIND, the path below the game folder. A model whose
// textures are not known is said on stderr.
void PrintCarFiles(const Output& output, const game::GameTables& tables)
{
    // InstalledCarFiles gathers each car's files from the loaded tables.
    const game::InstalledCarFiles installed(tables);
    for (const game::InstalledCar& car : installed.cars()) {
        const std::string number = std::to_string(car.number);
        for (const game::CarFile& file : car.files)
            output.line(number + '\t' + game::CarFileKindWord(file.kind) + '\t' + file.relativePath.toStdString());
        // Unreadable models are reported on stderr, so stdout stays one TAB-separated file per
        // line. car.number is 1-based, which is why the car's name is read at number - 1.
        for (const game::UnreadableModel& model : car.unreadableModels)
            output.error(Cli::tr("car %1, \"%2\": the textures of %3 are not known: %4")
                             .arg(car.number)
                             .arg(CommandSession::text(tables.cars[car.number - 1], tables.codePage),
                                  model.relativePath, model.reason));
    }
}

int RunList(const Invocation& invocation)
{
    const QString& what = invocation.arguments.front();
    // The kind must match its name exactly, letter case included.
    const auto kind = std::find_if(std::begin(kListKinds), std::end(kListKinds),
                                   [&](const ListKind& listKind) { return what == QLatin1String(listKind.name); });
    if (kind == std::end(kListKinds))
        throw UsageError(Cli::tr("list what? cars, vehicles, manufacturers or texts, not \"%1\"").arg(what));
    // Both checks run before the session is created, so a wrong request is refused without reading
    // the game folder.
    if (invocation.settings.files && kind != std::begin(kListKinds))
        throw UsageError(Cli::tr("--files lists the cars' files; it goes with \"list cars\" only"));
    CommandSession session(invocation);
    const auto tables = session.load();
    if (!tables)
        return kFailed;
    // --files replaces the plain car list rather than adding to it.
    if (invocation.settings.files)
        PrintCarFiles(invocation.output, *tables);
    else
        kind->print(invocation.output, *tables);
    return kSuccess;
}

// The value pointer is null, so ReadSettings stores in Settings::files whether "--files" was
// given.
constexpr CommandFlag kListFlags[] = {
    {"files", &Settings::files,
     [] { return Cli::tr("with \"cars\": each car's files (NUMBER, KIND, PATH), one a line"); }},
};

} // namespace

// argumentCount 1 without moreArguments means exactly one word must follow "list".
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
                           "database (NUMBER, ID, TEXT).")
                + QLatin1Char('\n')
                + Cli::tr("\"list cars --files\" prints each car's files in models/ and maps/ instead: its\n"
                          "models, explosion model, picture and the textures its models name (NUMBER, KIND,\n"
                          "PATH); KIND is model, explosion model, picture, texture or missing texture.");
        },
    .run = RunList,
    .flags = kListFlags,
};

} // namespace velmaro::cli
