// inspect: the package read from a path printed as JSON, the keys it lacks named on stderr; a
// plain car mod needs no game folder, but a game folder's maps/ lends the textures it has.
// add-car on a plain car mod: installed with the keys it lacks given as options, refused without.

#include "cli_run.h"

#include "support/model_bytes.h"
#include "support/sample_folder.h"
#include "support/zip_bytes.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

using namespace velmaro;
using namespace cli_test;
using test_support::ModelBytes;
using test_support::ModelMaterial;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

// Model file bytes returned as a string for WriteText: one material per texture, each with only
// its diffuse texture set, in the order given.
std::string Model(const std::vector<std::string>& textures)
{
    std::vector<ModelMaterial> materials;
    for (const std::string& texture : textures) {
        ModelMaterial material;
        material.diffuse = texture;
        materials.push_back(material);
    }
    const formats::Bytes bytes = ModelBytes(materials);
    return {bytes.begin(), bytes.end()};
}

QString QArg(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Parses stdout as JSON. A parse error fails the test, and the null document then yields an empty
// object, so later expectations still run and report.
QJsonObject Parsed(const std::string& out)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out;
    return document.object();
}

// A plain mod's files: two colours, an explosion model, a picture; the second colour names a
// texture the mod lacks (the sample game's maps/ gets it in one test).
const std::vector<std::pair<std::string, std::string>> kPlainMod = {
    {"Harrow/MODELS/harrow00.4ds", Model({"body.bmp"})},
    {"Harrow/MODELS/harrow01.4ds", Model({"red.bmp", "chrome.bmp"})},
    {"Harrow/MODELS/harrow.4ds", Model({"body.bmp"})},
    {"Harrow/Maps/BODY.BMP", "body"},
    {"Harrow/Maps/red.bmp", "red"},
    {"Harrow/Maps/car42.bmp", "picture"},
    {"readme.txt", "copy models and maps into the game folder"},
};

} // namespace

TEST(CliInspect, PrintsAPackagesOwnJsonAsItIs)
{
    const SampleFolder game;
    const QTemporaryDir dir;
    // inspect is given both the package JSON file and the folder that holds it, and must print the
    // same package for each.
    const fs::path json = FiveColourPackage(fs::path(dir.path().toStdString()) / "package");
    for (const fs::path& path : {json, json.parent_path()}) {
        // false runs without a game folder, so nothing comes from the game.
        const CliRun run = Cli(game, {QStringLiteral("inspect"), QArg(path)}, false);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        std::ifstream in(json);
        std::stringstream text;
        text << in.rdbuf();
        // Compared as parsed JSON, so key order and spacing may differ from the file's.
        EXPECT_EQ(Parsed(run.out), Parsed(text.str()));
    }
}

