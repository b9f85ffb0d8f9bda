#include "usage.h"

#include "command.h"
#include "texts.h"

#include <QStringList>

#include <vector>

namespace velmaro::cli {

namespace {

// The options every command takes, as the synopses write them before the command.
const char* const kProgramOptions = "[--game DIR] [--lang de|en|fr] [--code-page 1250|1251|1252]";

QString UsageWord()
{
    //: Begins the usage; the program's synopsis follows on the same line.
    return Cli::tr("usage:");
}

// "  FORM   description", the description's lines starting in one column.
QString Entry(const QString& form, const QString& description)
{
    constexpr qsizetype kDescriptionColumn = 29;
    QString line = QStringLiteral("  ") + form;
    if (description.isEmpty())
        return line;
    const QStringList parts = description.split(QLatin1Char('\n'));
    line = line.leftJustified(kDescriptionColumn - 1) + QLatin1Char(' ') + parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i)
        line += QLatin1Char('\n') + QString(kDescriptionColumn, QLatin1Char(' ')) + parts.at(i);
    return line;
}

// "usage: velmaro-cli " and the rest of a synopsis.
QString Synopsis(const QString& rest)
{
    return UsageWord() + QStringLiteral(" velmaro-cli ") + rest;
}

struct OptionHelp {
    const char* form;  // as the synopsis and the option's entry write it
    bool afterCommand; // written after the command in the synopsis (the edits' options)
    QString (*description)();
    bool dashless = false;           // a command's own flag, named without its two dashes
    const char* valueName = nullptr; // a command's own option's value
};

QString FormOf(const OptionHelp& option)
{
    QString form = (option.dashless ? QStringLiteral("--") : QString()) + QLatin1String(option.form);
    if (option.valueName != nullptr)
        form += QLatin1Char(' ') + QLatin1String(option.valueName);
    return form;
}

// The options a command's help describes: --game and --lang, and the edits' options it uses.
std::vector<OptionHelp> HelpedOptions(const Command& command)
{
    std::vector<OptionHelp> options = {
        {"--game DIR", false, [] { return Cli::tr("the game directory; without it, the registry's"); }},
        {"--lang de|en|fr", false, [] { return Cli::tr("the language of the messages (en when not given)"); }},
        {"--code-page 1250|1251|1252", false,
         [] { return Cli::tr("the code page of the tables' texts; without it, the game edition's"); }},
    };
    if (command.editOptions == EditOptions::Backup || command.editOptions == EditOptions::BackupAndReplace)
        options.push_back({"--no-backup", true, [] { return Cli::tr("write no .bak backups of the tables changed"); }});
    if (command.editOptions == EditOptions::BackupAndReplace)
        options.push_back(
            {"--replace", true, [] { return Cli::tr("let the install replace files of other content"); }});
    if (command.editOptions == EditOptions::Replace)
        options.push_back({"--replace", true, [] { return Cli::tr("replace an existing .zip archive OUT"); }});
    for (const CommandFlag& flag : command.flags)
        options.push_back({flag.name, true, flag.description, true, flag.valueName});
    return options;
}

} // namespace

QString ShortUsage(const Command& command)
{
    return Synopsis(Form(command));
}

QString Usage()
{
    const QString indent(UsageWord().size(), QLatin1Char(' '));
    QStringList lines = {
        Synopsis(QLatin1String(kProgramOptions) + QStringLiteral(" COMMAND [ARGS] [--no-backup] [--replace]")),
        indent + QStringLiteral(" velmaro-cli --version | --help"),
        Cli::tr("commands:"),
    };
    for (const Command* command : Commands())
        lines.append(Entry(Form(*command), command->summary()));
    return lines.join(QLatin1Char('\n'));
}

QString CommandHelp(const Command& command)
{
    const std::vector<OptionHelp> options = HelpedOptions(command);
    QString synopsis = QLatin1String(kProgramOptions) + QLatin1Char(' ') + Form(command);
    for (const OptionHelp& option : options) {
        if (option.afterCommand)
            synopsis += QStringLiteral(" [%1]").arg(FormOf(option));
    }
    QStringList lines = {Synopsis(synopsis)};
    if (const QString summary = command.summary(); !summary.isEmpty())
        lines.append(summary);
    lines.append(command.details());
    //: Heads the options of a command's help; the options follow, one a line.
    lines.append(Cli::tr("options:"));
    for (const OptionHelp& option : options)
        lines.append(Entry(FormOf(option), option.description()));
    return lines.join(QLatin1Char('\n'));
}

} // namespace velmaro::cli
