#include "render/renderer.h"
#include "model_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

using namespace velmaro;
using formats::Vec3;

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kYellow = 0xFFFFFF00;

// A picture of four quadrants: red top-left, green top-right, blue bottom-left, yellow
// bottom-right.
std::shared_ptr<const render::Texture> QuadrantTexture()
{
    auto texture = std::make_shared<render::Texture>();
    texture->width = 2;
    texture->height = 2;
    texture->pixels = {kRed, kGreen, kBlue, kYellow};
    return texture;
}

// One side of a square facing along `normal`, as sample::CubeFrame writes it: corners top-left,
// top-right, bottom-right, bottom-left as seen from outside, the whole picture on it, wound as the
// game's faces are.
void AddSquare(formats::Mesh& mesh, formats::FaceGroup& group, Vec3 normal, Vec3 up, float h, Vec3 centre)
{
    const Vec3 right{up.y * -normal.z - up.z * -normal.y, up.z * -normal.x - up.x * -normal.z,
                     up.x * -normal.y - up.y * -normal.x};
    const auto corner = [&](float across, float upwards) {
        return Vec3{centre.x + (right.x * across + up.x * upwards) * h,
                    centre.y + (right.y * across + up.y * upwards) * h,
                    centre.z + (right.z * across + up.z * upwards) * h};
    };
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({corner(-1, 1), normal, 0, 0});
    mesh.vertices.push_back({corner(1, 1), normal, 1, 0});
    mesh.vertices.push_back({corner(1, -1), normal, 1, 1});
    mesh.vertices.push_back({corner(-1, -1), normal, 0, 1});
    group.faces.push_back({first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2)});
    group.faces.push_back({first, static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
}

// The cube of sample::CubeFrame (side 2): faces +z, -z, +x, -x, +y, -y, each with material
// `materials[k]` (one group per face).
formats::Mesh CubeMesh(const std::array<std::uint16_t, 6>& materials)
{
    const std::array<std::pair<Vec3, Vec3>, 6> faces = {{{{0, 0, 1}, {0, 1, 0}},
                                                         {{0, 0, -1}, {0, 1, 0}},
                                                         {{1, 0, 0}, {0, 1, 0}},
                                                         {{-1, 0, 0}, {0, 1, 0}},
                                                         {{0, 1, 0}, {0, 0, 1}},
                                                         {{0, -1, 0}, {0, 0, 1}}}};
    formats::Mesh mesh;
    for (std::size_t k = 0; k < faces.size(); ++k) {
        formats::FaceGroup group;
        group.material = materials[k];
        const Vec3 n = faces[k].first;
        AddSquare(mesh, group, n, faces[k].second, 1, n);
        mesh.groups.push_back(group);
    }
    return mesh;
}

formats::ModelFrame MeshFrame(const std::string& name, int mesh, std::size_t parent = 0)
{
    formats::ModelFrame frame;
    frame.type = formats::mesh::kFrameVisual;
    frame.culling = 0x09;
    frame.name = name;
    frame.parent = parent;
    frame.mesh = mesh;
    return frame;
}

formats::ModelFrame DummyFrame(const std::string& name, std::size_t parent = 0)
{
    formats::ModelFrame frame;
    frame.type = formats::mesh::kFrameDummy;
    frame.culling = 0x09;
    frame.name = name;
    frame.parent = parent;
    return frame;
}

formats::MeshMaterial ColourMaterial(Vec3 diffuse, float opacity = 1, std::uint32_t flags = 0)
{
    formats::MeshMaterial material;
    material.flags = flags;
    material.diffuse = diffuse;
    material.opacity = opacity;
    return material;
}

// The textured cube, every face with material 1.
formats::ModelMesh TexturedCube()
{
    formats::ModelMesh model;
    formats::MeshMaterial material;
    material.diffuseTexture = "QUADRANT.BMP";
    model.materials = {material};
    model.meshes = {CubeMesh({1, 1, 1, 1, 1, 1})};
    model.frames = {MeshFrame("cube", 0)};
    return model;
}

std::vector<render::MaterialLook> Textured(std::shared_ptr<const render::Texture> texture)
{
    render::MaterialLook look;
    look.texture = std::move(texture);
    return {look};
}

// A square of side 2 at depth z facing +z (towards the front camera), material `material`.
void AddFrontSquare(formats::ModelMesh& model, float z, std::uint16_t material, float h = 1)
{
    formats::Mesh mesh;
    formats::FaceGroup group;
    group.material = material;
    AddSquare(mesh, group, {0, 0, 1}, {0, 1, 0}, h, {0, 0, z});
    mesh.groups = {group};
    model.meshes.push_back(mesh);
    model.frames.push_back(
        MeshFrame("square" + std::to_string(model.frames.size()), static_cast<int>(model.meshes.size() - 1)));
}

std::uint32_t At(const render::Image& image, int x, int y)
{
    return image
        .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)];
}

