#include "usage.h"

#include "command.h"
#include "texts.h"

#include <QStringList>

namespace velmaro::cli {

namespace {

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

// The options a command's help describes, with the synopsis' part they take after the command.
QStringList OptionEntries(const Command& command, QString& trailing)
{
    QStringList entries = {
        Entry(QStringLiteral("--game DIR"), Cli::tr("the game directory; without it, the registry's")),
        Entry(QStringLiteral("--lang de|en|fr"), Cli::tr("the language of the messages (en when not given)")),
    };
    if (command.editOptions != EditOptions::None) {
        trailing += QStringLiteral(" [--no-backup]");
        entries.append(Entry(QStringLiteral("--no-backup"), Cli::tr("write no .bak backups of the tables changed")));
    }
    if (command.editOptions == EditOptions::BackupAndReplace) {
        trailing += QStringLiteral(" [--replace]");
        entries.append(Entry(QStringLiteral("--replace"), Cli::tr("let the install replace files of other content")));
    }
    return entries;
}

} // namespace

QString ShortUsage(const Command& command)
{
    return UsageWord() + QStringLiteral(" velmaro-cli ") + Form(command);
}

QString Usage()
{
    const QString usage = UsageWord();
    const QString indent(usage.size(), QLatin1Char(' '));
    QStringList lines = {
        usage + QStringLiteral(" velmaro-cli [--game DIR] [--lang de|en|fr] COMMAND [ARGS] [--no-backup] [--replace]"),
        indent + QStringLiteral(" velmaro-cli --version | --help"),
        Cli::tr("commands:"),
    };
    for (const Command* command : Commands())
        lines.append(Entry(Form(*command), command->summary()));
    return lines.join(QLatin1Char('\n'));
}

QString CommandHelp(const Command& command)
{
    QString trailing;
    const QStringList options = OptionEntries(command, trailing);
    QStringList lines = {UsageWord() + QStringLiteral(" velmaro-cli [--game DIR] [--lang de|en|fr] ") + Form(command)
                         + trailing};
    if (const QString summary = command.summary(); !summary.isEmpty())
        lines.append(summary);
    lines.append(command.details());
    //: Heads the options of a command's help; the options follow, one a line.
    lines.append(Cli::tr("options:"));
    lines.append(options);
    return lines.join(QLatin1Char('\n'));
}

} // namespace velmaro::cli
