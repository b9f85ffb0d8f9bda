// Several cars added in one edit (an import), and what a request can bring of a car of its own:
// a colour's second model, a whole encyclopedia record.

#include "formats/carcyclopedia.h"
#include "formats/records.h"
#include "formats/textdb.h"
#include "formats/vehicles.h"
#include "operations/edit_history.h"
#include "operations/edits.h"
#include "support/sample_folder.h"
#include "support/small_car.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmaro;
using namespace velmaro::formats;
using namespace velmaro::operations;
using test_support::DifferingFiles;
using test_support::ReadBytes;
using test_support::SampleFolder;
using test_support::SmallCars;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

// Looks up a text by id in the loaded table. Entry ids are signed, so the unsigned id from a
// record is cast before comparing. An absent id gives "<missing>", so a failed expectation shows
// the gap clearly.
std::string Text(const TextTable& texts, std::uint32_t id)
{
    for (const TextEntry& entry : texts.entries)
        if (entry.id == static_cast<std::int32_t>(id))
            return std::string(entry.text);
    return "<missing>";
}

// Returns file content as text, or "<missing>" when the file does not exist, so a comparison
// reports an absent file as such.
std::string Content(const fs::path& file)
{
    return fs::exists(file) ? ToString(ReadBytes(file)) : "<missing>";
}

// Returns encyclopedia record number as a span. Records lie back to back, so with 200-byte
// records, record 3 starts at byte 600. As the checks below use it, the car at index i of cars is
// record i + 1.
ByteSpan CyclopediaRecord(const Bytes& cyclopedia, const game::GameTables& tables, std::size_t number)
{
    return ByteSpan(cyclopedia).subspan(number * tables.carCyclopediaRecordSize, tables.carCyclopediaRecordSize);
}

} // namespace

