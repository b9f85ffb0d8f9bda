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

QStringList Import(const QString& source, const QStringList& more = {})
{
    return QStringList{QStringLiteral("import-cars"), source} + more;
}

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
    std::vector<std::string> states(12, "installed");
    states.insert(states.end(), {"new", "files missing", "new"});
    for (const QString& source : {mod.path(), mod.zip("Sport Pack/")}) {
        SCOPED_TRACE(source.toStdString());
        const CliRun run = Cli(game, Import(source));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, Listing(states));
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(DifferingFiles(Snapshot(game.root()), before), std::vector<std::string>{});
}

TEST(CliImportCars, RefusesACarItCannotImportNamingItAndChangesNothing)
{
    const SampleFolder game;
    const TableMod mod;
    test_support::TableModOptions more;
    more.manufacturers = 16;
    const TableMod moreManufacturers(more);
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
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const CliRun run = Cli(game, test.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.out, "");
        for (const std::string& named : test.named)
            EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
    }
    EXPECT_EQ(DifferingFiles(Snapshot(game.root()), before), std::vector<std::string>{});
}
