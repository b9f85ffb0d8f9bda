// Importing cars from another game's tables (a mod that ships whole tables, or another game
// folder): its cars and their states, and the request each becomes for the player's game.

#include "packages/car_source.h"

#include "formats/code_page.h"
#include "formats/textdb.h"
#include "formats/vehicles.h"
#include "support/sample_folder.h"
#include "support/table_mod.h"
#include "support/zip_bytes.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <filesystem>
#include <string>
#include <vector>

using namespace velmaro;
using packages::CarSource;
using packages::ImportedCar;
using packages::PackageError;
using packages::SourceCarState;
using test_support::ReadBytes;
using test_support::SampleFolder;
using test_support::TableMod;
using test_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Converts a QString to std::string, so that gtest can compare and print the texts directly.
std::string S(const QString& text)
{
    return text.toStdString();
}

// Joins an imported car's notes one to a line, so that a failing check prints all of them and a
// find searches every note at once.
std::string Notes(const ImportedCar& car)
{
    return S(car.notes.join(QLatin1Char('\n')));
}

// The file's name below the mod, "/" between folders: "maps/car13.bmp".
std::string InMod(const TableMod& mod, const QString& path)
{
    // fs::relative gives the part below the mod's root. generic_string puts "/" between folders on
    // every platform, so the expected text is the same on Windows.
    return fs::relative(fs::path(path.toStdString()), mod.root()).generic_string();
}

// Collects each listed car's state in list order, so that one comparison with kStates checks the
// whole list.
std::vector<SourceCarState> States(const CarSource& source)
{
    std::vector<SourceCarState> states;
    for (const packages::SourceCar& car : source.cars())
        states.push_back(car.state);
    return states;
}

// The states the sample mod's fifteen cars have against the sample game, in list order: twelve
// Installed, then New, FilesMissing and New for cars 13, 14 and 15.
const std::vector<SourceCarState> kStates = [] {
    std::vector<SourceCarState> states(12, SourceCarState::Installed);
    states.insert(states.end(), {SourceCarState::New, SourceCarState::FilesMissing, SourceCarState::New});
    return states;
}();

// The text of `id` in a text database file.
std::string TextOf(const fs::path& textDb, std::int32_t id)
{
    // Reads the whole file on each call and returns the first entry with the id. When no entry has
    // it, the result is an empty string, so a missing id compares equal to an empty expected text.
    const formats::TextTable texts = formats::ReadTextDb(ReadBytes(textDb));
    for (const formats::TextEntry& entry : texts.entries) {
        if (entry.id == id)
            return std::string(entry.text);
    }
    return {};
}

// Rewrites a text database with `change` applied to its entries.
void ChangeTexts(const fs::path& textDb, const std::function<void(formats::TextTable&)>& change)
{
    // The whole table is read, changed and written back. The change may rename ids or replace
    // texts, as the tests below do.
    formats::TextTable texts = formats::ReadTextDb(ReadBytes(textDb));
    change(texts);
    WriteBytes(textDb, formats::WriteTextDb(texts));
}

} // namespace

TEST(CarSource, ListsTheCarsOfAFolderOrAZipWithTheirStates)
{
    const SampleFolder game;
    const TableMod mod;
    struct Layout {
        const char* what;
        QString path;
    };
    // The same mod as a folder, as a zip, and as a zip whose entries all sit below one top folder.
    // Each layout must give the same fifteen cars and states, so the reading has to see through
    // that folder.
    const std::vector<Layout> layouts = {
        {"a folder", mod.path()},
        {"a zip", mod.zip()},
        {"a zip holding one top folder", mod.zip("Sport Pack/")},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        const CarSource source = CarSource::Open(layout.path, game.loaded());
        ASSERT_EQ(source.cars().size(), 15U);
        EXPECT_EQ(States(source), kStates);
        // Index 12 is car 13, the first of the cars the game lacks. Its picture must be a real
        // file even when the source is a zip, so the archive's files are present on disk.
        const packages::SourceCar& car = source.cars()[12];
        EXPECT_EQ(car.number, 13U);
        EXPECT_EQ(S(car.name), "Sample Car 13");
        EXPECT_EQ(S(car.modelName), "vlx_car13");
        EXPECT_EQ(S(QFileInfo(car.picture).fileName()), "car13.bmp");
        EXPECT_TRUE(QFileInfo(car.picture).isFile());
        // The shown name is the path as it was given, not a folder the archive was unpacked into.
        EXPECT_EQ(S(source.shownName()), S(layout.path));
    }
}

