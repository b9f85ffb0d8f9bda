/*
 * Runs the built velmaro-cli end to end on fresh sample game folders and checks its exit codes,
 * its stdout and stderr text and the files it leaves. Tests take a Snapshot before a command and
 * compare it afterwards with DifferingFiles to show that refused or failed edits change nothing.
 * The exit codes seen here are 0 for success, 1 when a table cannot be loaded or an edit fails, 2
 * for refused arguments, packages or edits, and 3 when check finds a table missing.
 */
#include "cli_run.h"

#include "formats/bytes.h"
#include "operations/edit_journal.h"
#include "support/sample_folder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using namespace velmaro;
using namespace cli_test;
using test_support::DifferingFiles;
using test_support::ReadBytes;
using test_support::SampleFolder;
using test_support::Snapshot;
using test_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Byte contents of every file in the tables folder, for before-and-after comparisons.
std::map<std::string, formats::Bytes> TablesOf(const SampleFolder& folder)
{
    return Snapshot(folder.root() / "tables");
}

// The line of `check` that names the game folder, as the system writes folder names.
std::string DirectoryLine(const fs::path& dir)
{
    // A trailing '/' is added before the conversion, so a root /tmp/s gives "directory\t/tmp/s/",
    // and on Windows the same folder is written with backslashes.
    const QString withSeparator = QString::fromStdString(dir.generic_string()) + QLatin1Char('/');
    return "directory\t" + QDir::toNativeSeparators(withSeparator).toStdString();
}

std::string SecondLine(const std::string& text)
{
    // The text from just after the first newline up to the next one. In check's output this is the
    // directory line, which follows the language line.
    const std::size_t start = text.find('\n') + 1;
    return text.substr(start, text.find('\n', start) - start);
}

} // namespace

