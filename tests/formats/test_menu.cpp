/*
 * Checks the manufacturer menu readers and writers against synthetic buffers. MakeMenuDef lays out
 * 'pots'-marked sections and makes the 30th one the manufacturer section. MakeMnu writes a 16-byte
 * header, with the block count at offset 8, followed by 32-byte blocks. Names maps text ids to
 * names. Each test checks the section finder, the menu reader and its refusals of damaged or cut
 * data, the slot layout's stored float patterns, or one of the two insert functions, using offsets
 * worked out from these layouts.
 */
#include "formats/menu.h"

#include <gtest/gtest.h>

#include <bit>

using namespace velmaro::formats;

namespace {

constexpr std::size_t kPrefix = 10; // bytes before the first marker

// menu.def with 29 short sections, the manufacturer section of `entries` entries (text ids 100 + r,
// item numbers 40 + r) and two sections after it.
struct MenuDef {
    Bytes data;
    // Offset of the manufacturer section's own marker, the value FindManufacturerSection must
    // report as m30.
    std::size_t m30 = 0;
};

MenuDef MakeMenuDef(std::size_t entries)
{
    MenuDef menu;
    Bytes& d = menu.data;
    d.assign(kPrefix, 0x01);
    // Appends a marker and pads the section to 36 * (blocks + 1) bytes: a 32-byte head, the
    // 36-byte blocks and 4 trailing bytes, so 16 blocks span 612 bytes. The fill byte start % 7 +
    // 1 lies in 1..7, so it can never form another marker.
    auto section = [&d](std::size_t blocks) {
        const std::size_t start = d.size();
        d.insert(d.end(), {'p', 'o', 't', 's'});
        d.resize(start + 32 + 36 * blocks + 4, static_cast<std::uint8_t>(start % 7 + 1));
        return start;
    };
    // Sections of 0, 1 or 2 blocks make up the first 29 markers, so the next section is the 30th.
    for (int i = 1; i < 30; ++i)
        section(static_cast<std::size_t>(i % 3));
    // Entries take blocks 2 to entries + 1, which leaves blocks 0 and 1 ahead of them and two
    // blocks behind them; those four blocks are the extra ones.
    menu.m30 = section(entries + 4);
    const std::size_t s = menu.m30 + 32;
    for (std::size_t r = 1; r <= entries; ++r) {
        // Entry r's item number sits at byte 0 of its block and its text id at byte 24.
        PutI32(d, s + 36 * (r + 1), static_cast<std::int32_t>(40 + r));
        PutI32(d, s + 36 * (r + 1) + 24, static_cast<std::int32_t>(100 + r));
    }
    // The sections after the manufacturer one supply the 31st marker that closes it.
    section(1);
    section(2);
    return menu;
}

Bytes MakeMnu(std::size_t items)
{
    // Same entry layout as menu.def but with 32-byte blocks; for 5 items that is 9 blocks and 16 +
    // 288 = 304 bytes.
    const std::size_t blocks = items + 4;
    Bytes d(16 + 32 * blocks, 0x03);
    PutI32(d, 8, static_cast<std::int32_t>(blocks));
    for (std::size_t r = 1; r <= items; ++r) {
        PutI32(d, 16 + 32 * (r + 1), static_cast<std::int32_t>(40 + r));
        PutI32(d, 16 + 32 * (r + 1) + 24, static_cast<std::int32_t>(100 + r));
    }
    return d;
}

float FloatAt(const Bytes& d, std::size_t offset)
{
    return std::bit_cast<float>(LoadLe32(&d[offset]));
}

TextTable Names(std::size_t count)
{
    TextTable texts;
    for (std::size_t r = 1; r <= count; ++r)
        texts.add(static_cast<std::int32_t>(100 + r), "Maker " + std::to_string(r));
    return texts;
}

} // namespace

TEST(ManufacturerMenu, TheSectionBetweenThe30thAnd31stMarkerHoldsTheEntries)
{
    const MenuDef menu = MakeMenuDef(12);
    const ManufacturerSection section = FindManufacturerSection(menu.data);
    EXPECT_EQ(section.m30, menu.m30);
    // For 12 entries the section holds 16 blocks, so 32 + 36 * 16 + 4 = 612 bytes, and 16 - 4
    // leaves 12 entries.
    EXPECT_EQ(section.m31 - section.m30, 36U * 17U);
    EXPECT_EQ(section.blockStart, menu.m30 + 32);
    EXPECT_EQ(section.blockEnd, section.m31 - 4);
    EXPECT_EQ(section.entryCount, 12);
}