TEST(CarSource, AColourModelFoundInTheGameMakesTheCarWhole)
{
    const SampleFolder game;
    const TableMod mod;
    // Names in other letter case count: Windows finds them.
    fs::rename(mod.root() / "models", mod.root() / "Models");
    // Car 14 lacks only its colour model vlx_car1402.4ds (see RefusesACarItCannotInstallNamingIt).
    // A copy of another model under that name in upper case, in the game's models folder, is
    // enough to turn FilesMissing into New.
    fs::copy_file(game.root() / "models" / "vlx_car0100.4ds", game.root() / "models" / "VLX_CAR1402.4DS");
    const CarSource source = CarSource::Open(mod.path(), game.loaded());
    EXPECT_EQ(source.cars()[13].state, SourceCarState::New);
}

TEST(CarSource, AModelNameTheGameHasInOtherLetterCaseIsInstalled)
{
    const SampleFolder game;
    const TableMod mod;
    // Car 15's model name becomes one the game already has, differing only in letter case, so the
    // car counts as installed and not as new.
    mod.changeCar(15, [](formats::CarRecord& car, formats::CyclopediaFields&) {
        car.modelName = formats::NameField::Of("VLX_CAR05");
    });
    EXPECT_EQ(CarSource::Open(mod.path(), game.loaded()).cars()[14].state, SourceCarState::Installed);
}

TEST(CarSource, FindsACarByNumberOrExactName)
{
    const SampleFolder game;
    const CarSource source = CarSource::Open(TableMod().path(), game.loaded());
    // A number finds the car with that number, and a display name finds it only when it matches
    // exactly. "Harrow Special" is the mod's name for car 1.
    EXPECT_EQ(source.find(QStringLiteral("14")), 14U);
    EXPECT_EQ(source.find(QStringLiteral("Sample Car 15")), 15U);
    EXPECT_EQ(source.find(QStringLiteral("Harrow Special")), 1U);
    // Numbers outside 1 to 15, a name in other letter case, the start of a name and the empty
    // string each find nothing.
    for (const char* missing : {"0", "16", "sample car 15", "Sample Car", ""})
        EXPECT_FALSE(source.find(QString::fromLatin1(missing))) << missing;
}

