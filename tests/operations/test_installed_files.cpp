// What is installed stays safe: other cars' files, edits of another editor, a lock a crash left.

#include "formats/bytes.h"
#include "operations/edit_journal.h"
#include "operations/edits.h"
#include "support/failing_file_store.h"
#include "support/sample_folder.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>

#include <gtest/gtest.h>

using namespace velmaro;
using namespace velmaro::operations;
using test_support::DifferingFiles;
using test_support::FailingFileStore;
using test_support::ReadBytes;
using test_support::SampleFolder;
using test_support::Snapshot;
using test_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

std::string Text(const fs::path& path)
{
    return formats::ToString(ReadBytes(path));
}

// A one-colour car whose two textures are named like files in maps/: one spelled in other
// letter case and holding other content, one holding the same content.
AddCarRequest CarOverInstalledTextures(const SampleFolder& folder)
{
    WriteBytes(folder.root() / "maps" / "Glass.tga", formats::ToBytes("glass"));
    AddCarRequest request;
    request.carName = "Vesper";
    request.modelName = "vesper";
    request.colours = {
        {"Silver",
         folder.sourceFile("v.4ds", "model"),
         {folder.sourceFile("VLX_CAR02A.BMP", "vesper's own texture"), folder.sourceFile("glass.tga", "glass")}}};
    request.explosionModelFile = folder.sourceFile("vx.4ds", "explosion");
    return request;
}

QString MapsFile(const SampleFolder& folder, const char* name)
{
    return QString::fromStdString((folder.root() / "maps" / name).string());
}

} // namespace

TEST(InstalledModelNames, NamesWindowsOrAnInstalledCarOwnsAreRefused)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    struct Case {
        const char* name;
        const char* reasonHolds; // empty: the name is fine
    };
    const Case cases[] = {
        {"con", "Windows device"},
        {"NUL", "Windows device"},
        {"Aux.4ds", "Windows device"},
        {"prn.x.y", "Windows device"},
        {"com1", "Windows device"},
        {"LPT9", "Windows device"},
        {"com0", ""},
        {"console", ""},
        {"lpt10", ""},
        {"nullify", ""},
        {"vlx_car02", "car 2"},
        {"VLX_Car11", "car 11"},
        {"vlx_car02b", ""},
        // The name is the stem the game adds "00.4ds", ... to; with the ending it would make
        // models/falcon.4ds00.4ds.
        {"falcon.4ds", "00.4ds"},
        {"Falcon.4DS", "leave out \".4ds\""},
        {".4ds", "ends in \".4ds\""},
        {"falcon.4ds2", ""},
        {"falcon4ds", ""},
    };
    for (const Case& c : cases) {
        const auto problem = ModelNameProblem(tables, c.name);
        if (*c.reasonHolds == '\0') {
            EXPECT_FALSE(problem) << c.name << ": " << problem->toStdString();
        } else {
            ASSERT_TRUE(problem) << c.name;
            EXPECT_TRUE(problem->contains(QLatin1String(c.reasonHolds))) << c.name << ": " << problem->toStdString();
        }
    }
    // The installed car is named as the player knows it.
    EXPECT_TRUE(ModelNameProblem(tables, "vlx_car02")->contains(QString::fromStdString(sample::SampleDisplayName(2))));

    // The edit itself refuses such a name and changes nothing.
    AddCarRequest request = CarOverInstalledTextures(folder);
    request.modelName = "VLX_CAR03";
    const auto before = Snapshot(folder.root());
    DiskFileStore store;
    const EditResult result = AddCar(tables, request, store);
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(result.reason.contains(QLatin1String("car 3"))) << result.reason.toStdString();
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

