#pragma once
// Small .4ds models written field by field, for the model reader's tests and the fuzz seeds.
// The writer puts down exactly the fields a material lists, whatever its flags say, so that a
// test can also write what the game would read differently. Standard library only.

#include "formats/bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmaro::test_support {

struct ModelMaterial {
    std::uint32_t flags = 0;
    std::optional<std::string> environment; // written with a reflection ratio before it
    std::string diffuse;                    // always written, as the game always reads it
    std::optional<std::string> alpha;
    // The animation block's two frame counts: the diffuse (and alpha) map's, the environment map's.
    std::optional<std::array<std::uint8_t, 2>> frames;
};

// A frame count of 1 and the first frame's type (1, a visual) and visual type (0).
inline const formats::Bytes kModelFrameSection = {0x01, 0x00, 0x01, 0x00};

inline void AppendModelName(formats::Bytes& data, const std::string& name)
{
    if (name.size() > 255)
        throw std::length_error("a model name holds at most 255 bytes");
    data.push_back(static_cast<std::uint8_t>(name.size()));
    data.insert(data.end(), name.begin(), name.end());
}

inline void AppendModelU32(formats::Bytes& data, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        data.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The header (version 29 unless told otherwise, the materials' count), the materials, then `after`.
inline formats::Bytes ModelBytes(const std::vector<ModelMaterial>& materials,
                                 const formats::Bytes& after = kModelFrameSection, std::uint16_t version = 29)
{
    formats::Bytes data = {0x34, 0x44, 0x53, 0x00};
    data.push_back(static_cast<std::uint8_t>(version));
    data.push_back(static_cast<std::uint8_t>(version >> 8));
    // A time stamp of 2002 (Windows FILETIME), never read.
    AppendModelU32(data, 0x2C6A8000);
    AppendModelU32(data, 0x01C1F1A8);
    data.push_back(static_cast<std::uint8_t>(materials.size()));
    data.push_back(static_cast<std::uint8_t>(materials.size() >> 8));
    constexpr std::uint32_t kOne = 0x3F800000; // 1.0F
    for (const ModelMaterial& material : materials) {
        AppendModelU32(data, material.flags);
        for (int colour = 0; colour < 10; ++colour) // three colours of three floats, the opacity
            AppendModelU32(data, kOne);
        if (material.environment) {
            AppendModelU32(data, 0x3F000000); // ratio 0.5
            AppendModelName(data, *material.environment);
        }
        AppendModelName(data, material.diffuse);
        if (material.alpha)
            AppendModelName(data, *material.alpha);
        if (material.frames) {
            data.push_back((*material.frames)[0]);
            data.push_back((*material.frames)[1]);
            AppendModelU32(data, 0);   // diffuse start/loop
            AppendModelU32(data, 100); // diffuse frame time, ms
            AppendModelU32(data, 0);   // environment start/loop
            AppendModelU32(data, 0);   // environment frame time
        }
    }
    data.insert(data.end(), after.begin(), after.end());
    return data;
}

} // namespace velmaro::test_support
