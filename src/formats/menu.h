#pragma once
// The car-manufacturer menu: its section of tables\menu.def and the file
// tables\menu\selectcarmanufacturer.mnu. Everything not named here is kept byte for byte.
//
// menu.def holds many sections, each starting with the marker "pots". The manufacturer menu is
// the section from the 30th marker (M30) to the 31st (M31):
//   M30 + 0    4  marker
//   M30 + 4   28  never interpreted
//   M30 + 32      block area S..E (E = M31 - 4) of 36-byte blocks:
//                 lead block 1, lead block 2, n entries, trailing block 1, trailing block 2
//   M31 - 4    4  never interpreted
//
// selectcarmanufacturer.mnu:
//   0   8  never interpreted
//   8   4  MnuBlockCount f
//   12  4  never interpreted
//   16     f blocks of 32 bytes: lead blocks 0 and 1, f - 4 items, trailing blocks f - 2, f - 1
//
// A block's fields, the same in a 36-byte menu.def block and a 32-byte .mnu block, are MenuBlock's
// (records.h): item number, X, Y, frame value, text id.

#include "bytes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "textdb.h"

namespace velmaro::formats {

namespace menu {
inline constexpr std::uint8_t kSectionMarker[4] = {'p', 'o', 't', 's'};
// The manufacturer menu lies between the 30th and the 31st marker.
inline constexpr int kManufacturerSectionMarker = 30;
inline constexpr std::size_t kBlockAreaOffset = 32;
inline constexpr std::size_t kSectionTailSize = 4;
inline constexpr std::size_t kMenuBlockSize = 36;
inline constexpr std::size_t kMnuBlockSize = 32;
inline constexpr std::size_t kLeadBlocks = 2;
inline constexpr std::size_t kTrailingBlocks = 2;

inline constexpr std::size_t kMnuBlockCountOffset = 8;
inline constexpr std::size_t kMnuHeaderSize = 16;

// The menu has room for 32 manufacturers: 18 in the first column, 14 in the second.
inline constexpr int kMaxManufacturers = 32;
inline constexpr int kFirstColumnRows = 18;
} // namespace menu

struct ManufacturerSection {
    std::size_t m30 = 0;        // start of the 30th marker
    std::size_t m31 = 0;        // start of the 31st marker
    std::size_t blockStart = 0; // S = M30 + 32
    std::size_t blockEnd = 0;   // E = M31 - 4
    std::int64_t entryCount = 0;
};

// Finds the manufacturer section. Throws FormatError when menu.def holds fewer than 31 markers or
// its block area is not a whole number of at least four 36-byte blocks.
ManufacturerSection FindManufacturerSection(ByteSpan menuDef, const std::string& fileName = "menu.def");

struct ManufacturerMenu {
    ManufacturerSection section;
    // The manufacturer choice: for each entry, every text database row with the entry's text id.
    std::vector<std::string> items;
    // One name per entry, in menu order; empty where no text carries the entry's id, the last
    // matching text where several do.
    std::vector<std::string> list;
};

ManufacturerMenu ReadManufacturerMenu(ByteSpan menuDef, const TextTable& texts,
                                      const std::string& fileName = "menu.def");

// Where a manufacturer at 1-based menu position k (2..32) is drawn, and the frame around it.
struct MenuSlot {
    float x = 0;
    float y = 0;
    float frameA = 0; // lead blocks and the last trailing block
    float frameB = 0; // the first trailing block
};
MenuSlot MenuSlotLayout(int position);

// menu.def with one more entry at the end of the manufacturer menu carrying `textId`. Throws
// FormatError for a malformed menu and std::invalid_argument for a menu without entries or with
// 32 already.
Bytes InsertMenuDefEntry(ByteSpan menuDef, std::int32_t textId);

// selectcarmanufacturer.mnu with one more item carrying `textId`. Throws FormatError when the file
// is not 16 + 32 f bytes long with at least five blocks, and std::invalid_argument when it holds
// 32 items already.
Bytes InsertMnuItem(ByteSpan mnu, std::int32_t textId, const std::string& fileName = "selectcarmanufacturer.mnu");

// The number of manufacturer items of a well-formed selectcarmanufacturer.mnu (f - 4).
std::int64_t MnuItemCount(ByteSpan mnu, const std::string& fileName = "selectcarmanufacturer.mnu");

} // namespace velmaro::formats
