/*
 * Checks that loading a sample game folder gives its cars, vehicles, manufacturers and texts, and
 * that each way a table can be unusable fails the load with an error naming that table's file.
 * Each test builds a fresh SampleFolder, sometimes with changed options or damaged files, calls
 * load(), and inspects either LoadResult::tables or LoadResult::error. The read-only test forks,
 * so that the load can run without root privileges while the test process keeps them.
 */
#include "formats/bytes.h"
#include "formats/textdb.h"
#include "game/game_tables.h"
#include "sample_game.h"
#include "support/sample_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace velmaro;
using namespace velmaro::game;
namespace fs = std::filesystem;

namespace {

using test_support::ReadBytes;
using test_support::SampleFolder;
using test_support::WriteBytes;

// Each table file below tables/ paired with the Table its load error must report. The manufacturer
// menu is not listed because the folder still loads without it, as
// WithoutTheManufacturerMenuFileEverythingElseLoads shows.
const std::pair<const char*, Table> kTables[] = {
    {"carcyclopedia.def", Table::CarCyclopedia}, {"carindex.def", Table::CarIndex}, {"textdb_en.def", Table::TextDb},
    {"vehicles.bin", Table::Vehicles},           {"menu.def", Table::MenuDef},
};

} // namespace

TEST(Load, TheSampleFolderGivesItsCarsVehiclesAndManufacturers)
{
    // The same checks run on both record layouts. With longRecords, the car index and encyclopedia
    // records are each 4 bytes longer: 168 and 204 instead of 164 and 200.
    for (const bool longRecords : {false, true}) {
        sample::SampleGameOptions options;
        options.longRecords = longRecords;
        const SampleFolder folder(options);
        const LoadResult result = folder.load();
        // The failure message dereferences error, which is only reached when tables is empty.
        ASSERT_TRUE(result.tables.has_value()) << result.error->reason.toStdString();
        const GameTables& tables = *result.tables;

        EXPECT_EQ(tables.carIndexRecordSize, longRecords ? 168U : 164U);
        EXPECT_EQ(tables.carCyclopediaRecordSize, longRecords ? 204U : 200U);
        // Sample cars are numbered from 1, so car k sits at index k - 1.
        ASSERT_EQ(tables.cars.size(), options.cars);
        for (std::size_t k = 1; k <= options.cars; ++k)
            EXPECT_EQ(tables.cars[k - 1], sample::SampleDisplayName(k));

        // Vehicles of cars appear under the car's name, the others under their own.
        ASSERT_EQ(tables.vehicles.size(), options.cars + options.extraVehicles);
        // The first vehicle belongs to car 1, so its name is car 1's model name and its display
        // name is car 1's display name.
        EXPECT_EQ(tables.vehicles[0].name, sample::SampleModelName(1));
        EXPECT_EQ(tables.vehicles[0].displayName, sample::SampleDisplayName(1));
        EXPECT_EQ(tables.vehicles.back().displayName, tables.vehicles.back().name);

        ASSERT_EQ(tables.manufacturerList.size(), options.manufacturers);
        EXPECT_EQ(tables.manufacturerList.front(), sample::SampleManufacturerName(1));
        // The manufacturer items match the manufacturer list entry for entry.
        EXPECT_EQ(tables.manufacturerItems, tables.manufacturerList);

        EXPECT_EQ(tables.texts.entries.back().id, formats::textdb::kClosingTextId);
        // The sizes recorded at load equal the files' sizes on disk.
        EXPECT_EQ(tables.carIndexSize, fs::file_size(folder.table("carindex.def")));
        // The bytes the load kept, for an edit to compare the tables with, are the files' own.
        for (const QString& path : {tables.paths.carCyclopedia, tables.paths.carIndex, tables.paths.textDb,
                                    tables.paths.vehicles, tables.paths.menuDef, tables.paths.manufacturerMenu}) {
            // loadedContent is empty for a file the load did not read, as version.txt shows below.
            const auto kept = tables.loadedContent(path);
            ASSERT_TRUE(kept) << path.toStdString();
            const formats::Bytes file = ReadBytes(path.toStdString());
            EXPECT_TRUE(std::equal(kept->begin(), kept->end(), file.begin(), file.end())) << path.toStdString();
        }
        EXPECT_FALSE(tables.loadedContent(tables.paths.gameDir + QStringLiteral("tables/version.txt")));
        EXPECT_EQ(tables.carModels.front(), sample::SampleModelName(1));
        EXPECT_EQ(tables.carModels.size(), tables.cars.size());
        EXPECT_EQ(tables.manufacturerMenuSize, fs::file_size(folder.table("menu/selectcarmanufacturer.mnu")));
    }
}