TEST(AddCars, AddsTheCarsInOrderAfterTheInstalledCarsInOneEdit)
{
    const SampleFolder folder;
    const game::GameTables before = folder.loaded();
    // n is the number of installed cars, so the added cars get numbers n + 1 to n + 3.
    const std::size_t n = before.cars.size();
    DiskFileStore store;
    // SmallCars gives three requests, which are added as one edit whose history names the archive
    // mod.zip.
    const EditResult result = AddCars(before, SmallCars(folder), QStringLiteral("mod.zip"), store);
    ASSERT_TRUE(result.succeeded) << result.reason.toStdString();
    EXPECT_TRUE(result.filesNotDone.isEmpty());
    EXPECT_TRUE(result.pictureNotCopiedFrom.isEmpty());
    // The result names the first added car and its manufacturer, manufacturer 0, whose mask bit is
    // bit 0.
    EXPECT_EQ(result.carName, "Vesper");
    EXPECT_EQ(result.manufacturerName, before.manufacturerItems[0]);

    const game::GameTables after = folder.loaded();
    ASSERT_EQ(after.cars.size(), n + 3);
    EXPECT_EQ(std::vector(after.cars.end() - 3, after.cars.end()),
              (std::vector<std::string>{"Vesper", "Bolt Ace", "Cobalt"}));
    EXPECT_EQ(std::vector(after.carModels.end() - 3, after.carModels.end()),
              (std::vector<std::string>{"vesper", "boltace", "cobalt"}));
    const VehicleTable vehicles = ReadVehicleNames(ReadBytes(folder.table("vehicles.bin")));
    ASSERT_EQ(vehicles.records.size(), before.vehicles.size() + 3);
    EXPECT_EQ(vehicles.records[vehicles.records.size() - 3].name, "vesper");
    EXPECT_EQ(vehicles.records.back().name, "cobalt");
    // Each car's texts: its car data, then its colours; all of them before the closing text.
    EXPECT_EQ(after.texts.entries.size(), before.texts.entries.size() + 2 + 2 + 3);
    EXPECT_EQ(after.texts.entries.back().id, textdb::kClosingTextId);

    const Bytes cyclopedia = ReadBytes(folder.table("carcyclopedia.def"));
    const Bytes index = ReadBytes(folder.table("carindex.def"));
    // The car index record must equal the first ri bytes of the same car's encyclopedia record.
    const std::size_t ri = after.carIndexRecordSize;
    // Expected values per added car, in order. The mask has bit m set for manufacturer m, and Bolt
    // Ace takes car 3's explosion model instead of one of its own.
    const struct {
        std::uint32_t manufacturerMask;
        std::vector<std::string> colours;
        std::string carData;
        std::string explosionModel;
    } expected[] = {
        {1U << 0, {"Silver"}, "~~~~~", "vesper.i3d"},
        {1U << 3, {"Blue"}, "~~~~~", sample::SampleModelName(3) + ".i3d"}, // car 3's
        {1U << 7, {"Green", "Black"}, "210 km/h~~~~~", "cobalt.i3d"},
    };
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Added car k sits at record n + 1 + k, after the installed cars.
        const ByteSpan record = CyclopediaRecord(cyclopedia, after, n + 1 + k);
        EXPECT_TRUE(std::ranges::equal(record.first(ri), ByteSpan(index).subspan((n + 1 + k) * ri, ri)));
        const CarRecord car = ReadRecord<CarRecord>(record);
        EXPECT_EQ(car.displayName.text(), after.cars[n + k]);
        EXPECT_EQ(car.manufacturerMask, expected[k].manufacturerMask);
        EXPECT_EQ(car.explosionModelName.text(), expected[k].explosionModel);
        // The encyclopedia's own fields start right after the car index part, at offset ri.
        const CyclopediaFields fields = ReadRecord<CyclopediaFields>(record, ri);
        // The ASSERT stops the colour loop from reading past the expected names.
        ASSERT_EQ(fields.colourCount, expected[k].colours.size());
        for (std::size_t c = 0; c < fields.colourCount; ++c)
            EXPECT_EQ(Text(after.texts, fields.colourNameTextIds[c]), expected[k].colours[c]);
        EXPECT_EQ(Text(after.texts, fields.carDataTextId), expected[k].carData);
    }

    const fs::path models = folder.root() / "models";
    const fs::path maps = folder.root() / "maps";
    // A model file is the model name plus two digits. The first digit is 0 for a colour's model
    // and 1 for its second model, and the second digit is the colour number. A colour without a
    // second model gets its first model again.
    EXPECT_EQ(Content(models / "vesper00.4ds"), "model");
    EXPECT_EQ(Content(models / "boltace10.4ds"), "bolt model"); // no second model: the first again
    EXPECT_FALSE(fs::exists(models / "boltace.4ds"));           // car 3's explosion model
    EXPECT_EQ(Content(models / "cobalt00.4ds"), "cobalt model");
    EXPECT_EQ(Content(models / "cobalt10.4ds"), "cobalt second model");
    EXPECT_EQ(Content(models / "cobalt11.4ds"), "cobalt black");
    EXPECT_EQ(Content(models / "cobalt.4ds"), "cobalt explosion");
    EXPECT_EQ(Content(maps / "vesper_a.bmp"), "texture"); // both cars' texture, the same bytes
    EXPECT_EQ(Content(maps / "cobalt_a.tga"), "cobalt texture");
    // The pictures by the cars' new numbers.
    EXPECT_EQ(ReadBytes(maps / "car13.bmp"), ReadBytes(maps / "car02.bmp"));
    EXPECT_EQ(ReadBytes(maps / "car14.bmp"), ReadBytes(maps / "car01.bmp"));
    EXPECT_EQ(Content(maps / "car15.bmp"), "cobalt picture");

    // The whole import leaves one history entry, which records the first new car's number and the
    // number of cars.
    const std::vector<HistoryEntry> history = ReadHistory(before.paths.gameDir);
    ASSERT_EQ(history.size(), 1U);
    EXPECT_EQ(history.front().subject.kind, EditKind::ImportCars);
    EXPECT_EQ(history.front().subject.carNumber, n + 1);
    EXPECT_EQ(history.front().subject.carCount, 3U);
    EXPECT_EQ(history.front().subject.name, QStringLiteral("mod.zip"));
}

