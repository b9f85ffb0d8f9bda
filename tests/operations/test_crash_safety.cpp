/*
 * Checks that every edit in kEdits leaves the game folder whole when it is killed or fails at any
 * single file step. Each case builds a fresh SampleFolder and runs the edit through a store. A
 * KillingFileStore runs in a forked child, a FailingFileStore fails a chosen step in-process, and
 * a DiskFileStore is used otherwise. It then calls RecoverInterruptedEdit as reopening the folder
 * would. It checks the result with TablesOf and DifferingFiles against snapshots taken before and
 * after, with StrayFiles for leftovers, and with ReadHistory for the history entry. The lock and
 * recovery tests plant a held lock, a stray safety copy or a foreign journal first, and check that
 * the edit or the recovery leaves them as found.
 */
#include "platform/files.h"
#include "operations/edit_history.h"
#include "operations/edit_journal.h"
#include "operations/edit_transaction.h"
#include "operations/edits.h"
#include "support/failing_file_store.h"
#include "support/killing_file_store.h"
#include "support/sample_folder.h"
#include "support/small_car.h"

#include <QLockFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

using namespace velmaro;
using namespace velmaro::operations;
using test_support::DifferingFiles;
using test_support::FailingFileStore;
using test_support::KillingFileStore;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

using test_support::SmallCar;
using test_support::SmallCars;

namespace {

using Tables = std::map<std::string, formats::Bytes>;
using Edit = std::function<EditResult(const SampleFolder&, const game::GameTables&, FileStore&)>;

// Each entry pairs a name, used in failure messages and the printed summary, with an edit run
// against a folder's loaded tables through whatever store the sweep hands it. Only the add entries
// use the folder, to build their request with SmallCar or SmallCars.
const std::pair<const char*, Edit> kEdits[] = {
    {"add car",
     [](const SampleFolder& f, const game::GameTables& t, FileStore& s) { return AddCar(t, SmallCar(f), s); }},
    {"delete car",
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
         // Deletes car 3, the number that test_edits matches against SampleDisplayName(3) for
         // DeleteCar.
         return DeleteCar(t, {3, true}, s);
     }},
    {"add manufacturer",
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
         return AddManufacturer(t, {"Quenby", true}, s);
     }},
    {"delete car and its unused textures",
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
         // Differs from the "delete car" entry only by a third field in the request, which this
         // entry's name ties to the car's unused textures.
         return DeleteCar(t, {3, true, true}, s);
     }},
    {"import cars",
     [](const SampleFolder& f, const game::GameTables& t, FileStore& s) {
         return AddCars(t, SmallCars(f), QStringLiteral("mod.zip"), s);
     }},
};

// The tables and the car files an edit protects: all of models/ and maps/. The history is looked
// at on its own.
Tables TablesOf(const SampleFolder& folder, const std::string& /*edit*/)
{
    // Takes the whole game folder, so a half-copied model or picture counts as a difference just
    // as a table does.
    Tables tables = Snapshot(folder.root());
    // Backups are dropped because a finished edit can leave one that the before state lacks, such
    // as menu.bak from AddManufacturer. History files are dropped because the sweep checks them
    // separately. The edit name is ignored, so every edit is compared over the same set of files.
    std::erase_if(tables, [&](const auto& file) {
        return file.first.ends_with(".bak") || file.first.starts_with("tables/velmaro-history/");
    });
    return tables;
}

// Files an edit must never leave behind once the folder has been opened again.
std::vector<std::string> StrayFiles(const SampleFolder& folder)
{
    // Collects the names rather than stopping at the first, so a failing EXPECT_EQ against an
    // empty vector prints every leftover.
    std::vector<std::string> stray;
    // Includes the history folder, unlike TablesOf, so a journal, temporary file or partial folder
    // left inside it is caught too.
    for (const auto& [name, content] : test_support::SnapshotWithHistory(folder.root())) {
        if (name.ends_with(".vlx") || name.ends_with(".journal") || name.ends_with(platform::kTemporarySuffix)
            || name.ends_with(kLockName) || name.find(".partial/") != std::string::npos
            || name.find(".removed/") != std::string::npos)
            stray.push_back(name);
    }
    // The names come back in snapshot order.
    return stray;
}

// The tables after the edit ran undisturbed, on a folder of its own.
Tables TablesAfter(const std::string& name, const Edit& edit)
{
    // A folder of its own, so the reference state is never touched by a killed child. The sweep
    // compares fresh default folders against it, so each default SampleFolder has to start from
    // the same contents.
    const SampleFolder folder;
    DiskFileStore store;
    const EditResult result = edit(folder, folder.loaded(), store);
    // An EXPECT rather than an ASSERT, because a function returning a value cannot use ASSERT. A
    // failed run still yields the tables, and every later comparison then reports against them.
    EXPECT_TRUE(result.succeeded) << result.reason.toStdString();
    return TablesOf(folder, name);
}

} // namespace

