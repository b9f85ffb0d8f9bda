/*
 * Checks the mesh reader and the frame transforms. Each model is written by WriteModel from
 * ModelWriter values, such as CubeModel, CubeFrame, ToyCarModel or raw frame bodies built with
 * Body, Skin and Morph, and then read back with ReadModelMesh. Offsets inside a frame are
 * constants summed from the frame header's layout. FrameStart finds where frame k begins by
 * writing the model cut just before it, and adding the two gives the exact offset each refusal
 * must report. The tests cover round trips, transform composition, instances sharing a mesh,
 * skipped bodies read to their exact end, the short endings real files have, damaged data,
 * oversized counts and the vertex and triangle limits.
 */
#include "formats/model.h"
#include "formats/model_mesh.h"
#include "model_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

using namespace velmaro::formats;
using namespace velmaro::sample;

namespace {

// NaN and infinity are accepted in UVs but refused in positions, scales, rotations and vertex
// positions.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// cos 45° = sin 45°: a quarter turn's quaternion parts.
const float kHalf = std::sqrt(0.5F);

// The bytes of a frame's header as the sheet lays them out: type, visual type and render flags
// (visual frames), parent, position, scale, rotation, culling flags, then the name and parameters.
constexpr std::size_t kVisualParent = 4;
// kVisualParent is 4 because a type byte, a visual type byte and two bytes of render flags come
// first; the parent takes 2 bytes, so the position starts at 6.
constexpr std::size_t kVisualPosition = kVisualParent + 2;
// Position and scale are three floats each, which puts the rotation at 30.
constexpr std::size_t kVisualScale = kVisualPosition + 12;
constexpr std::size_t kVisualRotation = kVisualScale + 12;
// Frames that are not visual have only their type byte before the parent.
constexpr std::size_t kOtherParent = 1;
// After a visual frame's header with the name "cube" and no parameters: the MESH block.
constexpr std::size_t kCubeMesh = kVisualRotation + 16 + 1 + 5 + 1;
// kCubeMesh is the 16 rotation bytes plus the culling byte, 5 bytes for the length byte and
// "cube", and the empty parameters' length byte; the mesh block opens with the 2-byte instance
// source, which is where instance faults point.
constexpr std::size_t kCubeLodCount = kCubeMesh + 2;
// The LOD count byte and 4 further bytes come before the 2-byte vertex count.
constexpr std::size_t kCubeVertexCount = kCubeLodCount + 1 + 4;
constexpr std::size_t kCubeVertices = kCubeVertexCount + 2;
// The cube's 24 vertices take 32 bytes each.
constexpr std::size_t kCubeGroupCount = kCubeVertices + 24 * 32;
// After the group count byte comes the group's 2-byte face count.
constexpr std::size_t kCubeFaces = kCubeGroupCount + 1 + 2;
// 12 faces of three 2-byte indices each, then the group's 2-byte material.
constexpr std::size_t kCubeMaterial = kCubeFaces + 12 * 6;

// Little-endian bytes for the frame bodies the writer takes as they are.
class Body {
public:
    Body& u8(std::uint8_t value)
    {
        m_bytes.push_back(value);
        return *this;
    }
    Body& u16(std::uint16_t value)
    {
        // Low byte first, so every wider value is written little-endian.
        return u8(static_cast<std::uint8_t>(value)).u8(static_cast<std::uint8_t>(value >> 8));
    }
    Body& u32(std::uint32_t value)
    {
        return u16(static_cast<std::uint16_t>(value)).u16(static_cast<std::uint16_t>(value >> 16));
    }
    // Stores the float's bit pattern, so NaN and infinity pass through unchanged.
    Body& f32(float value) { return u32(std::bit_cast<std::uint32_t>(value)); }
    Body& zeros(std::size_t count)
    {
        m_bytes.insert(m_bytes.end(), count, 0);
        return *this;
    }
    Body& then(const std::vector<std::uint8_t>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // Lets a Body be passed wherever a byte vector is taken.
    operator std::vector<std::uint8_t>() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// A SKIN block: the vertices moved by the mesh frame alone, then for each joint the vertices fully
// bound to it and its weighted vertices.
std::vector<std::uint8_t> Skin(std::uint32_t alone, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& joints)
{
    Body body;
    // A joint count byte, a 4-byte count of vertices moved by the mesh frame alone, then 24 bytes;
    // a block with no joints is 29 bytes, which later offsets add.
    body.u8(static_cast<std::uint8_t>(joints.size())).u32(alone).zeros(24);
    for (const auto& [full, weighted] : joints) {
        // Each joint holds 64 bytes, its full and weighted counts, a zero 4-byte value and 24
        // bytes, then one 0.5 weight per weighted vertex. The counts must cover the LOD: Skin(4,
        // {{10, 2}, {8, 0}}) gives 4 + 10 + 2 + 8 = 24, a cube's LOD 0.
        body.zeros(64).u32(full).u32(weighted).u32(0).zeros(24);
        for (std::uint32_t w = 0; w < weighted; ++w)
            body.f32(0.5F);
    }
    return body;
}

// A MORPH block of `targets` targets, one LOD and a region of each of `regions`' vertex counts,
// each region with the flag `flag`.
std::vector<std::uint8_t> Morph(std::uint8_t targets, const std::vector<std::uint16_t>& regions, std::uint8_t flag = 1)
{
    Body body;
    body.u8(targets);
    // Nothing follows a target count of 0.
    if (targets == 0)
        return body;
    // The region count, then a LOD count of 1.
    body.u8(static_cast<std::uint8_t>(regions.size())).u8(1);
    for (const std::uint16_t n : regions) {
        body.u16(n);
        if (n == 0)
            continue;
        // A region holds 24 bytes per vertex per target, then the flag and the region's vertex
        // indices 0 to n - 1; a region of 0 vertices has nothing after its count.
        body.zeros(std::size_t{n} * targets * 24).u8(flag);
        for (std::uint16_t i = 0; i < n; ++i)
            body.u16(i);
    }
    // 40 bytes close the block.
    return body.zeros(40);
}

ModelWriterFrame Cube(const std::string& name = "cube", float side = 2)
{
    ModelWriterFrame frame = CubeFrame(side);
    frame.name = name;
    return frame;
}

ModelWriterFrame Frame(std::uint8_t type, std::vector<std::uint8_t> body, const std::string& name = "cube")
{
    ModelWriterFrame frame;
    frame.type = type;
    frame.name = name;
    frame.body = std::move(body);
    return frame;
}

ModelWriterFrame Visual(std::uint8_t visualType, std::vector<std::uint8_t> body = {})
{
    // Keeps the cube's LOD, so mesh-bearing visual types have geometry before their body.
    ModelWriterFrame frame = Cube();
    frame.visualType = visualType;
    frame.body = std::move(body);
    return frame;
}

ModelWriterFrame InstanceOf(std::uint16_t source, std::uint8_t visualType = 0, std::vector<std::uint8_t> body = {})
{
    ModelWriterFrame frame = Visual(visualType, std::move(body));
    frame.instance = source;
    // An instance carries no LOD of its own; its mesh comes from frame `source`.
    frame.lods.clear();
    return frame;
}

// A smaller LOD of the cube: its front face only.
ModelWriterLod FrontFace()
{
    // Keeps vertices 0 to 3 and faces 0 and 1 of the cube's LOD 0.
    ModelWriterLod lod = CubeFrame(2).lods[0];
    lod.vertices.resize(4);
    lod.groups[0].faces.resize(2);
    return lod;
}

ModelWriterModel OneMaterial(std::vector<ModelWriterFrame> frames)
{
    ModelWriterModel model = CubeModel("CUBE.BMP");
    model.frames = std::move(frames);
    return model;
}

// Where frame k (1-based) starts in the written model.
std::size_t FrameStart(ModelWriterModel model, std::size_t k)
{
    // The written size of frames 1 to k - 1 without the trailing animation flag is the offset at
    // which frame k would begin.
    model.frames.resize(k - 1);
    model.animationFlag = false;
    return WriteModel(model).size();
}

std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> data, std::size_t offset, std::vector<std::uint8_t> bytes)
{
    // Overwrites bytes in place; the size is unchanged.
    std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
    return data;
}

void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
}

Vec3 ToVec3(const std::array<float, 3>& v)
{
    return {v[0], v[1], v[2]};
}

} // namespace

