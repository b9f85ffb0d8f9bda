#include "render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>

// How a picture is made: every vertex is turned into the camera's space once, each triangle is
// clipped where it crosses the near plane (or runs far beyond the picture), snapped to a grid of
// 1/256 pixel and filled by integer edge functions with the top-left rule, so that two triangles
// sharing an edge cover each pixel along it exactly once. Depth is 1/z, texture coordinates are
// interpolated as u/z and v/z and divided per pixel. Opaque triangles come first; translucent ones
// follow from the farthest to the nearest, tested against the depth but not writing it.
//
// Only operations whose results IEEE arithmetic fixes are used (+, -, *, /, sqrt, floor);
// sine and cosine are a polynomial of our own, and the library is built without fused
// multiply-adds, so the same scene gives the same pixels under Linux and Windows.

namespace velmaro::render {

namespace {

using formats::Vec3;

struct Vec3d {
    double x = 0;
    double y = 0;
    double z = 0;
};

Vec3d operator+(const Vec3d& a, const Vec3d& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3d operator-(const Vec3d& a, const Vec3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3d operator*(const Vec3d& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
double Dot(const Vec3d& a, const Vec3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3d Cross(const Vec3d& a, const Vec3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
bool Finite(const Vec3d& a)
{
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}
Vec3d ToDouble(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

// The unit vector along `v`, or zero when it has no direction.
Vec3d Normalised(const Vec3d& v)
{
    const double length = std::sqrt(Dot(v, v));
    if (!(length > 0) || !std::isfinite(length))
        return {};
    return v * (1 / length);
}

// `world` · p, in double precision.
Vec3d Apply(const formats::Transform& world, const Vec3d& p)
{
    const auto& m = world.m;
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i]))
            return false;
    }
    return true;
}

// The glow quad of a car light: the game draws it only with the lights on.
bool IsGlowQuad(const formats::ModelMesh& model, const formats::ModelFrame& frame)
{
    if (!StartsWithIgnoringCase(frame.name, "BILLBOARD") || frame.parent == 0 || frame.parent > model.frames.size())
        return false;
    const formats::ModelFrame& parent = model.frames[frame.parent - 1];
    return parent.type == formats::mesh::kFrameDummy && StartsWithIgnoringCase(parent.name, "LIGHT");
}

// Sine and cosine of an angle in degrees, the same on every system: the angle is brought into
// -45° … 45° exactly (so that 0, 90, 180 and 270 give exact results) and the Taylor series,
// which is below 1e-16 off there, is summed in a fixed order.
struct SineCosine {
    double sine = 0;
    double cosine = 1;
};

SineCosine SineCosineOfDegrees(double degrees)
{
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    const double turned = degrees - 360 * std::floor(degrees / 360 + 0.5);
    const double quarters = std::floor(turned / 90 + 0.5);
    const double r = (turned - 90 * quarters) * kRadiansPerDegree;
    const double r2 = r * r;
    const double sine = r
        * (1
           - r2 / 6
               * (1
                  - r2 / 20
                      * (1
                         - r2 / 42
                             * (1 - r2 / 72 * (1 - r2 / 110 * (1 - r2 / 156 * (1 - r2 / 210 * (1 - r2 / 272))))))));
    const double cosine = 1
        - r2 / 2
            * (1
               - r2 / 12
                   * (1 - r2 / 30 * (1 - r2 / 56 * (1 - r2 / 90 * (1 - r2 / 132 * (1 - r2 / 182 * (1 - r2 / 240)))))));
    switch ((static_cast<int>(quarters) % 4 + 4) % 4) {
    case 1: return {cosine, -sine};
    case 2: return {-sine, -cosine};
    case 3: return {-cosine, sine};
    default: return {sine, cosine};
    }
}

constexpr std::uint32_t kNeutralGrey = 0xFF9A9A9A;
constexpr std::uint32_t kCheckerLight = 0xFFFF00FF; // magenta: no game texture looks like it
constexpr std::uint32_t kCheckerDark = 0xFF000000;
constexpr float kCheckerSquaresPerUnit = 8;

// The background, a soft vertical gradient from its top row to its bottom row.
constexpr std::uint32_t kBackgroundTop = 0xFFDCE0E6;
constexpr std::uint32_t kBackgroundBottom = 0xFFA9AFB8;

// The light: from the viewer's upper left, mostly from the front so that the side a three-quarter
// view shows is lit too; in camera space (x to the right, y up, z into the picture), towards the
// light.
constexpr double kLightRight = -0.3;
constexpr double kLightUp = 0.55;
constexpr double kLightForward = -0.78;
constexpr float kAmbient = 0.42F;
constexpr float kDiffuse = 0.62F;

// The vertical field of view is 40°: tan 20°.
constexpr double kTanHalfFieldOfView = 0.36397023426620234;
// Zoom 1 leaves this much room around the model's bounding sphere.
constexpr double kFitMargin = 1.06;
constexpr float kMinimumZoom = 0.05F;
constexpr float kMaximumZoom = 1000;

// Triangles are clipped where they run this many pixels beyond the picture; inside that band the
// fixed-point edge functions cannot overflow, and clipping is rarely needed.
constexpr double kGuardBand = 2048;
// Screen positions are snapped to 1/256 pixel.
constexpr int kSubpixelBits = 8;
constexpr std::int64_t kSubpixel = std::int64_t{1} << kSubpixelBits;

// Texture coordinates beyond this repeat too often to mean anything; they are drawn as 0.
constexpr float kLargestTextureCoordinate = 65536;

} // namespace

struct Scene::Data {
    struct Vertex {
        Vec3 position; // world space
        Vec3 normal;   // world space, unit length
        float u = 0;
        float v = 0;
    };
    struct Triangle {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        std::uint32_t c = 0;
        std::uint32_t look = 0; // into looks
    };
    enum class Kind { Colour, Texture, Checker };
    struct Look {
        Kind kind = Kind::Colour;
        std::uint32_t colour = kNeutralGrey;
        std::shared_ptr<const Texture> texture;
        bool twoSided = false;
        float opacity = 1;
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> opaque;
    std::vector<Triangle> translucent;
    std::vector<Look> looks; // looks[0] is material 0's (and an unknown material's) neutral grey
    Vec3 boxMinimum;
    Vec3 boxMaximum;
    Vec3d centre;
    double radius = 0; // of the sphere around centre that holds every vertex drawn
};

namespace {

std::uint8_t ColourChannel(float value)
{
    if (!(value > 0))
        return 0;
    if (!(value < 1))
        return 255;
    return static_cast<std::uint8_t>(std::floor(value * 255 + 0.5F));
}

bool UsableTexture(const Texture* texture)
{
    return texture != nullptr && texture->width > 0 && texture->height > 0
        && texture->width <= static_cast<std::uint32_t>(std::numeric_limits<int>::max())
        && texture->height <= static_cast<std::uint32_t>(std::numeric_limits<int>::max())
        && texture->pixels.size() / texture->width >= texture->height;
}

std::vector<Scene::Data::Look> MakeLooks(const formats::ModelMesh& model, std::vector<MaterialLook>& looks)
{
    using Look = Scene::Data::Look;
    std::vector<Look> result(1 + model.materials.size());
    for (std::size_t k = 0; k < model.materials.size(); ++k) {
        const formats::MeshMaterial& material = model.materials[k];
        Look& look = result[k + 1];
        look.twoSided = (material.flags & formats::mesh::kTwoSided) != 0;
        look.colour = 0xFF000000u | std::uint32_t{ColourChannel(material.diffuse.x)} << 16
            | std::uint32_t{ColourChannel(material.diffuse.y)} << 8 | ColourChannel(material.diffuse.z);
        look.opacity = material.opacity >= 0 && material.opacity < 1 ? material.opacity : 1.0F;
        if (k >= looks.size())
            continue;
        if (looks[k].missing) {
            // Drawn solid, so that it cannot be overlooked behind translucency.
            look.kind = Scene::Data::Kind::Checker;
            look.opacity = 1;
        } else if (looks[k].texture) {
            if (UsableTexture(looks[k].texture.get())) {
                look.kind = Scene::Data::Kind::Texture;
                look.texture = std::move(looks[k].texture);
            } else {
                look.kind = Scene::Data::Kind::Checker;
                look.opacity = 1;
            }
        }
    }
    return result;
}

// What one mesh adds to the scene with the world transform of the frame that draws it.
void AddMesh(Scene::Data& data, const formats::Mesh& mesh, const formats::Transform& world, std::size_t materialCount)
{
    using Data = Scene::Data;
    // Normals go through the inverse transpose of the transform, up to a factor: the columns of
    // its cofactor matrix (the sign of the determinant keeps them outwards).
    const Vec3d c0{world.m[0][0], world.m[1][0], world.m[2][0]};
    const Vec3d c1{world.m[0][1], world.m[1][1], world.m[2][1]};
    const Vec3d c2{world.m[0][2], world.m[1][2], world.m[2][2]};
    const Vec3d n0 = Cross(c1, c2);
    const Vec3d n1 = Cross(c2, c0);
    const Vec3d n2 = Cross(c0, c1);
    const double sign = Dot(c0, n0) < 0 ? -1.0 : 1.0;

    const std::size_t first = data.vertices.size();
    std::vector<bool> usable(mesh.vertices.size());
    std::vector<Vec3d> faceNormals; // for vertices stored without a normal
    bool needFaceNormals = false;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const formats::MeshVertex& vertex = mesh.vertices[i];
        const Vec3d position = Apply(world, ToDouble(vertex.position));
        const Vec3d n = ToDouble(vertex.normal);
        const Vec3d normal = Normalised((n0 * n.x + n1 * n.y + n2 * n.z) * sign);
        const auto coordinate = [](float t) { return std::isfinite(t) ? t : 0.0F; };
        Data::Vertex out;
        out.position = {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(position.z)};
        out.normal = {static_cast<float>(normal.x), static_cast<float>(normal.y), static_cast<float>(normal.z)};
        out.u = coordinate(vertex.u);
        out.v = coordinate(vertex.v);
        usable[i] = Finite(ToDouble(out.position));
        if (!usable[i])
            out.position = {}; // no triangle uses it
        needFaceNormals = needFaceNormals || (normal.x == 0 && normal.y == 0 && normal.z == 0);
        data.vertices.push_back(out);
    }
    if (needFaceNormals)
        faceNormals.assign(mesh.vertices.size(), Vec3d{});

    for (const formats::FaceGroup& group : mesh.groups) {
        const std::uint32_t look = group.material <= materialCount ? group.material : 0;
        for (const auto& face : group.faces) {
            if (face[0] >= usable.size() || face[1] >= usable.size() || face[2] >= usable.size() || !usable[face[0]]
                || !usable[face[1]] || !usable[face[2]])
                continue;
            const Data::Triangle triangle{static_cast<std::uint32_t>(first + face[0]),
                                          static_cast<std::uint32_t>(first + face[1]),
                                          static_cast<std::uint32_t>(first + face[2]), look};
            if (needFaceNormals) {
                const Vec3d a = ToDouble(data.vertices[triangle.a].position);
                const Vec3d b = ToDouble(data.vertices[triangle.b].position);
                const Vec3d c = ToDouble(data.vertices[triangle.c].position);
                const Vec3d normal = Cross(b - a, c - a); // outwards, and as long as the face is large
                for (const std::uint16_t index : face)
                    faceNormals[index] = faceNormals[index] + normal;
            }
            (data.looks[look].opacity < 1 ? data.translucent : data.opaque).push_back(triangle);
        }
    }
    if (needFaceNormals) {
        for (std::size_t i = 0; i < faceNormals.size(); ++i) {
            Vec3& normal = data.vertices[first + i].normal;
            if (normal.x != 0 || normal.y != 0 || normal.z != 0)
                continue;
            Vec3d face = Normalised(faceNormals[i]);
            if (face.x == 0 && face.y == 0 && face.z == 0)
                face = {0, 1, 0};
            normal = {static_cast<float>(face.x), static_cast<float>(face.y), static_cast<float>(face.z)};
        }
    }
}

// The box and bounding sphere of every vertex a triangle uses.
void MeasureScene(Scene::Data& data)
{
    std::vector<bool> used(data.vertices.size());
    for (const auto* list : {&data.opaque, &data.translucent}) {
        for (const Scene::Data::Triangle& triangle : *list)
            used[triangle.a] = used[triangle.b] = used[triangle.c] = true;
    }
    bool any = false;
    Vec3 low;
    Vec3 high;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i])
            continue;
        const Vec3& p = data.vertices[i].position;
        if (!any) {
            low = high = p;
            any = true;
            continue;
        }
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    data.boxMinimum = low;
    data.boxMaximum = high;
    data.centre = (ToDouble(low) + ToDouble(high)) * 0.5;
    double radius2 = 0;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (used[i]) {
            const Vec3d d = ToDouble(data.vertices[i].position) - data.centre;
            radius2 = std::max(radius2, Dot(d, d));
        }
    }
    data.radius = std::sqrt(radius2);
}

} // namespace

