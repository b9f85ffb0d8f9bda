// export-car: an installed car written as a package installs the same car again, from its folder
// or its zip; a car that cannot travel, or a target that is taken, writes nothing.

#include "cli_run.h"

#include "formats/records.h"
#include "formats/vehicles.h"
#include "support/model_bytes.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace velmaro;
using namespace cli_test;
using test_support::ModelBytes;
using test_support::ModelMaterial;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

// A two-colour car whose models are real ones, naming their textures; the explosion model names
// one more, which the package brings as a common texture.
fs::path ModelledPackage(const fs::path& dir)
{
    fs::create_directories(dir);
    // Writes a .4ds file with one material per texture, each naming that texture as its diffuse
    // map.
    const auto model = [&](const std::string& name, const std::vector<std::string>& textures) {
        std::vector<ModelMaterial> materials;
        for (const std::string& texture : textures) {
            ModelMaterial material;
            material.diffuse = texture;
            materials.push_back(material);
        }
        test_support::WriteBytes(dir / name, ModelBytes(materials));
    };
    // The first texture is named in capitals here while the file written below is lower case.
    model("harrow_0.4ds", {"HARROW_BODY0.BMP", "harrow_glass.tga"});
    model("harrow_1.4ds", {"harrow_body1.bmp", "harrow_glass.tga"});
    model("harrow_x.4ds", {"harrow_burnt.bmp"});
    // Each texture's content holds its own name, so files that get swapped or mixed up compare
    // unequal.
    for (const char* texture : {"harrow_body0.bmp", "harrow_body1.bmp", "harrow_glass.tga", "harrow_burnt.bmp"})
        WriteText(dir / texture, std::string("texture ") + texture);
    WriteText(dir / "preview.bmp", "preview");
    // The "Rot" colour lists only its body texture although its model also names the glass; the
    // burnt texture, named only by the explosion model, comes as a common texture.
    const QJsonObject package{
        {QStringLiteral("name"), QStringLiteral("Harrow Spécial")},
        {QStringLiteral("model"), QStringLiteral("harrowx")},
        {QStringLiteral("manufacturer"), QStringLiteral("Bellmont")},
        {QStringLiteral("propertiesOf"), 3},
        {QStringLiteral("carData"),
         QJsonArray{QStringLiteral("120 km/h"), QStringLiteral("4 cylinders"), QString(), QString(), QString(),
                    QStringLiteral("1932")}},
        {QStringLiteral("drive"), QStringLiteral("4wd")},
        {QStringLiteral("exhaust"), QStringLiteral("flames")},
        {QStringLiteral("colours"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Black")},
                                {QStringLiteral("model"), QStringLiteral("harrow_0.4ds")},
                                {QStringLiteral("textures"),
                                 QJsonArray{QStringLiteral("harrow_body0.bmp"), QStringLiteral("harrow_glass.tga")}}},
                    QJsonObject{{QStringLiteral("name"), QStringLiteral("Rot")},
                                {QStringLiteral("model"), QStringLiteral("harrow_1.4ds")},
                                {QStringLiteral("textures"), QJsonArray{QStringLiteral("harrow_body1.bmp")}}}}},
        {QStringLiteral("commonTextures"), QJsonArray{QStringLiteral("harrow_burnt.bmp")}},
        {QStringLiteral("explosionModel"), QStringLiteral("harrow_x.4ds")},
        {QStringLiteral("preview"), QStringLiteral("preview.bmp")},
        {QStringLiteral("shadowModelOf"), 2},
    };
    // The JSON file itself is returned, and add-car is given that path.
    WriteText(dir / "harrow.json", QJsonDocument(package).toJson().toStdString());
    return dir / "harrow.json";
}

