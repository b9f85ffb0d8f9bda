// The edit history: each edit undone gives the folder back byte for byte, an undo cut off at any
// step ends before or after it, and an undo over a later change by someone else changes nothing.

#include "operations/edit_history.h"
#include "operations/edit_journal.h"
#include "operations/edits.h"
#include "support/failing_file_store.h"
#include "support/killing_file_store.h"
#include "support/sample_folder.h"
#include "support/small_car.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

using namespace velmaro;
using namespace velmaro::operations;
using test_support::DifferingFiles;
using test_support::KillingFileStore;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, formats::Bytes>;
using Edit = std::function<EditResult(const SampleFolder&, const game::GameTables&, FileStore&)>;

// The game folder as an undo must give it back: everything but the history and the backups.
Files FolderOf(const SampleFolder& folder)
{
    Files files = Snapshot(folder.root());
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(".bak"); });
    return files;
}

AddCarRequest Car(const SampleFolder& folder, const std::string& name)
{
    AddCarRequest request;
    request.carName = name;
    request.modelName = "hist_" + std::to_string(name.size());
    // A new texture, and one that replaces a texture of car 1 (the player agreed).
    request.colours = {{"Silver",
                        folder.sourceFile("m.4ds", "model " + name),
                        {folder.sourceFile("hist_a.bmp", "texture " + name),
                         folder.sourceFile("VLX_CAR01A.BMP", "replaced by " + name)}}};
    request.replaceAll = true;
    request.explosionModelFile = folder.sourceFile("x.4ds", "explosion " + name);
    request.preview = PreviewSource::ExistingCar;
    request.previewOf = 1;
    return request;
}

const std::pair<const char*, Edit> kEdits[] = {
    {"add car",
     [](const SampleFolder& f, const game::GameTables& t, FileStore& s) { return AddCar(t, Car(f, "Vesper"), s); }},
    {"delete car 3 with its unused textures",
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
         return DeleteCar(t, {3, true, true}, s);
     }},
    {"add manufacturer",
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
         return AddManufacturer(t, {"Quenby", true}, s);
     }},
    {"import three cars",
     [](const SampleFolder& f, const game::GameTables& t, FileStore& s) {
         return AddCars(t, test_support::SmallCars(f), QStringLiteral("mod.zip"), s);
     }},
};

EditResult Undo(const SampleFolder& folder)
{
    DiskFileStore store;
    return UndoLastEdit(folder.loaded(), store);
}

TEST(History, EachEditUndoneGivesTheFolderBackByteForByte)
{
    for (const auto& [name, edit] : kEdits) {
        SCOPED_TRACE(name);
        const SampleFolder folder;
        const Files before = FolderOf(folder);
        DiskFileStore store;
        ASSERT_TRUE(edit(folder, folder.loaded(), store).succeeded);
        ASSERT_EQ(ReadHistory(folder.paths().gameDir).size(), 1U);
        ASSERT_NE(FolderOf(folder), before);
        const EditResult undone = Undo(folder);
        ASSERT_TRUE(undone.succeeded) << undone.reason.toStdString();
        EXPECT_EQ(DifferingFiles(FolderOf(folder), before), std::vector<std::string>{});
        EXPECT_TRUE(ReadHistory(folder.paths().gameDir).empty());
        EXPECT_FALSE(Undo(folder).succeeded) << "nothing is left to undo";
    }
}

TEST(History, EditsUndoneNewestFirstGiveTheFirstStateBack)
{
    const SampleFolder folder;
    const Files first = FolderOf(folder);
    std::vector<Files> states;
    for (const auto& [name, edit] : kEdits) {
        states.push_back(FolderOf(folder));
        DiskFileStore store;
        ASSERT_TRUE(edit(folder, folder.loaded(), store).succeeded) << name;
    }
    const auto history = ReadHistory(folder.paths().gameDir);
    ASSERT_EQ(history.size(), std::size(kEdits));
    EXPECT_EQ(history[0].subject.carNumber, 13U); // after a car added and one deleted
    EXPECT_EQ(history[0].subject.carCount, 3U);
    EXPECT_TRUE(DescribeEntry(history[0]).contains(QStringLiteral("\"mod.zip\"")))
        << DescribeEntry(history[0]).toStdString();
    EXPECT_EQ(DescribeEntry(history[1]), QStringLiteral("added manufacturer \"Quenby\""));
    EXPECT_EQ(DescribeEntry(history[3]), QStringLiteral("added car 13 \"Vesper\""));
    for (auto state = states.rbegin(); state != states.rend(); ++state) {
        ASSERT_TRUE(Undo(folder).succeeded);
        EXPECT_EQ(DifferingFiles(FolderOf(folder), *state), std::vector<std::string>{});
    }
    EXPECT_EQ(FolderOf(folder), first);
}