TEST(CliInspect, PrintsThePackageOfAPlainModAndNamesTheKeysItLacks)
{
    const SampleFolder game;
    const QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    std::vector<test_support::RawEntry> entries;
    // The same files are written as a folder and as a deflated zip, so both sources are checked by
    // the same expectations.
    for (const auto& [name, content] : kPlainMod) {
        WriteText(root / "mod" / name, content);
        entries.push_back(test_support::DeflatedEntry(name, content));
    }
    WriteText(root / "mod.zip", test_support::ZipBytes(entries));
    const auto before = Snapshot(game.root());

    for (const char* path : {"mod", "mod.zip"}) {
        SCOPED_TRACE(path);
        const CliRun run = Cli(game, {QStringLiteral("inspect"), QArg(root / path)}, false);
        // Exit code 2 because the keys listed on stderr are missing, yet the package is still
        // printed on stdout.
        EXPECT_EQ(run.exitCode, 2);
        const QJsonObject package = Parsed(run.out);
        // harrow00 and harrow01 give the model name "harrow", while harrow.4ds, without digits, is
        // taken as the explosion model.
        EXPECT_EQ(package.value(QStringLiteral("model")).toString(), QStringLiteral("harrow"));
        EXPECT_EQ(package.value(QStringLiteral("explosionModel")).toString(),
                  QStringLiteral("Harrow/MODELS/harrow.4ds"));
        EXPECT_EQ(package.value(QStringLiteral("preview")).toString(), QStringLiteral("Harrow/Maps/car42.bmp"));
        const QJsonArray colours = package.value(QStringLiteral("colours")).toArray();
        ASSERT_EQ(colours.size(), 2);
        // Texture names match files whatever their case: body.bmp finds Maps/BODY.BMP, and the
        // path kept is the file's own.
        EXPECT_EQ(colours.at(0).toObject().value(QStringLiteral("textures")).toArray(),
                  QJsonArray{QStringLiteral("Harrow/Maps/BODY.BMP")});
        EXPECT_EQ(colours.at(1).toObject().value(QStringLiteral("textures")).toArray(),
                  QJsonArray{QStringLiteral("Harrow/Maps/red.bmp")});
        // stderr holds the texture found in neither folder first, then the missing keys one per
        // line: name, manufacturer, propertiesOf.
        EXPECT_EQ(run.err,
                  "Harrow/MODELS/harrow01.4ds names the texture chrome.bmp, which is neither in the mod's maps "
                  "folder nor in the game's\nname\nmanufacturer\npropertiesOf\n");
    }

    // With a game folder, a texture already in its maps/ is the package's.
    WriteText(game.root() / "maps" / "Chrome.bmp", "chrome");
    // Cli's default here runs with the game folder, whose maps/ now holds Chrome.bmp.
    const CliRun withGame = Cli(game, {QStringLiteral("inspect"), QArg(root / "mod")});
    EXPECT_EQ(withGame.exitCode, 2);
    // chrome.bmp is now found in the game's maps/ despite the letter case, so only the keys are
    // reported missing.
    EXPECT_EQ(withGame.err, "name\nmanufacturer\npropertiesOf\n");
    const QJsonArray textures = Parsed(withGame.out)
                                    .value(QStringLiteral("colours"))
                                    .toArray()
                                    .at(1)
                                    .toObject()
                                    .value(QStringLiteral("textures"))
                                    .toArray();
    ASSERT_EQ(textures.size(), 2);
    // The second colour gains a second texture, a path that resolves to the game's own file; both
    // sides are made canonical before comparing.
    EXPECT_EQ(QFileInfo(textures.at(1).toString()).canonicalFilePath(),
              QFileInfo(QArg(game.root() / "maps" / "Chrome.bmp")).canonicalFilePath());
    // The texture written for this check is removed first, so the comparison shows only whether
    // inspect itself wrote anything.
    fs::remove(game.root() / "maps" / "Chrome.bmp");
    EXPECT_EQ(Snapshot(game.root()), before); // inspecting changes nothing
}

TEST(CliInspect, APathThatHoldsNoCarIsRefused)
{
    const SampleFolder game;
    const QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    WriteText(root / "notes" / "readme.txt", "no car here");
    WriteText(root / "textures" / "maps" / "body.bmp", "body");
    // A folder with only a readme, a folder with textures but no model, and a path that does not
    // exist: each is refused with exit code 2, with nothing on stdout and the path named on
    // stderr.
    for (const char* path : {"notes", "textures", "nothing.json"}) {
        SCOPED_TRACE(path);
        const CliRun run = Cli(game, {QStringLiteral("inspect"), QArg(root / path)}, false);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    }
}

TEST(CliInspect, NamesAModelNameAnInstalledCarUses)
{
    // The sample game's car 2 has the model vlx_car02; letter case does not tell them apart.
    const SampleFolder game;
    const QTemporaryDir dir;
    const fs::path mod = fs::path(dir.path().toStdString()) / "mod";
    // VLX_CAR0200 gives the model name VLX_CAR02, which matches car 2's vlx_car02 once case is
    // ignored.
    WriteText(mod / "models" / "VLX_CAR0200.4ds", Model({"body.bmp"}));
    WriteText(mod / "maps" / "body.bmp", "body");

    const CliRun withGame = Cli(game, {QStringLiteral("inspect"), QArg(mod)});
    EXPECT_EQ(withGame.exitCode, 2);
    EXPECT_NE(withGame.err.find("\"model\": "), std::string::npos) << withGame.err;
    // stderr reports the clash under the "model" key, naming the mod's own spelling.
    EXPECT_NE(withGame.err.find("VLX_CAR02"), std::string::npos) << withGame.err;

    // Without a game there is nothing to compare with.
    const CliRun alone = Cli(game, {QStringLiteral("inspect"), QArg(mod)}, false);
    // Without the game there is no installed car to clash with, so the "model" warning is absent.
    EXPECT_EQ(alone.err.find("\"model\": "), std::string::npos) << alone.err;
}