TEST(CliVersion, PrintsTheProjectVersionAndTheUsageOffersIt)
{
    const SampleFolder folder;
    // The version line must be the same with and without --lang de, and no game folder is passed
    // because none is needed.
    const QStringList versions[] = {{QStringLiteral("--version")},
                                    {QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--version")}};
    for (const QStringList& arguments : versions) {
        const CliRun version = Cli(folder, arguments, false);
        EXPECT_EQ(version.exitCode, 0) << version.err;
        EXPECT_EQ(version.out, "velmaro-cli " VELMARO_VERSION "\n");
        EXPECT_EQ(version.err, "");
    }

    const CliRun help = Cli(folder, {QStringLiteral("--help")}, false);
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_NE(help.out.find("velmaro-cli --version"), std::string::npos) << help.out;
}

TEST(CliCheck, ListsTheTablesAndTellsWhetherTheyCanBeLoaded)
{
    sample::SampleGameOptions options;
    // Without the manufacturer menu file, check still exits 0 and just reports that file as
    // missing.
    options.manufacturerMenu = false;
    const SampleFolder folder(options);
    const CliRun run = Cli(folder, {QStringLiteral("check")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "language\ten\n" + DirectoryLine(folder.root()) + "\n"
                  + std::string("code page\t1252\n"
                                "tables/carcyclopedia.def\tpresent\n"
                                "tables/carindex.def\tpresent\n"
                                "tables/textdb_en.def\tpresent\n"
                                "tables/vehicles.bin\tpresent\n"
                                "tables/menu.def\tpresent\n"
                                "tables/menu/selectcarmanufacturer.mnu\tmissing\n"));

    // Removing vehicles.bin changes check's exit code to 3. Loading commands fail with 1 and say
    // which table could not be loaded.
    fs::remove(folder.table("vehicles.bin"));
    const CliRun missing = Cli(folder, {QStringLiteral("check")});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_NE(missing.out.find("tables/vehicles.bin\tmissing"), std::string::npos);
    const CliRun list = Cli(folder, {QStringLiteral("list"), QStringLiteral("cars")});
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_NE(list.err.find("Error while loading the vehicles.bin."), std::string::npos) << list.err;
}

// A damaged table's load error says what puts it right: the backup an earlier edit made of it,
// named, and without one where else the table can come from.
TEST(CliLoad, ADamagedTablesErrorNamesItsBackup)
{
    const SampleFolder folder;
    // The first edit is what creates menu.bak, so there is a backup for the error message to name.
    ASSERT_EQ(Cli(folder, {QStringLiteral("add-manufacturer"), QStringLiteral("Quenby")}).exitCode, 0);
    // The error prints the backup's path with native separators, so the expected text is built the
    // same way.
    const std::string backup =
        QDir::toNativeSeparators(QString::fromStdString(folder.table("menu.bak").string())).toStdString();
    ASSERT_TRUE(fs::exists(folder.table("menu.bak")));
    // The backup case runs first because the second pass deletes menu.bak.
    for (const bool withBackup : {true, false}) {
        if (!withBackup)
            fs::remove(folder.table("menu.bak"));
        // Three zero bytes make menu.def unreadable. The error must begin with the load message
        // and give an offset in the file.
        WriteBytes(folder.table("menu.def"), formats::Bytes(3, 0));
        const CliRun list = Cli(folder, {QStringLiteral("list"), QStringLiteral("cars")});
        EXPECT_EQ(list.exitCode, 1);
        EXPECT_EQ(list.err.find("Error while loading the menu.def.\n"), 0U) << list.err;
        EXPECT_NE(list.err.find("menu.def, offset"), std::string::npos) << list.err;
        EXPECT_EQ(list.err.find(backup) != std::string::npos, withBackup) << list.err;
        EXPECT_EQ(list.err.find("no backup") != std::string::npos, !withBackup) << list.err;
    }
}

// --game naming a part of the game directory, or a folder that is not there, says so and names
// the folder to choose, for the commands that load and for check.
TEST(CliCheck, AWrongGameFolderIsNamedWithTheFolderToChoose)
{
    const SampleFolder folder;
    const auto native = [](const fs::path& path) {
        return QDir::toNativeSeparators(QString::fromStdString(path.generic_string())).toStdString();
    };
    // The folder to choose is printed with a trailing native separator.
    const std::string gameDir = native(folder.root()) + std::string(1, QDir::separator().toLatin1());
    struct Case {
        fs::path given;
        std::string says;
    };
    // The tables subfolder, a file inside it, and a path that does not exist. For the file, only
    // the folder to choose is required in the message.
    const Case cases[] = {
        {folder.root() / "tables", "is not the game directory but a part of it; the game directory is " + gameDir},
        {folder.table("carindex.def"), "the game directory is " + gameDir},
        {folder.root() / "nowhere", native(folder.root() / "nowhere") + " does not exist"},
    };
    for (const Case& c : cases) {
        for (const QStringList& command :
             {QStringList{QStringLiteral("check")}, QStringList{QStringLiteral("list"), QStringLiteral("cars")}}) {
            // withGame is false because each case passes its own --game.
            const CliRun run =
                Cli(folder, QStringList{QStringLiteral("--game"), QString::fromStdString(c.given.string())} + command,
                    false);
            EXPECT_NE(run.exitCode, 0) << c.given;
            EXPECT_NE(run.err.find(c.says), std::string::npos) << c.given << "\n" << run.err;
        }
    }
}

// The folder line: what --game named, made absolute, or what the game's registry entry names.
TEST(CliCheck, NamesTheGameFolderItUses)
{
    const SampleFolder folder;
    // "." is resolved against the working directory. The expected line uses fs::canonical, so it
    // holds even when the sample folder is reached through a symbolic link.
    const CliRun relative = Cli(folder, {QStringLiteral("--game"), QStringLiteral("."), QStringLiteral("check")}, false,
                                {.winePrefix = {}, .workingDirectory = folder.root(), .temporaryFolder = {}});
    EXPECT_EQ(relative.exitCode, 0) << relative.err;
    EXPECT_EQ(SecondLine(relative.out), DirectoryLine(fs::canonical(folder.root())));

#ifndef _WIN32
    // A Wine prefix in which the game was installed to drive D:.
    const QTemporaryDir elsewhere;
    const fs::path prefix = fs::path(elsewhere.path().toStdString()) / "prefix";
    fs::create_directories(prefix / "dosdevices");
    // Wine maps drive letters through links in dosdevices, so D: here leads to the sample folder.
    fs::create_directory_symlink(folder.root(), prefix / "dosdevices" / "d:");
    WriteText(prefix / "system.reg",
              "WINE REGISTRY Version 2\n\n"
              "[Software\\\\Wow6432Node\\\\Illusion Softworks\\\\Mafia] 1700000000\n"
              "\"idir\"=hex:44,3a,5c,00\n"); // "D:\\" and its closing NUL
    // No --game is given, so the only way to find the folder is the registry entry in this prefix.
    const CliRun registry = Cli(folder, {QStringLiteral("check")}, false,
                                {.winePrefix = prefix, .workingDirectory = {}, .temporaryFolder = {}});
    EXPECT_EQ(registry.exitCode, 0) << registry.err;
    EXPECT_EQ(SecondLine(registry.out), DirectoryLine(fs::canonical(folder.root())));
#endif
}

TEST(CliList, PrintsNumberedListsWithTabs)
{
    const SampleFolder folder;
    const CliRun cars = Cli(folder, {QStringLiteral("list"), QStringLiteral("cars")});
    ASSERT_EQ(cars.exitCode, 0) << cars.err;
    // The default sample has 12 cars, so there are 12 lines, and numbering starts at 1.
    EXPECT_EQ(cars.out.substr(0, cars.out.find('\n')), "1\t" + sample::SampleDisplayName(1));
    EXPECT_EQ(std::count(cars.out.begin(), cars.out.end(), '\n'), 12);

    const CliRun vehicles = Cli(folder, {QStringLiteral("list"), QStringLiteral("vehicles")});
    EXPECT_NE(vehicles.out.find("13\tservice_truck_1\n"), std::string::npos) << vehicles.out;
    const CliRun makers = Cli(folder, {QStringLiteral("list"), QStringLiteral("manufacturers")});
    EXPECT_EQ(makers.out.substr(0, makers.out.find('\n')), "1\tHarrow");
    const CliRun texts = Cli(folder, {QStringLiteral("list"), QStringLiteral("texts")});
    // A text whose value is empty still gets a line, ending in a tab.
    EXPECT_NE(texts.out.find("\t99999999\t\n"), std::string::npos);
    // A text that contains a newline is printed as it is, so its second part takes a line of its
    // own.
    EXPECT_NE(texts.out.find("\t100001\t95 km/h\n6 cylinders\n"), std::string::npos); // printed as it is
}

TEST(CliEdits, ACarAddedAndDeletedAgainLeavesTheTablesAsTheyWere)
{
    const SampleFolder folder;
    const auto before = TablesOf(folder);
    // The package is written inside the game folder, in its own subfolder.
    const fs::path package = FiveColourPackage(folder.root() / "package");

    const CliRun added = Cli(folder, {QStringLiteral("add-car"), QString::fromStdString(package.string())});
    ASSERT_EQ(added.exitCode, 0) << added.err;
    EXPECT_EQ(added.out, "The car \"Harrow Spécial\" was added to the manufacturer \"Bellmont\" successfully.\n");
    EXPECT_EQ(added.err, "");

    const CliRun cars = Cli(folder, {QStringLiteral("list"), QStringLiteral("cars")});
    EXPECT_NE(cars.out.find("13\tHarrow Spécial\n"), std::string::npos);
    const fs::path models = folder.root() / "models";
    const fs::path maps = folder.root() / "maps";
    // Each colour's model is installed twice, as harrow2 plus 0 or 1 plus the colour index, and
    // colour 5 ends up at harrow204.4ds. The explosion model becomes harrow2.4ds and the preview
    // becomes car13.bmp, after the 12 existing cars. Every colour ships a shared.tga, but
    // maps/shared.tga must hold colour 1's content.
    for (const char* suffix : {"00", "01", "02", "03", "04", "10", "11", "12", "13", "14"})
        EXPECT_TRUE(fs::exists(models / (std::string("harrow2") + suffix + ".4ds"))) << suffix;
    EXPECT_EQ(formats::ToString(ReadBytes(models / "harrow204.4ds")), "model of colour 5");
    EXPECT_EQ(formats::ToString(ReadBytes(models / "harrow2.4ds")), "explosion");
    EXPECT_EQ(formats::ToString(ReadBytes(maps / "car13.bmp")), "preview");
    EXPECT_EQ(formats::ToString(ReadBytes(maps / "shared.tga")), "shared of colour 1");
    EXPECT_TRUE(fs::exists(maps / "glass.tga"));
    EXPECT_TRUE(fs::exists(folder.table("carindex.bak")));

    // --no-backup keeps the delete from writing its own .bak files. The .bak files from the add
    // are removed before comparing anyway.
    const CliRun deleted =
        Cli(folder, {QStringLiteral("delete-car"), QStringLiteral("Harrow Spécial"), QStringLiteral("--no-backup")});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(deleted.out, "The car \"Harrow Spécial\" was removed successfully.\n");
    auto after = TablesOf(folder);
    std::erase_if(after, [](const auto& file) { return file.first.ends_with(".bak"); });
    // After the add and the delete, textdb_en.def is the only table allowed to differ from its
    // state before the add.
    EXPECT_EQ(DifferingFiles(after, before), std::vector<std::string>{"textdb_en.def"});
    EXPECT_FALSE(fs::exists(models / "harrow200.4ds"));
    EXPECT_FALSE(fs::exists(maps / "car13.bmp"));
}

TEST(CliEdits, DeletingACarInTheMiddleMovesTheLaterPicturesDown)
{
    const SampleFolder folder;
    // After car 5 is deleted, the picture that was car11.bmp must be found at car10.bmp, and 11
    // cars remain.
    const formats::Bytes car11 = ReadBytes(folder.root() / "maps" / "car11.bmp");
    const CliRun run = Cli(folder, {QStringLiteral("delete-car"), QStringLiteral("5")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(folder.root() / "maps" / "car10.bmp"), car11);
    const CliRun cars = Cli(folder, {QStringLiteral("list"), QStringLiteral("cars")});
    EXPECT_EQ(std::count(cars.out.begin(), cars.out.end(), '\n'), 11);
}

TEST(CliEdits, MessagesFollowTheChosenLanguage)
{
    const struct {
        // Each language uses its own quotation marks, and French puts no-break spaces inside the
        // guillemets.
        const char* language;
        const char* expected;
    } cases[] = {
        {"de", "Der Hersteller „Quenby“ wurde erfolgreich hinzugefügt.\n"},
        {"fr", "Le constructeur «\u00a0Quenby\u00a0» a été ajouté avec succès.\n"},
        {"en", "The manufacturer \"Quenby\" was added successfully.\n"},
    };
    for (const auto& c : cases) {
        const SampleFolder folder;
        const CliRun run = Cli(folder,
                               {QStringLiteral("--lang"), QLatin1String(c.language), QStringLiteral("add-manufacturer"),
                                QStringLiteral("Quenby")});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.expected);
    }
    const SampleFolder folder;
    // Load errors follow the chosen language too, here with menu.def missing.
    fs::remove(folder.table("menu.def"));
    const CliRun failed =
        Cli(folder, {QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("list"), QStringLiteral("cars")});
    EXPECT_EQ(failed.err.substr(0, failed.err.find('\n')), "Erreur lors du chargement de menu.def.");
}

TEST(CliEdits, AFailedEditSaysWhyAndChangesNothing)
{
    sample::SampleGameOptions options;
    // Vehicle records are read as a 4-byte little-endian length followed by that many bytes. The
    // loop skips two records starting at offset 8, so with lengths of 1572 the offset goes 8,
    // 1584, 3160.
    options.vehicleRecordSize = 1572;
    const SampleFolder folder(options);
    // Vehicle 3 is cut below the bytes a new car's properties need.
    formats::Bytes vehicles = ReadBytes(folder.table("vehicles.bin"));
    std::size_t offset = 8;
    for (int i = 0; i < 2; ++i)
        offset += formats::LoadLe32(&vehicles[offset]) + 4u;
    const auto length = static_cast<std::uint32_t>(formats::LoadLe32(&vehicles[offset]));
    // The third record's length field is lowered by 10, and its last 10 bytes are removed to
    // match.
    formats::PutU32(vehicles, offset, length - 10);
    vehicles.erase(vehicles.begin() + static_cast<std::ptrdiff_t>(offset + 4 + length - 10),
                   vehicles.begin() + static_cast<std::ptrdiff_t>(offset + 4 + length));
    WriteBytes(folder.table("vehicles.bin"), vehicles);
    const fs::path package = FiveColourPackage(folder.root() / "package");
    // The snapshot covers the whole game folder, so copied car files would count as changes too.
    const auto before = Snapshot(folder.root());

    const CliRun run = Cli(folder, {QStringLiteral("add-car"), QString::fromStdString(package.string())});
    // Nothing goes to stdout. The error names the car and the manufacturer and mentions 1572.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "The car \"Harrow Spécial\" could not be added to the manufacturer \"Bellmont\".");
    EXPECT_NE(run.err.find("1572"), std::string::npos) << run.err;
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});
}

TEST(CliEdits, BadPackagesAndArgumentsAreRefusedNamingWhatIsWrong)
{
    const SampleFolder folder;
    const fs::path dir = folder.root() / "package";
    const struct {
        const char* what;
        QJsonObject changes;
        const char* named; // the key or file the message must name
    } packages[] = {
        {"unknown key", {{QStringLiteral("colour"), QStringLiteral("red")}}, "\"colour\""},
        {"missing name", {{QStringLiteral("name"), QJsonValue::Null}}, "\"name\""},
        {"name too long", {{QStringLiteral("name"), QString(33, QLatin1Char('n'))}}, "\"name\""},
        {"name outside code page 1252", {{QStringLiteral("name"), QStringLiteral("Łada")}}, "\"name\""},
        {"model not a plain file name", {{QStringLiteral("model"), QStringLiteral("../harrow")}}, "\"model\""},
        {"wrong kind", {{QStringLiteral("convertible"), QStringLiteral("yes")}}, "\"convertible\""},
        {"unknown drive", {{QStringLiteral("drive"), QStringLiteral("awd")}}, "\"drive\""},
        {"vehicle out of range", {{QStringLiteral("propertiesOf"), 99}}, "\"propertiesOf\""},
        {"unknown manufacturer", {{QStringLiteral("manufacturer"), QStringLiteral("Nobody")}}, "\"manufacturer\""},
        {"missing file", {{QStringLiteral("preview"), QStringLiteral("nowhere.bmp")}}, "nowhere.bmp"},
        {"both explosion keys", {{QStringLiteral("explosionModelOf"), 1}}, "\"explosionModelOf\""},
        {"no explosion key", {{QStringLiteral("explosionModel"), QJsonValue::Null}}, "\"explosionModel\""},
        {"too many colours",
         {{QStringLiteral("colours"),
           QJsonArray{QJsonObject{}, QJsonObject{}, QJsonObject{}, QJsonObject{}, QJsonObject{}, QJsonObject{}}}},
         "\"colours\""},
    };
    // Each case writes a new harrow2.json in the same folder, starting from the full package and
    // applying only that case's change.
    const auto before = Snapshot(folder.root() / "tables");
    for (const auto& p : packages) {
        const fs::path package = FiveColourPackage(dir, p.changes);
        const CliRun run = Cli(folder, {QStringLiteral("add-car"), QString::fromStdString(package.string())});
        // Each bad package is refused with exit code 2, and the message must name the key or file
        // that is wrong.
        EXPECT_EQ(run.exitCode, 2) << p.what;
        EXPECT_NE(run.err.find(p.named), std::string::npos) << p.what << ": " << run.err;
    }
    WriteText(dir / "broken.json", "{\n  \"name\": \"x\",\n  oops\n}");
    const CliRun broken =
        Cli(folder, {QStringLiteral("add-car"), QString::fromStdString((dir / "broken.json").string())});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find("line 3"), std::string::npos) << broken.err;

    // Refused in turn: car 13 when there are 12, a name no car has, a manufacturer name outside
    // code page 1252, an empty name, an unsupported language, an unknown list kind, an unknown
    // command and no arguments at all.
    const std::vector<QStringList> arguments = {
        {QStringLiteral("delete-car"), QStringLiteral("13")},
        {QStringLiteral("delete-car"), QStringLiteral("No Such Car")},
        {QStringLiteral("add-manufacturer"), QStringLiteral("日本")},
        {QStringLiteral("add-manufacturer"), QString()},
        {QStringLiteral("--lang"), QStringLiteral("es"), QStringLiteral("check")},
        {QStringLiteral("list"), QStringLiteral("wheels")},
        {QStringLiteral("frobnicate")},
        {},
    };
    for (const QStringList& args : arguments) {
        const CliRun run = Cli(folder, args);
        EXPECT_EQ(run.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.err.empty());
    }
    // None of the refusals above may have touched a table.
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root() / "tables"), before), std::vector<std::string>{});
}

