// Reading a plain car mod, as players download them (models/ and maps/, no .json), into a car
// package: the colours, textures, explosion model and picture the files tell, and the keys they
// cannot.

#include "packages/car_package.h"
#include "packages/plain_mod.h"
#include "support/model_bytes.h"
#include "support/sample_folder.h"
#include "support/zip_bytes.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace velmaro;
using packages::DescribePackage;
using packages::PackageDescription;
using packages::PackageError;
using test_support::DeflatedEntry;
using test_support::ModelBytes;
using test_support::StoredEntry;
using test_support::WriteBytes;
using test_support::ZipBytes;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, formats::Bytes>; // by path below the mod's root

// Model builds model bytes with one material per texture name, each name set as that material's
// diffuse map, in the given order. The tests rely on that order to predict the order of a colour's
// "textures" array. An empty list gives a model with no materials.
formats::Bytes Model(const std::vector<std::string>& textures)
{
    std::vector<test_support::ModelMaterial> materials;
    for (const std::string& texture : textures) {
        test_support::ModelMaterial material;
        material.diffuse = texture;
        materials.push_back(material);
    }
    return ModelBytes(materials);
}

// Q converts through the path's narrow string form. The result is what DescribePackage takes, and
// what the game-folder texture path is compared against.
QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Place owns a temporary directory that is removed with it. Each case makes a fresh Place, so
// files written by an earlier case cannot change what a later one reads.
struct Place {
    QTemporaryDir dir;
    fs::path root() const { return fs::path(dir.path().toStdString()); }

    // The mod as a folder "mod", or as the archive "mod.zip".
    QString write(const Files& files, bool zipped) const
    {
        // Unzipped, each key is written below root/mod as a relative path, so a key such as
        // "maps/body.bmp" gives the folder structure. The returned path is the folder itself.
        if (!zipped) {
            for (const auto& [name, content] : files)
                WriteBytes(root() / "mod" / name, content);
            return Q(root() / "mod");
        }
        // Zipped, every file becomes a deflated entry named by its key, and the path returned is
        // the archive. A Files map is sorted, so entries come in key order. The folder "mod" and
        // the archive "mod.zip" have different names, so one Place can hold both.
        std::vector<test_support::RawEntry> entries;
        for (const auto& [name, content] : files)
            entries.push_back(DeflatedEntry(name, std::string(content.begin(), content.end())));
        WriteBytes(root() / "mod.zip", formats::ToBytes(ZipBytes(entries)));
        return Q(root() / "mod.zip");
    }
};

// A two-colour mod, its folders spelt `models` and `maps` below `top` ("" or "Harrow/").
Files TwoColourMod(const std::string& top, const std::string& models, const std::string& maps, bool upper)
{
    // Only file names are upper-cased; folder spellings come from the caller unchanged. For
    // example, models "MODELS" with upper set gives "MODELS/HARROW00.4DS".
    const auto name = [&](std::string file) {
        if (upper)
            std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::toupper(c); });
        return file;
    };
    // harrow00 and harrow01 are the two colours and harrowD is the explosion model. glass.tga is
    // used by all three models, burnt.bmp only by harrowD, and car42.bmp by none, so it is left to
    // be the picture.
    return {
        {top + models + "/" + name("harrow00.4ds"), Model({"body.bmp", "glass.tga"})},
        {top + models + "/" + name("harrow01.4ds"), Model({"red.bmp", "glass.tga"})},
        {top + models + "/" + name("harrowD.4ds"), Model({"burnt.bmp", "glass.tga"})},
        {top + maps + "/" + name("body.bmp"), formats::ToBytes("body")},
        {top + maps + "/" + name("red.bmp"), formats::ToBytes("red")},
        {top + maps + "/" + name("glass.tga"), formats::ToBytes("glass")},
        {top + maps + "/" + name("burnt.bmp"), formats::ToBytes("burnt")},
        {top + maps + "/" + name("car42.bmp"), formats::ToBytes("picture")},
    };
}

