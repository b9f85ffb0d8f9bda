#pragma once
// Models of the game's format (.4ds, version 29) with frames and meshes, written field by field:
// for the sample game's cars, the 3D preview's tests and the fuzz seeds. The writer puts down what
// it is given, whatever the game would make of it, so that a test can also write a damaged model
// (a face index beyond the vertices, a parent that comes later, raw bytes of any frame body).
// Standard library only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmaro::sample {

struct ModelWriterMaterial {
    std::uint32_t flags = 0x00040000; // a diffuse map
    std::array<float, 3> ambient{1, 1, 1};
    std::array<float, 3> diffuse{1, 1, 1};
    std::array<float, 3> emissive{0, 0, 0};
    float opacity = 1;
    std::string diffuseTexture; // always written, as the game always reads it
    std::string alphaTexture;   // written when not empty (the flags must ask for it)
};

struct ModelWriterVertex {
    std::array<float, 3> position{};
    std::array<float, 3> normal{0, 1, 0};
    float u = 0;
    float v = 0;
};

struct ModelWriterFaceGroup {
    std::vector<std::array<std::uint16_t, 3>> faces;
    std::uint16_t material = 1; // 1-based, 0 for none
};

struct ModelWriterLod {
    float distance = 0;
    std::vector<ModelWriterVertex> vertices;
    // Written as a LOD that reuses LOD 0's positions and normals: the vertex count 0xFFFF, then only
    // u and v of each vertex (one for each of LOD 0's, for a model the game would take).
    bool sharedVertices = false;
    std::vector<ModelWriterFaceGroup> groups;
};

struct ModelWriterFrame {
    std::uint8_t type = 1;       // 1 visual, 6 dummy, ...
    std::uint8_t visualType = 0; // frame type 1 only; 0 a standard mesh
    std::array<std::uint8_t, 2> renderFlags{0x00, 0x2A};
    std::uint16_t parent = 0; // 1-based frame number, 0 for the root
    std::array<float, 3> position{0, 0, 0};
    std::array<float, 3> scale{1, 1, 1};
    std::array<float, 4> rotation{1, 0, 0, 0}; // w, x, y, z
    std::uint8_t culling = 0x09;
    std::string name = "frame";
    std::string parameters;
    // Visual types 0 to 5: the mesh. `instance` (a frame number) writes an instance and no LODs.
    std::uint16_t instance = 0;
    std::vector<ModelWriterLod> lods;
    // Written as they are after the header (after the mesh for a visual with one): a dummy's box,
    // a lens flare, a target, skin or morph blocks, or anything a test wants there.
    std::vector<std::uint8_t> body;
};

struct ModelWriterModel {
    std::vector<ModelWriterMaterial> materials;
    std::vector<ModelWriterFrame> frames;
    bool animationFlag = true; // the final byte; real files often end without it
};

std::vector<std::uint8_t> WriteModel(const ModelWriterModel& model);

// A dummy frame's body: its box, minimum and maximum corner.
std::vector<std::uint8_t> DummyBox(std::array<float, 3> minimum, std::array<float, 3> maximum);

// A cube of side `side` around the origin, one material with `texture` (flags as given). Each of
// its six faces is two triangles with the whole picture on it, upright as seen from outside the
// cube with y up (the top face: its picture's top towards +z); the faces wind as the game's do.
// The order of the faces: +z (front), -z (back), +x (right), -x (left), +y (top), -y (bottom), each
// with 4 vertices of its own (v0 top-left, v1 top-right, v2 bottom-right, v3 bottom-left).
ModelWriterFrame CubeFrame(float side, std::uint16_t material = 1);
ModelWriterModel CubeModel(const std::string& texture, float side = 2);

// A toy car for the sample game and the window's tests: a body, a cabin with glass, four wheels
// (instances of one wheel mesh) under dummies, a collision box and a light glow quad, facing +z
// with its wheels on the ground; about 4.4 m long. Materials: `paint` (textured), glass
// (translucent), tyres (`tyre`, textured), chrome (a plain colour).
ModelWriterModel ToyCarModel(const std::string& paint, const std::string& tyre);

} // namespace velmaro::sample
