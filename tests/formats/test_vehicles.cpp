/*
 * Tests the vehicle table reader and the edits that append a vehicle by copying a template record
 * or remove one by name. `VehiclesBytes` builds a table of four leading bytes, a record count and
 * records of chosen total lengths. Each record starts with its length field and is filled with
 * 0x80 plus its index, so bytes copied from a template can be told apart from all others.
 */
#include "formats/vehicles.h"

#include <gtest/gtest.h>

using namespace velmaro::formats;

namespace {

struct Record {
    std::string name;
    std::size_t size; // length field included
};

// The length stored in each record excludes the 4-byte field itself, so a 1600-byte record stores
// 1596.
Bytes VehiclesBytes(const std::vector<Record>& records)
{
    Bytes data = {0xDE, 0xAD, 0xBE, 0xEF};
    AppendI32(data, static_cast<std::int32_t>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::size_t start = data.size();
        data.resize(start + records[i].size);
        for (std::size_t b = start + 4; b < data.size(); ++b)
            data[b] = static_cast<std::uint8_t>(0x80 + i);
        PutU32(data, start, static_cast<std::uint32_t>(records[i].size - 4));
        PutNameField(data, start + vehicles::kNameOffset, records[i].name);
    }
    return data;
}

} // namespace

// Records start after the 8 bytes of leading word and count, so the third lies at 8 + 1600 + 1700.
// The second name field holds bytes after a NUL, and the reader drops them.
TEST(Vehicles, RecordsOfDifferentLengthsAreWalkedAndNamesEndAtTheFirstNul)
{
    const Bytes data = VehiclesBytes({{"alpha", 1600}, {std::string("beta\0xx", 7), 1700}, {"gamma", 40}});
    const VehicleTable table = ReadVehicleNames(data);
    ASSERT_EQ(table.records.size(), 3U);
    EXPECT_EQ(table.records[0].name, "alpha");
    EXPECT_EQ(table.records[1].name, "beta");
    EXPECT_EQ(table.records[2].offset, 8U + 1600U + 1700U);
    EXPECT_EQ(table.recordsEnd, data.size());
    EXPECT_TRUE(ReadVehicleNames(VehiclesBytes({})).records.empty());
}

// Every prefix shorter than the whole table is refused, down to the empty one. So is a count of
// 0xFFFFFFFF, and a first record whose length field at offset 8 claims 0xFFFFFFF0 bytes.
TEST(Vehicles, EveryTruncationAndAnOverlongCountAreRefused)
{
    const Bytes data = VehiclesBytes({{"alpha", 60}, {"beta", 44}});
    for (std::size_t length = 0; length < data.size(); ++length)
        EXPECT_THROW(ReadVehicleNames(ByteSpan(data).first(length)), FormatError) << length;
    Bytes counted = data;
    PutU32(counted, vehicles::kCountOffset, 0xFFFFFFFF);
    EXPECT_THROW(ReadVehicleNames(counted), FormatError);
    Bytes longRecord = data;
    PutU32(longRecord, 8, 0xFFFFFFF0);
    EXPECT_THROW(ReadVehicleNames(longRecord), FormatError);
}

// Template 1 is the 1700-byte record filled with 0x81. It is appended unchanged apart from its
// name and property bytes, and only the count in bytes 4 to 7 of the old data changes, from 3 to
// 4.
TEST(Vehicles, AppendingCopiesTheTemplateWithNameAndPropertyBytes)
{
    const Bytes data = VehiclesBytes({{"alpha", 1600}, {"beta", 1700}, {"gamma", 1650}});
    VehicleProperties properties;
    properties.drive = Drive::FourWheel;
    properties.steering = Steering::Rear;
    properties.handbrake = Handbrake::Front;
    properties.convertible = false;
    properties.exhaust = Exhaust::Flames;
    const Bytes result = AppendVehicleRecord(data, 1, "newcar", properties);

    ASSERT_EQ(result.size(), data.size() + 1700);
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + 4, result.begin())); // bytes 0-3 kept
    EXPECT_EQ(LoadLe32(&result[4]), 4);
    EXPECT_TRUE(std::equal(data.begin() + 8, data.end(), result.begin() + 8));
    const std::size_t base = data.size();
    EXPECT_EQ(LoadLe32(&result[base]), 1696); // the length field comes with the copy
    // Offsets are counted from the start of the appended record.
    const std::pair<std::size_t, std::uint8_t> expected[] = {{428, 0x01}, {429, 0x00}, {430, 0x00},  {547, 0x01},
                                                             {548, 0x01}, {549, 0x00}, {1570, 0x01}, {1571, 0x15}};
    for (const auto& [offset, value] : expected)
        EXPECT_EQ(result[base + offset], value) << offset;
    EXPECT_EQ(result[base + 431], 0x81); // the template's other bytes
    EXPECT_EQ(ReadVehicleNames(result).records.back().name, "newcar");
}