TEST(CliEdits, EditsTheWindowWouldNotAllowAreRefused)
{
    sample::SampleGameOptions oneCar;
    oneCar.cars = 1;
    const SampleFolder single(oneCar);
    // Deleting the last remaining car is refused.
    EXPECT_EQ(Cli(single, {QStringLiteral("delete-car"), QStringLiteral("1")}).exitCode, 2);

    sample::SampleGameOptions fullMenu;
    fullMenu.manufacturers = 32;
    const SampleFolder full(fullMenu);
    const auto before = Snapshot(full.root());
    // With 32 manufacturers already present, one more is refused and the folder stays unchanged.
    EXPECT_EQ(Cli(full, {QStringLiteral("add-manufacturer"), QStringLiteral("Quenby")}).exitCode, 2);
    EXPECT_EQ(DifferingFiles(Snapshot(full.root()), before), std::vector<std::string>{});

    // Two cars of the same name can only be deleted by number.
    const SampleFolder twins;
    formats::Bytes index = ReadBytes(twins.table("carindex.def"));
    formats::PutNameField(index, 2 * 164 + 96, sample::SampleDisplayName(1));
    WriteBytes(twins.table("carindex.def"), index);
    // Asking for that shared name by name is refused with exit 2, and the message points to using
    // the number.
    const CliRun run = Cli(twins, {QStringLiteral("delete-car"), QString::fromStdString(sample::SampleDisplayName(1))});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("number"), std::string::npos);
}

