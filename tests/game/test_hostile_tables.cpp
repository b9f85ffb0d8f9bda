// Hostile tables: every table of a sample folder cut at every length and with bytes overwritten.
// The load never crashes, and a table it cannot use is named in its error.

#include "formats/bytes.h"
#include "formats/menu.h"
#include "game/game_tables.h"
#include "sample_game.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace velmaro;
using namespace velmaro::game;
namespace fs = std::filesystem;

namespace {

using test_support::ReadBytes;
using test_support::SampleFolder;

struct TableFile {
    const char* file; // below tables/
    Table table;
};

const TableFile kTableFiles[] = {
    {"carcyclopedia.def", Table::CarCyclopedia},
    {"carindex.def", Table::CarIndex},
    {"textdb_en.def", Table::TextDb},
    {"vehicles.bin", Table::Vehicles},
    {"menu.def", Table::MenuDef},
    {"menu/selectcarmanufacturer.mnu", Table::ManufacturerMenu},
};

// Names a table in test output.
void PrintTo(const TableFile& table, std::ostream* out)
{
    *out << table.file;
}

// A small sample folder: every table and record kind, but few records, so that a load per cut
// and per overwritten byte stays cheap.
sample::SampleGameOptions SmallSample()
{
    sample::SampleGameOptions options;
    options.cars = 2;
    options.manufacturers = 3;
    options.extraVehicles = 1;
    return options;
}

// Writes over the file where it is instead of truncating it first, which on some file systems
// makes closing the file wait for the disk.
void Rewrite(const fs::path& path, formats::ByteSpan data)
{
    {
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        ASSERT_TRUE(out.good()) << path;
    }
    fs::resize_file(path, data.size());
}

// A load after `damaged` was changed either failed naming that table, or, where `mayLoad`,
// loaded. A car encyclopedia that reads with fewer cars than the car index may also show up as
// the car index's mismatch, whose reason names the encyclopedia.
testing::AssertionResult NamesTheTable(const LoadResult& result, const TableFile& damaged, bool mayLoad)
{
    if (!result.error) {
        if (mayLoad)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "loaded";
    }
    const LoadError& error = *result.error;
    if (error.fileName != TableFileName(error.table, "en") || error.reason.isEmpty())
        return testing::AssertionFailure() << "an error without its file name or reason: " << error.fileName;
    const bool cyclopediaSeenByIndex = damaged.table == Table::CarCyclopedia && error.table == Table::CarIndex
        && error.reason.contains(QStringLiteral("carcyclopedia.def"));
    if (error.table == damaged.table || cyclopediaSeenByIndex)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the error names " << error.fileName << ": " << error.reason.toStdString();
}

// One table of a small sample folder at a time; the folder's other tables stay intact.
class HostileTable : public testing::TestWithParam<TableFile> {
protected:
    const SampleFolder m_folder{SmallSample()};
    const GameTables m_intact = m_folder.loaded();
    const TableFile& m_damaged = GetParam();
    const fs::path m_path = m_folder.table(m_damaged.file);
    const formats::Bytes m_original = ReadBytes(m_path);
};

std::string TableName(const testing::TestParamInfo<TableFile>& info)
{
    std::string name;
    for (const char c : std::string(info.param.file))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace

TEST_P(HostileTable, EveryCutFailsNamingTheTable)
{
    // By design two cuts still load: a car table cut inside its closing record still holds all
    // its cars, and menu.def is read only up to the manufacturer menu's end.
    std::size_t stillLoading = m_original.size();
    if (m_damaged.table == Table::CarCyclopedia)
        stillLoading -= m_intact.carCyclopediaRecordSize - 1;
    if (m_damaged.table == Table::CarIndex)
        stillLoading -= m_intact.carIndexRecordSize - 1;
    if (m_damaged.table == Table::MenuDef)
        stillLoading = formats::FindManufacturerSection(*m_intact.loadedContent(m_intact.paths.menuDef)).m31 + 4;
    for (std::size_t length = m_original.size(); length-- > 0;) {
        Rewrite(m_path, formats::ByteSpan(m_original).first(length));
        const LoadResult result = m_folder.load();
        ASSERT_TRUE(NamesTheTable(result, m_damaged, length >= stillLoading)) << "cut to " << length;
        if (result.tables) {
            ASSERT_EQ(result.tables->cars, m_intact.cars) << "cut to " << length;
        }
    }
    Rewrite(m_path, m_original);
    EXPECT_TRUE(m_folder.load().tables.has_value());
}

TEST_P(HostileTable, OverwrittenBytesFailNamingTheTableOrLoad)
{
    // Each of the first 256 bytes (headers, the text index, the record size probes, the first
    // records) and every 37th byte after them, set to 0x00, 0xFF and one more than it was; in
    // menu.def also every byte of the manufacturer menu.
    std::set<std::size_t> offsets;
    for (std::size_t offset = 0; offset < m_original.size(); offset += offset < 256 ? 1 : 37)
        offsets.insert(offset);
    if (m_damaged.table == Table::MenuDef) {
        const formats::ManufacturerSection section =
            formats::FindManufacturerSection(*m_intact.loadedContent(m_intact.paths.menuDef));
        for (std::size_t offset = section.m30; offset < section.m31 + 4; ++offset)
            offsets.insert(offset);
    }
    std::size_t failures = 0;
    formats::Bytes data = m_original;
    for (const std::size_t offset : offsets) {
        const std::uint8_t was = m_original[offset];
        for (const std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0xFF}, static_cast<std::uint8_t>(was + 1)}) {
            if (value == was)
                continue;
            data[offset] = value;
            Rewrite(m_path, data);
            const LoadResult result = m_folder.load();
            failures += result.error.has_value();
            ASSERT_TRUE(NamesTheTable(result, m_damaged, true)) << "byte " << offset << " set to " << int{value};
        }
        data[offset] = was;
    }
    Rewrite(m_path, m_original);
    EXPECT_TRUE(m_folder.load().tables.has_value());
    // The sweep reaches the table's checks: some overwritten byte makes it unusable.
    EXPECT_GT(failures, 0U);
}

INSTANTIATE_TEST_SUITE_P(SampleTables, HostileTable, testing::ValuesIn(kTableFiles), TableName);