QString QArg(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The car's vehicle record as vehicles.bin holds it.
formats::Bytes VehicleRecord(const SampleFolder& game, const std::string& model)
{
    // An empty result means the model has no record in vehicles.bin; the tests assert against that
    // before using a record.
    const formats::Bytes vehicles = test_support::ReadBytes(game.table("vehicles.bin"));
    const auto record = formats::FindVehicleRecord(vehicles, model);
    return record ? formats::Bytes(record->begin(), record->end()) : formats::Bytes{};
}

// Keys carry the folder's name, so files of the same name in models and maps stay apart.
std::map<std::string, formats::Bytes> CarFolders(const SampleFolder& game)
{
    std::map<std::string, formats::Bytes> files;
    for (const char* folder : {"models", "maps"}) {
        for (const auto& [name, content] : Snapshot(game.root() / folder))
            files[std::string(folder) + "/" + name] = content;
    }
    return files;
}

TEST(CliExport, AnExportedCarInstallsAsTheSameCarFromItsFolderOrItsZip)
{
    QTemporaryDir work;
    const fs::path root = work.path().toStdString();
    // Each output form gets its own fresh game, so the folder export and the zip export are tried
    // from the same start.
    for (const char* out : {"harrow-package", "harrow.zip"}) {
        SCOPED_TRACE(out);
        const SampleFolder game;
        ASSERT_EQ(Cli(game, {QStringLiteral("add-car"), QArg(ModelledPackage(root / "source"))}).exitCode, 0);
        // Everything the car left in the game is captured after the first install: both listings,
        // its record, the whole vehicles.bin and the models and maps folders.
        const std::string cars = Cli(game, {QStringLiteral("list"), QStringLiteral("cars")}).out;
        const std::string files =
            Cli(game, {QStringLiteral("list"), QStringLiteral("cars"), QStringLiteral("--files")}).out;
        const formats::Bytes record = VehicleRecord(game, "harrowx");
        const auto folders = CarFolders(game);
        const formats::Bytes vehicles = test_support::ReadBytes(game.table("vehicles.bin"));
        ASSERT_FALSE(record.empty());

        const CliRun exported =
            Cli(game, {QStringLiteral("export-car"), QStringLiteral("Harrow Spécial"), QArg(root / out)});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_EQ(exported.err, "");
        EXPECT_NE(exported.out.find("Harrow Spécial"), std::string::npos) << exported.out;
        // Each car prints one line and numbers start at 1, so the line count is the number of the
        // car just added, which is last; 13 lines give "13".
        const std::string last = std::to_string(std::count(cars.begin(), cars.end(), '\n'));
        const CliRun deleted = Cli(
            game,
            {QStringLiteral("delete-car"), QString::fromStdString(last), QStringLiteral("--remove-unused-textures")});
        ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
        ASSERT_NE(CarFolders(game), folders);

        const CliRun installed = Cli(game, {QStringLiteral("add-car"), QArg(root / out)});
        ASSERT_EQ(installed.exitCode, 0) << installed.err;
        // Reinstalling from the export must restore everything captured earlier byte for byte,
        // vehicles.bin included, so the car ends up as it was.
        EXPECT_EQ(Cli(game, {QStringLiteral("list"), QStringLiteral("cars")}).out, cars);
        EXPECT_EQ(Cli(game, {QStringLiteral("list"), QStringLiteral("cars"), QStringLiteral("--files")}).out, files);
        EXPECT_EQ(VehicleRecord(game, "harrowx"), record);
        EXPECT_EQ(test_support::ReadBytes(game.table("vehicles.bin")), vehicles);
        EXPECT_EQ(CarFolders(game), folders);
        // The source is removed before the next output form is tried, which writes it again.
        fs::remove_all(root / "source");
    }
}

TEST(CliExport, ACarThatCannotTravelOrATakenTargetWritesNothing)
{
    QTemporaryDir work;
    const fs::path root = work.path().toStdString();
    const SampleFolder game;
    ASSERT_EQ(Cli(game, {QStringLiteral("add-car"), QArg(ModelledPackage(root / "source"))}).exitCode, 0);
    // "taken" is a folder with a file in it, and "taken.zip" is a plain file with no zip content.
    WriteText(root / "taken" / "readme.txt", "mine");
    WriteText(root / "taken.zip", "an older package");
    // An empty folder, kept for the export that must succeed below.
    fs::create_directories(root / "empty");

    const struct {
        const char* what;
        QStringList arguments;
        const char* named; // in the message
    } cases[] = {
        // The sample's second car has two colours, and only its first colour's model on disk.
        {"a colour model in the game's archives", {QStringLiteral("2"), QArg(root / "two")}, "vlx_car0201.4ds"},
        {"no such car", {QStringLiteral("99"), QArg(root / "none")}, "99"},
        {"a folder with files in it", {QStringLiteral("Harrow Spécial"), QArg(root / "taken")}, "taken"},
        {"an archive without --replace", {QStringLiteral("Harrow Spécial"), QArg(root / "taken.zip")}, "taken.zip"},
        {"a folder where no folder can be made",
         {QStringLiteral("Harrow Spécial"), QArg(root / "taken.zip" / "inside")},
         "inside"},
    };
    // Each case compares both the work folder and the game before and after, so a refusal may not
    // leave a partial package or touch the game.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = Snapshot(root);
        const auto gameBefore = Snapshot(game.root());
        const CliRun run = Cli(game, QStringList{QStringLiteral("export-car")} + c.arguments);
        // Only a non-zero exit code is required here, not a particular one.
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(Snapshot(root), before);
        EXPECT_EQ(Snapshot(game.root()), gameBefore);
    }

    // An empty folder is filled; --replace replaces an archive.
    EXPECT_EQ(
        Cli(game, {QStringLiteral("export-car"), QStringLiteral("Harrow Spécial"), QArg(root / "empty")}).exitCode, 0);
    // The package file and the model under models take the car's model name, harrowx, not the
    // source's file names.
    EXPECT_TRUE(fs::exists(root / "empty" / "harrowx.json"));
    EXPECT_TRUE(fs::exists(root / "empty" / "models" / "harrowx00.4ds"));
    EXPECT_EQ(Cli(game,
                  {QStringLiteral("export-car"), QStringLiteral("Harrow Spécial"), QArg(root / "taken.zip"),
                   QStringLiteral("--replace")})
                  .exitCode,
              0);
    // With --replace, the placeholder bytes of taken.zip are overwritten.
    EXPECT_NE(test_support::ReadBytes(root / "taken.zip"), formats::ToBytes("an older package"));
}

