// render: a model file, or an installed car, drawn into a PNG picture as the window's preview
// draws it; the textures it lacks named on stdout; bad arguments and models refused, nothing
// written.

#include "cli_run.h"

#include "formats/model_mesh.h"
#include "model_writer.h"
#include "preview/model_preview.h"
#include "support/sample_folder.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace velmaro;
using namespace cli_test;
using test_support::SampleFolder;
using test_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

QString QArg(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// A 3 × 3 texture, red with a green middle, as a 24-bit BMP.
void WriteMiddleMarkedBmp(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    image.setPixel(1, 1, qRgb(0, 255, 0));
    ASSERT_TRUE(image.save(QArg(path), "BMP"));
}

bool IsGreenish(QRgb pixel)
{
    return qGreen(pixel) > 2 * qRed(pixel) && qGreen(pixel) > 2 * qBlue(pixel) && qGreen(pixel) > 64;
}

std::size_t SceneTriangles(const std::vector<std::uint8_t>& bytes)
{
    return render::Scene(formats::ReadModelMesh({bytes.data(), bytes.size()}), {}).triangleCount();
}

} // namespace

// Seen from the front, the middle of the picture is the middle of the cube's front face, where the
// texture is green; the picture is the preview's own, of the size asked for.
TEST(CliRender, DrawsAModelWithItsTexturesFoundInMapsWhateverTheirCase)
{
    const SampleFolder folder;
    const fs::path dir = folder.root() / "mod";
    WriteBytes(dir / "cube.4ds", sample::WriteModel(sample::CubeModel("PAINT.Bmp")));
    WriteMiddleMarkedBmp(dir / "textures" / "paint.bmp");
    const fs::path out = dir / "cube.png";

    const CliRun run = Cli(folder,
                           {QStringLiteral("render"), QArg(dir / "cube.4ds"), QArg(out), QStringLiteral("--maps"),
                            QArg(dir / "textures"), QStringLiteral("--view"), QStringLiteral("front"),
                            QStringLiteral("--size"), QStringLiteral("160x120")},
                           false);

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "triangles\t12\n");
    EXPECT_EQ(run.err, "");
    const QImage picture(QArg(out));
    ASSERT_EQ(picture.size(), QSize(160, 120));
    EXPECT_TRUE(IsGreenish(picture.pixel(80, 60))) << std::hex << picture.pixel(80, 60);
    const preview::PreviewModel model =
        preview::LoadPreviewModel(QArg(dir / "cube.4ds"), {{}, {QArg(dir / "textures")}});
    ASSERT_NE(model.scene, nullptr);
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
              preview::DrawPreview(*model.scene, render::ViewCamera(render::View::Front), QSize(160, 120)));
}

// Each texture not found once, in the order the materials name them; one that cannot be read is
// drawn as a checker too, and said on stderr, so that stdout keeps its two kinds of line.
TEST(CliRender, NamesTheMissingTexturesAndTheUnreadableOnesOnStderr)
{
    const SampleFolder folder;
    const fs::path models = folder.root() / "mod" / "models";
    sample::ModelWriterModel model;
    for (const char* texture : {"GONE.BMP", "damaged.tga", "here.bmp", "gone.bmp", "other.tga"}) {
        sample::ModelWriterMaterial material;
        material.diffuseTexture = texture;
        model.materials.push_back(material);
        sample::ModelWriterFrame cube = sample::CubeFrame(1, static_cast<std::uint16_t>(model.materials.size()));
        cube.position = {1.5F * static_cast<float>(model.materials.size()), 0, 0};
        model.frames.push_back(cube);
    }
    const std::vector<std::uint8_t> bytes = sample::WriteModel(model);
    WriteBytes(models / "car00.4ds", bytes);
    // Without --maps: the model's folder and the maps folder beside it.
    WriteMiddleMarkedBmp(folder.root() / "mod" / "Maps" / "HERE.bmp");
    WriteText(folder.root() / "mod" / "Maps" / "damaged.tga", "not a picture");

    const CliRun run =
        Cli(folder, {QStringLiteral("render"), QArg(models / "car00.4ds"), QArg(models / "car00.png")}, false);

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "triangles\t" + std::to_string(SceneTriangles(bytes))
                  + "\nmissing texture\tGONE.BMP\nmissing texture\tother.tga\n");
    EXPECT_NE(run.err.find("damaged.tga"), std::string::npos) << run.err;
    EXPECT_EQ(QImage(QArg(models / "car00.png")).size(), QSize(640, 400));
}

