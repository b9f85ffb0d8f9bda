#pragma once
// The car encyclopedia, tables\carcyclopedia.def: one longer record per car, in car index order.
// Records 0 and N + 1 are the header and the closing record, as in the car index.
//
// A record is the car index record of the same car (Ri bytes, 164 or 168), byte for byte, followed
// by the fields of CyclopediaFields (records.h): the colours' text ids and the car data's.

#include "carindex.h"

namespace velmaro::formats {

namespace carcyclopedia {
inline constexpr std::size_t kShortRecordSize = 200;
inline constexpr std::size_t kLongRecordSize = 204;
// The byte that tells the variants apart: 0 means 204-byte records.
inline constexpr std::size_t kRecordSizeProbeOffset = 200;

inline constexpr std::size_t kMaxColours = 5;
// The bytes from the end of the car index part to the end of CyclopediaFields.
inline constexpr std::size_t kExtensionSize = 36;
} // namespace carcyclopedia

// Reads the car encyclopedia. Throws FormatError when the file is too short to tell its record
// size, holds no car record, or ends inside a listed record.
CarTable ReadCarCyclopedia(ByteSpan data, const std::string& fileName = "carcyclopedia.def");

// The byte offset of the last of the records 1..carCount whose DisplayName equals `name` (A-Z
// compared without regard to case); the offset of record 1 when none matches. Records beyond the
// end of `data` never match.
std::size_t FindCyclopediaRecordByName(ByteSpan data, std::size_t recordSize, std::size_t carCount,
                                       const std::string& name);

} // namespace velmaro::formats
