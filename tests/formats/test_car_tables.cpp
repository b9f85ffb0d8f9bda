/*
 * Checks the readers of the two car tables, carindex and carcyclopedia, each in a short-record and
 * a long-record form. Four variants pair a record size with its reader, and each variant runs
 * through detection, rounding of an odd length, every truncation, and removing and appending a
 * car. CarTableBytes builds every table with an all-zero header and closing record around the
 * cars, so the reader can tell the record size from a single probe byte. The remaining tests cover
 * lookups of a display name by model name and of a cyclopedia record by display name, and where
 * the cyclopedia's extension fields sit for each carindex record size.
 */
#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/records.h"

#include <gtest/gtest.h>

using namespace velmaro::formats;

namespace {

// A car table of `cars` records of `recordSize` bytes: record k has model "mk" and display name
// `names[k-1]` (or "Car k"); the header and closing records are zero, so the probe byte of a
// long-record file is 0 and that of a short-record file is the first model letter.
Bytes CarTableBytes(std::size_t recordSize, std::size_t cars, std::vector<std::string> names = {})
{
    // (cars + 2) records in all: the header at 0, the cars at 1 to cars, and the closing record at
    // cars + 1, all starting zero.
    Bytes data((cars + 2) * recordSize, 0);
    for (std::size_t k = 1; k <= cars; ++k) {
        const std::string name = k <= names.size() ? names[k - 1] : "Car " + std::to_string(k);
        CarRecord car;
        car.modelName = NameField::Of("m" + std::to_string(k));
        car.displayName = NameField::Of(name);
        WriteRecord(std::span(data).subspan(k * recordSize, recordSize), car);
        // The last byte of each car record holds its number, so no two car records are equal byte
        // for byte.
        data[k * recordSize + recordSize - 1] = static_cast<std::uint8_t>(k);
    }
    return data;
}

// Pairs a record size with the reader of its table; both go into the instance name below.
struct Variant {
    std::size_t recordSize;
    CarTable (*read)(ByteSpan, const std::string&);
};

class CarTables : public ::testing::TestWithParam<Variant> {};

} // namespace

TEST_P(CarTables, DetectTheRecordSizeAndListEveryCarBetweenHeaderAndClosingRecord)
{
    const auto [recordSize, read] = GetParam();
    // The names are a plain one, one filling all 32 bytes with no terminator, and one with an
    // inner NUL; all three must come back whole.
    const Bytes data = CarTableBytes(recordSize, 3, {"Abc", std::string(32, 'Z'), std::string("A\0B", 3)});
    const CarTable table = read(data, "t");
    EXPECT_EQ(table.recordSize, recordSize);
    EXPECT_EQ(table.displayNames, (std::vector<std::string>{"Abc", std::string(32, 'Z'), std::string("A\0B", 3)}));
}

TEST_P(CarTables, ASizeBetweenWholeRecordsRoundsHalvesToEven)
{
    const auto [recordSize, read] = GetParam();
    for (const std::size_t cars : {2U, 3U}) {
        // cars + 1 cars are built, then the data are cut to cars + 2.5 records. For 2 that is 4.5
        // records, which rounds to 4 and leaves 2 cars; for 3 it is 5.5, which rounds to 6 and
        // leaves 4 cars.
        Bytes data = CarTableBytes(recordSize, cars + 1);
        data.resize((cars + 2) * recordSize + recordSize / 2);
        const std::size_t expected = cars % 2 == 0 ? cars : cars + 1;
        EXPECT_EQ(read(data, "t").displayNames.size(), expected) << cars;
    }
}

TEST_P(CarTables, EveryTruncationIsRefusedOrListsOnlyWholeNames)
{
    const auto [recordSize, read] = GetParam();
    const Bytes data = CarTableBytes(recordSize, 4);
    const CarTable full = read(data, "t");
    // Every length from 0 to one byte short is tried. A read may throw FormatError, but if it
    // succeeds it must list the count CarRecordCount gives for that length, at least one, with
    // names equal to the full table's first ones.
    for (std::size_t length = 0; length < data.size(); ++length) {
        try {
            const CarTable table = read(ByteSpan(data).first(length), "t");
            // The record count rounds, so a file cut inside its closing record still lists its cars.
            ASSERT_GE(table.displayNames.size(), 1U);
            EXPECT_EQ(table.displayNames.size(), static_cast<std::size_t>(CarRecordCount(length, table.recordSize)));
            for (std::size_t k = 0; k < table.displayNames.size(); ++k)
                EXPECT_EQ(table.displayNames[k], full.displayNames[k]);
        } catch (const FormatError&) {}
    }
    // Two records are only the header and the closing record, with no car between them.
    EXPECT_THROW(read(ByteSpan(data).first(2 * recordSize), "t"), FormatError); // no car record
}

