// Deleting a car with its unused textures, and the installed cars named beside the files that
// adding a car would replace.

#include "operations/edits.h"
#include "support/model_bytes.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace velmaro;
using namespace velmaro::operations;
using test_support::DifferingFiles;
using test_support::ModelBytes;
using test_support::ModelMaterial;
using test_support::SampleFolder;
using test_support::Snapshot;
using test_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

// The sample game's models name their textures: car k's colour models name VLX_CARkkA.BMP, its
// own, and the shared VLX_CHROME.BMP and VLX_GLASS.TGA; the files in maps/ are lower case.
void WriteModel(const SampleFolder& folder, const std::string& name, const std::vector<std::string>& textures,
                std::uint16_t version = 29)
{
    std::vector<ModelMaterial> materials;
    for (const std::string& texture : textures) {
        ModelMaterial material;
        material.diffuse = texture;
        materials.push_back(material);
    }
    WriteBytes(folder.root() / "models" / name, ModelBytes(materials, test_support::kModelFrameSection, version));
}

// The files in maps/ that deleting car 3 removes, beyond what a delete without the option does.
struct Outcome {
    std::vector<std::string> extraRemoved;
    QString keptReason;
};

Outcome DeleteCar3(const std::function<void(const SampleFolder&)>& prepare)
{
    Outcome outcome;
    std::map<std::string, formats::Bytes> after[2];
    for (const bool removeTextures : {false, true}) {
        const SampleFolder folder;
        prepare(folder);
        DiskFileStore store;
        const EditResult result = DeleteCar(folder.loaded(), {3, false, removeTextures}, store);
        EXPECT_TRUE(result.succeeded) << result.reason.toStdString();
        if (removeTextures)
            outcome.keptReason = result.texturesKeptReason;
        else
            EXPECT_TRUE(result.texturesKeptReason.isEmpty());
        after[removeTextures ? 1 : 0] = Snapshot(folder.root());
    }
    for (const std::string& file : DifferingFiles(after[0], after[1]))
        outcome.extraRemoved.push_back(file);
    for (const std::string& file : outcome.extraRemoved)
        EXPECT_EQ(after[1].count(file), 0U) << file << " was changed or added, not removed";
    return outcome;
}

} // namespace

TEST(DeleteCarWithItsTextures, RemovesOnlyTheTexturesNoOtherCarsModelsName)
{
    const struct {
        const char* what;
        std::function<void(const SampleFolder&)> prepare;
        std::vector<std::string> removed;
        const char* keptReasonHolds; // empty: no reason given
    } cases[] = {
        {"its own texture, named in upper case", [](const SampleFolder&) {}, {"maps/vlx_car03a.bmp"}, ""},
        {"a texture another car's model names too, in other letter case",
         [](const SampleFolder& f) { WriteModel(f, "vlx_car0710.4ds", {"Vlx_Car03A.bmp"}); },
         {},
         ""},
        {"a texture another car's explosion model names",
         [](const SampleFolder& f) {
             // Car 3's own explosion model names a texture of its own and one car 6's names.
             WriteModel(f, "vlx_car03.4ds", {"SMOKE3.BMP", "SMOKE6.BMP"});
             WriteModel(f, "vlx_car06.4ds", {"smoke6.bmp"});
             WriteBytes(f.root() / "maps" / "smoke3.bmp", formats::ToBytes("smoke"));
             WriteBytes(f.root() / "maps" / "smoke6.bmp", formats::ToBytes("smoke"));
         },
         {"maps/smoke3.bmp", "maps/vlx_car03a.bmp"},
         ""},
        {"a texture that is a file the delete removes as a later car's",
         [](const SampleFolder& f) {
             WriteModel(f, "vlx_car0300.4ds", {"CAR05B.TGA", "VLX_CAR03A.BMP"});
             WriteBytes(f.root() / "maps" / "car05b.tga", formats::ToBytes("extra of car 5"));
         },
         {"maps/vlx_car03a.bmp"},
         ""},
        {"the car's own model that cannot be read",
         [](const SampleFolder& f) { WriteModel(f, "vlx_car0310.4ds", {"VLX_CAR03B.BMP"}, 30); },
         {"maps/vlx_car03a.bmp"},
         "vlx_car0310.4ds"},
        {"another car's model that cannot be read",
         [](const SampleFolder& f) { WriteBytes(f.root() / "models" / "vlx_car0900.4ds", formats::ToBytes("bad")); },
         {},
         "vlx_car0900.4ds"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = DeleteCar3(c.prepare);
        EXPECT_EQ(outcome.extraRemoved, c.removed) << c.what;
        if (*c.keptReasonHolds == '\0')
            EXPECT_TRUE(outcome.keptReason.isEmpty()) << c.what << ": " << outcome.keptReason.toStdString();
        else
            EXPECT_TRUE(outcome.keptReason.contains(QLatin1String(c.keptReasonHolds)))
                << c.what << ": " << outcome.keptReason.toStdString();
    }
}

// The textures go inside the edit, as the car's pictures do: protected by a safety copy of their
// own (one already there stops the edit before anything changes), none left once it succeeded.
// The failure and kill sweeps show that they come back when the edit fails or is cut off.
TEST(DeleteCarWithItsTextures, TheTexturesAreProtectedAsTheEditsOtherFilesAre)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    const fs::path texture = folder.root() / "maps" / "vlx_car03a.bmp";
    const auto before = Snapshot(folder.root());
    // A safety copy left by something else stops the edit before anything changes.
    WriteBytes(texture.string() + ".vlx", formats::ToBytes("not Velmaro's"));
    DiskFileStore store;
    EditResult refused = DeleteCar(tables, {3, false, true}, store);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_TRUE(refused.reason.contains(QLatin1String("vlx_car03a.bmp.vlx"))) << refused.reason.toStdString();
    EXPECT_TRUE(refused.texturesKeptReason.isEmpty());
    fs::remove(texture.string() + ".vlx");
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});

    ASSERT_TRUE(DeleteCar(tables, {3, false, true}, store).succeeded);
    EXPECT_FALSE(fs::exists(texture));
    EXPECT_FALSE(fs::exists(texture.string() + ".vlx"));
}