TEST(InstalledFiles, AFileWithOtherContentIsReplacedOnlyWhenThePlayerAgreed)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    const AddCarRequest request = CarOverInstalledTextures(folder);
    DiskFileStore store;

    // Only the file with other content counts, spelled as it is on disk.
    const QStringList replaced = FilesAddCarWouldReplace(tables, request, store);
    EXPECT_EQ(replaced, QStringList{MapsFile(folder, "vlx_car02a.bmp")});

    const auto before = Snapshot(folder.root());
    const EditResult refused = AddCar(tables, request, store);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.unapprovedReplacements, replaced);
    EXPECT_TRUE(refused.reason.contains(QLatin1String("vlx_car02a.bmp"))) << refused.reason.toStdString();
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});

    AddCarRequest agreed = request;
    agreed.approvedReplacements = replaced;
    const EditResult result = AddCar(tables, agreed, store);
    ASSERT_TRUE(result.succeeded) << result.reason.toStdString();
    EXPECT_EQ(Text(folder.root() / "maps" / "vlx_car02a.bmp"), "vesper's own texture");
    // One file per name, whatever the letter case: no second spelling beside the first.
    EXPECT_FALSE(fs::exists(folder.root() / "maps" / "VLX_CAR02A.BMP"));
    EXPECT_FALSE(fs::exists(folder.root() / "maps" / "glass.tga"));
    EXPECT_TRUE(fs::exists(folder.root() / "maps" / "Glass.tga"));
    EXPECT_FALSE(fs::exists(folder.root() / "maps" / "vlx_car02a.bmp.vlx"));
}

