/*
 * Reads and grows the car-manufacturer menu, both in its section of menu.def and in
 * selectcarmanufacturer.mnu. FindManufacturerSection locates the section's markers and derives the
 * block area and the entry count. ReadManufacturerMenu then gathers each entry's texts from the
 * text table. Both insert functions copy the last entry or item a second time just before the
 * trailing blocks. PlaceNewItem then rewrites that copy and the four frame blocks, using
 * MenuSlotLayout for the position.
 */
#include "menu.h"

#include "records.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace velmaro::formats {

using namespace menu;

ManufacturerSection FindManufacturerSection(ByteSpan menuDef, const std::string& fileName)
{
    const ByteReader reader(menuDef, fileName);
    std::vector<std::size_t> markers;
    auto from = menuDef.begin();
    // Collects the first 31 marker offsets. Each new search starts one byte past the last match.
    // Running out of markers fails with the number found so far.
    while (markers.size() < kManufacturerSectionMarker + 1) {
        const auto match = std::search(from, menuDef.end(), std::begin(kSectionMarker), std::end(kSectionMarker));
        if (match == menuDef.end())
            reader.fail(-1, menuDef.size(), FormatFault::TooFewMenuMarkers,
                        {static_cast<std::int64_t>(markers.size()), kManufacturerSectionMarker + 1});
        markers.push_back(static_cast<std::size_t>(match - menuDef.begin()));
        from = match + 1;
    }

    ManufacturerSection section;
    section.m30 = markers[kManufacturerSectionMarker - 1];
    section.m31 = markers[kManufacturerSectionMarker];
    section.blockStart = section.m30 + kBlockAreaOffset;
    // The 32 header bytes, four 36-byte frame blocks and the 4-byte tail make 180 bytes. Checking
    // this before the subtraction below keeps blockEnd from falling below blockStart.
    const std::size_t minimumLength =
        kBlockAreaOffset + (kLeadBlocks + kTrailingBlocks) * kMenuBlockSize + kSectionTailSize;
    if (section.m31 - section.m30 < minimumLength)
        reader.fail(-1, section.m30, FormatFault::MenuSectionTooShort);
    section.blockEnd = section.m31 - kSectionTailSize;
    const std::size_t area = section.blockEnd - section.blockStart;
    if (area % kMenuBlockSize != 0)
        reader.fail(-1, section.blockStart, FormatFault::MenuBlockArea, {static_cast<std::int64_t>(area)});
    // Example: M30 = 1000 and M31 = 1252 give S = 1032 and E = 1248, an area of 216 bytes (six
    // blocks), which leaves two entries. The count can be 0.
    section.entryCount = static_cast<std::int64_t>(area / kMenuBlockSize - kLeadBlocks - kTrailingBlocks);
    return section;
}

ManufacturerMenu ReadManufacturerMenu(ByteSpan menuDef, const TextTable& texts, const std::string& fileName)
{
    const ByteReader reader(menuDef, fileName);
    ManufacturerMenu menu;
    menu.section = FindManufacturerSection(menuDef, fileName);
    const std::size_t firstEntry = menu.section.blockStart + kLeadBlocks * kMenuBlockSize;
    std::vector<std::int32_t> textIds;
    for (std::int64_t r = 1; r <= menu.section.entryCount; ++r) {
        const std::size_t entry = firstEntry + static_cast<std::size_t>(r - 1) * kMenuBlockSize;
        textIds.push_back(ReadRecord<MenuBlock>(reader.span(entry, kMenuBlockSize, r)).textId);
    }
    // Every text carrying one of the entries' ids, in the database's order; one pass over it.
    std::unordered_map<std::int32_t, std::vector<std::string_view>> textsOf;
    // Pre-filling the map makes the textsOf.at lookup below succeed for every entry. Entries that
    // share an id share one list, so its texts enter items once per such entry.
    for (const std::int32_t id : textIds)
        textsOf.emplace(id, std::vector<std::string_view>{});
    const auto [lowest, highest] = std::minmax_element(textIds.begin(), textIds.end());
    for (const TextEntry& text : texts.entries) {
        // The empty test must come first, because for an empty list lowest and highest are end
        // iterators that must not be dereferenced.
        if (textIds.empty() || text.id < *lowest || text.id > *highest)
            continue;
        const auto found = textsOf.find(text.id);
        if (found != textsOf.end())
            found->second.push_back(text.text);
    }
    for (const std::int32_t id : textIds) {
        const std::vector<std::string_view>& matches = textsOf.at(id);
        for (const std::string_view text : matches)
            menu.items.push_back(CutAtFirstNul(text));
        menu.list.push_back(matches.empty() ? std::string() : std::string(matches.back()));
    }
    return menu;
}

namespace {

// Writes the new item's block (number, place, text id) and gives the two lead and the two
// trailing blocks the frame values of the grown menu.
void PlaceNewItem(Bytes& data, std::size_t blockSize, std::array<std::size_t, 2> lead, std::size_t item,
                  std::array<std::size_t, 2> trailing, const MenuSlot& slot, std::uint32_t itemNumber,
                  std::int32_t textId)
{
    const auto block = [&](std::size_t at) {
        if (at > data.size() || blockSize > data.size() - at)
            throw std::out_of_range("a menu block at offset " + std::to_string(at) + " lies beyond the file");
        return std::span(data).subspan(at, blockSize);
    };
    // Reading the block, changing the frame and writing it back keeps the block's other fields.
    const auto setFrame = [&](std::size_t at, float frame) {
        MenuBlock fields = ReadRecord<MenuBlock>(block(at));
        fields.frame = frame;
        WriteRecord(block(at), fields);
    };
    setFrame(lead[0], slot.frameA);
    setFrame(lead[1], slot.frameA);
    MenuBlock entry = ReadRecord<MenuBlock>(block(item));
    entry.itemNumber = itemNumber;
    entry.x = slot.x;
    entry.y = slot.y;
    entry.textId = textId;
    WriteRecord(block(item), entry);
    setFrame(trailing[0], slot.frameB);
    setFrame(trailing[1], slot.frameA);
}

} // namespace