TEST(CliAddCar, InstallsAPlainModWithTheKeysItLacksGivenAsOptions)
{
    const SampleFolder game;
    const QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    std::vector<test_support::RawEntry> entries;
    for (const auto& [name, content] : kPlainMod) {
        WriteText(root / "mod" / name, content);
        entries.push_back(test_support::DeflatedEntry(name, content));
    }
    WriteText(root / "mod.zip", test_support::ZipBytes(entries));
    const auto before = Snapshot(game.root());

    const QStringList add = {QStringLiteral("add-car"), QArg(root / "mod")};
    // Each refusal gives the options and the exact end of stderr: the missing keys follow a line
    // ending in "--properties-of):", and a key given as an option drops out of that list.
    const struct {
        QStringList options;
        const char* missing; // the end of stderr
    } refused[] = {
        {{}, "--properties-of):\nname\nmanufacturer\npropertiesOf\n"},
        {{QStringLiteral("--name"), QStringLiteral("Harrow")}, "--properties-of):\nmanufacturer\npropertiesOf\n"},
    };
    for (const auto& c : refused) {
        const CliRun run = Cli(game, add + c.options);
        EXPECT_EQ(run.exitCode, 2);
        // Refusals still report the texture found nowhere, and leave the game unchanged.
        EXPECT_TRUE(run.err.ends_with(c.missing)) << run.err;
        EXPECT_NE(run.err.find("chrome.bmp"), std::string::npos) << run.err;
        EXPECT_EQ(Snapshot(game.root()), before);
    }
    // The options complete only a plain mod: a package names its keys itself.
    const fs::path json = FiveColourPackage(root / "package");
    // A package given --name is refused with exit code 2: the options only complete a plain mod.
    EXPECT_EQ(
        Cli(game, {QStringLiteral("add-car"), QArg(json), QStringLiteral("--name"), QStringLiteral("X")}).exitCode, 2);
    EXPECT_EQ(Snapshot(game.root()), before);

    const std::string cars = Cli(game, {QStringLiteral("list"), QStringLiteral("cars")}).out;
    // With all three keys given, the zip installs. --properties-of takes a car number, 3 here.
    const CliRun run = Cli(game,
                           {QStringLiteral("add-car"), QArg(root / "mod.zip"), QStringLiteral("--name"),
                            QStringLiteral("Harrow Plain"), QStringLiteral("--manufacturer"),
                            QStringLiteral("Bellmont"), QStringLiteral("--properties-of"), QStringLiteral("3")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("chrome.bmp"), std::string::npos) << run.err; // said all the same
    const std::string after = Cli(game, {QStringLiteral("list"), QStringLiteral("cars")}).out;
    EXPECT_NE(after.find("Harrow Plain"), std::string::npos) << after;
    // The listing taken before the install must not hold the name, so the name found afterwards
    // comes from this install.
    EXPECT_EQ(cars.find("Harrow Plain"), std::string::npos);
    // Besides the mod's three model files, harrow10 and harrow11 must exist in models/ too.
    for (const char* file : {"models/harrow00.4ds", "models/harrow10.4ds", "models/harrow01.4ds", "models/harrow11.4ds",
                             "models/harrow.4ds"})
        EXPECT_TRUE(fs::exists(game.root() / file)) << file;
    // The colour model is copied byte for byte, even though chrome.bmp is still in neither maps
    // folder.
    EXPECT_EQ(test_support::ReadBytes(game.root() / "models" / "harrow01.4ds"),
              formats::ToBytes(Model({"red.bmp", "chrome.bmp"})));
}
