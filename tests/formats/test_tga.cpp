/*
 * Checks the TGA reader and its format guess against pictures built byte by byte in the test
 * itself. `Tga` lays out a file from a `Layout`, whose defaults describe a 2 x 2 uncompressed
 * 24-bit true-colour picture stored bottom row first, and `Rle` turns a layout into its
 * run-length-coded kind. One table test reads each kind of picture and expects 32-bit pixels
 * listed top row first. A second expects each damaged or unsupported file to be refused with its
 * own fault, and a third checks that the guess refuses headers the reader would refuse.
 */
#include "formats/tga.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace velmaro::formats;
using Pixels = std::vector<std::uint32_t>;

namespace {

// Largest side passed to `ReadTga`; the fault cases probe both this value and one above it.
constexpr std::uint16_t kLimit = 2048;

// Expected pixels hold alpha in the top byte, then red, green and blue, so every opaque colour
// starts with 0xFF.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// 24-bit colours as stored: blue, green, red.
const Bytes kRed24 = {0x00, 0x00, 0xFF};
const Bytes kGreen24 = {0x00, 0xFF, 0x00};
const Bytes kBlue24 = {0xFF, 0x00, 0x00};
const Bytes kWhite24 = {0xFF, 0xFF, 0xFF};

// Descriptor flag that makes the first stored row the top one; without it the first stored row is
// the bottom one.
constexpr std::uint8_t kTopFirst = tga::kTopRowFirst;

// Header fields of one test picture; each case sets only the fields it changes through designated
// initialisers.
struct Layout {
    std::uint8_t type = tga::kTrueColour;
    std::uint16_t width = 2;
    std::uint16_t height = 2;
    // Bits per stored pixel; for colour-mapped pictures this is the width of each index.
    std::uint8_t bits = 24;
    // The low four bits give the alpha bits per pixel, 0x10 stores each row right to left and
    // kTopFirst stores the top row first, as the cases below use them.
    std::uint8_t descriptor = 0;
    // Its length is cast into the header's first byte, so an id must stay under 256 bytes to be
    // counted right.
    std::string_view id = {};
    // A colour map of `mapLength` entries of `mapBits` each, whose first entry stands for `mapFirst`.
    Bytes map = {};
    std::uint16_t mapLength = 0;
    std::uint8_t mapBits = 0;
    std::uint16_t mapFirst = 0;
    // Appends the 26-byte TGA 2.0 footer after the pixels.
    bool footer = false;
};

// Concatenates byte strings in order, so pixel data and packets can be spelled colour by colour.
Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Writes header, id, colour map and then `pixels` exactly as given, so cases can pass raw pixels
// or run-length packets alike. Nothing is checked against the header, which lets the fault cases
// build files that contradict it.
Bytes Tga(const Layout& layout, const Bytes& pixels)
{
    // Header numbers are little-endian: a width of 300 (0x12C) is written as 0x2C then 0x01.
    const auto lo = [](unsigned value) { return static_cast<std::uint8_t>(value & 0xFF); };
    const auto hi = [](unsigned value) { return static_cast<std::uint8_t>(value >> 8); };
    // The colour-map type byte is 1 whenever an entry size is set, even for true colour, so a map
    // can sit beside true-colour pixels. The four zero bytes are the x and y origin.
    Bytes bytes = {static_cast<std::uint8_t>(layout.id.size()),
                   static_cast<std::uint8_t>(layout.mapBits != 0 ? 1 : 0),
                   layout.type,
                   lo(layout.mapFirst),
                   hi(layout.mapFirst),
                   lo(layout.mapLength),
                   hi(layout.mapLength),
                   layout.mapBits,
                   0,
                   0,
                   0,
                   0,
                   lo(layout.width),
                   hi(layout.width),
                   lo(layout.height),
                   hi(layout.height),
                   layout.bits,
                   layout.descriptor};
    bytes.insert(bytes.end(), layout.id.begin(), layout.id.end());
    bytes.insert(bytes.end(), layout.map.begin(), layout.map.end());
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    if (layout.footer) {
        // The footer's two 4-byte offsets are zero, so no extension or developer area is claimed;
        // the 18-byte signature includes its closing NUL.
        bytes.resize(bytes.size() + 8, 0);
        constexpr std::string_view kSignature("TRUEVISION-XFILE.\0", 18);
        bytes.insert(bytes.end(), kSignature.begin(), kSignature.end());
    }
    return bytes;
}

// Sets the run-length flag on the image type and leaves every other field as the case gave it.
Layout Rle(Layout layout)
{
    layout.type |= tga::kRunLengthCoded;
    return layout;
}

// The four colours of the 2 x 2 pictures below, bottom row first as TGA stores them by default.
const Bytes kFourColours = Join({kRed24, kGreen24, kBlue24, kWhite24});

// Returns the fault the reader throws for `bytes`. A file that reads marks the test failed through
// ADD_FAILURE, so the value returned after it cannot let a case pass unnoticed.
FormatFault FaultOf(const Bytes& bytes)
{
    try {
        (void)ReadTga(bytes, kLimit);
    } catch (const FormatError& error) {
        return error.fault();
    }
    ADD_FAILURE() << "read without a fault";
    return FormatFault::EndsEarly;
}

} // namespace

