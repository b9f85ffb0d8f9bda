/*
 * Turns an in-memory model description into the game's binary model bytes, and builds the sample
 * meshes written that way: a cube, a twelve-sided wheel and a toy car put together from them.
 * Small little-endian writers for bytes, 16- and 32-bit integers, floats and length-prefixed names
 * sit under everything. Lod writes one level of detail, and WriteModel writes the header, the
 * materials and then the frames in order. Frames and materials are referred to by 1-based numbers,
 * and a parent of 0 means none, so ToyCarModel must push frames in the order its parent and
 * instance numbers assume. The geometry helpers choose each triangle's winding from cross products
 * so that faces point outwards.
 */
#include "model_writer.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace velmaro::sample {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Vec = std::array<float, 3>;

void U8(Bytes& data, std::uint8_t value)
{
    data.push_back(value);
}

void U16(Bytes& data, std::uint16_t value)
{
    data.push_back(static_cast<std::uint8_t>(value));
    data.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Four bytes, least significant first, the same order U16 uses.
void U32(Bytes& data, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        data.push_back(static_cast<std::uint8_t>(value >> shift));
}

void F32(Bytes& data, float value)
{
    // The float's bit pattern is written unchanged as a little-endian 32-bit integer.
    U32(data, std::bit_cast<std::uint32_t>(value));
}

void Floats(Bytes& data, const Vec& values)
{
    for (const float value : values)
        F32(data, value);
}

void Name(Bytes& data, const std::string& name)
{
    // A name over 255 bytes throws length_error rather than letting its one-byte length wrap
    // around.
    if (name.size() > 255)
        throw std::length_error("a model name holds at most 255 bytes");
    data.push_back(static_cast<std::uint8_t>(name.size()));
    data.insert(data.end(), name.begin(), name.end());
}

void Lod(Bytes& data, const ModelWriterLod& lod)
{
    F32(data, lod.distance);
    // 0xFFFF in place of a count marks shared vertices: then no positions or normals are written,
    // yet the loop still writes a u, v pair for each entry in lod.vertices.
    U16(data, lod.sharedVertices ? 0xFFFF : static_cast<std::uint16_t>(lod.vertices.size()));
    for (const ModelWriterVertex& vertex : lod.vertices) {
        if (!lod.sharedVertices) {
            Floats(data, vertex.position);
            Floats(data, vertex.normal);
        }
        F32(data, vertex.u);
        F32(data, vertex.v);
    }
    // The group count is one byte; each group then holds a 16-bit face count, three 16-bit indices
    // per face and the group's material number.
    U8(data, static_cast<std::uint8_t>(lod.groups.size()));
    for (const ModelWriterFaceGroup& group : lod.groups) {
        U16(data, static_cast<std::uint16_t>(group.faces.size()));
        for (const auto& face : group.faces)
            for (const std::uint16_t index : face)
                U16(data, index);
        U16(data, group.material);
    }
}

bool HasMesh(const ModelWriterFrame& frame)
{
    // Only type 1 frames with a visual type of 0 to 5 carry mesh data; WriteModel writes an
    // instance number and LODs for these alone.
    return frame.type == 1 && frame.visualType <= 5;
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vec Plus(const Vec& a, const Vec& b, float scale)
{
    return {a[0] + b[0] * scale, a[1] + b[1] * scale, a[2] + b[2] * scale};
}

// A square of side 2h facing `normal`, its picture upright as seen from outside with `up` at its
// top: corners top-left, top-right, bottom-right, bottom-left, two triangles wound as the game's.
void AddSquare(ModelWriterLod& lod, ModelWriterFaceGroup& group, const Vec& normal, const Vec& up, float h)
{
    // Worked case: for normal (0, 0, 1), up (0, 1, 0) and h 0.5, right is (-1, 0, 0) and the first
    // corner (uv 0, 0) lands at (0.5, 0.5, 0.5).
    const Vec right = Cross(up, {-normal[0], -normal[1], -normal[2]});
    const Vec centre = {normal[0] * h, normal[1] * h, normal[2] * h};
    const auto corner = [&](float across, float upwards) {
        return Plus(Plus(centre, right, across * h), up, upwards * h);
    };
    // The first index is taken before any push, so the triangles 0-1-2 and 0-2-3 refer to this
    // square's four new corners, whatever squares the LOD already holds.
    const auto first = static_cast<std::uint16_t>(lod.vertices.size());
    lod.vertices.push_back({corner(-1, 1), normal, 0, 0});
    lod.vertices.push_back({corner(1, 1), normal, 1, 0});
    lod.vertices.push_back({corner(1, -1), normal, 1, 1});
    lod.vertices.push_back({corner(-1, -1), normal, 0, 1});
    group.faces.push_back({first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2)});
    group.faces.push_back({first, static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
}

// A wheel: an upright prism of `sides` sides with its axis along x, radius 1 and width 1 before
// its frame's scale.
ModelWriterLod WheelLod(std::uint16_t tyre, std::uint16_t hub)
{
    constexpr int kSides = 12;
    ModelWriterLod lod;
    ModelWriterFaceGroup tread{{}, tyre};
    ModelWriterFaceGroup caps{{}, hub};
    for (int i = 0; i < kSides; ++i) {
        // Each of the 12 steps covers 30 degrees; the tread normal is taken at the step's middle
        // angle, so each quad of the tread is shaded flat.
        const double a0 = 2 * std::numbers::pi * i / kSides;
        const double a1 = 2 * std::numbers::pi * (i + 1) / kSides;
        const auto at = [](double a) { return std::array<float, 2>{float(std::cos(a)), float(std::sin(a))}; };
        const auto [y0, z0] = at(a0);
        const auto [y1, z1] = at(a1);
        const auto [ny, nz] = at((a0 + a1) / 2);
        // A quad of the tread; each triangle is wound so that its cross product points outwards.
        const auto first = static_cast<std::uint16_t>(lod.vertices.size());
        const Vec n = {0, ny, nz};
        // u runs from 0 to 1 across the width and v from 0 to 1 around the wheel.
        lod.vertices.push_back({{-0.5F, y0, z0}, n, 0, float(i) / kSides});
        lod.vertices.push_back({{0.5F, y0, z0}, n, 1, float(i) / kSides});
        lod.vertices.push_back({{0.5F, y1, z1}, n, 1, float(i + 1) / kSides});
        lod.vertices.push_back({{-0.5F, y1, z1}, n, 0, float(i + 1) / kSides});
        for (const auto& face : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
            const Vec& a = lod.vertices[first + face[0]].position;
            const Vec& b = lod.vertices[first + face[1]].position;
            const Vec& c = lod.vertices[first + face[2]].position;
            const Vec normal = Cross({b[0] - a[0], b[1] - a[1], b[2] - a[2]}, {c[0] - a[0], c[1] - a[1], c[2] - a[2]});
            // A positive dot product with the outward normal (0, ny, nz) keeps the order 0-1-2;
            // otherwise the last two indices swap.
            const bool outwards = normal[1] * ny + normal[2] * nz > 0;
            const auto index = [&](int k) { return static_cast<std::uint16_t>(first + face[k]); };
            tread.faces.push_back(outwards ? std::array{index(0), index(1), index(2)}
                                           : std::array{index(0), index(2), index(1)});
        }
    }
    // The two caps, fans around a centre vertex each.
    for (const float side : {-0.5F, 0.5F}) {
        const Vec n = {side > 0 ? 1.0F : -1.0F, 0, 0};
        const auto centre = static_cast<std::uint16_t>(lod.vertices.size());
        lod.vertices.push_back({{side, 0, 0}, n, 0.5F, 0.5F});
        for (int i = 0; i < kSides; ++i) {
            const double a = 2 * std::numbers::pi * i / kSides;
            // Rim points map onto a circle of radius 0.5 in texture space: at a = 0 the point
            // (side, 1, 0) gets uv (0.5, 0), and at 90 degrees (side, 0, 1) gets (1, 0.5).
            lod.vertices.push_back({{side, float(std::cos(a)), float(std::sin(a))},
                                    n,
                                    0.5F + 0.5F * float(std::sin(a)),
                                    0.5F - 0.5F * float(std::cos(a))});
        }
        for (int i = 0; i < kSides; ++i) {
            const auto b = static_cast<std::uint16_t>(centre + 1 + i);
            // The modulo closes the fan: step 11 pairs the last rim vertex with the first one.
            const auto c = static_cast<std::uint16_t>(centre + 1 + (i + 1) % kSides);
            const Vec& pa = lod.vertices[centre].position;
            const Vec& pb = lod.vertices[b].position;
            const Vec& pc = lod.vertices[c].position;
            const Vec normal =
                Cross({pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]}, {pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2]});
            // The triangle's x direction is compared with the cap's normal, so the winding flips
            // on whichever cap the same vertex order would leave facing inwards.
            caps.faces.push_back(normal[0] * n[0] > 0 ? std::array{centre, b, c} : std::array{centre, c, b});
        }
    }
    // 74 vertices in all: 48 for the 12 tread quads and 13 for each cap; tread and caps are
    // separate groups so that each takes its own material.
    lod.groups = {tread, caps};
    return lod;
}

ModelWriterFrame Dummy(const std::string& name, Vec position, Vec minimum, Vec maximum, std::uint16_t parent = 0)
{
    ModelWriterFrame frame;
    // Type 6 frames get no mesh data from WriteModel; their body is the box built by DummyBox.
    frame.type = 6;
    frame.name = name;
    frame.position = position;
    frame.parent = parent;
    frame.body = DummyBox(minimum, maximum);
    return frame;
}

} // namespace

