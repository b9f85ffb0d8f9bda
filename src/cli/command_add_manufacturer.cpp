// add-manufacturer: adds a manufacturer to the car-selection menu.

#include "packages/car_package.h"
#include "cli.h"
#include "command_session.h"
#include "texts.h"
#include "usage_error.h"

#include "operations/edits.h"

namespace velmaro::cli {

namespace {

int RunAddManufacturer(const Invocation& invocation)
{
    const QString& nameArgument = invocation.arguments.front();
    CommandSession session(invocation);
    //: The start of "%1 \"%2\" holds a character the game cannot store (...)" (CarPackage).
    const std::string name = packages::TableText(nameArgument, session.codePage(), Cli::tr("the manufacturer name"));
    // The name is converted to the code page and checked on its own before any tables load, so a
    // bad name fails early.
    if (const auto problem = operations::ManufacturerNameProblem(name))
        throw UsageError(*problem);
    const auto tables = session.load();
    if (!tables)
        return kFailed;
    // A full menu is reported before the name is checked against the names already in the tables.
    if (const auto full = operations::AddManufacturerUnavailableReason(*tables))
        throw UsageError(*full);
    if (const auto problem = operations::ManufacturerNameProblem(*tables, name))
        throw UsageError(*problem);
    // The argument is passed as typed, next to the converted name, for the report.
    return session.report(session.game().addManufacturer({name, invocation.settings.backups}, nameArgument));
}

} // namespace

const Command kAddManufacturerCommand{
    .name = "add-manufacturer",
    .arguments = "NAME",
    .argumentCount = 1,
    .editOptions = EditOptions::Backup,
    .summary = [] { return Cli::tr("add a manufacturer to the car-selection menu"); },
    .details = [] { return Cli::tr("The menu has room for 32 manufacturers; a name it already holds is refused."); },
    .run = RunAddManufacturer,
};

} // namespace velmaro::cli