// The colour a lit pixel shows, by which of its channels are bright.
char Hue(std::uint32_t pixel)
{
    const int r = static_cast<int>((pixel >> 16) & 0xFF);
    const int g = static_cast<int>((pixel >> 8) & 0xFF);
    const int b = static_cast<int>(pixel & 0xFF);
    const auto high = [](int c) { return c > 110; };
    const auto low = [](int c) { return c < 50; };
    if (high(r) && low(g) && low(b))
        return 'r';
    if (low(r) && high(g) && low(b))
        return 'g';
    if (low(r) && low(g) && high(b))
        return 'b';
    if (high(r) && high(g) && low(b))
        return 'y';
    if (low(r) && high(g) && high(b))
        return 'c';
    if (high(r) && low(g) && high(b))
        return 'm';
    return '?';
}

render::Image EmptyPicture(int width, int height)
{
    return render::Draw(render::Scene(formats::ModelMesh{}, {}), render::ViewCamera(render::View::Front), width,
                        height);
}

} // namespace

TEST(RenderViews, EachViewShowsItsSideOfTheCube)
{
    // One plain colour per face: front (+z) red, back green, right (+x) blue, left (-x) yellow,
    // top cyan, bottom magenta.
    formats::ModelMesh model;
    model.materials = {ColourMaterial({1, 0, 0}), ColourMaterial({0, 1, 0}), ColourMaterial({0, 0, 1}),
                       ColourMaterial({1, 1, 0}), ColourMaterial({0, 1, 1}), ColourMaterial({1, 0, 1})};
    model.meshes = {CubeMesh({1, 2, 3, 4, 5, 6})};
    model.frames = {MeshFrame("cube", 0)};
    const render::Scene scene(model, {});

    struct Case {
        render::View view;
        std::string places; // the hues at the centre, 40 px left, right, above and below it
    };
    const Case cases[] = {
        {render::View::Front, "rrrrr"},
        {render::View::Back, "ggggg"},
        {render::View::Side, "yyyyy"},
        {render::View::Top, "ccccc"},
        // The front on the left, the car's left side on the right, the top above.
        {render::View::ThreeQuarter, "rrycr"},
    };
    for (const Case& c : cases) {
        const render::Image image = render::Draw(scene, render::ViewCamera(c.view), 200, 200);
        std::string places;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-40, 0}, {40, 0}, {0, -55}, {0, 40}})
            places += Hue(At(image, 100 + dx, 100 + dy));
        EXPECT_EQ(places, c.places) << static_cast<int>(c.view);
    }
}

TEST(RenderViews, TheTextureStandsUprightAndUnmirroredInEveryView)
{
    const render::Scene scene(TexturedCube(), Textured(QuadrantTexture()));
    for (const render::View view : {render::View::Front, render::View::Back, render::View::Side, render::View::Top}) {
        const render::Image image = render::Draw(scene, render::ViewCamera(view), 200, 200);
        std::string quadrants;
        for (const auto& [x, y] : {std::pair{70, 70}, {130, 70}, {70, 130}, {130, 130}})
            quadrants += Hue(At(image, x, y));
        EXPECT_EQ(quadrants, "rgby") << static_cast<int>(view);
    }
}

