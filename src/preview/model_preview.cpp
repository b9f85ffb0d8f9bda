#include "preview/model_preview.h"

#include "preview/picture_file.h"

#include "formats/bytes.h"
#include "formats/model.h"
#include "formats/model_mesh.h"
#include "game/reasons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <tuple>
#include <utility>

namespace velmaro::preview {

namespace {

// The translators' context of the preview's own texts.
class PreviewTexts {
    Q_DECLARE_TR_FUNCTIONS(PreviewTexts)
};

// Whether a file's name is the texture name a model gives, letter case ignored as the game
// ignores it. The model's names are plain ASCII (the reader refuses others), so a file name with
// any other character is never the one.
bool IsNamed(const QString& fileName, const std::string& textureName)
{
    if (fileName.size() != static_cast<qsizetype>(textureName.size()))
        return false;
    for (const QChar c : fileName) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return formats::EqualsIgnoringAsciiCase(fileName.toLatin1().toStdString(), textureName);
}

// Why a texture file that is there cannot be used.
QString PictureProblemWords(PictureProblem problem)
{
    switch (problem) {
    case PictureProblem::TooLarge:
        return PreviewTexts::tr("the picture is larger than %1 pixels on a side, or its file larger than %2 MiB")
            .arg(kLargestPictureSide)
            .arg(kLargestPictureFile / (1024 * 1024));
    case PictureProblem::Missing:
    case PictureProblem::Unreadable:
    case PictureProblem::None: break;
    }
    return PreviewTexts::tr("the file is no BMP or TGA picture that can be read, or it is damaged");
}

// Finds a model's textures by name, as the game does: first among the files chosen one by one,
// then in each folder in turn. A folder is listed once, when a name first gets that far.
class TextureFinder {
public:
    explicit TextureFinder(const TextureSources& sources)
        : m_sources(sources)
        , m_listings(static_cast<std::size_t>(sources.folders.size()))
    {}

    // The file's path; nothing when no file of that name is there.
    std::optional<QString> find(const std::string& name)
    {
        for (const QString& file : m_sources.files) {
            const QFileInfo info(file);
            if (IsNamed(info.fileName(), name) && info.isFile())
                return file;
        }
        for (std::size_t i = 0; i < m_listings.size(); ++i) {
            const QDir folder(m_sources.folders.at(static_cast<qsizetype>(i)));
            if (!m_listings[i])
                m_listings[i] = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
            // Where two names differ only in letter case, the first by name is taken, as the lookup
            // of the game's own files does.
            for (const QString& entry : *m_listings[i]) {
                if (IsNamed(entry, name))
                    return folder.filePath(entry);
            }
        }
        return std::nullopt;
    }

private:
    const TextureSources& m_sources;
    std::vector<std::optional<QStringList>> m_listings;
};

// A picture as the renderer takes it: 0xAARRGGBB, the top row first.
std::shared_ptr<render::Texture> ToTexture(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        throw std::bad_alloc();
    auto texture = std::make_shared<render::Texture>();
    texture->width = static_cast<std::uint32_t>(argb.width());
    texture->height = static_cast<std::uint32_t>(argb.height());
    texture->pixels.resize(std::size_t(texture->width) * texture->height);
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(texture->pixels.data() + std::size_t(y) * texture->width, argb.constScanLine(y),
                    std::size_t(texture->width) * sizeof(std::uint32_t));
    return texture;
}

// The colour the game makes transparent in a colour-keyed texture: its palette's first entry.
// A true-colour picture (every TGA once our reader has decoded it) has no palette left; there the
// top-left pixel stands for it, where such textures hold their background.
QRgb KeyColour(const QImage& picture)
{
    if (!picture.colorTable().isEmpty())
        return picture.colorTable().front();
    return picture.pixel(0, 0);
}

void ApplyColourKey(render::Texture& texture, QRgb key)
{
    const std::uint32_t rgb = key & 0x00FFFFFFu;
    for (std::uint32_t& pixel : texture.pixels) {
        if ((pixel & 0x00FFFFFFu) == rgb)
            pixel &= 0x00FFFFFFu;
    }
}

void ApplyAlphaMap(render::Texture& texture, const QImage& alpha)
{
    if (static_cast<std::uint32_t>(alpha.width()) != texture.width
        || static_cast<std::uint32_t>(alpha.height()) != texture.height)
        return;
    const QImage grey = alpha.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        throw std::bad_alloc();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        std::uint32_t* pixels = texture.pixels.data() + std::size_t(y) * texture.width;
        for (std::uint32_t x = 0; x < texture.width; ++x)
            pixels[x] = (pixels[x] & 0x00FFFFFFu) | (std::uint32_t(row[x]) << 24);
    }
}

// The textures of one load: each file read once, each texture made once for every material
// that names it the same way, each problem kept once.
class TextureLoader {
public:
    explicit TextureLoader(const TextureSources& sources)
        : m_finder(sources)
    {}

