#pragma once
// The 3D preview's renderer: a model's meshes drawn into a pixel buffer by a z-buffer rasteriser
// of our own, with perspective-correct texture coordinates and simple lighting. No graphics
// driver, no Qt: the same model, textures and view give the same pixels on every system, under
// Wine and on a virtual display alike (no library sine or cosine, no fused or reordered floating
// point arithmetic).
//
// A Scene is prepared once per model and never changes; Draw only reads it, so several threads
// may draw one scene at once.

#include "formats/model_mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmaro::render {

// Pixels as 0xAARRGGBB, the top row first, each row from left to right (the layout of
// formats::TgaPicture and of QImage::Format_ARGB32).
struct Texture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

// What a material of the model looks like: its own colours, and its texture if it names one.
struct MaterialLook {
    // The diffuse texture with the alpha the game gives it (colour key, alpha map), or null.
    std::shared_ptr<const Texture> texture;
    // The material names a texture that could not be found or read: it is drawn as a checker
    // pattern, plainly not a texture of the game.
    bool missing = false;
};

// Where the preview looks from. The model turns about its vertical axis through the middle of
// its box; yaw 0 looks at the front of a car (from +z towards -z), a positive yaw turns the
// view towards the car's right side (+x); pitch is the height of the eye, positive from above.
// Angles are in degrees. zoom 1 fits the whole model in the picture; 2 is twice as close.
struct Camera {
    float yaw = 0;
    float pitch = 0;
    float zoom = 1;
};

enum class View { ThreeQuarter, Side, Front, Back, Top };

// The camera each view starts from: three-quarter is the front three-quarter view (front and the
// car's left side, from a little above), side shows the car's left side (its front at the
// picture's left), top looks straight down with the front at the picture's top.
Camera ViewCamera(View view);

class Scene {
public:
    // `looks` holds one entry for each of model.materials, in order (missing entries draw the
    // material's colour). Keeps what drawing needs from the model: LOD 0 of every enabled frame
    // with a mesh, placed in world space; not the glow quads of car lights (BILLBOARDn under a
    // LIGHT… dummy), which the game draws only when the lights are on.
    Scene(const formats::ModelMesh& model, std::vector<MaterialLook> looks);

    // The triangles drawn, each instance counted.
    std::size_t triangleCount() const;
    // The box around everything drawn, in metres, world space. An empty scene has a zero box.
    formats::Vec3 boxMinimum() const;
    formats::Vec3 boxMaximum() const;

    struct Data;
    const Data& data() const { return *m_data; }

private:
    std::shared_ptr<const Data> m_data;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xFFRRGGBB, layout as Texture's
};

// The widest and the highest picture Draw makes.
inline constexpr int kLargestSide = 4096;

// The scene seen from `camera` in a picture of width × height pixels (each 1 to kLargestSide), on a
// plain background.
Image Draw(const Scene& scene, const Camera& camera, int width, int height);

} // namespace velmaro::render
