/*
 * Drives velmaro-cli through the Cli helper against a sample game folder and checks its exit code,
 * standard output and standard error. The kHelpCases table pairs each command with its synopsis
 * and, for most, a line of its German help. The first test runs every command's help in several
 * placements and in German. It then compares the commands it covered with those the program's
 * usage lists, so a command listed in the usage without a table row fails, and so does a row the
 * usage does not list. The later tests check that an unknown option is refused with exit code 2
 * before any file changes, and that the program's options and "--" work on either side of the
 * command.
 */
#include "cli_run.h"

#include "support/sample_folder.h"

#include <set>
#include <sstream>

#include <gtest/gtest.h>

using namespace velmaro;
using namespace cli_test;
using test_support::DifferingFiles;
using test_support::SampleFolder;
using test_support::Snapshot;

namespace {

// Takes the text up to the first newline; with no newline, find returns npos and substr keeps the
// whole text, so "abc" gives "abc" and "" gives "".
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// The commands the program's usage lists: the first word of each line indented by two blanks.
std::set<std::string> UsageCommands(const std::string& usage)
{
    // A set, so a command listed twice counts once and the comparison with the covered commands
    // ignores order.
    std::set<std::string> commands;
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) {
        // Only lines indented by exactly two blanks count; a line with a third blank is skipped.
        // For "  list cars|vehicles" the length is find(' ', 2) - 2 = 4, giving "list"; a line
        // with no later blank makes find return npos, and substr then keeps the rest of the line.
        if (line.starts_with("  ") && line[2] != ' ')
            commands.insert(line.substr(2, line.find(' ', 2) - 2));
    }
    return commands;
}

// One row of kHelpCases: the command word as typed, its synopsis, and a German line to look for.
struct HelpCase {
    const char* command;
    // The help's first line after "usage: velmaro-cli [--game DIR] [--lang de|en|fr] [--code-page 1250|1251|1252] ".
    const char* synopsis;
    const char* german; // a line of the German help; nullptr for none to look for
};

// Every command in the program's usage needs a row here, or the comparison at the end of the first
// test fails.
const HelpCase kHelpCases[] = {
    {"check", "check", "welche Tabellen das Spielverzeichnis enthält"},
    {"list", "list cars|vehicles|manufacturers|texts [--files]", nullptr},
    {"add-car", "add-car PACKAGE [--no-backup] [--replace] [--name NAME] [--manufacturer REF] [--properties-of REF]",
     "das Auto installieren, das ein Auto-Paket beschreibt; mit --replace darf es"},
    {"export-car", "export-car CAR OUT [--replace]",
     "ein eingebautes Auto als Auto-Paket schreiben, als Ordner oder als .zip"},
    {"inspect", "inspect PATH",
     "das Auto-Paket ausgeben, das aus einem Paket oder einer einfachen Auto-Mod gelesen wird"},
    {"import-cars", "import-cars SOURCE [CAR...] [--no-backup] [--replace] [--manufacturer REF]",
     "die Autos eines anderen Spielordners oder einer Mod mit ganzen Tabellen auflisten,"},
    {"history", "history", "die Änderungen, die sich rückgängig machen lassen, die neueste zuerst"},
    {"undo", "undo", "die neueste Änderung des Verlaufs rückgängig machen"},
    {"delete-car", "delete-car CAR [--no-backup] [--remove-unused-textures]",
     "ein Auto löschen, über seine Nummer oder seinen genauen Namen"},
    {"add-manufacturer", "add-manufacturer NAME [--no-backup]", "einen Hersteller zum Auto-Auswahlmenü hinzufügen"},
    {"render", "render MODEL OUT [--car CAR] [--maps DIR] [--view side|front|back|top|three-quarter] [--size WxH]",
     "ein .4ds-Modell oder ein eingebautes Auto (--car CAR OUT) in"},
    {"safety-copies", "safety-copies restore|discard",
     "die Tabellen aus zurückgebliebenen Sicherheitskopien zurückholen oder diese entfernen"},
};

} // namespace

// `COMMAND --help` needs no game folder and says nothing else: wherever --help stands after the
// command, and with -h too. --help before the command is the program's help.
TEST(CliHelp, EveryCommandHasItsOwnHelpInTheLanguageChosen)
{
    const SampleFolder folder;
    std::set<std::string> covered;
    for (const HelpCase& c : kHelpCases) {
        const QString command = QLatin1String(c.command);
        // The same help is expected with --help straight after the command, with -h, and with
        // --help after a positional argument, which is not treated as that command's argument.
        const QStringList placements[] = {{command, QStringLiteral("--help")},
                                          {command, QStringLiteral("-h")},
                                          {command, QStringLiteral("an argument"), QStringLiteral("--help")}};
        for (const QStringList& arguments : placements) {
            const CliRun run = Cli(folder, arguments, false);
            // The joined arguments are streamed so a failure names the placement that produced it.
            EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << ": " << run.err;
            EXPECT_EQ(run.err, "") << arguments.join(' ').toStdString();
            EXPECT_EQ(FirstLine(run.out),
                      std::string("usage: velmaro-cli [--game DIR] [--lang de|en|fr] [--code-page 1250|1251|1252] ")
                          + c.synopsis)
                << arguments.join(' ').toStdString();
            // Each command's help also lists the program's own options, with "--game DIR " on a
            // line indented by two blanks.
            EXPECT_NE(run.out.find("\n  --game DIR "), std::string::npos) << run.out;
        }
        // --lang de after --help is still honoured: only the first word changes to "Aufruf", and
        // the synopsis stays word for word the same.
        const CliRun german =
            Cli(folder, {command, QStringLiteral("--help"), QStringLiteral("--lang"), QStringLiteral("de")}, false);
        EXPECT_EQ(FirstLine(german.out),
                  std::string("Aufruf: velmaro-cli [--game DIR] [--lang de|en|fr] [--code-page 1250|1251|1252] ")
                      + c.synopsis);
        // The German line is matched as a whole line, with a newline on each side; "list" has
        // nullptr, so only its synopsis is checked.
        if (c.german != nullptr) {
            EXPECT_NE(german.out.find(std::string("\n") + c.german + "\n"), std::string::npos) << german.out;
        }
        covered.insert(c.command);
    }
    // --help before the command gives the program's help, which is why its first line ends in
    // COMMAND [ARGS] rather than check's synopsis.
    const CliRun usage = Cli(folder, {QStringLiteral("--help"), QStringLiteral("check")}, false);
    EXPECT_EQ(usage.exitCode, 0);
    EXPECT_EQ(FirstLine(usage.out),
              "usage: velmaro-cli [--game DIR] [--lang de|en|fr] [--code-page 1250|1251|1252] COMMAND [ARGS] "
              "[--no-backup] [--replace]");
    // Equality both ways catches a command missing from kHelpCases as well as a row whose command
    // the usage no longer lists.
    EXPECT_EQ(UsageCommands(usage.out), covered) << usage.out;
}