TEST(RenderViews, ZoomOneFitsTheModelFromAnyAngleAboutItsCentre)
{
    // A long box away from the origin: the picture turns about its middle and always holds all of it,
    // in a wide picture and in a tall one.
    formats::ModelMesh model = TexturedCube();
    model.frames[0].position = {3, 1, -2};
    model.frames[0].scale = {0.45F, 0.35F, 2.2F};
    const render::Scene scene(model, Textured(QuadrantTexture()));
    for (const auto& [width, height] : {std::pair{160, 100}, {90, 160}}) {
        const render::Image background = EmptyPicture(width, height);
        const auto drawn = [&](const render::Image& image, int x, int y) {
            return At(image, x, y) != At(background, x, y);
        };
        for (const float yaw : {-135.0F, -35.0F, 0.0F, 50.0F, 90.0F, 400.0F}) {
            for (const float pitch : {-60.0F, 0.0F, 20.0F, 90.0F}) {
                const render::Image image = render::Draw(scene, {yaw, pitch, 1}, width, height);
                int touching = 0;
                for (int x = 0; x < width; ++x)
                    touching += drawn(image, x, 0) + drawn(image, x, height - 1);
                for (int y = 0; y < height; ++y)
                    touching += drawn(image, 0, y) + drawn(image, width - 1, y);
                EXPECT_EQ(touching, 0) << width << " " << yaw << " " << pitch;
                EXPECT_TRUE(drawn(image, width / 2, height / 2)) << width << " " << yaw << " " << pitch;
            }
        }
        // Zoomed in on the side, the box runs past both edges of the picture.
        const render::Image close = render::Draw(scene, {-90, 0, 3}, width, height);
        EXPECT_TRUE(drawn(close, 0, height / 2));
        EXPECT_TRUE(drawn(close, width - 1, height / 2));
    }
}

TEST(RenderViews, AnEyeInsideTheModelIsClippedAtTheNearPlane)
{
    formats::ModelMesh model = TexturedCube();
    const render::Image background = EmptyPicture(120, 90);
    for (const bool twoSided : {false, true}) {
        model.materials[0].flags = twoSided ? formats::mesh::kTwoSided : 0;
        const render::Scene scene(model, Textured(QuadrantTexture()));
        for (const float zoom : {10.0F, 1000.0F}) {
            const render::Image image = render::Draw(scene, {-35, 20, zoom}, 120, 90);
            // From inside, a one-sided cube shows nothing; a two-sided one surrounds the eye.
            std::size_t drawn = 0;
            for (std::size_t i = 0; i < image.pixels.size(); ++i)
                drawn += image.pixels[i] != background.pixels[i];
            EXPECT_EQ(drawn, twoSided ? image.pixels.size() : 0) << zoom;
        }
    }
}

TEST(RenderViews, CameraValuesOutOfRangeStillGiveAPicture)
{
    const render::Scene scene(TexturedCube(), Textured(QuadrantTexture()));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const render::Image front = render::Draw(scene, render::ViewCamera(render::View::Front), 64, 48);
    for (const render::Camera camera : {render::Camera{nan, nan, nan}, render::Camera{infinity, 0, 1},
                                        render::Camera{0, -infinity, 0}, render::Camera{1e30F, 0, -5}}) {
        const render::Image image = render::Draw(scene, camera, 64, 48);
        EXPECT_EQ(image.pixels.size(), 64u * 48u);
        EXPECT_NE(image.pixels, EmptyPicture(64, 48).pixels);
    }
    EXPECT_EQ(render::Draw(scene, {nan, 0, 1}, 64, 48).pixels, front.pixels);
    const render::Image tiny = render::Draw(scene, {}, 0, -3);
    EXPECT_EQ(tiny.width, 1);
    EXPECT_EQ(tiny.height, 1);
}

TEST(RenderViews, TheFitDoesNotDependOnTheModelsSize)
{
    const render::Camera camera = render::ViewCamera(render::View::ThreeQuarter);
    const render::Image unit =
        render::Draw(render::Scene(TexturedCube(), Textured(QuadrantTexture())), camera, 120, 90);
    for (const float scale : {1e-15F, 0.01F, 300.0F, 1e15F}) {
        formats::ModelMesh model = TexturedCube();
        model.frames[0].scale = {scale, scale, scale};
        model.frames[0].position = {scale * 7, 0, scale * -3};
        const render::Image image = render::Draw(render::Scene(model, Textured(QuadrantTexture())), camera, 120, 90);
        // Equal but for pixels where rounding tips a texel or an edge.
        std::size_t different = 0;
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            different += image.pixels[i] != unit.pixels[i];
        EXPECT_LT(different, image.pixels.size() / 100) << scale;
    }
}

