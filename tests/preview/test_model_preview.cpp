// The preview's model: its textures found as the game finds them (chosen files first, then the
// folders in order, letter case ignored), given the alpha the game gives them, and those it lacks
// listed once and drawn as a checker; a model that cannot be read gives a reason naming it.
//
// What a load made of a material is seen in the picture: the drawing of the loaded scene must be
// the drawing of a scene built here from the looks that material should have.

#include "preview/model_preview.h"

#include "formats/model.h"
#include "model_writer.h"
#include "sample_game.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

using namespace velmaro;
using preview::LoadPreviewModel;
using preview::PreviewModel;
using preview::TextureSources;

namespace {

// A small picture keeps the comparisons cheap; the loaded scene and the one built here are always
// drawn at this same size, so equal looks give equal pixels.
constexpr QSize kSize(48, 40);

// The one camera shared by drawn() and drawnWith(), so the two pictures differ only where the
// materials' looks differ.
const render::Camera kFront = render::ViewCamera(render::View::Front);

// Makes the parent folders first, then overwrites any earlier file of that name, so a test can
// rewrite cube.4ds once per case.
void WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    std::ofstream out(std::filesystem::path(path.toStdString()), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The UTF-8 bytes of a text, used to write files that are neither a picture nor a model.
std::vector<std::uint8_t> Bytes(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return {utf8.begin(), utf8.end()};
}

// A 4 × 4 picture of one colour, as a 24-bit BMP.
void WriteSolidBmp(const QString& path, QRgb colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP"));
}

// Sixteen pixels of one ARGB value, the same 4 × 4 size that WriteSolidBmp writes, so a found BMP
// should load as exactly this texture.
render::Texture Solid(std::uint32_t argb)
{
    return {4, 4, std::vector<std::uint32_t>(16, argb)};
}

render::MaterialLook Textured(const render::Texture& texture)
{
    // The second field is the missing flag: false here, so the texture is drawn as given.
    return {std::make_shared<const render::Texture>(texture), false};
}

// No texture and the missing flag set: the renderer draws this look as its checker.
const render::MaterialLook kMissing{nullptr, true};

class ModelPreview : public testing::Test {
protected:
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // The bytes are kept in m_modelBytes, so a later drawnWith() draws the very model that was
    // last written to disk.
    QString writeModel(const sample::ModelWriterModel& model, const QString& name = QStringLiteral("cube.4ds"))
    {
        m_modelBytes = sample::WriteModel(model);
        WriteFile(path(name), m_modelBytes);
        return path(name);
    }

    // The last model written, drawn with `looks`, one per material.
    QImage drawnWith(std::vector<render::MaterialLook> looks) const
    {
        // Reads the kept bytes, not the file, so the reference scene depends on no texture lookup
        // at all.
        const formats::ModelMesh model = formats::ReadModelMesh({m_modelBytes.data(), m_modelBytes.size()});
        return preview::DrawPreview(render::Scene(model, std::move(looks)), kFront, kSize);
    }

    // A problem fails the test but does not stop it; a null scene gives a null image, so the
    // picture comparison that follows fails instead of crashing.
    static QImage drawn(const PreviewModel& loaded)
    {
        EXPECT_TRUE(loaded.problem.isEmpty()) << loaded.problem.toStdString();
        if (loaded.scene == nullptr)
            return {};
        return preview::DrawPreview(*loaded.scene, kFront, kSize);
    }

private:
    // Each test gets a fresh temporary folder, which QTemporaryDir deletes when the fixture is
    // destroyed.
    QTemporaryDir m_dir;
    std::vector<std::uint8_t> m_modelBytes;
};

// Cubes side by side along x, cube k with material k.
sample::ModelWriterModel CubesModel(const std::vector<sample::ModelWriterMaterial>& materials)
{
    sample::ModelWriterModel model;
    model.materials = materials;
    // k starts at 1 because a face's material index 0 means no material, so cube k uses
    // materials[k - 1]. Each cube sits 1.5 × k along x.
    for (std::size_t k = 1; k <= materials.size(); ++k) {
        sample::ModelWriterFrame cube = sample::CubeFrame(1, static_cast<std::uint16_t>(k));
        cube.position = {1.5F * static_cast<float>(k), 0, 0};
        model.frames.push_back(cube);
    }
    return model;
}

// By default a material has only a diffuse map and no alpha map name.
sample::ModelWriterMaterial Material(const std::string& texture, std::uint32_t flags = formats::model::kDiffuseMap,
                                     const std::string& alphaTexture = {})
{
    sample::ModelWriterMaterial material;
    material.flags = flags;
    material.diffuseTexture = texture;
    material.alphaTexture = alphaTexture;
    return material;
}

TEST_F(ModelPreview, FindsATextureAmongTheChosenFilesFirstThenInTheFoldersInOrderWhateverItsCase)
{
    constexpr QRgb kRed = 0xFFFF0000;
    constexpr QRgb kBlue = 0xFF0000FF;
    constexpr QRgb kGreen = 0xFF00FF00;
    // Each picture has a different colour, so the colour that is drawn tells which file was
    // chosen. first/other.bmp is there so that a folder holding some other file does not count as
    // a match.
    WriteSolidBmp(path("chosen/paint.bmp"), kRed);
    WriteSolidBmp(path("first/PAINT.BMP"), kBlue);
    WriteSolidBmp(path("second/Paint.bmp"), kGreen);
    WriteSolidBmp(path("first/other.bmp"), kGreen);
    // The model asks for a mixed-case name that matches each of the three files only when letter
    // case is ignored.
    const QString model = writeModel(sample::CubeModel("PaInT.bmp"));
    const QString first = path("first");
    const QString second = path("second");

    struct Case {
        const char* name;
        TextureSources sources;
        QRgb expected;
    };
    // First case: path("other.bmp") was never written, so the chosen list falls through to
    // chosen/paint.bmp (red), ahead of both folders. A missing chosen file (the last case) falls
    // back to the folders, here second's green.
    const Case cases[] = {
        {"a chosen file before the folders", {{path("other.bmp"), path("chosen/paint.bmp")}, {first, second}}, kRed},
        {"the folders in their order", {{}, {first, second}}, kBlue},
        {"the folders in the other order", {{}, {second, first}}, kGreen},
        {"a chosen file that is not there", {{path("gone/paint.bmp")}, {second}}, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewModel loaded = LoadPreviewModel(model, c.sources);
        ASSERT_NE(loaded.scene, nullptr);
        EXPECT_TRUE(loaded.textureProblems.empty());
        EXPECT_EQ(drawn(loaded), drawnWith({Textured(Solid(c.expected))}));
    }
    // Checks that the drawing tells a red texture from the checker; without this, the equalities
    // above could pass while proving nothing.
    EXPECT_NE(drawnWith({Textured(Solid(kRed))}), drawnWith({kMissing}));
}

TEST_F(ModelPreview, ListsEachMissingOrUnreadableTextureOnceInMaterialOrderAndDrawsItAsAChecker)
{
    WriteSolidBmp(path("maps/ok.bmp"), 0xFF808080);
    // Text bytes under a .bmp name: the file exists but cannot be read as a picture, so it gets a
    // problem with a reason.
    WriteFile(path("maps/damaged.bmp"), Bytes(QStringLiteral("no picture at all")));
    WriteFile(path("maps/cut.tga"), {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 4, 0, 24, 0, 1, 2, 3});
    // GONE.BMP and gone.bmp, like damaged.bmp and Damaged.BMP, differ only in case, so each pair
    // is listed once under its first spelling. That makes three problems, in material order.
    sample::ModelWriterModel model = CubesModel({Material("GONE.BMP"), Material("damaged.bmp"), Material("ok.bmp"),
                                                 Material("gone.bmp"), Material("Damaged.BMP"), Material("cut.tga")});
    // A material no face uses: its texture is never looked for.
    model.materials.push_back(Material("unused.bmp"));
    const QString file = writeModel(model);

    const PreviewModel loaded = LoadPreviewModel(file, {{}, {path("maps")}});

    ASSERT_NE(loaded.scene, nullptr);
    ASSERT_EQ(loaded.textureProblems.size(), 3U);
    EXPECT_EQ(loaded.textureProblems[0].name, QStringLiteral("GONE.BMP"));
    // A texture that is simply absent has an empty reason; the unreadable ones below carry one.
    EXPECT_TRUE(loaded.textureProblems[0].reason.isEmpty());
    EXPECT_EQ(loaded.textureProblems[1].name, QStringLiteral("damaged.bmp"));
    EXPECT_FALSE(loaded.textureProblems[1].reason.isEmpty());
    EXPECT_EQ(loaded.textureProblems[2].name, QStringLiteral("cut.tga"));
    EXPECT_FALSE(loaded.textureProblems[2].reason.isEmpty());
    const render::MaterialLook ok = Textured(Solid(0xFF808080));
    // One look per material: the unused seventh material gets the default look, and every face
    // whose texture failed shows the checker.
    EXPECT_EQ(drawn(loaded), drawnWith({kMissing, kMissing, ok, kMissing, kMissing, kMissing, {}}));
}

TEST_F(ModelPreview, GivesTheTexturesTheAlphaOfTheirColourKeyOrAlphaMap)
{
    constexpr QRgb kKey = 0xFFFF00FF;
    constexpr QRgb kBlue = 0xFF0000FF;
    // An 8-bit picture whose palette begins with the key colour, which only its bottom-right pixel
    // uses: the palette decides, not the corner.
    ASSERT_TRUE(QDir().mkpath(path("maps")));
    // The palette holds the key at index 0 and blue at index 1. Filling with 1 and setting only
    // (1, 1) to 0 leaves the top-left blue, so keying by the corner would give a different result.
    QImage indexed(2, 2, QImage::Format_Indexed8);
    indexed.setColorTable({kKey, kBlue});
    indexed.fill(1);
    indexed.setPixel(1, 1, 0);
    ASSERT_TRUE(indexed.save(path("maps/keyed8.bmp"), "BMP"));
    // A true-colour picture has no palette: its top-left pixel is the key.
    sample::SamplePixels trueColour{2, 2, {255, 0, 0, 0, 255, 0, 0, 255, 0, 255, 0, 0}};
    // The expected pixels below show that its top-left and bottom-right pixels share a colour:
    // both come out clear, the other two stay opaque green.
    WriteFile(path("maps/keyed24.tga"), sample::EncodeTga(trueColour));
    // An alpha map gives its grey as the alpha, when it has the picture's size.
    QImage alpha(2, 2, QImage::Format_Grayscale8);
    alpha.fill(255);
    alpha.setPixel(0, 0, qRgb(0, 0, 0));
    alpha.setPixel(1, 0, qRgb(128, 128, 128));
    ASSERT_TRUE(alpha.save(path("maps/keyed8+.bmp"), "BMP"));
    // A 4 × 4 alpha map for a 2 × 2 picture: its size does not match, so it is ignored and the
    // texture stays opaque.
    WriteSolidBmp(path("maps/large+.bmp"), 0xFF000000);

    using formats::model::kAlphaMap;
    using formats::model::kColourKey;
    using formats::model::kDiffuseMap;
    constexpr std::uint32_t kOpaqueBlue = 0xFF0000FF;
    // The key colour with its alpha cleared: keying keeps the RGB and only zeroes the alpha.
    constexpr std::uint32_t kClearKey = 0x00FF00FF;
    constexpr std::uint32_t kOpaqueKey = 0xFFFF00FF;
    constexpr std::uint32_t kGreen = 0xFF00FF00;
    struct Case {
        const char* name;
        sample::ModelWriterMaterial material;
        std::vector<std::uint32_t> expected; // the texture's 2 × 2 pixels
    };
    const Case cases[] = {
        {"a palette's first colour",
         Material("KEYED8.BMP", kDiffuseMap | kColourKey),
         {kOpaqueBlue, kOpaqueBlue, kOpaqueBlue, kClearKey}},
        {"a true-colour picture's top-left colour",
         Material("keyed24.tga", kDiffuseMap | kColourKey),
         {0x00FF0000, kGreen, kGreen, 0x00FF0000}},
        {"no colour key without the flag", Material("keyed8.bmp"), {kOpaqueBlue, kOpaqueBlue, kOpaqueBlue, kOpaqueKey}},
        {"an alpha map",
         Material("keyed8.bmp", kDiffuseMap | kAlphaMap, "KEYED8+.bmp"),
         {0x000000FF, 0x800000FF, kOpaqueBlue, kOpaqueKey}},
        {"an alpha map of another size",
         Material("keyed8.bmp", kDiffuseMap | kAlphaMap, "large+.bmp"),
         {kOpaqueBlue, kOpaqueBlue, kOpaqueBlue, kOpaqueKey}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case rewrites cube.4ds and m_modelBytes together, so drawnWith() matches this
        // case's model.
        const PreviewModel loaded = LoadPreviewModel(writeModel(CubesModel({c.material})), {{}, {path("maps")}});
        EXPECT_TRUE(loaded.textureProblems.empty());
        EXPECT_EQ(drawn(loaded), drawnWith({Textured({2, 2, c.expected})}));
    }
    // Checks that alpha shows in the picture at all, since otherwise a wrong alpha could not fail
    // the comparisons above.
    EXPECT_NE(drawnWith({Textured({2, 2, {kOpaqueBlue, kOpaqueBlue, kOpaqueBlue, kClearKey}})}),
              drawnWith({Textured({2, 2, {kOpaqueBlue, kOpaqueBlue, kOpaqueBlue, kOpaqueKey}})}));
}

TEST_F(ModelPreview, DrawsTheDiffuseTextureWhenItsAlphaMapIsMissingAndListsTheMap)
{
    WriteSolidBmp(path("maps/glass.bmp"), 0xFF00FF00);
    const PreviewModel loaded = LoadPreviewModel(
        writeModel(
            CubesModel({Material("glass.bmp", formats::model::kDiffuseMap | formats::model::kAlphaMap, "GLASS+.BMP")})),
        {{}, {path("maps")}});
    // Only the alpha map is listed; the diffuse texture was found.
    ASSERT_EQ(loaded.textureProblems.size(), 1U);
    EXPECT_EQ(loaded.textureProblems[0].name, QStringLiteral("GLASS+.BMP"));
    // The found diffuse texture is drawn as it is, opaque, rather than as the checker.
    EXPECT_EQ(drawn(loaded), drawnWith({Textured(Solid(0xFF00FF00))}));
}

TEST_F(ModelPreview, AModelThatCannotBeReadGivesNoSceneAndAReasonNamingIt)
{
    const std::vector<std::uint8_t> whole = sample::WriteModel(sample::CubeModel("paint.bmp"));
    // The first half of a valid model, so reading stops partway through.
    WriteFile(path("cut.4ds"), {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)});
    WriteFile(path("notes.4ds"), Bytes(QStringLiteral("a text, not a model")));
    // A folder with a model's name: it exists but cannot be read as a file.
    QDir().mkpath(path("folder.4ds"));
    QFile large(path("large.4ds"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte over the limit, so the size check alone must reject it; gone.4ds is never created.
    ASSERT_TRUE(large.resize(preview::kLargestModelFile + 1)); // sparse: nothing of it is on the disk
    large.close();

    struct Case {
        const char* file;
        const char* words; // in the reason beside the file's name
    };
    const Case cases[] = {
        {"cut.4ds", "offset"},   {"notes.4ds", "4DS"}, {"gone.4ds", "does not exist"}, {"folder.4ds", "cannot be read"},
        {"large.4ds", "64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // No texture sources are needed, since a model that fails to load never gets to its
        // textures.
        const PreviewModel loaded = LoadPreviewModel(path(QLatin1String(c.file)), {});
        EXPECT_EQ(loaded.scene, nullptr);
        EXPECT_TRUE(loaded.problem.contains(QLatin1String(c.file))) << loaded.problem.toStdString();
        EXPECT_TRUE(loaded.problem.contains(QLatin1String(c.words))) << loaded.problem.toStdString();
        EXPECT_TRUE(loaded.textureProblems.empty());
    }
}

TEST(DrawPreview, CopiesTheRenderersPixelsIntoAnImageOfTheSizeAsked)
{
    const std::vector<std::uint8_t> bytes = sample::WriteModel(sample::CubeModel("paint.bmp"));
    const render::Scene scene(formats::ReadModelMesh({bytes.data(), bytes.size()}),
                              {Textured({2, 1, {0xFFFF0000, 0xFF0000FF}})});
    const render::Camera camera = render::ViewCamera(render::View::ThreeQuarter);
    // The renderer's own picture is the reference that DrawPreview must copy pixel for pixel.
    const render::Image expected = render::Draw(scene, camera, 30, 20);

    const QImage image = preview::DrawPreview(scene, camera, QSize(30, 20));

    ASSERT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(image.pixel(x, y), expected.pixels[std::size_t(y) * 30 + std::size_t(x)]) << x << ", " << y;
    }
    // A zero width gives a null QImage rather than a picture.
    EXPECT_TRUE(preview::DrawPreview(scene, camera, QSize(0, 20)).isNull());
}

} // namespace