Scene::Scene(const formats::ModelMesh& model, std::vector<MaterialLook> looks)
{
    auto data = std::make_shared<Data>();
    data->looks = MakeLooks(model, looks);

    // A frame is drawn when it and all its parents are enabled. A parent that is not an earlier
    // frame (which the reader refuses) counts as none, as in WorldTransforms.
    const std::vector<formats::Transform> world = formats::WorldTransforms(model);
    std::vector<bool> enabled(model.frames.size());
    for (std::size_t i = 0; i < model.frames.size(); ++i) {
        const formats::ModelFrame& frame = model.frames[i];
        const bool hasParent = frame.parent >= 1 && frame.parent <= i;
        enabled[i] = (frame.culling & formats::mesh::kCullingEnabled) != 0 && (!hasParent || enabled[frame.parent - 1]);
    }
    for (std::size_t i = 0; i < model.frames.size(); ++i) {
        const formats::ModelFrame& frame = model.frames[i];
        if (!enabled[i] || frame.mesh < 0 || static_cast<std::size_t>(frame.mesh) >= model.meshes.size()
            || IsGlowQuad(model, frame))
            continue;
        AddMesh(*data, model.meshes[static_cast<std::size_t>(frame.mesh)], world[i], model.materials.size());
    }
    MeasureScene(*data);
    m_data = std::move(data);
}