TEST(RenderLooks, AMissingTextureIsACheckerOfEightSquaresPerRepeat)
{
    render::MaterialLook missing;
    missing.missing = true;
    const render::Scene scene(TexturedCube(), {missing});
    const render::Image image = render::Draw(scene, render::ViewCamera(render::View::Front), 200, 200);
    const render::Image background = EmptyPicture(200, 200);
    // Along a row through the front face: only magenta and black, in eight squares.
    const int y = 95;
    int first = 0;
    while (At(image, first, y) == At(background, first, y))
        ++first;
    int last = 199;
    while (At(image, last, y) == At(background, last, y))
        --last;
    std::set<std::uint32_t> colours;
    int changes = 0;
    for (int x = first; x <= last; ++x) {
        colours.insert(At(image, x, y));
        changes += x > first && At(image, x, y) != At(image, x - 1, y);
    }
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0xFFFF00FF, 0xFF000000}));
    EXPECT_EQ(changes, 7);
}

TEST(RenderLooks, MaterialsShowTheirColourTextureOrGrey)
{
    formats::ModelMesh model;
    model.materials = {ColourMaterial({0, 0, 1}), ColourMaterial({0, 1, 0})};
    AddFrontSquare(model, 0, 0); // no material
    AddFrontSquare(model, 0, 1); // a colour
    AddFrontSquare(model, 0, 2); // a texture
    model.frames[0].position = {2.05F, 0, 0};
    model.frames[2].position = {-2.05F, 0, 0};
    const render::Image image = render::Draw(render::Scene(model, {{}, {QuadrantTexture(), false}}),
                                             render::ViewCamera(render::View::Front), 300, 300);
    // The front view shows +x on the left; each square is about 80 pixels wide.
    const std::uint32_t grey = At(image, 65, 150);
    EXPECT_EQ((grey >> 16) & 0xFF, grey & 0xFF);
    EXPECT_EQ((grey >> 8) & 0xFF, grey & 0xFF);
    EXPECT_GT(grey & 0xFF, 60u);
    EXPECT_EQ(Hue(At(image, 150, 150)), 'b');
    EXPECT_EQ(Hue(At(image, 215, 130)), 'r');
    EXPECT_EQ(Hue(At(image, 255, 170)), 'y');
}

TEST(RenderLooks, TexturesRepeatOutsideZeroToOneAndNanCountsAsZero)
{
    const render::Scene plain(TexturedCube(), Textured(QuadrantTexture()));
    const render::Image expected = render::Draw(plain, render::ViewCamera(render::View::Front), 120, 120);
    struct Case {
        float du;
        float dv;
    };
    for (const Case& c : {Case{1, 0}, Case{-3, 2}, Case{40, -17}}) {
        formats::ModelMesh model = TexturedCube();
        for (formats::MeshVertex& vertex : model.meshes[0].vertices) {
            vertex.u += c.du;
            vertex.v += c.dv;
        }
        const render::Image image = render::Draw(render::Scene(model, Textured(QuadrantTexture())),
                                                 render::ViewCamera(render::View::Front), 120, 120);
        // The same quadrants; a pixel may differ where the rounding of a coordinate falls across
        // a texel's edge.
        int different = 0;
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            different += image.pixels[i] != expected.pixels[i];
        EXPECT_LT(different, 120) << c.du << " " << c.dv;
        EXPECT_EQ(Hue(At(image, 45, 45)), 'r');
        EXPECT_EQ(Hue(At(image, 75, 75)), 'y');
    }
    formats::ModelMesh model = TexturedCube();
    for (formats::MeshVertex& vertex : model.meshes[0].vertices)
        vertex.u = vertex.v = std::numeric_limits<float>::quiet_NaN();
    const render::Image image = render::Draw(render::Scene(model, Textured(QuadrantTexture())),
                                             render::ViewCamera(render::View::Front), 120, 120);
    EXPECT_EQ(Hue(At(image, 45, 45)), 'r');
    EXPECT_EQ(Hue(At(image, 75, 75)), 'r');
}

