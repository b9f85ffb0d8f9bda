#pragma once
// The car encyclopedia, tables\carcyclopedia.def: one longer record per car, in car index order.
// Records 0 and N + 1 are the header and the closing record, as in the car index.
//
// Record layout, with Ri the car index's record size (164 or 168):
//   0        Ri  the car index record of the same car, byte for byte
//   Ri        1  ColourCountPlusOne   colours (1 to 5) plus one
//   Ri + 1   11  never interpreted
//   Ri + 12  20  ColourNameTextIds    five text ids, colours 1..5, 0 for a colour the car lacks
//   Ri + 32   4  CarDataTextId

#include "carindex.h"

#include <array>

namespace velmaro::formats {

namespace carcyclopedia {
inline constexpr std::size_t kShortRecordSize = 200;
inline constexpr std::size_t kLongRecordSize = 204;
// The byte that tells the variants apart: 0 means 204-byte records.
inline constexpr std::size_t kRecordSizeProbeOffset = 200;

inline constexpr std::size_t kMaxColours = 5;
inline constexpr std::size_t kExtensionSize = 36;
// Offsets of the extension fields, counted from the car index record size.
inline constexpr std::size_t kColourCountPlusOneOffset = 0;
inline constexpr std::size_t kColourNameTextIdsOffset = 12;
inline constexpr std::size_t kCarDataTextIdOffset = 32;
} // namespace carcyclopedia

// Reads the car encyclopedia. Throws FormatError when the file is too short to tell its record
// size, holds no car record, or ends inside a listed record.
CarTable ReadCarCyclopedia(ByteSpan data, const std::string& fileName = "carcyclopedia.def");

// The byte offset of the last of the records 1..carCount whose DisplayName equals `name` (A-Z
// compared without regard to case); the offset of record 1 when none matches. Records beyond the
// end of `data` never match.
std::size_t FindCyclopediaRecordByName(ByteSpan data, std::size_t recordSize, std::size_t carCount,
                                       const std::string& name);

// The extension fields of a new car, written into `record` (an encyclopedia record) behind the
// car index part of `carIndexRecordSize` bytes.
struct CyclopediaExtension {
    std::uint8_t colourCount = 1;
    std::array<std::uint32_t, carcyclopedia::kMaxColours> colourNameTextIds{};
    std::uint32_t carDataTextId = 0;
};
void PutCyclopediaExtension(Bytes& record, std::size_t carIndexRecordSize, const CyclopediaExtension& extension);

} // namespace velmaro::formats
