/*
 * Tests AddCar, DeleteCar and AddManufacturer on generated sample folders. They read the changed
 * tables back byte by byte at fixed record offsets and check the model, texture and picture files
 * copied, renamed or removed in models/ and maps/. Refused requests must leave the whole folder
 * snapshot unchanged. The sweep tests replay each edit with a FailingFileStore failing one step at
 * a time, or two chosen steps. They then check that the tables are whole or the edit finished, and
 * that kept safety copies are undone by RecoverInterruptedEdit. FileSteps reads the same store's
 * call log to count each table's reads and each file's writes.
 */
#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/menu.h"
#include "formats/textdb.h"
#include "formats/vehicles.h"
#include "operations/edits.h"
#include "operations/edit_transaction.h"
#include "support/failing_file_store.h"
#include "support/sample_folder.h"
#include "support/small_car.h"

#include <gtest/gtest.h>

#include <bit>

using namespace velmaro;
using namespace velmaro::formats;
using namespace velmaro::operations;
using test_support::DifferingFiles;
using test_support::FailingFileStore;
using test_support::ReadBytes;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

// Two colours, so the colour-to-file numbering can be checked. The silver colour has two textures
// and the red one has one, and both colours bring a file named shared.tga from different folders
// to show which copy wins.
AddCarRequest TwoColourCar(const SampleFolder& folder)
{
    AddCarRequest request;
    request.carName = "Vesper Coupe";
    request.modelName = "vesper";
    // The install test expects the value 32 at record offset 128 for this position.
    request.manufacturer = 5;
    // Zero-based. In the install test, properties taken from propertiesOf = 2 match the record at
    // 3 * rc, since the record at index i + 1 belongs to car i.
    request.propertiesOf = 2;
    request.carData = {"130 km/h", "6 cylinders", "", "", "", ""};
    request.properties = {Drive::FourWheel, Steering::Rear, Handbrake::Front, false, Exhaust::Flames};
    request.colours = {
        {"Silver",
         folder.sourceFile("vesper_silver.4ds", "silver model"),
         {folder.sourceFile("vesper_a.bmp", "silver a"), folder.sourceFile("shared.tga", "silver shared")}},
        {"Red", folder.sourceFile("vesper_red.4ds", "red model"), {folder.sourceFile("red/shared.tga", "red shared")}},
    };
    request.explosionModelFile = folder.sourceFile("vesper_x.4ds", "explosion");
    request.preview = PreviewSource::OwnFile;
    request.previewFile = folder.sourceFile("vesper.bmp", "picture");
    // Likewise zero-based: shadowModelOf = 1 matches the shadow field of the record at 2 * rc.
    request.shadowModelOf = 1;
    return request;
}

std::map<std::string, Bytes> Tables(const SampleFolder& folder)
{
    // Copies tables/ into a map of its own, so callers can erase entries from it.
    std::map<std::string, Bytes> tables;
    for (const auto& [name, content] : Snapshot(folder.root() / "tables"))
        tables[name] = content;
    return tables;
}

std::map<std::string, Bytes> TablesWithoutBackups(const SampleFolder& folder)
{
    // Backups are dropped because an edit that succeeds after a failed step, or one that simply
    // finishes, may leave them while the before state has none.
    auto tables = Tables(folder);
    std::erase_if(tables, [](const auto& file) { return file.first.ends_with(".bak"); });
    return tables;
}

bool NoSafetyCopies(const SampleFolder& folder)
{
    // A .vlx anywhere under the root counts as a safety copy. The first one found ends the scan.
    for (const auto& [name, content] : Snapshot(folder.root()))
        if (name.ends_with(".vlx"))
            return false;
    return true;
}

std::string Text(const TextTable& texts, std::uint32_t id)
{
    // Text ids in the table are signed while the ids read from records are unsigned, so the id is
    // cast before comparing.
    for (const TextEntry& entry : texts.entries)
        if (entry.id == static_cast<std::int32_t>(id))
            return std::string(entry.text);
    // A marker string instead of an exception, so a wrong id shows up as a readable mismatch in
    // the EXPECT output.
    return "<missing>";
}

} // namespace

