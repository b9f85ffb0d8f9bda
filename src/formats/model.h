#pragma once
// A game model, models\*.4ds (version 29): the texture files its materials name.
//
//   0     4 bytes  the mark "4DS" and a NUL
//   4     u16      version, 29 (the game refuses every other one)
//   6     u64      time stamp (Windows FILETIME), never interpreted
//   14    u16      material count M
//   16    M material records, 45 to 834 bytes each, one after the other without padding
//   ...   the frame section: u16 frame count, then the first frame, which starts with its type
//
// A material record, fields in file order:
//   u32    flags
//   40     ambient, diffuse and emissive colour (3 x f32 each), opacity (f32)
//   f32    reflection ratio                 only with kEnvironmentMap
//   name   environment texture              only with kEnvironmentMap
//   name   diffuse texture                  always: stored even when kDiffuseMap is clear
//   name   alpha texture                    only with kAlphaMap, a diffuse name and none of
//                                           kAdditive, kColourKey, kAlphaFromDiffuse
//   18     animation block                  only with kAnimatedDiffuse, whatever the other flags
// A name is one length byte n and n bytes, no terminator; n = 0 means "no texture".
//
// Only these flags change the layout; the reader reads nothing of the model beyond the first
// frame's type, which tells whether the materials were read where the game reads them.

#include "bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmaro::formats {

namespace model {
inline constexpr std::array<std::uint8_t, 4> kMark = {0x34, 0x44, 0x53, 0x00};
inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::uint16_t kVersion = 29;
inline constexpr std::size_t kMaterialCountOffset = 14;
inline constexpr std::size_t kHeaderSize = 16;

inline constexpr std::size_t kFlagsSize = 4;
inline constexpr std::size_t kColoursSize = 40;
inline constexpr std::size_t kReflectionRatioSize = 4;
// Flags, colours and the length byte of the diffuse name.
inline constexpr std::size_t kMinMaterialSize = kFlagsSize + kColoursSize + 1;
inline constexpr std::size_t kMaxNameSize = 1 + 255;

inline constexpr std::uint32_t kDiffuseMap = 0x00040000;     // no effect on the layout
inline constexpr std::uint32_t kEnvironmentMap = 0x00080000; // adds the ratio and the environment name
inline constexpr std::uint32_t kAlphaFromDiffuse = 0x01000000;
inline constexpr std::uint32_t kAnimatedAlpha = 0x02000000; // only together with kAnimatedDiffuse
inline constexpr std::uint32_t kAnimatedDiffuse = 0x04000000;
inline constexpr std::uint32_t kColourKey = 0x20000000;
inline constexpr std::uint32_t kAlphaMap = 0x40000000;
inline constexpr std::uint32_t kAdditive = 0x80000000;

// The animation block: two frame counts of one byte each, then four u32 settings never read here.
inline constexpr std::size_t kAnimationBlockSize = 18;
inline constexpr std::size_t kDiffuseFramesOffset = 0; // the alpha map's too, with kAnimatedAlpha
inline constexpr std::size_t kEnvironmentFramesOffset = 1;
// The game writes the frame number as two digits into the name: frames 00 to 99.
inline constexpr unsigned kMaxFrames = 100;
// The frame name is written over the 6th to 4th characters from the end ("XRSPY00.BMP").
inline constexpr std::size_t kMinAnimatedNameLength = 6;
// The most a material can take: every optional field, every name 255 bytes long.
inline constexpr std::size_t kMaxMaterialSize =
    kFlagsSize + kColoursSize + kReflectionRatioSize + 3 * kMaxNameSize + kAnimationBlockSize;

// The frame section after the materials: u16 frame count, then the first frame's type byte.
inline constexpr std::size_t kFrameTypeOffset = 2;
inline constexpr std::uint8_t kFirstFrameType = 1;
inline constexpr std::uint8_t kLastFrameType = 17;
} // namespace model

struct ModelTextures {
    // The texture files the game loads for the model, each once, in the order the materials
    // first name them, spelt as stored. Names compare without regard to A-Z case, as the game
    // finds them in maps\ whatever their case: the first spelling is the one kept. An animated
    // texture is listed as the frame files the game derives from its stored name.
    std::vector<std::string> names;
    std::size_t materialCount = 0;
    // The offset of the frame section, right after the last material.
    std::size_t materialsEnd = 0;
};

// Reads the materials of a .4ds model. Throws FormatError for a wrong mark or version, a material
// count the file cannot hold, a field or name that runs past the end, a texture name that cannot
// be a file name of the game (bytes below 0x20 or from 0x80 up, \ / : * ? " < > |, "." and ".."),
// an animated texture of more than 100 frames, and fewer than 3 bytes or a first frame type outside
// 1 to 17 after the materials.
ModelTextures ReadModelTextures(ByteSpan data, const std::string& fileName = "model");

// How many of the first bytes of a model file of `fileSize` bytes ReadModelTextures can need: the
// header, every material at its longest and the frame section's first bytes, never more than the
// file holds. `header` is the file's first kHeaderSize bytes (all of a shorter file). Throws the
// FormatError ReadModelTextures gives for a file shorter than the header, a wrong mark or version,
// or a material count the file cannot hold, so that a file that is no model, or lies about its
// materials, is refused on its header alone.
std::size_t ModelReadSize(ByteSpan header, std::size_t fileSize, const std::string& fileName = "model");

} // namespace velmaro::formats