std::vector<std::uint8_t> WriteModel(const ModelWriterModel& model)
{
    Bytes data = {0x34, 0x44, 0x53, 0x00};
    U16(data, 29);
    // A time stamp of 2002 (Windows FILETIME), never read.
    U32(data, 0x2C6A8000);
    U32(data, 0x01C1F1A8);
    U16(data, static_cast<std::uint16_t>(model.materials.size()));
    for (const ModelWriterMaterial& material : model.materials) {
        U32(data, material.flags);
        Floats(data, material.ambient);
        Floats(data, material.diffuse);
        Floats(data, material.emissive);
        F32(data, material.opacity);
        Name(data, material.diffuseTexture);
        // The alpha texture name is written only when it is set; otherwise not even a length byte
        // is added.
        if (!material.alphaTexture.empty())
            Name(data, material.alphaTexture);
    }
    U16(data, static_cast<std::uint16_t>(model.frames.size()));
    for (const ModelWriterFrame& frame : model.frames) {
        U8(data, frame.type);
        // Only type 1 frames carry the visual type and the two render-flag bytes.
        if (frame.type == 1) {
            U8(data, frame.visualType);
            U8(data, frame.renderFlags[0]);
            U8(data, frame.renderFlags[1]);
        }
        U16(data, frame.parent);
        Floats(data, frame.position);
        Floats(data, frame.scale);
        for (const float value : frame.rotation)
            F32(data, value);
        U8(data, frame.culling);
        Name(data, frame.name);
        Name(data, frame.parameters);
        if (HasMesh(frame)) {
            U16(data, frame.instance);
            // A nonzero instance names an earlier frame whose mesh this frame reuses, and then no
            // LODs follow.
            if (frame.instance == 0) {
                U8(data, static_cast<std::uint8_t>(frame.lods.size()));
                for (const ModelWriterLod& lod : frame.lods)
                    Lod(data, lod);
            }
        }
        // The body bytes, such as a dummy's box, are appended unchanged at the end of the frame.
        data.insert(data.end(), frame.body.begin(), frame.body.end());
    }
    // One zero byte closes the data when animationFlag is set; otherwise nothing follows the
    // frames.
    if (model.animationFlag)
        U8(data, 0);
    return data;
}

