/*
 * Checks the byte-level helpers that the table formats build on, by feeding literal bytes or
 * characters and comparing against fixed expectations. Integers and floats are written with PutI32
 * and PutF32 and read back through ByteReader, which reports the table, record and offset when a
 * read runs past the end. Name fields are 32 bytes long, and only trailing NULs are stripped from
 * them. Case folding and rounding follow fixed rules, and the three Windows code pages are
 * converted to and from UTF-8, looked up by language code and looked up by number.
 */
#include "formats/bytes.h"
#include "formats/code_page.h"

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
        // The buffer starts as 0xAA so any byte the writer skipped would show; -2147483647 - 1
        // spells the most negative int, whose sign bit lands in the last byte, 0x80.
        Bytes written(4, 0xAA);
        PutI32(written, 0, c.value);
        EXPECT_EQ(written, c.bytes) << c.value;
        EXPECT_EQ(ByteReader(c.bytes, "t").i32(0), c.value);
    }
}

TEST(LittleEndian, FloatsAreStoredAsTheirIeeeBytes)
{
    Bytes data(4);
    // 455 is 1.77734375 × 2^8: exponent byte 135 and mantissa 0x638000 give 0x43E38000, stored
    // lowest byte first as 00 80 E3 43.
    PutF32(data, 0, 455.0F);
    EXPECT_EQ(data, (Bytes{0x00, 0x80, 0xE3, 0x43}));
}

TEST(ByteReader, AReadPastTheEndNamesTableRecordAndOffset)
{
    const Bytes data(10, 1);
    const ByteReader reader(data, "carindex.def");
    // With ten bytes, an i32 at offset 6 ends exactly at the end; at offset 7 it needs one byte
    // more, and the 3 passed along is reported as the record.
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
    // A NUL inside the field survives because only the trailing run goes; CutAtFirstNul instead
    // stops at the first NUL.
    EXPECT_EQ(StripTrailingNuls("AB\0C\0\0"s), "AB\0C"s);
    EXPECT_EQ(StripTrailingNuls(std::string(32, '\0')), "");
    EXPECT_EQ(StripTrailingNuls("ABC"s), "ABC");
    EXPECT_EQ(CutAtFirstNul("AB\0C\0"s), "AB");
}

TEST(NameFields, AThirtyTwoByteNameHasNoTerminatorAndALongerOneIsRefused)
{
    Bytes data(40, 0xEE);
    // A 32-character name fills bytes 4 to 35 exactly, with no terminator and nothing written
    // outside; writing "ab" over it then zeroes the rest of the field through byte 35.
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
    // '[' and '{' are 32 apart like 'A' and 'a', but they are not letters, so they must not fold.
    EXPECT_FALSE(EqualsIgnoringAsciiCase("[", "{"));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // Ties go to the even integer (2.5 to 2, 3.5 to 4, -1.5 to -2, -0.5 to 0); values off the half
    // go to the nearest.
    const std::pair<double, std::int64_t> cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {2.4, 2}, {2.6, 3}, {-1.5, -2}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfToEven(value), expected) << value;
}

class EveryCodePage : public testing::TestWithParam<CodePage> {};

TEST_P(EveryCodePage, EveryByteSurvivesTheTripThroughUtf8)
{
    // All 256 byte values in one string, so the round trip also covers the control bytes and the
    // bytes each page leaves undefined.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = ToUtf8(all, GetParam());
    EXPECT_EQ(FromUtf8(utf8, GetParam()), all);
}

