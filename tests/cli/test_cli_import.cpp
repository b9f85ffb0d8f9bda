// velmaro-cli import-cars: the cars of a mod that ships whole tables, listed, refused or imported
// into a game that has some of them already, and undone.

#include "cli_run.h"

#include "support/sample_folder.h"
#include "support/table_mod.h"

#include <gtest/gtest.h>

using namespace velmaro;
using namespace cli_test;
using test_support::DifferingFiles;
using test_support::SampleFolder;
using test_support::Snapshot;
using test_support::TableMod;

namespace {

// Builds the import-cars arguments: the command, the source path, then any car numbers, names or
// options in the order given.
QStringList Import(const QString& source, const QStringList& more = {})
{
    return QStringList{QStringLiteral("import-cars"), source} + more;
}

// The exact listing expected on stdout: one tab-separated line a car, numbered from 1, with its
// display name and the state at the same index. Numbers up to 12 use the sample game's names;
// later ones are built, so 15 states end with "15\tSample Car 15\tnew\n".
std::string Listing(const std::vector<std::string>& states)
{
    std::string listing;
    for (std::size_t k = 1; k <= states.size(); ++k) {
        const std::string name = k <= 12 ? sample::SampleDisplayName(k) : "Sample Car " + std::to_string(k);
        listing += std::to_string(k) + '\t' + name + '\t' + states[k - 1] + '\n';
    }
    return listing;
}

} // namespace

TEST(CliImportCars, ListsTheSourcesCarsWithTheirStatesAndChangesNothing)
{
    const SampleFolder game;
    const TableMod mod;
    const auto before = Snapshot(game.root());
    // The mod's cars 1 to 12 are the sample game's own. Of 13 to 15, car 14 is listed as lacking
    // files.
    std::vector<std::string> states(12, "installed");
    states.insert(states.end(), {"new", "files missing", "new"});
    // The mod is read once as a folder and once as a zip built by TableMod; the listing must be
    // identical for both.
    for (const QString& source : {mod.path(), mod.zip("Sport Pack/")}) {
        SCOPED_TRACE(source.toStdString());
        const CliRun run = Cli(game, Import(source));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, Listing(states));
        EXPECT_EQ(run.err, "");
    }
    // Listing only reads: after both runs, every game file matches the snapshot taken before them.
    EXPECT_EQ(DifferingFiles(Snapshot(game.root()), before), std::vector<std::string>{});
}

TEST(CliImportCars, RefusesACarItCannotImportNamingItAndChangesNothing)
{
    const SampleFolder game;
    const TableMod mod;
    // A second mod whose tables list 16 manufacturers, so that its car 13 can belong to one the
    // game's menu does not hold.
    test_support::TableModOptions more;
    more.manufacturers = 16;
    const TableMod moreManufacturers(more);
    // Each case gives a label for the trace, the full arguments, and words that must all appear in
    // stderr. "car 1 " ends in a space so that it cannot match "car 13".
    const struct {
        const char* what;
        QStringList arguments;
        std::vector<std::string> named;
    } cases[] = {
        {"no such number", Import(mod.path(), {"13", "99"}), {"\"99\""}},
        {"no such name", Import(mod.path(), {"sample car 13"}), {"\"sample car 13\""}},
        {"installed", Import(mod.path(), {"13", "Harrow Special"}), {"car 1 ", "installed", "vlx_car01"}},
        {"files missing", Import(mod.path(), {"14"}), {"car 14 ", "colour model"}},
        {"named twice", Import(mod.path(), {"13", "Sample Car 13"}), {"car 13 ", "twice"}},
        {"a manufacturer the game lacks",
         Import(moreManufacturers.path(), {"13"}),
         {"car 13 ", "Marlow", "--manufacturer"}},
        {"a manufacturer not listed", Import(mod.path(), {"13", "--manufacturer", "40"}), {"40"}},
        {"a source without tables", Import(QString::fromStdString(game.root().string() + "/maps"), {"1"}), {"tables"}},
    };
    const auto before = Snapshot(game.root());
    // Every case exits with 2 and prints nothing on stdout, even when other cars named are
    // importable: in the first case car 13 is fine, yet 99 alone refuses the whole run.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const CliRun run = Cli(game, test.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.out, "");
        for (const std::string& named : test.named)
            EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
    }
    // One snapshot taken before all the cases, so no refused run may change any file.
    EXPECT_EQ(DifferingFiles(Snapshot(game.root()), before), std::vector<std::string>{});
}