TEST(CarSource, RefusesWhatHoldsNoCarsNamingWhy)
{
    const SampleFolder game;
    struct Case {
        const char* what;
        std::function<void(const TableMod&)> damage;
        const char* named;
    };
    // Each damage leaves a mod that must be refused, with a reason that names the folder or file
    // at fault.
    const std::vector<Case> cases = {
        {"no tables folder", [](const TableMod& mod) { fs::remove_all(mod.root() / "tables"); }, "no tables folder"},
        {"no vehicles.bin", [](const TableMod& mod) { fs::remove(mod.file("tables/vehicles.bin")); }, "vehicles.bin"},
        {"a car index cut short", [](const TableMod& mod) { fs::resize_file(mod.file("tables/carindex.def"), 100); },
         "carindex.def"},
        {"car tables that disagree",
         [](const TableMod& mod) {
             // Shortening carcyclopedia.def by 200 bytes puts it out of step with the other car
             // tables, and the reason must name it.
             fs::resize_file(mod.file("tables/carcyclopedia.def"),
                             fs::file_size(mod.file("tables/carcyclopedia.def")) - 200);
         },
         "carcyclopedia.def"},
        {"a linked tables folder",
         [](const TableMod& mod) {
             // The tables folder becomes a directory symlink to a folder beside the mod. A linked
             // folder is refused as though there were no tables folder at all.
             fs::rename(mod.root() / "tables", mod.root() / ".." / "elsewhere");
             fs::create_directory_symlink(mod.root() / ".." / "elsewhere", mod.root() / "tables");
         },
         "no tables folder"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const TableMod mod;
        test.damage(mod);
        // Returning instead of throwing fails the case. Only PackageError is caught, so an
        // exception of any other type fails the test as well.
        try {
            (void)CarSource::Open(mod.path(), game.loaded());
            ADD_FAILURE() << "not refused";
        } catch (const PackageError& error) {
            EXPECT_NE(S(error.reason()).find(test.named), std::string::npos) << S(error.reason());
        }
    }
}

TEST(CarSource, RefusesAHostileZipAsAddCarDoes)
{
    const SampleFolder game;
    const QTemporaryDir dir;
    const fs::path archive = fs::path(dir.path().toStdString()) / "mod.zip";
    // The second entry's name climbs out of wherever the archive is unpacked, with "../". The
    // refusal must name that entry.
    WriteBytes(archive,
               formats::ToBytes(test_support::ZipBytes({test_support::StoredEntry("tables/carindex.def", "x"),
                                                        test_support::StoredEntry("../outside.txt", "escape")})));
    try {
        (void)CarSource::Open(QString::fromStdString(archive.string()), game.loaded());
        ADD_FAILURE() << "not refused";
    } catch (const PackageError& error) {
        EXPECT_NE(S(error.reason()).find("../outside.txt"), std::string::npos) << S(error.reason());
    }
    // Nothing named outside.txt may appear in the folder above the temporary folder. That is where
    // the "../" entry would land if it were written beside the archive.
    EXPECT_FALSE(fs::exists(archive.parent_path().parent_path() / "outside.txt"));
}

TEST(CarSource, MakesTheRequestOfACarFromItsOwnRecordsTextsAndFiles)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    const TableMod mod;
    // Opened from the zip, so every file the request names must come from the unpacked copy.
    const CarSource source = CarSource::Open(mod.zip(), tables);
    const ImportedCar imported = source.request(13, tables);
    const operations::AddCarRequest& request = imported.request;
    EXPECT_TRUE(imported.notes.isEmpty()) << Notes(imported);

    EXPECT_EQ(request.carName, "Sample Car 13");
    EXPECT_EQ(request.modelName, "vlx_car13");
    // The first of the car's data lines comes from the mod's own text 100013, not from the game's.
    EXPECT_EQ(request.carData[0], TextOf(mod.file("tables/textdb_en.def"), 100013));
    EXPECT_EQ(request.manufacturer, 0U);

    // Its own records, byte for byte.
    const formats::Bytes vehicles = ReadBytes(mod.file("tables/vehicles.bin"));
    // The vehicle record is found by model name. The request must carry its bytes unchanged, with
    // keepRecordProperties set.
    const auto vehicle = formats::FindVehicleRecord(vehicles, "vlx_car13");
    ASSERT_TRUE(vehicle);
    EXPECT_EQ(request.vehicleRecord, formats::Bytes(vehicle->begin(), vehicle->end()));
    EXPECT_TRUE(request.keepRecordProperties);
    const formats::Bytes cyclopedia = ReadBytes(mod.file("tables/carcyclopedia.def"));
    // For car 13 the request must hold bytes 2600 to 2800 of the mod's carcyclopedia.def, that is
    // 13*200 to 14*200.
    EXPECT_EQ(request.cyclopediaRecord, formats::Bytes(cyclopedia.begin() + 13 * 200, cyclopedia.begin() + 14 * 200));

    // Two colours, named by the mod's texts; colour 1 has its second model, colour 2 has none.
    ASSERT_EQ(request.colours.size(), 2U);
    // Colour names come from the mod's texts 200131 and 200132, not from the game's.
    EXPECT_EQ(request.colours[0].name, TextOf(mod.file("tables/textdb_en.def"), 200131));
    EXPECT_EQ(request.colours[1].name, TextOf(mod.file("tables/textdb_en.def"), 200132));
    // Expected files: vlx_car1300 and vlx_car1301 are the models of colours 1 and 2, and
    // vlx_car1310 is colour 1's second model.
    EXPECT_EQ(QFileInfo(request.colours[0].modelFile).fileName().toStdString(), "vlx_car1300.4ds");
    EXPECT_EQ(QFileInfo(request.colours[0].secondModelFile).fileName().toStdString(), "vlx_car1310.4ds");
    EXPECT_EQ(QFileInfo(request.colours[1].modelFile).fileName().toStdString(), "vlx_car1301.4ds");
    EXPECT_TRUE(request.colours[1].secondModelFile.isEmpty());
    QStringList textures;
    for (const QString& texture : request.colours[0].textureFiles)
        textures.append(QFileInfo(texture).fileName());
    // The order is part of the expectation: chrome first, then the car's own texture, then glass.
    EXPECT_EQ(textures, QStringList({"vlx_chrome.bmp", "vlx_car13a.bmp", "vlx_glass.tga"}));

    // Car 1's explosion model and the shadow model of the game's car 1, both named alike.
    EXPECT_FALSE(request.ownExplosionModel);
    EXPECT_EQ(request.explosionModelOf, 0U);
    EXPECT_EQ(request.shadowModelOf, 0U);
    // OwnFile means the request carries a picture file of its own, here the mod's car13.bmp.
    EXPECT_EQ(request.preview, operations::PreviewSource::OwnFile);
    EXPECT_EQ(QFileInfo(request.previewFile).fileName().toStdString(), "car13.bmp");

    // Every file lies in the unpacked archive, which lives as long as the source.
    EXPECT_TRUE(QFileInfo(request.previewFile).isFile());
    EXPECT_TRUE(QFileInfo(request.colours[1].modelFile).isFile());
}

