// The three edits on games of the Central European and Cyrillic editions: names in the edition's
// code page go into the tables as its bytes, and the edits compare them as its letters.

#include "formats/code_page.h"
#include "formats/textdb.h"
#include "game/table_text.h"
#include "operations/edits.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace velmaro;
using namespace velmaro::operations;
using formats::Bytes;
using formats::CodePage;
using test_support::DifferingFiles;
using test_support::ReadBytes;
using test_support::SampleFolder;
using test_support::Snapshot;
namespace fs = std::filesystem;

namespace {

struct Edition {
    const char* languageCode;
    // UTF-8: the new car, its model file name, a colour, a line of car data and a manufacturer.
    const char* car;
    const char* model;
    const char* colour;
    const char* carData;
    const char* manufacturer;
    const char* listedInCapitals; // a listed manufacturer in other letter case
};

// Test names name the edition.
[[maybe_unused]] void PrintTo(const Edition& edition, std::ostream* out)
{
    *out << edition.languageCode;
}

class Editions : public testing::TestWithParam<Edition> {};

std::string Bytes8(const char* utf8, CodePage codePage)
{
    const auto bytes = formats::FromUtf8(utf8, codePage);
    if (!bytes)
        throw std::logic_error(std::string("not in the code page: ") + utf8);
    return *bytes;
}

// A file name given in UTF-8.
fs::path Utf8Path(const std::string& name)
{
    return fs::path(std::u8string(name.begin(), name.end()));
}

bool HoldsText(const formats::TextTable& texts, const std::string& text)
{
    return std::any_of(texts.entries.begin(), texts.entries.end(),
                       [&](const formats::TextEntry& entry) { return std::string_view(entry.text) == text; });
}

TEST_P(Editions, ACarInTheEditionsLettersIsAddedAndDeletedAgainByteForByte)
{
    const Edition& edition = GetParam();
    sample::SampleGameOptions options;
    options.languageCode = edition.languageCode;
    const SampleFolder folder(options);
    const auto tablesBefore = Snapshot(folder.root() / "tables");
    const game::GameTables before = folder.loaded();
    const CodePage codePage = before.codePage;

    AddCarRequest request;
    request.carName = Bytes8(edition.car, codePage);
    request.modelName = Bytes8(edition.model, codePage);
    request.carData = {Bytes8(edition.carData, codePage), "", "", "", "", ""};
    request.colours = {{Bytes8(edition.colour, codePage),
                        folder.sourceFile("colour.4ds", "colour model"),
                        {folder.sourceFile("colour.bmp", "texture")}}};
    request.explosionModelFile = folder.sourceFile("x.4ds", "explosion");
    DiskFileStore store;
    const EditResult added = AddCar(before, request, store);
    ASSERT_TRUE(added.succeeded) << added.reason.toStdString();
    EXPECT_EQ(added.manufacturerName, sample::SampleManufacturerName(1, edition.languageCode));

    const game::GameTables after = folder.loaded();
    EXPECT_EQ(after.cars.back(), request.carName);
    EXPECT_EQ(after.carModels.back(), request.modelName);
    EXPECT_TRUE(HoldsText(after.texts, request.colours.front().name));
    EXPECT_TRUE(HoldsText(after.texts, request.carData.front() + "~~~~~"));
    // The car's files carry the model name as the edition's Windows spells it.
    const fs::path models = folder.root() / "models";
    EXPECT_EQ(formats::ToString(ReadBytes(models / Utf8Path(std::string(edition.model) + "00.4ds"))), "colour model");
    EXPECT_TRUE(fs::exists(models / Utf8Path(std::string(edition.model) + ".4ds")));

    const EditResult deleted = DeleteCar(after, {after.cars.size(), false}, store);
    ASSERT_TRUE(deleted.succeeded) << deleted.reason.toStdString();
    EXPECT_EQ(deleted.carName, request.carName);
    EXPECT_FALSE(fs::exists(models / Utf8Path(std::string(edition.model) + "00.4ds")));
    auto tablesAfter = Snapshot(folder.root() / "tables");
    std::erase_if(tablesAfter, [](const auto& file) { return file.first.ends_with(".bak"); });
    // The texts of a deleted car stay in the text database, as the game's own do.
    EXPECT_EQ(DifferingFiles(tablesAfter, tablesBefore), std::vector<std::string>{folder.textDbName()});
}

TEST_P(Editions, AManufacturerInTheEditionsLettersIsAddedAndItsCapitalsAreTheSameName)
{
    const Edition& edition = GetParam();
    sample::SampleGameOptions options;
    options.languageCode = edition.languageCode;
    const SampleFolder folder(options);
    const game::GameTables before = folder.loaded();
    const std::string name = Bytes8(edition.manufacturer, before.codePage);

    // A listed name in capitals is that name: the letters are compared as the edition has them.
    const auto problem = ManufacturerNameProblem(before, Bytes8(edition.listedInCapitals, before.codePage));
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(
        game::FromTableText(sample::SampleManufacturerName(1, edition.languageCode), before.codePage)))
        << problem->toStdString();
    EXPECT_FALSE(ManufacturerNameProblem(before, name));

    DiskFileStore store;
    const EditResult result = AddManufacturer(before, {name, false}, store);
    ASSERT_TRUE(result.succeeded) << result.reason.toStdString();
    const game::GameTables after = folder.loaded();
    EXPECT_EQ(after.manufacturerList.back(), name);
    EXPECT_EQ(after.manufacturerItems.back(), name);
    EXPECT_TRUE(HoldsText(after.texts, name));
}

INSTANTIATE_TEST_SUITE_P(
    Samples, Editions,
    testing::Values(Edition{"cz", "Čermák Ňouma", "čermák2", "Žlutá", "120 km/h, šest válců", "Ďáblík Nový", "ŠŤASTNÝ"},
                    Edition{"pl", "Łoś Źrebak", "łoś2", "Żółty", "120 km/h, sześć cylindrów", "Gżegżółka", "ŁOŚ"},
                    Edition{"ru", "Ёж Особый", "ёж2", "Жёлтый", "120 км/ч, шесть цилиндров", "Ґава Її", "ЖУК"}),
    [](const testing::TestParamInfo<Edition>& edition) { return std::string(edition.param.languageCode); });

} // namespace