TEST(RenderLooks, TransparentTexelsAreNotDrawnAndTranslucentMaterialsBlend)
{
    // Behind: a blue square. In front: a texture whose left half has alpha 0, or a translucent red.
    auto halfClear = std::make_shared<render::Texture>();
    halfClear->width = 2;
    halfClear->height = 1;
    halfClear->pixels = {0x00FF0000, kRed};
    formats::ModelMesh model;
    model.materials = {ColourMaterial({0, 0, 1}), ColourMaterial({1, 0, 0}), ColourMaterial({1, 0, 0}, 0.5F)};
    AddFrontSquare(model, 0, 1);
    AddFrontSquare(model, 0.5F, 2);
    const render::Image keyed =
        render::Draw(render::Scene(model, {{}, {halfClear, false}}), render::ViewCamera(render::View::Front), 100, 100);
    EXPECT_EQ(Hue(At(keyed, 40, 50)), 'b');
    EXPECT_EQ(Hue(At(keyed, 60, 50)), 'r');

    // The translucent square is drawn after the opaque one behind it, though it comes first.
    formats::ModelMesh pane;
    pane.materials = model.materials;
    AddFrontSquare(pane, 0.5F, 3);
    AddFrontSquare(pane, 0, 1);
    const render::Image blended =
        render::Draw(render::Scene(pane, {}), render::ViewCamera(render::View::Front), 100, 100);
    const std::uint32_t mixed = At(blended, 50, 50);
    EXPECT_GT((mixed >> 16) & 0xFF, 60u);
    EXPECT_GT(mixed & 0xFF, 60u);
    EXPECT_LT((mixed >> 8) & 0xFF, 20u);
}

TEST(RenderLooks, NormalsAreTurnedWithTheFrameAndAZeroNormalIsTheFaces)
{
    // A square tilted towards the light, under a frame that stretches and turns it. Its stored
    // normals are right for the square before the stretch; drawn, it must look as the same square
    // lit by its own face normal.
    const auto picture = [](Vec3 normal) {
        formats::ModelMesh model;
        model.materials = {ColourMaterial({0.8F, 0.8F, 0.8F})};
        AddFrontSquare(model, 0, 1);
        for (formats::MeshVertex& vertex : model.meshes[0].vertices) {
            vertex.position.z = 0.8F * vertex.position.x; // the plane z = 0.8 x
            vertex.normal = normal;
        }
        model.frames[0].scale = {1, 2.5F, 0.4F};
        model.frames[0].rotation = {0.96F, 0.1F, -0.25F, 0.05F};
        const render::Image image =
            render::Draw(render::Scene(model, {}), render::ViewCamera(render::View::Front), 100, 100);
        return At(image, 50, 50);
    };
    const std::uint32_t byFace = picture({0, 0, 0});
    for (const Vec3 normal : {Vec3{-0.8F, 0, 1}, Vec3{-4, 0, 5}}) {
        const std::uint32_t lit = picture(normal);
        for (const int shift : {16, 8, 0})
            EXPECT_NEAR(static_cast<int>((lit >> shift) & 0xFF), static_cast<int>((byFace >> shift) & 0xFF), 2)
                << normal.x;
    }
    // Facing away from the light, the same square is darker.
    EXPECT_LT(picture({0.8F, 0, -1}) & 0xFF, (byFace & 0xFF) - 20);
}

TEST(RenderFaces, BackFacesAreCulledUnlessTheMaterialIsTwoSided)
{
    struct Case {
        std::uint32_t flags;
        render::View view;
        bool drawn;
    };
    const Case cases[] = {
        {0, render::View::Front, true},
        {0, render::View::Back, false},
        {formats::mesh::kTwoSided, render::View::Back, true},
        {formats::mesh::kTwoSided, render::View::Front, true},
    };
    for (const Case& c : cases) {
        formats::ModelMesh model;
        model.materials = {ColourMaterial({1, 0, 0}, 1, c.flags)};
        AddFrontSquare(model, 0, 1);
        const render::Image image = render::Draw(render::Scene(model, {}), render::ViewCamera(c.view), 80, 80);
        EXPECT_EQ(Hue(At(image, 40, 40)) == 'r', c.drawn) << c.flags << " " << static_cast<int>(c.view);
    }
}

