/*
 * Tests the text database format: a little-endian header holding an entry count and four reserved
 * bytes, then an index of id and offset pairs, then NUL-terminated texts. Reading and writing must
 * round-trip, and malformed or truncated input must throw FormatError. Appending is tested two
 * ways: AppendTextEntry on a copied table, and TextAdditions, which must give the same ids and
 * bytes.
 */
#include "formats/textdb.h"

#include <gtest/gtest.h>

using namespace velmaro::formats;

namespace {

TextTable Table(std::initializer_list<TextEntry> entries)
{
    return TextTable{nullptr, std::vector<TextEntry>(entries)};
}

} // namespace

TEST(TextDb, ASingleEntryHasTheDocumentedBytes)
{
    // Count 1, four zero reserved bytes, id 7, then offset 16 (8 header bytes plus one 8-byte
    // index entry), then the text and its NUL.
    const Bytes expected = {0x01, 0, 0, 0, 0, 0, 0, 0, 0x07, 0, 0, 0, 0x10, 0, 0, 0, 'A', 'b', 'c', 0};
    EXPECT_EQ(WriteTextDb(Table({{7, "Abc"}})), expected);
    EXPECT_EQ(ReadTextDb(expected), Table({{7, "Abc"}}));
}

TEST(TextDb, RoundTripsEmptyTextsNegativeIdsEmbeddedNulsAndTheClosingEntry)
{
    using namespace std::literals;
    // Id 99999999 is the closing entry. The sv literal keeps the bytes after the embedded NUL in
    // the text's length.
    const TextTable table = Table({{-1, "minus one"}, {5, ""}, {6, "a\0b"sv}, {7, "\xE9t\xE9"}, {99999999, ""}});
    const Bytes data = WriteTextDb(table);
    EXPECT_EQ(ReadTextDb(data), table);
    EXPECT_EQ(WriteTextDb(ReadTextDb(data)), data);
    // The empty text occupies one NUL: the next text starts one byte after its own start.
    EXPECT_EQ(LoadLe32(&data[8 * 3 + 4]) - LoadLe32(&data[8 * 2 + 4]), 1);
    // The first index entry's id, -1, is stored in two's complement as four 0xFF bytes.
    EXPECT_EQ((Bytes{data.begin() + 8, data.begin() + 12}), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(TextDb, AFileWithGapsReadsGapsIntoTheEarlierTextAndIsRewrittenCompact)
{
    // Reserved bytes set, the first text starting late, two extra bytes after the first text.
    Bytes data = {0x02, 0, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD, 0x01, 0, 0, 0, 0x1A, 0, 0, 0, 0x02, 0, 0, 0, 0x20, 0, 0, 0};
    // The 24 bytes of header and index are padded out to offset 0x1A, so two filler bytes come
    // before the first text.
    data.resize(0x1A, 0x55);
    for (const char c : std::string("Hi\0XY", 5))
        data.push_back(static_cast<std::uint8_t>(c));
    data.push_back(0);
    for (const char c : std::string("Yo"))
        data.push_back(static_cast<std::uint8_t>(c));
    data.push_back(0);

    const TextTable table = ReadTextDb(data);
    ASSERT_EQ(table.entries.size(), 2U);
    // The first text runs up to the NUL just before the second offset, 0x20, so the bytes after
    // its first NUL stay part of it.
    EXPECT_EQ(std::string(table.entries[0].text), std::string("Hi\0XY", 5));
    EXPECT_EQ(table.entries[1].text, "Yo");

    const Bytes rewritten = WriteTextDb(table);
    EXPECT_EQ((Bytes{rewritten.begin() + 4, rewritten.begin() + 8}), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(LoadLe32(&rewritten[12]), 24); // the first text follows the index directly
    EXPECT_EQ(ReadTextDb(rewritten), table);
}

TEST(TextDb, MalformedFilesAreRefused)
{
    const Bytes good = WriteTextDb(Table({{1, "one"}, {2, "two"}, {3, "three"}}));
    auto with = [&](std::size_t offset, std::int32_t value) {
        Bytes data = good;
        PutI32(data, offset, value);
        return data;
    };
    // With three entries the index ends at 32 and the offsets sit at 12, 20 and 28. A second
    // offset of 10 falls below the first one, 32, and a count of 1000 would need 8008 bytes of
    // header and index.
    const std::pair<const char*, Bytes> cases[] = {
        {"count 0", with(0, 0)},
        {"negative count", with(0, -3)},
        {"count beyond the index", with(0, 1000)},
        {"offset beyond the end", with(20, 5000)},
        {"offsets out of order", with(20, 10)},
        {"negative offset", with(12, -40)},
        {"empty file", Bytes{}},
    };
    for (const auto& [what, data] : cases)
        EXPECT_THROW(ReadTextDb(data), FormatError) << what;
}

TEST(TextDb, EveryTruncationIsRefused)
{
    const Bytes data = WriteTextDb(Table({{1, "one"}, {2, ""}, {3, "three"}, {99999999, "end"}}));
    // Every strict prefix must throw, even the one that lacks only the final NUL.
    for (std::size_t length = 0; length < data.size(); ++length)
        EXPECT_THROW(ReadTextDb(ByteSpan(data).first(length)), FormatError) << length;
}

TEST(TextDb, AppendedTextsGetTheNextIdAndStayBeforeTheClosingEntry)
{
    struct Case {
        const char* what;
        TextTable before;
        std::int32_t newId;
        TextTable after;
    };
    // The new id is one more than the last entry's id, or than the id before a closing entry
    // 99999999, which stays last. With only a closing entry the new id is 1.
    const Case cases[] = {
        {"no closing entry", Table({{4, "a"}, {9, "b"}}), 10, Table({{4, "a"}, {9, "b"}, {10, "new"}})},
        {"with closing entry", Table({{4, "a"}, {7, "b"}, {99999999, ""}}), 8,
         Table({{4, "a"}, {7, "b"}, {8, "new"}, {99999999, ""}})},
        {"closing entry alone", Table({{99999999, "x"}}), 1, Table({{1, "new"}, {99999999, "x"}})},
        {"ids out of order: the last one counts", Table({{50, "a"}, {3, "b"}}), 4,
         Table({{50, "a"}, {3, "b"}, {4, "new"}})},
    };
    for (const Case& c : cases) {
        TextTable table = c.before;
        EXPECT_EQ(AppendTextEntry(table, "new"), c.newId) << c.what;
        EXPECT_EQ(table, c.after) << c.what;

        // The same texts added without copying the table: the same ids, the same file.
        TextAdditions added(c.before);
        EXPECT_EQ(added.append("new"), c.newId) << c.what;
        EXPECT_EQ(added.write(), WriteTextDb(c.after)) << c.what;
        // Both sides already hold "new", so the second append must agree on the next id.
        EXPECT_EQ(added.append("more"), AppendTextEntry(table, "more")) << c.what;
        EXPECT_EQ(added.write(), WriteTextDb(table)) << c.what;
    }
}

TEST(TextDb, AppendingRefusesAnIdThatWouldOverflow)
{
    TextTable table = Table({{2147483647, "max"}, {99999999, ""}});
    EXPECT_THROW(AppendTextEntry(table, "x"), WriteRefused);
    EXPECT_EQ(table.entries.size(), 2U);
    TextTable empty;
    EXPECT_THROW(AppendTextEntry(empty, "x"), WriteRefused);

    TextAdditions added(table);
    EXPECT_THROW(added.append("x"), WriteRefused);
    TextAdditions none(empty);
    EXPECT_THROW(none.append("x"), WriteRefused);
    const TextTable highest = Table({{2147483646, "a"}});
    TextAdditions lastId(highest);
    // 2147483646 plus one still fits, but one more append would overflow.
    EXPECT_EQ(lastId.append("x"), 2147483647);
    EXPECT_THROW(lastId.append("y"), WriteRefused);
}
