// The language editions of the game: each edition's tables are read and written in its code page.

#include "formats/carindex.h"
#include "formats/records.h"
#include "formats/textdb.h"
#include "formats/vehicles.h"
#include "game/game_directory.h"
#include "game/game_tables.h"
#include "game/table_text.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QString>

#include <algorithm>

#include <string>

namespace {

using namespace velmaro;
using formats::Bytes;
using formats::CodePage;
using game::FromTableText;
using game::ToTableText;
using test_support::ReadBytes;
using test_support::SampleFolder;
using test_support::WriteBytes;

// One parameter set: the language code the sample game is built with, the code page its tables
// must load in, and the first car's and first manufacturer's names as the program should show
// them, in UTF-8.
struct Edition {
    const char* languageCode;
    CodePage codePage;
    const char* firstCar; // UTF-8
    const char* firstManufacturer;
};

// Test names name the edition.
[[maybe_unused]] void PrintTo(const Edition& edition, std::ostream* out)
{
    *out << edition.languageCode;
}

class EditionTables : public testing::TestWithParam<Edition> {
protected:
    // Sample options for the running edition; only the language code differs from the defaults,
    // and each test changes anything else it needs after this.
    static sample::SampleGameOptions Options()
    {
        sample::SampleGameOptions options;
        options.languageCode = GetParam().languageCode;
        return options;
    }
};

// A text as the program shows it and back to the tables' bytes.
std::string ThroughTheProgram(std::string_view text, CodePage codePage)
{
    // Decodes the bytes as the program shows them and encodes them back; a text the code page
    // cannot write becomes "<not writable>", which matches no table's bytes, so such a text fails
    // the byte comparisons below instead of being skipped.
    return ToTableText(FromTableText(text, codePage), codePage).value_or("<not writable>");
}

TEST_P(EditionTables, LoadInTheEditionsCodePageAndShowItsLetters)
{
    const SampleFolder folder(Options());
    game::GameDirectory directory;
    directory.check(QString::fromStdString(folder.root().string()));
    // The directory check alone, before any table is loaded, must already report the edition's
    // code page.
    EXPECT_EQ(directory.codePage(), GetParam().codePage);

    const game::GameTables tables = folder.loaded();
    EXPECT_EQ(tables.codePage, GetParam().codePage);
    EXPECT_EQ(FromTableText(tables.cars.front(), tables.codePage), QString::fromUtf8(GetParam().firstCar));
    EXPECT_EQ(FromTableText(tables.manufacturerItems.front(), tables.codePage),
              QString::fromUtf8(GetParam().firstManufacturer));
    // The loaded name keeps the table's raw bytes: decoding happens only in FromTableText, so the
    // bytes still equal the sample's own name for car 1.
    EXPECT_EQ(tables.cars.front(), sample::SampleDisplayName(1, GetParam().languageCode));
}

TEST_P(EditionTables, EveryTextReadAndWrittenBackIsByteIdentical)
{
    sample::SampleGameOptions options = Options();
    options.extraTexts = 3;
    const SampleFolder folder(options);
    // Every byte but NUL in one text, the code page's undefined ones among them.
    formats::TextTable texts = formats::ReadTextDb(ReadBytes(folder.table(folder.textDbName())));
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    // Appended as one more entry and written to the file before the tables are loaded, so the load
    // below reads it along with the sample's texts.
    formats::AppendTextEntry(texts, everyByte);
    WriteBytes(folder.table(folder.textDbName()), formats::WriteTextDb(texts));
    const game::GameTables tables = folder.loaded();
    const CodePage codePage = tables.codePage;

    // The text database.
    const Bytes textDb = ReadBytes(folder.table(folder.textDbName()));
    formats::TextTable shown = formats::ReadTextDb(textDb);
    for (formats::TextEntry& entry : shown.entries)
        entry.text = shown.keep(ThroughTheProgram(entry.text, codePage));
    EXPECT_EQ(formats::WriteTextDb(shown), textDb);

    // The names in both car tables, every record's.
    for (const auto& [file, recordSize] : {std::pair{"carindex.def", tables.carIndexRecordSize},
                                           std::pair{"carcyclopedia.def", tables.carCyclopediaRecordSize}}) {
        const Bytes original = ReadBytes(folder.table(file));
        Bytes written = original;
        // Steps over whole records only: with a record size R the records start at 0, R, 2R and so
        // on, and a tail shorter than R is left untouched.
        for (std::size_t at = 0; at + recordSize <= written.size(); at += recordSize) {
            // A view into written itself, covering only the named fields at the record's start, so
            // WriteRecord below changes written in place.
            const auto record = std::span(written).subspan(at, formats::carindex::kNamedFieldsSize);
            formats::CarRecord fields = formats::ReadRecord<formats::CarRecord>(record);
            for (formats::NameField* name :
                 {&fields.modelName, &fields.explosionModelName, &fields.shadowModelName, &fields.displayName}) {
                // A field with bytes after its text is kept as it is; only the text passes through.
                if (formats::NameField::Of(name->text()) == *name)
                    *name = formats::NameField::Of(ThroughTheProgram(name->text(), codePage));
            }
            formats::WriteRecord(record, fields);
        }
        EXPECT_EQ(written, original) << file;
    }

    // The vehicles' names.
    const Bytes vehicles = ReadBytes(folder.table("vehicles.bin"));
    Bytes written = vehicles;
    // Each vehicle name's first occurrence in the file is overwritten with its round-tripped
    // bytes; any changed byte makes written differ from the file.
    for (std::size_t i = 0; i < tables.vehicles.size(); ++i) {
        const std::string& name = tables.vehicles[i].name;
        const auto at = std::search(written.begin(), written.end(), name.begin(), name.end());
        ASSERT_NE(at, written.end());
        const std::string back = ThroughTheProgram(name, codePage);
        std::copy(back.begin(), back.end(), at);
    }
    EXPECT_EQ(written, vehicles);
    // menu.def and selectcarmanufacturer.mnu hold text ids, no texts.
}

// Five editions over three code pages: cz and PL share Windows-1250, ru and ua share Windows-1251
// and the same names.
INSTANTIATE_TEST_SUITE_P(Samples, EditionTables,
                         testing::Values(Edition{"en", CodePage::Windows1252, "Harrow Special", "Harrow"},
                                         Edition{"cz", CodePage::Windows1250, "Šťastný Rychlík", "Šťastný"},
                                         Edition{"PL", CodePage::Windows1250, "Łoś Specjalny", "Łoś"},
                                         Edition{"ru", CodePage::Windows1251, "Жук Особый", "Жук"},
                                         Edition{"ua", CodePage::Windows1251, "Жук Особый", "Жук"}),
                         [](const testing::TestParamInfo<Edition>& edition) {
                             // Test names end in the language code, which gtest needs to be unique
                             // and made of letters, digits or underscores; the five codes meet
                             // that.
                             return std::string(edition.param.languageCode);
                         });

TEST(EditionTables, AreReadInTheCodePageChosenInsteadOfTheEditionsWhenOneIs)
{
    sample::SampleGameOptions options;
    options.languageCode = "ru";
    const SampleFolder folder(options);
    // The last argument overrides the code page the ru edition would otherwise choose.
    const game::LoadResult result =
        game::LoadGameTables(folder.paths(), options.languageCode, options.manufacturerMenu, CodePage::Windows1252);
    ASSERT_TRUE(result.tables);
    EXPECT_EQ(result.tables->codePage, CodePage::Windows1252);
    // The bytes stay what they are; only how they read changes.
    EXPECT_EQ(result.tables->cars.front(), sample::SampleDisplayName(1, "ru"));
    // The same bytes read as Windows-1252 give the Latin letters of the expected text.
    EXPECT_EQ(FromTableText(result.tables->cars.front(), CodePage::Windows1252),
              QString::fromUtf8("\u00C6\u00F3\u00EA \u00CE\u00F1\u00EE\u00E1\u00FB\u00E9"));
}

} // namespace