TEST(ModelMesh, ACubeReadsBackAsWritten)
{
    ModelWriterModel written = CubeModel("CUBE.BMP");
    ModelWriterMaterial glass;
    glass.flags = model::kDiffuseMap | model::kAlphaMap | mesh::kTwoSided;
    glass.ambient = {0.1F, 0.2F, 0.3F};
    glass.diffuse = {0.4F, 0.5F, 0.6F};
    glass.emissive = {0.7F, 0.8F, 0.9F};
    glass.opacity = 0.25F;
    glass.diffuseTexture = "Glass.bmp";
    glass.alphaTexture = "Glass+.bmp";
    written.materials.push_back(glass);
    written.frames[0].name = "BODY";
    written.frames[0].parameters = "[DEFORM GLASS]";
    written.frames[0].culling = 0x11;
    // A zero normal must come back as written.
    written.frames[0].lods[0].vertices[5].normal = {0, 0, 0};
    // Material numbers are 1-based, so 2 picks the glass, the second of the two materials.
    written.frames[0].lods[0].groups[0].material = 2;

    const ModelMesh model = ReadModelMesh(WriteModel(written), "cube.4ds");

    ASSERT_EQ(model.materials.size(), 2U);
    EXPECT_EQ(model.materials[0].diffuseTexture, "CUBE.BMP");
    EXPECT_EQ(model.materials[0].alphaTexture, "");
    const MeshMaterial& m = model.materials[1];
    EXPECT_EQ(m.flags, glass.flags);
    ExpectNear(m.ambient, {0.1F, 0.2F, 0.3F}, "ambient");
    ExpectNear(m.diffuse, {0.4F, 0.5F, 0.6F}, "diffuse");
    ExpectNear(m.emissive, {0.7F, 0.8F, 0.9F}, "emissive");
    EXPECT_EQ(m.opacity, 0.25F);
    EXPECT_EQ(m.diffuseTexture, "Glass.bmp");
    EXPECT_EQ(m.alphaTexture, "Glass+.bmp");

    ASSERT_EQ(model.frames.size(), 1U);
    const ModelFrame& frame = model.frames[0];
    EXPECT_EQ(frame.type, mesh::kFrameVisual);
    EXPECT_EQ(frame.visualType, mesh::kVisualStandard);
    // A parent of 0 means no parent.
    EXPECT_EQ(frame.parent, 0U);
    EXPECT_EQ(frame.culling, 0x11);
    EXPECT_EQ(frame.name, "BODY");
    EXPECT_EQ(frame.parameters, "[DEFORM GLASS]");
    // An index into model.meshes; frames without a mesh hold -1.
    EXPECT_EQ(frame.mesh, 0);
    EXPECT_FALSE(frame.instance);

    ASSERT_EQ(model.meshes.size(), 1U);
    const Mesh& mesh = model.meshes[0];
    const ModelWriterLod& lod = written.frames[0].lods[0];
    ASSERT_EQ(mesh.vertices.size(), 24U);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const std::string what = "vertex " + std::to_string(i);
        ExpectNear(mesh.vertices[i].position, ToVec3(lod.vertices[i].position), what);
        ExpectNear(mesh.vertices[i].normal, ToVec3(lod.vertices[i].normal), what);
        EXPECT_EQ(mesh.vertices[i].u, lod.vertices[i].u) << what;
        EXPECT_EQ(mesh.vertices[i].v, lod.vertices[i].v) << what;
    }
    ASSERT_EQ(mesh.groups.size(), 1U);
    EXPECT_EQ(mesh.groups[0].faces, lod.groups[0].faces);
    EXPECT_EQ(mesh.groups[0].material, 2);
    EXPECT_EQ(model.triangleCount, 12U);
}