// Cars 13 and 15 into a game that has cars 1 to 12 already: one edit, one success line a car,
// then `undo` puts every file back byte for byte.
TEST(CliImportCars, ImportsTheCarsNamedInOneEditThatUndoTakesBack)
{
    const SampleFolder game;
    const TableMod mod;
    const auto before = Snapshot(game.root());
    // Cars are named by number ("13") or by display name ("Sample Car 15"), and from a zip this
    // time.
    const CliRun run = Cli(game, Import(mod.zip(), {"13", "Sample Car 15", "--no-backup"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "The car \"Sample Car 13\" was added to the manufacturer \"Harrow\" successfully.\n"
              "The car \"Sample Car 15\" was added to the manufacturer \"Castellane\" successfully.\n");
    // Car 15's explosion model names a texture neither folder has: said, and left out.
    EXPECT_NE(run.err.find("car 15 \"Sample Car 15\": the texture VLX_FIRE.BMP"), std::string::npos) << run.err;

    const CliRun cars = Cli(game, {QStringLiteral("list"), QStringLiteral("cars")});
    // The mod's car 15 becomes the game's car 14: imported cars are numbered on from the game's
    // last car, in import order, not by their number in the mod.
    EXPECT_NE(cars.out.find("\n13\tSample Car 13\n14\tSample Car 15\n"), std::string::npos) << cars.out;
    const CliRun files = Cli(game, {QStringLiteral("list"), QStringLiteral("cars"), QStringLiteral("--files")});
    // Car 15's picture is renamed to car14.bmp, the new number, while its explosion model keeps
    // the name vlx_car15.4ds.
    for (const char* file :
         {"13\tmodel\tmodels/vlx_car1301.4ds", "13\tpicture\tmaps/car13.bmp", "13\ttexture\tmaps/vlx_car13a.bmp",
          "14\texplosion model\tmodels/vlx_car15.4ds", "14\tpicture\tmaps/car14.bmp"})
        EXPECT_NE(files.out.find(file), std::string::npos) << file << " in\n" << files.out;
    // The listing now finds them installed.
    EXPECT_NE(Cli(game, Import(mod.path())).out.find("13\tSample Car 13\tinstalled\n"), std::string::npos);

    // The import is recorded as a single edit, which is why one undo must restore every file.
    const CliRun history = Cli(game, {QStringLiteral("history")});
    EXPECT_NE(history.out.find("imported 2 cars from"), std::string::npos) << history.out;
    const CliRun undone = Cli(game, {QStringLiteral("undo")});
    EXPECT_EQ(undone.exitCode, 0) << undone.err;
    // After undo, every file matches the snapshot from before the import, the tables and the added
    // files alike.
    EXPECT_EQ(DifferingFiles(Snapshot(game.root()), before), std::vector<std::string>{});
}

TEST(CliImportCars, AManufacturerGivenStandsInForOneTheGameLacks)
{
    const SampleFolder game;
    test_support::TableModOptions options;
    options.manufacturers = 16;
    const TableMod mod(options);
    // The manufacturer is given by name here. In the refusal case a number that is not listed (40)
    // is refused.
    const CliRun run = Cli(game, Import(mod.path(), {"13", "--manufacturer", "Everly"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "The car \"Sample Car 13\" was added to the manufacturer \"Everly\" successfully.\n");
}

// A file of the game with other content is replaced only with --replace, as add-car's are.
TEST(CliImportCars, ReplacesAFileOfOtherContentOnlyWhenAsked)
{
    const SampleFolder game;
    const TableMod mod;
    // The mod's chrome texture gets content other than that of the game's file of the same name,
    // which car 1 uses.
    WriteText(mod.file("maps/vlx_chrome.bmp"), "the mod's own chrome");
    const auto before = Snapshot(game.root());
    const CliRun refused = Cli(game, Import(mod.path(), {"13"}));
    EXPECT_EQ(refused.exitCode, 2) << refused.err;
    EXPECT_EQ(refused.out, "");
    // stderr names the clashing file and the installed car that uses it, here car 1.
    EXPECT_NE(refused.err.find("vlx_chrome.bmp (used by: " + sample::SampleDisplayName(1)), std::string::npos)
        << refused.err;
    EXPECT_EQ(DifferingFiles(Snapshot(game.root()), before), std::vector<std::string>{});

    const CliRun replaced = Cli(game, Import(mod.path(), {"13", "--replace"}));
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    // With --replace, the game's file now holds the mod's bytes.
    EXPECT_EQ(test_support::ReadBytes(game.root() / "maps/vlx_chrome.bmp"), formats::ToBytes("the mod's own chrome"));
}