MenuSlot MenuSlotLayout(int position)
{
    if (position < 2 || position > kMaxManufacturers)
        throw std::out_of_range("the manufacturer menu has no place for entry " + std::to_string(position));
    // Rows are 25 apart from y = 30. Position 5 gives (0, 130) with frames 210 and 190. Position
    // 19, the top of the second column, gives (210, 30) with frames 420 and 400.
    if (position <= kFirstColumnRows)
        return {0.0F, 30.0F + 25.0F * static_cast<float>(position - 1), 210.0F, 190.0F};
    return {210.0F, 30.0F + 25.0F * static_cast<float>(position - kFirstColumnRows - 1), 420.0F, 400.0F};
}

Bytes InsertMenuDefEntry(ByteSpan menuDef, std::int32_t textId)
{
    const ManufacturerSection section = FindManufacturerSection(menuDef);
    const std::int64_t n = section.entryCount;
    // A menu without entries has none to copy, and 32 entries fill both columns.
    if (n < 1 || n >= kMaxManufacturers)
        throw WriteRefused(WriteFault::MenuWithoutRoom, {n});
    const std::size_t s = section.blockStart;
    const std::size_t e = section.blockEnd;
    // The last entry is the third block before E. The new entry goes two blocks before E, where
    // the first trailing block started.
    const std::size_t lastEntry = e - 3 * kMenuBlockSize;
    const std::size_t newEntry = e - 2 * kMenuBlockSize;

    // The new entry starts as a copy of the last one; everything after it moves up one block.
    Bytes result(menuDef.begin(), menuDef.begin() + static_cast<std::ptrdiff_t>(newEntry));
    // Resuming the copy at lastEntry, one block before where the first part stopped, writes the
    // last entry a second time.
    result.insert(result.end(), menuDef.begin() + static_cast<std::ptrdiff_t>(lastEntry), menuDef.end());

    // The new entry takes position n + 1: with 18 entries it becomes 19, the top of the second
    // column.
    const MenuSlot slot = MenuSlotLayout(static_cast<int>(n) + 1);
    // Item numbers are counted in 32-bit unsigned arithmetic, so a hostile item number wraps
    // around instead of overflowing.
    const std::uint32_t itemNumber = ReadRecord<MenuBlock>(menuDef.subspan(lastEntry, kMenuBlockSize)).itemNumber + 1U;
    // After the insertion the trailing blocks start at e and e + 36.
    PlaceNewItem(result, kMenuBlockSize, {s, s + kMenuBlockSize}, newEntry, {e - kMenuBlockSize, e}, slot, itemNumber,
                 textId);
    return result;
}

std::int64_t MnuItemCount(ByteSpan mnu, const std::string& fileName)
{
    const ByteReader reader(mnu, fileName);
    const std::int32_t blocks = reader.i32(kMnuBlockCountOffset);
    const std::size_t frameBlocks = kLeadBlocks + kTrailingBlocks;
    // Checking the count below 5 first means a negative count is never cast to a size. Example: f
    // = 10 needs 336 bytes and gives 6 items.
    if (blocks < static_cast<std::int32_t>(frameBlocks + 1)
        || mnu.size() != kMnuHeaderSize + kMnuBlockSize * static_cast<std::size_t>(blocks))
        reader.fail(-1, kMnuBlockCountOffset, FormatFault::MnuBlockCount,
                    {blocks, static_cast<std::int64_t>(mnu.size())});
    return blocks - static_cast<std::int64_t>(frameBlocks);
}

Bytes InsertMnuItem(ByteSpan mnu, std::int32_t textId, const std::string& fileName)
{
    const std::int64_t items = MnuItemCount(mnu, fileName);
    // MnuItemCount already guarantees at least one item to copy.
    if (items >= kMaxManufacturers)
        throw WriteRefused(WriteFault::MenuFileFull, {items});
    const std::size_t z = mnu.size();
    const std::size_t lastItem = z - 3 * kMnuBlockSize;
    const std::size_t newItem = z - 2 * kMnuBlockSize;

    Bytes result(mnu.begin(), mnu.begin() + static_cast<std::ptrdiff_t>(newItem));
    result.insert(result.end(), mnu.begin() + static_cast<std::ptrdiff_t>(lastItem), mnu.end());

    // items + 4 is the old block count f; the header gets f + 1.
    const auto blocks = static_cast<std::int32_t>(items + 4);
    PutI32(result, kMnuBlockCountOffset, blocks + 1);
    const std::size_t firstItem = kMnuHeaderSize + kLeadBlocks * kMnuBlockSize;
    // The new item's number is the first item's number plus the item count: a first item numbered
    // 7 with 6 items gives 13.
    const std::uint32_t itemNumber =
        ReadRecord<MenuBlock>(mnu.subspan(firstItem, kMnuBlockSize)).itemNumber + static_cast<std::uint32_t>(items);
    const MenuSlot slot = MenuSlotLayout(static_cast<int>(items) + 1);
    // The lead blocks stay at 16 and 48. The trailing blocks, moved up by 32, start at z - 32 and
    // z.
    PlaceNewItem(result, kMnuBlockSize, {kMnuHeaderSize, kMnuHeaderSize + kMnuBlockSize}, newItem,
                 {z - kMnuBlockSize, z}, slot, itemNumber, textId);
    return result;
}

} // namespace velmaro::formats
