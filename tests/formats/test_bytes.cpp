#include "formats/bytes.h"
#include "formats/cp1252.h"

#include <gtest/gtest.h>

using namespace velmaro::formats;

TEST(LittleEndian, IntegersReadAndWriteInFileOrderWhateverTheHost)
{
    struct Case {
        std::int32_t value;
        Bytes bytes;
    };
    const Case cases[] = {
        {10, {0x0A, 0x00, 0x00, 0x00}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {300, {0x2C, 0x01, 0x00, 0x00}},
        {-2147483647 - 1, {0x00, 0x00, 0x00, 0x80}},
    };
    for (const Case& c : cases) {
        Bytes written(4, 0xAA);
        PutI32(written, 0, c.value);
        EXPECT_EQ(written, c.bytes) << c.value;
        EXPECT_EQ(ByteReader(c.bytes, "t").i32(0), c.value);
    }
}

TEST(LittleEndian, FloatsAreStoredAsTheirIeeeBytes)
{
    Bytes data(4);
    PutF32(data, 0, 455.0F);
    EXPECT_EQ(data, (Bytes{0x00, 0x80, 0xE3, 0x43}));
}

TEST(ByteReader, AReadPastTheEndNamesTableRecordAndOffset)
{
    const Bytes data(10, 1);
    const ByteReader reader(data, "carindex.def");
    EXPECT_NO_THROW(reader.i32(6));
    try {
        reader.i32(7, 3);
        FAIL() << "a read past the end must throw";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.table(), "carindex.def");
        EXPECT_EQ(error.record(), 3);
        EXPECT_EQ(error.offset(), 7U);
    }
    EXPECT_THROW(reader.text(static_cast<std::size_t>(-4), 8), FormatError); // offset + length wraps around
}

TEST(NameFields, OnlyTrailingNulsAreStripped)
{
    using namespace std::string_literals;
    EXPECT_EQ(StripTrailingNuls("AB\0C\0\0"s), "AB\0C"s);
    EXPECT_EQ(StripTrailingNuls(std::string(32, '\0')), "");
    EXPECT_EQ(StripTrailingNuls("ABC"s), "ABC");
    EXPECT_EQ(CutAtFirstNul("AB\0C\0"s), "AB");
}

TEST(NameFields, AThirtyTwoByteNameHasNoTerminatorAndALongerOneIsRefused)
{
    Bytes data(40, 0xEE);
    PutNameField(data, 4, std::string(32, 'x'));
    EXPECT_EQ(data[3], 0xEE);
    EXPECT_EQ(data[35], 'x');
    EXPECT_EQ(data[36], 0xEE);
    PutNameField(data, 4, "ab");
    EXPECT_EQ(data[6], 0);
    EXPECT_EQ(data[35], 0);
    EXPECT_THROW(PutNameField(data, 4, std::string(33, 'x')), std::length_error);
}

TEST(Comparisons, OnlyLettersAToZFoldCase)
{
    EXPECT_TRUE(EqualsIgnoringAsciiCase("FalCON", "falcon"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC9toile", "\xE9toile")); // É and é stay different
    EXPECT_FALSE(EqualsIgnoringAsciiCase("[", "{"));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, std::int64_t> cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {2.4, 2}, {2.6, 3}, {-1.5, -2}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfToEven(value), expected) << value;
}

TEST(CodePage1252, EveryByteSurvivesTheTripThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(CodePage1252, ConvertsKnownCharactersBothWays)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\x80", "\u20AC"}, // euro sign
        {"\x8A", "\u0160"}, // S with caron
        {"\xE9", "\u00E9"}, // e acute
        {"\x81", "\u0081"}, // undefined byte: shown as its control character
        {"Fran\xE7"
         "ais",
         "Fran\u00E7ais"},
    };
    for (const auto& [cp1252, utf8] : cases) {
        EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
        EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
    }
}

TEST(CodePage1252, RefusesWhatItCannotHoldAndBrokenUtf8)
{
    for (const std::string text :
         {"\u0141ada", "\u65E5\u672C", "\U0001F697", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xFF"})
        EXPECT_FALSE(Utf8ToCp1252(text).has_value()) << text;
}
