#include "formats/bytes.h"
#include "support/sample_folder.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace velmaro;
using test_support::DifferingFiles;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kPage = 4096;

// The room the folder's files take on a tmpfs, which hands out whole pages.
std::uintmax_t PagesOf(const fs::path& root)
{
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            total += (entry.file_size() + kPage - 1) / kPage * kPage;
    }
    return total;
}

struct Attempt {
    bool fitted = false; // the game folder itself fitted on the disk
    int exitCode = -1;
    fs::path game; // the folder as the edit and the next opening left it
};

// Copies the game folder onto a tmpfs of `size` bytes in a mount namespace of its own, runs
// velmaro-cli there with `arguments`, opens the folder once more (`check`, which finishes or
// undoes a cut-off edit) and copies the result out.
Attempt RunOnSmallDisk(const fs::path& source, const QStringList& arguments, std::uintmax_t size, const fs::path& work)
{
    fs::remove_all(work);
    fs::create_directories(work / "mnt");
    fs::create_directories(work / "out");
    const QString script = QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$MNT\" || exit 91\n"
                                          "cp -a \"$SRC/.\" \"$MNT/\" 2>/dev/null || exit 90\n"
                                          "\"$CLI\" --game \"$MNT\" \"$@\" >/dev/null 2>&1\n"
                                          "echo $? > \"$OUT/rc\"\n"
                                          "\"$CLI\" --game \"$MNT\" check >/dev/null 2>&1\n"
                                          "cp -a \"$MNT/.\" \"$OUT/game\" || exit 92\n")
                               .arg(size);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MNT"), QString::fromStdString((work / "mnt").string()));
    environment.insert(QStringLiteral("SRC"), QString::fromStdString(source.string()));
    environment.insert(QStringLiteral("OUT"), QString::fromStdString((work / "out").string()));
    environment.insert(QStringLiteral("CLI"), QStringLiteral(VELMARO_CLI));
    environment.insert(QStringLiteral("HOME"), QString::fromStdString((work / "home").string()));
    process.setProcessEnvironment(environment);
    process.start(
        QStringLiteral("unshare"),
        QStringList{QStringLiteral("-Urm"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh")}
            + arguments);
    process.waitForFinished(120000);
    Attempt attempt;
    if (process.exitCode() == 90)
        return attempt;
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    attempt.fitted = true;
    std::ifstream rc(work / "out" / "rc");
    rc >> attempt.exitCode;
    attempt.game = work / "out" / "game";
    return attempt;
}

std::map<std::string, formats::Bytes> TablesIn(const fs::path& game)
{
    auto tables = Snapshot(game / "tables");
    std::erase_if(tables, [](const auto& file) { return file.first.ends_with(".bak"); });
    return tables;
}

std::vector<std::string> StrayFiles(const fs::path& game)
{
    std::vector<std::string> stray;
    for (const auto& [name, content] : Snapshot(game)) {
        if (name.ends_with(".vlx") || name.ends_with(".journal") || name.ends_with(".velmaro-new")
            || name.ends_with("velmaro.lock"))
            stray.push_back(name);
    }
    return stray;
}

} // namespace

// Each edit runs on a disk that is a little larger each time, from just big enough for the game
// folder up to big enough for the edit: whenever the disk fills up, the tables are as they were
// before the edit or as they are after it, and nothing of the edit's own files is left.
TEST(DiskFullSweep, AFullDiskNeverLeavesAMixOfTables)
{
    if (std::system("unshare -Urm true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "this system does not let the test mount a small disk of its own";

    const SampleFolder folder;
    const fs::path source = folder.root() / "game";
    sample::WriteSampleGame(source);
    // A car's own files, outside the game folder.
    const fs::path package = folder.root() / "package";
    fs::create_directories(package);
    test_support::WriteBytes(package / "m.4ds", formats::Bytes(5000, 1));
    test_support::WriteBytes(package / "t.bmp", formats::Bytes(9000, 2));
    test_support::WriteBytes(package / "car.json",
                             formats::ToBytes(R"({"name": "Vesper", "model": "vesper", "explosionModelOf": 1,
                                "colours": [{"name": "Silver", "model": "m.4ds", "textures": ["t.bmp"]}]})"));
    const std::pair<const char*, QStringList> edits[] = {
        {"add manufacturer", {QStringLiteral("add-manufacturer"), QStringLiteral("Quenby")}},
        {"delete car", {QStringLiteral("delete-car"), QStringLiteral("3")}},
        {"add car", {QStringLiteral("add-car"), QString::fromStdString((package / "car.json").string())}},
    };
    const auto before = TablesIn(source);
    for (const auto& [name, arguments] : edits) {
        const std::uintmax_t base = PagesOf(source);
        int full = 0;
        bool done = false;
        for (std::uintmax_t size = base - 16 * kPage; size < base + 200 * kPage && !done; size += kPage) {
            const Attempt attempt = RunOnSmallDisk(source, arguments, size, folder.root() / "work");
            if (!attempt.fitted)
                continue;
            const auto tables = TablesIn(attempt.game);
            const bool isBefore = DifferingFiles(tables, before).empty();
            if (attempt.exitCode == 0) {
                done = true;
                EXPECT_FALSE(isBefore) << name;
            } else {
                ++full;
                EXPECT_EQ(attempt.exitCode, 1) << name << " on " << size << " bytes";
                EXPECT_TRUE(isBefore) << name << " on " << size << " bytes";
            }
            EXPECT_EQ(StrayFiles(attempt.game), std::vector<std::string>{}) << name << " on " << size << " bytes";
        }
        EXPECT_TRUE(done) << name;
        EXPECT_GT(full, 0) << name;
        std::cout << name << ": the disk filled up in " << full << " runs before the edit fitted\n";
    }
}