// An option a command does not know is refused with the command's usage, before anything is
// read or changed: "delete-car 1 --force" deletes nothing.
TEST(CliHelp, AnOptionTheCommandDoesNotKnowIsAUsageError)
{
    const SampleFolder folder;
    // Each row gives the arguments, the option as the refusal prints it, and the start of the
    // usage expected after it.
    const struct {
        QStringList arguments;
        const char* option; // as the refusal names it
        const char* usage;  // the start of the usage that follows
    } cases[] = {
        {{QStringLiteral("delete-car"), QStringLiteral("1"), QStringLiteral("--force")}, "--force", "delete-car CAR"},
        {{QStringLiteral("add-manufacturer"), QStringLiteral("-q"), QStringLiteral("Quenby")},
         "-q",
         "add-manufacturer NAME"},
        {{QStringLiteral("add-manufacturer"), QStringLiteral("Quenby"), QStringLiteral("--no-backup=yes")},
         "--no-backup=yes",
         "add-manufacturer NAME"},
        {{QStringLiteral("check"), QStringLiteral("--version")}, "--version", "check"},
        {{QStringLiteral("list"), QStringLiteral("--all"), QStringLiteral("cars")}, "--all", "list "},
    };
    // Taken once before every case, so the check after the loop proves that none of the refused
    // runs changed any file in the folder.
    const auto before = Snapshot(folder.root());
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(' ').toStdString();
        const CliRun run = Cli(folder, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        // The option is named exactly as typed: "--no-backup=yes" is refused whole although
        // --no-backup alone is known, and "-q" is refused even before the name.
        EXPECT_EQ(FirstLine(run.err), std::string("velmaro-cli: unknown option ") + c.option) << what;
        // The usage is searched after a newline, so it must start a later line of the error, not
        // the first.
        EXPECT_NE(run.err.find(
                      std::string("\nusage: velmaro-cli [--game DIR] [--lang de|en|fr] [--code-page 1250|1251|1252] ")
                      + c.usage),
                  std::string::npos)
            << what << ":\n"
            << run.err;
    }
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});

    // The refusal's wording follows --lang de even though --lang comes after the unknown option.
    const CliRun german = Cli(
        folder, {QStringLiteral("check"), QStringLiteral("--force"), QStringLiteral("--lang"), QStringLiteral("de")});
    EXPECT_EQ(german.exitCode, 2);
    EXPECT_EQ(FirstLine(german.err), "velmaro-cli: unbekannte Option --force");
}

// --game, --lang, --no-backup and --replace stand before or after the command; "--" ends the
// options, so that a name may start with a dash.
TEST(CliHelp, TheProgramsOptionsStandOnEitherSideOfTheCommand)
{
    const SampleFolder folder;
    // The folder's path is passed explicitly here, after the command.
    const QString game = QString::fromStdString(folder.root().string());
    const CliRun after = Cli(folder, {QStringLiteral("check"), QStringLiteral("--game"), game}, false);
    EXPECT_EQ(after.exitCode, 0) << after.err;
    // The first line of check's output is the tab-separated "language" line.
    EXPECT_EQ(FirstLine(after.out), "language\ten");

    // Everything after "--" is positional, so "-Quenby-", "--lang" and "de" are three arguments
    // where one is expected.
    const CliRun added = Cli(folder,
                             {QStringLiteral("--no-backup"), QStringLiteral("add-manufacturer"), QStringLiteral("--"),
                              QStringLiteral("-Quenby-"), QStringLiteral("--lang"), QStringLiteral("de")});
    // after "--" even "--lang" is an argument: one too many
    EXPECT_EQ(added.exitCode, 2);
    // The usage error is in English because --lang de stood after "--" and was never read as an
    // option.
    EXPECT_EQ(added.err, "velmaro-cli: usage: velmaro-cli add-manufacturer NAME\n");

    // Here --lang de comes before "--", so it applies, and the dashed name after "--" is taken as
    // the name.
    const CliRun dashed =
        Cli(folder,
            {QStringLiteral("--no-backup"), QStringLiteral("add-manufacturer"), QStringLiteral("--lang"),
             QStringLiteral("de"), QStringLiteral("--"), QStringLiteral("-Quenby-")});
    EXPECT_EQ(dashed.exitCode, 0) << dashed.err;
    EXPECT_EQ(dashed.out, "Der Hersteller „-Quenby-“ wurde erfolgreich hinzugefügt.\n");
    // --no-backup before the command still applies, so no menu.bak is left beside the table.
    EXPECT_FALSE(std::filesystem::exists(folder.table("menu.bak")));
}
