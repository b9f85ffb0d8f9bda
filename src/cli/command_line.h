#pragma once
// velmaro-cli's command line, read with QCommandLineParser: the options before the command are
// the program's, those after it the command's; --game, --lang, --code-page, --no-backup and
// --replace may stand on either side, --version only before the command, --help on both (the
// program's help before the command, the command's after it).

#include "command.h"

#include "i18n/language.h"

#include <QStringList>

namespace velmaro::cli {

struct CommandLine {
    enum class Action { Run, ShowUsage, ShowCommandHelp, ShowVersion };

    Action action = Action::Run;
    const Command* command = nullptr; // Run and ShowCommandHelp
    QStringList arguments;            // the command's own
    Settings settings;
};

// The language --lang asks for (the last one given), read before anything else so that every
// later message, usage errors included, is built in it; English without --lang. Throws
// UsageError for a language there is none of.
i18n::Language ChosenLanguage(const QStringList& arguments);

// What the command line (without the program's name) asks for. Throws UsageError.
CommandLine ReadCommandLine(const QStringList& arguments);

} // namespace velmaro::cli
