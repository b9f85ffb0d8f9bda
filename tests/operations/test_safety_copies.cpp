/*
 * Tests how edits and the two ways out treat .vlx safety copies left beside tables. An edit
 * removes a copy that equals its table and lists it in removedSafetyCopies. A copy that differs
 * refuses the edit without touching the folder, and RestoreFromSafetyCopies or DiscardSafetyCopies
 * then clears every copy and the journal. While a journal file exists, both ways out return
 * JournalThere and change nothing. Snapshot and DifferingFiles compare the whole folder before and
 * after.
 */
#include "operations/edit_journal.h"
#include "operations/edits.h"
#include "operations/safety_copies.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

using namespace velmaro;
using namespace velmaro::operations;
using test_support::ReadBytes;
using test_support::SampleFolder;
using test_support::WriteBytes;
namespace fs = std::filesystem;

// A safety copy that holds what its table holds protects nothing: the next edit removes it, says
// so, and goes on.
TEST(LeftSafetyCopies, OneThatHoldsWhatItsTableHoldsGoesWithTheNextEdit)
{
    const SampleFolder folder;
    // Copying the table makes a .vlx byte for byte equal to menu.def, the case the edit may drop.
    fs::copy_file(folder.table("menu.def"), folder.table("menu.vlx"));
    DiskFileStore store;
    const EditResult result = AddManufacturer(folder.loaded(), {"Quenby", false}, store);
    EXPECT_TRUE(result.succeeded) << result.reason.toStdString();
    ASSERT_EQ(result.removedSafetyCopies.size(), 1);
    EXPECT_TRUE(result.removedSafetyCopies.front().endsWith(QStringLiteral("menu.vlx")));
    EXPECT_FALSE(fs::exists(folder.table("menu.vlx")));
}

// One that differs stops the edit, names itself and the way out, and nothing changes; then each
// way out ends with the tables as it says and no copy left.
TEST(LeftSafetyCopies, OneThatDiffersStopsEditsUntilThePlayerRestoresOrDiscards)
{
    for (const bool restore : {true, false}) {
        const SampleFolder folder;
        const formats::Bytes good = ReadBytes(folder.table("carindex.def"));
        const formats::Bytes now = ReadBytes(folder.table("vehicles.bin"));
        // carindex.vlx differs from carindex.def, so it is the copy that blocks the edit;
        // vehicles.vlx equals vehicles.bin, so either way out leaves vehicles.bin as it is now.
        WriteBytes(folder.table("carindex.vlx"), formats::ToBytes("an older carindex"));
        fs::copy_file(folder.table("vehicles.bin"), folder.table("vehicles.vlx"));
        const auto before = test_support::Snapshot(folder.root());

        DiskFileStore store;
        const EditResult refused = DeleteCar(folder.loaded(), {3, false}, store);
        EXPECT_FALSE(refused.succeeded);
        EXPECT_TRUE(refused.reason.contains(QStringLiteral("carindex.vlx"))) << refused.reason.toStdString();
        EXPECT_TRUE(refused.reason.contains(QStringLiteral("velmaro-cli safety-copies restore|discard")));
        // The refused edit must leave every file, the copies included, as in the snapshot taken
        // before it.
        EXPECT_EQ(test_support::DifferingFiles(test_support::Snapshot(folder.root()), before),
                  std::vector<std::string>{});

        const SafetyCopiesResult result =
            restore ? RestoreFromSafetyCopies(folder.paths(), store) : DiscardSafetyCopies(folder.paths(), store);
        EXPECT_EQ(result.outcome, SafetyCopiesResult::Outcome::Done) << result.reason.toStdString();
        // Both copies count as handled tables, the identical one too.
        EXPECT_EQ(result.tables.size(), 2);
        // Restore puts the copy's bytes in the table; discard keeps the table's current bytes.
        EXPECT_EQ(ReadBytes(folder.table("carindex.def")), restore ? formats::ToBytes("an older carindex") : good);
        EXPECT_EQ(ReadBytes(folder.table("vehicles.bin")), now);
        EXPECT_FALSE(fs::exists(folder.table("carindex.vlx")));
        EXPECT_FALSE(fs::exists(folder.table("vehicles.vlx")));
        EXPECT_FALSE(fs::exists(folder.table(kJournalName)));
        // With the copies and journal gone, a second run finds nothing and returns NoneLeft, not
        // Done.
        EXPECT_EQ(DiscardSafetyCopies(folder.paths(), store).outcome, SafetyCopiesResult::Outcome::NoneLeft);
    }
}

// While a cut-off edit's journal is there, its recovery decides about the copies.
TEST(LeftSafetyCopies, NeitherWayOutRunsWhileAJournalIsThere)
{
    const SampleFolder folder;
    WriteBytes(folder.table("menu.vlx"), formats::ToBytes("differs"));
    EditJournal journal;
    // A journal in the Writing phase that names menu.vlx stands for an edit cut off while writing.
    journal.phase = EditJournal::Phase::Writing;
    journal.tables = {QStringLiteral("tables/menu.def")};
    journal.safetyCopies = {QStringLiteral("tables/menu.vlx")};
    WriteBytes(folder.table(kJournalName), journal.serialize());
    const auto before = test_support::Snapshot(folder.root());
    DiskFileStore store;
    // Both functions share one signature, so one loop runs each against the same unchanged folder.
    for (const auto& run : {RestoreFromSafetyCopies, DiscardSafetyCopies})
        EXPECT_EQ(run(folder.paths(), store).outcome, SafetyCopiesResult::Outcome::JournalThere);
    EXPECT_EQ(test_support::DifferingFiles(test_support::Snapshot(folder.root()), before), std::vector<std::string>{});
}