TEST(RenderFaces, TheNearerTriangleHidesTheFartherInEitherOrder)
{
    for (const bool nearFirst : {true, false}) {
        formats::ModelMesh model;
        model.materials = {ColourMaterial({1, 0, 0}), ColourMaterial({0, 1, 0})};
        AddFrontSquare(model, nearFirst ? 0.5F : -0.5F, nearFirst ? 1 : 2);
        AddFrontSquare(model, nearFirst ? -0.5F : 0.5F, nearFirst ? 2 : 1);
        const render::Image image =
            render::Draw(render::Scene(model, {}), render::ViewCamera(render::View::Front), 80, 80);
        EXPECT_EQ(Hue(At(image, 40, 40)), 'r') << nearFirst;
    }
}

TEST(RenderFaces, TrianglesSharingEdgesLeaveNoGapAndNoPixelTwice)
{
    // A translucent 6 x 6 grid: a pixel drawn twice would blend twice, a gap would show the
    // background. Seen from the front in a picture of odd size, its middle lines and the
    // diagonals through its centre run exactly through pixel centres.
    formats::ModelMesh model;
    model.materials = {ColourMaterial({0.9F, 0.2F, 0.1F}, 0.5F, formats::mesh::kTwoSided)};
    formats::Mesh mesh;
    formats::FaceGroup group;
    group.material = 1;
    constexpr int kCells = 6;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i)
            mesh.vertices.push_back({{static_cast<float>(i - 3), static_cast<float>(j - 3), 0}, {0, 0, 1}, 0, 0});
    }
    const auto at = [](int x, int y) { return static_cast<std::uint16_t>(y * (kCells + 1) + x); };
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            group.faces.push_back({at(i, j), at(i + 1, j + 1), at(i + 1, j)});
            group.faces.push_back({at(i, j), at(i, j + 1), at(i + 1, j + 1)});
        }
    }
    mesh.groups = {group};
    model.meshes = {mesh};
    model.frames = {MeshFrame("grid", 0)};
    const render::Scene scene(model, {});
    struct Case {
        render::Camera camera;
        int width;
        int height;
    };
    for (const Case& c : {Case{{0, 0, 1}, 201, 151}, Case{{-23, 17, 1.3F}, 200, 150}, Case{{151, -31, 1}, 200, 150}}) {
        const render::Image image = render::Draw(scene, c.camera, c.width, c.height);
        const render::Image background = EmptyPicture(c.width, c.height);
        int pixels = 0;
        for (int y = 0; y < c.height; ++y) {
            int first = -1;
            int last = -1;
            for (int x = 0; x < c.width; ++x) {
                if (At(image, x, y) != At(background, x, y)) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
            // The grid is convex: between its first and last pixel in a row, every pixel is
            // covered, and blended once.
            std::set<std::uint32_t> row;
            for (int x = first; first >= 0 && x <= last; ++x) {
                ASSERT_NE(At(image, x, y), At(background, x, y)) << c.camera.yaw << ": " << x << " " << y;
                row.insert(At(image, x, y));
                ++pixels;
            }
            EXPECT_LE(row.size(), 1u) << c.camera.yaw << ": " << y;
        }
        EXPECT_GT(pixels, 2000);
    }
}