TEST(CliEdits, WithoutAGameDirectoryItSaysSo)
{
    const SampleFolder folder;
    // Without --game, and with HOME and WINEPREFIX pointing inside the sample folder, there is no
    // game folder to find, so the command exits 2 and mentions --game.
    const CliRun run = Cli(folder, {QStringLiteral("list"), QStringLiteral("cars")}, false);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--game"), std::string::npos);
}

TEST(CliRecovery, OpeningAFolderUndoesAnEditThatWasCutOffAndSaysSo)
{
    const SampleFolder folder;
    // The snapshot is taken before the interrupted edit is staged, so it shows the state that
    // recovery must bring back.
    const auto before = Snapshot(folder.root() / "tables");
    // An edit cut off after it replaced menu.def: safety copies and the journal are there.
    fs::copy_file(folder.table("menu.def"), folder.table("menu.vlx"));
    fs::copy_file(folder.table(folder.textDbName()), folder.table("textdb_en.vlx"));
    WriteText(folder.table("menu.def"), "half an edit");
    // The journal lists the tables in the edit and their .vlx safety copies, and is in the writing
    // phase.
    WriteText(folder.table("velmaro-edit.journal"),
              R"({"format": "velmaro edit journal 1", "phase": "writing",
                  "tables": ["tables/textdb_en.def", "tables/menu.def"],
                  "safetyCopies": ["tables/textdb_en.vlx", "tables/menu.vlx"],
                  "backups": [], "carFiles": [], "newFiles": []})");
    // Any loading command recovers first. It still exits 0 and reports on stderr that the edit was
    // cut off and which table was restored.
    const CliRun run = Cli(folder, {QStringLiteral("list"), QStringLiteral("manufacturers")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("cut off"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("menu.def"), std::string::npos) << run.err;
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root() / "tables"), before), std::vector<std::string>{});
}

