#include "bytes.h"

#include <bit>
#include <cmath>

namespace velmaro::formats {

namespace {

std::string Describe(const std::string& table, std::int64_t record, std::size_t offset, const std::string& what)
{
    std::string text = table;
    if (record >= 0)
        text += ", record " + std::to_string(record);
    text += ", offset " + std::to_string(offset) + ": " + what;
    return text;
}

} // namespace

FormatError::FormatError(std::string table, std::int64_t record, std::size_t offset, const std::string& what)
    : std::runtime_error(Describe(table, record, offset, what))
    , m_table(std::move(table))
    , m_record(record)
    , m_offset(offset)
{
}

void ByteReader::fail(std::int64_t record, std::size_t offset, const std::string& what) const
{
    throw FormatError(m_table, record, offset, what);
}

void ByteReader::failRead(std::size_t offset, std::size_t length, std::int64_t record) const
{
    fail(record, offset,
         "the file ends after " + std::to_string(m_data.size()) + " bytes, but " + std::to_string(length)
             + " bytes are needed here");
}

std::uint8_t ByteReader::u8(std::size_t offset, std::int64_t record) const
{
    require(offset, 1, record);
    return m_data[offset];
}

std::int32_t ByteReader::i32(std::size_t offset, std::int64_t record) const
{
    require(offset, 4, record);
    return LoadLe32(m_data.data() + offset);
}

std::uint32_t ByteReader::u32(std::size_t offset, std::int64_t record) const
{
    return static_cast<std::uint32_t>(i32(offset, record));
}

std::string ByteReader::text(std::size_t offset, std::size_t length, std::int64_t record) const
{
    return ToString(span(offset, length, record));
}


void StoreLe32(std::uint8_t* p, std::uint32_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

void PutU32(Bytes& data, std::size_t offset, std::uint32_t value)
{
    if (offset > data.size() || data.size() - offset < 4)
        throw std::out_of_range("write of 4 bytes at offset " + std::to_string(offset) + " beyond the buffer");
    StoreLe32(data.data() + offset, value);
}

void PutI32(Bytes& data, std::size_t offset, std::int32_t value)
{
    PutU32(data, offset, std::bit_cast<std::uint32_t>(value));
}

void PutF32(Bytes& data, std::size_t offset, float value)
{
    static_assert(std::numeric_limits<float>::is_iec559, "the game stores IEEE-754 single-precision floats");
    PutU32(data, offset, std::bit_cast<std::uint32_t>(value));
}

void AppendI32(Bytes& data, std::int32_t value)
{
    data.resize(data.size() + 4);
    StoreLe32(data.data() + data.size() - 4, std::bit_cast<std::uint32_t>(value));
}

void PutNameField(Bytes& data, std::size_t offset, std::string_view text, std::size_t width)
{
    if (text.size() > width)
        throw std::length_error("a name of " + std::to_string(text.size()) + " bytes does not fit a "
                                + std::to_string(width) + "-byte field");
    if (offset > data.size() || data.size() - offset < width)
        throw std::out_of_range("name field at offset " + std::to_string(offset) + " beyond the buffer");
    std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(offset), width, std::uint8_t{0});
    std::copy(text.begin(), text.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::string StripTrailingNuls(std::string field)
{
    const auto last = field.find_last_not_of('\0');
    field.erase(last == std::string::npos ? 0 : last + 1);
    return field;
}

std::string CutAtFirstNul(std::string_view text)
{
    return std::string(text.substr(0, text.find('\0')));
}

std::string AsciiLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

std::int64_t RoundHalfToEven(double value)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::string ToString(ByteSpan bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes ToBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

} // namespace velmaro::formats
