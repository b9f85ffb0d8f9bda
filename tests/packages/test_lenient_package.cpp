// Reading a car package leniently, as the window does: each part that does not fit the game is
// noted and left at its default, the rest is read as the strict reading reads it; only a package
// that cannot be read at all is refused.

#include "packages/car_package.h"
#include "packages/zip_archive.h"
#include "support/model_bytes.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <string>

using namespace velmaro;
using operations::AddCarRequest;
using test_support::SampleFolder;
using test_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

// A temporary folder holding a package, harrow.json, and the files it names. The folder and
// everything in it are removed when the object is destroyed.
struct PackageDir {
    QTemporaryDir dir;
    fs::path root() const { return fs::path(dir.path().toStdString()); }

    // Writes the files, then a package that fits the sample game, then applies the changes. A null
    // value removes that key, and any other value adds or replaces it. For example, {"preview":
    // QJsonValue()} leaves the package without a preview key.
    QString write(const QJsonObject& changes) const
    {
        // Each file's content is just its own name; these tests check only that the files are
        // found.
        for (const char* file : {"black.4ds", "body.bmp", "glass.tga", "boom.4ds", "preview.bmp"})
            WriteBytes(root() / file, formats::ToBytes(file));
        QJsonObject package{
            {QStringLiteral("name"), QStringLiteral("Harrow")},
            {QStringLiteral("model"), QStringLiteral("harrow2")},
            {QStringLiteral("manufacturer"), 2},
            {QStringLiteral("propertiesOf"), 3},
            {QStringLiteral("carData"), QJsonArray{QStringLiteral("120 km/h")}},
            {QStringLiteral("drive"), QStringLiteral("fwd")},
            {QStringLiteral("colours"),
             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Black")},
                                    {QStringLiteral("model"), QStringLiteral("black.4ds")},
                                    {QStringLiteral("textures"), QJsonArray{QStringLiteral("body.bmp")}}}}},
            {QStringLiteral("commonTextures"), QJsonArray{QStringLiteral("glass.tga")}},
            {QStringLiteral("explosionModel"), QStringLiteral("boom.4ds")},
            {QStringLiteral("preview"), QStringLiteral("preview.bmp")},
            {QStringLiteral("shadowModelOf"), 2},
        };
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value().isNull())
                package.remove(it.key());
            else
                package.insert(it.key(), it.value());
        }
        const QByteArray text = QJsonDocument(package).toJson();
        WriteBytes(root() / "harrow.json", formats::Bytes(text.begin(), text.end()));
        return QString::fromStdString((root() / "harrow.json").string());
    }
};

// leftOut checks that the part which did not fit was left at its default while the rest stayed as
// written.
struct LenientCase {
    const char* what;
    QJsonObject changes;
    std::vector<const char*> problems; // a piece of each problem noted, in order
    std::function<bool(const AddCarRequest&)> leftOut;
};

} // namespace

