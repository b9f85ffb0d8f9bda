/*
 * Reads, extends and shrinks the vehicle table. ReadVehicleNames walks the length-prefixed records
 * from the first record offset, noting each one's offset, size and name, and every public function
 * starts from that walk. AppendRecord copies the file, puts a template record at its end, raises
 * the count and rewrites the name and property bytes through VehicleFields. ReadVehicleProperties
 * turns those bytes back into add-car choices by encoding each candidate and comparing.
 * RemoveVehicleRecord cuts out the first record whose name matches and lowers the count.
 */
#include "vehicles.h"

#include "records.h"

#include <initializer_list>
#include <stdexcept>

namespace velmaro::formats {

using namespace vehicles;

namespace {

// Each property is stored as a pair of bytes, the first of each pair at 428.., the second at 547..

std::array<std::uint8_t, 2> DriveBytes(Drive drive)
{
    // Every enumerator returns inside the switch, so the throw is reached only for a value outside
    // the enum, such as one cast from an integer.
    switch (drive) {
    case Drive::Fwd: return {0x01, 0x00};
    case Drive::Rwd: return {0x00, 0x01};
    case Drive::FourWheel: return {0x01, 0x01};
    }
    throw std::invalid_argument("unknown drive");
}

std::array<std::uint8_t, 2> SteeringBytes(Steering steering)
{
    switch (steering) {
    case Steering::Front: return {0x01, 0x00};
    case Steering::Rear: return {0x00, 0x01};
    case Steering::Both: return {0x01, 0x01};
    }
    throw std::invalid_argument("unknown steering");
}

// Front-wheel handbrake writes the same bytes as none: the game has no front-only handbrake.
std::array<std::uint8_t, 2> HandbrakeBytes(Handbrake handbrake)
{
    switch (handbrake) {
    case Handbrake::Front: return {0x00, 0x00};
    case Handbrake::Rear: return {0x00, 0x01};
    case Handbrake::Both: return {0x01, 0x01};
    case Handbrake::None: return {0x00, 0x00};
    }
    throw std::invalid_argument("unknown handbrake");
}

std::uint8_t ExhaustByte(Exhaust exhaust)
{
    switch (exhaust) {
    case Exhaust::White: return 0x0C;
    case Exhaust::Black: return 0x0F;
    case Exhaust::Flames: return 0x15;
    case Exhaust::None: return 0x00;
    }
    throw std::invalid_argument("unknown exhaust");
}

} // namespace

VehicleTable ReadVehicleNames(ByteSpan data, const std::string& fileName)
{
    const ByteReader reader(data, fileName);
    // Records have no fixed size, so each is found by adding the previous record's length field
    // and body to the running offset.
    const std::uint32_t count = reader.u32(kCountOffset);
    VehicleTable table;
    std::size_t p = kFirstRecordOffset;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Record numbers in errors are 1-based.
        const auto record = static_cast<std::int64_t>(i) + 1;
        VehicleRecordInfo info;
        info.offset = p;
        info.name = CutAtFirstNul(reader.text(p + kNameOffset, kNameFieldSize, record));
        const std::size_t length = reader.u32(p, record);
        // Comparing against the bytes left, instead of adding `length` to `p`, keeps a huge length
        // from wrapping. For a 100-byte file with p = 8, a length of 88 ends exactly at the end of
        // the file; 89 fails.
        if (length > data.size() - p - kLengthFieldSize)
            reader.fail(record, p, FormatFault::RecordPastEnd, {static_cast<std::int64_t>(length)});
        info.size = length + kLengthFieldSize;
        p += info.size;
        table.records.push_back(std::move(info));
    }
    // Falls short of the file size when bytes follow the last record.
    table.recordsEnd = p;
    return table;
}

namespace {

// `data` with the record `source` (length field and body) appended, carrying `name` and, when
// given, the property bytes of `properties`, and the count raised by one.
Bytes AppendRecord(ByteSpan data, const VehicleTable& table, ByteSpan source, const std::string& sourceName,
                   const std::string& name, const VehicleProperties* properties)
{
    // The walk reads records back to back, so a record placed after stray bytes would not be
    // found. The error carries the number of stray bytes.
    if (table.recordsEnd != data.size())
        throw WriteRefused(WriteFault::BytesAfterVehicles, {static_cast<std::int64_t>(data.size() - table.recordsEnd)});
    if (source.size() < kMinimumTemplateRecordSize)
        throw WriteRefused(
            WriteFault::VehicleTemplateTooShort,
            {static_cast<std::int64_t>(source.size()), static_cast<std::int64_t>(kMinimumTemplateRecordSize)},
            sourceName);

    Bytes result;
    result.reserve(data.size() + source.size());
    result.insert(result.end(), data.begin(), data.end());
    // The new record starts where the old file ended.
    const std::size_t base = result.size();
    result.insert(result.end(), source.begin(), source.end());
    PutU32(result, kCountOffset, static_cast<std::uint32_t>(table.records.size()) + 1);
    // `result` is not resized after this, so the span into it stays valid until WriteRecord.
    const std::span<std::uint8_t> record = std::span(result).subspan(base);
    // Reading the template's fields and writing them back leaves every byte that VehicleFields
    // does not cover as the template had it.
    VehicleFields fields = ReadRecord<VehicleFields>(record);
    fields.name = NameField::Of(name);
    if (properties) {
        fields.drive = DriveBytes(properties->drive);
        fields.steering = SteeringBytes(properties->steering);
        fields.handbrake = HandbrakeBytes(properties->handbrake);
        // The byte is inverted: 0x00 marks a convertible, as ReadVehicleProperties reads it.
        fields.convertible = properties->convertible ? 0x00 : 0x01;
        fields.exhaust = ExhaustByte(properties->exhaust);
    }
    WriteRecord(record, fields);
    return result;
}

// The first record whose name field (trailing NULs removed) equals `modelName`, A-Z compared
// without regard to case.
const VehicleRecordInfo* FindRecord(ByteSpan data, const VehicleTable& table, const std::string& modelName)
{
    const std::string wanted = AsciiLower(modelName);
    for (const VehicleRecordInfo& info : table.records) {
        // Only the name: a record the game keeps need not reach the property bytes.
        NameField field;
        // Only the length field and the name field, 36 bytes, are looked at.
        FieldReader(data.subspan(info.offset, kNameOffset + kNameFieldSize)).name(kNameOffset, field);
        if (AsciiLower(field.text()) == wanted)
            return &info;
    }
    return nullptr;
}

// The first choice whose encoding equals `bytes` wins, so the order of `choices` settles choices
// that share bytes. Handbrake bytes {0x00, 0x00} decode as None, because Front is not offered.
template <typename Choice, typename Encoded>
Choice Decode(const Encoded& bytes, std::initializer_list<Choice> choices, Encoded (*encode)(Choice), Choice otherwise)
{
    for (const Choice choice : choices) {
        if (encode(choice) == bytes)
            return choice;
    }
    return otherwise;
}

} // namespace

