/*
 * Implements the field accessors that each record's Fields function calls: FieldReader copies
 * fields out of a read-only record, and FieldWriter stores them into a mutable one. Both check the
 * bounds of every field before touching a byte, and throw std::out_of_range instead. Integers go
 * through LoadLe32 and StoreLe32, and floats are bit_cast rather than converted, so their bit
 * patterns carry over unchanged.
 */
#include "records.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace velmaro::formats {

std::string NameField::text() const
{
    // The trailing NULs are left out before the string is made: most names then fit in the
    // string itself, without an allocation of the whole field.
    std::size_t length = bytes.size();
    while (length > 0 && bytes[length - 1] == 0)
        --length;
    return std::string(reinterpret_cast<const char*>(bytes.data()), length);
}

std::string NameField::shown() const
{
    // For stored bytes "ab\0cd" followed by NULs, text() gives "ab\0cd" but this gives "ab".
    return CutAtFirstNul(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

NameField NameField::Of(std::string_view text)
{
    NameField field;
    if (text.size() > field.bytes.size())
        throw std::length_error("a name of " + std::to_string(text.size()) + " bytes does not fit a "
                                + std::to_string(field.bytes.size()) + "-byte field");
    // A text of exactly 32 bytes fills the field with no NUL at all. A shorter one leaves the
    // remaining bytes zero, as the array is value-initialised.
    std::copy(text.begin(), text.end(), field.bytes.begin());
    return field;
}

void FieldReader::require(std::size_t offset, std::size_t size) const
{
    // The order of the checks keeps the arithmetic from wrapping. Testing offset first means size
    // - offset cannot underflow, where offset + size could overflow. For a 10-byte record, offset
    // 8 and size 4 gives 4 > 2, so it throws.
    if (offset > m_record.size() || size > m_record.size() - offset)
        throw std::out_of_range("a field at offset " + std::to_string(offset) + " lies beyond a record of "
                                + std::to_string(m_record.size()) + " bytes");
}

void FieldReader::name(std::size_t offset, NameField& field) const
{
    require(offset, field.bytes.size());
    // All 32 bytes are copied, including any after the first NUL, so a field read and written back
    // is byte-for-byte the same.
    std::copy_n(m_record.begin() + static_cast<std::ptrdiff_t>(offset), field.bytes.size(), field.bytes.begin());
}

void FieldReader::u8(std::size_t offset, std::uint8_t& value) const
{
    require(offset, 1);
    value = m_record[offset];
}

void FieldReader::u32(std::size_t offset, std::uint32_t& value) const
{
    require(offset, 4);
    value = static_cast<std::uint32_t>(LoadLe32(m_record.data() + offset));
}

void FieldReader::i32(std::size_t offset, std::int32_t& value) const
{
    require(offset, 4);
    value = LoadLe32(m_record.data() + offset);
}

void FieldReader::f32(std::size_t offset, float& value) const
{
    require(offset, 4);
    value = std::bit_cast<float>(static_cast<std::uint32_t>(LoadLe32(m_record.data() + offset)));
}

void FieldReader::countPlusOne(std::size_t offset, std::uint8_t& count) const
{
    require(offset, 1);
    // The stored byte is one more than the count: a stored 4 reads as 3.
    count = static_cast<std::uint8_t>(m_record[offset] - 1);
}

std::uint8_t* FieldWriter::at(std::size_t offset, std::size_t size)
{
    if (offset > m_record.size() || size > m_record.size() - offset)
        throw std::out_of_range("a field at offset " + std::to_string(offset) + " lies beyond a record of "
                                + std::to_string(m_record.size()) + " bytes");
    return m_record.data() + offset;
}

void FieldWriter::name(std::size_t offset, const NameField& field)
{
    std::copy(field.bytes.begin(), field.bytes.end(), at(offset, field.bytes.size()));
}

void FieldWriter::u8(std::size_t offset, std::uint8_t value)
{
    *at(offset, 1) = value;
}

void FieldWriter::u32(std::size_t offset, std::uint32_t value)
{
    StoreLe32(at(offset, 4), value);
}

void FieldWriter::i32(std::size_t offset, std::int32_t value)
{
    StoreLe32(at(offset, 4), static_cast<std::uint32_t>(value));
}

void FieldWriter::f32(std::size_t offset, float value)
{
    StoreLe32(at(offset, 4), std::bit_cast<std::uint32_t>(value));
}

void FieldWriter::countPlusOne(std::size_t offset, std::uint8_t count)
{
    *at(offset, 1) = static_cast<std::uint8_t>(count + 1);
}

} // namespace velmaro::formats
