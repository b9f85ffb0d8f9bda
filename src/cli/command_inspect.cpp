// inspect: prints the car package Velmaro reads from a path, a package's own or the one it infers
// from a plain car mod, and names the keys it could not fill.

#include "cli.h"
#include "command_session.h"
#include "texts.h"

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

int RunInspect(const Invocation& invocation)
{
    CommandSession session(invocation);
    const QString gameDir = GameDirIfAny(invocation, session);
    const packages::PackageDescription package = packages::DescribePackage(invocation.arguments.front(), gameDir);
    invocation.output.line(QString::fromUtf8(packages::PackageJsonText(package.json)).trimmed());
    for (const QString& problem : package.problems)
        invocation.output.error(problem);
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
                           "searched for textures already in its maps/. Exit code 0 when the package is\n"
                           "complete, 2 when keys are missing or PATH holds no car.");
        },
    .run = RunInspect,
};

} // namespace velmaro::cli
