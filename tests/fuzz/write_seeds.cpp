// velmaro-fuzz-seeds DIR: writes the seed inputs of every fuzz target into DIR/<target>/, made
// from sample game folders of several shapes, so that no generated table has to be kept in git.

#include "fuzz_entries.h"
#include "model_writer.h"
#include "sample_game.h"
#include "packages/zip_archive.h"
#include "support/model_bytes.h"
#include "support/zip_bytes.h"

#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using velmaro::sample::SampleGameOptions;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

struct Variant {
    const char* name;
    SampleGameOptions options;
};

std::vector<Variant> Variants()
{
    std::vector<Variant> variants;
    variants.push_back({"sample", {}});
    SampleGameOptions longRecords;
    longRecords.longRecords = true;
    variants.push_back({"long-records", longRecords});
    SampleGameOptions small;
    small.cars = 1;
    small.manufacturers = 1;
    small.extraVehicles = 0;
    variants.push_back({"one-car", small});
    SampleGameOptions full;
    full.cars = 2;
    full.extraVehicles = 0;
    full.manufacturers = 32;
    variants.push_back({"full-menu", full});
    SampleGameOptions almostFull = full;
    almostFull.manufacturers = 31;
    almostFull.extraTexts = 3;
    variants.push_back({"31-manufacturers", almostFull});
    SampleGameOptions noMenu = small;
    noMenu.manufacturerMenu = false;
    variants.push_back({"no-menu-file", noMenu});
    return variants;
}

void WriteTableSeeds(const fs::path& out, const Variant& variant)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    velmaro::sample::WriteSampleGame(root, variant.options);
    const fs::path tables = root / "tables";
    const std::string textDb = "textdb_" + variant.options.languageCode + ".def";
    const std::pair<const char*, std::string> perTarget[] = {
        {"carcyclopedia", "carcyclopedia.def"}, {"carindex", "carindex.def"}, {"textdb", textDb},
        {"vehicles", "vehicles.bin"},           {"menudef", "menu.def"},      {"mnu", "menu/selectcarmanufacturer.mnu"},
    };
    std::string load;
    for (const auto& [target, file] : perTarget) {
        if (!fs::exists(tables / file))
            continue;
        const std::string content = ReadFile(tables / file);
        WriteFile(out / target / variant.name, content);
        if (!load.empty())
            load += velmaro::fuzz::kTableSeparator;
        load += content;
    }
    WriteFile(out / "load" / variant.name, load);
}

void WritePackageSeeds(const fs::path& out)
{
    using velmaro::sample::SampleDisplayName;
    using velmaro::sample::SampleManufacturerName;
    WriteFile(out / "package" / "everything",
              R"({"name": "Fuzz Special", "model": "fuzz1", "manufacturer": 2, "propertiesOf": 3,
  "carData": ["120 km/h", "4 seats"], "drive": "4wd", "steering": "both", "handbrake": "none",
  "convertible": true, "exhaust": "flames",
  "colours": [{"name": "Black", "model": "car.4ds", "textures": ["body.bmp", "paint.tga"]},
              {"name": "Red", "model": "car.4ds", "textures": ["paint.tga"]}],
  "commonTextures": ["body.bmp"], "explosionModel": "wreck.4ds", "preview": "preview.bmp", "shadowModelOf": 2}
)");
    WriteFile(out / "package" / "by-name",
              R"({"name": "Fuzz", "model": "fz", "manufacturer": ")" + SampleManufacturerName(3)
                  + R"(", "colours": [{"name": "Grey", "model": "car.4ds", "textures": ["body.bmp"]}],
  "explosionModelOf": ")"
                  + SampleDisplayName(1) + R"(", "previewOf": ")" + SampleDisplayName(2)
                  + R"(", "shadowModelOf": 1, "propertiesOf": ")" + SampleDisplayName(4) + "\"}\n");
    WriteFile(
        out / "package" / "minimal",
        R"({"name":"A","model":"a","colours":[{"name":"B","model":"car.4ds","textures":["body.bmp"]}],"explosionModelOf":1})");
}

// Archives as packages come: the writer's (deflated), and one of a folder zipped whole with a
// folder entry, a name outside ASCII and a file deflated into stored blocks.
void WriteArchiveSeeds(const fs::path& out)
{
    using namespace velmaro::test_support;
    const QTemporaryDir dir;
    const fs::path car = fs::path(dir.path().toStdString()) / "car";
    WriteFile(car / "car.json", R"({"name": "Fuzz", "model": "fz"})");
    WriteFile(car / "maps" / "body.bmp", std::string(3000, 'b') + "BM");
    WriteFile(car / "fz.4ds", "4DS model");
    const fs::path written = out / "archive" / "written";
    fs::create_directories(written.parent_path());
    velmaro::packages::WriteZip(QString::fromStdString(car.string()), QString::fromStdString(written.string()));
    WriteFile(
        out / "archive" / "folder-zipped-whole",
        ZipBytes({FolderEntry("Fuzz Ž/"), StoredEntry("Fuzz Ž/car.json", "{}"),
                  DeflatedEntry("Fuzz Ž/maps\\body.bmp", std::string(500, 'b')), StoredEntry("Fuzz Ž/e.tga", "")}));
}

