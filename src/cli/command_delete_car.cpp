// delete-car: removes a car, named by its number or its exact name.

#include "cli.h"
#include "game_session.h"
#include "texts.h"
#include "usage_error.h"

#include "operations/edits.h"
#include "operations/file_store.h"

namespace velmaro::cli {

namespace {

int RunDeleteCar(const Invocation& invocation)
{
    GameSession session(invocation);
    const auto tables = session.load();
    if (!tables)
        return kFailed;
    if (!operations::CanDeleteCar(*tables))
        throw UsageError(Cli::tr("the game holds only one car, and the last car cannot be deleted"));
    const std::size_t number = GameSession::carNumber(invocation.arguments.front(), *tables);
    operations::DiskFileStore store;
    const operations::EditResult result = operations::DeleteCar(
        *tables, {number, invocation.settings.backups, invocation.settings.removeUnusedTextures}, store);
    const QString car = GameSession::text(result.carName, tables->codePage);
    const int status = session.report(result, operations::CarRemovedMessage(car), operations::CarNotRemovedMessage(car),
                                      Cli::tr("These files could not be removed or renamed:"));
    if (result.succeeded && !result.texturesKeptReason.isEmpty()) {
        invocation.output.error(result.texturesKeptReason);
        // One model is named in the line itself.
        if (result.unreadableModels.size() > 1) {
            for (const QString& model : result.unreadableModels)
                invocation.output.error(QStringLiteral("  ") + model);
        }
    }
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
