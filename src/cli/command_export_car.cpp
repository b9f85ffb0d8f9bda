// export-car: writes an installed car as a car package, a folder or a zip archive.

#include "cli.h"
#include "command_session.h"
#include "texts.h"

#include "packages/export_package.h"

#include <QDir>

namespace velmaro::cli {

namespace {

int RunExportCar(const Invocation& invocation)
{
    CommandSession session(invocation);
    const auto tables = session.load();
    if (!tables)
        return kFailed;
    // The command takes exactly two arguments, so at(0) and at(1) always exist here.
    const std::size_t number = CommandSession::carNumber(invocation.arguments.at(0), *tables);
    const QString target = invocation.arguments.at(1);
    // A car that cannot travel, or a target that is taken, is refused as a bad package is.
    const packages::CarPackageExport package = packages::DescribeCarPackage(*tables, number);
    // A bad car or an occupied target throws here, before any note or success line is printed.
    packages::WriteCarPackage(package, target, invocation.settings.replace);
    // Notes are printed after writing and name what the package could not carry.
    for (const QString& note : package.notes)
        invocation.output.error(note);
    invocation.output.line(
        Cli::tr("The car \"%1\" was saved as the car package %2.")
            .arg(CommandSession::text(tables->cars[number - 1], tables->codePage), QDir::toNativeSeparators(target)));
    return kSuccess;
}

} // namespace

const Command kExportCarCommand{
    .name = "export-car",
    .arguments = "CAR OUT",
    .argumentCount = 2,
    .editOptions = EditOptions::Replace,
    .summary = [] { return Cli::tr("write an installed car as a car package, a folder or a .zip"); },
    .details =
        [] {
            return Cli::tr("CAR is the car's number as \"list cars\" prints it, or its exact name. OUT is a new\n"
                           "folder, or a .zip archive when it ends in .zip (--replace replaces an existing\n"
                           "archive). The package holds the car's JSON file with its models in models/ and its\n"
                           "textures and picture in maps/; add-car installs it into any game folder. What the\n"
                           "package cannot carry (a texture that is not in maps/) is named on stderr.");
        },
    .run = RunExportCar,
};

} // namespace velmaro::cli
