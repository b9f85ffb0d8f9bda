#include "tga.h"

namespace velmaro::formats {

using namespace tga;

namespace {

// 5 bits of a colour spread over 8, so that 31 becomes 255.
std::uint32_t Expand5(std::uint32_t value)
{
    return (value << 3) | (value >> 2);
}

std::uint32_t Argb(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// One stored colour: 15 or 16 bits (5-5-5, the top bit the attribute), 24 bits (blue, green, red),
// 32 bits (blue, green, red, alpha) or 8 bits of grey.
struct ColourFormat {
    unsigned bits = 0;
    bool grey = false;
    // Whether the attribute bit of a 16-bit colour, or the fourth byte of a 32-bit one, is its
    // alpha: only when the descriptor counts alpha bits. Many files leave them clear (or zero)
    // and are meant to be opaque.
    bool attributeIsAlpha = false;

    std::size_t bytes() const { return (bits + 7) / 8; }

    std::uint32_t decode(const std::uint8_t* p) const
    {
        if (grey)
            return Argb(0xFF, p[0], p[0], p[0]);
        switch (bits) {
        case 15:
        case 16: {
            const std::uint32_t value = p[0] | (std::uint32_t{p[1]} << 8);
            const std::uint32_t alpha = bits == 16 && attributeIsAlpha && (value & 0x8000) == 0 ? 0 : 0xFF;
            return Argb(alpha, Expand5((value >> 10) & 0x1F), Expand5((value >> 5) & 0x1F), Expand5(value & 0x1F));
        }
        case 24: return Argb(0xFF, p[2], p[1], p[0]);
        default: return Argb(attributeIsAlpha ? p[3] : 0xFF, p[2], p[1], p[0]);
        }
    }
};

struct Header {
    std::uint8_t idLength = 0;
    std::uint8_t colourMapType = 0;
    std::uint8_t imageType = 0;
    std::uint16_t colourMapFirst = 0;
    std::uint16_t colourMapLength = 0;
    std::uint8_t colourMapEntryBits = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t pixelBits = 0;
    std::uint8_t descriptor = 0;

    std::uint8_t kind() const { return imageType & ~kRunLengthCoded; }
    bool runLengthCoded() const { return (imageType & kRunLengthCoded) != 0; }
    bool alphaBits() const { return (descriptor & kAlphaBitsMask) != 0; }

    // Whether this reader takes the image type with these bit depths.
    bool readable() const
    {
        if (imageType != kind() && imageType != (kind() | kRunLengthCoded))
            return false;
        if (colourMapType > 1)
            return false;
        switch (kind()) {
        case kColourMapped:
            return colourMapType == 1 && pixelBits == 8
                && (colourMapEntryBits == 15 || colourMapEntryBits == 16 || colourMapEntryBits == 24
                    || colourMapEntryBits == 32);
        case kTrueColour: return pixelBits == 15 || pixelBits == 16 || pixelBits == 24 || pixelBits == 32;
        case kGrey: return pixelBits == 8;
        default: return false;
        }
    }
};

Header ReadHeader(const ByteReader& reader)
{
    Header header;
    header.idLength = reader.u8(kIdLengthOffset);
    header.colourMapType = reader.u8(kColourMapTypeOffset);
    header.imageType = reader.u8(kImageTypeOffset);
    header.colourMapFirst = reader.u16(kColourMapFirstOffset);
    header.colourMapLength = reader.u16(kColourMapLengthOffset);
    header.colourMapEntryBits = reader.u8(kColourMapEntryBitsOffset);
    header.width = reader.u16(kWidthOffset);
    header.height = reader.u16(kHeightOffset);
    header.pixelBits = reader.u8(kPixelBitsOffset);
    header.descriptor = reader.u8(kDescriptorOffset);
    return header;
}

// Puts the pixels in the order they are stored into a picture whose top row comes first.
class PixelSink {
public:
    explicit PixelSink(const Header& header)
        : m_width(header.width)
        , m_height(header.height)
        , m_topRowFirst((header.descriptor & kTopRowFirst) != 0)
        , m_rightToLeft((header.descriptor & kRightToLeft) != 0)
        , m_pixels(std::size_t{header.width} * header.height)
    {}

    std::size_t count() const { return m_pixels.size(); }

    void put(std::size_t index, std::uint32_t pixel)
    {
        const std::size_t row = index / m_width;
        const std::size_t column = index % m_width;
        const std::size_t y = m_topRowFirst ? row : m_height - 1 - row;
        const std::size_t x = m_rightToLeft ? m_width - 1 - column : column;
        m_pixels[y * m_width + x] = pixel;
    }

    std::vector<std::uint32_t> take() { return std::move(m_pixels); }

private:
    std::size_t m_width;
    std::size_t m_height;
    bool m_topRowFirst;
    bool m_rightToLeft;
    std::vector<std::uint32_t> m_pixels;
};

} // namespace

bool LooksLikeTga(ByteSpan data)
{
    if (data.size() < kHeaderSize)
        return false;
    const Header header = ReadHeader(ByteReader(data, {}));
    return header.readable() && (header.descriptor & kInterleaveMask) == 0;
}

TgaPicture ReadTga(ByteSpan data, std::uint32_t largestSide, const std::string& fileName)
{
    const ByteReader reader(data, fileName);
    const Header header = ReadHeader(reader);
    if (!header.readable())
        reader.fail(-1, kImageTypeOffset, FormatFault::PictureType, {header.imageType, header.pixelBits});
    if (header.width == 0 || header.height == 0)
        reader.fail(-1, kWidthOffset, FormatFault::PictureEmpty, {header.width, header.height});
    if (header.width > largestSide || header.height > largestSide)
        reader.fail(-1, kWidthOffset, FormatFault::PictureTooLarge, {header.width, header.height, largestSide});

    std::size_t offset = kHeaderSize + header.idLength;
    ColourFormat stored{header.pixelBits, header.kind() == kGrey, header.alphaBits()};
    // An 8-bit pixel value can only reach the first 256 entries of the map; the rest is skipped.
    std::vector<std::uint32_t> colourMap;
    if (header.colourMapType == 1) {
        const ColourFormat entry{header.colourMapEntryBits, false, header.alphaBits()};
        const std::size_t mapBytes = std::size_t{header.colourMapLength} * entry.bytes();
        const ByteSpan map = reader.span(offset, mapBytes);
        if (header.kind() == kColourMapped) {
            colourMap.resize(std::min<std::size_t>(header.colourMapLength, 256));
            for (std::size_t i = 0; i < colourMap.size(); ++i)
                colourMap[i] = entry.decode(map.data() + i * entry.bytes());
        }
        offset += mapBytes;
    }
    const auto decode = [&](const std::uint8_t* p, std::size_t at) {
        if (header.kind() != kColourMapped)
            return stored.decode(p);
        const std::size_t index = std::size_t{p[0]} - header.colourMapFirst;
        if (p[0] < header.colourMapFirst || index >= colourMap.size())
            reader.fail(-1, at, FormatFault::PictureColourIndex, {p[0], header.colourMapFirst, header.colourMapLength});
        return colourMap[index];
    };

    const std::size_t count = std::size_t{header.width} * header.height;
    const std::size_t size = stored.bytes();
    TgaPicture picture;
    picture.width = header.width;
    picture.height = header.height;
    if (!header.runLengthCoded()) {
        // Checked before the pixels take their memory.
        const ByteSpan stream = reader.span(offset, count * size);
        PixelSink sink(header);
        for (std::size_t i = 0; i < count; ++i)
            sink.put(i, decode(stream.data() + i * size, offset + i * size));
        picture.pixels = sink.take();
        return picture;
    }

    // The fewest bytes the packets can take: runs of 128 pixels each. A file shorter than that
    // is cut off, and is refused before the pixels take their memory.
    const std::size_t packets = (count + kPacketCountMask) / (kPacketCountMask + 1);
    (void)reader.span(offset, packets * (1 + size));
    PixelSink sink(header);
    for (std::size_t i = 0; i < count;) {
        const std::uint8_t packet = reader.u8(offset);
        const std::size_t length = static_cast<std::size_t>(packet & kPacketCountMask) + 1;
        if (length > count - i)
            reader.fail(-1, offset, FormatFault::PixelsPastEnd, {static_cast<std::int64_t>(count)});
        ++offset;
        if ((packet & kRunPacket) != 0) {
            const std::uint32_t pixel = decode(reader.span(offset, size).data(), offset);
            for (std::size_t k = 0; k < length; ++k)
                sink.put(i + k, pixel);
            offset += size;
        } else {
            const ByteSpan raw = reader.span(offset, length * size);
            for (std::size_t k = 0; k < length; ++k)
                sink.put(i + k, decode(raw.data() + k * size, offset + k * size));
            offset += length * size;
        }
        i += length;
    }
    picture.pixels = sink.take();
    return picture;
}

} // namespace velmaro::formats
