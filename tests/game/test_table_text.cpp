// The tables' 8-bit texts as the program's strings and back.

#include "game/table_text.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <ostream>
#include <string>

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace velmaro::game {
namespace {

using namespace std::string_literals;

struct StoredText {
    QString text;
    std::string bytes;
    CodePage codePage = CodePage::Windows1252;
};

// Test names give the code page and the bytes.
[[maybe_unused]] void PrintTo(const StoredText& sample, std::ostream* out)
{
    *out << formats::Number(sample.codePage) << std::hex;
    for (const char byte : sample.bytes)
        *out << ' ' << static_cast<int>(static_cast<unsigned char>(byte));
}

class TableTextRoundTrip : public testing::TestWithParam<StoredText> {};

TEST_P(TableTextRoundTrip, StoresTheCodePageBytesAndShowsThemAgain)
{
    const StoredText& sample = GetParam();
    EXPECT_EQ(ToTableText(sample.text, sample.codePage), std::optional<std::string>(sample.bytes));
    EXPECT_EQ(FromTableText(sample.bytes, sample.codePage), sample.text);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, TableTextRoundTrip,
    testing::Values(
        StoredText{QStringLiteral("Bolt Ace"), "Bolt Ace"s},
        // Beyond Latin-1: code page 1252 puts the euro sign and the curly quotes below 0xA0.
        StoredText{QString::fromUtf8("\xE2\x82\xAC \xE2\x80\x9CM\xC3\xBCller\xE2\x80\x9D"), "\x80 \x93M\xFCller\x94"s},
        // A byte the code page leaves undefined keeps its value.
        StoredText{QString(QChar(0x81)), "\x81"s},
        // A name field's NUL padding stays in the text.
        StoredText{QStringLiteral("ab") + QChar(0) + QStringLiteral("c"), "ab\0c"s},
        // The same bytes are other letters in another edition.
        StoredText{QString::fromUtf8("\u0160koda \u0141\u00F3d\u017A"), "\x8Akoda \xA3\xF3\x64\x9F"s,
                   CodePage::Windows1250},
        StoredText{QString::fromUtf8("\u0416\u0443\u043A \u0401"), "\xC6\xF3\xEA \xA8"s, CodePage::Windows1251},
        StoredText{QString(QChar(0x98)), "\x98"s, CodePage::Windows1251}));

TEST(TableText, RefusesACharacterTheCodePageCannotHold)
{
    // A Latin Extended letter, and a character outside the Basic Multilingual Plane (two UTF-16 units).
    for (const QString& text : {QString(QChar(0x0100)), QString::fromUtf8("car \xF0\x9F\x9A\x97")})
        EXPECT_EQ(ToTableText(text, CodePage::Windows1252), std::nullopt) << text.toStdString();
    // Cyrillic in a Central European edition, and the other way round.
    EXPECT_EQ(ToTableText(QString::fromUtf8("\u0416"), CodePage::Windows1250), std::nullopt);
    EXPECT_EQ(ToTableText(QString::fromUtf8("\u0160"), CodePage::Windows1251), std::nullopt);
}

} // namespace
} // namespace velmaro::game
