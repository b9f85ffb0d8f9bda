#pragma once
// The records of the tables, each layout written down once. A record's `Fields` function names
// every field Velmaro reads or writes, at its offset, and runs both for reading (FieldReader) and
// for writing (FieldWriter); the bytes no field names stay as they are, so a record read and
// written back is unchanged.

#include "bytes.h"
#include "vehicles.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmaro::formats {

// A 32-byte name field as the tables store it: the name, then NUL bytes, and whatever bytes the
// game's tools left after the first NUL (kept as they are).
struct NameField {
    std::array<std::uint8_t, 32> bytes{};

    // The name without the NUL bytes at the end of the field; NULs between other bytes stay.
    std::string text() const;
    // The name as a choice list shows it: everything before the first NUL.
    std::string shown() const;
    // The whole field, NUL bytes and what follows them included.
    std::string raw() const { return std::string(bytes.begin(), bytes.end()); }
    // `text` followed by NUL bytes. Throws std::length_error for a text longer than the field.
    static NameField Of(std::string_view text);

    bool operator==(const NameField&) const = default;
};

// Reads fields from a record. Every field must lie inside the record (std::out_of_range).
class FieldReader {
public:
    explicit FieldReader(ByteSpan record)
        : m_record(record)
    {}

    void name(std::size_t offset, NameField& field) const;
    void u8(std::size_t offset, std::uint8_t& value) const;
    void u32(std::size_t offset, std::uint32_t& value) const;
    void i32(std::size_t offset, std::int32_t& value) const;
    void f32(std::size_t offset, float& value) const;
    // A count stored as count + 1.
    void countPlusOne(std::size_t offset, std::uint8_t& count) const;

private:
    void require(std::size_t offset, std::size_t size) const;
    ByteSpan m_record;
};

// Writes fields into a record of the right size, leaving every other byte alone.
class FieldWriter {
public:
    explicit FieldWriter(std::span<std::uint8_t> record)
        : m_record(record)
    {}

    void name(std::size_t offset, const NameField& field);
    void u8(std::size_t offset, std::uint8_t value);
    void u32(std::size_t offset, std::uint32_t value);
    void i32(std::size_t offset, std::int32_t value);
    void f32(std::size_t offset, float value);
    void countPlusOne(std::size_t offset, std::uint8_t count);

private:
    std::uint8_t* at(std::size_t offset, std::size_t size);
    std::span<std::uint8_t> m_record;
};

// ---- Car index record (and the first part of a car encyclopedia record) -----------------------

struct CarRecord {
    NameField modelName; // base name of the car's model files and of its vehicle record
    NameField explosionModelName;
    NameField shadowModelName;
    NameField displayName;
    std::uint32_t manufacturerMask = 0; // bit i: the manufacturer at list position i (0-based)
    // Bytes 132 to the end of the record: the car's properties, never interpreted.

    bool operator==(const CarRecord&) const = default;

    template <typename Io, typename Record>
    static void Fields(Io& io, Record& record)
    {
        io.name(0, record.modelName);
        io.name(32, record.explosionModelName);
        io.name(64, record.shadowModelName);
        io.name(96, record.displayName);
        io.u32(128, record.manufacturerMask);
    }
};

// ---- Car encyclopedia record: a car index record of Ri bytes, then these fields ---------------

struct CyclopediaFields {
    std::uint8_t colourCount = 1;                     // 1 to 5
    std::array<std::uint32_t, 5> colourNameTextIds{}; // colours 1..5, 0 for a colour the car lacks
    std::uint32_t carDataTextId = 0;
    // Ri + 1 to Ri + 11 and the bytes after Ri + 36: never interpreted.

    // `base` is the car index record size Ri.
    bool operator==(const CyclopediaFields&) const = default;

    template <typename Io, typename Record>
    static void Fields(Io& io, Record& record, std::size_t base)
    {
        io.countPlusOne(base + 0, record.colourCount);
        for (std::size_t i = 0; i < record.colourNameTextIds.size(); ++i)
            io.u32(base + 12 + 4 * i, record.colourNameTextIds[i]);
        io.u32(base + 32, record.carDataTextId);
    }
};

// ---- Vehicle record: a 4-byte body length, then the body ---------------------------------------

struct VehicleFields {
    NameField name;                      // the ModelName of the car that uses it
    std::array<std::uint8_t, 2> drive{}; // each of these pairs is stored twice
    std::array<std::uint8_t, 2> steering{};
    std::array<std::uint8_t, 2> handbrake{};
    std::uint8_t convertible = 1; // 0: convertible
    std::uint8_t exhaust = 0;

    bool operator==(const VehicleFields&) const = default;

    template <typename Io, typename Record>
    static void Fields(Io& io, Record& record)
    {
        io.name(vehicles::kNameOffset, record.name);
        for (std::size_t i = 0; i < 2; ++i) {
            const std::size_t pair = i == 0 ? 428 : 547;
            io.u8(pair + 0, record.drive[i]);
            io.u8(pair + 1, record.steering[i]);
            io.u8(pair + 2, record.handbrake[i]);
        }
        io.u8(1570, record.convertible);
        io.u8(1571, record.exhaust);
    }
};

// ---- Manufacturer menu block: 36 bytes in menu.def, 32 in selectcarmanufacturer.mnu ------------

struct MenuBlock {
    std::uint32_t itemNumber = 0;
    float x = 0;
    float y = 0;
    float frame = 0;
    std::int32_t textId = 0;

    bool operator==(const MenuBlock&) const = default;

    template <typename Io, typename Record>
    static void Fields(Io& io, Record& record)
    {
        io.u32(0, record.itemNumber);
        io.f32(8, record.x);
        io.f32(12, record.y);
        io.f32(16, record.frame);
        io.i32(24, record.textId);
    }
};

// Reads the named fields of `Record` from `record` (extra arguments go to its Fields function).
template <typename Record, typename... Extra>
Record ReadRecord(ByteSpan record, Extra... extra)
{
    Record result;
    FieldReader reader(record);
    Record::Fields(reader, result, extra...);
    return result;
}

// Writes the named fields of `fields` into `record`; its other bytes stay.
template <typename Record, typename... Extra>
void WriteRecord(std::span<std::uint8_t> record, const Record& fields, Extra... extra)
{
    FieldWriter writer(record);
    Record::Fields(writer, fields, extra...);
}

} // namespace velmaro::formats