TEST_P(EveryCodePage, RefusesBrokenUtf8AndWhatNoneOfThemHolds)
{
    // The CJK pair and the emoji are outside all three pages; a lone lead byte, an overlong NUL,
    // an encoded surrogate and 0xFF are malformed UTF-8. Each must give no value rather than a
    // substitute.
    for (const std::string text : {"\u65E5\u672C", "\U0001F697", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xFF"})
        EXPECT_FALSE(FromUtf8(text, GetParam()).has_value()) << text;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryCodePage,
                         testing::Values(CodePage::Windows1250, CodePage::Windows1251, CodePage::Windows1252),
                         [](const testing::TestParamInfo<CodePage>& page) {
                             // Test instances are named by the page number, 1250, 1251 or 1252.
                             return std::to_string(Number(page.param));
                         });

TEST(CodePages, ConvertKnownLettersBothWays)
{
    struct Case {
        CodePage codePage;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {CodePage::Windows1252, "\x80", "\u20AC"},
        {CodePage::Windows1252, "\x8A", "\u0160"},
        {CodePage::Windows1252,
         "Fran\xE7"
         "ais",
         "Fran\u00E7ais"},
        {CodePage::Windows1250, "\x8A\x8E", "\u0160\u017D"}, // Š Ž
        {CodePage::Windows1250, "\xB3\xA5", "\u0142\u0104"}, // ł Ą
        {CodePage::Windows1250, "\xF5\xD8", "\u0151\u0158"}, // ő Ř
        {CodePage::Windows1250, "\xE9\x80", "\u00E9\u20AC"}, // é €
        {CodePage::Windows1251, "\xC6\xFF", "\u0416\u044F"}, // Ж я
        {CodePage::Windows1251, "\xA8\xBF", "\u0401\u0457"}, // Ё ї
        {CodePage::Windows1251, "\xA5\x88", "\u0490\u20AC"}, // Ґ €
        {CodePage::Windows1251, "\xB9", "\u2116"},           // №
    };
    for (const Case& c : cases) {
        // Each pair is checked in both directions, so these letters must map one to one.
        EXPECT_EQ(ToUtf8(c.bytes, c.codePage), c.utf8) << Number(c.codePage) << ' ' << c.utf8;
        EXPECT_EQ(FromUtf8(c.utf8, c.codePage), c.bytes) << Number(c.codePage) << ' ' << c.utf8;
    }
}

TEST(CodePages, ShowAnUndefinedByteAsTheCharacterOfItsNumber)
{
    const std::pair<CodePage, std::string> cases[] = {
        {CodePage::Windows1252, "\x81\x8D\x8F\x90\x9D"},
        {CodePage::Windows1250, "\x81\x83\x88\x90\x98"},
        {CodePage::Windows1251, "\x98"},
    };
    for (const auto& [codePage, undefined] : cases) {
        for (const char byte : undefined) {
            const auto number = static_cast<unsigned char>(byte);
            // C2 followed by a byte from 0x80 to 0xBF is the UTF-8 form of the code point with
            // that same number, so an undefined byte b maps to U+00b and back.
            const std::string character = {static_cast<char>(0xC2), byte};
            EXPECT_EQ(ToUtf8(std::string(1, byte), codePage), character) << Number(codePage) << ' ' << +number;
            EXPECT_EQ(FromUtf8(character, codePage), std::string(1, byte)) << Number(codePage) << ' ' << +number;
        }
    }
}

TEST(CodePages, RefuseWhatTheirEditionCannotHold)
{
    const std::pair<CodePage, std::string> cases[] = {
        {CodePage::Windows1252, "\u0141ada"},    // Ł
        {CodePage::Windows1252, "\u0416"},       // Ж
        {CodePage::Windows1250, "\u0416"},       // Ж
        {CodePage::Windows1250, "\u00C0"},       // À: 1250 has Ŕ there
        {CodePage::Windows1251, "\u0160koda"},   // Š
        {CodePage::Windows1251, "Citro\u00EBn"}, // ë
    };
    for (const auto& [codePage, text] : cases)
        EXPECT_FALSE(FromUtf8(text, codePage).has_value()) << Number(codePage) << ' ' << text;
}

TEST(CodePages, FollowTheEditionsLanguageCodeWhateverItsLetterCase)
{
    // Two-letter codes match ignoring letter case; an empty code, a three-letter one, one with a
    // trailing space or a single letter falls back to 1252.
    const std::pair<std::string, CodePage> cases[] = {
        {"cz", CodePage::Windows1250}, {"CS", CodePage::Windows1250},  {"pl", CodePage::Windows1250},
        {"Hu", CodePage::Windows1250}, {"sk", CodePage::Windows1250},  {"sl", CodePage::Windows1250},
        {"hr", CodePage::Windows1250}, {"ro", CodePage::Windows1250},  {"ru", CodePage::Windows1251},
        {"UA", CodePage::Windows1251}, {"uk", CodePage::Windows1251},  {"bg", CodePage::Windows1251},
        {"be", CodePage::Windows1251}, {"by", CodePage::Windows1251},  {"sr", CodePage::Windows1251},
        {"mK", CodePage::Windows1251}, {"en", CodePage::Windows1252},  {"de", CodePage::Windows1252},
        {"", CodePage::Windows1252},   {"rus", CodePage::Windows1252}, {"ru ", CodePage::Windows1252},
        {"p", CodePage::Windows1252},
    };
    for (const auto& [code, codePage] : cases)
        EXPECT_EQ(EditionCodePage(code), codePage) << '"' << code << '"';
}

TEST(CodePages, AreFoundByTheirNumberOnly)
{
    EXPECT_EQ(CodePageOfNumber(1250), CodePage::Windows1250);
    EXPECT_EQ(CodePageOfNumber(1251), CodePage::Windows1251);
    EXPECT_EQ(CodePageOfNumber(1252), CodePage::Windows1252);
    // Neighbouring numbers, the DOS page 437 and 65001, the UTF-8 page number on Windows, all give
    // no value.
    for (const int number : {0, 1249, 1253, 437, 65001})
        EXPECT_FALSE(CodePageOfNumber(number).has_value()) << number;
}
