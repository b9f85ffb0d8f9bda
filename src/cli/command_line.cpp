#include "command_line.h"

#include "texts.h"
#include "usage.h"
#include "usage_error.h"

#include <QCommandLineParser>

#include <optional>

namespace velmaro::cli {

namespace {

using Mode = QCommandLineParser::OptionsAfterPositionalArgumentsMode;

const QString kGame = QStringLiteral("game");
const QString kLang = QStringLiteral("lang");
const QString kCodePage = QStringLiteral("code-page");
const QString kNoBackup = QStringLiteral("no-backup");
const QString kReplace = QStringLiteral("replace");
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

// The options a command's part of the line may hold.
QList<QCommandLineOption> CommandOptions()
{
    return {
        QCommandLineOption(kGame, QString(), QStringLiteral("DIR")),
        QCommandLineOption(kLang, QString(), QStringLiteral("LANGUAGE")),
        QCommandLineOption(kCodePage, QString(), QStringLiteral("NUMBER")),
        QCommandLineOption(kNoBackup),
        QCommandLineOption(kReplace),
        QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}),
    };
}

// The options after `command`: every command's and its own flags.
QList<QCommandLineOption> CommandOptions(const Command& command)
{
    QList<QCommandLineOption> options = CommandOptions();
    for (const CommandFlag& flag : command.flags)
        options.append(QCommandLineOption(QLatin1String(flag.name), QString(),
                                          flag.valueName == nullptr ? QString() : QLatin1String(flag.valueName)));
    return options;
}

// The options before the command.
QList<QCommandLineOption> ProgramOptions()
{
    return CommandOptions() << QCommandLineOption(kVersion);
}

// `mode` says whether options may follow the first positional argument (the command's part) or
// not (the program's part, which ends at the command).
bool Parse(QCommandLineParser& parser, const QList<QCommandLineOption>& options, const QStringList& arguments,
           Mode mode)
{
    // "-game DIR" reads as "--game DIR"; "-h" is the one short name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(mode);
    parser.addOptions(options);
    return parser.parse(QStringList{QStringLiteral("velmaro-cli")} + arguments);
}

// "game" for "--game", "-game" and "--game=DIR"; empty for an argument that is no option.
QString OptionName(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
        return QString();
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

// The arguments before "--", where options stand.
QStringList OptionPart(const QStringList& arguments)
{
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    return end < 0 ? arguments : arguments.first(end);
}

// The argument, as typed, of the option called `name`.
QString AsTyped(const QString& name, const QStringList& arguments)
{
    for (const QString& argument : OptionPart(arguments)) {
        if (OptionName(argument) == name)
            return argument;
    }
    return QStringLiteral("--") + name;
}

// A value given to an option that takes none ("--replace=yes"), as typed.
std::optional<QString> FlagWithValue(const QStringList& arguments, const QList<QCommandLineOption>& options)
{
    const QStringList part = OptionPart(arguments);
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QString name = OptionName(part.at(i));
        const bool assigned = part.at(i).contains(QLatin1Char('='));
        for (const QCommandLineOption& option : options) {
            if (!option.names().contains(name))
                continue;
            if (option.valueName().isEmpty() && assigned)
                return part.at(i);
            if (!option.valueName().isEmpty() && !assigned)
                ++i; // its value
        }
    }
    return std::nullopt;
}

// Qt's parser words its faults in English only: this names the argument at fault in the
// language chosen. An option unknown to `command` (the program when nullptr) is followed by the
// usage; the one other fault left is a value missing at the end of the line.
UsageError Fault(const QCommandLineParser& parser, const QStringList& arguments,
                 const QList<QCommandLineOption>& options, const Command* command)
{
    const QStringList unknownNames = parser.unknownOptionNames();
    const std::optional<QString> unknown =
        unknownNames.isEmpty() ? FlagWithValue(arguments, options) : AsTyped(unknownNames.front(), arguments);
    if (unknown)
        return UsageError(Cli::tr("unknown option %1").arg(*unknown), UsageError::Form::CommandLine, command);
    return UsageError(Cli::tr("%1 needs a value").arg(arguments.back()));
}