// One car the edit cannot add refuses them all, naming it, before anything changes.
TEST(AddCars, ACarThatCannotBeAddedRefusesThemAllAndChangesNothing)
{
    const SampleFolder folder;
    // A texture already in maps/ that car 2 would replace; only car 1 agreed to replacements.
    test_support::WriteBytes(folder.root() / "maps" / "bolt_x.bmp", ToBytes("the game's own"));
    const game::GameTables tables = folder.loaded();
    // A snapshot of every file under the folder, compared after each refused case to show that
    // nothing was written.
    const auto before = Snapshot(folder.root());
    const std::string installedModel = sample::SampleModelName(5);
    struct Case {
        const char* what;
        std::function<void(std::vector<AddCarRequest>&)> change;
        const char* said;
    };
    // Each case changes the three valid requests in one way and gives text that the refusal reason
    // must contain. An empty text only requires some reason.
    const Case cases[] = {
        {"no car", [](auto& cars) { cars.clear(); }, ""},
        {"a texture of car 2 missing",
         [](auto& cars) { cars[1].colours[0].textureFiles = {QStringLiteral("/nonexistent/b.bmp")}; },
         "car 2 of 3 \"Bolt Ace\": "},
        {"car 3 with car 1's model name in other letter case", [](auto& cars) { cars[2].modelName = "VESPER"; },
         "car 3 of 3 \"Cobalt\": "},
        {"car 3 with an installed car's model name", [&](auto& cars) { cars[2].modelName = installedModel; },
         "car 3 of 3 \"Cobalt\": "},
        {"an encyclopedia record of another size",
         [&](auto& cars) { cars[1].cyclopediaRecord = Bytes(tables.carCyclopediaRecordSize + 4); }, "car 2 of 3"},
        {"a missing second model",
         [](auto& cars) { cars[0].colours[0].secondModelFile = QStringLiteral("/nonexistent/v1.4ds"); },
         "car 1 of 3 \"Vesper\": "},
        {"two cars writing one texture with different content",
         [&](auto& cars) { cars[2].commonTextures = {folder.sourceFile("c/vesper_a.bmp", "other")}; }, "vesper_a.bmp"},
        {"a replacement only another car agreed to",
         [&](auto& cars) { cars[1].commonTextures = {folder.sourceFile("bolt_x.bmp", "bolt's")}; }, "bolt_x.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh requests for each case, so no change carries over to the next case.
        std::vector<AddCarRequest> cars = SmallCars(folder);
        c.change(cars);
        DiskFileStore store;
        const EditResult result = AddCars(tables, cars, QStringLiteral("mod"), store);
        EXPECT_FALSE(result.succeeded);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_TRUE(result.reason.contains(QString::fromUtf8(c.said))) << result.reason.toStdString();
        // No file differs from the snapshot, and no history was written.
        EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
        EXPECT_TRUE(ReadHistory(tables.paths.gameDir).empty());
    }
}

TEST(AddCars, AReplacementIsAskedForOnceAndApprovedByTheCarWhoseFileReplacesIt)
{
    const SampleFolder folder;
    const fs::path boltX = folder.root() / "maps" / "bolt_x.bmp";
    test_support::WriteBytes(boltX, ToBytes("the game's own"));
    const game::GameTables tables = folder.loaded();
    std::vector<AddCarRequest> cars = SmallCars(folder);
    // Car 1 no longer agrees to every replacement, so each existing file it would overwrite needs
    // an approval.
    cars[0].replaceAll = false;
    cars[1].commonTextures = {folder.sourceFile("bolt_x.bmp", "bolt's")};
    // Car 3 brings car 1's replacement too, from a file of its own with the same bytes.
    cars[2].commonTextures = {folder.sourceFile("c/VLX_CAR01A.BMP", "shared")};

    DiskFileStore store;
    // Lists each existing file that would be overwritten, once, even when two cars write it. Here
    // that is vlx_car01a.bmp, brought by cars 1 and 3, and bolt_x.bmp, brought by car 2.
    const QStringList replaced = FilesAddCarsWouldReplace(tables, cars, store);
    ASSERT_EQ(replaced.size(), 2) << replaced.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(replaced[0].endsWith(QStringLiteral("maps/vlx_car01a.bmp"))) << replaced[0].toStdString();
    EXPECT_TRUE(replaced[1].endsWith(QStringLiteral("maps/bolt_x.bmp"))) << replaced[1].toStdString();

    // Without approvals the edit fails and reports exactly that list.
    const EditResult unasked = AddCars(tables, cars, QStringLiteral("mod"), store);
    EXPECT_FALSE(unasked.succeeded);
    EXPECT_EQ(unasked.unapprovedReplacements, replaced);

    cars[1].approvedReplacements = {replaced[1]};
    // vlx_car01a.bmp is approved only on car 3, whose file with the same bytes is the one written,
    // and this is enough even though car 1 also brings it.
    cars[2].approvedReplacements = {replaced[0]};
    const EditResult approved = AddCars(tables, cars, QStringLiteral("mod"), store);
    ASSERT_TRUE(approved.succeeded) << approved.reason.toStdString();
    EXPECT_EQ(Content(boltX), "bolt's");
    EXPECT_EQ(Content(folder.root() / "maps" / "vlx_car01a.bmp"), "shared");
}

// A car's own parts, in add car and import alike: a colour's second model becomes its NAME1k file,
// and its own encyclopedia record is the one its record starts from.
TEST(AddCar, TakesAColoursSecondModelAndTheCarsOwnEncyclopediaRecord)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    const Bytes cyclopedia = ReadBytes(folder.table("carcyclopedia.def"));
    const std::size_t rc = tables.carCyclopediaRecordSize;
    const std::size_t ri = tables.carIndexRecordSize;
    // Another game's record: car 7's, with bytes no car here has where Velmaro never looks.
    Bytes own(CyclopediaRecord(cyclopedia, tables, 7).begin(), CyclopediaRecord(cyclopedia, tables, 7).end());
    std::fill(own.begin() + carindex::kNamedFieldsSize, own.begin() + static_cast<std::ptrdiff_t>(ri), 0xA5);
    std::fill(own.begin() + static_cast<std::ptrdiff_t>(ri + 1), own.begin() + static_cast<std::ptrdiff_t>(ri + 12),
              0x5A);
    std::fill(own.begin() + static_cast<std::ptrdiff_t>(ri + carcyclopedia::kExtensionSize), own.end(), 0x3C);

    // SmallCar brings one colour, and Gold adds a second colour with its own second model, so the
    // car ends with two colours.
    AddCarRequest request = test_support::SmallCar(folder);
    request.cyclopediaRecord = own;
    // Manufacturer 2, so the record's mask must be 1U << 2.
    request.manufacturer = 2;
    request.colours.push_back({"Gold",
                               folder.sourceFile("g0.4ds", "gold"),
                               {folder.sourceFile("g.bmp", "g")},
                               folder.sourceFile("g1.4ds", "gold, second")});
    DiskFileStore store;
    const EditResult result = AddCar(tables, request, store);
    ASSERT_TRUE(result.succeeded) << result.reason.toStdString();

    const fs::path models = folder.root() / "models";
    EXPECT_EQ(Content(models / "vesper00.4ds"), "model");
    // Colour 0 has no second model, so vesper10 repeats its first model.
    EXPECT_EQ(Content(models / "vesper10.4ds"), "model");
    EXPECT_EQ(Content(models / "vesper01.4ds"), "gold");
    EXPECT_EQ(Content(models / "vesper11.4ds"), "gold, second");

    const game::GameTables after = folder.loaded();
    const Bytes written = ReadBytes(folder.table("carcyclopedia.def"));
    // The new car is the last one, at record cars.size(), because record 0 is not a car.
    const ByteSpan record = CyclopediaRecord(written, after, after.cars.size());
    // The never-read bytes are the car's own; the names, manufacturer and colours the new car's.
    EXPECT_TRUE(std::ranges::equal(record.subspan(carindex::kNamedFieldsSize, ri - carindex::kNamedFieldsSize),
                                   ByteSpan(own).subspan(carindex::kNamedFieldsSize, ri - carindex::kNamedFieldsSize)));
    EXPECT_TRUE(std::ranges::equal(record.subspan(ri + 1, 11), ByteSpan(own).subspan(ri + 1, 11)));
    EXPECT_TRUE(std::ranges::equal(record.subspan(ri + carcyclopedia::kExtensionSize),
                                   ByteSpan(own).subspan(ri + carcyclopedia::kExtensionSize)));
    const CarRecord car = ReadRecord<CarRecord>(record);
    EXPECT_EQ(car.displayName.text(), "Vesper");
    EXPECT_EQ(car.modelName.text(), "vesper");
    EXPECT_EQ(car.manufacturerMask, 1U << 2);
    EXPECT_EQ(ReadRecord<CyclopediaFields>(record, ri).colourCount, 2);
    EXPECT_EQ(rc, record.size());

    // A record of another size is refused before anything changes.
    const auto now = Snapshot(folder.root());
    // A fresh model name so that the request does not clash with the car just added, and a record
    // one byte shorter than rc.
    request.modelName = "vesper2";
    request.cyclopediaRecord.pop_back();
    const EditResult refused = AddCar(folder.loaded(), request, store);
    EXPECT_FALSE(refused.succeeded);
    // The refusal reason states the expected record size.
    EXPECT_TRUE(refused.reason.contains(QString::number(rc))) << refused.reason.toStdString();
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), now), std::vector<std::string>{});
}