// ExpectedPackage builds the JSON expected from TwoColourMod called with the same arguments. Paths
// are relative to the mod's root and keep the files' own spelling, top folder and letter case
// included. The "model" key is upper-cased too when upper is set.
QJsonObject ExpectedPackage(const QString& top, const QString& models, const QString& maps, bool upper)
{
    const auto name = [&](const char* file) {
        return upper ? QString::fromLatin1(file).toUpper() : QString::fromLatin1(file);
    };
    // For example, top "Harrow/" with maps "Maps" gives "Harrow/Maps/body.bmp".
    const auto map = [&](const char* file) { return top + maps + QLatin1Char('/') + name(file); };
    const auto model = [&](const char* file) { return top + models + QLatin1Char('/') + name(file); };
    // Only burnt.bmp is expected among commonTextures. The explosion model also uses glass.tga,
    // but that texture already appears in each colour's list.
    return QJsonObject{
        {QStringLiteral("model"), name("harrow")},
        {QStringLiteral("colours"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Colour 1")},
                                {QStringLiteral("model"), model("harrow00.4ds")},
                                {QStringLiteral("textures"), QJsonArray{map("body.bmp"), map("glass.tga")}}},
                    QJsonObject{{QStringLiteral("name"), QStringLiteral("Colour 2")},
                                {QStringLiteral("model"), model("harrow01.4ds")},
                                {QStringLiteral("textures"), QJsonArray{map("red.bmp"), map("glass.tga")}}}}},
        {QStringLiteral("explosionModel"), model("harrowD.4ds")},
        {QStringLiteral("commonTextures"), QJsonArray{map("burnt.bmp")}},
        {QStringLiteral("preview"), map("car42.bmp")},
    };
}

// Serialising to text makes a failed EXPECT_EQ print both packages readably. QJsonObject keeps its
// keys sorted, so the key order written in ExpectedPackage does not matter.
std::string Text(const QJsonObject& json)
{
    return QJsonDocument(json).toJson().toStdString();
}

// These are the keys expected missing from a plain mod that reads without other trouble.
// Comparisons are of whole QStringLists, so their order matters too.
const QStringList kUnknowable = {QStringLiteral("name"), QStringLiteral("manufacturer"),
                                 QStringLiteral("propertiesOf")};

} // namespace

TEST(PlainMod, EachLayoutReadsAsTheSamePackage)
{
    struct Layout {
        const char* what;
        std::string top;
        const char* models;
        const char* maps;
        bool upper;
        bool zipped;
    };
    // Layouts vary the top folder, the letter case and folder versus zip. Each must give the same
    // package, apart from the spelling of its paths.
    const std::vector<Layout> layouts = {
        {"at the top", "", "models", "maps", false, false},
        {"in one top folder beside a readme", "Harrow/", "models", "maps", false, false},
        {"in upper case", "", "MODELS", "MAPS", true, false},
        {"mixed-case folders in a zip", "Harrow/", "Models", "Maps", false, true},
        {"at the top of a zip", "", "models", "maps", false, true},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        const Place place;
        Files files = TwoColourMod(layout.top, layout.models, layout.maps, layout.upper);
        // A readme is added only beside a top folder. This shows that a loose file next to the one
        // folder holding the mod does not make the mod ambiguous, unlike a second folder, which
        // RefusesWhatHoldsNoCarOrLeadsOutOfTheMod expects refused.
        if (!layout.top.empty())
            files["readme.txt"] = formats::ToBytes("copy models and maps into the game folder");
        const QString path = place.write(files, layout.zipped);

        // plainMod says the package was derived from the mod's files, because the mod had no JSON
        // of its own.
        const PackageDescription package = DescribePackage(path);
        EXPECT_TRUE(package.plainMod);
        EXPECT_EQ(Text(package.json),
                  Text(ExpectedPackage(QString::fromStdString(layout.top), QLatin1String(layout.models),
                                       QLatin1String(layout.maps), layout.upper)));
        EXPECT_EQ(package.missingKeys, kUnknowable);
        EXPECT_TRUE(package.problems.isEmpty()) << package.problems.join(QLatin1Char('\n')).toStdString();
        // Every path it gives is a file of the mod.
        const QJsonArray colours = package.json.value(QStringLiteral("colours")).toArray();
        for (const auto& colour : colours) {
            const QString model = colour.toObject().value(QStringLiteral("model")).toString();
            EXPECT_TRUE(QFileInfo(package.folder + QLatin1Char('/') + model).isFile()) << model.toStdString();
        }
    }
}

