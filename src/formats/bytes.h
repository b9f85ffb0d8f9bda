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

// 8-bit texts (in the code page of the game's edition, may hold NUL bytes) are held in std::string.

// What is wrong with a table's bytes. The numbers a fault carries are listed beside it; the front
// ends turn the fault into words in the player's language, what() holds it in English.
enum class FormatFault {
    EndsEarly,           // the file's size, the bytes needed at the offset
    NoCarRecord,         // -
    TooFewMenuMarkers,   // the section markers found, the markers needed
    MenuSectionTooShort, // -
    MenuBlockArea,       // the size of the block area
    MnuBlockCount,       // the block count, the file's size
    RecordPastEnd,       // the record's length
    NoTextEntry,         // the entry count
    TextEntriesPastEnd,  // the entry count, the file's size
    TextsCutShort,       // -
    TextOffsets,         // the first and the last offset of the text
    ModelMark,           // -
    ModelVersion,        // the version
    MaterialCount,       // the material count, the file's size
    TextureNameByte,     // the byte's value
    TextureNameFolder,   // -
    AnimationFrames,     // the frame count
    FrameType,           // the frame type
    PictureType,         // the image type, the bits per pixel
    PictureEmpty,        // the width, the height
    PictureTooLarge,     // the width, the height, the largest side taken
    PixelsPastEnd,       // the picture's pixel count
    PictureColourIndex,  // the pixel value, the colour map's first entry and length
    UnknownFrame,        // the frame number, the frame type
    VisualType,          // the frame number, the visual type
    FrameReference,      // the frame number, the frame it points at
    MeshInstance,        // the frame number, the frame it points at
    SharedVertices,      // the frame number
    FaceIndex,           // the frame number, the index, the vertex count
    MaterialNumber,      // the frame number, the material number, the material count
    MorphRegion,         // the frame number, the flag
    SkinCounts,          // the frame number, the vertices the skin counts, the vertex count
    NotFinite,           // the frame number
    ModelTooLarge,       // the count, the limit (ModelSize says of what)
};

// What a ModelTooLarge fault counts: its third number.
enum class ModelSize { Frames = 0, Lods = 1, Vertices = 2, ModelVertices = 3, ModelTriangles = 4 };

// Raised when a table's bytes do not have the shape its format requires. Carries the
// table, the record (or -1 when the fault is not inside a record), the byte offset and the fault.
class FormatError : public std::runtime_error {
public:
    FormatError(std::string table, std::int64_t record, std::size_t offset, FormatFault fault,
                std::vector<std::int64_t> numbers = {});

    const std::string& table() const { return m_table; }
    std::int64_t record() const { return m_record; }
    std::size_t offset() const { return m_offset; }
    FormatFault fault() const { return m_fault; }
    const std::vector<std::int64_t>& numbers() const { return m_numbers; }
    // The number at `index`, 0 when the fault carries fewer.
    std::int64_t number(std::size_t index) const { return index < m_numbers.size() ? m_numbers[index] : 0; }

private:
    std::string m_table;
    std::int64_t m_record;
    std::size_t m_offset;
    FormatFault m_fault;
    std::vector<std::int64_t> m_numbers;
};

// The fault in English, without the table, record and offset.
std::string EnglishFaultText(const FormatError& error);

// Why a writer will not change a table as asked: the tables hold what the change cannot be made
// to (a hostile or damaged file that still loads), or the request names what is not there. The
// numbers each carries are listed beside it; what() holds the refusal in English.
enum class WriteFault {
    NoSuchCar,               // the car number
    CarTableTooShort,        // -
    MenuWithoutRoom,         // the menu's entries (a manufacturer is added to a menu of 1 to 31)
    MenuFileFull,            // the items of selectcarmanufacturer.mnu
    NoSuchVehicle,           // the position (1-based)
    BytesAfterVehicles,      // the bytes after the last vehicle record
    VehicleTemplateTooShort, // the record's size, the size a template needs; name(): the vehicle
    TextDbTooLarge,          // -
    NoTextToNumberFrom,      // -
    TextIdOverflow,          // the last text id
};

class WriteRefused : public std::invalid_argument {
public:
    WriteRefused(WriteFault fault, std::vector<std::int64_t> numbers = {}, std::string name = {});

    WriteFault fault() const { return m_fault; }
    // The number at `index`, 0 when the refusal carries fewer.
    std::int64_t number(std::size_t index) const { return index < m_numbers.size() ? m_numbers[index] : 0; }
    const std::string& name() const { return m_name; }

private:
    WriteFault m_fault;
    std::vector<std::int64_t> m_numbers;
    std::string m_name;
};

// Checked reads over one table's bytes. Every read that would leave the buffer throws a
// FormatError naming the table, the record being read and the offset.
class ByteReader {
public:
    ByteReader(ByteSpan data, std::string table)
        : m_data(data)
        , m_table(std::move(table))
    {}

    std::size_t size() const { return m_data.size(); }
    ByteSpan data() const { return m_data; }

    std::uint8_t u8(std::size_t offset, std::int64_t record = -1) const;
    std::uint16_t u16(std::size_t offset, std::int64_t record = -1) const;
    std::int32_t i32(std::size_t offset, std::int64_t record = -1) const;
    std::uint32_t u32(std::size_t offset, std::int64_t record = -1) const;
    // `length` raw bytes starting at `offset`.
    std::string text(std::size_t offset, std::size_t length, std::int64_t record = -1) const;
    ByteSpan span(std::size_t offset, std::size_t length, std::int64_t record = -1) const
    {
        require(offset, length, record);
        return m_data.subspan(offset, length);
    }

    [[noreturn]] void fail(std::int64_t record, std::size_t offset, FormatFault fault,
                           std::vector<std::int64_t> numbers = {}) const;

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
    const std::uint32_t value =
        std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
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