std::size_t Scene::triangleCount() const
{
    return m_data->opaque.size() + m_data->translucent.size();
}

formats::Vec3 Scene::boxMinimum() const
{
    return m_data->boxMinimum;
}

formats::Vec3 Scene::boxMaximum() const
{
    return m_data->boxMaximum;
}

Camera ViewCamera(View view)
{
    switch (view) {
    case View::ThreeQuarter: return {-35, 20, 1};
    case View::Side: return {-90, 0, 1};
    case View::Front: return {0, 0, 1};
    case View::Back: return {180, 0, 1};
    case View::Top: return {180, 90, 1}; // from behind and above: the front at the picture's top
    }
    return {};
}

namespace {

// The picture being drawn.
struct Target {
    int width = 0;
    int height = 0;
    std::uint32_t* colour = nullptr;
    float* depth = nullptr; // 1/z; 0 is infinitely far
};

// A corner of a triangle on the screen.
struct ScreenVertex {
    std::int64_t x = 0; // in 1/256 pixel
    std::int64_t y = 0;
    float iz = 0; // 1/z
    float uz = 0; // u/z
    float vz = 0; // v/z
    float light = 0;
};

std::int64_t Orient(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t q = value / divisor;
    return q * divisor > value ? q - 1 : q;
}

std::uint32_t Lit(std::uint32_t colour, int light)
{
    const std::uint32_t r = (((colour >> 16) & 0xFF) * static_cast<std::uint32_t>(light)) >> 8;
    const std::uint32_t g = (((colour >> 8) & 0xFF) * static_cast<std::uint32_t>(light)) >> 8;
    const std::uint32_t b = ((colour & 0xFF) * static_cast<std::uint32_t>(light)) >> 8;
    return 0xFF000000u | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
}

std::uint32_t Blend(std::uint32_t under, std::uint32_t over, int alpha)
{
    const auto channel = [&](int shift) {
        const auto a = static_cast<int>((under >> shift) & 0xFF);
        const auto b = static_cast<int>((over >> shift) & 0xFF);
        return static_cast<std::uint32_t>((b * alpha + a * (256 - alpha)) >> 8) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// The position of `t` within its repeat, 0 ≤ result < 1; NaN, infinite and absurd values give 0.
float Repeat(float t)
{
    if (!(t > -kLargestTextureCoordinate && t < kLargestTextureCoordinate))
        return 0;
    auto whole = static_cast<float>(static_cast<int>(t));
    if (whole > t)
        whole -= 1;
    return t - whole;
}

int Texel(float t, int size)
{
    const int texel = static_cast<int>(Repeat(t) * static_cast<float>(size));
    return texel < size ? texel : size - 1;
}

// Colours of the pixels a triangle covers; false leaves the pixel as it is (alpha test).
struct ColourShade {
    std::uint32_t colour;
    bool operator()(float, float, int light, std::uint32_t& out) const
    {
        out = Lit(colour, light);
        return true;
    }
    static constexpr bool kUsesTexture = false;
};

struct TextureShade {
    const std::uint32_t* pixels;
    int width;
    int height;
    bool operator()(float u, float v, int light, std::uint32_t& out) const
    {
        const std::uint32_t texel = pixels[static_cast<std::size_t>(Texel(v, height)) * static_cast<std::size_t>(width)
                                           + static_cast<std::size_t>(Texel(u, width))];
        if ((texel >> 24) < 128)
            return false;
        out = Lit(texel, light);
        return true;
    }
    static constexpr bool kUsesTexture = true;
};

// Unlit, so that its colours stay exactly magenta and black.
struct CheckerShade {
    bool operator()(float u, float v, int, std::uint32_t& out) const
    {
        const auto square = [](float t) {
            const float scaled = t * kCheckerSquaresPerUnit;
            if (!(scaled > -kLargestTextureCoordinate && scaled < kLargestTextureCoordinate))
                return 0;
            const int whole = static_cast<int>(scaled);
            return static_cast<float>(whole) > scaled ? whole - 1 : whole;
        };
        out = ((square(u) + square(v)) & 1) != 0 ? kCheckerDark : kCheckerLight;
        return true;
    }
    static constexpr bool kUsesTexture = true;
};

// Fills the pixels whose centres lie inside the triangle a, b, c, which turns clockwise on the
// screen (Orient > 0). A pixel centre exactly on an edge belongs to the triangle only when the
// edge is a top or a left one, so that neighbours never both draw it. `alpha` 256 writes opaque
// pixels and depth; below that, pixels are blended and depth is left alone.
template <typename Shade>
void FillTriangle(const Target& target, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                  const Shade& shade, int alpha)
{
    const std::int64_t area = Orient(a, b, c);
    if (area <= 0)
        return;
    constexpr std::int64_t kHalf = kSubpixel / 2;
    const std::int64_t left = std::max<std::int64_t>(0, -FloorDivide(-(std::min({a.x, b.x, c.x}) - kHalf), kSubpixel));
    const std::int64_t right =
        std::min<std::int64_t>(target.width - 1, FloorDivide(std::max({a.x, b.x, c.x}) - kHalf, kSubpixel));
    const std::int64_t top = std::max<std::int64_t>(0, -FloorDivide(-(std::min({a.y, b.y, c.y}) - kHalf), kSubpixel));
    const std::int64_t bottom =
        std::min<std::int64_t>(target.height - 1, FloorDivide(std::max({a.y, b.y, c.y}) - kHalf, kSubpixel));
    if (left > right || top > bottom)
        return;

    // Each edge p → q as E(s) = (q.x - p.x)(s.y - p.y) - (q.y - p.y)(s.x - p.x), positive inside;
    // 1 less on edges that are neither top nor left, so that their own pixels need E > 0.
    struct Edge {
        std::int64_t stepX;
        std::int64_t stepY;
        std::int64_t atStart;
    };
    const std::int64_t startX = left * kSubpixel + kHalf;
    const std::int64_t startY = top * kSubpixel + kHalf;
    const auto edge = [&](const ScreenVertex& p, const ScreenVertex& q) {
        const std::int64_t dx = q.x - p.x;
        const std::int64_t dy = q.y - p.y;
        const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        return Edge{-dy * kSubpixel, dx * kSubpixel, dx * (startY - p.y) - dy * (startX - p.x) - (topLeft ? 0 : 1)};
    };
    const Edge e0 = edge(a, b);
    const Edge e1 = edge(b, c);
    const Edge e2 = edge(c, a);

    // Each attribute as a plane over the screen: its value at the first pixel and its steps.
    const double inverseArea = 1.0 / static_cast<double>(area);
    const auto bx = static_cast<double>(b.x - a.x);
    const auto by = static_cast<double>(b.y - a.y);
    const auto cx = static_cast<double>(c.x - a.x);
    const auto cy = static_cast<double>(c.y - a.y);
    const auto sx = static_cast<double>(startX - a.x);
    const auto sy = static_cast<double>(startY - a.y);
    struct Plane {
        double atStart;
        float stepX;
        float stepY;
    };
    const auto plane = [&](float va, float vb, float vc) {
        const double db = static_cast<double>(vb) - va;
        const double dc = static_cast<double>(vc) - va;
        const double perX = (db * cy - dc * by) * inverseArea;
        const double perY = (dc * bx - db * cx) * inverseArea;
        return Plane{va + perX * sx + perY * sy, static_cast<float>(perX * kSubpixel),
                     static_cast<float>(perY * kSubpixel)};
    };
    const Plane iz = plane(a.iz, b.iz, c.iz);
    const Plane uz = plane(a.uz, b.uz, c.uz);
    const Plane vz = plane(a.vz, b.vz, c.vz);
    const Plane light = plane(a.light, b.light, c.light);

    const bool opaque = alpha >= 256;
    for (std::int64_t y = top; y <= bottom; ++y) {
        const std::int64_t row = y - top;
        std::int64_t w0 = e0.atStart + e0.stepY * row;
        std::int64_t w1 = e1.atStart + e1.stepY * row;
        std::int64_t w2 = e2.atStart + e2.stepY * row;
        const auto rowStart = [&](const Plane& p) {
            return static_cast<float>(p.atStart + static_cast<double>(p.stepY) * static_cast<double>(row));
        };
        float pixelIz = rowStart(iz);
        float pixelUz = rowStart(uz);
        float pixelVz = rowStart(vz);
        float pixelLight = rowStart(light);
        const std::size_t rowOffset = static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width);
        std::uint32_t* colour = target.colour + rowOffset;
        float* depth = target.depth + rowOffset;
        for (std::int64_t x = left; x <= right; ++x) {
            if ((w0 | w1 | w2) >= 0 && pixelIz > depth[x]) {
                float u = 0;
                float v = 0;
                if constexpr (Shade::kUsesTexture) {
                    const float z = 1.0F / pixelIz;
                    u = pixelUz * z;
                    v = pixelVz * z;
                }
                const int lightLevel =
                    pixelLight > 0 ? (pixelLight < 1 ? static_cast<int>(pixelLight * 256.0F) : 256) : 0;
                std::uint32_t out = 0;
                if (shade(u, v, lightLevel, out)) {
                    if (opaque) {
                        colour[x] = out;
                        depth[x] = pixelIz;
                    } else {
                        colour[x] = Blend(colour[x], out, alpha);
                    }
                }
            }
            w0 += e0.stepX;
            w1 += e1.stepX;
            w2 += e2.stepX;
            pixelIz += iz.stepX;
            pixelUz += uz.stepX;
            pixelVz += vz.stepX;
            pixelLight += light.stepX;
        }
    }
}

// The camera as the picture needs it.
struct View3 {
    Vec3d eye;
    Vec3d right;
    Vec3d up;
    Vec3d forward;
    Vec3d toLight; // world space, unit length
    double nearZ = 0;
    double focal = 0; // pixels per unit of x/z
    double centreX = 0;
    double centreY = 0;
    // The planes a triangle is clipped to, as a·x + b·y + c·z ≥ 0 in camera space: near, left,
    // right, top, bottom (the last four kGuardBand pixels beyond the picture).
    double planes[5][3] = {};
};

View3 MakeView(const Scene::Data& data, const Camera& camera, int width, int height)
{
    const auto sane = [](float value, float fallback) {
        return std::isfinite(value) && std::fabs(value) < 1e7F ? value : fallback;
    };
    const double yaw = sane(camera.yaw, 0);
    const double pitch = std::clamp(sane(camera.pitch, 0), -90.0F, 90.0F);
    const double zoom = std::clamp(sane(camera.zoom, 1), kMinimumZoom, kMaximumZoom);
    const SineCosine y = SineCosineOfDegrees(yaw);
    const SineCosine p = SineCosineOfDegrees(pitch);

    View3 view;
    // The eye lies towards +z at yaw 0, turns towards +x as the yaw grows and rises with the pitch.
    const Vec3d towardsEye{y.sine * p.cosine, p.sine, y.cosine * p.cosine};
    view.forward = towardsEye * -1.0;
    view.right = {-y.cosine, 0, y.sine};
    view.up = {-y.sine * p.sine, p.cosine, -y.cosine * p.sine};

    // Zoom 1: the bounding sphere fits within the narrower of the two fields of view.
    const double radius = data.radius > 0 ? data.radius : 1.0; // a point: any distance will do
    const double tanFit = std::min(kTanHalfFieldOfView, kTanHalfFieldOfView * width / height);
    const double fitDistance = radius * kFitMargin * std::sqrt(1 + tanFit * tanFit) / tanFit;
    const double distance = fitDistance / zoom;
    view.eye = data.centre + towardsEye * distance;
    view.nearZ = std::max(0.5 * (distance - radius), 0.01 * distance);

    view.focal = height / 2.0 / kTanHalfFieldOfView;
    view.centreX = width / 2.0;
    view.centreY = height / 2.0;
    const double nearPlane[3] = {0, 0, 1};
    const double leftPlane[3] = {view.focal, 0, view.centreX + kGuardBand};
    const double rightPlane[3] = {-view.focal, 0, width - view.centreX + kGuardBand};
    const double topPlane[3] = {0, -view.focal, view.centreY + kGuardBand};
    const double bottomPlane[3] = {0, view.focal, height - view.centreY + kGuardBand};
    for (int k = 0; k < 3; ++k) {
        view.planes[0][k] = nearPlane[k];
        view.planes[1][k] = leftPlane[k];
        view.planes[2][k] = rightPlane[k];
        view.planes[3][k] = topPlane[k];
        view.planes[4][k] = bottomPlane[k];
    }

    const Vec3d light = Normalised({kLightRight, kLightUp, kLightForward});
    view.toLight = view.right * light.x + view.up * light.y + view.forward * light.z;
    return view;
}

// A vertex seen from the camera, worked out once per picture.
struct CameraVertex {
    double x = 0; // camera space: right, up, into the picture
    double y = 0;
    double z = 0;
    float lightDot = 0;   // the normal's cosine towards the light
    unsigned outside = 0; // a bit for each clipping plane the vertex lies beyond
    ScreenVertex screen;  // when outside is 0, light not yet set
};

double PlaneValue(const View3& view, int plane, double x, double y, double z)
{
    return view.planes[plane][0] * x + view.planes[plane][1] * y
        + view.planes[plane][2] * (z - (plane == 0 ? view.nearZ : 0));
}

ScreenVertex Project(const View3& view, double x, double y, double z, float u, float v)
{
    const double sx = view.centreX + view.focal * x / z;
    const double sy = view.centreY - view.focal * y / z;
    ScreenVertex s;
    s.x = static_cast<std::int64_t>(std::floor(sx * kSubpixel + 0.5));
    s.y = static_cast<std::int64_t>(std::floor(sy * kSubpixel + 0.5));
    s.iz = static_cast<float>(1 / z);
    s.uz = u * s.iz;
    s.vz = v * s.iz;
    return s;
}

float Intensity(float lightDot)
{
    return kAmbient + kDiffuse * std::max(lightDot, 0.0F);
}

class Painter {
public:
    Painter(const Scene::Data& data, const View3& view, const Target& target)
        : m_data(data)
        , m_view(view)
        , m_target(target)
    {
        m_vertices.resize(data.vertices.size());
        for (std::size_t i = 0; i < data.vertices.size(); ++i) {
            const Scene::Data::Vertex& vertex = data.vertices[i];
            const Vec3d d = ToDouble(vertex.position) - view.eye;
            CameraVertex& out = m_vertices[i];
            out.x = Dot(d, view.right);
            out.y = Dot(d, view.up);
            out.z = Dot(d, view.forward);
            out.lightDot = static_cast<float>(Dot(ToDouble(vertex.normal), view.toLight));
            for (int plane = 0; plane < 5; ++plane) {
                if (PlaneValue(view, plane, out.x, out.y, out.z) < 0)
                    out.outside |= 1u << plane;
            }
            if (out.outside == 0)
                out.screen = Project(view, out.x, out.y, out.z, vertex.u, vertex.v);
        }
    }

    void draw(const Scene::Data::Triangle& triangle)
    {
        const Scene::Data::Look& look = m_data.looks[triangle.look];
        const int alpha = std::clamp(static_cast<int>(look.opacity * 256), 0, 256);
        if (alpha == 0)
            return;
        switch (look.kind) {
        case Scene::Data::Kind::Colour: draw(triangle, look, ColourShade{look.colour}, alpha); break;
        case Scene::Data::Kind::Texture:
            draw(triangle, look,
                 TextureShade{look.texture->pixels.data(), static_cast<int>(look.texture->width),
                              static_cast<int>(look.texture->height)},
                 alpha);
            break;
        case Scene::Data::Kind::Checker: draw(triangle, look, CheckerShade{}, alpha); break;
        }
    }

    double depth(const Scene::Data::Triangle& triangle) const
    {
        return m_vertices[triangle.a].z + m_vertices[triangle.b].z + m_vertices[triangle.c].z;
    }

private:
    struct ClipVertex {
        double x, y, z;
        float u, v, lightDot;
    };

    template <typename Shade>
    void draw(const Scene::Data::Triangle& triangle, const Scene::Data::Look& look, const Shade& shade, int alpha)
    {
        const CameraVertex& a = m_vertices[triangle.a];
        const CameraVertex& b = m_vertices[triangle.b];
        const CameraVertex& c = m_vertices[triangle.c];
        if ((a.outside & b.outside & c.outside) != 0)
            return;
        if ((a.outside | b.outside | c.outside) == 0) {
            fill(a.screen, b.screen, c.screen, a.lightDot, b.lightDot, c.lightDot, look, shade, alpha);
            return;
        }
        // Clipped to each plane it crosses (Sutherland–Hodgman); a triangle gains at most one
        // corner per plane.
        std::array<ClipVertex, 8> polygon;
        std::array<ClipVertex, 8> next;
        std::size_t count = 0;
        for (const std::uint32_t index : {triangle.a, triangle.b, triangle.c}) {
            const CameraVertex& v = m_vertices[index];
            const Scene::Data::Vertex& source = m_data.vertices[index];
            polygon[count++] = {v.x, v.y, v.z, source.u, source.v, v.lightDot};
        }
        const unsigned crossed = a.outside | b.outside | c.outside;
        for (int plane = 0; plane < 5 && count >= 3; ++plane) {
            if ((crossed & (1u << plane)) == 0)
                continue;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const ClipVertex& p = polygon[i];
                const ClipVertex& q = polygon[(i + 1) % count];
                const double dp = PlaneValue(m_view, plane, p.x, p.y, p.z);
                const double dq = PlaneValue(m_view, plane, q.x, q.y, q.z);
                if (dp >= 0)
                    next[kept++] = p;
                if ((dp >= 0) != (dq >= 0)) {
                    const double t = dp / (dp - dq);
                    const auto mix = [t](float from, float to) {
                        return static_cast<float>(from + (static_cast<double>(to) - from) * t);
                    };
                    next[kept++] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t,
                                    mix(p.u, q.u),         mix(p.v, q.v),         mix(p.lightDot, q.lightDot)};
                }
            }
            polygon = next;
            count = kept;
        }
        if (count < 3)
            return;
        std::array<ScreenVertex, 8> screen;
        for (std::size_t i = 0; i < count; ++i) {
            const ClipVertex& v = polygon[i];
            screen[i] = Project(m_view, v.x, v.y, std::max(v.z, m_view.nearZ), v.u, v.v);
        }
        for (std::size_t i = 1; i + 1 < count; ++i)
            fill(screen[0], screen[i], screen[i + 1], polygon[0].lightDot, polygon[i].lightDot, polygon[i + 1].lightDot,
                 look, shade, alpha);
    }