TEST(CliProtection, FilesOfOtherContentAreReplacedOnlyWithReplace)
{
    const SampleFolder folder;
    const fs::path maps = folder.root() / "maps";
    // Names are compared regardless of letter case. A file with other content blocks the add,
    // while one with identical content does not.
    WriteText(maps / "Shared.tga", "a texture of an installed car"); // other content, other letter case
    WriteText(maps / "GLASS.TGA", "glass");                          // the same content
    const fs::path package = FiveColourPackage(folder.root() / "package");
    const auto before = Snapshot(folder.root());

    const CliRun refused = Cli(folder, {QStringLiteral("add-car"), QString::fromStdString(package.string())});
    EXPECT_EQ(refused.exitCode, 2) << refused.err;
    EXPECT_NE(refused.err.find("--replace"), std::string::npos) << refused.err;
    // Only Shared.tga is named as blocking, with the hint to use --replace, and the refusal leaves
    // the whole folder unchanged.
    EXPECT_NE(refused.err.find((maps / "Shared.tga").string()), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find("GLASS.TGA"), std::string::npos) << refused.err;
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root()), before), std::vector<std::string>{});

    const CliRun replaced =
        Cli(folder, {QStringLiteral("add-car"), QString::fromStdString(package.string()), QStringLiteral("--replace")});
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
    // The replaced file keeps its existing letter case and gets colour 1's content, and no
    // lowercase copy of either texture is created.
    EXPECT_EQ(formats::ToString(ReadBytes(maps / "Shared.tga")), "shared of colour 1");
    EXPECT_FALSE(fs::exists(maps / "shared.tga"));
    EXPECT_FALSE(fs::exists(maps / "glass.tga"));
}

