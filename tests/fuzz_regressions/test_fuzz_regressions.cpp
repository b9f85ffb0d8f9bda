// Replays every input kept under tests/fuzz/regressions/<target>/ through the fuzz entry point of
// its target: inputs that once crashed a fuzz target or broke one of its checks, and hand-made
// hostile inputs. A finding shows as a sanitizer report or as an escaping exception.

#include "fuzz_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using velmaro::fuzz::Target;

namespace velmaro::fuzz {
// Names a target in test output.
void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}
} // namespace velmaro::fuzz

namespace {

const fs::path kRegressions = VELMARO_FUZZ_REGRESSIONS;

std::vector<std::uint8_t> ReadInput(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> InputsOf(const Target& target)
{
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(kRegressions / target.name)) {
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class FuzzRegressions : public testing::TestWithParam<Target> {};

std::string TargetName(const testing::TestParamInfo<Target>& info)
{
    return info.param.name;
}

} // namespace

TEST_P(FuzzRegressions, EveryKeptInputRunsThroughItsTargetWithoutAFinding)
{
    const Target& target = GetParam();
    const std::vector<fs::path> inputs = InputsOf(target);
    EXPECT_FALSE(inputs.empty()) << "no kept inputs for " << target.name;
    for (const fs::path& input : inputs) {
        const std::vector<std::uint8_t> data = ReadInput(input);
        try {
            target.run(data);
        } catch (const std::exception& error) {
            ADD_FAILURE() << input.filename() << ": " << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressions,
                         testing::ValuesIn(velmaro::fuzz::Targets().begin(), velmaro::fuzz::Targets().end()),
                         TargetName);

TEST(FuzzRegressionFolders, EachFolderBelongsToATarget)
{
    for (const auto& entry : fs::directory_iterator(kRegressions)) {
        const std::string name = entry.path().filename().string();
        const auto targets = velmaro::fuzz::Targets();
        EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return name == t.name; }))
            << name << " is no fuzz target; its inputs would never run";
    }
}

// The load target's documented split of one input into the six tables.
TEST(FuzzLoadInput, SplitsIntoAtMostSixTablesAtTheSeparator)
{
    const std::string sep(velmaro::fuzz::kTableSeparator);
    const struct {
        std::string input;
        std::vector<std::string> parts;
    } cases[] = {
        {"", {""}},
        {"abc", {"abc"}},
        {"a" + sep + sep + "c", {"a", "", "c"}},
        {"1" + sep + "2" + sep + "3" + sep + "4" + sep + "5" + sep + "6" + sep + "7",
         {"1", "2", "3", "4", "5", "6" + sep + "7"}},
    };
    for (const auto& c : cases) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.input.data());
        std::vector<std::string> parts;
        for (const auto part : velmaro::fuzz::SplitTables({bytes, c.input.size()}))
            parts.emplace_back(reinterpret_cast<const char*>(part.data()), part.size());
        EXPECT_EQ(parts, c.parts) << c.input;
    }
}