TEST(ModelMesh, UvsThatAreNoNumbersAreKept)
{
    ModelWriterModel written = CubeModel("CUBE.BMP");
    written.frames[0].lods[0].vertices[3].u = kNaN;
    written.frames[0].lods[0].vertices[3].v = kInfinity;
    // The NaN u and the endless v must both survive the read.
    const ModelMesh model = ReadModelMesh(WriteModel(written));
    EXPECT_TRUE(std::isnan(model.meshes[0].vertices[3].u));
    EXPECT_EQ(model.meshes[0].vertices[3].v, kInfinity);
}

// The expected corners are worked out by hand from the sheet: p_parent = position + R · (scale ⊙ p)
// with R the table's matrix of the normalised stored quaternion, and World = World(parent) · Local.
TEST(ModelMesh, AChildsCornersLandWhereTheParentsTurnScaleAndPlacePutThem)
{
    // The parent: a quarter turn about y stored unnormalised as (2, 0, 2, 0), which the table
    // turns into rows (0, 0, -1), (0, 1, 0), (1, 0, 0): x goes to +z, z to -x. Scaled 2 along its
    // own x and 3 along its own z, placed at x = 10.
    ModelWriterFrame parent = Frame(mesh::kFrameDummy, DummyBox({-1, -1, -1}, {1, 1, 1}), "parent");
    parent.position = {10, 0, 0};
    parent.scale = {2, 1, 3};
    parent.rotation = {2, 0, 2, 0};
    ModelWriterFrame child = Cube("child");
    child.parent = 1;
    child.position = {1, 0, 0};
    const ModelMesh model = ReadModelMesh(WriteModel(OneMaterial({parent, child})));
    const std::vector<Transform> world = WorldTransforms(model);
    ASSERT_EQ(world.size(), 2U);

    // (1, 1, 1) + (1, 0, 0) = (2, 1, 1); scaled (4, 1, 3); turned (-3, 1, 4); placed (7, 1, 4).
    ExpectNear(world[1].apply({1, 1, 1}), {7, 1, 4}, "corner +++");
    // (-1, -1, -1) + (1, 0, 0) = (0, -1, -1); scaled (0, -1, -3); turned (3, -1, 0); placed (13, -1, 0).
    ExpectNear(world[1].apply({-1, -1, -1}), {13, -1, 0}, "corner ---");
    // (1, -1, -1) + (1, 0, 0) = (2, -1, -1); scaled (4, -1, -3); turned (3, -1, 4); placed (13, -1, 4).
    ExpectNear(world[1].apply({1, -1, -1}), {13, -1, 4}, "corner +--");
    // A direction is turned and scaled, never moved.
    ExpectNear(world[1].applyToDirection({1, 0, 0}), {0, 0, 2}, "direction x");
    // The parent's own z axis is scaled by 3 and then turned to -x.
    ExpectNear(world[0].applyToDirection({0, 0, 1}), {-3, 0, 0}, "direction z");
    // The cube's own vertices, as the preview places them.
    const Mesh& cube = model.meshes[static_cast<std::size_t>(model.frames[1].mesh)];
    ExpectNear(world[1].apply(cube.vertices[0].position), {7, 1, 4}, "the front face's top-left corner");
}

TEST(ModelMesh, EachFramesTurnIsTheSheetsMatrixOfItsNormalisedQuaternion)
{
    // Where the turn takes the unit axes x, y and z, read off the columns of the sheet's table.
    const struct {
        const char* what;
        std::array<float, 4> rotation;
        std::array<Vec3, 3> axes;
    } cases[] = {
        {"none", {1, 0, 0, 0}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"a dummy's (0.7071, 0, 0, 0)", {0.7071F, 0, 0, 0}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"a quarter turn about x", {kHalf, kHalf, 0, 0}, {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}}},
        {"a quarter turn about y", {kHalf, 0, kHalf, 0}, {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}}},
        {"a quarter turn about z", {kHalf, 0, 0, kHalf}, {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}},
        {"a half turn about y, stored long", {0, 0, 3, 0}, {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}}},
    };
    for (const auto& c : cases) {
        ModelFrame frame;
        // The scalar part comes first: (kHalf, kHalf, 0, 0) turns about x.
        frame.rotation = c.rotation;
        frame.position = {5, 6, 7};
        const Transform local = LocalTransform(frame);
        ExpectNear(local.applyToDirection({1, 0, 0}), c.axes[0], std::string(c.what) + ": x");
        ExpectNear(local.applyToDirection({0, 1, 0}), c.axes[1], std::string(c.what) + ": y");
        ExpectNear(local.applyToDirection({0, 0, 1}), c.axes[2], std::string(c.what) + ": z");
        // The position moves points only, so the origin lands on it whatever the turn.
        ExpectNear(local.apply({0, 0, 0}), {5, 6, 7}, std::string(c.what) + ": origin");
    }
}