// The entry takes a copied car file's content from its copy, never by reading it back.
TEST(History, AnEntryReadsNoCarFileTheEditCopied)
{
    const SampleFolder folder;
    test_support::FailingFileStore store;
    ASSERT_TRUE(AddCar(folder.loaded(), Car(folder, "Vesper"), store).succeeded);
    ASSERT_EQ(ReadHistory(folder.paths().gameDir).size(), 1U);
    const auto& steps = store.log();
    for (auto copy = steps.begin(); copy != steps.end(); ++copy) {
        if (copy->call != QLatin1String("copyFile"))
            continue;
        const bool readBack = std::any_of(copy + 1, steps.end(), [&](const auto& step) {
            return step.call == QLatin1String("readFile") && QDir::cleanPath(step.path) == QDir::cleanPath(copy->path);
        });
        EXPECT_FALSE(readBack) << copy->path.toStdString();
    }
}

// A file the edit left, changed by another program or by an edit that is not in the history:
// the undo names it and changes nothing.
TEST(History, AnUndoAfterAnOutsideChangeIsRefusedAndChangesNothing)
{
    const struct {
        const char* what;
        const char* file;
        bool remove;
    } cases[] = {
        {"a table rewritten", "tables/carindex.def", false},
        {"a texture the edit copied, changed", "maps/hist_a.bmp", false},
        {"a model the edit copied, removed", "models/hist_600.4ds", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SampleFolder folder;
        DiskFileStore store;
        ASSERT_TRUE(AddCar(folder.loaded(), Car(folder, "Vesper"), store).succeeded);
        const fs::path file = folder.root() / c.file;
        ASSERT_TRUE(fs::exists(file));
        if (c.remove) {
            fs::remove(file);
        } else {
            formats::Bytes bytes = test_support::ReadBytes(file);
            bytes.back() ^= 0x01; // same size
            test_support::WriteBytes(file, bytes);
        }
        const auto before = test_support::SnapshotWithHistory(folder.root());
        const EditResult result = Undo(folder);
        EXPECT_FALSE(result.succeeded);
        EXPECT_TRUE(result.reason.contains(QString::fromStdString(fs::path(c.file).filename().string())))
            << result.reason.toStdString();
        EXPECT_EQ(test_support::SnapshotWithHistory(folder.root()), before);
    }
}

TEST(History, KeepsTheNewestTwentyEdits)
{
    const SampleFolder folder;
    for (int i = 0; i < kHistoryEntries + 2; ++i) {
        DiskFileStore store;
        const auto tables = folder.loaded();
        const EditResult result = i % 2 == 0 ? AddManufacturer(tables, {"Q" + std::to_string(i), true}, store)
                                             : DeleteCar(tables, {tables.cars.size(), false}, store);
        ASSERT_TRUE(result.succeeded) << i << ": " << result.reason.toStdString();
    }
    const auto history = ReadHistory(folder.paths().gameDir);
    ASSERT_EQ(history.size(), static_cast<std::size_t>(kHistoryEntries));
    EXPECT_EQ(DescribeEntry(history.front()).toStdString(), "deleted car 2 \"Bellmont Aster\"");
}

// An undo killed at any of its file steps: opening the folder again leaves it as before the undo
// or as after it, never between, and its entry is there only in the first case.
TEST(History, ACutOffUndoEndsBeforeOrAfterIt)
{
    for (const auto& [name, edit] : kEdits) {
        Files afterUndo;
        {
            const SampleFolder folder;
            DiskFileStore store;
            ASSERT_TRUE(edit(folder, folder.loaded(), store).succeeded);
            ASSERT_TRUE(Undo(folder).succeeded);
            afterUndo = FolderOf(folder);
        }
        int endedBefore = 0;
        int endedAfter = 0;
        for (int k = 1; k < 300; ++k) {
            const SampleFolder folder;
            {
                DiskFileStore store;
                ASSERT_TRUE(edit(folder, folder.loaded(), store).succeeded);
            }
            const Files beforeUndo = FolderOf(folder);
            const game::GameTables tables = folder.loaded();
            const pid_t child = fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                KillingFileStore store(k, KillingFileStore::Mode::HalfWritten);
                _exit(UndoLastEdit(tables, store).succeeded ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
            if (WIFEXITED(status)) {
                ASSERT_EQ(WEXITSTATUS(status), 0) << name;
                break;
            }
            DiskFileStore disk;
            EXPECT_TRUE(RecoverInterruptedEdit(disk, tables.paths.gameDir).problems.isEmpty());
            const Files now = FolderOf(folder);
            const bool isBefore = DifferingFiles(now, beforeUndo).empty();
            const bool isAfter = DifferingFiles(now, afterUndo).empty();
            EXPECT_TRUE(isBefore || isAfter) << name << " undo killed at step " << k;
            endedBefore += isBefore ? 1 : 0;
            endedAfter += isAfter ? 1 : 0;
            // Whatever the kill left of the entry, the history goes on from there: an undo that
            // ended before is done now, one that ended after has nothing left to undo.
            const EditResult again = Undo(folder);
            EXPECT_EQ(again.succeeded, isBefore) << name << " step " << k << ": " << again.reason.toStdString();
            EXPECT_EQ(DifferingFiles(FolderOf(folder), afterUndo), std::vector<std::string>{}) << name << " " << k;
            EXPECT_TRUE(ReadHistory(tables.paths.gameDir).empty()) << name << " step " << k;
        }
        EXPECT_GT(endedBefore, 0) << name;
        EXPECT_GT(endedAfter, 0) << name;
    }
}

} // namespace