std::vector<std::uint8_t> DummyBox(std::array<float, 3> minimum, std::array<float, 3> maximum)
{
    Bytes body;
    // Six floats, 24 bytes: the minimum corner, then the maximum corner.
    Floats(body, minimum);
    Floats(body, maximum);
    return body;
}

ModelWriterFrame CubeFrame(float side, std::uint16_t material)
{
    ModelWriterLod lod;
    ModelWriterFaceGroup group{{}, material};
    const float h = side / 2;
    AddSquare(lod, group, {0, 0, 1}, {0, 1, 0}, h);
    AddSquare(lod, group, {0, 0, -1}, {0, 1, 0}, h);
    AddSquare(lod, group, {1, 0, 0}, {0, 1, 0}, h);
    AddSquare(lod, group, {-1, 0, 0}, {0, 1, 0}, h);
    // Top and bottom use +z as up, because their normals lie along y and Cross(up, -normal) would
    // be zero with a parallel up.
    AddSquare(lod, group, {0, 1, 0}, {0, 0, 1}, h);
    AddSquare(lod, group, {0, -1, 0}, {0, 0, 1}, h);
    // All six squares share one group, so the cube takes a single material: 24 vertices and 12
    // triangles.
    lod.groups = {group};
    ModelWriterFrame frame;
    frame.name = "cube";
    frame.lods = {lod};
    return frame;
}

ModelWriterModel CubeModel(const std::string& texture, float side)
{
    ModelWriterModel model;
    ModelWriterMaterial material;
    material.diffuseTexture = texture;
    model.materials = {material};
    model.frames = {CubeFrame(side)};
    return model;
}