// The code page --code-page names (the last one given); nothing without the option.
std::optional<formats::CodePage> ChosenCodePage(const QCommandLineParser& program, const QCommandLineParser& command)
{
    const QStringList values = program.values(kCodePage) + command.values(kCodePage);
    std::optional<formats::CodePage> codePage;
    for (const QString& value : values) {
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        codePage = isNumber ? formats::CodePageOfNumber(number) : std::nullopt;
        if (!codePage)
            throw UsageError(Cli::tr("--code-page must be 1250, 1251 or 1252, not \"%1\"").arg(value));
    }
    return codePage;
}

// The options of both parts: an option given on both sides counts as given, the later --game
// (or --code-page) wins, as a second one before the command does.
Settings ReadSettings(const QCommandLineParser& program, const QCommandLineParser& command,
                      std::span<const CommandFlag> flags)
{
    const QCommandLineParser& game = command.isSet(kGame) ? command : program;
    Settings settings;
    settings.codePage = ChosenCodePage(program, command);
    settings.gameGiven = game.isSet(kGame);
    settings.gameDir = game.value(kGame);
    settings.backups = !program.isSet(kNoBackup) && !command.isSet(kNoBackup);
    settings.replace = program.isSet(kReplace) || command.isSet(kReplace);
    for (const CommandFlag& flag : flags) {
        if (flag.value == nullptr)
            settings.*flag.setting = command.isSet(QLatin1String(flag.name));
        else if (command.isSet(QLatin1String(flag.name)))
            settings.*flag.value = command.value(QLatin1String(flag.name));
    }
    return settings;
}

// The command's part of the line: its options and its arguments.
CommandLine ReadCommandPart(const Command& command, const QCommandLineParser& program)
{
    const QStringList arguments = program.positionalArguments().mid(1);
    QCommandLineParser parser;
    const QList<QCommandLineOption> options = CommandOptions(command);
    if (!Parse(parser, options, arguments, QCommandLineParser::ParseAsOptions))
        throw Fault(parser, arguments, options, &command);
    if (parser.isSet(kHelp))
        return {CommandLine::Action::ShowCommandHelp, &command, {}, {}};
    const qsizetype given = parser.positionalArguments().size();
    if (given < command.argumentCount || (given > command.argumentCount && !command.moreArguments))
        throw UsageError(ShortUsage(command));
    return {CommandLine::Action::Run, &command, parser.positionalArguments(),
            ReadSettings(program, parser, command.flags)};
}

} // namespace

i18n::Language ChosenLanguage(const QStringList& arguments)
{
    // Faults of the line are found later, and said in the language read here.
    QCommandLineParser parser;
    Parse(parser, ProgramOptions(), arguments, QCommandLineParser::ParseAsOptions);
    i18n::Language language = i18n::Language::English;
    for (const QString& value : parser.values(kLang)) {
        if (value == QLatin1String("de"))
            language = i18n::Language::German;
        else if (value == QLatin1String("fr"))
            language = i18n::Language::French;
        else if (value == QLatin1String("en"))
            language = i18n::Language::English;
        else // not translated: no language has been chosen
            throw UsageError(QStringLiteral("--lang must be de, en or fr, not \"%1\"").arg(value));
    }
    return language;
}

CommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser program;
    if (!Parse(program, ProgramOptions(), arguments, QCommandLineParser::ParseAsPositionalArguments))
        throw Fault(program, arguments, ProgramOptions(), nullptr);
    if (program.isSet(kHelp))
        return {CommandLine::Action::ShowUsage, nullptr, {}, {}};
    if (program.isSet(kVersion))
        return {CommandLine::Action::ShowVersion, nullptr, {}, {}};
    const QStringList words = program.positionalArguments();
    if (words.isEmpty())
        throw UsageError(Cli::tr("no command given"), UsageError::Form::CommandLine);
    const Command* command = FindCommand(words.front());
    if (command == nullptr)
        throw UsageError(Cli::tr("unknown command \"%1\"").arg(words.front()), UsageError::Form::CommandLine);
    return ReadCommandPart(*command, program);
}

} // namespace velmaro::cli