    render::MaterialLook look(const formats::MeshMaterial& material)
    {
        const QImage* diffuse = picture(material.diffuseTexture);
        if (diffuse == nullptr)
            return {nullptr, true};
        const bool keyed = (material.flags & formats::model::kColourKey) != 0;
        const bool alphaMapped = (material.flags & formats::model::kAlphaMap) != 0 && !material.alphaTexture.empty();
        const QImage* alpha = alphaMapped ? picture(material.alphaTexture) : nullptr;
        const auto key = std::make_tuple(Folded(material.diffuseTexture), keyed,
                                         alpha == nullptr ? std::string() : Folded(material.alphaTexture));
        auto made = m_textures.find(key);
        if (made == m_textures.end()) {
            std::shared_ptr<render::Texture> texture;
            try {
                texture = ToTexture(*diffuse);
                if (keyed)
                    ApplyColourKey(*texture, KeyColour(*diffuse));
                if (alpha != nullptr)
                    ApplyAlphaMap(*texture, *alpha);
            } catch (const std::bad_alloc&) {
                texture.reset();
                note(material.diffuseTexture, PreviewTexts::tr("there is not enough memory for it"));
            }
            made = m_textures.emplace(key, std::move(texture)).first;
        }
        if (made->second == nullptr)
            return {nullptr, true};
        return {made->second, false};
    }

    std::vector<TextureProblem> takeProblems() { return std::move(m_problems); }

private:
    static std::string Folded(const std::string& name)
    {
        std::string folded = name;
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        return folded;
    }

    // The picture called `name`, read once; null when it is missing or cannot be read.
    const QImage* picture(const std::string& name)
    {
        auto found = m_pictures.find(Folded(name));
        if (found == m_pictures.end())
            found = m_pictures.emplace(Folded(name), read(name)).first;
        return found->second.isNull() ? nullptr : &found->second;
    }

    QImage read(const std::string& name)
    {
        const std::optional<QString> path = m_finder.find(name);
        PictureImage read = path ? ReadPictureFile(*path) : PictureImage{{}, PictureProblem::Missing};
        // Missing also when the file went between the listing and the read.
        if (read.problem == PictureProblem::Missing)
            note(name, QString());
        else if (read.problem != PictureProblem::None)
            note(name, PictureProblemWords(read.problem));
        return read.image;
    }

    void note(const std::string& name, const QString& reason)
    {
        const QString shown = QString::fromLatin1(name);
        const bool noted = std::any_of(m_problems.begin(), m_problems.end(), [&](const TextureProblem& problem) {
            return problem.name.compare(shown, Qt::CaseInsensitive) == 0;
        });
        if (!noted)
            m_problems.push_back({shown, reason});
    }