ModelWriterModel ToyCarModel(const std::string& paint, const std::string& tyre)
{
    ModelWriterModel model;
    ModelWriterMaterial paintMaterial;
    paintMaterial.diffuseTexture = paint;
    ModelWriterMaterial glass;
    glass.flags = 0;
    glass.diffuse = {0.55F, 0.7F, 0.8F};
    glass.opacity = 0.45F;
    ModelWriterMaterial tyreMaterial;
    tyreMaterial.diffuseTexture = tyre;
    ModelWriterMaterial chrome;
    chrome.flags = 0;
    chrome.diffuse = {0.8F, 0.8F, 0.82F};
    ModelWriterMaterial glow;
    glow.flags = 0x10000000; // two-sided
    glow.diffuse = {1, 1, 0.7F};
    model.materials = {paintMaterial, glass, tyreMaterial, chrome, glow};

    // 1: the body, a unit cube stretched to 1.8 x 0.7 x 4.4 m, its floor 0.3 m above the ground.
    ModelWriterFrame body = CubeFrame(1, 1);
    body.name = "BODY";
    // A y of 0.65 minus half the 0.7 height puts the floor at 0.3.
    body.position = {0, 0.65F, 0};
    body.scale = {1.8F, 0.7F, 4.4F};
    // 2: the cabin on top, glass all round, a little behind the middle.
    ModelWriterFrame cabin = CubeFrame(1, 2);
    cabin.name = "glass_cabin";
    cabin.parameters = "[DEFORM GLASS]";
    cabin.parent = 1;
    cabin.position = {0, 0.75F, -0.06F};
    cabin.scale = {0.9F, 0.8F, 0.45F};
    model.frames = {body, cabin};

    // 3 to 10: four wheel dummies, each with a wheel; the first wheel has the mesh, the others
    // repeat it. A wheel is 0.7 m across and 0.25 m wide.
    const std::array<std::pair<const char*, Vec>, 4> wheels = {{{"DWHL0", {-0.85F, 0.35F, 1.4F}},
                                                                {"DWHR0", {0.85F, 0.35F, 1.4F}},
                                                                {"DWHL1", {-0.85F, 0.35F, -1.4F}},
                                                                {"DWHR1", {0.85F, 0.35F, -1.4F}}}};
    std::uint16_t firstWheel = 0;
    for (const auto& [name, position] : wheels) {
        // Each dummy sits at height 0.35, the wheel's radius, and its box spans ±0.35 in y and z
        // to match the 0.7 m diameter.
        model.frames.push_back(Dummy(name, position, {-0.2F, -0.35F, -0.35F}, {0.2F, 0.35F, 0.35F}));
        ModelWriterFrame wheel;
        // name + 3 skips the dummy's first three characters, so DWHL0 gives WHLL0.
        wheel.name = std::string("WHL") + (name + 3);
        // After the dummy's push, size() is the dummy's 1-based number: 3 for DWHL0, 5 for DWHR0.
        wheel.parent = static_cast<std::uint16_t>(model.frames.size());
        wheel.scale = {0.25F, 0.35F, 0.35F};
        // The first wheel becomes frame 4 and carries WheelLod(3, 4), a tyre tread with chrome
        // caps; frames 6, 8 and 10 set instance 4 and write no mesh of their own.
        if (firstWheel == 0)
            wheel.lods = {WheelLod(3, 4)};
        else
            wheel.instance = firstWheel;
        model.frames.push_back(wheel);
        if (firstWheel == 0)
            firstWheel = static_cast<std::uint16_t>(model.frames.size());
    }
    // 11: the collision box; 12, 13: a headlamp's dummy and its glow quad, drawn only with the
    // lights on.
    model.frames.push_back(Dummy("BODYCOL", {0, 0.9F, 0}, {-0.9F, -0.6F, -2.2F}, {0.9F, 0.6F, 2.2F}));
    // The collision box spans y 0.3 to 1.5, x ±0.9 and z ±2.2, the body's own extent; the lamp
    // dummy sits 5 cm in front of the body's front face at z 2.2.
    model.frames.push_back(Dummy("LIGHT0", {-0.6F, 0.75F, 2.25F}, {-0.1F, -0.1F, -0.1F}, {0.1F, 0.1F, 0.1F}));
    ModelWriterFrame quad;
    quad.name = "BILLBOARD0";
    // The quad's parent is LIGHT0, frame 12, so the quad becomes frame 13.
    quad.parent = static_cast<std::uint16_t>(model.frames.size());
    quad.renderFlags = {0x00, 0xAA};
    ModelWriterLod lod;
    ModelWriterFaceGroup group{{}, 5};
    // A 0.6 m square facing +z, drawn with material 5, the two-sided glow.
    AddSquare(lod, group, {0, 0, 1}, {0, 1, 0}, 0.3F);
    lod.groups = {group};
    quad.lods = {lod};
    model.frames.push_back(quad);
    return model;
}

} // namespace velmaro::sample