TEST(ManufacturerMenu, ListsNamesFromTheTextDatabaseByTextId)
{
    const MenuDef menu = MakeMenuDef(4);
    TextTable texts = Names(4);
    texts.entries.erase(texts.entries.begin() + 1); // entry 2 has no name
    // Text id 103 now has two names, and the second holds a NUL byte followed by 'x'.
    texts.add(103, std::string("Again\0x", 7));     // entry 3 has two
    const ManufacturerMenu result = ReadManufacturerMenu(menu.data, texts);
    // items gathers every name of each entry's text id, cuts the second one at its NUL and skips
    // entry 2; list keeps one string per entry, empty for entry 2 and the later, whole name for
    // entry 3.
    EXPECT_EQ(result.items, (std::vector<std::string>{"Maker 1", "Maker 3", "Again", "Maker 4"}));
    EXPECT_EQ(result.list, (std::vector<std::string>{"Maker 1", "", std::string("Again\0x", 7), "Maker 4"}));
}

TEST(ManufacturerMenu, MalformedMenusAreRefused)
{
    const MenuDef good = MakeMenuDef(3);
    Bytes fewMarkers = good.data;
    // Lowering the marker's first letter leaves only 29 markers.
    fewMarkers[good.m30] = 'P';
    fewMarkers.resize(good.m30 + 300);
    Bytes partBlock = good.data;
    // Five stray bytes inside the block area leave its length off a multiple of 36.
    partBlock.insert(partBlock.begin() + static_cast<std::ptrdiff_t>(good.m30 + 40), 5, 0x02);
    Bytes tooShort = good.data;
    // Removing six of the seven blocks leaves fewer than the four blocks that hold no entry.
    tooShort.erase(tooShort.begin() + static_cast<std::ptrdiff_t>(good.m30 + 40),
                   tooShort.begin() + static_cast<std::ptrdiff_t>(good.m30 + 40 + 36 * 6));
    for (const Bytes& data : {fewMarkers, partBlock, tooShort, Bytes{}})
        EXPECT_THROW(ReadManufacturerMenu(data, Names(3)), FormatError);
}

TEST(ManufacturerMenu, TruncationsBeforeThe31stMarkerAreRefusedAndLaterOnesReadTheSame)
{
    const MenuDef menu = MakeMenuDef(3);
    const std::size_t m31 = FindManufacturerSection(menu.data).m31;
    const ManufacturerMenu full = ReadManufacturerMenu(menu.data, Names(3));
    for (std::size_t length = 0; length < menu.data.size(); ++length) {
        const ByteSpan cut = ByteSpan(menu.data).first(length);
        // Any cut that ends before the 31st marker's four bytes is refused; bytes after that
        // marker change nothing.
        if (length < m31 + 4)
            EXPECT_THROW(ReadManufacturerMenu(cut, Names(3)), FormatError) << length;
        else
            EXPECT_EQ(ReadManufacturerMenu(cut, Names(3)).list, full.list) << length;
    }
}

TEST(MenuSlotLayout, PlacesEntriesInTwoColumnsWithTheGamesBytePatterns)
{
    struct Case {
        int position;
        std::uint32_t x, y, a, b; // stored bytes read as a little-endian word
    };
    const Case cases[] = {
        {2, 0x00000000, 0x425C0000, 0x43520000, 0x433E0000},  // 55.0
        {18, 0x00000000, 0x43E38000, 0x43520000, 0x433E0000}, // 455.0
        {19, 0x43520000, 0x41F00000, 0x43D20000, 0x43C80000}, // second column: 210.0, 30.0
        {32, 0x43520000, 0x43B18000, 0x43D20000, 0x43C80000}, // 355.0
    };
    for (const Case& c : cases) {
        const MenuSlot slot = MenuSlotLayout(c.position);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(slot.x), c.x) << c.position;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(slot.y), c.y) << c.position;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(slot.frameA), c.a) << c.position;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(slot.frameB), c.b) << c.position;
    }
    // Only positions 2 to 32 have a slot.
    EXPECT_THROW(MenuSlotLayout(1), std::out_of_range);
    EXPECT_THROW(MenuSlotLayout(33), std::out_of_range);
}