// Each edit runs in a child process that is killed at its k-th file step, for every k, before the
// step or half-way through writing a file. Opening the folder again must leave every table as it
// was before the edit or as it is after it, and nothing of the edit's own files behind.
TEST(KillSweep, ACutOffEditLeavesTheTablesAllBeforeOrAllAfter)
{
    // The reference "after" state is built once per edit and shared by both kill modes.
    for (const auto& [name, edit] : kEdits) {
        const Tables after = TablesAfter(name, edit);
        // BeforeStep dies before step k touches anything. HalfWritten dies partway through writing
        // step k's file, which leaves a torn file for recovery to deal with.
        for (const auto mode : {KillingFileStore::Mode::BeforeStep, KillingFileStore::Mode::HalfWritten}) {
            int steps = 0;
            int endedBefore = 0;
            int endedAfter = 0;
            // The bound only stops a runaway loop. A normal sweep ends at the break once k passes
            // the edit's last step.
            for (int k = 1; k < 200; ++k) {
                const SampleFolder folder;
                const game::GameTables tables = folder.loaded();
                const Tables before = TablesOf(folder, name);
                // The kill must end only the child, so the parent survives to inspect the disk and
                // run recovery.
                const pid_t child = fork();
                ASSERT_NE(child, -1);
                if (child == 0) {
                    KillingFileStore store(k, mode);
                    // _exit ends the child without running atexit handlers or flushing inherited
                    // stdio buffers, so the test framework's state in the child is never torn down
                    // a second time.
                    _exit(edit(folder, tables, store).succeeded ? 0 : 1);
                }
                int status = 0;
                waitpid(child, &status, 0);
                // A normal exit means step k was never reached, so the edit has k - 1 steps. For
                // example, an edit of 25 steps is killed at k = 1 through 25 and exits at k = 26,
                // giving steps = 25. The edit must have succeeded in that run.
                if (WIFEXITED(status)) {
                    ASSERT_EQ(WEXITSTATUS(status), 0) << name;
                    steps = k - 1;
                    break;
                }
                // Anything but a normal exit or a signal, such as a stop, counts as a test
                // failure.
                ASSERT_TRUE(WIFSIGNALED(status)) << name;

                // Recovery runs in the parent with a real disk store, as it would when the folder
                // is opened again after a crash.
                DiskFileStore disk;
                const RecoveryReport report = RecoverInterruptedEdit(disk, tables.paths.gameDir);
                EXPECT_TRUE(report.problems.isEmpty()) << name << " step " << k;
                const Tables now = TablesOf(folder, name);
                // A kill before the first table change should match before, and one after the last
                // should match after. Any mix of old and new tables fails the EXPECT below.
                const bool isBefore = DifferingFiles(now, before).empty();
                const bool isAfter = DifferingFiles(now, after).empty();
                EXPECT_TRUE(isBefore || isAfter) << name << " killed at step " << k
                                                 << ", differing from before: " << DifferingFiles(now, before).size();
                endedBefore += isBefore ? 1 : 0;
                endedAfter += isAfter ? 1 : 0;
                EXPECT_EQ(StrayFiles(folder), std::vector<std::string>{}) << name << " killed at step " << k;
                // No half entry: the edit's entry is whole, or there is none (an edit cut off
                // after its tables were final may stand without one).
                const auto history = ReadHistory(tables.paths.gameDir);
                // A rolled-back edit may leave no entry. A completed edit leaves at most one
                // entry.
                EXPECT_LE(history.size(), isBefore ? 0U : 1U) << name << " killed at step " << k;
                // Each file the entry marks as kept must have its copy under the entry's folder in
                // kept/, or undo would have nothing to restore from.
                for (const HistoryFile& file : history.empty() ? std::vector<HistoryFile>{} : history.front().files) {
                    EXPECT_TRUE(!file.kept
                                || fs::exists(fs::path(history.front().folder.toStdString()) / "kept"
                                              / file.path.toStdString()))
                        << name << " killed at step " << k << ": " << file.path.toStdString();
                }
                // For the two add edits, a rollback must also remove the first model file the add
                // copies in.
                if (isBefore && (std::string(name) == "add car" || std::string(name) == "import cars")) {
                    EXPECT_FALSE(fs::exists(folder.root() / "models" / "vesper00.4ds")) << "step " << k;
                }
            }
            // More than ten steps shows that the sweep ran deep into the edit. At least one
            // rollback shows that early kills really end as before.
            EXPECT_GT(steps, 10) << name;
            EXPECT_GT(endedBefore, 0) << name;
            std::cout << name << (mode == KillingFileStore::Mode::BeforeStep ? ", killed before" : ", killed within")
                      << " each of " << steps << " file steps: " << endedBefore << " ended as before, " << endedAfter
                      << " as after\n";
        }
    }
}

