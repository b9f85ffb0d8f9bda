#pragma once
// A game model, models\*.4ds (version 29), as the 3D preview draws it: the materials, every frame
// with its place in space, and the triangles of each mesh's most detailed level of detail.
//
// After the materials (model.h) comes the frame section:
//   u16    frame count N, then N frames, then (in most files) a u8 animation flag
// A frame, numbered 1 ... N in file order; every field that points at a frame holds such a number,
// 0 for none:
//   u8     frame type, 1 to 17
//   u8, 2 x u8   visual type (0 to 8) and render flags           frame type 1 only
//   u16    parent, an earlier frame or 0
//   vec3 position, vec3 scale, quat rotation (w, x, y, z), u8 culling flags, name, parameters
//   ...    the body of its type: a mesh (visual types 0 to 5), a lens flare (visual 6), a sector
//          (type 5), a dummy box (6), a target (7), a joint (10), an occluder (12)
// A mesh:
//   u16    instance: 0, or an earlier frame whose geometry this one draws (then the mesh ends)
//   u8     LOD count, then each LOD, the most detailed first:
//            f32 distance, u16 vertex count V, V x 32-byte vertices (position, normal, u, v),
//            u8 face group count, each: u16 face count F, F x 3 x u16 indices (0-based), u16
//            material (1-based, 0 for none)
// Skinned and morphed meshes (visual types 2, 3, 5) carry blocks after the mesh that are walked
// and not kept; a billboard (4) carries 5 bytes more, also after an instance.
//
// y is up, +x right, +z forward (cars face +z), metres. A frame's place in its parent's space is
// position + R · (scale ⊙ p); R is the transpose of the usual matrix of the stored quaternion.

#include "bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmaro::formats {

namespace mesh {
inline constexpr std::uint8_t kFrameVisual = 1;
inline constexpr std::uint8_t kFrameSector = 5;
inline constexpr std::uint8_t kFrameDummy = 6;
inline constexpr std::uint8_t kFrameTarget = 7;
inline constexpr std::uint8_t kFrameJoint = 10;
inline constexpr std::uint8_t kFrameOccluder = 12;

inline constexpr std::uint8_t kVisualStandard = 0;
inline constexpr std::uint8_t kVisualSingleMesh = 2;  // skinned
inline constexpr std::uint8_t kVisualSingleMorph = 3; // skinned and morphed
inline constexpr std::uint8_t kVisualBillboard = 4;
inline constexpr std::uint8_t kVisualMorph = 5;
inline constexpr std::uint8_t kVisualLensFlare = 6;

inline constexpr std::uint8_t kCullingEnabled = 0x01;  // the frame is drawn
inline constexpr std::uint32_t kTwoSided = 0x10000000; // material flag: no back-face culling

// Limits checked before anything is allocated. Real files hold at most 1,171 frames; a car's
// LOD 0 meshes hold at most some tens of thousands of triangles, a mission scene a few hundred
// thousand. A preview of a car needs no more than these.
inline constexpr std::size_t kMaxFrames = 4096;
inline constexpr std::size_t kMaxLods = 8;
inline constexpr std::size_t kMaxVertices = 65534;       // in one LOD: a u16 count, 0xFFFF is a mark
inline constexpr std::size_t kMaxModelVertices = 500000; // LOD 0 of every mesh together
inline constexpr std::size_t kMaxModelTriangles = 500000;
} // namespace mesh

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct MeshMaterial {
    std::uint32_t flags = 0; // model.h's flags; mesh::kTwoSided
    Vec3 ambient;
    Vec3 diffuse; // 0.0 to 1.0 each
    Vec3 emissive;
    float opacity = 1;          // 1 is opaque
    std::string diffuseTexture; // as stored; empty for none
    std::string alphaTexture;   // only where the record holds one
};

struct MeshVertex {
    Vec3 position; // in the frame's own space
    Vec3 normal;   // as stored: may be of any length, even 0
    float u = 0;   // (0, 0) is the picture's top-left corner, v grows downwards; may be NaN
    float v = 0;
};

struct FaceGroup {
    std::vector<std::array<std::uint16_t, 3>> faces; // 0-based indices into the mesh's vertices
    std::uint16_t material = 0;                      // 1-based into ModelMesh::materials; 0 for none
};

// LOD 0 of a mesh.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<FaceGroup> groups;
};

struct ModelFrame {
    std::uint8_t type = 0;
    std::uint8_t visualType = 0; // frame type 1 only
    std::size_t parent = 0;      // 1-based frame number, 0 for the root
    Vec3 position;
    Vec3 scale{1, 1, 1};
    std::array<float, 4> rotation{1, 0, 0, 0}; // w, x, y, z as stored (not normalised)
    std::uint8_t culling = 0;
    std::string name;
    std::string parameters;
    // The index into ModelMesh::meshes this frame draws (its own, or an instance's source), -1 for
    // a frame without a mesh.
    int mesh = -1;
    bool instance = false;
};

struct ModelMesh {
    std::vector<MeshMaterial> materials;
    std::vector<ModelFrame> frames; // frame k is frames[k - 1]
    std::vector<Mesh> meshes;
    std::size_t triangleCount = 0; // in LOD 0 of every mesh, once per mesh however often drawn
};

// A frame's place in space as a 3 × 4 matrix for column vectors: p' = M · (p, 1).
struct Transform {
    std::array<std::array<float, 4>, 3> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    Vec3 apply(const Vec3& p) const;
    // The rotation and scale part only, for directions.
    Vec3 applyToDirection(const Vec3& d) const;
    // this · other
    Transform then(const Transform& other) const;
};

// T · R · S of the frame's position, rotation (normalised first) and scale.
Transform LocalTransform(const ModelFrame& frame);
// World(frame) = World(parent) · Local(frame) for every frame, in the order of model.frames.
std::vector<Transform> WorldTransforms(const ModelMesh& model);

// Reads the materials and every frame of a .4ds model. Throws FormatError, naming the offset,
// for everything ReadModelTextures refuses, and for: a frame type or visual type whose layout is
// not known (UnknownFrame, VisualType), a field that runs past the end of the file (EndsEarly; only
// the two short ends real files have are taken: a missing final animation flag, or that and the
// high byte of the last face group's material), a parent or instance that is not an earlier frame
// (FrameReference), an instance of a frame without geometry (MeshInstance), a target link beyond
// the last frame (FrameReference), a LOD 0 that reuses another's vertices (SharedVertices), a face
// index beyond the vertices (FaceIndex), a material number beyond the materials (MaterialNumber),
// a morph region flag other than 1 (MorphRegion), skin counts that do not add up to the vertices
// (SkinCounts), a position, scale, rotation or vertex position that is not a finite number or a
// rotation of length 0 (NotFinite), and a model beyond the mesh:: limits (ModelTooLarge), checked
// before the memory is taken.
ModelMesh ReadModelMesh(ByteSpan data, const std::string& fileName = "model");

} // namespace velmaro::formats