TEST(LenientCarPackage, NotesEachPartThatDoesNotFitAndKeepsTheRest)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    // The colour's model gone.4ds and its texture gone.bmp do not exist, but body.bmp does. The
    // colour keeps its name and the one texture that was found.
    const QJsonObject goneTexture{
        {QStringLiteral("name"), QStringLiteral("Black")},
        {QStringLiteral("model"), QStringLiteral("gone.4ds")},
        {QStringLiteral("textures"), QJsonArray{QStringLiteral("body.bmp"), QStringLiteral("gone.bmp")}}};
    // Problems are expected in the order the reading notes them, which is not the order of keys in
    // the file: the unknown key comes before the name, and the drive before the missing colours. A
    // model name ending in ".4DS" empties modelName. An installed car's name such as VLX_CAR03 is
    // kept without any problem.
    const std::vector<LenientCase> cases = {
        {"a manufacturer not in the menu",
         {{QStringLiteral("manufacturer"), QStringLiteral("Nowhere Motors")}},
         {"\"Nowhere Motors\""},
         [](const AddCarRequest& r) { return r.manufacturer == 0; }},
        {"a vehicle beyond the list",
         {{QStringLiteral("propertiesOf"), 999}},
         {"no vehicle 999"},
         [](const AddCarRequest& r) { return r.propertiesOf == 0; }},
        {"a name the code page cannot hold, and an unknown key",
         {{QStringLiteral("name"), QString::fromUtf8("Жук")}, {QStringLiteral("colour"), QStringLiteral("red")}},
         {"\"colour\" is unknown", "\"name\" \"Жук\""},
         [](const AddCarRequest& r) { return r.carName.empty() && r.modelName == "harrow2"; }},
        {"a colour's missing files",
         {{QStringLiteral("colours"), QJsonArray{goneTexture}}},
         {"gone.4ds does not exist", "gone.bmp does not exist"},
         [](const AddCarRequest& r) {
             return r.colours.size() == 1 && r.colours[0].name == "Black" && r.colours[0].modelFile.isEmpty()
                 && r.colours[0].textureFiles.size() == 1;
         }},
        {"an explosion model of a car not listed, a missing preview",
         {{QStringLiteral("explosionModel"), QJsonValue()},
          {QStringLiteral("explosionModelOf"), QStringLiteral("No Such Car")},
          {QStringLiteral("preview"), QStringLiteral("gone.bmp")}},
         {"\"No Such Car\"", "gone.bmp does not exist"},
         [](const AddCarRequest& r) {
             // An explosionModelOf that names no listed car leaves ownExplosionModel set with no
             // file. The missing preview gives None.
             return r.ownExplosionModel && r.explosionModelFile.isEmpty()
                 && r.preview == operations::PreviewSource::None;
         }},
        {"a model file name with the ending the game adds",
         {{QStringLiteral("model"), QStringLiteral("harrow2.4DS")}},
         {"\"model\": the model file name \"harrow2.4DS\" ends in \".4ds\""},
         [](const AddCarRequest& r) { return r.modelName.empty(); }},
        {"an installed car's model file name, kept for the wizard to refuse as if typed",
         {{QStringLiteral("model"), QStringLiteral("VLX_CAR03")}},
         {},
         [](const AddCarRequest& r) { return r.modelName == "VLX_CAR03"; }},
        {"no colours, a bad drive",
         {{QStringLiteral("colours"), QJsonValue()}, {QStringLiteral("drive"), QStringLiteral("sideways")}},
         {"\"drive\" must be one of", "\"colours\" is missing"},
         [](const AddCarRequest& r) { return r.colours.empty() && r.properties.drive == formats::Drive::Rwd; }},
    };
    for (const LenientCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PackageDir dir;
        const QString path = dir.write(c.changes);
        const packages::LenientPackage read = packages::OpenCarPackageLeniently(path, tables);
        // ASSERT rather than EXPECT, so that the indexed checks below never read past the end of
        // the problems list.
        ASSERT_EQ(read.problems.size(), static_cast<qsizetype>(c.problems.size()))
            << read.problems.join(QLatin1Char('\n')).toStdString();
        for (std::size_t i = 0; i < c.problems.size(); ++i)
            EXPECT_TRUE(read.problems.at(static_cast<qsizetype>(i)).contains(QString::fromUtf8(c.problems[i])))
                << read.problems.at(static_cast<qsizetype>(i)).toStdString();
        EXPECT_TRUE(c.leftOut(read.opened.request));
        // What fits is read all the same.
        const AddCarRequest& request = read.opened.request;
        // Keys the case left alone still come through. The package's shadowModelOf 2 becomes 1 in
        // the request, and the one common texture glass.tga is kept.
        EXPECT_EQ(request.carData[0], "120 km/h");
        EXPECT_EQ(request.shadowModelOf, 1u);
        EXPECT_EQ(request.commonTextures.size(), 1);
        // The strict reading refuses every one of them.
        EXPECT_THROW(packages::OpenCarPackage(path, tables), packages::PackageError);
    }
}

// A manufacturer, vehicle or car the game does not list is named with what the package asked for,
// so that the window can leave its list without a choice and say so.
TEST(LenientCarPackage, NamesTheChoicesTheGameDoesNotList)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    const std::size_t cars = tables.cars.size();
    struct Case {
        const char* what;
        QJsonObject changes;
        packages::UnlistedChoice expected;
    };
    // byNumber is true when a number was given (40, 0, 999, 2.5), even 0 or a fraction, and false
    // for a name or for a value of another type such as true. listed is the size of the list the
    // window would choose from.
    const Case cases[] = {
        {"a manufacturer beyond the menu",
         {{QStringLiteral("manufacturer"), 40}},
         {"manufacturer", "40", true, tables.manufacturerItems.size()}},
        {"a manufacturer by a name not listed",
         {{QStringLiteral("manufacturer"), QStringLiteral("Nowhere Motors")}},
         {"manufacturer", "Nowhere Motors", false, tables.manufacturerItems.size()}},
        {"manufacturer 0",
         {{QStringLiteral("manufacturer"), 0}},
         {"manufacturer", "0", true, tables.manufacturerItems.size()}},
        {"a vehicle neither a number nor a name",
         {{QStringLiteral("propertiesOf"), true}},
         {"propertiesOf", "true", false, tables.vehicles.size()}},
        {"another car's explosion model",
         {{QStringLiteral("explosionModel"), QJsonValue()}, {QStringLiteral("explosionModelOf"), 999}},
         {"explosionModelOf", "999", true, cars}},
        {"another car's picture",
         {{QStringLiteral("preview"), QJsonValue()}, {QStringLiteral("previewOf"), QStringLiteral("No Such Car")}},
         {"previewOf", "No Such Car", false, cars}},
        {"another car's shadow", {{QStringLiteral("shadowModelOf"), 2.5}}, {"shadowModelOf", "2.5", true, cars}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PackageDir dir;
        const packages::LenientPackage read = packages::OpenCarPackageLeniently(dir.write(c.changes), tables);
        ASSERT_EQ(read.unlisted.size(), 1u);
        const packages::UnlistedChoice& unlisted = read.unlisted.front();
        EXPECT_EQ(unlisted.key, c.expected.key);
        EXPECT_EQ(unlisted.asked, c.expected.asked);
        EXPECT_EQ(unlisted.byNumber, c.expected.byNumber);
        EXPECT_EQ(unlisted.listed, c.expected.listed);
        // Each unlisted choice is also noted exactly once as a problem.
        EXPECT_EQ(read.problems.size(), 1) << read.problems.join(QLatin1Char('\n')).toStdString();
    }
    // A package that fits lists none.
    const PackageDir dir;
    EXPECT_TRUE(packages::OpenCarPackageLeniently(dir.write({}), tables).unlisted.empty());
}