TEST(RenderScene, OnlyEnabledFramesWithMeshesAreDrawnAndNotTheLightGlow)
{
    // Frames 1 to 11; mesh 0 is a cube of 12 triangles.
    formats::ModelMesh model;
    model.meshes = {CubeMesh({0, 0, 0, 0, 0, 0})};
    model.frames = {
        MeshFrame("BODY", 0),          // 1: drawn
        DummyFrame("LIGHT0"),          // 2
        MeshFrame("BILLBOARD0", 0, 2), // 3: a glow quad
        DummyFrame("light_rear"),      // 4
        MeshFrame("billboard7", 0, 4), // 5: a glow quad, whatever the letter case
        MeshFrame("BILLBOARD1", 0, 1), // 6: under a mesh, drawn
        DummyFrame("WHEELS"),          // 7: disabled below
        MeshFrame("WHL0", 0, 7),       // 8: under a disabled frame
        MeshFrame("DOOR", 0),          // 9: disabled below
        MeshFrame("WHL1", 0, 1),       // 10: an instance, drawn
        MeshFrame("TRUNK", -1),        // 11: no mesh
    };
    model.frames[6].culling = 0x08;
    model.frames[8].culling = 0x10;
    model.frames[9].instance = true;
    model.frames[9].position = {0, 0, 5};
    const render::Scene scene(model, {});
    EXPECT_EQ(scene.triangleCount(), 3u * 12u);
    EXPECT_FLOAT_EQ(scene.boxMinimum().z, -1);
    EXPECT_FLOAT_EQ(scene.boxMaximum().z, 6);
    EXPECT_FLOAT_EQ(scene.boxMaximum().x, 1);
    EXPECT_FLOAT_EQ(scene.boxMinimum().y, -1);
}

TEST(RenderScene, AnEmptySceneIsThePlainBackground)
{
    for (const formats::ModelMesh& model : {formats::ModelMesh{}, [] {
                                                formats::ModelMesh disabled = TexturedCube();
                                                disabled.frames[0].culling = 0;
                                                return disabled;
                                            }()}) {
        const render::Scene scene(model, {});
        EXPECT_EQ(scene.triangleCount(), 0u);
        EXPECT_FLOAT_EQ(scene.boxMinimum().x, 0);
        EXPECT_FLOAT_EQ(scene.boxMaximum().y, 0);
        const render::Image image = render::Draw(scene, render::ViewCamera(render::View::ThreeQuarter), 50, 40);
        ASSERT_EQ(image.pixels.size(), 50u * 40u);
        for (int y = 0; y < 40; ++y) {
            const std::uint32_t colour = At(image, 0, y);
            for (int x = 0; x < 50; ++x)
                EXPECT_EQ(At(image, x, y), colour);
            // Soft and neutral: neither white nor black, and nearly grey.
            const int r = static_cast<int>((colour >> 16) & 0xFF);
            const int b = static_cast<int>(colour & 0xFF);
            EXPECT_EQ(colour >> 24, 0xFFu);
            EXPECT_GT(r, 120);
            EXPECT_LT(b, 240);
            EXPECT_LT(std::abs(r - b), 30);
        }
    }
}

TEST(RenderScene, FramesArePlacedByPositionRotationAndScaleThroughTheirParents)
{
    // The parent turns a quarter about y (stored unnormalised): with the model files' matrix,
    // +x goes to +z. The child is moved and stretched along its own z before that.
    formats::ModelMesh model;
    formats::Mesh mesh;
    formats::FaceGroup group;
    mesh.vertices = {{{0, 0, 1}, {}, 0, 0}, {{0, 1, 0}, {}, 0, 0}, {{1, 0, 0}, {}, 0, 0}};
    group.faces = {{0, 1, 2}};
    mesh.groups = {group};
    model.meshes = {mesh};
    formats::ModelFrame parent = DummyFrame("parent");
    parent.position = {10, 0, 0};
    parent.rotation = {1.4142135F, 0, 1.4142135F, 0};
    parent.scale = {2, 2, 2};
    formats::ModelFrame child = MeshFrame("child", 0, 1);
    child.position = {1, 0, 0};
    child.scale = {1, 1, 3};
    model.frames = {parent, child};
    // (0,0,1) → (1,0,3) → (2,0,6) → (-6,0,2) → (4,0,2); (0,1,0) → (10,2,2); (1,0,0) → (10,0,4).
    const render::Scene scene(model, {});
    const Vec3 low = scene.boxMinimum();
    const Vec3 high = scene.boxMaximum();
    EXPECT_NEAR(low.x, 4, 1e-5);
    EXPECT_NEAR(low.y, 0, 1e-5);
    EXPECT_NEAR(low.z, 2, 1e-5);
    EXPECT_NEAR(high.x, 10, 1e-5);
    EXPECT_NEAR(high.y, 2, 1e-5);
    EXPECT_NEAR(high.z, 4, 1e-5);
}

