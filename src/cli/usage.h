#pragma once
// The usage texts in the language chosen; command and option names stay as they are.

#include <QString>

namespace velmaro::cli {

struct Command;

// The program's: `--help`, and after a command line it cannot read.
QString Usage();

// A command's: `COMMAND --help`, and after an option the command does not know.
QString CommandHelp(const Command& command);

// "usage: velmaro-cli FORM": the refusal of a command given too few or too many arguments.
QString ShortUsage(const Command& command);

} // namespace velmaro::cli