// Expected pixels are listed top row first, left to right, whatever order the file stores.
// kFourColours stored bottom row first puts red and green in the bottom row and blue and white in
// the top, so the default reading is blue, white, red, green.
TEST(Tga, EveryKindReadsToItsPixelsTopRowFirst)
{
    // Worked 16-bit cases: 0x7C00 has all five red bits set and reads as kRed. 0x83E0 has the top
    // bit and all green bits set and reads as opaque kGreen when the descriptor gives one alpha
    // bit, while 0x7C00 with its top bit clear then reads as 0x00FF0000. 0x4210 holds 16 in each
    // five-bit channel and reads as 0x84 per channel, not the 0x80 a plain shift by three would
    // give.
    const struct {
        const char* what;
        Bytes bytes;
        std::uint32_t width;
        std::uint32_t height;
        // Worked run-length case: packet byte 0x83 has its top bit set, so the one colour after it
        // repeats (0x83 & 0x7F) + 1 = 4 times; 0x01 has it clear and is followed by 2 literal
        // colours. In a 3 x 2 picture the run fills one row and one pixel of the next, so packets
        // need not stop at row ends. In the 15-bit mapped case, values 4 and 5 pick the first and
        // second entries because the map starts at entry 4.
        Pixels pixels;
    } cases[] = {
        {"24 bits, bottom row first", Tga({}, kFourColours), 2, 2, {kBlue, kWhite, kRed, kGreen}},
        {"24 bits, top row first", Tga({.descriptor = kTopFirst}, kFourColours), 2, 2, {kRed, kGreen, kBlue, kWhite}},
        {"right to left",
         Tga({.width = 3, .height = 1, .descriptor = 0x10}, Join({kRed24, kGreen24, kBlue24})),
         3,
         1,
         {kBlue, kGreen, kRed}},
        {"an id field is skipped", Tga({.id = "body texture"}, kFourColours), 2, 2, {kBlue, kWhite, kRed, kGreen}},
        {"the 2.0 footer changes nothing", Tga({.footer = true}, kFourColours), 2, 2, {kBlue, kWhite, kRed, kGreen}},
        {"a colour map beside true colour is skipped",
         Tga({.map = Join({kWhite24, kWhite24}), .mapLength = 2, .mapBits = 24}, kFourColours),
         2,
         2,
         {kBlue, kWhite, kRed, kGreen}},
        {"32 bits keep their alpha",
         Tga({.height = 1, .bits = 32, .descriptor = 0x28}, {0x10, 0x20, 0x30, 0x40, 0x01, 0x02, 0x03, 0x00}),
         2,
         1,
         {0x40302010, 0x00030201}},
        {"32 bits without alpha bits are opaque whatever their fourth byte",
         Tga({.height = 1, .bits = 32, .descriptor = 0x20}, {0x10, 0x20, 0x30, 0x40, 0x01, 0x02, 0x03, 0x00}),
         2,
         1,
         {0xFF302010, 0xFF030201}},
        {"16 bits without alpha bits are opaque whatever the attribute bit",
         Tga({.height = 1, .bits = 16}, {0x00, 0x7C, 0x1F, 0x80}),
         2,
         1,
         {kRed, kBlue}},
        {"16 bits with an alpha bit",
         Tga({.height = 1, .bits = 16, .descriptor = 0x01}, {0x00, 0x7C, 0xE0, 0x83}),
         2,
         1,
         {0x00FF0000, kGreen}},
        {"16 bits spread 5 bits over 8", Tga({.width = 1, .height = 1, .bits = 16}, {0x10, 0x42}), 1, 1, {0xFF848484}},
        {"grey",
         Tga({.type = tga::kGrey, .width = 3, .height = 1, .bits = 8}, {0x00, 0x80, 0xFF}),
         3,
         1,
         {0xFF000000, 0xFF808080, kWhite}},
        {"colour-mapped, 24-bit entries",
         Tga({.type = tga::kColourMapped,
              .bits = 8,
              .descriptor = kTopFirst,
              .map = Join({kRed24, kBlue24}),
              .mapLength = 2,
              .mapBits = 24},
             {1, 0, 0, 1}),
         2,
         2,
         {kBlue, kRed, kRed, kBlue}},
        {"colour-mapped, 32-bit entries with their alpha",
         Tga({.type = tga::kColourMapped,
              .width = 1,
              .height = 1,
              .bits = 8,
              .descriptor = 0x08,
              .map = {1, 2, 3, 4},
              .mapLength = 1,
              .mapBits = 32},
             {0}),
         1,
         1,
         {0x04030201}},
        // Run (4 red, on into the second row), then raw (green, blue).
        {"run-length coded, top row first",
         Tga(Rle({.width = 3, .descriptor = kTopFirst}), Join({{0x83}, kRed24, {0x01}, kGreen24, kBlue24})),
         3,
         2,
         {kRed, kRed, kRed, kRed, kGreen, kBlue}},
        {"run-length coded, bottom row first",
         Tga(Rle({.width = 3}), Join({{0x83}, kRed24, {0x01}, kGreen24, kBlue24})),
         3,
         2,
         {kRed, kGreen, kBlue, kRed, kRed, kRed}},
        {"run-length coded, a raw packet over a row end and a footer",
         Tga(Rle({.footer = true}), Join({{0x02}, kRed24, kGreen24, kBlue24, {0x80}, kWhite24})),
         2,
         2,
         {kBlue, kWhite, kRed, kGreen}},
        {"run-length coded, 32 bits",
         Tga(Rle({.height = 1, .bits = 32, .descriptor = 0x08}), {0x81, 0x10, 0x20, 0x30, 0x80}),
         2,
         1,
         {0x80302010, 0x80302010}},
        {"run-length coded grey",
         Tga(Rle({.type = tga::kGrey, .width = 3, .height = 1, .bits = 8}), {0x82, 0x40}),
         3,
         1,
         {0xFF404040, 0xFF404040, 0xFF404040}},
        // 15-bit entries for the values 4 and 5: red and green.
        {"run-length coded, colour-mapped from entry 4, 15-bit entries",
         Tga(Rle({.type = tga::kColourMapped,
                  .width = 3,
                  .height = 1,
                  .bits = 8,
                  .map = {0x00, 0x7C, 0xE0, 0x83},
                  .mapLength = 2,
                  .mapBits = 15,
                  .mapFirst = 4}),
             {0x81, 0x05, 0x00, 0x04}),
         3,
         1,
         {kGreen, kGreen, kRed}},
    };
    // Every case must also pass the guess, so it has to accept ids, footers, maps beside true
    // colour and the coded kinds.
    for (const auto& c : cases) {
        EXPECT_TRUE(LooksLikeTga(c.bytes)) << c.what;
        const TgaPicture picture = ReadTga(c.bytes, kLimit);
        EXPECT_EQ(picture.width, c.width) << c.what;
        EXPECT_EQ(picture.height, c.height) << c.what;
        // Comparing whole vectors checks the pixel count as well as order and alpha.
        EXPECT_EQ(picture.pixels, c.pixels) << c.what;
    }
}

