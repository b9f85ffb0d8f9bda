#pragma once
// A Truevision TGA picture, the format of most of the game's textures and of many mods' ones.
//
//   0     u8   length of the image id field, skipped
//   1     u8   colour map type: 0 none, 1 a colour map follows the id field
//   2     u8   image type: 1 colour-mapped, 2 true-colour, 3 grey; 9, 10, 11 the same run-length coded
//   3     u16  first colour map entry: the pixel value of the map's first entry
//   5     u16  colour map length in entries
//   7     u8   colour map entry size in bits: 15, 16, 24 or 32
//   8     2 x u16  x and y origin on a screen, never used
//   12    u16  width, u16 height
//   16    u8   bits per pixel
//   17    u8   descriptor: bits 0-3 alpha bits, bit 4 right to left, bit 5 top row first
//   18    the id field, the colour map, then the pixels, bottom row first unless bit 5 says otherwise
//
// A TGA 2.0 file ends with a footer ("TRUEVISION-XFILE"); TGA 1.0 files, most of the game's, have
// none. Nothing here needs it. A run-length coded picture is a series of packets: a byte whose
// high bit marks a run (one pixel repeated) or raw pixels, and whose low 7 bits hold the count
// less one. A packet may go on from the end of one row to the next.

#include "bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmaro::formats {

namespace tga {
inline constexpr std::size_t kHeaderSize = 18;
inline constexpr std::size_t kIdLengthOffset = 0;
inline constexpr std::size_t kColourMapTypeOffset = 1;
inline constexpr std::size_t kImageTypeOffset = 2;
inline constexpr std::size_t kColourMapFirstOffset = 3;
inline constexpr std::size_t kColourMapLengthOffset = 5;
inline constexpr std::size_t kColourMapEntryBitsOffset = 7;
inline constexpr std::size_t kWidthOffset = 12;
inline constexpr std::size_t kHeightOffset = 14;
inline constexpr std::size_t kPixelBitsOffset = 16;
inline constexpr std::size_t kDescriptorOffset = 17;

inline constexpr std::uint8_t kColourMapped = 1;
inline constexpr std::uint8_t kTrueColour = 2;
inline constexpr std::uint8_t kGrey = 3;
// Added to an image type for its run-length coded kind.
inline constexpr std::uint8_t kRunLengthCoded = 8;

inline constexpr std::uint8_t kAlphaBitsMask = 0x0F;
inline constexpr std::uint8_t kRightToLeft = 0x10;
inline constexpr std::uint8_t kTopRowFirst = 0x20;
// The obsolete interleaving bits; no picture of the game sets them.
inline constexpr std::uint8_t kInterleaveMask = 0xC0;

inline constexpr std::uint8_t kRunPacket = 0x80;
inline constexpr std::uint8_t kPacketCountMask = 0x7F;
} // namespace tga

struct TgaPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // width * height pixels as 0xAARRGGBB, the top row first, each row from left to right.
    std::vector<std::uint32_t> pixels;
};

// Whether `data` starts with a header this reader takes: a known image type with a bit depth and
// a colour map that fit it. TGA has no mark, so this is a good guess, not a promise.
bool LooksLikeTga(ByteSpan data);

// Reads a TGA picture: true-colour at 16 (5-5-5 and an attribute bit, alpha only when the
// descriptor counts alpha bits), 24 (opaque) and 32 bits (with its alpha), 8-bit grey, and
// 8-bit colour-mapped with map entries of 15, 16, 24 or 32 bits; each plain or run-length coded.
// Throws FormatError for an image type or depth it does not read (PictureType), a width or
// height of 0 (PictureEmpty), a side above `largestSide` (PictureTooLarge, before any pixel is
// read or any memory taken), a packet that runs past the last pixel (PixelsPastEnd), a
// pixel value outside the colour map (PictureColourIndex), and a file that ends early (EndsEarly).
TgaPicture ReadTga(ByteSpan data, std::uint32_t largestSide, const std::string& fileName = "picture");

} // namespace velmaro::formats
