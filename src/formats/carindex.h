#pragma once
// The car index, tables\carindex.def: one fixed-size record per car.
//
//   record 0        header, never interpreted or changed
//   records 1..N    one car each; record k is car number k
//   record N + 1    closing record (written as zero bytes when a car is appended)
//
// A record's fields (the same as the first part of a car encyclopedia record) are CarRecord's, in
// records.h.

#include "bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmaro::formats {

namespace carindex {
inline constexpr std::size_t kShortRecordSize = 164;
inline constexpr std::size_t kLongRecordSize = 168;
// The byte that tells the variants apart: 0 means 168-byte records.
inline constexpr std::size_t kRecordSizeProbeOffset = 164;

inline constexpr std::size_t kNameFieldSize = 32;
// The bytes CarRecord names; the car's properties follow, never interpreted.
inline constexpr std::size_t kNamedFieldsSize = 132;
} // namespace carindex

// The cars of a fixed-record car table (car index or car encyclopedia).
struct CarTable {
    std::size_t recordSize = 0;
    // Display names and model file names of cars 1..N, trailing NUL bytes removed.
    std::vector<std::string> displayNames;
    std::vector<std::string> modelNames;
};

// Number of car records in a file of `fileSize` bytes: (size - 2R) / R, halves to even.
std::int64_t CarRecordCount(std::size_t fileSize, std::size_t recordSize);

// Reads a car table (the car index or the car encyclopedia): the byte at `probeOffset` tells the
// record size (0: the long records), then every listed car's display name. Throws FormatError when
// the file is too short to tell its record size, holds no car record, or ends inside a listed
// record.
CarTable ReadCarTable(ByteSpan data, const std::string& fileName, std::size_t probeOffset, std::size_t longRecordSize,
                      std::size_t shortRecordSize);

// Reads the car index. Throws FormatError when the file is too short to tell its record size,
// holds no car record, or ends inside a listed record.
CarTable ReadCarIndex(ByteSpan data, const std::string& fileName = "carindex.def");

// The name under which the vehicle `vehicleName` is offered: the display name (up to its first
// NUL) of the last of the records 1..rowCount whose ModelName equals the vehicle name, A-Z
// compared without regard to case; the vehicle name itself when none matches. Records beyond
// the end of `carIndex` never match.
std::string VehicleDisplayName(ByteSpan carIndex, std::size_t recordSize, std::size_t rowCount,
                               const std::string& vehicleName);

// VehicleDisplayName for many vehicles at once, reading the car index once.
std::vector<std::string> VehicleDisplayNames(ByteSpan carIndex, std::size_t recordSize, std::size_t rowCount,
                                             const std::vector<std::string>& vehicleNames);

// Shared by both car tables: the file with record `carNumber` (1..N) cut out. Records after the
// closing record N + 1 are not kept.
Bytes RemoveCarRecord(ByteSpan data, std::size_t recordSize, std::size_t carNumber);

// Shared by both car tables: `record` written over the closing record, followed by a new closing
// record of zero bytes. The file grows by one record.
Bytes AppendCarRecord(ByteSpan data, ByteSpan record);

} // namespace velmaro::formats