TEST(Load, WithoutTheManufacturerMenuFileEverythingElseLoads)
{
    sample::SampleGameOptions options;
    options.manufacturerMenu = false;
    const LoadResult result = SampleFolder(options).load();
    ASSERT_TRUE(result.tables.has_value());
    EXPECT_EQ(result.tables->manufacturerMenuSize, 0U);
    EXPECT_FALSE(result.tables->manufacturerMenuPresent);
}

TEST(Load, ATruncatedMissingOrFolderTableIsNamedByItsFileName)
{
    // Three damages per table: cut to two thirds, removed, or replaced by a directory of the same
    // name. Each must fail and name that file.
    for (const auto& [name, table] : kTables) {
        for (const char* damage : {"truncated", "missing", "folder"}) {
            const SampleFolder folder;
            const fs::path path = folder.table(name);
            if (damage == std::string("truncated")) {
                formats::Bytes data = ReadBytes(path);
                // Keeps two thirds of the bytes; for example, a 300-byte file becomes 200 bytes.
                data.resize(data.size() * 2 / 3);
                WriteBytes(path, data);
            } else {
                fs::remove(path);
                if (damage == std::string("folder"))
                    fs::create_directory(path);
            }
            const LoadResult result = folder.load();
            ASSERT_FALSE(result.tables.has_value()) << name << " " << damage;
            EXPECT_EQ(result.error->table, table) << name << " " << damage;
            EXPECT_EQ(result.error->fileName, name);
            EXPECT_FALSE(result.error->reason.isEmpty());
        }
    }
}

TEST(Load, ATextDatabaseWithoutEntriesDoesNotLoad)
{
    const SampleFolder folder;
    formats::Bytes data = ReadBytes(folder.table("textdb_en.def"));
    // Writes 0 as a 32-bit value at offset 0, which leaves the database without entries, so the
    // load must refuse it with Table::TextDb.
    formats::PutI32(data, 0, 0);
    WriteBytes(folder.table("textdb_en.def"), data);
    const LoadResult result = folder.load();
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->table, Table::TextDb);
}

// Cuts at every length and overwritten bytes of every table: test_hostile_tables.cpp.

// Root may write any file, so when the tests run as root the load runs in a child process that
// has given up root and owns the folder.
TEST(Load, AReadOnlyTableFailsToLoadAndTheReasonSaysWhy)
{
    const SampleFolder folder;
    // The user and group id of nobody, which takes over the folder when the test runs as root.
    constexpr uid_t kNobody = 65534;
    const bool asRoot = getuid() == 0;
    if (asRoot) {
        ASSERT_EQ(chown(folder.root().c_str(), kNobody, kNobody), 0);
        for (const auto& entry : fs::recursive_directory_iterator(folder.root()))
            ASSERT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    // Makes vehicles.bin read-only for everyone, so the load must refuse it and say that it needs
    // reading and writing.
    fs::permissions(folder.table("vehicles.bin"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // The child reports through its exit code, whose meanings are listed in the final expectation,
    // so that dropping root never touches the test process.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // setgid comes before setuid because, once root is given up, the process can no longer
        // change its group.
        if (asRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(10);
        const LoadResult result = folder.load();
        if (!result.error)
            _exit(11);
        if (result.error->table != Table::Vehicles)
            _exit(12);
        _exit(result.error->reason.contains(QStringLiteral("reading and writing")) ? 0 : 13);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit codes other than 0 tell which step failed, as the message spells out.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: could not drop root, 11: loaded, 12: other table, 13: reason";
}

TEST(Load, CarTablesThatDoNotMatchEachOtherAreRefused)
{
    // Two donors whose car index cannot match the default encyclopedia: one with only 11 cars, and
    // one with the long record layout.
    sample::SampleGameOptions fewerCars;
    fewerCars.cars = 11;
    sample::SampleGameOptions longRecords;
    longRecords.longRecords = true;
    for (const sample::SampleGameOptions& other : {fewerCars, longRecords}) {
        const SampleFolder folder;
        const SampleFolder donor(other);
        // Only carindex.def comes from the donor, so it disagrees with the folder's
        // carcyclopedia.def. The error falls on the car index, and its reason names the
        // encyclopedia.
        fs::copy_file(donor.table("carindex.def"), folder.table("carindex.def"), fs::copy_options::overwrite_existing);
        const LoadResult result = folder.load();
        ASSERT_TRUE(result.error.has_value());
        EXPECT_EQ(result.error->table, Table::CarIndex);
        EXPECT_TRUE(result.error->reason.contains(QStringLiteral("carcyclopedia.def")));
    }
}
