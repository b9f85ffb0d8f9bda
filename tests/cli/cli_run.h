#pragma once
// Running velmaro-cli in a test: the program as built, on a sample game folder, with no game
// registry to be found unless the test makes one.

#include "support/sample_folder.h"

#include <QJsonObject>
#include <QStringList>

#include <filesystem>
#include <string>

namespace cli_test {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Where velmaro-cli runs: by default in the test's folder, with no Wine registry to be found.
struct CliPlace {
    std::filesystem::path winePrefix;       // the prefix whose registry names the game; none when empty
    std::filesystem::path workingDirectory; // the test's when empty
    std::filesystem::path temporaryFolder;  // TMPDIR: the test's when empty
};

// Runs velmaro-cli on the sample folder (unless the arguments give their own --game).
CliRun Cli(const velmaro::test_support::SampleFolder& folder, QStringList arguments, bool withGame = true,
           const CliPlace& place = {});

void WriteText(const std::filesystem::path& path, const std::string& text);

// A car package with five colours, texture names shared between colours, its own explosion
// model and preview picture, in a folder of its own; `changes` replaces keys (a null value
// removes one).
std::filesystem::path FiveColourPackage(const std::filesystem::path& dir, QJsonObject changes = {});

} // namespace cli_test
