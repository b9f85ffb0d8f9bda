// delete-car: removes a car, named by its number or its exact name.

#include "cli.h"
#include "command_session.h"
#include "texts.h"
#include "usage_error.h"

#include "operations/edits.h"

namespace velmaro::cli {

namespace {

int RunDeleteCar(const Invocation& invocation)
{
    CommandSession session(invocation);
    const auto tables = session.load();
    if (!tables)
        return kFailed;
    // This is checked before the car is looked up, so a game with one car is refused whatever CAR
    // names.
    if (!operations::CanDeleteCar(*tables))
        throw UsageError(Cli::tr("the game holds only one car, and the last car cannot be deleted"));
    // CAR may be a number or an exact name, and the result is the car's number.
    const std::size_t number = CommandSession::carNumber(invocation.arguments.front(), *tables);
    return session.report(
        session.game().deleteCar({number, invocation.settings.backups, invocation.settings.removeUnusedTextures}));
}

// A plain switch: it sets the bool field and takes no value.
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