Bytes AppendVehicleRecord(ByteSpan data, std::size_t templateIndex, const std::string& name,
                          const VehicleProperties& properties)
{
    // The whole file is walked first, so a malformed file throws FormatError before any write
    // check.
    const VehicleTable table = ReadVehicleNames(data);
    // The error names the template by its 1-based number.
    if (templateIndex >= table.records.size())
        throw WriteRefused(WriteFault::NoSuchVehicle, {static_cast<std::int64_t>(templateIndex + 1)});
    const VehicleRecordInfo& source = table.records[templateIndex];
    return AppendRecord(data, table, data.subspan(source.offset, source.size), source.name, name, &properties);
}

Bytes AppendGivenVehicleRecord(ByteSpan data, ByteSpan record, const std::string& name,
                               const std::optional<VehicleProperties>& properties)
{
    const VehicleTable table = ReadVehicleNames(data);
    // Stands in for a file name in the refusal, because the record comes from no file.
    const std::string shownAs = "the car's own vehicle record";
    if (!IsWholeVehicleRecord(record))
        throw WriteRefused(
            WriteFault::VehicleTemplateTooShort,
            {static_cast<std::int64_t>(record.size()), static_cast<std::int64_t>(kMinimumTemplateRecordSize)}, shownAs);
    // Without properties, the given record's own property bytes are kept.
    return AppendRecord(data, table, record, shownAs, name, properties ? &*properties : nullptr);
}

bool IsWholeVehicleRecord(ByteSpan record)
{
    // The length field must equal the bytes after it. A 1572-byte record needs a length of 1568.
    return record.size() >= kMinimumTemplateRecordSize
        && static_cast<std::uint32_t>(LoadLe32(record.data())) == record.size() - kLengthFieldSize;
}

std::optional<ByteSpan> FindVehicleRecord(ByteSpan data, const std::string& modelName)
{
    const VehicleTable table = ReadVehicleNames(data);
    const VehicleRecordInfo* info = FindRecord(data, table, modelName);
    if (!info)
        return std::nullopt;
    // The span points into `data` and lives only as long as it does.
    return data.subspan(info->offset, info->size);
}

VehicleProperties ReadVehicleProperties(ByteSpan record)
{
    const auto fields = ReadRecord<VehicleFields>(record);
    VehicleProperties properties;
    properties.drive = Decode(fields.drive, {Drive::Fwd, Drive::Rwd, Drive::FourWheel}, DriveBytes, properties.drive);
    properties.steering =
        Decode(fields.steering, {Steering::Front, Steering::Rear, Steering::Both}, SteeringBytes, properties.steering);
    // No handbrake and one on the front wheels are the same bytes; the game knows only the first.
    properties.handbrake = Decode(fields.handbrake, {Handbrake::None, Handbrake::Rear, Handbrake::Both}, HandbrakeBytes,
                                  properties.handbrake);
    // Only 0x00 means convertible; any other byte reads as not convertible.
    properties.convertible = fields.convertible == 0x00;
    properties.exhaust = Decode(fields.exhaust, {Exhaust::White, Exhaust::Black, Exhaust::Flames, Exhaust::None},
                                ExhaustByte, properties.exhaust);
    return properties;
}

std::optional<Bytes> RemoveVehicleRecord(ByteSpan data, const std::string& modelName)
{
    const VehicleTable table = ReadVehicleNames(data);
    const VehicleRecordInfo* info = FindRecord(data, table, modelName);
    if (!info)
        return std::nullopt;
    Bytes result;
    result.reserve(data.size() - info->size);
    // The bytes before the record, then those after it: the later records move up by its size, and
    // nothing in them depends on their offset.
    result.insert(result.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(info->offset));
    result.insert(result.end(), data.begin() + static_cast<std::ptrdiff_t>(info->offset + info->size), data.end());
    // The new count is the number of records walked, less one.
    PutU32(result, kCountOffset, static_cast<std::uint32_t>(table.records.size()) - 1);
    return result;
}

} // namespace velmaro::formats
