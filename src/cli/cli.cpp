/*
 * Runs one velmaro-cli command line and turns its outcome into an exit code. It loads the chosen
 * language, reads the command line, and either prints usage, help or the version, or runs the
 * command with its arguments, settings and output. Errors thrown while running are caught in Run:
 * usage and package errors give kBadUsage, and other failures give kFailed.
 */
#include "cli.h"

#include "command_line.h"
#include "output.h"
#include "usage.h"
#include "usage_error.h"

#include "packages/car_package.h"
#include "version/version.h"

namespace velmaro::cli {

namespace {

int RunCommandLine(const QStringList& arguments, const Output& output)
{
    // The language is chosen before the line is read, so usage errors raised while reading it are
    // already translated.
    if (!i18n::UseLanguage(ChosenLanguage(arguments))) {
        // Not translated: it says that the translation is not there.
        output.error(QStringLiteral("the translation could not be loaded; messages follow in English"));
    }
    const CommandLine line = ReadCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::ShowUsage: output.line(Usage()); return kSuccess;
    case CommandLine::Action::ShowCommandHelp: output.line(CommandHelp(*line.command)); return kSuccess;
    case CommandLine::Action::ShowVersion:
        output.line(QStringLiteral("velmaro-cli ") + QLatin1String(kProgramVersion));
        return kSuccess;
    case CommandLine::Action::Run: break;
    }
    return line.command->run({line.arguments, line.settings, output});
}

} // namespace

int Run(const QStringList& arguments, std::FILE* out, std::FILE* err)
{
    const Output output(out, err);
    try {
        return RunCommandLine(arguments, output);
    } catch (const UsageError& error) {
        output.error(QStringLiteral("velmaro-cli: ") + error.words());
        // Only command-line errors add help: the command's own when one was named, otherwise the
        // general usage.
        if (error.form() == UsageError::Form::CommandLine)
            output.error(error.command() != nullptr ? CommandHelp(*error.command()) : Usage());
        return kBadUsage;
    } catch (const packages::PackageError& error) {
        output.error(QStringLiteral("velmaro-cli: ") + error.reason());
        // A refused package exits with the same code as a bad argument.
        return kBadUsage;
    } catch (const game::Failure& error) {
        // A file step outside an edit failed (writing a package): nothing of the game changed.
        output.error(QStringLiteral("velmaro-cli: ") + error.reason());
        return kFailed;
    }
}

} // namespace velmaro::cli
