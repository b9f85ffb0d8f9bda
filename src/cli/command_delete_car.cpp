// delete-car: removes a car, named by its number or its exact name.

#include "car_package.h"
#include "cli.h"
#include "game_session.h"
#include "texts.h"
#include "usage_error.h"

#include "operations/edits.h"
#include "operations/file_store.h"

#include <algorithm>

namespace velmaro::cli {

namespace {

// The number of the car `reference` names: a number as listed, or the name of exactly one car.
std::size_t CarNumber(const QString& reference, const game::GameTables& tables)
{
    const std::vector<std::string>& cars = tables.cars;
    bool isNumber = false;
    const auto parsed = reference.toULongLong(&isNumber);
    if (isNumber) {
        if (parsed < 1 || parsed > cars.size())
            throw UsageError(
                Cli::tr("there is no car number %1 (1 to %n are listed)", nullptr, static_cast<int>(cars.size()))
                    .arg(reference));
        return static_cast<std::size_t>(parsed);
    }
    //: The start of "%1 \"%2\" holds a character the game cannot store (...)" (CarPackage).
    const std::string name = TableText(reference, tables.codePage, Cli::tr("the car name"));
    const auto count = std::count(cars.begin(), cars.end(), name);
    if (count == 0)
        throw UsageError(Cli::tr("no car is listed as \"%1\"").arg(reference));
    if (count > 1)
        throw UsageError(
            Cli::tr("%n cars are listed as \"%1\"; name the car by its number", nullptr, static_cast<int>(count))
                .arg(reference));
    return static_cast<std::size_t>(std::find(cars.begin(), cars.end(), name) - cars.begin()) + 1;
}

int RunDeleteCar(const Invocation& invocation)
{
    GameSession session(invocation);
    const auto tables = session.load();
    if (!tables)
        return kFailed;
    if (!operations::CanDeleteCar(*tables))
        throw UsageError(Cli::tr("the game holds only one car, and the last car cannot be deleted"));
    const std::size_t number = CarNumber(invocation.arguments.front(), *tables);
    operations::DiskFileStore store;
    const operations::EditResult result = operations::DeleteCar(
        *tables, {number, invocation.settings.backups, invocation.settings.removeUnusedTextures}, store);
    const QString car = GameSession::text(result.carName, tables->codePage);
    const int status = session.report(result, operations::CarRemovedMessage(car), operations::CarNotRemovedMessage(car),
                                      Cli::tr("These files could not be removed or renamed:"));
    if (result.succeeded && !result.texturesKeptReason.isEmpty())
        invocation.output.error(result.texturesKeptReason);
    return status;
}

constexpr CommandFlag kDeleteCarFlags[] = {
    {"remove-unused-textures", &Settings::removeUnusedTextures,
     [] { return Cli::tr("also remove the textures in maps/ that no other installed car's\nmodels name"); }},
};

} // namespace

const Command kDeleteCarCommand{
    .name = "delete-car",
    .arguments = "CAR",
    .argumentCount = 1,
    .editOptions = EditOptions::Backup,
    .summary = [] { return Cli::tr("remove a car, by its number or its exact name"); },
    .details =
        [] {
            return Cli::tr("CAR is the car's number as \"list cars\" prints it, or its exact name; a name that\n"
                           "several cars carry is refused. The last car of the game cannot be removed.");
        },
    .run = RunDeleteCar,
    .flags = kDeleteCarFlags,
};

} // namespace velmaro::cli
