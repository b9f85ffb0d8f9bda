#include "cli_run.h"

#include "support/sample_folder.h"

#include <gtest/gtest.h>

using namespace cli_test;
using velmaro::test_support::ReadBytes;
using velmaro::test_support::SampleFolder;
using velmaro::test_support::WriteBytes;
namespace fs = std::filesystem;

// A safety copy left without a journal: identical, the edit removes it in one line and goes on;
// different, every edit stops naming the way out, which then works once.
TEST(CliSafetyCopies, ALeftCopyIsRemovedWhenHarmlessAndOtherwiseTheWayOutIsNamed)
{
    const SampleFolder folder;
    fs::copy_file(folder.table("menu.def"), folder.table("menu.vlx"));
    const CliRun added = Cli(folder, {"add-manufacturer", "Quenby"});
    EXPECT_EQ(added.exitCode, 0) << added.err;
    EXPECT_NE(added.err.find("menu.vlx"), std::string::npos) << added.err;
    EXPECT_FALSE(fs::exists(folder.table("menu.vlx")));

    WriteBytes(folder.table("carindex.vlx"), velmaro::formats::ToBytes("an older carindex"));
    const CliRun refused = Cli(folder, {"delete-car", "3"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("velmaro-cli safety-copies restore|discard"), std::string::npos) << refused.err;

    EXPECT_EQ(Cli(folder, {"safety-copies", "keep"}).exitCode, 2);
    const CliRun restored = Cli(folder, {"safety-copies", "restore"});
    EXPECT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(ReadBytes(folder.table("carindex.def")), velmaro::formats::ToBytes("an older carindex"));
    EXPECT_FALSE(fs::exists(folder.table("carindex.vlx")));
    EXPECT_EQ(Cli(folder, {"safety-copies", "discard"}).exitCode, 2);
}
