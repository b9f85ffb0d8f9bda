// velmaro-cli on games of the Central European and Cyrillic editions: their texts are printed,
// matched and written in the edition's code page, or in the one --code-page names.

#include "cli_run.h"

#include "formats/code_page.h"
#include "support/sample_folder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace velmaro;
using namespace cli_test;
using test_support::DifferingFiles;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

// Only the language code differs; every other option keeps the sample's default.
sample::SampleGameOptions EditionOptions(const char* languageCode)
{
    sample::SampleGameOptions options;
    options.languageCode = languageCode;
    return options;
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// Matches only after a newline, so the text's own first line is never found; returns an empty
// string when nothing matches, which makes the EXPECT_EQ fail showing the missing start. Example:
// "language\ten\ncode page\t1250\n" with "code page" gives "code page\t1250".
std::string LineStartingWith(const std::string& text, const std::string& start)
{
    const std::size_t at = text.find("\n" + start);
    return at == std::string::npos ? std::string() : FirstLine(text.substr(at + 1));
}

// "RU" here and "ru" in the next tests are both expected to give the Cyrillic edition with code
// page 1251.
TEST(CliEditions, CheckNamesTheCodePageInUseAndListsShowTheEditionsLetters)
{
    const struct {
        const char* languageCode;
        const char* codePage;
        const char* car;
        const char* manufacturer;
        const char* colour; // a text of the text database
    } cases[] = {
        {"cz", "1250", "1\tŠťastný Rychlík", "2\tŽlutý Kůň", "\t200011\tLahvově zelená\n"},
        {"pl", "1250", "1\tŁoś Specjalny", "2\tŻuraw", "\t200011\tButelkowa zieleń\n"},
        {"RU", "1251", "1\tЖук Особый", "2\tЛасточка", "\t200011\tБутылочно-зелёный\n"},
        {"en", "1252", "1\tHarrow Special", "2\tBellmont", "\t200011\tBottle green\n"},
    };
    // Each edition gets a fresh folder, so cases do not see each other's tables.
    for (const auto& c : cases) {
        const SampleFolder folder(EditionOptions(c.languageCode));
        const CliRun check = Cli(folder, {QStringLiteral("check")});
        EXPECT_EQ(check.exitCode, 0) << check.err;
        // Searched by its start, since "language" comes first in check's output.
        EXPECT_EQ(LineStartingWith(check.out, "code page"), std::string("code page\t") + c.codePage);
        EXPECT_EQ(FirstLine(Cli(folder, {QStringLiteral("list"), QStringLiteral("cars")}).out), c.car);
        const CliRun makers = Cli(folder, {QStringLiteral("list"), QStringLiteral("manufacturers")});
        EXPECT_EQ(LineStartingWith(makers.out, "2\t"), c.manufacturer);
        const CliRun texts = Cli(folder, {QStringLiteral("list"), QStringLiteral("texts")});
        // The leading tab and trailing newline make the colour match a whole entry of the texts
        // listing, not part of a longer text.
        EXPECT_NE(texts.out.find(c.colour), std::string::npos) << c.languageCode;
    }
}

TEST(CliEditions, CodePageOptionOverridesTheEditionsAndRefusesOthers)
{
    const SampleFolder folder(EditionOptions("ru"));
    // Both the separate form before the command and the "=" form after it must override the
    // edition's code page.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--code-page"), QStringLiteral("1252"), QStringLiteral("list"),
                      QStringLiteral("cars")},
          QStringList{QStringLiteral("list"), QStringLiteral("cars"), QStringLiteral("--code-page=1252")}}) {
        const CliRun latin = Cli(folder, arguments);
        EXPECT_EQ(latin.exitCode, 0) << latin.err;
        // The same bytes, read as Western European letters.
        EXPECT_EQ(FirstLine(latin.out), "1\tÆóê Îñîáûé");
    }
    // check reports the code page in force, the override included, not the edition's own.
    const CliRun check = Cli(folder, {QStringLiteral("check"), QStringLiteral("--code-page"), QStringLiteral("1250")});
    EXPECT_EQ(LineStartingWith(check.out, "code page"), "code page\t1250");

    // Only the three exact numbers pass; a prefixed name or an empty value is refused with exit
    // code 2 before the cars are listed.
    for (const char* bad : {"1253", "cp1251", "", "65001"}) {
        const CliRun run =
            Cli(folder,
                {QStringLiteral("--code-page"), QLatin1String(bad), QStringLiteral("list"), QStringLiteral("cars")});
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.err.find("--code-page must be 1250, 1251 or 1252"), std::string::npos) << run.err;
    }
}