TEST(ModelMesh, ThenComposesParentAfterChild)
{
    ModelFrame turn;
    turn.rotation = {kHalf, 0, kHalf, 0}; // x to +z
    ModelFrame shift;
    shift.position = {1, 0, 0};
    // Turning after shifting moves the shift too; shifting after turning does not.
    ExpectNear(LocalTransform(turn).then(LocalTransform(shift)).apply({0, 0, 0}), {0, 0, 1}, "turn · shift");
    ExpectNear(LocalTransform(shift).then(LocalTransform(turn)).apply({0, 0, 0}), {1, 0, 0}, "shift · turn");
}

TEST(ModelMesh, InstancesDrawTheirSourcesMeshWhichIsCountedOnce)
{
    const ModelMesh model = ReadModelMesh(WriteModel(ToyCarModel("PAINT.BMP", "TYRE.BMP")), "car.4ds");
    ASSERT_EQ(model.frames.size(), 13U);
    ASSERT_EQ(model.meshes.size(), 4U); // body, cabin, one wheel, the glow quad
    // Frame k sits at index k - 1, so this is frame 4.
    const ModelFrame& wheel = model.frames[3];
    EXPECT_EQ(wheel.name, "WHLL0");
    EXPECT_EQ(wheel.parent, 3U);
    EXPECT_FALSE(wheel.instance);
    for (const std::size_t k : {6, 8, 10}) {
        const ModelFrame& other = model.frames[k - 1];
        EXPECT_TRUE(other.instance) << other.name;
        EXPECT_EQ(other.mesh, wheel.mesh) << other.name;
        // Each instance hangs under the frame just before it.
        EXPECT_EQ(other.parent, k - 1) << other.name;
    }
    for (const std::size_t k : {3, 11, 12})
        EXPECT_EQ(model.frames[k - 1].mesh, -1) << model.frames[k - 1].name;
    // 12 + 12 triangles of the two boxes, 24 + 24 of the wheel's tread and caps, 2 of the quad.
    EXPECT_EQ(model.triangleCount, 74U);
    // The left front wheel hangs under its dummy at (-0.85, 0.35, 1.4): its hub's centre lands
    // there, its rim 0.35 m above.
    const std::vector<Transform> world = WorldTransforms(model);
    ExpectNear(world[3].apply({0, 0, 0}), {-0.85F, 0.35F, 1.4F}, "hub");
    ExpectNear(world[3].apply({0, 1, 0}), {-0.85F, 0.7F, 1.4F}, "rim");
}

// Each body the preview does not draw is walked to its end: the frame after it reads right.
TEST(ModelMesh, EveryWalkedBodyIsFollowedByAFrameReadRight)
{
    ModelWriterFrame twoLods = Visual(mesh::kVisualSingleMesh);
    twoLods.lods.push_back(FrontFace());
    // One skin per LOD: LOD 0's covers 4 + 10 + 2 + 8 = 24 vertices, and LOD 1's covers 0 + 4, the
    // front face's four.
    twoLods.body = Body().then(Skin(4, {{10, 2}, {8, 0}})).then(Skin(0, {{4, 0}}));
    ModelWriterFrame shared = Cube();
    shared.lods.push_back(shared.lods[0]);
    // LOD 1 reuses LOD 0's vertices, so its face may name vertex 23 although it stores no
    // vertices.
    shared.lods[1].sharedVertices = true;
    shared.lods[1].groups[0].faces = {{23, 0, 1}};
    ModelWriterFrame empty = Cube();
    // A mesh with no LOD must still get a mesh index.
    empty.lods.clear();
    ModelWriterFrame morphs = Visual(mesh::kVisualMorph);
    // Two targets, two regions and two LODs; in each LOD one region has 0 vertices and the other
    // has 1 or 2, with 2 targets × 24 bytes per vertex, flag 1 and the indices, then the 40
    // closing bytes.
    morphs.body =
        Body().u8(2).u8(2).u8(2).u16(0).u16(1).zeros(48).u8(1).u16(0).u16(0).u16(2).zeros(96).u8(1).u16(0).u16(1).zeros(
            40);
    // The bodies: a target stores 2 bytes, a link count and 2-byte links; an occluder stores 3
    // vertices of 12 bytes and one face of three indices; a sector stores 4 vertices and 2 faces
    // after 8 bytes, then 24 bytes and two portals, one of 4 vertices after 28 bytes and one of
    // none; a lens flare stores a float and a material per glow.
    const struct {
        const char* what;
        std::vector<ModelWriterFrame> frames; // before the last one
        std::uint8_t type;
        std::uint8_t visualType;
        bool mesh;
    } cases[] = {
        {"a dummy", {Frame(mesh::kFrameDummy, DummyBox({-1, -1, -1}, {1, 1, 1}))}, 6, 0, false},
        {"a target linking back, to nothing and forward",
         {Frame(mesh::kFrameTarget, Body().u16(0).u8(3).u16(1).u16(0).u16(3))},
         7,
         0,
         false},
        {"a joint", {Frame(mesh::kFrameJoint, Body().zeros(64).u32(0))}, 10, 0, false},
        {"an occluder",
         {Frame(mesh::kFrameOccluder, Body().u32(3).u32(1).zeros(36).u16(0).u16(1).u16(2))},
         12,
         0,
         false},
        {"a sector with two portals",
         {Frame(
             mesh::kFrameSector,
             Body().zeros(8).u32(4).u32(2).zeros(48).zeros(12).zeros(24).u8(2).u8(4).zeros(28 + 48).u8(0).zeros(28))},
         5,
         0,
         false},
        {"a lens flare", {Visual(mesh::kVisualLensFlare, Body().u8(2).f32(1.5F).u16(1).f32(0).u16(1))}, 1, 6, false},
        {"a billboard", {Visual(mesh::kVisualBillboard, Body().u32(2).u8(0))}, 1, 4, true},
        {"a billboard's instance", {InstanceOf(1, mesh::kVisualBillboard, Body().u32(2).u8(0))}, 1, 4, true},
        {"a skinned mesh of two LODs", {twoLods}, 1, 2, true},
        {"a skinned mesh's instance", {InstanceOf(1, mesh::kVisualSingleMesh)}, 1, 2, true},
        {"a skinned, morphed mesh",
         {Visual(mesh::kVisualSingleMorph, Body().then(Skin(24, {})).then(Morph(2, {2})))},
         1,
         3,
         true},
        {"a skinned, morphed mesh's instance", {InstanceOf(1, mesh::kVisualSingleMorph)}, 1, 3, true},
        {"a morph of no target", {Visual(mesh::kVisualMorph, Morph(0, {}))}, 1, 5, true},
        {"a morph of two LODs of two regions", {morphs}, 1, 5, true},
        {"a morph's instance", {InstanceOf(1, mesh::kVisualMorph)}, 1, 5, true},
        {"a LOD on LOD 0's vertices", {shared}, 1, 0, true},
        {"a mesh of no LOD", {empty}, 1, 0, true},
    };
    for (const auto& c : cases) {
        ModelWriterFrame after = Cube("after");
        after.position = {5, 6, 7};
        // A distinctive position and last vertex, so a frame read from the wrong offset shows up.
        after.lods[0].vertices[23].position = {0.5F, 0.25F, 0.125F};
        std::vector<ModelWriterFrame> frames = {Cube("first")};
        frames.insert(frames.end(), c.frames.begin(), c.frames.end());
        frames.push_back(after);
        try {
            const ModelMesh model = ReadModelMesh(WriteModel(OneMaterial(frames)));
            // The first cube, the walked frame and "after".
            ASSERT_EQ(model.frames.size(), 3U) << c.what;
            const ModelFrame& walked = model.frames[1];
            EXPECT_EQ(walked.type, c.type) << c.what;
            EXPECT_EQ(walked.visualType, c.visualType) << c.what;
            EXPECT_EQ(walked.mesh >= 0, c.mesh) << c.what;
            const ModelFrame& last = model.frames[2];
            EXPECT_EQ(last.name, "after") << c.what;
            ExpectNear(last.position, {5, 6, 7}, c.what);
            ASSERT_GE(last.mesh, 0) << c.what;
            const Mesh& mesh = model.meshes[static_cast<std::size_t>(last.mesh)];
            ASSERT_EQ(mesh.vertices.size(), 24U) << c.what;
            ExpectNear(mesh.vertices[23].position, {0.5F, 0.25F, 0.125F}, c.what);
            ASSERT_EQ(mesh.groups.size(), 1U) << c.what;
            EXPECT_EQ(mesh.groups[0].faces.size(), 12U) << c.what;
            EXPECT_EQ(mesh.groups[0].material, 1) << c.what;
        } catch (const FormatError& error) {
            // Any refusal of these valid models is a failure.
            ADD_FAILURE() << c.what << ": " << error.what();
        }
    }
}