TEST(InstalledFiles, AReplacedFileIsPutBackWhenTheEditFailsAfterReplacingIt)
{
    // The step that would commit the edit, after the texture was replaced, found on a folder of
    // its own.
    int commit = 0;
    {
        const SampleFolder probeFolder;
        AddCarRequest request = CarOverInstalledTextures(probeFolder);
        request.replaceAll = true;
        request.createBackups = false;
        FailingFileStore probe;
        ASSERT_TRUE(AddCar(probeFolder.loaded(), request, probe).succeeded);
        const int copied = probe.stepOf(QStringLiteral("copyFile"), QStringLiteral("vlx_car02a.bmp"));
        ASSERT_GT(copied, 0);
        commit = probe.stepOf(QStringLiteral("writeFile"), QLatin1String(kJournalName), copied);
        ASSERT_GT(commit, copied);
    }
    const SampleFolder folder;
    AddCarRequest request = CarOverInstalledTextures(folder);
    request.replaceAll = true;
    request.createBackups = false; // backups are kept, by design
    const auto before = Snapshot(folder.root());
    FailingFileStore store({commit});
    const EditResult result = AddCar(folder.loaded(), request, store);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

TEST(InstalledFiles, APictureThatCannotBeMovedUndoesTheDeleteRatherThanShiftLaterPictures)
{
    int movePicture = 0;
    {
        const SampleFolder probeFolder;
        FailingFileStore probe;
        ASSERT_TRUE(DeleteCar(probeFolder.loaded(), {3, false}, probe).succeeded);
        movePicture = probe.stepOf(QStringLiteral("renameFile"), QStringLiteral("car06.bmp"));
        ASSERT_GT(movePicture, 0);
    }
    const SampleFolder folder;
    const auto before = Snapshot(folder.root());
    FailingFileStore store({movePicture});
    const EditResult result = DeleteCar(folder.loaded(), {3, false}, store);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

TEST(InstalledFiles, OnlyCarsWithAPictureInMapsAreOfferedAsPreviewSources)
{
    const SampleFolder folder; // every fourth car has no picture
    fs::rename(folder.root() / "maps" / "car02.bmp", folder.root() / "maps" / "CAR02.BMP");
    const game::GameTables tables = folder.loaded();
    DiskFileStore store;
    const std::vector<QString> pictures = CarPictures(tables, store);
    ASSERT_EQ(pictures.size(), tables.cars.size());
    for (std::size_t k = 0; k < pictures.size(); ++k)
        EXPECT_EQ(pictures[k].isEmpty(), (k + 1) % 4 == 0) << "car " << k + 1;
    EXPECT_EQ(fs::path(pictures[1].toStdString()), folder.root() / "maps" / "CAR02.BMP");
    EXPECT_EQ(fs::path(pictures[2].toStdString()), folder.root() / "maps" / "car03.bmp");
}

TEST(InstalledFiles, AddCarIsUnavailableWithoutAManufacturerOrAVehicle)
{
    const SampleFolder folder;
    game::GameTables tables = folder.loaded();
    EXPECT_FALSE(AddCarUnavailableReason(tables));
    game::GameTables noVehicles = tables;
    noVehicles.vehicles.clear();
    ASSERT_TRUE(AddCarUnavailableReason(noVehicles));
    EXPECT_TRUE(AddCarUnavailableReason(noVehicles)->contains(QLatin1String("vehicle")));
    tables.manufacturerItems.clear();
    ASSERT_TRUE(AddCarUnavailableReason(tables));
    EXPECT_TRUE(AddCarUnavailableReason(tables)->contains(QLatin1String("manufacturer")));
}

TEST(InstalledFiles, AManufacturerTheMenuHoldsIsNotAddedTwice)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    const std::string listed = sample::SampleManufacturerName(2);
    const std::string shouted = QString::fromStdString(listed).toUpper().toStdString(); // ASCII names
    for (const std::string& name : {listed, shouted}) {
        const auto problem = ManufacturerNameProblem(tables, name);
        ASSERT_TRUE(problem) << name;
        EXPECT_TRUE(problem->contains(QString::fromStdString(listed))) << problem->toStdString();
    }
    EXPECT_FALSE(ManufacturerNameProblem(tables, listed + " Motors"));

    const auto before = Snapshot(folder.root());
    DiskFileStore store;
    EXPECT_FALSE(AddManufacturer(tables, {shouted, true}, store).succeeded);
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

// A lock file that a crash left empty, cut short or garbled names no live Velmaro: the next edit
// takes it over. One that a live Velmaro holds still stops the edit.
TEST(EditLock, ALockFileNamingNoLiveVelmaroIsTakenOver)
{
    const std::pair<const char*, std::string> leftovers[] = {
        {"empty", ""},
        {"cut short", "4"},
        {"garbage", std::string("\x01\xff\x00zz\n\n", 7)},
        {"a process that is gone", "999999999\nvelmaro\n" + QSysInfo::machineHostName().toStdString() + "\n"},
    };
    for (const auto& [what, content] : leftovers) {
        const SampleFolder folder;
        const game::GameTables tables = folder.loaded();
        WriteBytes(folder.table(kLockName), formats::ToBytes(content));
        DiskFileStore store;
        const EditResult result = AddManufacturer(tables, {"Quenby", true}, store);
        EXPECT_TRUE(result.succeeded) << what << ": " << result.reason.toStdString();
        EXPECT_FALSE(fs::exists(folder.table(kLockName))) << what;
    }

    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    QLockFile live(QString::fromStdString(folder.table(kLockName).string()));
    ASSERT_TRUE(live.tryLock(0));
    DiskFileStore store;
    const EditResult result = AddManufacturer(tables, {"Quenby", true}, store);
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(
        result.reason.contains(QStringLiteral("another Velmaro (process %1)").arg(QCoreApplication::applicationPid())))
        << result.reason.toStdString();
    EXPECT_TRUE(live.isLocked());
}

// A second editor that starts while the first reads the tables it plans from finds them locked:
// reading before locking would let both plan from the same tables, and the later write would
// undo the other's edit.
TEST(EditLock, TheTablesAreLockedWhileAnEditReadsThem)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    EditResult other;
    FailingFileStore store;
    store.beforeStep = [&](int step) {
        if (step == 1) { // the first read of a table
            DiskFileStore disk;
            other = AddManufacturer(tables, {"Other Motors", true}, disk);
        }
    };
    ASSERT_EQ(store.stepOf(QStringLiteral("readTable"), QString()), -1);
    const EditResult first = AddManufacturer(tables, {"Quenby", true}, store);
    ASSERT_EQ(store.log().front().call, QStringLiteral("readTable"));
    EXPECT_TRUE(first.succeeded) << first.reason.toStdString();
    EXPECT_FALSE(other.succeeded);
    EXPECT_TRUE(other.reason.contains(QLatin1String("another Velmaro"))) << other.reason.toStdString();

    const game::GameTables now = folder.loaded();
    EXPECT_EQ(now.manufacturerList.back(), "Quenby");
}
