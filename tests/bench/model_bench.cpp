// Reading a large car model for the 3D preview (ReadModelMesh), next to its floor: one pass over
// the same bytes that turns every 4-byte word into a float and checks it is a number, as a checked
// copy of the vertex data needs at the least.

#include "formats/bytes.h"
#include "formats/model_mesh.h"
#include "model_writer.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace {

using velmaro::formats::Bytes;

// Five meshes of a 100 x 50 grid each (50,000 triangles, 25,755 vertices) under dummies, about
// 1.1 MB: more than any car of the game holds.
const Bytes& LargeModel()
{
    static const Bytes bytes = [] {
        using namespace velmaro::sample;
        constexpr int kColumns = 100;
        constexpr int kRows = 50;
        ModelWriterLod grid;
        for (int row = 0; row <= kRows; ++row) {
            for (int column = 0; column <= kColumns; ++column) {
                const float x = float(column) / kColumns;
                const float z = float(row) / kRows;
                grid.vertices.push_back({{x, 0.1F * std::sin(7 * x + 3 * z), z}, {0, 1, 0}, x, z});
            }
        }
        ModelWriterFaceGroup group;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const auto at = [&](int r, int c) { return static_cast<std::uint16_t>(r * (kColumns + 1) + c); };
                group.faces.push_back({at(row, column), at(row + 1, column), at(row + 1, column + 1)});
                group.faces.push_back({at(row, column), at(row + 1, column + 1), at(row, column + 1)});
            }
        }
        grid.groups = {group};
        ModelWriterModel model = CubeModel("PAINT.BMP");
        model.frames.clear();
        for (int part = 0; part < 5; ++part) {
            ModelWriterFrame dummy;
            dummy.type = 6;
            dummy.name = "PART" + std::to_string(part);
            dummy.position = {0, float(part), 0};
            dummy.body = DummyBox({0, 0, 0}, {1, 1, 1});
            model.frames.push_back(dummy);
            ModelWriterFrame mesh;
            mesh.name = "GRID" + std::to_string(part);
            mesh.parent = static_cast<std::uint16_t>(model.frames.size());
            mesh.lods = {grid};
            model.frames.push_back(mesh);
        }
        return WriteModel(model);
    }();
    return bytes;
}

void ModelMesh(benchmark::State& state)
{
    const Bytes& data = LargeModel();
    std::size_t triangles = 0;
    for (auto _ : state) {
        const velmaro::formats::ModelMesh model = velmaro::formats::ReadModelMesh(data, "large.4ds");
        triangles = model.triangleCount;
        benchmark::DoNotOptimize(model.meshes.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["bytes"] = static_cast<double>(data.size());
}
BENCHMARK(ModelMesh)->Name("model mesh")->Repetitions(5)->Unit(benchmark::kMillisecond);

void ModelMeshFloor(benchmark::State& state)
{
    const Bytes& data = LargeModel();
    for (auto _ : state) {
        const velmaro::formats::ByteSpan bytes(data);
        std::vector<float> words(bytes.size() / 4);
        std::size_t notFinite = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const float value =
                std::bit_cast<float>(static_cast<std::uint32_t>(velmaro::formats::LoadLe32(bytes.data() + 4 * i)));
            notFinite += std::isfinite(value) ? 0 : 1;
            words[i] = value;
        }
        benchmark::DoNotOptimize(words.data());
        benchmark::DoNotOptimize(notFinite);
    }
}
BENCHMARK(ModelMeshFloor)->Name("model mesh/floor")->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace
