// A table that does not load comes with what puts it right: the backup Velmaro made of it, named,
// or where else the table can come from.

#include "operations/edits.h"
#include "operations/file_store.h"
#include "operations/messages.h"
#include "support/sample_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace velmaro;
using namespace velmaro::operations;
using test_support::SampleFolder;
using test_support::WriteBytes;
namespace fs = std::filesystem;

TEST(LoadErrorAdvice, NamesTheBackupOfADamagedOrMissingTableElseSaysWhatElseHelps)
{
    using Fault = game::LoadError::Fault;
    const struct {
        const char* what;
        std::function<void(const SampleFolder&)> prepare;
        Fault fault;
        bool namesBackup;
    } cases[] = {
        {"damaged, with the backup of an edit",
         [](const SampleFolder& f) { WriteBytes(f.table("menu.def"), formats::Bytes(3, 0)); }, Fault::Damaged, true},
        {"gone since the directory check, with the backup of an edit",
         [](const SampleFolder& f) { fs::remove(f.table("menu.def")); }, Fault::Missing, true},
        {"damaged, and its backup holds the same damage",
         [](const SampleFolder& f) {
             WriteBytes(f.table("menu.def"), formats::Bytes(3, 0));
             WriteBytes(f.table("menu.bak"), formats::Bytes(3, 0));
         },
         Fault::Damaged, false},
        {"damaged, no backup",
         [](const SampleFolder& f) {
             fs::remove(f.table("menu.bak"));
             WriteBytes(f.table("menu.def"), formats::Bytes(3, 0));
         },
         Fault::Damaged, false},
    };
    for (const auto& c : cases) {
        const SampleFolder folder;
        DiskFileStore store;
        // The backups as Velmaro makes them: an edit with "Create backups".
        ASSERT_TRUE(AddManufacturer(folder.loaded(), {"Quenby", true}, store).succeeded);
        ASSERT_TRUE(fs::exists(folder.table("menu.bak")));
        c.prepare(folder);
        const game::LoadResult load = folder.load();
        ASSERT_TRUE(load.error) << c.what;
        EXPECT_EQ(load.error->fault, c.fault) << c.what;
        const QString advice = LoadErrorAdvice(*load.error, folder.paths(), store);
        const QString table = QDir::toNativeSeparators(QString::fromStdString(folder.table("menu.def").string()));
        const QString backup = QDir::toNativeSeparators(QString::fromStdString(folder.table("menu.bak").string()));
        EXPECT_TRUE(advice.contains(table)) << c.what << ": " << advice.toStdString();
        EXPECT_EQ(advice.contains(backup), c.namesBackup) << c.what << ": " << advice.toStdString();
        EXPECT_EQ(advice.contains(QLatin1String("no backup")), !c.namesBackup)
            << c.what << ": " << advice.toStdString();
    }

    // A table that is there but cannot be opened: its reason says what to do (close the game, ...).
    game::LoadError unreadable;
    unreadable.fault = Fault::Unreadable;
    const SampleFolder folder;
    DiskFileStore store;
    EXPECT_EQ(LoadErrorAdvice(unreadable, folder.paths(), store), QString());
}
