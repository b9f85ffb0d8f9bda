// inspect: prints the car package Velmaro reads from a path, a package's own or the one it infers
// from a plain car mod, and names the keys it could not fill.

#include "cli.h"
#include "command_session.h"
#include "texts.h"

#include "operations/edits.h"
#include "packages/car_package.h"
#include "packages/export_package.h"
#include "packages/plain_mod.h"

namespace velmaro::cli {

namespace {

// The game directory whose maps/ may hold textures a mod's models name: --game, or else the
// registry's; none when neither names one, as a plain mod needs no game.
QString GameDirIfAny(const Invocation& invocation, CommandSession& session)
{
    if (!invocation.settings.gameGiven && session.game().registryGameDir().isEmpty())
        return {};
    return session.checkDirectory().gameDir();
}

// Why the game cannot take the package's model name (an installed car uses it), when the game's
// tables load; nothing otherwise, as a plain mod needs no game.
std::optional<QString> ModelNameTaken(CommandSession& session, const QString& gameDir, const QJsonObject& package)
{
    const QString model = package.value(QStringLiteral("model")).toString();
    if (gameDir.isEmpty() || model.isEmpty())
        return std::nullopt;
    const session::Loaded loaded = session.game().load(session.settings().codePage);
    const game::GameTables* tables = session.game().tables();
    if (!loaded.succeeded || tables == nullptr)
        return std::nullopt;
    try {
        const std::string name = packages::TableText(model, tables->codePage, QStringLiteral("\"model\""));
        if (const auto problem = operations::ModelNameProblem(*tables, name))
            return QStringLiteral("\"model\": %1").arg(*problem);
    } catch (const packages::PackageError& error) {
        return error.reason();
    }
    return std::nullopt;
}

int RunInspect(const Invocation& invocation)
{
    CommandSession session(invocation);
    const QString gameDir = GameDirIfAny(invocation, session);
    const packages::PackageDescription package = packages::DescribePackage(invocation.arguments.front(), gameDir);
    invocation.output.line(QString::fromUtf8(packages::PackageJsonText(package.json)).trimmed());
    for (const QString& problem : package.problems)
        invocation.output.error(problem);
    // Said, as add-car would refuse it; the exit code tells only whether the package is whole.
    if (const std::optional<QString> taken = ModelNameTaken(session, gameDir, package.json))
        invocation.output.error(*taken);
    // The keys alone, one a line, for a script to read.
    for (const QString& key : package.missingKeys)
        invocation.output.error(key);
    return package.missingKeys.isEmpty() ? kSuccess : kBadUsage;
}

} // namespace

const Command kInspectCommand{
    .name = "inspect",
    .arguments = "PATH",
    .argumentCount = 1,
    .editOptions = EditOptions::None,
    .summary = [] { return Cli::tr("print the car package read from a package or a plain car mod"); },
    .details =
        [] {
            return Cli::tr("PATH is a package's .json file, a folder or .zip archive holding one, or a plain car\n"
                           "mod: a folder or .zip with models/ and maps/ and no .json file, whose package is\n"
                           "read from its files' names. The package is printed as JSON, as add-car reads it;\n"
                           "what the files do not tell (a texture no maps/ folder has) is said on stderr, then\n"
                           "each key the package lacks, one a line. A game directory, when there is one, is\n"
                           "searched for textures already in its maps/, and a model name one of its cars\n"
                           "uses already is named. Exit code 0 when the package is\n"
                           "complete, 2 when keys are missing or PATH holds no car.");
        },
    .run = RunInspect,
};

} // namespace velmaro::cli