TEST(ReplacedFiles, EachIsNamedWithTheInstalledCarsThatUseIt)
{
    const SampleFolder folder;
    const game::GameTables tables = folder.loaded();
    const QString maps = QString::fromStdString((folder.root() / "maps").string()) + QLatin1Char('/');
    const QString car2 = QString::fromStdString(sample::SampleDisplayName(2));
    const QStringList lines =
        DescribeReplacedFiles(tables,
                              {maps + QStringLiteral("VLX_CAR02A.BMP"), maps + QStringLiteral("car05.bmp"),
                               maps + QStringLiteral("nobodys.tga")});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], maps + QStringLiteral("VLX_CAR02A.BMP (used by: ") + car2 + QLatin1Char(')'));
    EXPECT_EQ(lines[1],
              maps + QStringLiteral("car05.bmp (used by: ") + QString::fromStdString(sample::SampleDisplayName(5))
                  + QLatin1Char(')'));
    EXPECT_EQ(lines[2], maps + QStringLiteral("nobodys.tga"));

    // A texture every car's models name lists them all, in their order.
    const QString chrome = DescribeReplacedFiles(tables, {maps + QStringLiteral("vlx_chrome.bmp")}).front();
    QStringList cars;
    for (std::size_t k = 1; k <= tables.cars.size(); ++k)
        cars.append(QString::fromStdString(sample::SampleDisplayName(k)));
    EXPECT_EQ(chrome,
              maps + QStringLiteral("vlx_chrome.bmp (used by: ") + cars.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

// However many models of other cars cannot be read, the reason is one line: their count and, when
// they share it, the cause; each of them, with why, is listed beside it for the details.
TEST(DeleteCarWithItsTextures, ManyModelsThatCannotBeReadAreSummedUpInOneLine)
{
    const struct {
        const char* what;
        bool versionThirtyToo; // half of them are whole models of a version that cannot be read
        const char* summary;
    } cases[] = {
        {"one cause", false, "(40 models cannot be read: the file ends after 3 bytes"},
        {"different causes", true, "(40 models cannot be read, for different reasons)"},
    };
    for (const auto& c : cases) {
        const SampleFolder folder;
        std::vector<std::string> models;
        for (int car = 4; car <= 7; ++car) {
            for (const char* name : {"00", "01", "02", "03", "04", "10", "11", "12", "13", "14"})
                models.push_back("vlx_car0" + std::to_string(car) + name + ".4ds");
        }
        for (std::size_t i = 0; i < models.size(); ++i) {
            if (c.versionThirtyToo && i % 2 == 0)
                WriteModel(folder, models[i], {"VLX_CHROME.BMP"}, 30);
            else
                WriteBytes(folder.root() / "models" / models[i], formats::ToBytes("bad"));
        }
        DiskFileStore store;
        const EditResult result = DeleteCar(folder.loaded(), {3, false, true}, store);
        ASSERT_TRUE(result.succeeded) << c.what << ": " << result.reason.toStdString();
        const std::string reason = result.texturesKeptReason.toStdString();
        EXPECT_NE(reason.find(c.summary), std::string::npos) << c.what << ": " << reason;
        EXPECT_EQ(reason.find("vlx_car0"), std::string::npos) << c.what << ": " << reason;
        EXPECT_EQ(reason.find('\n'), std::string::npos) << c.what;
        ASSERT_EQ(static_cast<std::size_t>(result.unreadableModels.size()), models.size()) << c.what;
        for (const std::string& model : models)
            EXPECT_EQ(result.unreadableModels.filter(QString::fromStdString(model)).size(), 1) << c.what << model;
    }
}