TEST(CarSource, TakesAnOwnExplosionModelAndSaysWhatItLeavesOut)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    const TableMod mod;
    // Without car15.bmp the car has no picture, so preview is None and a note names the file.
    fs::remove(mod.file("maps/car15.bmp"));
    // Its glass only in the game's maps folder; its shadow model named in other letter case.
    fs::remove(mod.file("maps/vlx_glass.tga"));
    // An upper-case SHADOW_1 must still match the game's shadow model, which gives shadowModelOf
    // 1.
    mod.changeCar(15, [](formats::CarRecord& car, formats::CyclopediaFields&) {
        car.shadowModelName = formats::NameField::Of("SHADOW_1");
    });
    const ImportedCar imported = CarSource::Open(mod.path(), tables).request(15, tables);
    const operations::AddCarRequest& request = imported.request;
    EXPECT_TRUE(request.ownExplosionModel);
    // Car 15 brings its own explosion model, vlx_car15.4ds, so ownExplosionModel is set and the
    // file is taken from the mod.
    EXPECT_EQ(InMod(mod, request.explosionModelFile), "models/vlx_car15.4ds");
    EXPECT_EQ(request.preview, operations::PreviewSource::None);
    EXPECT_EQ(request.shadowModelOf, 1U);
    ASSERT_EQ(request.colours.size(), 1U);
    // The glass removed from the mod is taken from the game's maps folder. It is listed among the
    // colour's textures, and commonTextures stays empty.
    EXPECT_TRUE(request.colours[0].textureFiles.contains(
        QString::fromStdString((game.root() / "maps/vlx_glass.tga").string())));
    EXPECT_TRUE(request.commonTextures.isEmpty());
    const std::string notes = Notes(imported);
    // The notes must name all three: the glass found only in the game, VLX_FIRE.BMP, and the
    // missing picture car15.bmp.
    for (const char* said : {"VLX_GLASS.TGA", "VLX_FIRE.BMP", "car15.bmp"})
        EXPECT_NE(notes.find(said), std::string::npos) << said << " in " << notes;
}