TEST(LenientCarPackage, ReadsAFittingPackageAsTheStrictReadingDoes)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    const PackageDir dir;
    const QString path = dir.write({});
    const packages::LenientPackage lenient = packages::OpenCarPackageLeniently(path, tables);
    // ReadCarPackage is the strict reading. On a package that fits, the lenient reading must give
    // the same fields.
    const AddCarRequest strict = packages::ReadCarPackage(path, tables);
    EXPECT_TRUE(lenient.problems.isEmpty());
    const AddCarRequest& r = lenient.opened.request;
    EXPECT_EQ(r.carName, strict.carName);
    EXPECT_EQ(r.manufacturer, strict.manufacturer);
    EXPECT_EQ(r.propertiesOf, strict.propertiesOf);
    EXPECT_EQ(r.properties.drive, strict.properties.drive);
    EXPECT_EQ(r.colours[0].textureFiles, strict.colours[0].textureFiles);
    EXPECT_EQ(r.explosionModelFile, strict.explosionModelFile);
    EXPECT_EQ(r.previewFile, strict.previewFile);
}

TEST(LenientCarPackage, RefusesWhatCannotBeReadAtAll)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    const QTemporaryDir dir;
    for (const auto& [name, content] : std::vector<std::pair<std::string, std::string>>{
             {"broken.json", "{\"name\": "}, {"list.json", "[1, 2]"}, {"broken.zip", "PK\x03\x04 nothing"}}) {
        SCOPED_TRACE(name);
        const fs::path path = fs::path(dir.path().toStdString()) / name;
        WriteBytes(path, formats::ToBytes(content));
        EXPECT_THROW(packages::OpenCarPackageLeniently(QString::fromStdString(path.string()), tables),
                     packages::PackageError);
    }
}

namespace {

// Model bytes with one material for each texture, each naming that texture as its diffuse map, in
// order. A plain mod's colours find their textures through these materials.
formats::Bytes ModelNaming(const std::vector<std::string>& textures)
{
    std::vector<test_support::ModelMaterial> materials;
    for (const std::string& texture : textures) {
        test_support::ModelMaterial material;
        material.diffuse = texture;
        materials.push_back(material);
    }
    return test_support::ModelBytes(materials);
}

// A plain mod "mod" (models/ and maps/, no .json) of `model`, with two colours; `complete` false
// leaves out its explosion model and a texture of the second colour.
QString WritePlainMod(const fs::path& root, const std::string& model, bool complete, bool zipped)
{
    const fs::path mod = root / "mod";
    // Colour 1 names body.bmp, which the mod holds, and VLX_GLASS.TGA, which only the game's maps
    // folder holds.
    WriteBytes(mod / "models" / (model + "00.4ds"), ModelNaming({"body.bmp", "VLX_GLASS.TGA"}));
    WriteBytes(mod / "models" / (model + "01.4ds"), ModelNaming({"red.bmp"}));
    WriteBytes(mod / "maps" / "body.bmp", formats::ToBytes("body"));
    // The only picture in maps/ besides the textures; the test below expects it as the preview.
    WriteBytes(mod / "maps" / "car42.bmp", formats::ToBytes("picture"));
    if (complete) {
        // The explosion model is the model name followed by "D.4ds". Leaving it out, together with
        // red.bmp, is what SaysWhatAPlainModLacks counts on.
        WriteBytes(mod / "models" / (model + "D.4ds"), ModelNaming({"body.bmp"}));
        WriteBytes(mod / "maps" / "red.bmp", formats::ToBytes("red"));
    }
    if (!zipped)
        return QString::fromStdString(mod.string());
    const QString zip = QString::fromStdString((root / "mod.zip").string());
    // The zip is written from the folder, and then the folder is removed, so only the archive can
    // supply the files.
    packages::WriteZip(QString::fromStdString(mod.string()), zip);
    fs::remove_all(mod);
    return zip;
}

} // namespace