TEST(ManufacturerMenu, InsertingAnEntryCopiesTheLastAndMovesTheRestOn)
{
    struct Case {
        std::size_t entries;
        float x, y, a, b;
    };
    // Each case's x and y are those of MenuSlotLayout for the new entry's position (18, 19 or 32),
    // and a and b are that slot's frame values.
    for (const Case& c : {Case{17, 0, 455, 210, 190}, Case{18, 210, 30, 420, 400}, Case{31, 210, 355, 420, 400}}) {
        const MenuDef menu = MakeMenuDef(c.entries);
        const ManufacturerSection before = FindManufacturerSection(menu.data);
        const Bytes result = InsertMenuDefEntry(menu.data, 555);
        ASSERT_EQ(result.size(), menu.data.size() + 36);
        const ManufacturerSection after = FindManufacturerSection(result);
        EXPECT_EQ(after.entryCount, static_cast<std::int64_t>(c.entries) + 1);
        const std::size_t e = before.blockEnd;
        // The new entry takes the block just after the last entry, where the first trailing block
        // stood: with n entries this is block n + 2, which starts at blockEnd - 72 before the
        // insert.
        const std::size_t added = e - 72;
        // The new item number continues the sequence, one past the last entry's.
        EXPECT_EQ(LoadLe32(&result[added]), static_cast<std::int32_t>(40 + c.entries + 1));
        EXPECT_EQ(LoadLe32(&result[added + 24]), 555);
        EXPECT_EQ(FloatAt(result, added + 8), c.x);
        EXPECT_EQ(FloatAt(result, added + 12), c.y);
        // Both leading blocks and both trailing blocks carry a frame value at their byte 16.
        EXPECT_EQ(FloatAt(result, before.blockStart + 16), c.a);
        EXPECT_EQ(FloatAt(result, before.blockStart + 52), c.a);
        EXPECT_EQ(FloatAt(result, e - 20), c.b);
        EXPECT_EQ(FloatAt(result, e + 16), c.a);
        // Bytes 4-7, 16-23 and 28-35 of the new entry are those of the last one.
        EXPECT_TRUE(std::equal(result.begin() + static_cast<std::ptrdiff_t>(added + 28),
                               result.begin() + static_cast<std::ptrdiff_t>(added + 36),
                               menu.data.begin() + static_cast<std::ptrdiff_t>(added - 36 + 28)));
        // Everything after the block area moved on by one block, unchanged but for the frame value.
        Bytes tail(result.begin() + static_cast<std::ptrdiff_t>(e + 36), result.end());
        EXPECT_EQ(tail, Bytes(menu.data.begin() + static_cast<std::ptrdiff_t>(e), menu.data.end()));
        EXPECT_TRUE(std::equal(menu.data.begin(), menu.data.begin() + static_cast<std::ptrdiff_t>(before.blockStart),
                               result.begin()));
    }
    // Thirty-two entries already fill every slot, and with no entries there is no last entry to
    // copy.
    EXPECT_THROW(InsertMenuDefEntry(MakeMenuDef(32).data, 1), WriteRefused);
    EXPECT_THROW(InsertMenuDefEntry(MakeMenuDef(0).data, 1), WriteRefused);
}

TEST(ManufacturerMenu, InsertingAnMnuItemRaisesTheBlockCount)
{
    for (const std::size_t items : {17U, 18U, 31U}) {
        const Bytes mnu = MakeMnu(items);
        const std::size_t z = mnu.size();
        const Bytes result = InsertMnuItem(mnu, 777);
        ASSERT_EQ(result.size(), z + 32);
        // The header's block count rises by one, from items + 4 to items + 5.
        EXPECT_EQ(LoadLe32(&result[8]), static_cast<std::int32_t>(items + 5));
        EXPECT_EQ(MnuItemCount(result), static_cast<std::int64_t>(items + 1));
        // The old size z ends the last block, so z - 64 starts block items + 2, just after the
        // last item.
        EXPECT_EQ(LoadLe32(&result[z - 64]), static_cast<std::int32_t>(40 + items + 1));
        EXPECT_EQ(LoadLe32(&result[z - 40]), 777);
        const MenuSlot slot = MenuSlotLayout(static_cast<int>(items) + 1);
        EXPECT_EQ(FloatAt(result, z - 56), slot.x);
        EXPECT_EQ(FloatAt(result, z - 52), slot.y);
        // Frame values sit at byte 16 of blocks 0 and 1, at z - 16 in the first moved trailing
        // block and at z + 16 in the last block.
        EXPECT_EQ(FloatAt(result, 32), slot.frameA);
        EXPECT_EQ(FloatAt(result, 64), slot.frameA);
        EXPECT_EQ(FloatAt(result, z - 16), slot.frameB);
        EXPECT_EQ(FloatAt(result, z + 16), slot.frameA);
    }
    EXPECT_THROW(InsertMnuItem(MakeMnu(32), 1), WriteRefused);
    Bytes wrongSize = MakeMnu(5);
    wrongSize.push_back(0);
    // A size other than 16 + 32 * block count is a format fault, not a refused write.
    EXPECT_THROW(InsertMnuItem(wrongSize, 1), FormatError);
    EXPECT_THROW(InsertMnuItem(MakeMnu(0), 1), FormatError);
}