// Models of every material shape the reader knows: environment, alpha and animated maps.
void WriteModelSeeds(const fs::path& out)
{
    using velmaro::test_support::ModelBytes;
    using velmaro::test_support::ModelMaterial;
    using Frames = std::array<std::uint8_t, 2>;
    const auto write = [&](const char* name, const std::vector<ModelMaterial>& materials) {
        const velmaro::formats::Bytes bytes = ModelBytes(materials);
        WriteFile(out / "model" / name, std::string(bytes.begin(), bytes.end()));
    };
    write("no-material", {});
    write("body-and-glass",
          {{0x00840000, {}, "2CLGL.BMP", {}, {}},
           {0x400C8000, "ENV2.BMP", "2CLGL.BMP", "2CLGL+.BMP", {}},
           {0x600C0000, "env2.bmp", "GLASS.BMP", {}, {}},
           {0x81040000, {}, "LIGHT.TGA", {}, {}},
           {0, {}, "", {}, {}}});
    write("animated",
          {{0x04040000, {}, "SEA00.BMP", {}, Frames{3, 0}},
           {0x460C0000, "ENV00.BMP", "XRSPY00.BMP", "XRSPY00+.BMP", Frames{20, 2}},
           {0x04000000, {}, "FIRE7.TGA", {}, Frames{2, 0}}});
}

// Models with frames and meshes: a cube, the toy car (dummies, instances, a glow quad) and one of
// every other body the mesh reader walks.
void WriteMeshSeeds(const fs::path& out)
{
    using namespace velmaro::sample;
    const auto write = [&](const char* name, const ModelWriterModel& model) {
        const std::vector<std::uint8_t> bytes = WriteModel(model);
        WriteFile(out / "mesh" / name, std::string(bytes.begin(), bytes.end()));
    };
    write("cube", CubeModel("CUBE.BMP"));
    write("toy-car", ToyCarModel("PAINT.BMP", "TYRE.BMP"));
    ModelWriterModel shortEnd = CubeModel("CUBE.BMP");
    shortEnd.animationFlag = false;
    write("cube-without-its-flag", shortEnd);

    ModelWriterModel bodies = CubeModel("CUBE.BMP");
    const auto add = [&](std::uint8_t type, std::uint8_t visualType, std::vector<std::uint8_t> body) {
        ModelWriterFrame& f = bodies.frames.emplace_back(CubeFrame(0.5F));
        f.type = type;
        f.visualType = visualType;
        f.parent = 1;
        f.body = std::move(body);
        return &f;
    };
    add(5, 0, std::vector<std::uint8_t>(41, 0));  // a sector without surface or portal
    add(7, 0, {0, 0, 2, 1, 0, 9, 0});             // a target linking frames 1 and 9
    add(10, 0, std::vector<std::uint8_t>(68, 0)); // a joint
    add(12, 0, std::vector<std::uint8_t>(8, 0));  // an occluder without a surface
    add(1, 6, {1, 0, 0, 0, 0, 1, 0});             // a lens flare of material 1
    // A skinned mesh whose 24 vertices its own frame moves, and a morph of no target.
    add(1, 2, {0, 24, 0, 0, 0})->body.resize(1 + 4 + 24);
    add(1, 5, {0});
    // A billboard repeating the cube's mesh, with its axis and mode.
    ModelWriterFrame* billboard = add(1, 4, {2, 0, 0, 0, 0});
    billboard->instance = 1;
    billboard->lods.clear();
    write("every-body", bodies);
}

// Pictures as the game stores them: a car's picture as BMP, as TGA and as run-length coded TGA,
// and a tiny one of each; the TGA target gets the TGA ones.
void WritePictureSeeds(const fs::path& out)
{
    using namespace velmaro::sample;
    const auto write = [&](const char* target, const char* name, const std::vector<std::uint8_t>& bytes) {
        WriteFile(out / target / name, std::string(bytes.begin(), bytes.end()));
    };
    const SamplePixels car = SampleCarPicture(7);
    const SamplePixels tiny{3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 90, 90, 90, 200, 200, 200}};
    write("picture", "car.bmp", EncodeBmp(car));
    write("picture", "tiny.bmp", EncodeBmp(tiny));
    for (const char* target : {"picture", "tga"}) {
        write(target, "car.tga", EncodeTga(car));
        write(target, "car-rle.tga", EncodeRleTga(car));
        write(target, "tiny.tga", EncodeTga(tiny));
        write(target, "tiny-rle.tga", EncodeRleTga(tiny));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: velmaro-fuzz-seeds DIR\n";
        return 2;
    }
    try {
        const fs::path out = argv[1];
        fs::remove_all(out);
        for (const Variant& variant : Variants())
            WriteTableSeeds(out, variant);
        WritePackageSeeds(out);
        WriteArchiveSeeds(out);
        WriteModelSeeds(out);
        WriteMeshSeeds(out);
        WritePictureSeeds(out);
    } catch (const std::exception& error) {
        std::cerr << "velmaro-fuzz-seeds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