// Real files end without the animation flag, or without it and the high byte of the last face
// group's material; no other byte may be missing.
TEST(ModelMesh, OnlyTheTwoShortEndsOfRealFilesAreTaken)
{
    // The toy car ends with its glow quad, a mesh whose last face group uses material 5.
    const std::vector<std::uint8_t> car = WriteModel(ToyCarModel("PAINT.BMP", "TYRE.BMP"));
    // The first frame follows the materials, so cuts from here on reach into the frames.
    const std::size_t materialsEnd = ReadModelTextures(car).materialsEnd;
    const ModelMesh whole = ReadModelMesh(car);
    for (const std::size_t missing : {1, 2}) {
        const ModelMesh cut = ReadModelMesh(ByteSpan(car).first(car.size() - missing));
        ASSERT_EQ(cut.frames.size(), whole.frames.size()) << missing;
        ASSERT_EQ(cut.meshes.size(), whole.meshes.size()) << missing;
        // With two bytes missing the group still reads material 5, from its low byte alone.
        EXPECT_EQ(cut.meshes.back().groups.back().material, 5) << missing;
        EXPECT_EQ(cut.meshes.back().groups.back().faces, whole.meshes.back().groups.back().faces) << missing;
    }
    // Every cut from the end of the materials up to three bytes short of the file must end early.
    for (std::size_t size = materialsEnd; size + 2 < car.size(); ++size) {
        try {
            (void)ReadModelMesh(ByteSpan(car).first(size));
            ADD_FAILURE() << "a car cut after " << size << " of " << car.size() << " bytes reads";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.fault(), FormatFault::EndsEarly) << size << ": " << error.what();
        }
    }

    // When anything follows the last material number, only the flag may be missing.
    const struct {
        const char* what;
        ModelWriterFrame last;
    } others[] = {
        {"a dummy", Frame(mesh::kFrameDummy, DummyBox({-1, -1, -1}, {1, 1, 1}))},
        {"a billboard", Visual(mesh::kVisualBillboard, Body().u32(2).u8(0))},
        {"a lens flare", Visual(mesh::kVisualLensFlare, Body().u8(1).f32(0).u16(1))},
        {"a morph", Visual(mesh::kVisualMorph, Morph(0, {}))},
    };
    for (const auto& c : others) {
        std::vector<std::uint8_t> data = WriteModel(OneMaterial({Cube(), c.last}));
        // One byte short, which leaves out only the flag.
        data.pop_back();
        EXPECT_NO_THROW((void)ReadModelMesh(data)) << c.what;
        data.pop_back();
        try {
            (void)ReadModelMesh(data);
            ADD_FAILURE() << c.what << " two bytes short reads";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.fault(), FormatFault::EndsEarly) << c.what;
        }
    }

    // Bytes after the walk are left alone.
    std::vector<std::uint8_t> spare = car;
    // Bytes after the last frame and the flag do not alter what is read.
    spare.insert(spare.end(), 30000, 0xEE);
    EXPECT_EQ(ReadModelMesh(spare).frames.size(), whole.frames.size());
}