    // Front faces turn clockwise on the screen; a back face is drawn only for a two-sided
    // material, turned round and lit from its other side.
    template <typename Shade>
    void fill(ScreenVertex a, ScreenVertex b, ScreenVertex c, float lightA, float lightB, float lightC,
              const Scene::Data::Look& look, const Shade& shade, int alpha)
    {
        const std::int64_t area = Orient(a, b, c);
        if (area > 0) {
            a.light = Intensity(lightA);
            b.light = Intensity(lightB);
            c.light = Intensity(lightC);
            FillTriangle(m_target, a, b, c, shade, alpha);
        } else if (area < 0 && look.twoSided) {
            a.light = Intensity(-lightA);
            b.light = Intensity(-lightB);
            c.light = Intensity(-lightC);
            FillTriangle(m_target, a, c, b, shade, alpha);
        }
    }

    const Scene::Data& m_data;
    const View3& m_view;
    const Target& m_target;
    std::vector<CameraVertex> m_vertices;
};

void FillBackground(Image& image)
{
    const auto channel = [](std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); };
    for (int y = 0; y < image.height; ++y) {
        const int span = std::max(image.height - 1, 1);
        std::uint32_t colour = 0xFF000000u;
        for (const int shift : {16, 8, 0}) {
            const int top = channel(kBackgroundTop, shift);
            const int bottom = channel(kBackgroundBottom, shift);
            colour |= static_cast<std::uint32_t>(top + (bottom - top) * y / span) << shift;
        }
        std::fill_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width, colour);
    }
}

} // namespace

Image Draw(const Scene& scene, const Camera& camera, int width, int height)
{
    Image image;
    image.width = std::clamp(width, 1, kLargestSide);
    image.height = std::clamp(height, 1, kLargestSide);
    const std::size_t pixelCount = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    image.pixels.resize(pixelCount);
    FillBackground(image);

    const Scene::Data& data = scene.data();
    if (data.opaque.empty() && data.translucent.empty())
        return image;
    std::vector<float> depth(pixelCount, 0.0F);
    const Target target{image.width, image.height, image.pixels.data(), depth.data()};
    const View3 view = MakeView(data, camera, image.width, image.height);
    Painter painter(data, view, target);
    for (const Scene::Data::Triangle& triangle : data.opaque)
        painter.draw(triangle);

    // Translucent triangles from the farthest to the nearest, ties in the model's order.
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(data.translucent.size());
    for (std::size_t i = 0; i < data.translucent.size(); ++i)
        order.emplace_back(-painter.depth(data.translucent[i]), i);
    std::sort(order.begin(), order.end());
    for (const auto& [key, index] : order)
        painter.draw(data.translucent[index]);
    return image;
}

} // namespace velmaro::render