TEST(AddCar, InstallsTheCarInEveryTableAndCopiesItsFiles)
{
    const SampleFolder folder;
    const game::GameTables before = folder.loaded();
    DiskFileStore store;
    const EditResult result = AddCar(before, TwoColourCar(folder), store);
    ASSERT_TRUE(result.succeeded) << result.reason.toStdString();
    // Every copied or removed car file went through, and none was reported as left undone.
    EXPECT_TRUE(result.filesNotDone.isEmpty());
    EXPECT_TRUE(NoSafetyCopies(folder));

    const game::GameTables after = folder.loaded();
    ASSERT_EQ(after.cars.size(), before.cars.size() + 1);
    EXPECT_EQ(after.cars.back(), "Vesper Coupe");
    EXPECT_EQ(after.vehicles.back().displayName, "Vesper Coupe");

    const Bytes cyclopedia = ReadBytes(folder.table("carcyclopedia.def"));
    const Bytes index = ReadBytes(folder.table("carindex.def"));
    // rc and ri are the cyclopedia and index record sizes. The new car is car n and sits at record
    // n in both files, so its cyclopedia record starts at n * rc.
    const std::size_t rc = after.carCyclopediaRecordSize;
    const std::size_t ri = after.carIndexRecordSize;
    const std::size_t n = after.cars.size();
    const std::size_t record = n * rc;
    // The first ri bytes of the new cyclopedia record must equal the new car's whole index record
    // at n * ri.
    EXPECT_TRUE(std::equal(index.begin() + static_cast<std::ptrdiff_t>(n * ri),
                           index.begin() + static_cast<std::ptrdiff_t>((n + 1) * ri),
                           cyclopedia.begin() + static_cast<std::ptrdiff_t>(record)));
    EXPECT_EQ(LoadLe32(&cyclopedia[record + 128]), 32); // manufacturer position 5
    // The 32-byte name field at +32 holds the model name plus ".i3d", padded with NULs.
    EXPECT_EQ(StripTrailingNuls(ToString(ByteSpan(cyclopedia).subspan(record + 32, 32))), "vesper.i3d");
    // The shadow model of car 2, the car-data text and the colours in the text database.
    EXPECT_EQ(ToString(ByteSpan(cyclopedia).subspan(record + 64, 32)),
              ToString(ByteSpan(cyclopedia).subspan(2 * rc + 64, 32)));
    // Fields past ri belong to the cyclopedia alone.
    EXPECT_EQ(cyclopedia[record + ri], 3);
    // The six car-data lines are joined with '~': "130 km/h", "6 cylinders" and four empty strings
    // give "130 km/h~6 cylinders~~~~", five separators.
    EXPECT_EQ(Text(after.texts, static_cast<std::uint32_t>(LoadLe32(&cyclopedia[record + ri + 32]))),
              "130 km/h~6 cylinders~~~~");
    // The colour names are stored as text ids at +12 and +16, in request order.
    EXPECT_EQ(Text(after.texts, static_cast<std::uint32_t>(LoadLe32(&cyclopedia[record + ri + 12]))), "Silver");
    EXPECT_EQ(Text(after.texts, static_cast<std::uint32_t>(LoadLe32(&cyclopedia[record + ri + 16]))), "Red");
    EXPECT_EQ(LoadLe32(&cyclopedia[record + ri + 20]), 0);
    // The new texts go in before the closing entry, which must stay last.
    EXPECT_EQ(after.texts.entries.back().id, textdb::kClosingTextId);
    // Car properties come from the template: the record of the third vehicle's car.
    EXPECT_TRUE(std::equal(cyclopedia.begin() + static_cast<std::ptrdiff_t>(record + 132),
                           cyclopedia.begin() + static_cast<std::ptrdiff_t>(record + ri),
                           cyclopedia.begin() + static_cast<std::ptrdiff_t>(3 * rc + 132)));

    const Bytes vehicles = ReadBytes(folder.table("vehicles.bin"));
    const VehicleTable table = ReadVehicleNames(vehicles);
    // The vehicle record is located through the parsed table's offset rather than by searching for
    // a name.
    const std::size_t v = table.records.back().offset;
    EXPECT_EQ(table.records.back().name, "vesper");
    EXPECT_EQ(vehicles[v + 428], 0x01);
    // Offset 1571 is the last byte of a 1572-byte record. The short-template test below relies on
    // that size.
    EXPECT_EQ(vehicles[v + 1571], 0x15);

    const fs::path maps = folder.root() / "maps";
    const fs::path models = folder.root() / "models";
    // Model files are the model name plus two digits per colour: colour 0 gives vesper00.4ds and
    // colour 1 gives vesper11.4ds. The explosion model takes the bare name.
    EXPECT_EQ(ToString(ReadBytes(models / "vesper00.4ds")), "silver model");
    EXPECT_EQ(ToString(ReadBytes(models / "vesper11.4ds")), "red model");
    EXPECT_EQ(ToString(ReadBytes(models / "vesper.4ds")), "explosion");
    // The picture is named by the new car's position in the car list, not by its model name.
    EXPECT_EQ(ToString(ReadBytes(maps / "car13.bmp")), "picture");
    EXPECT_EQ(ToString(ReadBytes(maps / "shared.tga")), "silver shared"); // colour 1 wins
}