TEST(CliProtection, NamesTakenByTheGameOrWindowsAreRefused)
{
    const SampleFolder folder;
    const fs::path dir = folder.root() / "package";
    // Manufacturer names are compared regardless of letter case, so the first sample maker's name
    // in capitals is taken.
    const std::string bellmont = sample::SampleManufacturerName(1);
    const struct {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{QStringLiteral("add-car"),
          QString::fromStdString(
              FiveColourPackage(dir / "a", {{QStringLiteral("model"), QStringLiteral("VLX_CAR04")}}).string())},
         "car 4"},
        {{QStringLiteral("add-car"),
          QString::fromStdString(
              FiveColourPackage(dir / "b", {{QStringLiteral("model"), QStringLiteral("Com3")}}).string())},
         "Windows device"},
        // The model file name is the stem: with its ending the car would get models/harrow2.4ds00.4ds.
        {{QStringLiteral("add-car"),
          QString::fromStdString(
              FiveColourPackage(dir / "c", {{QStringLiteral("model"), QStringLiteral("harrow2.4ds")}}).string())},
         "\"harrow2.4ds\" ends in \".4ds\": it is the stem to which the game adds \"00.4ds\""},
        {{QStringLiteral("add-manufacturer"), QString::fromStdString(bellmont).toUpper()}, bellmont.c_str()},
    };
    // All four cases must be refused with exit 2 and leave the tables unchanged.
    const auto before = Snapshot(folder.root() / "tables");
    for (const auto& c : cases) {
        const CliRun run = Cli(folder, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString() << ": " << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    EXPECT_EQ(DifferingFiles(Snapshot(folder.root() / "tables"), before), std::vector<std::string>{});
}

// Editors started together: each either adds its manufacturer and says so, or says why not. An
// edit reported as done is never lost to another editor's.
TEST(CliProtection, EditorsStartedTogetherNeverLoseAnEditTheyReported)
{
    // Three rounds, each with eight editors started at once directly through QProcess, so they
    // inherit the test's own environment instead of going through Cli.
    for (int round = 0; round < 3; ++round) {
        const SampleFolder folder;
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int k = 0; k < 8; ++k) {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral(VELMARO_CLI),
                           {QStringLiteral("--game"), QString::fromStdString(folder.root().string()),
                            QStringLiteral("add-manufacturer"), QStringLiteral("Maker %1").arg(k)});
            runs.push_back(std::move(process));
        }
        for (auto& run : runs)
            ASSERT_TRUE(run->waitForFinished(60000));
        const std::string menu = Cli(folder, {QStringLiteral("list"), QStringLiteral("manufacturers")}).out;
        int added = 0;
        for (int k = 0; k < 8; ++k) {
            const std::string name = "Maker " + std::to_string(k);
            const bool listed = menu.find("\t" + name + "\n") != std::string::npos;
            // An editor that exited 0 must have its manufacturer listed. One that failed must not,
            // and it must have said why on stderr.
            if (runs[static_cast<std::size_t>(k)]->exitCode() == 0) {
                EXPECT_TRUE(listed) << name << " was reported as added but is not in the menu (round " << round << ")";
                ++added;
            } else {
                EXPECT_FALSE(listed) << name;
                EXPECT_FALSE(runs[static_cast<std::size_t>(k)]->readAllStandardError().isEmpty()) << name;
            }
        }
        // In every round, at least one of the eight editors must succeed.
        EXPECT_GT(added, 0);
    }
}
