#include "vehicles.h"

#include "records.h"

#include <stdexcept>

namespace velmaro::formats {

using namespace vehicles;

namespace {

// Each property is stored as a pair of bytes, the first of each pair at 428.., the second at 547..

std::array<std::uint8_t, 2> DriveBytes(Drive drive)
{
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
    const std::uint32_t count = reader.u32(kCountOffset);
    VehicleTable table;
    std::size_t p = kFirstRecordOffset;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto record = static_cast<std::int64_t>(i) + 1;
        VehicleRecordInfo info;
        info.offset = p;
        info.name = CutAtFirstNul(reader.text(p + kNameOffset, kNameFieldSize, record));
        const std::size_t length = reader.u32(p, record);
        if (length > data.size() - p - kLengthFieldSize)
            reader.fail(record, p, FormatFault::RecordPastEnd, {static_cast<std::int64_t>(length)});
        info.size = length + kLengthFieldSize;
        p += info.size;
        table.records.push_back(std::move(info));
    }
    table.recordsEnd = p;
    return table;
}

Bytes AppendVehicleRecord(ByteSpan data, std::size_t templateIndex, const std::string& name,
                          const VehicleProperties& properties)
{
    const VehicleTable table = ReadVehicleNames(data);
    if (templateIndex >= table.records.size())
        throw WriteRefused(WriteFault::NoSuchVehicle, {static_cast<std::int64_t>(templateIndex + 1)});
    if (table.recordsEnd != data.size())
        throw WriteRefused(WriteFault::BytesAfterVehicles, {static_cast<std::int64_t>(data.size() - table.recordsEnd)});
    const VehicleRecordInfo& source = table.records[templateIndex];
    if (source.size < kMinimumTemplateRecordSize)
        throw WriteRefused(
            WriteFault::VehicleTemplateTooShort,
            {static_cast<std::int64_t>(source.size), static_cast<std::int64_t>(kMinimumTemplateRecordSize)},
            source.name);

    Bytes result;
    result.reserve(data.size() + source.size);
    result.insert(result.end(), data.begin(), data.end());
    const std::size_t base = result.size();
    result.insert(result.end(), data.begin() + static_cast<std::ptrdiff_t>(source.offset),
                  data.begin() + static_cast<std::ptrdiff_t>(source.offset + source.size));
    PutU32(result, kCountOffset, static_cast<std::uint32_t>(table.records.size()) + 1);
    const std::span<std::uint8_t> record = std::span(result).subspan(base);
    VehicleFields fields = ReadRecord<VehicleFields>(record);
    fields.name = NameField::Of(name);
    fields.drive = DriveBytes(properties.drive);
    fields.steering = SteeringBytes(properties.steering);
    fields.handbrake = HandbrakeBytes(properties.handbrake);
    fields.convertible = properties.convertible ? 0x00 : 0x01;
    fields.exhaust = ExhaustByte(properties.exhaust);
    WriteRecord(record, fields);
    return result;
}

std::optional<Bytes> RemoveVehicleRecord(ByteSpan data, const std::string& modelName)
{
    const VehicleTable table = ReadVehicleNames(data);
    const std::string wanted = AsciiLower(modelName);
    for (const VehicleRecordInfo& info : table.records) {
        // Only the name: a record the game keeps need not reach the property bytes.
        NameField field;
        FieldReader(data.subspan(info.offset, kNameOffset + kNameFieldSize)).name(kNameOffset, field);
        if (AsciiLower(field.text()) != wanted)
            continue;
        Bytes result;
        result.reserve(data.size() - info.size);
        result.insert(result.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(info.offset));
        result.insert(result.end(), data.begin() + static_cast<std::ptrdiff_t>(info.offset + info.size), data.end());
        PutU32(result, kCountOffset, static_cast<std::uint32_t>(table.records.size()) - 1);
        return result;
    }
    return std::nullopt;
}

} // namespace velmaro::formats