TEST(AddCar, ARequestThatCannotWorkIsRefusedBeforeAnythingChanges)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    const auto before = Snapshot(folder.root());
    // Each case breaks one field of an otherwise valid request. Every refusal must come with a
    // reason and leave the whole folder, backups included, untouched.
    const std::pair<const char*, std::function<void(AddCarRequest&)>> cases[] = {
        {"model name with a slash", [](AddCarRequest& r) { r.modelName = "../evil"; }},
        {"model name too long", [](AddCarRequest& r) { r.modelName = std::string(29, 'm'); }},
        {"model name ending in a dot", [](AddCarRequest& r) { r.modelName = "car."; }},
        {"car name too long", [](AddCarRequest& r) { r.carName = std::string(33, 'c'); }},
        {"missing texture", [](AddCarRequest& r) { r.colours[1].textureFiles = {QStringLiteral("/nonexistent.bmp")}; }},
        {"missing explosion model", [](AddCarRequest& r) { r.explosionModelFile.clear(); }},
        {"no colour", [](AddCarRequest& r) { r.colours.clear(); }},
        {"vehicle out of range", [](AddCarRequest& r) { r.propertiesOf = 99; }},
    };
    // Each case starts again from a fresh request, so a change never carries over into the next
    // case.
    for (const auto& [what, change] : cases) {
        AddCarRequest request = TwoColourCar(folder);
        change(request);
        DiskFileStore store;
        const EditResult result = AddCar(tables, request, store);
        EXPECT_FALSE(result.succeeded) << what;
        EXPECT_FALSE(result.reason.isEmpty()) << what;
        EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{}) << what;
    }
}

