/*
 * Tests that an edit stops, and leaves every file as it was, when the tables folder cannot be
 * written or a table has gone, turned into a folder or been changed by another program since the
 * load. Each test loads the tables first and then disturbs the folder. It snapshots the folder
 * before the edit runs and expects no differing file afterwards. AsOrdinaryUser forks a child that
 * runs the edit without root, so that permission bits take effect.
 */
#include "operations/edits.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace velmaro;
using namespace velmaro::operations;
using test_support::DifferingFiles;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

// The user and group id that AsOrdinaryUser gives the folder to, and switches the child to, when
// the test runs as root.
constexpr uid_t kNobody = 65534;

// Runs `body` in a child process without root, as the owner of `folder`, so that permissions
// count; returns its exit code.
int AsOrdinaryUser(const SampleFolder& folder, const std::function<int()>& body)
{
    // Root passes permission checks, so the read-only case would never fail; only then is the
    // folder handed over and the child's privileges dropped.
    const bool asRoot = getuid() == 0;
    if (asRoot) {
        if (chown(folder.root().c_str(), kNobody, kNobody) != 0)
            return -1;
        // Every entry is changed, not just the root, so that the child owns all files and only the
        // removed write bits can stop it.
        for (const auto& entry : fs::recursive_directory_iterator(folder.root())) {
            if (chown(entry.path().c_str(), kNobody, kNobody) != 0)
                return -1;
        }
    }
    const pid_t child = fork();
    if (child == 0) {
        // setgid must come before setuid, because an unprivileged process can no longer change its
        // group. Exit code 100 keeps a failed switch apart from the body's codes 0 to 2.
        if (asRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(100);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal reports -1, the same code as a failed chown.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(HostileEdits, AReadOnlyTablesFolderStopsTheEditBeforeAnythingChanges)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    // Write permission is removed for owner, group and others, so no class of user can create or
    // rename files in tables/.
    fs::permissions(folder.root() / "tables", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto before = Snapshot(folder.root());
    // The body returns 0 only when the edit is refused with the not-writable reason; 1 and 2 match
    // the message below.
    const int code = AsOrdinaryUser(folder, [&] {
        DiskFileStore store;
        const EditResult result = AddManufacturer(tables, {"Quenby", true}, store);
        if (result.succeeded)
            return 1;
        return result.reason.contains(QStringLiteral("cannot be written to")) ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: the edit succeeded, 2: the reason does not say the folder is not writable";
    // Owner write is put back so that the folder is writable again once the test ends.
    fs::permissions(folder.root() / "tables", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

TEST(HostileEdits, ATableThatVanishedOrBecameAFolderSinceTheLoadIsNamed)
{
    // Both cases must be named: a plain missing file, and a directory that now sits where the
    // table file was.
    for (const bool becomesFolder : {false, true}) {
        const SampleFolder folder;
        const game::GameTables tables = folder.loaded();
        fs::remove(folder.table("vehicles.bin"));
        if (becomesFolder)
            fs::create_directory(folder.table("vehicles.bin"));
        const auto before = Snapshot(folder.root());
        DiskFileStore store;
        const EditResult result = DeleteCar(tables, {2, true}, store);
        EXPECT_FALSE(result.succeeded);
        EXPECT_TRUE(result.reason.contains(QStringLiteral("vehicles.bin"))) << result.reason.toStdString();
        EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
    }
}

TEST(HostileEdits, ATableChangedByAnotherProgramSinceTheLoadIsNotOverwritten)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    // The table is rewritten after the load, so its content no longer matches what the edit
    // planned from.
    test_support::WriteBytes(folder.table("menu.def"), formats::Bytes(100, 7));
    const auto before = Snapshot(folder.root());
    DiskFileStore store;
    const EditResult result = AddManufacturer(tables, {"Quenby", true}, store);
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(result.reason.contains(QStringLiteral("load the tables again"))) << result.reason.toStdString();
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

// Another program (or another Velmaro) changed a table without changing its size: an edit planned
// from the old content would write over that change.
TEST(HostileEdits, ATableChangedWithoutChangingItsSizeIsNotOverwritten)
{
    const std::pair<const char*, std::function<EditResult(const game::GameTables&, FileStore&)>> edits[] = {
        {"add manufacturer",
         [](const game::GameTables& t, FileStore& s) {
             return AddManufacturer(t, {"Quenby", true}, s);
         }},
        {"delete car",
         [](const game::GameTables& t, FileStore& s) {
             return DeleteCar(t, {2, true}, s);
         }},
    };
    for (const auto& [name, edit] : edits) {
        const SampleFolder folder;
        const game::GameTables tables = folder.loaded();
        // One letter of a text changed in place.
        formats::Bytes texts = test_support::ReadBytes(folder.table(folder.textDbName()));
        // XOR with 0x20 flips one bit and keeps the size, so the change can only be noticed by its
        // content.
        texts[texts.size() - 2] ^= 0x20;
        test_support::WriteBytes(folder.table(folder.textDbName()), texts);
        const auto before = Snapshot(folder.root());
        DiskFileStore store;
        // The tables were loaded before the text database was changed, so the edit plans from the
        // old content.
        const EditResult result = edit(tables, store);
        EXPECT_FALSE(result.succeeded) << name;
        EXPECT_TRUE(result.reason.contains(QStringLiteral("load the tables again"))) << result.reason.toStdString();
        EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{}) << name;
    }
}