TEST(CarSource, TextsTheModLacksComeFromTheGamesSameIdsOrAreSaid)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    const TableMod mod;
    // Colour 1 of car 13 named by the text the game's car 1's colour 1 has.
    mod.changeCar(13,
                  [](formats::CarRecord&, formats::CyclopediaFields& fields) { fields.colourNameTextIds[0] = 200011; });
    struct Case {
        const char* what;
        bool textDb;
        std::string colour1;
        std::string colour2;
        std::string carData;
        int notes;
    };
    // The expected texts are read before the loop. The second case removes the mod's
    // textdb_en.def, and the file stays removed after that case.
    const std::string gameColour = TextOf(game.table("textdb_en.def"), 200011);
    const std::string modColour2 = TextOf(mod.file("tables/textdb_en.def"), 200132);
    const std::string modData = TextOf(mod.file("tables/textdb_en.def"), 100013);
    // With its own database, id 200011 resolves in the mod's file. Without it, the game's text for
    // the same id is used, colour 2 falls back to "Colour 2", the car data is empty, and three
    // notes say so.
    const std::vector<Case> cases = {
        {"with its text database", true, TextOf(mod.file("tables/textdb_en.def"), 200011), modColour2, modData, 0},
        {"without", false, gameColour, "Colour 2", "", 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        if (!test.textDb)
            fs::remove(mod.file("tables/textdb_en.def"));
        const ImportedCar imported = CarSource::Open(mod.path(), tables).request(13, tables);
        EXPECT_EQ(imported.request.colours.at(0).name, test.colour1);
        EXPECT_EQ(imported.request.colours.at(1).name, test.colour2);
        EXPECT_EQ(imported.request.carData[0], test.carData);
        EXPECT_EQ(imported.notes.size(), test.notes) << Notes(imported);
    }
}

// The text database keeps a car's six lines of data in one text, "~" between them; one of more
// lines keeps the rest in the last, to be written back as it was.
TEST(CarSource, SplitsTheCarDataIntoItsSixLines)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    const TableMod mod;
    ChangeTexts(mod.file("tables/textdb_en.def"), [](formats::TextTable& texts) {
        for (formats::TextEntry& entry : texts.entries) {
            if (entry.id == 100013)
                entry.text = texts.keep("120 km/h~4 cylinders~~~rear~1936~restored");
        }
    });
    const std::array<std::string, 6> expected = {"120 km/h", "4 cylinders", "", "", "rear", "1936~restored"};
    EXPECT_EQ(CarSource::Open(mod.path(), tables).request(13, tables).request.carData, expected);
}

TEST(CarSource, MatchesTheManufacturerByNameOrPositionOrTakesTheOneGiven)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    // In the mod's menu Harrow and Bellmont swap places; car 13 is Harrow's, at its position 1.
    const auto swapped = [](const TableMod& mod) {
        ChangeTexts(mod.file("tables/textdb_en.def"), [](formats::TextTable& texts) {
            for (formats::TextEntry& entry : texts.entries) {
                // Exchanging ids 101 and 102 in the mod's texts is what swaps the two makers'
                // places.
                if (entry.id == 101)
                    entry.id = 102;
                else if (entry.id == 102)
                    entry.id = 101;
            }
        });
    };
    struct Case {
        const char* what;
        std::function<void(const TableMod&)> change;
        std::size_t manufacturers;
        std::optional<std::size_t> given;
        std::optional<std::size_t> expected; // nothing: refused
    };
    // By name, Harrow is found at the game's 1, and a match by name wins over a given 5. Without
    // the menu only the position is left, which gives 0. With 16 manufacturers, car 13's maker
    // lies beyond the game's 12, so the car is refused unless one is given, and then the given 5
    // is used.
    const std::vector<Case> cases = {
        {"by name", swapped, 12, std::nullopt, 1},
        {"by name, one given", swapped, 12, 5, 1},
        {"by position without a menu",
         [&](const TableMod& mod) {
             swapped(mod);
             fs::remove(mod.file("tables/menu.def"));
         },
         12, std::nullopt, 0},
        {"one the game lacks", nullptr, 16, std::nullopt, std::nullopt},
        {"one the game lacks, one given", nullptr, 16, 5, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test_support::TableModOptions options;
        options.manufacturers = test.manufacturers;
        const TableMod mod(options);
        if (test.change)
            test.change(mod);
        const CarSource source = CarSource::Open(mod.path(), tables);
        if (test.expected) {
            // A case with an expected result ends here, and the refusal check below is skipped.
            EXPECT_EQ(source.request(13, tables, test.given).request.manufacturer, *test.expected);
            continue;
        }
        try {
            (void)source.request(13, tables, test.given);
            ADD_FAILURE() << "not refused";
        } catch (const packages::UnknownManufacturer& error) {
            // Car 13 is the 13th manufacturer's, whom the game's 12 do not include.
            for (const char* named : {"13", "Sample Car 13", "Marlow"})
                EXPECT_NE(S(error.reason()).find(named), std::string::npos) << S(error.reason());
        }
    }
}

