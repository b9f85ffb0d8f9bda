// add-car: installs the car a car package describes.

#include "cli.h"
#include "command_session.h"
#include "texts.h"

#include "usage_error.h"

#include "operations/edits.h"
#include "packages/car_package.h"
#include "packages/plain_mod.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonValue>

#include <optional>

namespace velmaro::cli {

namespace {

// Files of other content the package would replace without --replace: refused before anything
// changed, as a bad package is.
int RefuseReplacements(const Output& output, const game::GameTables& tables, const operations::EditResult& result,
                       const QString& car, const QString& maker)
{
    // The car and manufacturer names come first, then each file that would be replaced, indented
    // on its own line.
    output.error(operations::CarNotAddedMessage(car, maker).text);
    output.error(Cli::tr("These files exist with other content and would be replaced; run again with "
                         "--replace to replace them:"));
    for (const QString& file : operations::DescribeReplacedFiles(tables, result.unapprovedReplacements))
        output.error(QStringLiteral("  ") + file);
    return kBadUsage;
}

// A reference as a package gives it: a number is a position, anything else a name.
QJsonValue Reference(const QString& given)
{
    // "3" becomes the number 3, and "3a" stays the name "3a".
    bool isNumber = false;
    const int number = given.toInt(&isNumber);
    return isNumber ? QJsonValue(number) : QJsonValue(given);
}

// The package of a plain car mod with the keys its files cannot tell given as options; nothing
// else fills them. Nothing when keys are still missing: they are named.
std::optional<operations::AddCarRequest>
PlainModRequest(const Invocation& invocation, const packages::PackageDescription& mod, const game::GameTables& tables)
{
    const Settings& settings = invocation.settings;
    QJsonObject json = mod.json;
    QStringList missing;
    // Only keys the mod lacks are filled from options. An option for a key the mod already tells
    // is not used here.
    for (const QString& key : mod.missingKeys) {
        if (key == QLatin1String("name") && settings.carName)
            json[key] = *settings.carName;
        else if (key == QLatin1String("manufacturer") && settings.manufacturer)
            json[key] = Reference(*settings.manufacturer);
        else if (key == QLatin1String("propertiesOf") && settings.propertiesOf)
            json[key] = Reference(*settings.propertiesOf);
        else
            missing.append(key);
    }
    // What the files do not tell (a texture neither the mod nor the game has) is said either way.
    for (const QString& problem : mod.problems)
        invocation.output.error(problem);
    // The completed JSON goes through the same package reader as a written package, so it is
    // checked the same way.
    if (missing.isEmpty())
        return packages::ReadCarPackage(json, mod.folder, tables);
    invocation.output.error(QStringLiteral("velmaro-cli: ")
                            + Cli::tr("the car mod %1 does not tell every key of the car's package; nothing was "
                                      "changed. The keys it lacks (give name, manufacturer and propertiesOf as "
                                      "--name, --manufacturer and --properties-of):")
                                  .arg(QDir::toNativeSeparators(invocation.arguments.front())));
    // Each missing key is printed on its own line after the message.
    for (const QString& key : missing)
        invocation.output.error(key);
    return std::nullopt;
}

int RunAddCar(const Invocation& invocation)
{
    CommandSession session(invocation);
    const auto tables = session.load();
    // A failed load has already been reported by the session and exits with kFailed.
    if (!tables)
        return kFailed;
    const QString path = invocation.arguments.front();
    const Settings& settings = invocation.settings;
    // A package from an archive: its files stay unpacked until the edit is done.
    packages::OpenedPackage package;
    std::optional<packages::PackageDescription> described;
    // Only a folder or an archive is described. A path to a .json file goes straight to
    // OpenCarPackage below.
    if (QFileInfo(path).isDir() || packages::IsPackageArchive(path))
        described = packages::DescribePackage(path, tables->paths.gameDir);
    if (described && described->plainMod) {
        std::optional<operations::AddCarRequest> request = PlainModRequest(invocation, *described, *tables);
        if (!request)
            return kBadUsage;
        package = {std::move(*request), described->unpacked};
    } else {
        // These options are refused for a real package even when it would not use them.
        if (settings.carName || settings.manufacturer || settings.propertiesOf)
            throw UsageError(Cli::tr("--name, --manufacturer and --properties-of complete a plain car mod; %1 is a "
                                     "car package, which names them itself")
                                 .arg(QDir::toNativeSeparators(path)));
        // An archive's package is read where the description unpacked it, not unpacked again.
        package = described && described->unpacked ? packages::OpenCarPackage(*described, path, *tables)
                                                   : packages::OpenCarPackage(path, *tables);
    }
    operations::AddCarRequest& request = package.request;
    // The backup and replace options are applied after the request is read, so the package cannot
    // set them.
    request.createBackups = invocation.settings.backups;
    request.replaceAll = invocation.settings.replace;
    const auto outcome = session.game().addCar(request);
    const operations::EditResult& result = outcome.result;
    // Files with other content that were not approved for replacement make the whole edit refused,
    // with exit code 2.
    if (!result.unapprovedReplacements.isEmpty())
        return RefuseReplacements(invocation.output, *tables, result,
                                  CommandSession::text(result.carName, tables->codePage),
                                  CommandSession::text(result.manufacturerName, tables->codePage));
    return session.report(outcome);
}

// Each option takes a value, so its bool setting is nullptr and the value goes into the named
// optional field.
constexpr CommandFlag kAddCarOptions[] = {
    {"name", nullptr, [] { return Cli::tr("a plain car mod's car name"); }, "NAME", &Settings::carName},
    {"manufacturer", nullptr, [] { return Cli::tr("a plain car mod's manufacturer, by number or exact name"); }, "REF",
     &Settings::manufacturer},
    {"properties-of", nullptr,
     [] { return Cli::tr("a plain car mod's vehicle to take properties of, by number or name"); }, "REF",
     &Settings::propertiesOf},
};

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
                          "folder, links, encrypted entries, or more than 1 GiB unpacked is refused.")
                + QLatin1Char('\n')
                + Cli::tr("PACKAGE may also be a plain car mod, a folder or .zip with models/ and maps/ and no\n"
                          ".json file: its package is the one \"inspect\" prints, and what its files cannot\n"
                          "tell is given as options: --name, --manufacturer and --properties-of. Without them\n"
                          "it is refused with exit code 2, naming the keys it lacks.");
        },
    .run = RunAddCar,
    .flags = kAddCarOptions,
};

} // namespace velmaro::cli