TEST(FailureSweep, NothingOfTheEditIsLeftAfterAnyFailingStep)
{
    for (const auto& [name, edit] : kEdits) {
        // Unbounded: FailingFileStore({k}) fails only step k, and the loop ends on the first k the
        // edit never reaches.
        for (int k = 1;; ++k) {
            const SampleFolder folder;
            const game::GameTables tables = folder.loaded();
            const Tables before = TablesOf(folder, name);
            FailingFileStore store({k});
            const EditResult result = edit(folder, tables, store);
            // The store never failed, so k is past the last step and this edit's sweep is done.
            if (!store.failed())
                break;
            // What one failing step leaves is cleaned up at the latest when the folder is opened next.
            DiskFileStore disk;
            // Runs even after a successful edit, since a failed cleanup step can leave files that
            // only recovery removes.
            const RecoveryReport report = RecoverInterruptedEdit(disk, tables.paths.gameDir);
            EXPECT_TRUE(report.problems.isEmpty()) << name << " step " << k;
            // A failed edit leaves the tables and the car files it protects as they were.
            if (!result.succeeded) {
                EXPECT_EQ(DifferingFiles(TablesOf(folder, name), before), std::vector<std::string>{})
                    << name << " step " << k << ": " << result.reason.toStdString();
            }
            // Kept safety copies mean that putting a table back failed, so recovery is what
            // restores the tables and must finish.
            if (!result.keptSafetyCopies.isEmpty()) {
                EXPECT_TRUE(report.completed) << name << " step " << k;
            }
            EXPECT_EQ(StrayFiles(folder), std::vector<std::string>{}) << name << " step " << k;
        }
    }
}

TEST(EditLock, ASecondEditorOfTheSameFolderIsRefusedAndChangesNothing)
{
    // Unlike the sweeps, this compares the entire Snapshot, backups included, since a refused edit
    // may not write anything at all.
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    const auto before = Snapshot(folder.root());
    // Holding the edit lock from this process makes every edit see the folder as already in use.
    QLockFile other(QString::fromStdString((folder.root() / "tables" / kLockName).string()));
    // A timeout of 0 takes the lock at once or fails, so the test never waits.
    ASSERT_TRUE(other.tryLock(0));

    // The same folder and tables serve every edit, which only works because each refused edit
    // changes nothing.
    for (const auto& [name, edit] : kEdits) {
        DiskFileStore store;
        const EditResult result = edit(folder, tables, store);
        EXPECT_FALSE(result.succeeded) << name;
        EXPECT_TRUE(result.reason.contains(QStringLiteral("another Velmaro"))) << result.reason.toStdString();
    }
    // The lock file appeared after the before snapshot, so it must be released before the folder
    // can compare equal.
    other.unlock();
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

TEST(EditLock, ASafetyCopyLeftBySomethingElseIsNeverOverwrittenOrDeleted)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    // A .vlx that no edit of this test wrote. AddManufacturer touches the menu, so it must refuse
    // rather than overwrite or remove this file.
    test_support::WriteBytes(folder.table("menu.vlx"), formats::ToBytes("the only good copy"));
    const auto before = Snapshot(folder.root());

    DiskFileStore store;
    const EditResult result = AddManufacturer(tables, {"Quenby", true}, store);
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(result.reason.contains(QStringLiteral("menu.vlx"))) << result.reason.toStdString();
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
    // No journal was written, so recovery finds nothing to undo and leaves menu.vlx in place.
    EXPECT_FALSE(RecoverInterruptedEdit(store, tables.paths.gameDir).found);
    EXPECT_TRUE(fs::exists(folder.table("menu.vlx")));
}

TEST(Recovery, AJournalThatIsNotVelmarosIsLeftAlone)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    // A journal under the expected name whose content holds only a phase field.
    test_support::WriteBytes(folder.table(kJournalName), formats::ToBytes("{\"phase\": \"writing\"}"));
    DiskFileStore store;
    // Recovery sees the journal but does not complete it. It keeps the file and gives
    // DescribeRecovery something non-empty to report.
    const RecoveryReport report = RecoverInterruptedEdit(store, tables.paths.gameDir);
    EXPECT_TRUE(report.found);
    EXPECT_FALSE(report.completed);
    EXPECT_TRUE(fs::exists(folder.table(kJournalName)));
    EXPECT_FALSE(DescribeRecovery(report).isEmpty());
}
