/*
 * Converts between the game's 8-bit texts and UTF-8 for three Windows code pages. Each code page
 * is a 128-entry table of the characters of bytes 0x80 to 0xFF, and HighHalfOf picks the table.
 * ToUtf8 maps each byte through CharOf and encodes the result with AppendUtf8. FromUtf8 decodes
 * one sequence at a time with DecodeUtf8, finds its byte with ByteOf and gives up at the first
 * failure. EditionCodePage picks the code page from a language code, and Number and
 * CodePageOfNumber turn the enum into its number and back.
 */
#include "code_page.h"

#include "bytes.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmaro::formats {

namespace {

using HighHalf = std::array<char32_t, 128>;

// The characters of the bytes 0x80 to 0xFF; below 0x80 every code page is ASCII. A byte the code
// page leaves undefined stands for the character of its own number.

// clang-format off
constexpr HighHalf kWindows1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF8
};

constexpr HighHalf kWindows1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // 0xF8
};
// clang-format on

// 0xA0 to 0xFF equal Latin-1.
constexpr HighHalf Windows1252()
{
    constexpr std::array<char32_t, 32> kBelowA0 = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // Built at compile time. Entries 0 to 31 (bytes 0x80 to 0x9F) come from kBelowA0, and every
    // later entry i holds 0x80 + i, so byte 0xE9 (i = 0x69) stands for U+00E9.
    HighHalf table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = i < kBelowA0.size() ? kBelowA0[i] : static_cast<char32_t>(0x80 + i);
    return table;
}

constexpr HighHalf kWindows1252 = Windows1252();

const HighHalf& HighHalfOf(CodePage codePage)
{
    // The 1252 case breaks out and shares the final return with any value outside the three
    // enumerators, so every CodePage gets a table.
    switch (codePage) {
    case CodePage::Windows1250: return kWindows1250;
    case CodePage::Windows1251: return kWindows1251;
    case CodePage::Windows1252: break;
    }
    return kWindows1252;
}

char32_t CharOf(unsigned char byte, const HighHalf& high)
{
    // A byte below 0x80 is its own character; byte 0xC8 reads entry 0x48 of the table.
    return byte < 0x80 ? byte : high[byte - 0x80];
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Writes one to three UTF-8 bytes. Three bytes reach U+FFFF, which covers every entry of the
    // tables. Example: U+00E9 gives 0xC3 (0xC0 | 0x03) and then 0xA9 (0x80 | 0x29).
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<unsigned char> ByteOf(char32_t c, const HighHalf& high)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    // A linear search that returns the first byte whose entry equals `c`. A character that no
    // entry holds gives nothing, and that includes everything above U+FFFF.
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (high[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at `pos`, advancing it; nothing for a malformed sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos)
{
    // The callers loop only while pos < text.size(), so the lead byte is in range.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t c = 0;
    // The lead byte's top bits give the sequence length and its low bits the first payload bits. A
    // stray continuation byte (10xxxxxx), or a byte from 0xF8 up, cannot start a sequence.
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Rejects a sequence cut off by the end of the text. Because pos < size, the subtraction
    // cannot wrap.
    if (text.size() - pos < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr std::array<char32_t, 5> kMinimum = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, values past U+10FFFF and UTF-16 surrogates. For example, C0 80
    // decodes to 0, which is below kMinimum[2] = 0x80.
    if (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    pos += length;
    return c;
}

} // namespace

int Number(CodePage codePage)
{
    // The enumerators are declared with their code page numbers, so the cast alone gives 1250,
    // 1251 or 1252.
    return static_cast<int>(codePage);
}

std::optional<CodePage> CodePageOfNumber(int number)
{
    // Tries the three enumerators in turn, so a number such as 1253 matches none of them.
    for (const CodePage codePage : {CodePage::Windows1250, CodePage::Windows1251, CodePage::Windows1252}) {
        if (Number(codePage) == number)
            return codePage;
    }
    return std::nullopt;
}

CodePage EditionCodePage(std::string_view languageCode)
{
    static constexpr std::array<std::string_view, 8> kCentralEuropean = {"cz", "cs", "pl", "hu",
                                                                         "sk", "sl", "hr", "ro"};
    static constexpr std::array<std::string_view, 8> kCyrillic = {"ru", "ua", "uk", "bg", "be", "by", "sr", "mk"};
    // Lower-casing first lets "PL" or "Ru" match the lower-case lists. Any code outside both lists
    // falls to 1252, and so does the empty code.
    const std::string code = AsciiLower(languageCode);
    const auto among = [&code](const auto& codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    if (among(kCentralEuropean))
        return CodePage::Windows1250;
    if (among(kCyrillic))
        return CodePage::Windows1251;
    return CodePage::Windows1252;
}

std::string ToUtf8(std::string_view text, CodePage codePage)
{
    const HighHalf& high = HighHalfOf(codePage);
    std::string out;
    // Every byte yields one to three output bytes, so the input size is a lower bound.
    out.reserve(text.size());
    for (const char byte : text)
        AppendUtf8(out, CharOf(static_cast<unsigned char>(byte), high));
    return out;
}

std::optional<std::string> FromUtf8(std::string_view text, CodePage codePage)
{
    const HighHalf& high = HighHalfOf(codePage);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // Returns nothing instead of a partial text at the first malformed sequence or unmappable
    // character. An empty input gives an empty string.
    while (pos < text.size()) {
        const auto c = DecodeUtf8(text, pos);
        if (!c)
            return std::nullopt;
        // In 1252, U+00E9 decoded from C3 A9 maps back to byte 0xE9.
        const auto byte = ByteOf(*c, high);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

} // namespace velmaro::formats