TEST(ModelMesh, WhatACarefulReaderRefusesIsRefusedWithItsPlaceAndNumbers)
{
    using Frames = std::vector<ModelWriterFrame>;
    ModelWriterFrame withNaN = Cube();
    // Vertex 3's y, so the fault points at kCubeVertices + 3 * 32.
    withNaN.lods[0].vertices[3].position[1] = kNaN;
    ModelWriterFrame laterNaN = Cube();
    laterNaN.lods.push_back(FrontFace());
    laterNaN.lods[1].vertices[2].position[2] = kInfinity;
    ModelWriterFrame sharedFirst = Cube();
    sharedFirst.lods[0].sharedVertices = true;
    ModelWriterFrame badIndex = Cube();
    // Index 24 equals the vertex count, one past the last vertex.
    badIndex.lods[0].groups[0].faces[5][1] = 24;
    ModelWriterFrame laterIndex = Cube();
    laterIndex.lods.push_back(FrontFace());
    laterIndex.lods[1].groups[0].faces[1][2] = 4;
    ModelWriterFrame badMaterial = Cube();
    badMaterial.lods[0].groups[0].material = 2;
    ModelWriterFrame nineLods = Cube();
    nineLods.lods.resize(9);
    // Offsets within the LOD after a cube's LOD 0: its vertices, and its faces after 4 vertices.
    constexpr std::size_t kCubeLod1 = kCubeMaterial + 2;
    // 4 bytes, then the 2-byte vertex count.
    constexpr std::size_t kFrontVertices = kCubeLod1 + 4 + 2;
    // 4 vertices of 32 bytes, the group count byte and the 2-byte face count.
    constexpr std::size_t kFrontFaces = kFrontVertices + 4 * 32 + 1 + 2;

    const auto frame = [](std::uint8_t type, std::vector<std::uint8_t> body = {}) {
        return Frame(type, std::move(body));
    };
    const auto withParent = [](ModelWriterFrame f, std::uint16_t parent) {
        f.parent = parent;
        return f;
    };
    const auto withTransform = [](std::array<float, 3> position, std::array<float, 3> scale,
                                  std::array<float, 4> rotation) {
        ModelWriterFrame f = Cube();
        f.position = position;
        f.scale = scale;
        f.rotation = rotation;
        return f;
    };
    // Drops the LODs so that only the visual type decides the outcome.
    const auto visualType = [](std::uint8_t type) {
        ModelWriterFrame f = Visual(type);
        f.lods.clear();
        return f;
    };
    const std::vector<std::uint8_t> dummyBox = DummyBox({0, 0, 0}, {1, 1, 1});
    // The ModelSize code that a ModelTooLarge fault quotes last.
    constexpr auto kLods = static_cast<std::int64_t>(ModelSize::Lods);

    // Every case damages frame 2 (or 3) of a model whose frame 1 is a cube.
    const struct {
        const char* what;
        Frames frames; // after the cube
        FormatFault fault;
        // For the target link: parent 2, transforms 40, culling 1, name 5 and parameters 1, then 2
        // body bytes, the link count byte and the first 2-byte link, which lands on the second
        // link, 3.
        std::size_t at; // within the damaged frame, the last one
        // Usually the damaged frame's 1-based number, then the offending value and its bound: {2,
        // 24, 24} is frame 2, index 24 and 24 vertices.
        std::vector<std::int64_t> numbers;
    } cases[] = {
        {"frame type 3, a camera", {frame(3)}, FormatFault::UnknownFrame, 0, {2, 3}},
        {"frame type 2, a light", {frame(2, Body().zeros(40))}, FormatFault::UnknownFrame, 0, {2, 2}},
        {"frame type 17, an emitor", {frame(17)}, FormatFault::UnknownFrame, 0, {2, 17}},
        {"frame type 18", {frame(18)}, FormatFault::UnknownFrame, 0, {2, 18}},
        {"frame type 0", {frame(0)}, FormatFault::UnknownFrame, 0, {2, 0}},
        {"visual type 1, a lit object", {visualType(1)}, FormatFault::VisualType, 1, {2, 1}},
        {"visual type 7, a projector", {visualType(7)}, FormatFault::VisualType, 1, {2, 7}},
        {"visual type 8, a mirror", {visualType(8)}, FormatFault::VisualType, 1, {2, 8}},
        {"visual type 9", {visualType(9)}, FormatFault::VisualType, 1, {2, 9}},
        {"a frame its own parent", {withParent(Cube(), 2)}, FormatFault::FrameReference, kVisualParent, {2, 2}},
        {"a later parent", {withParent(frame(6, dummyBox), 3)}, FormatFault::FrameReference, kOtherParent, {2, 3}},
        {"an instance of itself", {InstanceOf(2)}, FormatFault::FrameReference, kCubeMesh, {2, 2}},
        {"an instance of a later frame", {InstanceOf(3)}, FormatFault::FrameReference, kCubeMesh, {2, 3}},
        {"an instance of a dummy", {frame(6, dummyBox), InstanceOf(2)}, FormatFault::MeshInstance, kCubeMesh, {3, 2}},
        {"an instance of an instance", {InstanceOf(1), InstanceOf(2)}, FormatFault::MeshInstance, kCubeMesh, {3, 2}},
        {"a target link beyond the last frame",
         {frame(7, Body().u16(0).u8(2).u16(2).u16(3))},
         FormatFault::FrameReference,
         kOtherParent + 2 + 40 + 1 + 5 + 1 + 2 + 1 + 2,
         {2, 3}},
        {"LOD 0 on another's vertices", {sharedFirst}, FormatFault::SharedVertices, kCubeVertexCount, {2}},
        {"a face index of the vertex count", {badIndex}, FormatFault::FaceIndex, kCubeFaces + 5 * 6 + 2, {2, 24, 24}},
        {"a face index beyond a later LOD's vertices",
         {laterIndex},
         FormatFault::FaceIndex,
         kFrontFaces + 6 + 4,
         {2, 4, 4}},
        {"a material beyond the last", {badMaterial}, FormatFault::MaterialNumber, kCubeMaterial, {2, 2, 1}},
        {"a lens material 0",
         {Visual(mesh::kVisualLensFlare, Body().u8(1).f32(0).u16(0))},
         FormatFault::MaterialNumber,
         kCubeMesh + 1 + 4,
         {2, 0, 1}},
        {"a lens material beyond the last",
         {Visual(mesh::kVisualLensFlare, Body().u8(2).f32(0).u16(1).f32(0).u16(2))},
         FormatFault::MaterialNumber,
         kCubeMesh + 1 + 6 + 4,
         {2, 2, 1}},
        {"a morph region flag of 0",
         {Visual(mesh::kVisualMorph, Morph(1, {3}, 0))},
         FormatFault::MorphRegion,
         kCubeMaterial + 2 + 3 + 2 + 3 * 24,
         {2, 0}},
        {"a morph region flag of 2",
         {Visual(mesh::kVisualSingleMorph, Body().then(Skin(24, {})).then(Morph(2, {0, 1}, 2)))},
         FormatFault::MorphRegion,
         kCubeMaterial + 2 + 29 + 3 + 2 + 2 + 2 * 24,
         {2, 2}},
        {"a skin of one vertex too many",
         {Visual(mesh::kVisualSingleMesh, Skin(5, {{10, 2}, {8, 0}}))},
         FormatFault::SkinCounts,
         kCubeMaterial + 2,
         {2, 25, 24}},
        {"a skin that misses a vertex of LOD 1",
         {[&] {
             // Skins follow all LODs: LOD 0's covers 24 vertices, but LOD 1's covers only 3 of 4.
             // Its offset passes LOD 1 (4 + 2 + 4 * 32 + 1 + 2 + 2 * 6 + 2) and LOD 0's 29-byte
             // skin.
             ModelWriterFrame f = Visual(mesh::kVisualSingleMesh, Body().then(Skin(24, {})).then(Skin(3, {})));
             f.lods.push_back(FrontFace());
             return f;
         }()},
         FormatFault::SkinCounts,
         kCubeMaterial + 2 + 4 + 2 + 4 * 32 + 1 + 2 + 2 * 6 + 2 + 29,
         {2, 3, 4}},
        {"a position not a number",
         {withTransform({0, kNaN, 0}, {1, 1, 1}, {1, 0, 0, 0})},
         FormatFault::NotFinite,
         kVisualPosition,
         {2}},
        {"an endless scale",
         {withTransform({0, 0, 0}, {1, 1, -kInfinity}, {1, 0, 0, 0})},
         FormatFault::NotFinite,
         kVisualScale,
         {2}},
        {"a rotation not a number",
         {withTransform({0, 0, 0}, {1, 1, 1}, {1, 0, kNaN, 0})},
         FormatFault::NotFinite,
         kVisualRotation,
         {2}},
        {"a rotation of length 0",
         {withTransform({0, 0, 0}, {1, 1, 1}, {0, 0, 0, 0})},
         FormatFault::NotFinite,
         kVisualRotation,
         {2}},
        {"a vertex position not a number", {withNaN}, FormatFault::NotFinite, kCubeVertices + 3 * 32, {2}},
        {"an endless vertex of a later LOD", {laterNaN}, FormatFault::NotFinite, kFrontVertices + 2 * 32, {2}},
        {"nine LODs", {nineLods}, FormatFault::ModelTooLarge, kCubeLodCount, {9, 8, kLods}},
    };
    for (const auto& c : cases) {
        Frames frames = {Cube()};
        frames.insert(frames.end(), c.frames.begin(), c.frames.end());
        const ModelWriterModel written = OneMaterial(frames);
        // frames.size() is the number of the damaged last frame.
        const std::size_t offset = FrameStart(written, frames.size()) + c.at;
        try {
            (void)ReadModelMesh(WriteModel(written), "car.4ds");
            ADD_FAILURE() << c.what << ": read";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.fault(), c.fault) << c.what << ": " << error.what();
            EXPECT_EQ(error.table(), "car.4ds") << c.what;
            EXPECT_EQ(error.offset(), offset) << c.what << ": " << error.what();
            EXPECT_EQ(error.numbers(), c.numbers) << c.what << ": " << error.what();
        }
    }
}