TEST_P(CarTables, RemovingACarKeepsEveryOtherRecordInOrder)
{
    const auto [recordSize, read] = GetParam();
    const Bytes data = CarTableBytes(recordSize, 4);
    // Removing car 2 of 4 drops one record, and everything from the old record 3 on moves down by
    // one record. 0 is the header and 5 is the closing record of a four-car table, so both are
    // refused.
    const Bytes removed = RemoveCarRecord(data, recordSize, 2);
    EXPECT_EQ(removed.size(), data.size() - recordSize);
    EXPECT_EQ(read(removed, "t").displayNames, (std::vector<std::string>{"Car 1", "Car 3", "Car 4"}));
    EXPECT_TRUE(std::equal(removed.begin() + static_cast<std::ptrdiff_t>(2 * recordSize), removed.end(),
                           data.begin() + static_cast<std::ptrdiff_t>(3 * recordSize)));
    EXPECT_THROW(RemoveCarRecord(data, recordSize, 5), WriteRefused);
    EXPECT_THROW(RemoveCarRecord(data, recordSize, 0), WriteRefused);
}

TEST_P(CarTables, AppendingACarReplacesTheClosingRecordAndAddsAZeroOne)
{
    const auto [recordSize, read] = GetParam();
    Bytes data = CarTableBytes(recordSize, 2);
    // A non-zero byte in the old closing record shows that the appended record replaces it rather
    // than following it.
    data[3 * recordSize + 5] = 0x77; // the old closing record is written over
    Bytes record(recordSize, 0x42);
    // The record is 0x42 filler with a display name written over it, so the copy can be compared
    // byte for byte.
    CarRecord car = ReadRecord<CarRecord>(record);
    car.displayName = NameField::Of("New");
    WriteRecord(record, car);
    // The result keeps the header and both cars, puts the new record in the old closing slot and
    // ends with a fresh all-zero closing record.
    const Bytes appended = AppendCarRecord(data, record);
    ASSERT_EQ(appended.size(), data.size() + recordSize);
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(3 * recordSize), appended.begin()));
    EXPECT_TRUE(
        std::equal(record.begin(), record.end(), appended.begin() + static_cast<std::ptrdiff_t>(3 * recordSize)));
    EXPECT_TRUE(std::all_of(appended.end() - static_cast<std::ptrdiff_t>(recordSize), appended.end(),
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(read(appended, "t").displayNames.back(), "New");
}

INSTANTIATE_TEST_SUITE_P(AllVariants, CarTables,
                         ::testing::Values(Variant{carindex::kShortRecordSize, ReadCarIndex},
                                           Variant{carindex::kLongRecordSize, ReadCarIndex},
                                           Variant{carcyclopedia::kShortRecordSize, ReadCarCyclopedia},
                                           Variant{carcyclopedia::kLongRecordSize, ReadCarCyclopedia}),
                         [](const auto& param_info) {
                             return std::string(param_info.param.read == ReadCarIndex ? "CarIndex" : "CarCyclopedia")
                                 + std::to_string(param_info.param.recordSize);
                         });

TEST(CarIndex, FilesTooShortToTellTheRecordSizeAreRefused)
{
    // 164 and 200 bytes of 0x01 are one short record of each table, too little to tell the record
    // size.
    EXPECT_THROW(ReadCarIndex(Bytes(164, 1)), FormatError);
    EXPECT_THROW(ReadCarCyclopedia(Bytes(200, 1)), FormatError);
}

TEST(CarIndex, VehicleDisplayNameMatchesModelNamesIgnoringCaseAndTheLastMatchWins)
{
    constexpr std::size_t r = carindex::kShortRecordSize;
    // The model names of cars 1 and 2 differ only in case, so "Falcon" matches both and the later
    // one, "Second", wins. A name with no match, or only a prefix of one, comes back unchanged.
    Bytes data = CarTableBytes(r, 3, {"First", "Second", std::string("Third\0X", 7)});
    PutNameField(data, 1 * r, "falcon");
    PutNameField(data, 2 * r, "FALCON");
    PutNameField(data, 3 * r, "sedan");
    const std::size_t rows = 4; // header row plus three cars
    EXPECT_EQ(VehicleDisplayName(data, r, rows, "Falcon"), "Second");
    EXPECT_EQ(VehicleDisplayName(data, r, rows, "sedan"), "Third"); // up to the first NUL
    EXPECT_EQ(VehicleDisplayName(data, r, rows, "truck"), "truck");
    EXPECT_EQ(VehicleDisplayName(data, r, rows, "Falc"), "Falc");
    // Rows beyond the data are ignored rather than read.
    EXPECT_EQ(VehicleDisplayName(data, r, 1000, "sedan"), "Third");
    // The lookup of many names at once gives the same answers, whatever the row count.
    const std::vector<std::string> names = {"Falcon", "sedan", "truck", "FALC", "falcon"};
    // Row counts 1 and 2 cover a search that sees only the header, or the header and the first
    // car.
    for (const std::size_t rowCount : {std::size_t{1}, std::size_t{2}, rows, std::size_t{1000}}) {
        const std::vector<std::string> many = VehicleDisplayNames(data, r, rowCount, names);
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(many[i], VehicleDisplayName(data, r, rowCount, names[i])) << names[i] << " " << rowCount;
    }
}

TEST(CarCyclopedia, ExtensionFieldsFollowTheCarIndexRecordSize)
{
    struct Case {
        std::size_t indexRecordSize;
        std::size_t cyclopediaRecordSize;
        std::size_t colourCountAt;
        std::size_t firstColourIdAt;
        std::size_t carDataIdAt;
    };
    // The extension starts at the carindex record size: the count byte, then 11 bytes kept as they
    // were, five four-byte colour text ids from 12 bytes on, and the car-data id 20 bytes after
    // the first colour id.
    for (const Case& c : {Case{164, 200, 164, 176, 196}, Case{168, 204, 168, 180, 200}}) {
        Bytes record(c.cyclopediaRecordSize, 0xEE);
        CyclopediaFields colours;
        colours.colourCount = 2;
        colours.colourNameTextIds = {11, 12, 0, 0, 0};
        colours.carDataTextId = 300;
        WriteRecord(record, colours, c.indexRecordSize);
        EXPECT_EQ(ReadRecord<CyclopediaFields>(record, c.indexRecordSize).colourNameTextIds, colours.colourNameTextIds);
        EXPECT_EQ(record[c.colourCountAt], 3);
        EXPECT_EQ(record[c.colourCountAt + 1], 0xEE); // the 11 bytes in between are kept
        EXPECT_EQ(LoadLe32(&record[c.firstColourIdAt]), 11);
        EXPECT_EQ(LoadLe32(&record[c.firstColourIdAt + 4]), 12);
        EXPECT_EQ(LoadLe32(&record[c.firstColourIdAt + 16]), 0);
        EXPECT_EQ(LoadLe32(&record[c.carDataIdAt]), 300);
    }
    // A 200-byte record cannot hold fields placed for a 168-byte carindex record, whose car-data
    // id ends at byte 204.
    Bytes tooShort(200, 0);
    EXPECT_THROW(WriteRecord(tooShort, CyclopediaFields{}, 168), std::out_of_range);
}

TEST(CarCyclopedia, FindRecordByNameTakesTheLastMatchAndFallsBackToTheFirstCar)
{
    constexpr std::size_t r = carcyclopedia::kShortRecordSize;
    const Bytes data = CarTableBytes(r, 8, {"a", "b", "Twin", "c", "d", "e", "TWIN", "\xC9lan"});
    // "Twin" is car 3 and "TWIN" car 7; ASCII case folds and the last match wins, giving 7 × r.
    // With 6 records searched, car 7 is out of reach. With no match the result is r, the offset of
    // the first car.
    EXPECT_EQ(FindCyclopediaRecordByName(data, r, 8, "twin"), 7 * r);
    EXPECT_EQ(FindCyclopediaRecordByName(data, r, 6, "twin"), 3 * r); // only K records are searched
    EXPECT_EQ(FindCyclopediaRecordByName(data, r, 8, "nowhere"), r);
    EXPECT_EQ(FindCyclopediaRecordByName(data, r, 8, "\xE9lan"), r); // accented capitals do not fold
    EXPECT_EQ(FindCyclopediaRecordByName(data, r, 8, "\xC9LAN"), 8 * r);
}