TEST(CarSource, TextsGoIntoTheGamesCodePageOrTheCarIsRefusedNamingThem)
{
    const std::string name = "Запорожец";
    test_support::TableModOptions options;
    options.languageCode = "ua";
    const TableMod mod(options);
    // The mod's language is "ua", and the name is stored in it as Windows-1251 bytes.
    mod.changeCar(13, [&](formats::CarRecord& car, formats::CyclopediaFields&) {
        car.displayName = formats::NameField::Of(*formats::FromUtf8(name, formats::CodePage::Windows1251));
    });

    sample::SampleGameOptions russian;
    russian.languageCode = "ru";
    // In a game whose language is "ru", the request's name holds Windows-1251 bytes that read back
    // as the same text.
    const SampleFolder cyrillicGame(russian);
    const game::GameTables cyrillic = cyrillicGame.loaded();
    const CarSource intoCyrillic = CarSource::Open(mod.path(), cyrillic);
    EXPECT_EQ(S(intoCyrillic.cars()[12].name), name);
    const operations::AddCarRequest request = intoCyrillic.request(13, cyrillic).request;
    EXPECT_EQ(formats::ToUtf8(request.carName, formats::CodePage::Windows1251), name);
    // Colour names come from textdb_ua.def, the mod's own language, even though the game's
    // language is "ru".
    EXPECT_EQ(request.colours[0].name, TextOf(mod.file("tables/textdb_ua.def"), 200131));

    // The default sample game's code page cannot hold the name. The refusal must name the car, the
    // name and 1252.
    const SampleFolder westernGame;
    const game::GameTables western = westernGame.loaded();
    try {
        (void)CarSource::Open(mod.path(), western).request(13, western);
        ADD_FAILURE() << "not refused";
    } catch (const PackageError& error) {
        for (const std::string& named : {std::string("13"), name, std::string("1252")})
            EXPECT_NE(S(error.reason()).find(named), std::string::npos) << S(error.reason());
    }
}

TEST(CarSource, RecordsOfAnotherSizeStartFromTheGamesAndAreSaid)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    test_support::TableModOptions options;
    // Records of another size come through differently: the cyclopedia record is left empty, the
    // vehicle record is not empty, and exactly one note mentions 204.
    options.longRecords = true;
    const TableMod mod(options);
    const ImportedCar imported = CarSource::Open(mod.path(), tables).request(13, tables);
    EXPECT_TRUE(imported.request.cyclopediaRecord.empty());
    EXPECT_FALSE(imported.request.vehicleRecord.empty());
    ASSERT_EQ(imported.notes.size(), 1) << Notes(imported);
    EXPECT_NE(S(imported.notes.front()).find("204"), std::string::npos) << Notes(imported);
}

TEST(CarSource, RefusesACarItCannotInstallNamingIt)
{
    const SampleFolder game;
    const game::GameTables tables = game.loaded();
    const TableMod mod;
    // Removing car 13's own texture and both shared textures from the mod and from the game leaves
    // colour 1 of car 13 with no texture anywhere.
    fs::remove(mod.file("maps/vlx_car13a.bmp"));
    fs::remove(mod.file("maps/vlx_chrome.bmp"));
    fs::remove(mod.file("maps/vlx_glass.tga"));
    fs::remove(game.root() / "maps/vlx_chrome.bmp");
    fs::remove(game.root() / "maps/vlx_glass.tga");
    const CarSource source = CarSource::Open(mod.path(), tables);
    struct Case {
        std::size_t car;
        std::vector<std::string> named;
    };
    // The space after each car number keeps "car 1" from matching inside "car 13" or "car 14".
    const std::vector<Case> cases = {
        {1, {"car 1 ", "vlx_car01"}},             // installed already
        {13, {"car 13 ", "colour 1", "texture"}}, // no texture left
        {14, {"car 14 ", "vlx_car1402.4ds"}},     // a colour model missing
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.car);
        try {
            (void)source.request(test.car, tables);
            ADD_FAILURE() << "not refused";
        } catch (const PackageError& error) {
            for (const std::string& named : test.named)
                EXPECT_NE(S(error.reason()).find(named), std::string::npos) << S(error.reason());
        }
    }
}
