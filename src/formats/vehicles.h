#pragma once
// The vehicle table, tables\vehicles.bin: the driving data of every vehicle.
//
//   0   4  never interpreted, kept
//   4   4  VehicleCount
//   8   ...VehicleCount records back to back, up to the end of the file
//
// A record is a 4-byte body length L followed by L body bytes; the fields Velmaro reads and writes
// are VehicleFields' (records.h): the name, the drive, steering and handbrake, the exhaust.

#include "bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmaro::formats {

namespace vehicles {
inline constexpr std::size_t kCountOffset = 4;
inline constexpr std::size_t kFirstRecordOffset = 8;
inline constexpr std::size_t kLengthFieldSize = 4;
inline constexpr std::size_t kNameOffset = 4;
inline constexpr std::size_t kNameFieldSize = 32;
// A record must reach the exhaust byte for a new car's properties to be written into it.
inline constexpr std::size_t kMinimumTemplateRecordSize = 1572;
} // namespace vehicles

// The choices of the add-car form, in the order of their lists.
enum class Drive { Fwd, Rwd, FourWheel };
enum class Steering { Front, Rear, Both };
enum class Handbrake { Front, Rear, Both, None };
enum class Exhaust { White, Black, Flames, None };

struct VehicleProperties {
    Drive drive = Drive::Rwd;
    Steering steering = Steering::Front;
    Handbrake handbrake = Handbrake::Rear;
    bool convertible = false;
    Exhaust exhaust = Exhaust::White;
};

struct VehicleRecordInfo {
    std::string name;       // up to the first NUL of the name field
    std::size_t offset = 0; // of the length field
    std::size_t size = 0;   // length field plus body
};

struct VehicleTable {
    std::vector<VehicleRecordInfo> records;
    // Where the last record ends; equals the file size in a well-formed file.
    std::size_t recordsEnd = vehicles::kFirstRecordOffset;
};

// Walks the records. Throws FormatError when a record or its name runs past the end of the file.
VehicleTable ReadVehicleNames(ByteSpan data, const std::string& fileName = "vehicles.bin");

// The file with a copy of record `templateIndex` (0-based) appended at the end, carrying `name` and
// the property bytes of `properties`, and the count raised by one. Throws std::invalid_argument
// when the template record is shorter than vehicles::kMinimumTemplateRecordSize or does not exist.
Bytes AppendVehicleRecord(ByteSpan data, std::size_t templateIndex, const std::string& name,
                          const VehicleProperties& properties);

// The file with `record` (a whole vehicle record: length field and body, as FindVehicleRecord
// gives it) appended, carrying `name`, and with the property bytes of `properties` when given;
// the count raised by one. Throws WriteRefused when `record` is not a whole record that reaches
// the exhaust byte.
Bytes AppendGivenVehicleRecord(ByteSpan data, ByteSpan record, const std::string& name,
                               const std::optional<VehicleProperties>& properties);

// Whether `record` is a whole vehicle record (its length field gives the size of the rest) that
// reaches the exhaust byte, as AppendGivenVehicleRecord needs.
bool IsWholeVehicleRecord(ByteSpan record);

// The first record (length field and body) whose name field equals `modelName`, A-Z compared
// without regard to case; nothing when there is none. Throws FormatError as ReadVehicleNames.
std::optional<ByteSpan> FindVehicleRecord(ByteSpan data, const std::string& modelName);

// The add-car choices a whole record's property bytes mean; a property whose bytes mean none of
// them reads as its default. A record's front-wheel handbrake reads as none: the bytes are the same.
VehicleProperties ReadVehicleProperties(ByteSpan record);

// The file without the first record whose name field (trailing NULs removed) equals `modelName`,
// A-Z compared without regard to case, and with the count lowered by one; nothing when no record
// matches.
std::optional<Bytes> RemoveVehicleRecord(ByteSpan data, const std::string& modelName);

} // namespace velmaro::formats