// Each case damages one thing and expects its specific fault, so the order of the reader's checks
// matters. The 60000 x 60000 files carry no pixels yet must fail as too large rather than as cut
// off, so the size is judged from the header before any pixel is read.
TEST(Tga, DamagedCutOffAndUnknownPicturesAreRefusedWithTheirFault)
{
    // `rle` is a 2 x 2 coded picture holding a single run of four reds, so dropping its last byte
    // cuts the run's colour.
    const Bytes good = Tga({}, kFourColours);
    const Bytes rle = Tga(Rle({}), Join({{0x83}, kRed24}));
    // The map holds red and blue as entries 1 and 2, since it starts at entry 1, so index values 0
    // and 3 fall outside it.
    const auto mapped = [](const Bytes& pixels) {
        return Tga({.type = tga::kColourMapped,
                    .bits = 8,
                    .map = Join({kRed24, kBlue24}),
                    .mapLength = 2,
                    .mapBits = 24,
                    .mapFirst = 1},
                   pixels);
    };
    // Worked bounds: a run byte of 0x84 covers 5 pixels where 2 x 2 has 4, and raw packets of 1
    // and 2 pixels give 3 in a 2 x 1 picture, both PixelsPastEnd. Two full runs of 0xFF give 2 x
    // 128 = 256 pixels where 300 are needed, which is EndsEarly. A width equal to kLimit passes
    // the size check and then fails only for its missing pixels, so the limit itself is allowed.
    const struct {
        const char* what;
        Bytes bytes;
        FormatFault fault;
    } cases[] = {
        {"header cut off", Bytes(good.begin(), good.begin() + 17), FormatFault::EndsEarly},
        {"pixels cut off", Bytes(good.begin(), good.end() - 1), FormatFault::EndsEarly},
        {"id field cut off", Tga({.id = "id"}, {}), FormatFault::EndsEarly},
        {"colour map cut off", Tga({.mapLength = 200, .mapBits = 24}, kFourColours), FormatFault::EndsEarly},
        {"run-length coded, cut inside a run", Bytes(rle.begin(), rle.end() - 1), FormatFault::EndsEarly},
        {"run-length coded, cut inside a raw packet", Tga(Rle({}), Join({{0x03}, kRed24, kGreen24})),
         FormatFault::EndsEarly},
        {"run-length coded, packets end before the pixels",
         Tga(Rle({.width = 300, .height = 1}), Join({{0xFF}, kRed24, {0xFF}, kRed24})), FormatFault::EndsEarly},
        {"a run past the last pixel", Tga(Rle({}), Join({{0x84}, kRed24})), FormatFault::PixelsPastEnd},
        {"a raw packet past the last pixel", Tga(Rle({.height = 1}), Join({{0x00}, kRed24, {0x01}, kGreen24, kBlue24})),
         FormatFault::PixelsPastEnd},
        {"60000 x 60000", Tga({.width = 60000, .height = 60000}, {}), FormatFault::PictureTooLarge},
        {"60000 x 60000, run-length coded", Tga(Rle({.width = 60000, .height = 60000}), {}),
         FormatFault::PictureTooLarge},
        {"one pixel wider than the limit", Tga({.width = kLimit + 1U, .height = 1}, {}), FormatFault::PictureTooLarge},
        {"as wide as the limit", Tga({.width = kLimit, .height = 1}, {}), FormatFault::EndsEarly},
        {"no width", Tga({.width = 0}, {}), FormatFault::PictureEmpty},
        {"no height", Tga({.height = 0}, {}), FormatFault::PictureEmpty},
        {"no image data (type 0)", Tga({.type = 0}, kFourColours), FormatFault::PictureType},
        {"Huffman coded (type 32)", Tga({.type = 32}, kFourColours), FormatFault::PictureType},
        {"true colour at 8 bits", Tga({.bits = 8}, kFourColours), FormatFault::PictureType},
        {"grey at 16 bits", Tga({.type = tga::kGrey, .bits = 16}, kFourColours), FormatFault::PictureType},
        {"colour-mapped without a map", Tga({.type = tga::kColourMapped, .bits = 8}, {0, 0, 0, 0}),
         FormatFault::PictureType},
        {"a value below the map's first entry", mapped({1, 2, 0, 1}), FormatFault::PictureColourIndex},
        {"a value past the map's last entry", mapped({1, 2, 3, 1}), FormatFault::PictureColourIndex},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaultOf(c.bytes), c.fault) << c.what;
}

// The guess sees only the header: exactly kHeaderSize bytes of a good file are enough, and one
// byte less is not. A true-colour header at 8 bits, which the reader refuses as PictureType, and
// an interleaved one with descriptor 0x40 are both refused.
TEST(Tga, TheGuessTakesOnlyHeadersTheReaderTakes)
{
    const Bytes good = Tga({}, kFourColours);
    EXPECT_TRUE(LooksLikeTga(Bytes(good.begin(), good.begin() + tga::kHeaderSize)));
    EXPECT_FALSE(LooksLikeTga(Bytes(good.begin(), good.begin() + tga::kHeaderSize - 1)));
    EXPECT_FALSE(LooksLikeTga(Tga({.bits = 8}, {})));
    EXPECT_FALSE(LooksLikeTga(Tga({.descriptor = 0x40}, kFourColours))) << "interleaved";
    // Both arrays are longer than the 18-byte header `Tga` writes, so they are refused for their
    // contents, not their length.
    const Bytes bmp = {'B', 'M', 0x46, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0, 0, 0, 2, 0, 0, 0};
    const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R', 0, 0, 0, 2};
    EXPECT_FALSE(LooksLikeTga(bmp));
    EXPECT_FALSE(LooksLikeTga(png));
}
