#include "cli.h"

#include "car_package.h"
#include "formats/cp1252.h"
#include "game/game_directory.h"
#include "game/game_tables.h"
#include "game/platform.h"
#include "game/platform_files.h"
#include "operations/edit_journal.h"
#include "operations/edits.h"
#include "operations/file_store.h"
#include "operations/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <optional>
#include <string>
#include <utility>

namespace velmaro::cli {

namespace {

// The texts' context for the translators (lupdate reads `Cli::tr`).
class Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// The usage text in the language chosen; command and option names stay as they are.
QString Usage()
{
    //: Begins the usage; the program's synopsis follows on the same line.
    const QString usage = Cli::tr("usage:");
    const QString indent(usage.size(), QLatin1Char(' '));
    QStringList lines = {
        usage + QStringLiteral(" velmaro-cli [--game DIR] [--lang de|en|fr] COMMAND [ARGS] [--no-backup] [--replace]"),
        indent + QStringLiteral(" velmaro-cli --version | --help"),
        Cli::tr("commands:"),
    };
    const std::pair<const char*, QString> commands[] = {
        {"check", Cli::tr("which tables the game directory holds")},
        {"list cars|vehicles|manufacturers|texts", QString()},
        {"add-car PACKAGE.json", Cli::tr("install the car a car package describes; with --replace it may\n"
                                         "replace files in models/ and maps/ that hold other content")},
        {"delete-car CAR", Cli::tr("remove a car, by its number or its exact name")},
        {"add-manufacturer NAME", Cli::tr("add a manufacturer to the car-selection menu")},
    };
    constexpr qsizetype kDescriptionColumn = 29;
    for (const auto& [form, description] : commands) {
        QString line = QStringLiteral("  ") + QLatin1String(form);
        if (!description.isEmpty()) {
            const QStringList parts = description.split(QLatin1Char('\n'));
            line = line.leftJustified(kDescriptionColumn - 1) + QLatin1Char(' ') + parts.front();
            for (qsizetype i = 1; i < parts.size(); ++i)
                line += QLatin1Char('\n') + QString(kDescriptionColumn, QLatin1Char(' ')) + parts.at(i);
        }
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Raised for bad arguments: the message is printed and the command ends with exit code 2.
struct UsageError {
    QString message;
    bool showUsage = false; // the usage follows the message
};

class Output {
public:
    Output(std::FILE* out, std::FILE* err)
        : m_out(out)
        , m_err(err)
    {
    }

    // Prints UTF-8 text as it is; a NUL inside a table text is printed too.
    void line(const std::string& text) const { write(m_out, text + '\n'); }
    void line(const QString& text) const { line(text.toStdString()); }
    void error(const QString& text) const { write(m_err, text.toStdString() + '\n'); }

    // A table text (code page 1252) as UTF-8.
    static std::string table(std::string_view text) { return formats::Cp1252ToUtf8(text); }

private:
    static void write(std::FILE* stream, const std::string& text)
    {
        if (platform::WriteToConsole(stream, text))
            return;
        std::fwrite(text.data(), 1, text.size(), stream);
        std::fflush(stream);
    }

    std::FILE* m_out;
    std::FILE* m_err;
};

struct Options {
    QString gameDir;
    bool gameGiven = false;
    bool backups = true;
    bool replace = false;
    bool help = false;
    bool version = false;
    QStringList words; // the command and its arguments
};

bool TakesValue(const QString& option)
{
    return option == QLatin1String("--game") || option == QLatin1String("--lang");
}

// The language --lang asks for (the last one given), read before anything else so that every
// later message, usage errors included, is built in it. English without --lang.
operations::Language LanguageOption(const QStringList& arguments)
{
    operations::Language language = operations::Language::English;
    for (qsizetype i = 0; i + 1 < arguments.size() && arguments.at(i) != QLatin1String("--"); ++i) {
        if (!TakesValue(arguments.at(i)))
            continue;
        const QString value = arguments.at(++i);
        if (arguments.at(i - 1) != QLatin1String("--lang"))
            continue;
        if (value == QLatin1String("de"))
            language = operations::Language::German;
        else if (value == QLatin1String("fr"))
            language = operations::Language::French;
        else if (value == QLatin1String("en"))
            language = operations::Language::English;
        else // not translated: no language has been chosen
            throw UsageError{QStringLiteral("--lang must be de, en or fr, not \"%1\"").arg(value)};
    }
    return language;
}

// Everything but the language, which LanguageOption() has read.
Options ParseOptions(const QStringList& arguments)
{
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (TakesValue(argument)) {
            if (i + 1 >= arguments.size())
                throw UsageError{Cli::tr("%1 needs a value").arg(argument)};
            const QString value = arguments.at(++i);
            if (argument == QLatin1String("--game")) {
                options.gameDir = value;
                options.gameGiven = true;
            }
        } else if (argument == QLatin1String("--no-backup")) {
            options.backups = false;
        } else if (argument == QLatin1String("--replace")) {
            options.replace = true;
        } else if (argument == QLatin1String("--help") || (argument == QLatin1String("-h") && options.words.isEmpty())) {
            // `COMMAND --help` too.
            options.help = true;
        } else if (argument == QLatin1String("--version") && options.words.isEmpty()) {
            options.version = true;
        } else if (argument == QLatin1String("--")) {
            options.words.append(arguments.mid(i + 1));
            break;
        } else if (argument.startsWith(QLatin1String("--")) && options.words.isEmpty()) {
            throw UsageError{Cli::tr("unknown option %1").arg(argument), true};
        } else {
            options.words.append(argument);
        }
    }
    if (options.words.isEmpty() && !options.help && !options.version)
        throw UsageError{Cli::tr("no command given"), true};
    return options;
}

void RequireArguments(const QStringList& words, qsizetype count, const char* form)
{
    if (words.size() != count + 1)
        throw UsageError{Cli::tr("usage:") + QStringLiteral(" velmaro-cli ") + QLatin1String(form)};
}

class Session {
public:
    Session(const Options& options, const Output& output)
        : m_options(options)
        , m_output(output)
    {
    }

    int run()
    {
        const QString& command = m_options.words.front();
        if (command == QLatin1String("check")) {
            RequireArguments(m_options.words, 0, "check");
            return check();
        }
        if (command == QLatin1String("list")) {
            RequireArguments(m_options.words, 1, "list cars|vehicles|manufacturers|texts");
            return list(m_options.words.at(1));
        }
        if (command == QLatin1String("add-car")) {
            RequireArguments(m_options.words, 1, "add-car PACKAGE.json");
            return addCar(m_options.words.at(1));
        }
        if (command == QLatin1String("delete-car")) {
            RequireArguments(m_options.words, 1, "delete-car CAR");
            return deleteCar(m_options.words.at(1));
        }
        if (command == QLatin1String("add-manufacturer")) {
            RequireArguments(m_options.words, 1, "add-manufacturer NAME");
            return addManufacturer(m_options.words.at(1));
        }
        throw UsageError{Cli::tr("unknown command \"%1\"").arg(command), true};
    }

private:
    // Runs the directory check on --game or the game's registry entry.
    void checkDirectory()
    {
        QString dir = m_options.gameDir;
        if (!m_options.gameGiven) {
            dir = QString::fromStdString(platform::ReadRegistryGameDir());
            if (dir.isEmpty() || !game::GameDirectory::HasTablesFolder(dir))
                throw UsageError{
                    Cli::tr("no game directory given (--game DIR) and none found in the game's registry entry")};
        }
        if (dir.isEmpty())
            throw UsageError{Cli::tr("--game needs a directory")};
        m_directory.check(QDir::toNativeSeparators(QDir(dir).absolutePath()));
        // An edit that was cut off is undone before anything else looks at the tables.
        if (!m_directory.gameDir().isEmpty()) {
            operations::DiskFileStore store;
            const operations::RecoveryReport report = operations::RecoverInterruptedEdit(store, m_directory.gameDir());
            if (report.found)
                m_output.error(operations::DescribeRecovery(report));
        }
    }

    int check()
    {
        checkDirectory();
        m_output.line("language\t" + Output::table(m_directory.languageCode()));
        // The folder as found: --game made absolute, or the registry's.
        m_output.line(QStringLiteral("directory\t") + m_directory.gameDir());
        for (const game::TableCheck& table : m_directory.tableChecks())
            m_output.line(table.relativePath + QLatin1Char('\t')
                          + (table.present ? QStringLiteral("present") : QStringLiteral("missing")));
        if (!m_directory.loadEnabled() && !QFileInfo(m_directory.versionPath()).isFile())
            m_output.error(Cli::tr("%1 holds no tables/version.txt").arg(m_directory.gameDir()));
        return m_directory.loadEnabled() ? kSuccess : kNotLoadable;
    }

    // Loads the tables as the window's load does; nothing when they do not load.
    std::optional<game::GameTables> load()
    {
        checkDirectory();
        if (!m_directory.loadEnabled()) {
            for (const game::TableCheck& table : m_directory.tableChecks()) {
                if (table.required && !table.present) {
                    const QString fileName = table.relativePath.section(QLatin1Char('/'), -1);
                    const operations::Message message = operations::LoadErrorMessage(fileName);
                    m_output.error(message.text);
                    m_output.error(Cli::tr("%1 is missing in %2").arg(table.relativePath, m_directory.gameDir()));
                    return std::nullopt;
                }
            }
            m_output.error(Cli::tr("%1 holds no tables/version.txt, so the tables cannot be loaded")
                               .arg(m_directory.gameDir()));
            return std::nullopt;
        }
        game::LoadResult result = game::LoadGameTables(m_directory.paths(), m_directory.languageCode(),
                                                       m_directory.presence().manufacturerMenu);
        if (result.error) {
            const operations::Message message =
                operations::LoadErrorMessage(QString::fromStdString(Output::table(result.error->fileName)));
            m_output.error(message.text);
            m_output.error(result.error->reason);
            return std::nullopt;
        }
        return std::move(result.tables);
    }

    int list(const QString& what)
    {
        static const QStringList kinds = {QStringLiteral("cars"), QStringLiteral("vehicles"),
                                          QStringLiteral("manufacturers"), QStringLiteral("texts")};
        if (!kinds.contains(what))
            throw UsageError{Cli::tr("list what? cars, vehicles, manufacturers or texts, not \"%1\"").arg(what)};
        const auto tables = load();
        if (!tables)
            return kFailed;
        const auto numbered = [&](std::size_t number, const std::string& text) {
            m_output.line(std::to_string(number) + '\t' + Output::table(text));
        };
        if (what == QLatin1String("cars")) {
            for (std::size_t k = 0; k < tables->cars.size(); ++k)
                numbered(k + 1, tables->cars[k]);
        } else if (what == QLatin1String("vehicles")) {
            for (std::size_t k = 0; k < tables->vehicles.size(); ++k)
                numbered(k + 1, tables->vehicles[k].displayName);
        } else if (what == QLatin1String("manufacturers")) {
            for (std::size_t k = 0; k < tables->manufacturerItems.size(); ++k)
                numbered(k + 1, tables->manufacturerItems[k]);
        } else {
            const auto& entries = tables->texts.entries;
            for (std::size_t k = 0; k < entries.size(); ++k)
                m_output.line(std::to_string(k + 1) + '\t' + std::to_string(entries[k].id) + '\t'
                              + Output::table(entries[k].text));
        }
        return kSuccess;
    }

    // Prints the outcome of an edit as the window's message boxes would show it.
    int report(const operations::EditResult& result, const operations::Message& success,
               const operations::Message& failure, const QString& notDoneIntro)
    {
        if (result.succeeded) {
            m_output.line(success.text);
            if (!result.filesNotDone.isEmpty()) {
                m_output.error(notDoneIntro);
                for (const QString& file : result.filesNotDone)
                    m_output.error(QStringLiteral("  ") + file);
            }
            return kSuccess;
        }
        m_output.error(failure.text);
        m_output.error(result.reason);
        for (const QString& copy : result.keptSafetyCopies)
            m_output.error(Cli::tr("The safety copy %1 was kept: put it back over its table by hand.").arg(copy));
        return kFailed;
    }

    static QString Text(const std::string& text) { return QString::fromStdString(Output::table(text)); }

    int addCar(const QString& packagePath)
    {
        const auto tables = load();
        if (!tables)
            return kFailed;
        operations::AddCarRequest request;
        try {
            request = ReadCarPackage(packagePath, *tables);
        } catch (const PackageError& error) {
            throw UsageError{error.message()};
        }
        request.createBackups = m_options.backups;
        request.replaceAll = m_options.replace;
        operations::DiskFileStore store;
        const operations::EditResult result = operations::AddCar(*tables, request, store);
        const QString car = Text(result.carName);
        const QString maker = Text(result.manufacturerName);
        if (!result.unapprovedReplacements.isEmpty()) {
            // Refused before anything changed, as a bad package is.
            m_output.error(operations::CarNotAddedMessage(car, maker).text);
            m_output.error(Cli::tr("These files exist with other content and would be replaced; run again with "
                                   "--replace to replace them:"));
            for (const QString& file : result.unapprovedReplacements)
                m_output.error(QStringLiteral("  ") + QDir::toNativeSeparators(file));
            return kBadUsage;
        }
        const int status = report(result, operations::CarAddedMessage(car, maker),
                                  operations::CarNotAddedMessage(car, maker),
                                  Cli::tr("These files could not be copied:"));
        if (!result.pictureNotCopiedFrom.isEmpty())
            m_output.error(Cli::tr("The preview picture could not be copied from %1.")
                               .arg(QDir::toNativeSeparators(result.pictureNotCopiedFrom)));
        return status;
    }

    int deleteCar(const QString& reference)
    {
        const auto tables = load();
        if (!tables)
            return kFailed;
        if (!operations::CanDeleteCar(*tables))
            throw UsageError{Cli::tr("the game holds only one car, and the last car cannot be deleted")};
        std::size_t number = 0;
        bool isNumber = false;
        const auto parsed = reference.toULongLong(&isNumber);
        if (isNumber) {
            if (parsed < 1 || parsed > tables->cars.size())
                throw UsageError{Cli::tr("there is no car number %1 (1 to %n are listed)", nullptr,
                                             static_cast<int>(tables->cars.size()))
                                         .arg(reference)};
            number = static_cast<std::size_t>(parsed);
        } else {
            //: The start of "%1 \"%2\" holds a character the game cannot store (...)" (CarPackage).
            const std::string name = ToCp1252(reference, Cli::tr("the car name"));
            const auto count = std::count(tables->cars.begin(), tables->cars.end(), name);
            if (count == 0)
                throw UsageError{Cli::tr("no car is listed as \"%1\"").arg(reference)};
            if (count > 1)
                throw UsageError{Cli::tr("%n cars are listed as \"%1\"; name the car by its number", nullptr,
                                         static_cast<int>(count))
                                     .arg(reference)};
            number = static_cast<std::size_t>(std::find(tables->cars.begin(), tables->cars.end(), name)
                                              - tables->cars.begin())
                + 1;
        }
        operations::DiskFileStore store;
        const operations::EditResult result = operations::DeleteCar(*tables, {number, m_options.backups}, store);
        const QString car = Text(result.carName);
        return report(result, operations::CarRemovedMessage(car), operations::CarNotRemovedMessage(car),
                      Cli::tr("These files could not be removed or renamed:"));
    }

    int addManufacturer(const QString& nameArgument)
    {
        //: The start of "%1 \"%2\" holds a character the game cannot store (...)" (CarPackage).
        const std::string name = ToCp1252(nameArgument, Cli::tr("the manufacturer name"));
        if (const auto problem = operations::ManufacturerNameProblem(name))
            throw UsageError{*problem};
        const auto tables = load();
        if (!tables)
            return kFailed;
        if (!operations::CanAddManufacturer(*tables))
            throw UsageError{Cli::tr("the manufacturer menu already holds %n manufacturers; it has room for 32", nullptr,
                                     static_cast<int>(tables->manufacturerList.size()))};
        if (const auto problem = operations::ManufacturerNameProblem(*tables, name))
            throw UsageError{*problem};
        operations::DiskFileStore store;
        const operations::EditResult result = operations::AddManufacturer(*tables, {name, m_options.backups}, store);
        return report(result, operations::ManufacturerAddedMessage(nameArgument),
                      operations::ManufacturerNotAddedMessage(nameArgument), QString());
    }

    const Options& m_options;
    const Output& m_output;
    game::GameDirectory m_directory;
};

} // namespace

int Run(const QStringList& arguments, std::FILE* out, std::FILE* err)
{
    const Output output(out, err);
    try {
        if (!operations::UseLanguage(LanguageOption(arguments))) {
            // Not translated: it says that the translation is not there.
            output.error(QStringLiteral("the translation could not be loaded; messages follow in English"));
        }
        const Options options = ParseOptions(arguments);
        if (options.help) {
            output.line(Usage());
            return kSuccess;
        }
        if (options.version) {
            output.line(QStringLiteral("velmaro-cli " VELMARO_VERSION));
            return kSuccess;
        }
        return Session(options, output).run();
    } catch (const UsageError& error) {
        output.error(QStringLiteral("velmaro-cli: ") + error.message);
        if (error.showUsage)
            output.error(Usage());
        return kBadUsage;
    } catch (const PackageError& error) {
        output.error(QStringLiteral("velmaro-cli: ") + error.message());
        return kBadUsage;
    }
}

} // namespace velmaro::cli
