#pragma once
// Little-endian and text helpers shared by every table reader and writer.
// Pure functions over byte buffers: no file access, no Qt.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro::formats {

// A table's whole content as read from disk.
using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// 8-bit texts (code page 1252, may hold NUL bytes) are held in std::string.

// Raised when a table's bytes do not have the shape its format requires. Carries the
// table, the record (or -1 when the fault is not inside a record) and the byte offset.
class FormatError : public std::runtime_error {
public:
    FormatError(std::string table, std::int64_t record, std::size_t offset, const std::string& what);

    const std::string& table() const { return m_table; }
    std::int64_t record() const { return m_record; }
    std::size_t offset() const { return m_offset; }

private:
    std::string m_table;
    std::int64_t m_record;
    std::size_t m_offset;
};

// Checked reads over one table's bytes. Every read that would leave the buffer throws a
// FormatError naming the table, the record being read and the offset.
class ByteReader {
public:
    ByteReader(ByteSpan data, std::string table) : m_data(data), m_table(std::move(table)) {}

    std::size_t size() const { return m_data.size(); }
    ByteSpan data() const { return m_data; }

    std::uint8_t u8(std::size_t offset, std::int64_t record = -1) const;
    std::int32_t i32(std::size_t offset, std::int64_t record = -1) const;
    std::uint32_t u32(std::size_t offset, std::int64_t record = -1) const;
    // `length` raw bytes starting at `offset`.
    std::string text(std::size_t offset, std::size_t length, std::int64_t record = -1) const;
    ByteSpan span(std::size_t offset, std::size_t length, std::int64_t record = -1) const
    {
        require(offset, length, record);
        return m_data.subspan(offset, length);
    }

    [[noreturn]] void fail(std::int64_t record, std::size_t offset, const std::string& what) const;

private:
    void require(std::size_t offset, std::size_t length, std::int64_t record) const
    {
        if (offset > m_data.size() || length > m_data.size() - offset)
            failRead(offset, length, record);
    }
    [[noreturn]] void failRead(std::size_t offset, std::size_t length, std::int64_t record) const;

    ByteSpan m_data;
    std::string m_table;
};

inline std::int32_t LoadLe32(const std::uint8_t* p)
{
    const std::uint32_t value = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16)
        | (std::uint32_t{p[3]} << 24);
    return static_cast<std::int32_t>(value);
}
void StoreLe32(std::uint8_t* p, std::uint32_t value);
// Writes the 4 little-endian bytes of `value` at `offset`; the buffer must already hold them.
void PutI32(Bytes& data, std::size_t offset, std::int32_t value);
void PutU32(Bytes& data, std::size_t offset, std::uint32_t value);
void PutF32(Bytes& data, std::size_t offset, float value);
void AppendI32(Bytes& data, std::int32_t value);

// Copies `text` into the `width`-byte field at `offset`, filling the rest with NUL bytes.
// A text of exactly `width` bytes has no terminating NUL; a longer one is refused.
void PutNameField(Bytes& data, std::size_t offset, std::string_view text, std::size_t width = 32);

// Removes the NUL bytes at the end of a fixed-width field; NULs between other bytes stay.
std::string StripTrailingNuls(std::string field);
// The text of a choice-list entry: everything before the first NUL byte.
std::string CutAtFirstNul(std::string_view text);
// Turns A-Z into a-z and leaves every other byte alone, as the game's name comparisons do.
std::string AsciiLower(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Rounds to the nearest integer, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t RoundHalfToEven(double value);

std::string ToString(ByteSpan bytes);
Bytes ToBytes(std::string_view text);

} // namespace velmaro::formats