TEST(AddCar, ATemplateRecordTooShortForThePropertiesIsRefused)
{
    sample::SampleGameOptions options;
    // Each sample vehicle record is this size, so the last byte, at offset 1571, is the one the
    // properties need.
    options.vehicleRecordSize = 1572;
    const SampleFolder folder(options);
    // The last vehicle record ends two bytes before its exhaust byte.
    Bytes vehicles = ReadBytes(folder.table("vehicles.bin"));
    const VehicleTable table = ReadVehicleNames(vehicles);
    const std::size_t last = table.records.back().offset;
    // The record size minus 1570. For a 1572-byte record, cut is 2, which leaves a 1570-byte
    // record.
    const std::size_t cut = table.records.back().size - 1570;
    // The record's first four bytes hold its length and are lowered by the same cut, so the table
    // still parses and its last record simply ends early.
    PutU32(vehicles, last, static_cast<std::uint32_t>(LoadLe32(&vehicles[last])) - static_cast<std::uint32_t>(cut));
    // The cut record is the last in the file, so dropping the file's tail removes exactly its
    // missing bytes.
    vehicles.resize(vehicles.size() - cut);
    test_support::WriteBytes(folder.table("vehicles.bin"), vehicles);
    const game::GameTables tables = folder.loaded();
    const auto before = Snapshot(folder.root());

    AddCarRequest request = TwoColourCar(folder);
    // The short last vehicle becomes the template.
    request.propertiesOf = tables.vehicles.size() - 1;
    DiskFileStore store;
    const EditResult result = AddCar(tables, request, store);
    EXPECT_FALSE(result.succeeded);
    // The reason must name the 1572 bytes that the properties need.
    EXPECT_TRUE(result.reason.contains(QStringLiteral("1572")));
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

TEST(DeleteCar, RemovesTheCarFromEveryTableAndRenumbersTheLaterPictures)
{
    const SampleFolder folder;
    const fs::path maps = folder.root() / "maps";
    // A picture extra for car 3, which is deleted with it.
    test_support::WriteBytes(maps / "car03b.tga", ToBytes("extra of car 3"));
    // A picture extra for car 5. It must no longer exist under the 05 number once car 5 moves
    // down.
    test_support::WriteBytes(maps / "car05b.tga", ToBytes("extra of car 5"));
    // car030.bmp is not car 3's picture name plus a suffix, so it must survive.
    test_support::WriteBytes(maps / "car030.bmp", ToBytes("not car 3"));
    const game::GameTables before = folder.loaded();
    const Bytes textDb = ReadBytes(folder.table(folder.textDbName()));
    const Bytes car5 = ReadBytes(maps / "car05.bmp");
    const Bytes car11 = ReadBytes(maps / "car11.bmp");
    // Car 12 has no picture, so renumbering must skip a missing file.
    ASSERT_FALSE(fs::exists(maps / "car12.bmp")); // not every car has a picture

    DiskFileStore store;
    const EditResult result = DeleteCar(before, {3, false}, store);
    ASSERT_TRUE(result.succeeded) << result.reason.toStdString();
    EXPECT_EQ(result.carName, sample::SampleDisplayName(3));
    EXPECT_TRUE(NoSafetyCopies(folder));

    const game::GameTables after = folder.loaded();
    std::vector<std::string> expected = before.cars;
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(after.cars, expected);
    EXPECT_EQ(after.vehicles.size(), before.vehicles.size() - 1);
    // The text database is not rewritten by a delete: its bytes stay identical.
    EXPECT_EQ(ReadBytes(folder.table(folder.textDbName())), textDb);
    // carindex.def shrinks by exactly one record.
    EXPECT_EQ(fs::file_size(folder.table("carindex.def")), before.carIndexSize - before.carIndexRecordSize);

    EXPECT_FALSE(fs::exists(maps / "car03b.tga"));
    EXPECT_FALSE(fs::exists(maps / "car05b.tga"));
    EXPECT_TRUE(fs::exists(maps / "car030.bmp"));
    // Every picture numbered above 3 moves down by one: car05 becomes car04 and car11 becomes
    // car10, and the old car11 name is gone.
    EXPECT_EQ(ReadBytes(maps / "car04.bmp"), car5);
    EXPECT_EQ(ReadBytes(maps / "car10.bmp"), car11);
    EXPECT_FALSE(fs::exists(maps / "car11.bmp"));
    // Car 3 brought its own explosion model; its model files go with it.
    EXPECT_FALSE(fs::exists(folder.root() / "models" / (sample::SampleModelName(3) + ".4ds")));
    EXPECT_FALSE(fs::exists(folder.root() / "models" / (sample::SampleModelName(3) + "00.4ds")));
    // A finished delete leaves no carindex backup.
    EXPECT_FALSE(fs::exists(folder.root() / "tables" / "carindex.bak"));
}

TEST(DeleteCar, KeepsModelFilesAnotherCarStillUsesAndLeavesCar100Alone)
{
    sample::SampleGameOptions options;
    // With 101 cars, the picture numbers reach three digits.
    options.cars = 101;
    const SampleFolder folder(options);
    // Car 10 gets car 11's model name; car 7 car 6's explosion model, in other letter case.
    Bytes index = ReadBytes(folder.table("carindex.def"));
    // Record i of carindex starts at i * r. The model name is at the start of the record and the
    // explosion name at +32.
    const std::size_t r = carindex::kShortRecordSize;
    // Car 10 now shares car 11's model name in capitals, so the model files are compared without
    // regard to letter case.
    PutNameField(index, 10 * r, "VLX_CAR11");
    // Car 7 now uses car 6's explosion model.
    PutNameField(index, 7 * r + 32, "VLX_CAR06.i3d");
    test_support::WriteBytes(folder.table("carindex.def"), index);
    const fs::path maps = folder.root() / "maps";
    const fs::path models = folder.root() / "models";
    test_support::WriteBytes(maps / "car100.bmp", ToBytes("car 100"));

    DiskFileStore store;
    ASSERT_TRUE(DeleteCar(folder.loaded(), {10, false}, store).succeeded);
    // Car 11 still uses this model name, so its first model file stays after car 10 is deleted.
    EXPECT_TRUE(fs::exists(models / "vlx_car1100.4ds"));
    // A three-digit picture is renumbered too: car100.bmp becomes car99.bmp.
    EXPECT_EQ(ToString(ReadBytes(maps / "car99.bmp")), "car 100");

    ASSERT_TRUE(fs::exists(models / "vlx_car06.4ds"));
    // After the first delete, car 7 still points at the VLX_CAR06 explosion model.
    ASSERT_TRUE(DeleteCar(folder.loaded(), {6, false}, store).succeeded);
    // Car 7 still uses the explosion model, so it is kept, while car 6's colour model goes.
    EXPECT_TRUE(fs::exists(models / "vlx_car06.4ds"));
    EXPECT_FALSE(fs::exists(models / "vlx_car0600.4ds"));
}

TEST(DeleteCar, FindsTheVehicleRecordByWalkingNotBySearchingBytes)
{
    const SampleFolder folder;
    // Vehicle 1's body mentions car 4's model name; a byte search would cut the wrong record.
    Bytes vehicles = ReadBytes(folder.table("vehicles.bin"));
    const std::string model = sample::SampleModelName(4);
    // Offset 8 + 4 + 100 places car 4's model name inside vehicle 1's body bytes.
    std::copy(model.begin(), model.end(), vehicles.begin() + 8 + 4 + 100);
    test_support::WriteBytes(folder.table("vehicles.bin"), vehicles);
    const game::GameTables tables = folder.loaded();

    DiskFileStore store;
    ASSERT_TRUE(DeleteCar(tables, {4, false}, store).succeeded);
    const VehicleTable after = ReadVehicleNames(ReadBytes(folder.table("vehicles.bin")));
    std::vector<std::string> names;
    for (const auto& record : after.records)
        names.push_back(record.name);
    // Vehicle 1 must still be there exactly once, and car 4's record must be the one removed.
    EXPECT_EQ(std::count(names.begin(), names.end(), sample::SampleModelName(1)), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), model), 0);
}