TEST(RenderScene, AWrittenModelIsDrawnAsItsFramesPlaceIt)
{
    // The cube as the model writer writes it draws as the one built here.
    const formats::ModelMesh cube = formats::ReadModelMesh(sample::WriteModel(sample::CubeModel("QUADRANT.BMP")));
    const render::Camera camera = render::ViewCamera(render::View::ThreeQuarter);
    EXPECT_EQ(render::Draw(render::Scene(cube, Textured(QuadrantTexture())), camera, 120, 90).pixels,
              render::Draw(render::Scene(TexturedCube(), Textured(QuadrantTexture())), camera, 120, 90).pixels);

    // The toy car: its wheels, under their dummies, stand on the ground and stick out at the sides;
    // the glow quad in front of its headlamp is left out.
    const formats::ModelMesh car =
        formats::ReadModelMesh(sample::WriteModel(sample::ToyCarModel("PAINT.BMP", "TYRE.BMP")));
    const render::Scene scene(car, {});
    EXPECT_NEAR(scene.boxMinimum().y, 0, 1e-5);
    EXPECT_NEAR(scene.boxMinimum().x, -0.975, 1e-5);
    EXPECT_NEAR(scene.boxMaximum().x, 0.975, 1e-5);
    EXPECT_NEAR(scene.boxMinimum().z, -2.2, 1e-5);
    EXPECT_NEAR(scene.boxMaximum().z, 2.2, 1e-5);
}

TEST(RenderScene, BrokenReferencesInTheModelAreLeftOut)
{
    formats::ModelMesh model = TexturedCube();
    model.meshes[0].groups[0].faces.push_back({0, 1, 400});                          // beyond the vertices
    model.meshes[0].groups[1].material = 9;                                          // beyond the materials: grey
    model.meshes[0].vertices[8].position.x = std::numeric_limits<float>::infinity(); // the +x face
    model.frames.push_back(MeshFrame("lost", 3));                                    // beyond the meshes
    model.frames.push_back(MeshFrame("later", 0, 5));                                // a parent after it: the root
    const render::Scene scene(model, {});
    EXPECT_EQ(scene.triangleCount(), 10u + 10u);
    EXPECT_FALSE(render::Draw(scene, render::ViewCamera(render::View::ThreeQuarter), 40, 30).pixels.empty());
}

TEST(RenderScene, DrawingGivesTheSamePixelsOnEverySystem)
{
    // The textured cube, a checker, a translucent pane and a two-sided triangle from an oblique
    // view: a hash of its pixels, the same under Linux and Windows.
    formats::ModelMesh model = TexturedCube();
    model.materials.push_back(ColourMaterial({0.3F, 0.6F, 0.9F}, 0.4F));
    model.materials.push_back(ColourMaterial({0.8F, 0.7F, 0.1F}, 1, formats::mesh::kTwoSided));
    model.materials.push_back(formats::MeshMaterial{});
    AddFrontSquare(model, 1.6F, 2, 0.8F);
    AddFrontSquare(model, -1.5F, 3, 1.2F);
    AddFrontSquare(model, 0, 4, 0.5F);
    model.frames[2].rotation = {0.9F, 0.3F, -0.2F, 0.1F};
    model.frames[3].position = {0, 1.5F, 0};
    model.frames[3].rotation = {0.5F, 0.5F, 0.5F, 0.5F};
    render::MaterialLook missing;
    missing.missing = true;
    const render::Scene scene(model, {{QuadrantTexture(), false}, {}, {}, missing});
    const render::Image image = render::Draw(scene, {-35, 20, 1.2F}, 160, 120);
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint32_t pixel : image.pixels) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (pixel >> shift) & 0xFF;
            hash *= 1099511628211u;
        }
    }
    EXPECT_EQ(hash, 18174560630522772321u);
}
