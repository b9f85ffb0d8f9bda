// import-cars: lists the cars of another game's tables, or imports chosen ones in one edit.

#include "cli.h"
#include "command_session.h"
#include "texts.h"
#include "usage_error.h"

#include "operations/edits.h"
#include "packages/car_source.h"

#include <QDir>

#include <algorithm>
#include <optional>
#include <vector>

namespace velmaro::cli {

namespace {

// The manufacturer --manufacturer names: its position in "list manufacturers" or its exact name.
std::optional<std::size_t> GivenManufacturer(const Settings& settings, const game::GameTables& tables)
{
    // Without --manufacturer there is no choice to make, and each car's request receives nullopt.
    if (!settings.manufacturer)
        return std::nullopt;
    const QString& reference = *settings.manufacturer;
    const std::vector<std::string>& items = tables.manufacturerItems;
    bool isNumber = false;
    // A reference that parses as an unsigned number is always taken as a position and never as a
    // name, so a manufacturer whose name is all digits can be chosen only by its number.
    const auto number = reference.toULongLong(&isNumber);
    if (isNumber) {
        // Positions are 1-based, as the list prints them: with 12 manufacturers, "3" gives index
        // 2, while "0" and "13" are refused.
        if (number < 1 || number > items.size())
            throw UsageError(Cli::tr("there is no manufacturer number %1 (1 to %n are listed)", nullptr,
                                     static_cast<int>(items.size()))
                                 .arg(reference));
        return static_cast<std::size_t>(number - 1);
    }
    // Any other reference is looked up among the listed names, using the tables' code page.
    if (const auto position = packages::FindListed(items, reference, tables.codePage))
        return position;
    throw UsageError(Cli::tr("no manufacturer is listed as \"%1\"").arg(reference));
}

// The numbers of the cars `references` name in the source, each once; a car that is not there,
// or that cannot be imported as it stands, is refused by name.
std::vector<std::size_t> ChosenCars(const packages::CarSource& source, const QStringList& references)
{
    // Numbers are kept in the order the references are given, so requests are later built in that
    // same order.
    std::vector<std::size_t> numbers;
    for (const QString& reference : references) {
        const std::optional<std::size_t> number = source.find(reference);
        if (!number)
            throw UsageError(Cli::tr("%1 holds no car \"%2\" (give its number or its exact name as the listing "
                                     "prints them)")
                                 .arg(source.shownName(), reference));
        // Two references that resolve to the same car, such as its number and its exact name, are
        // refused here rather than importing the car twice.
        if (std::find(numbers.begin(), numbers.end(), *number) != numbers.end())
            throw UsageError(Cli::tr("car %1 of %2 is named twice").arg(*number).arg(source.shownName()));
        // find returns the car's 1-based number, so the index into cars() is one less.
        const packages::SourceCar& car = source.cars()[*number - 1];
        // Every check in this loop throws before any request is built, so one unusable car stops
        // the whole command with the game unchanged.
        if (car.state == packages::SourceCarState::Installed)
            throw UsageError(Cli::tr("car %1 \"%2\" of %3 is installed already: a car of the game has its model name "
                                     "\"%4\"")
                                 .arg(*number)
                                 .arg(car.name, source.shownName(), car.modelName));
        if (car.state == packages::SourceCarState::FilesMissing)
            throw UsageError(Cli::tr("car %1 \"%2\" of %3 cannot be imported: its colour models %4 are neither "
                                     "in its models folder nor in the game's")
                                 .arg(*number)
                                 .arg(car.name, source.shownName(), car.missingModels.join(QStringLiteral(", "))));
        numbers.push_back(*number);
    }
    return numbers;
}

// Listing only reads the source; each line holds NUMBER, NAME and the state word, separated by
// TABs.
int ListSourceCars(const Invocation& invocation, const packages::CarSource& source)
{
    for (const packages::SourceCar& car : source.cars())
        invocation.output.line(
            QStringLiteral("%1\t%2\t%3").arg(car.number).arg(car.name, packages::StateWord(car.state)));
    return kSuccess;
}

int ImportCars(const Invocation& invocation, CommandSession& session, const game::GameTables& tables,
               const packages::CarSource& source)
{
    const Settings& settings = invocation.settings;
    const std::optional<std::size_t> manufacturer = GivenManufacturer(settings, tables);
    std::vector<operations::AddCarRequest> requests;
    // The first argument is SOURCE and the rest name cars. ChosenCars checks all of them before
    // the first request is made.
    for (const std::size_t number : ChosenCars(source, invocation.arguments.mid(1))) {
        packages::ImportedCar imported;
        try {
            // An UnknownManufacturer is turned into a usage error whose text adds a hint to name
            // the manufacturer with --manufacturer.
            imported = source.request(number, tables, manufacturer);
        } catch (const packages::UnknownManufacturer& error) {
            throw UsageError(error.reason() + QStringLiteral("; ")
                             + Cli::tr("name the game's manufacturer for it with --manufacturer REF"));
        }
        // Notes go to stderr, prefixed by the car's number and name, so stdout carries only the
        // report.
        for (const QString& note : imported.notes)
            invocation.output.error(Cli::tr("car %1 \"%2\": %3").arg(number).arg(source.cars()[number - 1].name, note));
        // --no-backup and --replace apply to every request in the same way.
        imported.request.createBackups = settings.backups;
        imported.request.replaceAll = settings.replace;
        requests.push_back(std::move(imported.request));
    }

    // All requests are handed over in a single importCars call, and the source's shown name goes
    // with them.
    const session::EditOutcome outcome = session.game().importCars(requests, source.shownName());
    const operations::EditResult& result = outcome.result;
    // When files with other content would be replaced without --replace, the command prints that
    // nothing was imported, lists those files and exits with kBadUsage so that it can be run again
    // with --replace.
    if (!result.unapprovedReplacements.isEmpty()) {
        invocation.output.error(Cli::tr("No car was imported from %1.").arg(source.shownName()));
        invocation.output.error(Cli::tr("These files exist with other content and would be replaced; run again with "
                                        "--replace to replace them:"));
        for (const QString& file : operations::DescribeReplacedFiles(tables, result.unapprovedReplacements))
            invocation.output.error(QStringLiteral("  ") + file);
        return kBadUsage;
    }
    return session.report(outcome);
}

int RunImportCars(const Invocation& invocation)
{
    CommandSession session(invocation);
    // The tables must be loaded before the source is opened, because CarSource::Open reads them.
    const game::GameTables* tables = session.load();
    if (tables == nullptr)
        return kFailed;
    // An archive's files stay unpacked as long as the source lives: until the edit is done.
    const packages::CarSource source = packages::CarSource::Open(invocation.arguments.front(), *tables);
    // With SOURCE alone the command only lists the source's cars, so --manufacturer, which is used
    // only when importing, is refused in that case.
    if (invocation.arguments.size() == 1) {
        if (invocation.settings.manufacturer)
            throw UsageError(Cli::tr("--manufacturer goes with the cars to import"));
        return ListSourceCars(invocation, source);
    }
    return ImportCars(invocation, session, *tables, source);
}

// The second member is null and a value pointer is given, so ReadSettings stores the REF text in
// Settings::manufacturer only when the option is given.
constexpr CommandFlag kImportCarsOptions[] = {
    {"manufacturer", nullptr,
     [] { return Cli::tr("the game's manufacturer, by number or exact name, for a car whose own it lacks"); }, "REF",
     &Settings::manufacturer},
};

} // namespace

// An argumentCount of 1 together with moreArguments lets the parser accept SOURCE followed by any
// number of CARs.
const Command kImportCarsCommand{
    .name = "import-cars",
    .arguments = "SOURCE [CAR...]",
    .argumentCount = 1,
    .editOptions = EditOptions::BackupAndReplace,
    .summary =
        [] {
            return Cli::tr("list the cars of another game folder or of a mod that ships whole\n"
                           "tables, or import the cars named into the game in one edit");
        },
    .details =
        [] {
            return Cli::tr("SOURCE is a folder or .zip archive holding tables/carindex.def, carcyclopedia.def\n"
                           "and vehicles.bin, with its models/ and maps/: another game folder, or a car mod\n"
                           "that ships whole tables. Its tables are only read.")
                + QLatin1Char('\n')
                + Cli::tr("Without CAR, prints each car of SOURCE as NUMBER, NAME and STATE with a TAB between\n"
                          "them; STATE is \"new\", \"installed\" (a car of the game has its model name) or\n"
                          "\"files missing\" (a colour model is neither in SOURCE's models/ nor in the game's).")
                + QLatin1Char('\n')
                + Cli::tr("With CARs (numbers or exact names as listed), installs them in one edit, as add-car\n"
                          "would, with their own names, texts, records, models, textures and pictures; one\n"
                          "that cannot be imported is refused with exit code 2 and nothing changes. What was\n"
                          "taken from the game instead of SOURCE is said on stderr.");
        },
    .run = RunImportCars,
    .flags = kImportCarsOptions,
    .moreArguments = true,
};

} // namespace velmaro::cli