    TextureFinder m_finder;
    std::map<std::string, QImage> m_pictures; // by the name in lower case
    std::map<std::tuple<std::string, bool, std::string>, std::shared_ptr<const render::Texture>> m_textures;
    std::vector<TextureProblem> m_problems;
};

// The model file's bytes, or why they cannot be had.
std::optional<QByteArray> ReadModelFile(const QString& path, QString& problem)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        problem = PreviewTexts::tr("the file %1 does not exist").arg(shown);
        return std::nullopt;
    }
    const auto tooLarge = [&] {
        problem = PreviewTexts::tr("the file %1 is larger than %2 MiB, which no model of the game comes near")
                      .arg(shown)
                      .arg(kLargestModelFile / (1024 * 1024));
    };
    if (info.isFile() && info.size() > kLargestModelFile) {
        tooLarge();
        return std::nullopt;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        problem = PreviewTexts::tr("the file %1 cannot be read: %2")
                      .arg(shown, info.isFile() ? file.errorString() : PreviewTexts::tr("it is a folder"));
        return std::nullopt;
    }
    // The file may have grown since its size was looked at.
    QByteArray bytes = file.read(kLargestModelFile + 1);
    if (bytes.size() > kLargestModelFile) {
        tooLarge();
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        problem = PreviewTexts::tr("the file %1 cannot be read: %2").arg(shown, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

// The materials a face of some mesh uses: only their textures are looked for.
std::vector<bool> UsedMaterials(const formats::ModelMesh& model)
{
    std::vector<bool> used(model.materials.size(), false);
    for (const formats::Mesh& mesh : model.meshes) {
        for (const formats::FaceGroup& group : mesh.groups) {
            if (group.material >= 1 && group.material <= used.size() && !group.faces.empty())
                used[group.material - 1] = true;
        }
    }
    return used;
}

PreviewModel Load(const QString& path, const TextureSources& sources)
{
    PreviewModel preview;
    const std::optional<QByteArray> bytes = ReadModelFile(path, preview.problem);
    if (!bytes)
        return preview;
    formats::ModelMesh model;
    try {
        model = formats::ReadModelMesh(
            {reinterpret_cast<const std::uint8_t*>(bytes->constData()), static_cast<std::size_t>(bytes->size())},
            QFileInfo(path).fileName().toStdString());
    } catch (const formats::FormatError& error) {
        preview.problem = game::Words(error);
        return preview;
    }

    TextureLoader textures(sources);
    const std::vector<bool> used = UsedMaterials(model);
    std::vector<render::MaterialLook> looks(model.materials.size());
    for (std::size_t i = 0; i < model.materials.size(); ++i) {
        if (used[i] && !model.materials[i].diffuseTexture.empty())
            looks[i] = textures.look(model.materials[i]);
    }
    preview.scene = std::make_shared<const render::Scene>(model, std::move(looks));
    preview.textureProblems = textures.takeProblems();
    return preview;
}

} // namespace

PreviewModel LoadPreviewModel(const QString& path, const TextureSources& textures)
{
    try {
        return Load(path, textures);
    } catch (const std::bad_alloc&) {
        PreviewModel preview;
        preview.problem = PreviewTexts::tr("the file %1 cannot be shown: there is not enough memory")
                              .arg(QDir::toNativeSeparators(path));
        return preview;
    }
}

QImage DrawPreview(const render::Scene& scene, const render::Camera& camera, QSize size)
{
    if (size.isEmpty())
        return {};
    const int width = std::min(size.width(), render::kLargestSide);
    const int height = std::min(size.height(), render::kLargestSide);
    const render::Image drawn = render::Draw(scene, camera, width, height);
    QImage image(drawn.width, drawn.height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < drawn.height; ++y)
        std::memcpy(image.scanLine(y), drawn.pixels.data() + std::size_t(y) * std::size_t(drawn.width),
                    std::size_t(drawn.width) * sizeof(std::uint32_t));
    return image;
}

} // namespace velmaro::preview