TEST(CliEditions, EditsTakeNamesInTheEditionsLettersAndRefuseOthersNamingTheCodePage)
{
    const SampleFolder russian(EditionOptions("ru"));
    // Taken before any edit, so the comparison after the delete shows what adding and then
    // deleting the car left behind.
    const auto before = Snapshot(russian.root() / "tables");
    const fs::path package = FiveColourPackage(
        russian.root() / "package",
        {{QStringLiteral("name"), QStringLiteral("Ёж Особый")},
         {QStringLiteral("manufacturer"), QStringLiteral("Ласточка")},
         {QStringLiteral("propertiesOf"), QStringLiteral("Сокол Родстер")},
         {QStringLiteral("carData"), QJsonArray{QStringLiteral("120 км/ч"), QStringLiteral("шесть цилиндров")}}});
    const CliRun added = Cli(russian, {QStringLiteral("add-car"), QString::fromStdString(package.string())});
    ASSERT_EQ(added.exitCode, 0) << added.err;
    // The message is English, as no --lang is given, yet the Cyrillic name comes through intact.
    EXPECT_EQ(added.out, "The car \"Ёж Особый\" was added to the manufacturer \"Ласточка\" successfully.\n");
    const CliRun cars = Cli(russian, {QStringLiteral("list"), QStringLiteral("cars")});
    // The new car is listed as number 13.
    EXPECT_NE(cars.out.find("\n13\tЁж Особый\n"), std::string::npos) << cars.out;
    const CliRun texts = Cli(russian, {QStringLiteral("list"), QStringLiteral("texts")});
    // The car data becomes one text with six slots joined by "~": the two given values and four
    // empty ones.
    EXPECT_NE(texts.out.find("\t120 км/ч~шесть цилиндров~~~~\n"), std::string::npos);

    const CliRun deleted = Cli(russian, {QStringLiteral("delete-car"), QStringLiteral("Ёж Особый")});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(deleted.out, "The car \"Ёж Особый\" was removed successfully.\n");
    auto after = Snapshot(russian.root() / "tables");
    // Backups are dropped from the comparison because these runs do not pass --no-backup.
    std::erase_if(after, [](const auto& file) { return file.first.ends_with(".bak"); });
    // After add and delete, every table except the Russian text database is byte for byte as
    // before.
    EXPECT_EQ(DifferingFiles(after, before), std::vector<std::string>{"textdb_ru.def"});

    const SampleFolder czech(EditionOptions("cz"));
    const CliRun maker = Cli(czech, {QStringLiteral("add-manufacturer"), QStringLiteral("Ďáblík Nový")});
    ASSERT_EQ(maker.exitCode, 0) << maker.err;
    EXPECT_EQ(maker.out, "The manufacturer \"Ďáblík Nový\" was added successfully.\n");
    const CliRun makers = Cli(czech, {QStringLiteral("list"), QStringLiteral("manufacturers")});
    EXPECT_NE(makers.out.find("\n13\tĎáblík Nový\n"), std::string::npos) << makers.out;
    // The same name in capitals is the same name.
    const CliRun again = Cli(czech, {QStringLiteral("add-manufacturer"), QStringLiteral("ĎÁBLÍK NOVÝ")});
    // The capital form is refused as a duplicate, so matching folds case for the edition's
    // accented letters, and the error quotes the stored spelling.
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_NE(again.err.find("already holds the manufacturer \"Ďáblík Nový\""), std::string::npos) << again.err;

    // Letters the edition's code page does not hold: refused, naming it, nothing changed.
    const auto russianTables = Snapshot(russian.root() / "tables");
    const auto czechTables = Snapshot(czech.root() / "tables");
    // delete-car with "Citroën" shows that even a name only used for lookup is checked against the
    // code page.
    const struct {
        const SampleFolder& folder;
        QStringList arguments;
        const char* codePage;
    } refused[] = {
        {russian, {QStringLiteral("add-manufacturer"), QStringLiteral("Škoda")}, "code page 1251"},
        {russian, {QStringLiteral("delete-car"), QStringLiteral("Citroën")}, "code page 1251"},
        {czech, {QStringLiteral("add-manufacturer"), QStringLiteral("Жук")}, "code page 1250"},
        {czech,
         {QStringLiteral("add-car"),
          QString::fromStdString(
              FiveColourPackage(czech.root() / "package", {{QStringLiteral("name"), QStringLiteral("Ørsted")}})
                  .string())},
         "code page 1250"},
    };
    // The package for the Czech add-car is written under "package", outside "tables", so building
    // it leaves the compared snapshot alone.
    for (const auto& r : refused) {
        const CliRun run = Cli(r.folder, r.arguments);
        EXPECT_EQ(run.exitCode, 2) << r.arguments.join(' ').toStdString();
        EXPECT_NE(run.err.find(r.codePage), std::string::npos) << run.err;
    }
    EXPECT_EQ(DifferingFiles(Snapshot(russian.root() / "tables"), russianTables), std::vector<std::string>{});
    EXPECT_EQ(DifferingFiles(Snapshot(czech.root() / "tables"), czechTables), std::vector<std::string>{});
}

} // namespace