// Each case sets every property, and byte 1571 shows how one choice maps to one value: 0x0C for
// Exhaust::White, 0x0F for Black and 0x00 for None.
TEST(Vehicles, EveryChoiceWritesItsPropertyBytes)
{
    const Bytes data = VehiclesBytes({{"alpha", 1600}});
    struct Case {
        VehicleProperties properties;
        std::array<std::uint8_t, 8> bytes; // at 428, 429, 430, 547, 548, 549, 1570, 1571
    };
    const Case cases[] = {
        {{Drive::Fwd, Steering::Front, Handbrake::Rear, true, Exhaust::White}, {1, 1, 0, 0, 0, 1, 0, 0x0C}},
        {{Drive::Rwd, Steering::Both, Handbrake::Both, false, Exhaust::Black}, {0, 1, 1, 1, 1, 1, 1, 0x0F}},
        {{Drive::FourWheel, Steering::Rear, Handbrake::None, false, Exhaust::None}, {1, 0, 0, 1, 1, 0, 1, 0x00}},
    };
    const std::size_t offsets[] = {428, 429, 430, 547, 548, 549, 1570, 1571};
    for (const Case& c : cases) {
        const Bytes result = AppendVehicleRecord(data, 0, "x", c.properties);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(result[data.size() + offsets[i]], c.bytes[i]) << offsets[i];
    }
}

// The template must reach offset 1571, the last property byte, so a 1571-byte record is too short
// and a 1572-byte one is enough. An index past the last record and any byte after the records are
// refused as well.
TEST(Vehicles, AppendingRefusesShortTemplatesMissingOnesAndTrailingBytes)
{
    const Bytes data = VehiclesBytes({{"short", 1571}, {"long", 1572}});
    EXPECT_THROW(AppendVehicleRecord(data, 0, "x", {}), WriteRefused);
    EXPECT_NO_THROW(AppendVehicleRecord(data, 1, "x", {}));
    EXPECT_THROW(AppendVehicleRecord(data, 2, "x", {}), WriteRefused);
    Bytes trailing = data;
    trailing.push_back(0);
    EXPECT_THROW(AppendVehicleRecord(trailing, 1, "x", {}), WriteRefused);
}

// Matching ignores case but needs the whole name: "Falcon" removes "FALCON", the first such
// record, and leaves "falcon2". The result is shorter by that record's 60 bytes, and a name that
// only begins a record finds nothing.
TEST(Vehicles, RemovingCutsOutTheFirstRecordWhoseWholeNameMatches)
{
    const Bytes data = VehiclesBytes({{"falcon2", 50}, {"FALCON", 60}, {"falcon", 70}});
    const auto result = RemoveVehicleRecord(data, "Falcon");
    ASSERT_TRUE(result.has_value());
    const VehicleTable table = ReadVehicleNames(*result);
    ASSERT_EQ(table.records.size(), 2U);
    EXPECT_EQ(table.records[0].name, "falcon2");
    EXPECT_EQ(table.records[1].name, "falcon");
    EXPECT_EQ(result->size(), data.size() - 60);
    EXPECT_FALSE(RemoveVehicleRecord(data, "falc").has_value());
}