TEST(ModelMesh, WhatTheTextureReaderRefusesTheMeshReaderRefuses)
{
    const std::vector<std::uint8_t> cube = WriteModel(CubeModel("CUBE.BMP"));
    // frames is where the 2-byte frame count starts, so frames + 2 is the first frame's type byte.
    const std::size_t frames = ReadModelTextures(cube).materialsEnd;
    const struct {
        const char* what;
        std::vector<std::uint8_t> data;
        FormatFault fault;
    } cases[] = {
        {"version 30", Patched(cube, model::kVersionOffset, {30}), FormatFault::ModelVersion},
        {"a texture name with a slash", Patched(cube, model::kHeaderSize + 45, {'/'}), FormatFault::TextureNameByte},
        {"a first frame of type 0", Patched(cube, frames + 2, {0}), FormatFault::FrameType},
    };
    for (const auto& c : cases) {
        try {
            (void)ReadModelMesh(c.data);
            ADD_FAILURE() << c.what << ": read";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.fault(), c.fault) << c.what << ": " << error.what();
        }
    }
}

// Counts are checked against the bytes left and the limits before anything is taken for them.
TEST(ModelMesh, CountsBeyondTheFileOrTheLimitsAreRefusedBeforeTheyAreRead)
{
    const std::vector<std::uint8_t> cube = WriteModel(CubeModel("CUBE.BMP"));
    const std::size_t frames = ReadModelTextures(cube).materialsEnd;
    const auto size = static_cast<std::int64_t>(cube.size());
    // The first frame starts after the 2-byte frame count.
    const std::size_t cubeStart = frames + 2;
    // A sector whose two 4-byte counts are both 2³² - 1.
    ModelWriterModel sector = OneMaterial({Frame(mesh::kFrameSector, Body().zeros(8).u32(0xFFFFFFFF).u32(0xFFFFFFFF))});
    ModelWriterModel weights = OneMaterial(
        {Visual(mesh::kVisualSingleMesh, Body().u8(1).u32(0).zeros(24).zeros(64).u32(0).u32(0xFFFFFFFF).zeros(28))});
    // Counts are patched little-endian, so {0x01, 0x10} reads 4097 and {0x60, 0xEA} reads 60000.
    // Each EndsEarly quotes the file size and the bytes the count needs, at the offset where those
    // bytes would begin.
    const struct {
        const char* what;
        std::vector<std::uint8_t> data;
        FormatFault fault;
        std::size_t offset;
        std::vector<std::int64_t> numbers;
    } cases[] = {
        {"4,097 frames", Patched(cube, frames, {0x01, 0x10}), FormatFault::ModelTooLarge, frames, {4097, 4096, 0}},
        // The shortest frame, a target without links, takes 49 bytes.
        {"4,096 frames in a small file",
         Patched(cube, frames, {0x00, 0x10}),
         FormatFault::EndsEarly,
         frames + 2,
         {size, 4096 * 49}},
        {"60,000 vertices in a cube's file",
         Patched(cube, cubeStart + kCubeVertexCount, {0x60, 0xEA}),
         FormatFault::EndsEarly,
         cubeStart + kCubeVertices,
         {size, 60000 * 32}},
        {"65,535 faces in a cube's file",
         Patched(cube, cubeStart + kCubeFaces - 2, {0xFF, 0xFF}),
         FormatFault::EndsEarly,
         cubeStart + kCubeFaces,
         {size, 65535 * 6}},
        {"a sector of 2³² - 1 vertices",
         WriteModel(sector),
         FormatFault::EndsEarly,
         FrameStart(sector, 1) + 1 + 2 + 40 + 1 + 5 + 1 + 8 + 8,
         {static_cast<std::int64_t>(WriteModel(sector).size()), 0xFFFFFFFFLL * 12}},
        {"a skin joint of 2³² - 1 weights",
         WriteModel(weights),
         FormatFault::EndsEarly,
         FrameStart(weights, 1) + kCubeMaterial + 2 + 1 + 4 + 24 + 64 + 8 + 4 + 24,
         {static_cast<std::int64_t>(WriteModel(weights).size()), 0xFFFFFFFFLL * 4}},
    };
    for (const auto& c : cases) {
        try {
            (void)ReadModelMesh(c.data);
            ADD_FAILURE() << c.what << ": read";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.fault(), c.fault) << c.what << ": " << error.what();
            EXPECT_EQ(error.offset(), c.offset) << c.what << ": " << error.what();
            EXPECT_EQ(error.numbers(), c.numbers) << c.what << ": " << error.what();
        }
    }
}