// The first colour's model of the car in the game's models folder, its textures from maps/.
TEST(CliRender, DrawsAnInstalledCarByNumberOrName)
{
    const SampleFolder folder;
    const std::vector<std::uint8_t> bytes = sample::WriteModel(sample::ToyCarModel("VLX_CAR02A.BMP", "TYRE.BMP"));
    WriteBytes(folder.root() / "models" / "vlx_car0200.4ds", bytes);
    WriteMiddleMarkedBmp(folder.root() / "maps" / "vlx_car02a.bmp");
    const std::string expected =
        "triangles\t" + std::to_string(SceneTriangles(bytes)) + "\nmissing texture\tTYRE.BMP\n";

    for (const QString& car : {QStringLiteral("2"), QString::fromStdString(sample::SampleDisplayName(2))}) {
        SCOPED_TRACE(car.toStdString());
        const fs::path out = folder.root() / "car.png";
        const CliRun run = Cli(folder,
                               {QStringLiteral("render"), QStringLiteral("--car"), car, QArg(out),
                                QStringLiteral("--view"), QStringLiteral("side")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(QImage(QArg(out)).size(), QSize(640, 400));
        fs::remove(out);
    }
}

// Nothing is written, and stdout stays empty.
TEST(CliRender, RefusesWhatItCannotDraw)
{
    const SampleFolder folder;
    const fs::path dir = folder.root() / "mod";
    const std::vector<std::uint8_t> cube = sample::WriteModel(sample::CubeModel("paint.bmp"));
    WriteBytes(dir / "cube.4ds", cube);
    WriteBytes(dir / "cut.4ds", {cube.begin(), cube.begin() + 40});
    // Car 3's colour models are in the game's archives only.
    fs::remove(folder.root() / "models" / "vlx_car0300.4ds");
    fs::remove(folder.root() / "models" / "vlx_car0310.4ds");
    const QString model = QArg(dir / "cube.4ds");
    const QString out = QArg(dir / "out.png");
    const QString render = QStringLiteral("render");
    const QString car = QStringLiteral("--car");

    struct Case {
        QStringList arguments;
        int exitCode;
        std::string words; // in stderr
    };
    const Case cases[] = {
        {{render, QArg(dir / "gone.4ds"), out}, 2, "gone.4ds does not exist"},
        {{render, QArg(dir / "cut.4ds"), out}, 2, "cut.4ds, offset"},
        {{render, model}, 2, "usage: velmaro-cli render MODEL OUT"},
        {{render, model, out, QStringLiteral("--view"), QStringLiteral("below")}, 2, "--view"},
        {{render, model, out, QStringLiteral("--size"), QStringLiteral("15x400")}, 2, "--size"},
        {{render, model, out, QStringLiteral("--size"), QStringLiteral("640x4097")}, 2, "--size"},
        {{render, model, out, QStringLiteral("--size"), QStringLiteral("640")}, 2, "--size"},
        {{render, model, out, QStringLiteral("--maps"), QArg(dir / "nowhere")}, 2, "--maps"},
        {{render, car, QStringLiteral("99"), out}, 2, "there is no car number 99"},
        {{render, car, QStringLiteral("No Such Car"), out}, 2, "no car is listed as \"No Such Car\""},
        {{render, car, QStringLiteral("3"), out}, 2, "has no colour model"},
        {{render, car, QStringLiteral("1"), model, out}, 2, "--car"},
        {{render, model, QArg(dir / "no-folder" / "out.png")}, 1, "no-folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = Cli(folder, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(dir / "out.png"));
    }
}
