// add-car: installs the car a car package describes.

#include "cli.h"
#include "command_session.h"
#include "texts.h"

#include "operations/edits.h"
#include "packages/car_package.h"

#include <QDir>

namespace velmaro::cli {

namespace {

// Files of other content the package would replace without --replace: refused before anything
// changed, as a bad package is.
int RefuseReplacements(const Output& output, const game::GameTables& tables, const operations::EditResult& result,
                       const QString& car, const QString& maker)
{
    output.error(operations::CarNotAddedMessage(car, maker).text);
    output.error(Cli::tr("These files exist with other content and would be replaced; run again with "
                         "--replace to replace them:"));
    for (const QString& file : operations::DescribeReplacedFiles(tables, result.unapprovedReplacements))
        output.error(QStringLiteral("  ") + file);
    return kBadUsage;
}

int RunAddCar(const Invocation& invocation)
{
    CommandSession session(invocation);
    const auto tables = session.load();
    if (!tables)
        return kFailed;
    // A package from an archive: its files stay unpacked until the edit is done.
    packages::OpenedPackage package = packages::OpenCarPackage(invocation.arguments.front(), *tables);
    operations::AddCarRequest& request = package.request;
    request.createBackups = invocation.settings.backups;
    request.replaceAll = invocation.settings.replace;
    const auto outcome = session.game().addCar(request);
    const operations::EditResult& result = outcome.result;
    if (!result.unapprovedReplacements.isEmpty())
        return RefuseReplacements(invocation.output, *tables, result,
                                  CommandSession::text(result.carName, tables->codePage),
                                  CommandSession::text(result.manufacturerName, tables->codePage));
    return session.report(outcome);
}

} // namespace

const Command kAddCarCommand{
    .name = "add-car",
    .arguments = "PACKAGE",
    .argumentCount = 1,
    .editOptions = EditOptions::BackupAndReplace,
    .summary =
        [] {
            return Cli::tr("install the car a car package describes; with --replace it may\n"
                           "replace files in models/ and maps/ that hold other content");
        },
    .details =
        [] {
            return Cli::tr("PACKAGE.json describes the car: its names, its colours and its files, whose paths\n"
                           "are relative to the package's folder. A package that cannot be used is refused\n"
                           "with exit code 2 and changes nothing.")
                + QLatin1Char('\n')
                + Cli::tr("PACKAGE may also be a .zip archive that holds the .json file at its top or in its\n"
                          "one top folder, with the car's files. An archive with entries that would leave its\n"
                          "folder, links, encrypted entries, or more than 1 GiB unpacked is refused.");
        },
    .run = RunAddCar,
};

} // namespace velmaro::cli
