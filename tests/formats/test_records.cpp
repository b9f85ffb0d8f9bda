// Each record layout is written down once and serves reading and writing alike.

#include "formats/records.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace velmaro::formats;

namespace {

Bytes Pattern(std::size_t size)
{
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{7});
    return bytes;
}

// Reading a record's fields and writing them back leaves every byte as it was, the bytes after a
// name's first NUL and the fields no one names included.
template <typename Record, typename... Extra>
void ExpectRoundTrip(std::size_t size, Extra... extra)
{
    const Bytes original = Pattern(size);
    Bytes copy = original;
    WriteRecord(copy, ReadRecord<Record>(original, extra...), extra...);
    EXPECT_EQ(copy, original);
}

} // namespace

TEST(Records, AReadRecordWrittenBackIsUnchanged)
{
    ExpectRoundTrip<CarRecord>(164);
    ExpectRoundTrip<CyclopediaFields>(204, std::size_t{168});
    ExpectRoundTrip<VehicleFields>(1600);
    ExpectRoundTrip<MenuBlock>(36);
}

TEST(Records, FieldsLieWhereTheGameReadsThem)
{
    Bytes record(200, 0xEE);
    CarRecord car;
    car.modelName = NameField::Of("fx");
    car.displayName = NameField::Of("Falcon");
    car.manufacturerMask = 0x0400;
    WriteRecord(record, car);
    EXPECT_EQ(std::string(record.begin(), record.begin() + 3), std::string("fx\0", 3));
    EXPECT_EQ(std::string(record.begin() + 96, record.begin() + 103), std::string("Falcon\0", 7));
    EXPECT_EQ(LoadLe32(&record[128]), 0x0400);
    EXPECT_EQ(record[132], 0xEE); // the properties are not touched

    CyclopediaFields colours;
    colours.colourCount = 2;
    colours.colourNameTextIds = {11, 12, 0, 0, 0};
    colours.carDataTextId = 300;
    WriteRecord(record, colours, std::size_t{164});
    EXPECT_EQ(record[164], 3); // stored as count + 1
    EXPECT_EQ(record[165], 0xEE);
    EXPECT_EQ(LoadLe32(&record[176]), 11);
    EXPECT_EQ(LoadLe32(&record[196]), 300);
}

TEST(Records, AFieldOutsideTheRecordOrANameTooLongIsRefused)
{
    Bytes shortRecord(100);
    EXPECT_THROW(ReadRecord<CarRecord>(shortRecord), std::out_of_range);
    EXPECT_THROW(WriteRecord(shortRecord, CarRecord{}), std::out_of_range);
    EXPECT_NO_THROW(NameField::Of(std::string(32, 'x')));
    EXPECT_THROW(NameField::Of(std::string(33, 'x')), std::length_error);
    EXPECT_EQ(NameField::Of(std::string("a\0b", 3)).text(), std::string("a\0b", 3));
    EXPECT_EQ(NameField::Of(std::string("a\0b", 3)).shown(), "a");
}
