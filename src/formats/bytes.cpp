/*
 * Turns format faults and write refusals into English text, and carries out the checked
 * little-endian reads of ByteReader and the bounded writes and text helpers declared in bytes.h.
 * FormatError and WriteRefused build their what() text once, in their constructors, from the fault
 * and its numbers. Every ByteReader read goes through require, which throws a FormatError of the
 * fault EndsEarly carrying the file's size and the bytes asked for. The Put and name-field writers
 * instead throw std::out_of_range or std::length_error when the buffer or field cannot take the
 * write.
 */
#include "bytes.h"

#include <bit>
#include <cmath>

namespace velmaro::formats {

namespace {

// Only exactly 1 takes the singular word: Count(1, "byte", "bytes") gives "1 byte", while 0 and
// negative counts take the plural, as in "0 bytes".
std::string Count(std::int64_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "0x5C": a byte as the hexadecimal number programmers know it by.
std::string Hex(std::int64_t byte)
{
    // Each nibble is masked to 0-15, so the digit index stays inside the 16 digits even for values
    // above 255; only the low byte is shown, so 456 (0x1C8) gives "0xC8".
    constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("0x") + kDigits[(byte >> 4) & 0xF] + kDigits[byte & 0xF];
}

// A number the fault does not carry reads as 0 through `number`, so a fault raised with too few
// numbers still gives words, such as "the file ends after 0 bytes".
std::string FaultText(FormatFault fault, const std::vector<std::int64_t>& numbers)
{
    const auto number = [&](std::size_t index) { return index < numbers.size() ? numbers[index] : 0; };
    const auto n = [&](std::size_t index) { return std::to_string(number(index)); };
    switch (fault) {
    case FormatFault::EndsEarly:
        // With the numbers {10, 4} this gives "the file ends after 10 bytes, but 4 bytes are
        // needed here".
        return "the file ends after " + Count(number(0), "byte", "bytes") + ", but "
            + Count(number(1), "byte is", "bytes are") + " needed here";
    case FormatFault::NoCarRecord: return "the file holds no car record";
    case FormatFault::TooFewMenuMarkers:
        return "the file holds " + Count(number(0), "menu section marker", "menu section markers")
            + "; the manufacturer menu needs " + n(1);
    case FormatFault::MenuSectionTooShort: return "the manufacturer menu section is too short to hold its frame blocks";
    case FormatFault::MenuBlockArea:
        return "the manufacturer menu's block area of " + Count(number(0), "byte", "bytes")
            + " is not a whole number of 36-byte blocks";
    case FormatFault::MnuBlockCount:
        return "the block count " + n(0) + " does not match a file of " + Count(number(1), "byte", "bytes")
            + " with at least one manufacturer item";
    case FormatFault::RecordPastEnd: return "the record length " + n(0) + " runs past the end of the file";
    case FormatFault::NoTextEntry: return "the entry count is " + n(0) + "; a text database needs at least one entry";
    case FormatFault::TextEntriesPastEnd:
        return "the entry count " + n(0) + " does not fit a file of " + Count(number(1), "byte", "bytes");
    case FormatFault::TextsCutShort: return "the file does not end with the NUL byte of its last text; it is cut short";
    case FormatFault::TextOffsets:
        return "the text offsets " + n(0) + " to " + n(1) + " are out of order or beyond the end of the file";
    case FormatFault::ModelMark: return "the file does not start with the mark of a model, \"4DS\" and a NUL byte";
    case FormatFault::ModelVersion: return "the model's version is " + n(0) + "; only version 29 can be read";
    case FormatFault::MaterialCount:
        return "the material count " + n(0) + " does not fit a file of " + Count(number(1), "byte", "bytes");
    case FormatFault::TextureNameByte:
        return "a texture name holds the byte " + Hex(number(0)) + ", which no file name of the game may hold";
    case FormatFault::TextureNameFolder: return "a texture name is \".\" or \"..\", which names a folder, not a file";
    case FormatFault::AnimationFrames:
        return "an animated texture has " + n(0) + " frames; two-digit frame numbers allow at most 100";
    case FormatFault::FrameType:
        return "the first frame after the materials has the type " + n(0)
            + ", not one of 1 to 17; the materials were misread or the file is damaged";
    case FormatFault::PictureType:
        return "the picture's image type " + n(0) + " at " + n(1)
            + " bits per pixel is not a TGA picture that can be read";
    case FormatFault::PictureEmpty: return "the picture is " + n(0) + " x " + n(1) + " pixels; it holds no pixel";
    case FormatFault::PictureTooLarge:
        return "the picture is " + n(0) + " x " + n(1) + " pixels; at most " + n(2) + " on a side can be read";
    case FormatFault::PixelsPastEnd:
        return "a packet of pixels runs past the last of the picture's " + Count(number(0), "pixel", "pixels");
    case FormatFault::PictureColourIndex:
        // The numbers come as value, first entry and length, but the words name the length (index
        // 2) before the first entry (index 1): {300, 0, 256} gives "the pixel value 300 is outside
        // the colour map of 256 entries from 0".
        return "the pixel value " + n(0) + " is outside the colour map of " + Count(number(2), "entry", "entries")
            + " from " + n(1);
    case FormatFault::UnknownFrame: return "frame " + n(0) + " has the type " + n(1) + ", whose layout cannot be read";
    case FormatFault::VisualType:
        return "frame " + n(0) + " has the visual type " + n(1) + ", whose layout cannot be read";
    case FormatFault::FrameReference:
        return "frame " + n(0) + " points at frame " + n(1) + ", which does not come before it or does not exist";
    case FormatFault::MeshInstance:
        return "frame " + n(0) + " repeats the mesh of frame " + n(1) + ", which has no mesh of its own";
    case FormatFault::SharedVertices:
        return "the most detailed level of frame " + n(0) + "'s mesh has no vertices of its own";
    case FormatFault::FaceIndex:
        return "a triangle of frame " + n(0) + " uses vertex " + n(1) + " of a mesh of "
            + Count(number(2), "vertex", "vertices");
    case FormatFault::MaterialNumber:
        return "frame " + n(0) + " uses material " + n(1) + " of a model of "
            + Count(number(2), "material", "materials");
    case FormatFault::MorphRegion:
        return "a morph region of frame " + n(0) + " has the flag " + n(1) + "; only 1 can be read";
    case FormatFault::SkinCounts:
        return "the skin of frame " + n(0) + " moves " + Count(number(1), "vertex", "vertices") + " of a mesh of "
            + Count(number(2), "vertex", "vertices");
    case FormatFault::NotFinite: return "frame " + n(0) + " holds a position, size or turn that is not a number";
    case FormatFault::ModelTooLarge: {
        static constexpr const char* kWhat[] = {"frames", "levels of detail in one mesh", "vertices in one mesh",
                                                "vertices", "triangles"};
        // The third number is a ModelSize value that picks from kWhat in its declaration order,
        // and any other value says "parts". A missing third number reads as 0 and so says
        // "frames". For example, {12, 10, 1} gives "the model has 12 levels of detail in one mesh;
        // at most 10 can be shown".
        const std::int64_t what = number(2);
        return "the model has " + n(0) + " " + (what >= 0 && what < 5 ? kWhat[what] : "parts") + "; at most " + n(1)
            + " can be shown";
    }
    }
    // Every case above returns, so this line is reached only when `fault` holds a value that none
    // of the cases names.
    return "the file does not have the shape of its format";
}

// Puts the place in front of the fault's words, and leaves out the record when it is negative (the
// -1 of faults outside a record). ("carindex.def", 3, 504, RecordPastEnd, {40}) gives
// "carindex.def, record 3, offset 504: the record length 40 runs past the end of the file".
std::string Describe(const std::string& table, std::int64_t record, std::size_t offset, FormatFault fault,
                     const std::vector<std::int64_t>& numbers)
{
    std::string text = table;
    if (record >= 0)
        text += ", record " + std::to_string(record);
    text += ", offset " + std::to_string(offset) + ": " + FaultText(fault, numbers);
    return text;
}

} // namespace

// The text is built again from the fault and its numbers, so it matches what() without the prefix
// that Describe added.
std::string EnglishFaultText(const FormatError& error)
{
    return FaultText(error.fault(), error.numbers());
}

namespace {

// Missing numbers read as 0 here too; `name` is used only by VehicleTemplateTooShort.
std::string WriteFaultText(WriteFault fault, const std::vector<std::int64_t>& numbers, const std::string& name)
{
    const auto n = [&](std::size_t index) { return std::to_string(index < numbers.size() ? numbers[index] : 0); };
    switch (fault) {
    case WriteFault::NoSuchCar: return "there is no car number " + n(0);
    case WriteFault::CarTableTooShort: return "the car table is too short to append a record to";
    case WriteFault::MenuWithoutRoom: return "a manufacturer can be added to a menu of 1 to 31 entries, not " + n(0);
    case WriteFault::MenuFileFull: return "the manufacturer menu file holds " + n(0) + " items; it has room for 32";
    case WriteFault::NoSuchVehicle: return "there is no vehicle at position " + n(0);
    case WriteFault::BytesAfterVehicles:
        return n(0)
            + " bytes follow the last vehicle record; a record appended after them would not be where "
              "the game looks for it";
    case WriteFault::VehicleTemplateTooShort:
        return "the vehicle record \"" + name + "\" is only " + n(0) + " bytes long; a template needs at least " + n(1);
    case WriteFault::TextDbTooLarge: return "the text database would grow beyond 2 GiB";
    case WriteFault::NoTextToNumberFrom: return "the text database holds no entry to number a new text from";
    case WriteFault::TextIdOverflow: return "the text id after " + n(0) + " does not fit 32 bits";
    }
    return "the table cannot be changed as asked";
}

} // namespace

// The base class is initialised before the members whatever the list order, so WriteFaultText
// reads `numbers` and `name` before they are moved into m_numbers and m_name.
WriteRefused::WriteRefused(WriteFault fault, std::vector<std::int64_t> numbers, std::string name)
    : std::invalid_argument(WriteFaultText(fault, numbers, name))
    , m_fault(fault)
    , m_numbers(std::move(numbers))
    , m_name(std::move(name))
{}

// As with WriteRefused, Describe runs in the base initialiser and so reads `table` and `numbers`
// before the member initialisers move them away.
FormatError::FormatError(std::string table, std::int64_t record, std::size_t offset, FormatFault fault,
                         std::vector<std::int64_t> numbers)
    : std::runtime_error(Describe(table, record, offset, fault, numbers))
    , m_table(std::move(table))
    , m_record(record)
    , m_offset(offset)
    , m_fault(fault)
    , m_numbers(std::move(numbers))
{}

void ByteReader::fail(std::int64_t record, std::size_t offset, FormatFault fault,
                      std::vector<std::int64_t> numbers) const
{
    // Never returns; callers such as ReadCarTable go on after it only on the path where no fault
    // was found.
    throw FormatError(m_table, record, offset, fault, std::move(numbers));
}

void ByteReader::failRead(std::size_t offset, std::size_t length, std::int64_t record) const
{
    // The numbers are the whole file's size and the length asked for, not the bytes left: reading
    // 4 bytes at offset 8 of a 10-byte file gives "the file ends after 10 bytes, but 4 bytes are
    // needed here".
    fail(record, offset, FormatFault::EndsEarly,
         {static_cast<std::int64_t>(m_data.size()), static_cast<std::int64_t>(length)});
}

std::uint8_t ByteReader::u8(std::size_t offset, std::int64_t record) const
{
    // The bounds check comes before the index, so no read ever leaves the span.
    require(offset, 1, record);
    return m_data[offset];
}

std::uint16_t ByteReader::u16(std::size_t offset, std::int64_t record) const
{
    require(offset, 2, record);
    // Low byte first: the bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(m_data[offset] | (m_data[offset + 1] << 8));
}

std::int32_t ByteReader::i32(std::size_t offset, std::int64_t record) const
{
    require(offset, 4, record);
    // The bytes FF FF FF FF give -1.
    return LoadLe32(m_data.data() + offset);
}

std::uint32_t ByteReader::u32(std::size_t offset, std::int64_t record) const
{
    // The bounds check happens inside i32; the same bits read as unsigned, so FF FF FF FF gives
    // 4294967295.
    return static_cast<std::uint32_t>(i32(offset, record));
}

std::string ByteReader::text(std::size_t offset, std::size_t length, std::int64_t record) const
{
    // The bytes are kept as they are, NULs included; nothing is trimmed.
    return ToString(span(offset, length, record));
}

void StoreLe32(std::uint8_t* p, std::uint32_t value)
{
    // This does no bounds check, so the caller must own 4 bytes at `p`. The value 0x12345678 is
    // stored as 78 56 34 12.
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

void PutU32(Bytes& data, std::size_t offset, std::uint32_t value)
{
    // Comparing offset to the size before subtracting keeps `offset + 4` from overflowing. A
    // 6-byte buffer takes offset 2 but refuses offset 3.
    if (offset > data.size() || data.size() - offset < 4)
        throw std::out_of_range("write of 4 bytes at offset " + std::to_string(offset) + " beyond the buffer");
    StoreLe32(data.data() + offset, value);
}

void PutI32(Bytes& data, std::size_t offset, std::int32_t value)
{
    // The bit pattern is kept: -1 is stored as FF FF FF FF.
    PutU32(data, offset, std::bit_cast<std::uint32_t>(value));
}

void PutF32(Bytes& data, std::size_t offset, float value)
{
    // With IEEE-754 floats, bit_cast gives the stored pattern directly: 1.0f becomes 0x3F800000
    // and is stored as 00 00 80 3F.
    static_assert(std::numeric_limits<float>::is_iec559, "the game stores IEEE-754 single-precision floats");
    PutU32(data, offset, std::bit_cast<std::uint32_t>(value));
}

void AppendI32(Bytes& data, std::int32_t value)
{
    // The pointer is taken after the resize, because resize may move the buffer.
    data.resize(data.size() + 4);
    StoreLe32(data.data() + data.size() - 4, std::bit_cast<std::uint32_t>(value));
}

void PutNameField(Bytes& data, std::size_t offset, std::string_view text, std::size_t width)
{
    // The length is checked before the bounds, so a name that is too long throws length_error even
    // when the field is also out of range.
    if (text.size() > width)
        throw std::length_error("a name of " + std::to_string(text.size()) + " bytes does not fit a "
                                + std::to_string(width) + "-byte field");
    if (offset > data.size() || data.size() - offset < width)
        throw std::out_of_range("name field at offset " + std::to_string(offset) + " beyond the buffer");
    // The whole field is zeroed first, so no bytes of an earlier, longer name stay behind: writing
    // "Alpha" over "Bravo123" leaves "Alpha" and three NULs.
    std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(offset), width, std::uint8_t{0});
    std::copy(text.begin(), text.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::string StripTrailingNuls(std::string field)
{
    const auto last = field.find_last_not_of('\0');
    // An empty or all-NUL field gives npos and becomes empty; "ab\0c\0\0" becomes "ab\0c".
    field.erase(last == std::string::npos ? 0 : last + 1);
    return field;
}

std::string CutAtFirstNul(std::string_view text)
{
    // When there is no NUL, find gives npos and substr keeps the whole text.
    return std::string(text.substr(0, text.find('\0')));
}

std::string AsciiLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        // Bytes above 127, such as the code page's accented letters, are left unchanged, so
        // comparisons ignore case only for A-Z.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // Lowering keeps the length, so texts of different sizes can never match, and the size test
    // skips the two copies.
    return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

std::int64_t RoundHalfToEven(double value)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::string ToString(ByteSpan bytes)
{
    // Copies exactly bytes.size() bytes, NULs included, so the string is not cut at the first NUL.
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes ToBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

} // namespace velmaro::formats