TEST(AddManufacturer, LandsAtTheMenuSlotForItsPosition)
{
    struct Case {
        std::size_t manufacturers;
        float x, y;
    };
    // The expected menu slot for each starting count: 17 gives (0, 455), 18 gives (210, 30) and 31
    // gives (210, 355).
    for (const Case& c : {Case{17, 0, 455}, Case{18, 210, 30}, Case{31, 210, 355}}) {
        sample::SampleGameOptions options;
        options.manufacturers = c.manufacturers;
        const SampleFolder folder(options);
        const game::GameTables before = folder.loaded();
        DiskFileStore store;
        const EditResult result = AddManufacturer(before, {"Quenby", true}, store);
        ASSERT_TRUE(result.succeeded) << result.reason.toStdString();
        // A successful AddManufacturer leaves menu.bak behind, and the other tests' backup filters
        // have to allow for it.
        EXPECT_TRUE(fs::exists(folder.table("menu.bak")));

        const game::GameTables after = folder.loaded();
        ASSERT_EQ(after.manufacturerList.size(), c.manufacturers + 1);
        EXPECT_EQ(after.manufacturerList.back(), "Quenby");
        const Bytes mnu = ReadBytes(folder.table("menu/selectcarmanufacturer.mnu"));
        // The new item's fields are read from a fixed position measured from the end of the file,
        // 3 * 32 bytes back.
        const std::size_t item = mnu.size() - 3 * 32;
        EXPECT_EQ(std::bit_cast<float>(LoadLe32(&mnu[item + 8])), c.x);
        EXPECT_EQ(std::bit_cast<float>(LoadLe32(&mnu[item + 12])), c.y);
        // The menu's item count must match the new list length.
        EXPECT_EQ(MnuItemCount(mnu), static_cast<std::int64_t>(c.manufacturers + 1));
    }

    sample::SampleGameOptions full;
    // With 32 manufacturers, one more is refused and nothing in the folder changes.
    full.manufacturers = 32;
    const SampleFolder folder(full);
    const auto before = Snapshot(folder.root());
    DiskFileStore store;
    EXPECT_FALSE(AddManufacturer(folder.loaded(), {"Quenby", true}, store).succeeded);
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

// Every single file step of every edit is made to fail in turn: the edit either completes or
// leaves every table as it was, with no safety copy behind, unless putting a table back failed.
TEST(FailureSweep, EveryFailingStepLeavesTheTablesWholeOrTheEditDone)
{
    using Edit = std::function<EditResult(const SampleFolder&, const game::GameTables&, FileStore&)>;
    // Unlike kEdits in the crash tests, there is no delete with unused textures here.
    const std::pair<const char*, Edit> edits[] = {
        {"add car",
         [](const SampleFolder& f, const game::GameTables& t, FileStore& s) { return AddCar(t, TwoColourCar(f), s); }},
        {"delete car",
         [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
             return DeleteCar(t, {3, true}, s);
         }},
        {"add manufacturer",
         [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
             return AddManufacturer(t, {"Quenby", true}, s);
         }},
        {"import cars",
         [](const SampleFolder& f, const game::GameTables& t, FileStore& s) {
             return AddCars(t, test_support::SmallCars(f), QStringLiteral("mod.zip"), s);
         }},
    };
    for (const auto& [name, edit] : edits) {
        int steps = 0;
        // k counts file steps from 1, and the loop ends at the first k that the edit never
        // reaches.
        for (int k = 1;; ++k) {
            const SampleFolder folder;
            const game::GameTables tables = folder.loaded();
            const auto before = TablesWithoutBackups(folder);
            FailingFileStore store({k});
            const EditResult result = edit(folder, tables, store);
            // No step failed, so this was a clean run. It must succeed, and its k - 1 is the
            // number of steps swept.
            if (!store.failed()) {
                ASSERT_TRUE(result.succeeded) << name;
                steps = k - 1;
                break;
            }
            if (result.succeeded)
                continue; // a car file that could not be copied or removed, or a leftover copy
            EXPECT_FALSE(result.reason.isEmpty()) << name << " step " << k;
            // With no kept safety copies, the failure must leave the tables as before and no .vlx
            // behind. Kept copies wait for recovery, which the next test covers.
            if (result.keptSafetyCopies.isEmpty()) {
                EXPECT_EQ(DifferingFiles(TablesWithoutBackups(folder), before), std::vector<std::string>{})
                    << name << " step " << k;
                EXPECT_TRUE(NoSafetyCopies(folder)) << name << " step " << k;
            }
        }
        // More than ten steps shows that the sweep really covered the edit.
        EXPECT_GT(steps, 10) << name;
        std::cout << name << ": " << steps << " file steps swept\n";
    }
}

TEST(FailureSweep, TablesThatCannotBePutBackKeepTheirSafetyCopiesUntilTheFolderIsOpenedAgain)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    const auto before = TablesWithoutBackups(folder);
    // A clean run on another folder gives the order of the steps.
    FailingFileStore dryRun;
    {
        const SampleFolder scratch;
        ASSERT_TRUE(AddManufacturer(scratch.loaded(), {"Quenby", false}, dryRun).succeeded);
    }
    // Finds the step at which the .mnu file is written.
    const int lastWrite = dryRun.stepOf(QStringLiteral("writeFile"), QStringLiteral(".mnu"));
    ASSERT_GT(lastWrite, 0);
    // The .mnu cannot be written, and then the text database cannot be put back.
    FailingFileStore store({lastWrite, lastWrite + 1});
    const EditResult result = AddManufacturer(tables, {"Quenby", false}, store);
    ASSERT_FALSE(result.succeeded);
    // The call at this log position must be replaceFile, the step that puts the text database
    // back.
    EXPECT_EQ(store.log()[static_cast<std::size_t>(lastWrite)].call, QStringLiteral("replaceFile"));
    // Only the text database's safety copy is kept, and it stays on disk for the next opening of
    // the folder.
    ASSERT_EQ(result.keptSafetyCopies.size(), 1);
    EXPECT_TRUE(result.keptSafetyCopies.front().endsWith(QStringLiteral("textdb_en.vlx")));
    EXPECT_TRUE(fs::exists(result.keptSafetyCopies.front().toStdString()));
    EXPECT_TRUE(result.reason.contains(QStringLiteral("opened next")));

    // A second edit is refused while the first is not undone.
    DiskFileStore disk;
    // Refused because the kept safety copy still stands in the folder.
    EXPECT_FALSE(AddManufacturer(tables, {"Other", false}, disk).succeeded);

    // Recovery restores the text database from its kept copy, which brings the tables back to the
    // before state.
    const RecoveryReport report = RecoverInterruptedEdit(disk, tables.paths.gameDir);
    EXPECT_TRUE(report.found);
    EXPECT_TRUE(report.completed);
    EXPECT_EQ(DifferingFiles(TablesWithoutBackups(folder), before), std::vector<std::string>{});
}

