#pragma once
// A model file made ready for the 3D preview: read within limits, its textures found as the game
// would find them and read through the program's picture readers, and drawn into a QImage. Shared
// by the window's preview and `velmaro-cli render`.

#include "render/renderer.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace velmaro::preview {

// A model file larger than this is refused before it is read: the largest car models of the game
// and of mods take a few MiB.
inline constexpr qint64 kLargestModelFile = qint64(64) * 1024 * 1024;

// Where a model's textures are looked for, by the name its materials give, letter case ignored.
struct TextureSources {
    // Texture files chosen one by one (the add-car wizard's fields): a name matches a file's name.
    // They come first, as they are what would be copied into the game's maps folder.
    QStringList files;
    // Folders searched in order after the files (the game's maps folder, a mod's maps folder).
    QStringList folders;
};

struct TextureProblem {
    QString name;   // as the model names it
    QString reason; // empty when no file of that name was found; else why it could not be read
};

struct PreviewModel {
    // Null when the model could not be read; `problem` then says why, in the player's words,
    // naming the file.
    std::shared_ptr<const render::Scene> scene;
    QString problem;
    // Each texture the drawn materials name that was not found or could not be read, once, in
    // the order the materials name them. They are drawn as a checker pattern.
    std::vector<TextureProblem> textureProblems;
};

// Reads the model at `path` and the textures its materials name. Never throws for anything the
// files hold; a model that cannot be read gives a null scene and the reason.
PreviewModel LoadPreviewModel(const QString& path, const TextureSources& textures);

// The scene drawn from `camera` into an image of `size` (Format_RGB32).
QImage DrawPreview(const render::Scene& scene, const render::Camera& camera, QSize size);

} // namespace velmaro::preview