TEST(ModelMesh, AModelBeyondTheVertexOrTriangleLimitIsRefused)
{
    // Eight meshes of 65,534 vertices: the eighth takes the model beyond 500,000.
    ModelWriterFrame big = Cube();
    big.lods[0].vertices.resize(65534);
    // A single face keeps the triangle limit out of the way.
    big.lods[0].groups[0].faces = {{0, 1, 2}};
    // Seven copies stay within the limit, and the eighth frame's vertex count takes the total past
    // it.
    ModelWriterModel vertices = OneMaterial(std::vector<ModelWriterFrame>(8, big));
    // One mesh of eight face groups of 65,535 triangles: the eighth goes beyond 500,000.
    ModelWriterFrame many = Cube();
    many.lods[0].groups = std::vector<ModelWriterFaceGroup>(
        8, ModelWriterFaceGroup{std::vector<std::array<std::uint16_t, 3>>(65535, {0, 1, 2}), 1});
    ModelWriterModel triangles = OneMaterial({many});
    // The group count byte, then seven groups of a 2-byte face count, 65,535 faces of 6 bytes each
    // and a 2-byte material.
    const std::size_t eighthGroup = kCubeGroupCount + 1 + 7 * (2 + 65535 * 6 + 2);
    const struct {
        const char* what;
        ModelWriterModel model;
        std::size_t offset;
        // The total, the limit of 500,000 and the ModelSize code of the limit passed.
        std::vector<std::int64_t> numbers;
    } cases[] = {
        {"vertices", vertices, FrameStart(vertices, 8) + kCubeVertexCount, {8 * 65534, 500000, 3}},
        {"triangles", triangles, FrameStart(triangles, 1) + eighthGroup, {8 * 65535, 500000, 4}},
    };
    for (const auto& c : cases) {
        try {
            (void)ReadModelMesh(WriteModel(c.model));
            ADD_FAILURE() << c.what << ": read";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.fault(), FormatFault::ModelTooLarge) << c.what << ": " << error.what();
            EXPECT_EQ(error.offset(), c.offset) << c.what;
            EXPECT_EQ(error.numbers(), c.numbers) << c.what;
        }
    }
}
