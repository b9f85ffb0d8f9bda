// The 3D preview's renderer on a textured model of 20,000 triangles, the size of a detailed car,
// drawn into a picture of 640 x 400 from the three-quarter view, next to its floor.
//
// The floor is the least work the same picture needs: every vertex taken into the picture once
// (a 3 x 4 matrix and the division by depth), and every pixel written once with one texture
// lookup. What the renderer does beyond it (clipping, the edge functions of each triangle,
// depth, perspective-correct texture coordinates, lighting) is its own cost.

#include "render/renderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace velmaro;

constexpr int kWidth = 640;
constexpr int kHeight = 400;
constexpr int kTextureSize = 256;

// A sphere of 100 rings of 100 quads: 20,000 triangles, 10,201 vertices, its texture repeated
// four times around and twice from pole to pole.
formats::ModelMesh TexturedSphere()
{
    constexpr int kRings = 100;
    constexpr int kSegments = 100;
    formats::Mesh mesh;
    for (int r = 0; r <= kRings; ++r) {
        for (int s = 0; s <= kSegments; ++s) {
            const double theta = std::numbers::pi * r / kRings;
            const double phi = 2 * std::numbers::pi * s / kSegments;
            const formats::Vec3 p{static_cast<float>(std::sin(theta) * std::cos(phi)),
                                  static_cast<float>(std::cos(theta)),
                                  static_cast<float>(std::sin(theta) * std::sin(phi))};
            mesh.vertices.push_back({p, p, 4.0F * s / kSegments, 2.0F * r / kRings});
        }
    }
    formats::FaceGroup group;
    group.material = 1;
    const auto at = [](int r, int s) { return static_cast<std::uint16_t>(r * (kSegments + 1) + s); };
    for (int r = 0; r < kRings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            // Clockwise as seen from outside, as the game's faces are.
            group.faces.push_back({at(r, s), at(r, s + 1), at(r + 1, s + 1)});
            group.faces.push_back({at(r, s), at(r + 1, s + 1), at(r + 1, s)});
        }
    }
    mesh.groups = {group};
    formats::ModelMesh model;
    formats::MeshMaterial material;
    material.diffuseTexture = "SPHERE.BMP";
    model.materials = {material};
    model.meshes = {mesh};
    formats::ModelFrame frame;
    frame.type = formats::mesh::kFrameVisual;
    frame.culling = formats::mesh::kCullingEnabled;
    frame.name = "sphere";
    frame.mesh = 0;
    frame.scale = {2.2F, 0.7F, 0.9F}; // about a car's proportions
    model.frames = {frame};
    return model;
}

std::shared_ptr<const render::Texture> PatternTexture()
{
    auto texture = std::make_shared<render::Texture>();
    texture->width = kTextureSize;
    texture->height = kTextureSize;
    for (std::uint32_t y = 0; y < kTextureSize; ++y) {
        for (std::uint32_t x = 0; x < kTextureSize; ++x)
            texture->pixels.push_back(0xFF000000u | (x << 16) | (y << 8) | ((x ^ y) & 0xFF));
    }
    return texture;
}

void DrawTriangles(benchmark::State& state)
{
    const formats::ModelMesh model = TexturedSphere();
    render::MaterialLook look;
    look.texture = PatternTexture();
    const render::Scene scene(model, {look});
    const render::Camera camera = render::ViewCamera(render::View::ThreeQuarter);
    for (auto _ : state) {
        render::Image image = render::Draw(scene, camera, kWidth, kHeight);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.counters["triangles"] = static_cast<double>(scene.triangleCount());
}

void DrawTrianglesFloor(benchmark::State& state)
{
    const formats::ModelMesh model = TexturedSphere();
    const std::vector<formats::MeshVertex>& vertices = model.meshes[0].vertices;
    const std::shared_ptr<const render::Texture> texture = PatternTexture();
    // Some view: a turn, a scale and a step back, as the renderer's camera is.
    const float m[3][4] = {{0.8F, 0.0F, -0.6F, 0.1F}, {0.2F, 0.9F, 0.3F, -0.2F}, {0.5F, -0.3F, 0.7F, 6.0F}};
    std::vector<float> projected(vertices.size() * 3);
    for (auto _ : state) {
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const formats::Vec3& p = vertices[i].position;
            const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
            const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
            const float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
            const float iz = 1.0F / z;
            projected[3 * i] = kWidth / 2.0F + 500 * x * iz;
            projected[3 * i + 1] = kHeight / 2.0F - 500 * y * iz;
            projected[3 * i + 2] = iz;
        }
        render::Image image;
        image.width = kWidth;
        image.height = kHeight;
        image.pixels.resize(static_cast<std::size_t>(kWidth) * kHeight);
        for (std::size_t y = 0; y < kHeight; ++y) {
            const std::uint32_t* row = &texture->pixels[(y % kTextureSize) * kTextureSize];
            for (std::size_t x = 0; x < kWidth; ++x)
                image.pixels[y * kWidth + x] = row[x % kTextureSize];
        }
        benchmark::DoNotOptimize(projected.data());
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

} // namespace

// Best of many short repetitions, as bench_main.cpp's: the machine is shared.
BENCHMARK(DrawTriangles)->Name("draw 20k triangles")->Iterations(10)->Repetitions(15)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawTrianglesFloor)
    ->Name("draw 20k triangles/floor")
    ->Iterations(10)
    ->Repetitions(15)
    ->Unit(benchmark::kMillisecond);