// A folder or archive without a .json file is read as the plain car mod it holds: what its files
// tell fills the request, and what they cannot (the name, the manufacturer, the vehicle) is named
// for the player to give, not noted as a fault.
TEST(LenientCarPackage, ReadsAPlainModAndNamesWhatItDoesNotSay)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    for (const bool zipped : {false, true}) {
        SCOPED_TRACE(zipped ? "zipped" : "a folder");
        const QTemporaryDir dir;
        const QString path = WritePlainMod(fs::path(dir.path().toStdString()), "harrow", true, zipped);
        const packages::LenientPackage read = packages::OpenCarPackageLeniently(path, tables);
        EXPECT_TRUE(read.plainMod);
        EXPECT_EQ(
            read.unsaid,
            (QStringList{QStringLiteral("name"), QStringLiteral("manufacturer"), QStringLiteral("propertiesOf")}));
        EXPECT_TRUE(read.problems.isEmpty()) << read.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(read.unlisted.empty());
        // Only the zipped mod is unpacked, and opened.unpacked holds the unpacked copy. A folder
        // is read where it lies.
        EXPECT_EQ(zipped, read.opened.unpacked != nullptr);

        const AddCarRequest& r = read.opened.request;
        EXPECT_TRUE(r.carName.empty());
        EXPECT_EQ(r.modelName, "harrow");
        ASSERT_EQ(r.colours.size(), 2u);
        EXPECT_TRUE(r.colours[0].modelFile.endsWith(QStringLiteral("models/harrow00.4ds")));
        // A texture the mod lacks and the game has is the game's own.
        ASSERT_EQ(r.colours[0].textureFiles.size(), 2);
        EXPECT_TRUE(r.colours[0].textureFiles[0].endsWith(QStringLiteral("maps/body.bmp")));
        // The second texture, VLX_GLASS.TGA, must be a path below the game's root folder.
        EXPECT_TRUE(r.colours[0].textureFiles[1].startsWith(QString::fromStdString(game.root().string())));
        EXPECT_TRUE(r.colours[1].textureFiles.front().endsWith(QStringLiteral("maps/red.bmp")));
        EXPECT_TRUE(r.ownExplosionModel);
        EXPECT_TRUE(r.explosionModelFile.endsWith(QStringLiteral("models/harrowD.4ds")));
        EXPECT_EQ(r.preview, operations::PreviewSource::OwnFile);
        EXPECT_TRUE(r.previewFile.endsWith(QStringLiteral("maps/car42.bmp")));
        // Every file the request names must exist on disk while read is alive, also when the mod
        // was zipped.
        for (const QString& file : {r.colours[0].modelFile, r.explosionModelFile, r.previewFile})
            EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    }
}

// What a mod lacks beyond what no mod says is said in words; an installed car's model name is
// kept, for the wizard to refuse as if typed.
TEST(LenientCarPackage, SaysWhatAPlainModLacks)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    const QTemporaryDir dir;
    // vlx_car03 is an installed car's model name. complete false leaves out the explosion model
    // and red.bmp.
    const QString path = WritePlainMod(fs::path(dir.path().toStdString()), "vlx_car03", false, false);
    const packages::LenientPackage read = packages::OpenCarPackageLeniently(path, tables);
    EXPECT_EQ(read.opened.request.modelName, "vlx_car03");
    EXPECT_TRUE(read.unsaid.contains(QStringLiteral("explosionModel")));
    EXPECT_TRUE(read.unsaid.contains(QStringLiteral("colours[1].textures")));
    const QString problems = read.problems.join(QLatin1Char('\n'));
    // There are three problems: red.bmp, which the reading cannot find; no explosion model under
    // either name; and colour 2 left without any texture.
    EXPECT_EQ(read.problems.size(), 3) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("the texture red.bmp, which is neither"))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("no explosion model vlx_car03D.4ds or vlx_car03.4ds")));
    EXPECT_TRUE(problems.contains(QStringLiteral("no texture was found for colour 2")));
    // Nothing of the package's own words about keys.
    EXPECT_FALSE(problems.contains(QStringLiteral("\"")));
}
