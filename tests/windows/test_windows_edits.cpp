// Edits on Windows, where a file can be held open by another program without sharing (the game
// runs) and files carry a read-only attribute. Run under Wine by `make test-windows`.

#include "operations/edits.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

#include <QProcess>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

using namespace velmaro;
using namespace velmaro::operations;
using test_support::DifferingFiles;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

bool ReadOnly(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void MakeReadOnly(const fs::path& path)
{
    ASSERT_NE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY), 0) << path.string();
}

} // namespace

// The game opens a table after Velmaro loaded the tables: the edit fails when it reaches that
// table, puts back what it changed, and says to close the game.
TEST(WindowsEdits, ATableHeldByAnotherProgramFailsTheEditAndChangesNothing)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    const auto before = Snapshot(folder.root());

    QProcess holder;
    const fs::path ready = folder.root().parent_path() / (folder.root().filename().string() + "-held");
    holder.start(
        QStringLiteral(VELMARO_HOLD_FILE_EXE),
        {QString::fromStdWString(folder.table("menu.def").wstring()), QString::fromStdWString(ready.wstring())});
    ASSERT_TRUE(holder.waitForStarted(60000)) << holder.errorString().toStdString();
    for (int i = 0; i < 600 && !fs::exists(ready); ++i)
        Sleep(100);
    ASSERT_TRUE(fs::exists(ready)) << "the helper does not hold menu.def";

    DiskFileStore store;
    const EditResult result = AddManufacturer(tables, {"Quenby", true}, store);
    fs::remove(ready);
    ASSERT_TRUE(holder.waitForFinished(60000));

    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(result.reason.contains(QStringLiteral("close the game and try again"))) << result.reason.toStdString();
    EXPECT_TRUE(result.keptSafetyCopies.isEmpty());
    EXPECT_EQ(DifferingFiles(before, Snapshot(folder.root())), std::vector<std::string>{});
}

// A table, picture or model with the read-only attribute is cleared and changed all the same.
TEST(WindowsEdits, ReadOnlyTablesPicturesAndModelsDoNotStopADelete)
{
    const SampleFolder folder({.pictureForEveryCar = true});
    const game::GameTables tables = folder.loaded();
    const fs::path maps = folder.root() / "maps";
    const fs::path models = folder.root() / "models";
    const std::string model = sample::SampleModelName(3);
    const std::vector<fs::path> readOnly = {folder.table("carindex.def"), folder.table("vehicles.bin"),
                                            maps / "car03.bmp",           maps / "car04.bmp",
                                            models / (model + "00.4ds"),  models / (model + ".4ds")};
    for (const fs::path& path : readOnly) {
        ASSERT_TRUE(fs::exists(path)) << path.string();
        MakeReadOnly(path);
    }

    const formats::Bytes fourthPicture = test_support::ReadBytes(maps / "car04.bmp");
    const std::string lastPicture = "car" + std::to_string(tables.cars.size()) + ".bmp";
    ASSERT_TRUE(fs::exists(maps / lastPicture));

    DiskFileStore store;
    const EditResult result = DeleteCar(tables, {3, true}, store);

    ASSERT_TRUE(result.succeeded) << result.reason.toStdString();
    EXPECT_TRUE(result.filesNotDone.isEmpty()) << result.filesNotDone.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(fs::exists(models / (model + "00.4ds")));
    EXPECT_FALSE(fs::exists(models / (model + ".4ds")));
    EXPECT_EQ(test_support::ReadBytes(maps / "car03.bmp"), fourthPicture) << "car 4's picture is now car 3's";
    EXPECT_FALSE(fs::exists(maps / lastPicture)) << "every later picture moved down one number";
    EXPECT_EQ(folder.loaded().cars.size(), tables.cars.size() - 1);
    EXPECT_FALSE(ReadOnly(folder.table("carindex.def")));
}
