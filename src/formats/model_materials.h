#pragma once
// The material section of a .4ds model (model.h), read one way for both of the formats library's
// model readers: the texture list (model.cpp) and the preview's meshes (model_mesh.cpp). Not part
// of the library's interface.

#include "bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmaro::formats {

struct MaterialRecord {
    std::uint32_t flags = 0;
    // Ambient, diffuse and emissive colour (red, green, blue each), then the opacity.
    std::array<float, 10> colours{};
    std::string environment; // only with kEnvironmentMap
    std::string diffuse;
    std::string alpha; // only where the game reads one
    // The animation block's frame counts; 0 without the block.
    unsigned diffuseFrames = 0;
    unsigned environmentFrames = 0;
};

struct MaterialSection {
    std::vector<MaterialRecord> records; // material k is records[k - 1]
    std::size_t end = 0;                 // the offset of the frame section
};

// Reads the header and every material record, and checks that the frame section's count and
// first frame type follow where the records end. Throws the FormatErrors ReadModelTextures
// documents.
MaterialSection ReadMaterialSection(const ByteReader& reader);

} // namespace velmaro::formats