TEST(PlainMod, FindsTheExplosionModelByNameDThenByName)
{
    struct Case {
        const char* what;
        std::vector<std::string> models;
        const char* expected; // nothing: the key is missing
    };
    // With both harrow.4ds and harrowd.4ds present, the D form wins even in lower case. The path
    // returned keeps the file's own spelling.
    const std::vector<Case> cases = {
        {"NAMED", {"harrowD.4ds"}, "models/harrowD.4ds"},
        {"NAME", {"harrow.4ds"}, "models/harrow.4ds"},
        {"both: NAMED", {"harrow.4ds", "harrowd.4ds"}, "models/harrowd.4ds"},
        {"neither", {}, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Place place;
        // Every case has the same colour model and texture, so only the candidates for the
        // explosion model vary.
        Files files = {{"models/harrow00.4ds", Model({"body.bmp"})}, {"maps/body.bmp", formats::ToBytes("body")}};
        for (const std::string& model : test.models)
            files["models/" + model] = Model({"body.bmp"});
        const PackageDescription package = DescribePackage(place.write(files, false));
        // When no explosion model is found, the key is both absent from the JSON and named among
        // missingKeys. When one is found, missingKeys is exactly kUnknowable.
        if (test.expected == nullptr) {
            EXPECT_FALSE(package.json.contains(QStringLiteral("explosionModel")));
            EXPECT_TRUE(package.missingKeys.contains(QStringLiteral("explosionModel")));
        } else {
            EXPECT_EQ(package.json.value(QStringLiteral("explosionModel")).toString().toStdString(), test.expected);
            EXPECT_EQ(package.missingKeys, kUnknowable);
        }
    }
}

TEST(PlainMod, FindsTexturesInTheGamesMapsAndNamesThoseNeitherHas)
{
    const Place place;
    // harrow00 asks for three textures. body.bmp is in the mod's maps, shared.bmp only in the
    // game's Maps folder, and gone.tga in neither.
    const Files files = {
        {"models/harrow00.4ds", Model({"body.bmp", "shared.bmp", "gone.tga"})},
        {"models/harrow.4ds", Model({"body.bmp"})},
        {"maps/body.bmp", formats::ToBytes("body")},
    };
    const QString mod = place.write(files, false);
    // The game's folder and file are spelt in upper case while the model asks for "shared.bmp".
    // Finding it therefore needs a lookup that ignores letter case.
    WriteBytes(place.root() / "game" / "Maps" / "SHARED.BMP", formats::ToBytes("shared"));

    const PackageDescription withGame = DescribePackage(mod, Q(place.root() / "game"));
    const QJsonArray textures = withGame.json.value(QStringLiteral("colours"))
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value(QStringLiteral("textures"))
                                    .toArray();
    // A texture from the mod is a relative path, and one from the game is an absolute path in its
    // spelling on disk. gone.tga is left out of the list and reported as the single problem
    // instead.
    EXPECT_EQ(textures,
              (QJsonArray{QStringLiteral("maps/body.bmp"), Q(place.root() / "game" / "Maps" / "SHARED.BMP")}));
    ASSERT_EQ(withGame.problems.size(), 1);
    EXPECT_TRUE(withGame.problems.front().contains(QStringLiteral("gone.tga")))
        << withGame.problems.front().toStdString();

    // Without a game folder, shared.bmp also becomes a problem. The two problems come in the order
    // the model names its textures.
    const PackageDescription withoutGame = DescribePackage(mod);
    ASSERT_EQ(withoutGame.problems.size(), 2);
    EXPECT_TRUE(withoutGame.problems.at(0).contains(QStringLiteral("shared.bmp")));
    EXPECT_TRUE(withoutGame.problems.at(1).contains(QStringLiteral("gone.tga")));
}

TEST(PlainMod, NamesWhatItCannotTell)
{
    struct Case {
        const char* what;
        Files files;
        QStringList missingKeys;
        const char* problem; // a piece of the one problem said, or nothing
    };
    const formats::Bytes body = formats::ToBytes("body");
    // In the first case colour 2 has no texture found, so the missing key carries its index,
    // "colours[1].textures". Models of two cars leave model, colours and explosionModel unknown,
    // and the problem lists both names. harrow10 differs from harrow00 by having two materials
    // instead of one. A file that is not a model is named in the problem, and its colour's
    // textures are listed as missing. None of these mods has a picture, yet "preview" is never
    // expected among missingKeys.
    const std::vector<Case> cases = {
        {"a colour whose textures are all missing",
         {{"models/harrow00.4ds", Model({"body.bmp"})},
          {"models/harrow01.4ds", Model({"gone.bmp"})},
          {"models/harrow.4ds", Model({})},
          {"maps/body.bmp", body}},
         {QStringLiteral("name"), QStringLiteral("manufacturer"), QStringLiteral("propertiesOf"),
          QStringLiteral("colours[1].textures")},
         "gone.bmp"},
        {"models of two cars",
         {{"models/harrow00.4ds", Model({"body.bmp"})}, {"models/vlx00.4ds", Model({"body.bmp"})}},
         {QStringLiteral("name"), QStringLiteral("model"), QStringLiteral("manufacturer"),
          QStringLiteral("propertiesOf"), QStringLiteral("colours"), QStringLiteral("explosionModel")},
         "harrow, vlx"},
        {"a second model that differs from the first",
         {{"models/harrow00.4ds", Model({"body.bmp"})},
          {"models/harrow10.4ds", Model({"body.bmp", "body.bmp"})},
          {"models/harrow.4ds", Model({})},
          {"maps/body.bmp", body}},
         kUnknowable,
         "models/harrow10.4ds differs from models/harrow00.4ds"},
        {"a second model like the first",
         {{"models/harrow00.4ds", Model({"body.bmp"})},
          {"models/harrow10.4ds", Model({"body.bmp"})},
          {"models/harrow.4ds", Model({})},
          {"maps/body.bmp", body}},
         kUnknowable,
         nullptr},
        {"a model that is none",
         {{"models/harrow00.4ds", formats::ToBytes("not a model")},
          {"models/harrow.4ds", Model({})},
          {"maps/body.bmp", body}},
         {QStringLiteral("name"), QStringLiteral("manufacturer"), QStringLiteral("propertiesOf"),
          QStringLiteral("colours[0].textures")},
         "models/harrow00.4ds"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Place place;
        const PackageDescription package = DescribePackage(place.write(test.files, false));
        EXPECT_EQ(package.missingKeys, test.missingKeys) << package.missingKeys.join(QLatin1Char(' ')).toStdString();
        if (test.problem == nullptr) {
            EXPECT_TRUE(package.problems.isEmpty()) << package.problems.join(QLatin1Char('\n')).toStdString();
        } else {
            // ASSERT ends the case before front() is called on an empty or longer list.
            ASSERT_EQ(package.problems.size(), 1) << package.problems.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(package.problems.front().contains(QLatin1String(test.problem)))
                << package.problems.front().toStdString();
        }
    }
}

TEST(PlainMod, TakesAsPictureCarNNOrTheOneBitmapNoModelNames)
{
    struct Case {
        const char* what;
        std::vector<std::string> bitmaps;
        const char* expected;
    };
    // A carNN.bmp is taken over other bitmaps. Without one, a single bitmap that no model names is
    // taken, while two such bitmaps give no picture. body.bmp is named by harrow00 and so never
    // counts.
    const std::vector<Case> cases = {
        {"carNN.bmp", {"car7.bmp", "shot.bmp"}, "maps/car7.bmp"},
        {"one bitmap no model names", {"shot.bmp"}, "maps/shot.bmp"},
        {"two such bitmaps", {"shot.bmp", "other.bmp"}, nullptr},
        {"none", {}, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Place place;
        Files files = {{"models/harrow00.4ds", Model({"body.bmp"})}, {"maps/body.bmp", formats::ToBytes("body")}};
        for (const std::string& bitmap : test.bitmaps)
            files["maps/" + bitmap] = formats::ToBytes(bitmap);
        const PackageDescription package = DescribePackage(place.write(files, false));
        // A missing picture only leaves "preview" out of the JSON. missingKeys is not checked
        // here.
        if (test.expected == nullptr)
            EXPECT_FALSE(package.json.contains(QStringLiteral("preview")));
        else
            EXPECT_EQ(package.json.value(QStringLiteral("preview")).toString().toStdString(), test.expected);
    }
}

TEST(PlainMod, APackagesOwnJsonIsReadAsItIs)
{
    const Place place;
    Files files = TwoColourMod("", "models", "maps", false);
    // A .json file at the mod's root makes the reader use it as it is. Its "model" "h2" wins over
    // what the files tell, and plainMod is false.
    files["harrow.json"] = formats::ToBytes(R"({"name": "Harrow", "model": "h2", "colours": []})");
    // The same Place is used twice, writing the folder "mod" and then the archive "mod.zip". Both
    // are read from their own paths.
    for (const bool zipped : {false, true}) {
        const PackageDescription package = DescribePackage(place.write(files, zipped));
        EXPECT_FALSE(package.plainMod);
        EXPECT_EQ(package.json.value(QStringLiteral("model")).toString(), QStringLiteral("h2"));
        // The keys reported missing for a package's own JSON are not the plain-mod list; here only
        // explosionModel is expected.
        EXPECT_EQ(package.missingKeys, QStringList{QStringLiteral("explosionModel")});
    }
}

TEST(PlainMod, RefusesWhatHoldsNoCarOrLeadsOutOfTheMod)
{
    const Place place;
    // No models folder.
    EXPECT_THROW(DescribePackage(place.write({{"maps/body.bmp", formats::ToBytes("body")}}, false)), PackageError);
    // Two top folders: which one is the mod?
    const Place twoFolders;
    // A folder holding models beside a second top folder is refused. In
    // EachLayoutReadsAsTheSamePackage, a folder beside a loose readme is accepted.
    EXPECT_THROW(DescribePackage(twoFolders.write({{"a/models/harrow00.4ds", Model({})}, {"b/x.txt", {}}}, false)),
                 PackageError);

    // Two packages side by side: which one is the car?
    const Place twoPackages;
    Files packages = TwoColourMod("", "models", "maps", false);
    packages["a.json"] = formats::ToBytes("{}");
    packages["b.json"] = formats::ToBytes("{}");
    // Two JSON files at the root are refused whether the mod is a folder or a zip.
    EXPECT_THROW(DescribePackage(twoPackages.write(packages, false)), PackageError);
    EXPECT_THROW(DescribePackage(twoPackages.write(packages, true)), PackageError);

    // A models folder that is a link to another folder is not followed.
    const Place linked;
    WriteBytes(linked.root() / "elsewhere" / "harrow00.4ds", Model({}));
    fs::create_directories(linked.root() / "mod");
    // mod/models is a directory link to a folder that does hold a model. Refusing the mod shows
    // the link was not followed.
    fs::create_directory_symlink(linked.root() / "elsewhere", linked.root() / "mod" / "models");
    EXPECT_THROW(DescribePackage(Q(linked.root() / "mod")), PackageError);

    // A hostile archive is refused as add-car refuses it.
    const Place hostile;
    // The second entry's name climbs out of the archive's root with "..". StoredEntry keeps names
    // as given.
    WriteBytes(
        hostile.root() / "mod.zip",
        formats::ToBytes(ZipBytes({StoredEntry("models/harrow00.4ds", "x"), StoredEntry("../maps/x.bmp", "x")})));
    EXPECT_THROW(DescribePackage(Q(hostile.root() / "mod.zip")), PackageError);
}
