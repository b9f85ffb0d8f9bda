// velmaro-cli and the installed cars' files: list cars --files, delete-car
// --remove-unused-textures, and the cars named beside the files add-car would replace.

#include "cli_run.h"

#include "support/sample_folder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sstream>

using namespace velmaro;
using namespace cli_test;
using test_support::DifferingFiles;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

// The lines of `text` that start with `prefix`.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(prefix))
            lines.push_back(line);
    }
    return lines;
}

} // namespace

// One line a file, NUMBER, KIND and the path below the game folder; a model that cannot be read
// is said on stderr, and the listing goes on.
TEST(CliCarFiles, ListCarsFilesPrintsEachCarsFiles)
{
    const SampleFolder folder;
    WriteText(folder.root() / "models" / "vlx_car0510.4ds", "not a model");
    const CliRun run = Cli(folder, {QStringLiteral("list"), QStringLiteral("cars"), QStringLiteral("--files")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LinesStartingWith(run.out, "3\t"),
              (std::vector<std::string>{
                  "3\tmodel\tmodels/vlx_car0300.4ds",
                  "3\tmodel\tmodels/vlx_car0310.4ds",
                  "3\texplosion model\tmodels/vlx_car03.4ds",
                  "3\tpicture\tmaps/car03.bmp",
                  "3\ttexture\tmaps/vlx_chrome.bmp",
                  "3\ttexture\tmaps/vlx_car03a.bmp",
                  "3\ttexture\tmaps/vlx_glass.tga",
                  "3\tmissing texture\tmaps/VLX_FIRE.BMP",
              }));
    // Car 5 still lists the textures of its model that can be read.
    EXPECT_NE(run.out.find("5\ttexture\tmaps/vlx_car05a.bmp\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("car 5, \"" + sample::SampleDisplayName(5) + "\": the textures of models/vlx_car0510.4ds"),
              0U)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;

    // Only the cars have files, and the option belongs to the command.
    const QStringList refused[] = {
        {QStringLiteral("list"), QStringLiteral("vehicles"), QStringLiteral("--files")},
        {QStringLiteral("--files"), QStringLiteral("list"), QStringLiteral("cars")},
        {QStringLiteral("check"), QStringLiteral("--files")},
        {QStringLiteral("list"), QStringLiteral("cars"), QStringLiteral("--remove-unused-textures")},
    };
    for (const QStringList& arguments : refused) {
        const CliRun bad = Cli(folder, arguments);
        EXPECT_EQ(bad.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(bad.out, "") << arguments.join(' ').toStdString();
    }
}

TEST(CliCarFiles, DeleteCarRemovesTheUnusedTexturesOnlyWithTheOption)
{
    for (const bool option : {false, true}) {
        const SampleFolder folder;
        const fs::path maps = folder.root() / "maps";
        QStringList arguments = {QStringLiteral("delete-car"), QStringLiteral("3"), QStringLiteral("--no-backup")};
        if (option)
            arguments.append(QStringLiteral("--remove-unused-textures"));
        const CliRun run = Cli(folder, arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "The car \"" + sample::SampleDisplayName(3) + "\" was removed successfully.\n");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(fs::exists(maps / "vlx_car03a.bmp"), !option);
        // Every other car's models name these.
        EXPECT_TRUE(fs::exists(maps / "vlx_chrome.bmp"));
        EXPECT_TRUE(fs::exists(maps / "vlx_glass.tga"));
    }

    // Another car's model that cannot be read might name any texture: none goes, and stderr says why.
    const SampleFolder folder;
    WriteText(folder.root() / "models" / "vlx_car0900.4ds", "not a model");
    const CliRun kept = Cli(folder,
                            {QStringLiteral("delete-car"), QStringLiteral("3"),
                             QStringLiteral("--remove-unused-textures"), QStringLiteral("--no-backup")});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_TRUE(fs::exists(folder.root() / "maps" / "vlx_car03a.bmp"));
    EXPECT_NE(kept.err.find("models/vlx_car0900.4ds"), std::string::npos) << kept.err;
}

// Refused without --replace: each file is listed with the installed cars that use it.
TEST(CliCarFiles, AddCarNamesTheCarsThatUseAFileItWouldReplace)
{
    const SampleFolder folder;
    const fs::path dir = folder.root() / "package";
    WriteText(dir / "VLX_CHROME.BMP", "another chrome");
    WriteText(dir / "vlx_car02a.bmp", "another car 2");
    const fs::path package =
        FiveColourPackage(dir,
                          {{QStringLiteral("commonTextures"),
                            QJsonArray{QStringLiteral("glass.tga"), QStringLiteral("VLX_CHROME.BMP"),
                                       QStringLiteral("vlx_car02a.bmp")}}});
    const auto before = Snapshot(folder.root());
    const CliRun refused = Cli(folder, {QStringLiteral("add-car"), QString::fromStdString(package.string())});
    EXPECT_EQ(refused.exitCode, 2) << refused.err;
    std::string everyCar;
    for (std::size_t k = 1; k <= 12; ++k)
        everyCar += (k > 1 ? ", " : "") + sample::SampleDisplayName(k);
    const std::string maps = (folder.root() / "maps").string() + "/";
    EXPECT_NE(refused.err.find("\n  " + maps + "vlx_car02a.bmp (used by: " + sample::SampleDisplayName(2) + ")\n"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("\n  " + maps + "vlx_chrome.bmp (used by: " + everyCar + ")\n"), std::string::npos)
        << refused.err;
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}