// A package's own vehicle record: taken as it is, renamed for the new car; properties the package
// names are written into it; a record that is not whole, or one beside "propertiesOf", is refused.
TEST(CliExport, APackagesOwnVehicleRecordIsTakenAsItIs)
{
    QTemporaryDir work;
    const fs::path root = work.path().toStdString();
    const SampleFolder game;
    // The sample's car vlx_car05 provides the record the package brings as its own.
    formats::Bytes own = VehicleRecord(game, "vlx_car05");
    ASSERT_FALSE(own.empty());
    // Flipping byte 600 with 0x5A makes the record differ from any the form could produce, so
    // finding it installed proves the record was taken as given; this relies on the record being
    // longer than 600 bytes.
    own[600] ^= 0x5A; // a byte no choice of the form writes
    const QString base64 = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(own.data()), static_cast<qsizetype>(own.size())).toBase64());
    // Each call writes ModelledPackage again, strips propertiesOf, drive and exhaust, and then
    // inserts the changes, so every run starts from the same JSON.
    const auto package = [&](QJsonObject changes) {
        ModelledPackage(root / "source");
        QFile file(QArg(root / "source" / "harrow.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        for (const char* key : {"propertiesOf", "drive", "exhaust"})
            json.remove(QLatin1String(key));
        for (auto it = changes.begin(); it != changes.end(); ++it)
            json.insert(it.key(), it.value());
        WriteText(root / "source" / "harrow.json", QJsonDocument(json).toJson().toStdString());
        return QArg(root / "source" / "harrow.json");
    };

    {
        // A fresh game for each install, since both install the same model, harrowx.
        const SampleFolder fresh;
        const CliRun run =
            Cli(fresh, {QStringLiteral("add-car"), package({{QStringLiteral("vehicleRecord"), base64}})});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The expected record is the given one with only its name field set to the new model; the
        // flipped byte stays.
        formats::Bytes expected = own;
        auto fields = formats::ReadRecord<formats::VehicleFields>(expected);
        fields.name = formats::NameField::Of("harrowx");
        formats::WriteRecord(expected, fields);
        EXPECT_EQ(VehicleRecord(fresh, "harrowx"), expected);
    }
    {
        const SampleFolder fresh;
        const CliRun run =
            Cli(fresh,
                {QStringLiteral("add-car"),
                 package({{QStringLiteral("vehicleRecord"), base64}, {QStringLiteral("drive"), "fwd"}})});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const formats::Bytes record = VehicleRecord(fresh, "harrowx");
        EXPECT_EQ(formats::ReadVehicleProperties(record).drive, formats::Drive::Fwd);
        EXPECT_EQ(record[600], own[600]);
    }

    // 400 base64 characters decode to 300 bytes, a record that is not whole; each error must quote
    // the JSON key at fault.
    const struct {
        const char* what;
        QJsonObject changes;
        const char* named;
    } refused[] = {
        {"beside propertiesOf",
         {{QStringLiteral("vehicleRecord"), base64}, {QStringLiteral("propertiesOf"), 1}},
         "\"propertiesOf\""},
        {"not base64", {{QStringLiteral("vehicleRecord"), QStringLiteral("not base64!")}}, "\"vehicleRecord\""},
        {"cut short", {{QStringLiteral("vehicleRecord"), base64.left(400)}}, "\"vehicleRecord\""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // The same game serves every refusal, with a snapshot before each run, so each must leave
        // the game unchanged.
        const auto before = Snapshot(game.root());
        const CliRun run = Cli(game, {QStringLiteral("add-car"), package(c.changes)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(Snapshot(game.root()), before);
    }
}

} // namespace