// An edit reads each table once and writes each file it changes once: the safety copy and the
// backup, then the new table.
TEST(FileSteps, EachTableIsReadOnceAndEachFileWrittenOnce)
{
    const std::pair<const char*, std::function<EditResult(const SampleFolder&, const game::GameTables&, FileStore&)>>
        edits[] = {
            {"add car",
             [](const SampleFolder& f, const game::GameTables& t, FileStore& s) {
                 return AddCar(t, TwoColourCar(f), s);
             }},
            {"delete car",
             [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
                 return DeleteCar(t, {3, true}, s);
             }},
            {"add manufacturer",
             [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
                 return AddManufacturer(t, {"Quenby", true}, s);
             }},
            {"import cars",
             [](const SampleFolder& f, const game::GameTables& t, FileStore& s) {
                 return AddCars(t, test_support::SmallCars(f), QStringLiteral("mod.zip"), s);
             }},
        };
    for (const auto& [name, edit] : edits) {
        const SampleFolder folder;
        const game::GameTables tables = folder.loaded();
        FailingFileStore store;
        ASSERT_TRUE(edit(folder, tables, store).succeeded) << name;
        std::map<QString, int> reads;
        std::map<QString, int> writes;
        // Reads count readTable, readFile and the source of each copyFile. Writes count writeFile
        // and the target of each copyFile.
        for (const auto& step : store.log()) {
            if (step.call == QLatin1String("readTable") || step.call == QLatin1String("readFile"))
                ++reads[step.path];
            if (step.call == QLatin1String("copyFile"))
                ++reads[step.source];
            if (step.call == QLatin1String("writeFile") || step.call == QLatin1String("copyFile"))
                ++writes[step.path];
        }
        // Each of the six tables is read at most once. A table the edit does not touch counts as
        // zero reads.
        for (const QString& table : {tables.paths.carCyclopedia, tables.paths.carIndex, tables.paths.textDb,
                                     tables.paths.vehicles, tables.paths.menuDef, tables.paths.manufacturerMenu}) {
            EXPECT_LE(reads.count(table) != 0 ? reads.at(table) : 0, 1) << name << " reads " << table.toStdString();
        }
        for (const auto& [path, count] : writes) {
            // Every written path except the journal is written exactly once.
            if (!path.endsWith(QLatin1String(kJournalName))) {
                EXPECT_EQ(count, 1) << name << " writes " << path.toStdString();
            }
        }
        // The journal is written exactly three times, once for each of the protecting, writing and
        // finishing phases.
        EXPECT_EQ(writes[JournalPath(tables.paths.gameDir)], 3) << name; // protecting, writing, finishing
    }
}
