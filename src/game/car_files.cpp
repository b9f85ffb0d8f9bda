#include "car_files.h"

#include "formats/bytes.h"
#include "formats/model.h"
#include "formats/records.h"
#include "game/game_directory.h"
#include "game/reasons.h"
#include "game/table_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>
#include <variant>

namespace velmaro::game {

using namespace velmaro::formats;

namespace {

const QString kModels = QStringLiteral("models");
const QString kMaps = QStringLiteral("maps");

// A file of the models or maps folder, whatever the letter case of the folder and the name.
QString FileKey(const QString& folder, const QString& name)
{
    return folder.toLower() + QLatin1Char('/') + name.toLower();
}

// One of the game's folders, listed once: its files by their lower-case names.
class GameFolder {
public:
    GameFolder(const QString& gameDir, const QString& name)
        : m_name(name)
    {
        m_path = ResolvePathIgnoringCase(gameDir, {name});
        QStringList files = QDir(m_path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        m_exact = QSet<QString>(files.begin(), files.end());
        // Where two names differ only in letter case, the first by name stands for both, as a
        // lookup of the game directory's tables does.
        for (const QString& file : files)
            m_byLowerName.insert(file.toLower(), file);
        m_folderOnDisk = QFileInfo(m_path).fileName();
        if (m_folderOnDisk.isEmpty())
            m_folderOnDisk = name;
    }

    // The file's name as on disk; nothing when the folder holds no file of that name.
    std::optional<QString> find(const QString& name) const
    {
        if (m_exact.contains(name))
            return name;
        const auto found = m_byLowerName.constFind(name.toLower());
        if (found == m_byLowerName.constEnd())
            return std::nullopt;
        return *found;
    }

    CarFile file(CarFileKind kind, const QString& name) const
    {
        return {kind, QDir(m_path).filePath(name), m_folderOnDisk + QLatin1Char('/') + name};
    }

    const QString& name() const { return m_name; }

private:
    QString m_name;
    QString m_path;
    QString m_folderOnDisk;
    QSet<QString> m_exact;
    QHash<QString, QString> m_byLowerName;
};

// Why a model's textures are not known: the reason naming the file, and the cause alone.
struct ModelProblem {
    QString reason;
    QString cause;
};

// The texture names a model's materials give, or why they are not known.
using ModelTextureNames = std::variant<std::vector<std::string>, ModelProblem>;

// Reads the materials of a model: the header tells how many there are, and no material is
// longer than model::kMaxMaterialSize, so the rest of a model (its meshes, often most of the
// file) is never read.
ModelTextureNames ReadTextureNames(const QString& path, const QString& relativePath)
{
    QFile file(path);
    const auto cannotRead = [&] {
        return ModelProblem{Reasons::tr("cannot read %1: %2").arg(relativePath, file.errorString()),
                            file.errorString()};
    };
    if (!file.open(QIODevice::ReadOnly))
        return cannotRead();
    QByteArray data = file.read(model::kHeaderSize);
    if (data.size() == static_cast<qsizetype>(model::kHeaderSize)) {
        const auto low = static_cast<std::uint8_t>(data[model::kMaterialCountOffset]);
        const auto high = static_cast<std::uint8_t>(data[model::kMaterialCountOffset + 1]);
        const std::size_t materials = low | (std::size_t{high} << 8);
        const std::size_t needed = materials * model::kMaxMaterialSize + model::kFrameTypeOffset + 1;
        data += file.read(static_cast<qint64>(needed));
    }
    if (file.error() != QFileDevice::NoError)
        return cannotRead();
    try {
        return ReadModelTextures(SpanOf(data), relativePath.toStdString()).names;
    } catch (const FormatError& error) {
        return ModelProblem{Words(error), FaultWords(error)};
    }
}

// The name of a car's explosion model file: the record's name with .4ds in place of its
// extension ("taxi.i3d" is models/taxi.4ds).
QString ExplosionModelFileName(const QString& recordName)
{
    const qsizetype dot = recordName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? recordName : recordName.left(dot);
    return stem.isEmpty() ? QString() : stem + QStringLiteral(".4ds");
}

// The explosion model names of the car index as loaded, car k at k - 1; empty without them.
std::vector<QString> ExplosionModelNames(const GameTables& tables)
{
    std::vector<QString> names(tables.cars.size());
    const std::optional<ByteSpan> index = tables.loadedContent(tables.paths.carIndex);
    const std::size_t r = tables.carIndexRecordSize;
    if (!index || r == 0)
        return names;
    for (std::size_t k = 1; k <= names.size() && (k + 1) * r <= index->size(); ++k) {
        const CarRecord record = ReadRecord<CarRecord>(index->subspan(k * r, r));
        names[k - 1] = FromTableText(record.explosionModelName.text(), tables.codePage);
    }
    return names;
}

} // namespace

QString CarPictureFileName(std::size_t number)
{
    return QStringLiteral("car%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
}

const char* CarFileKindWord(CarFileKind kind)
{
    switch (kind) {
    case CarFileKind::Model: return "model";
    case CarFileKind::ExplosionModel: return "explosion model";
    case CarFileKind::Picture: return "picture";
    case CarFileKind::Texture: return "texture";
    case CarFileKind::MissingTexture: return "missing texture";
    }
    return "";
}

InstalledCarFiles::InstalledCarFiles(const GameTables& tables)
{
    const GameFolder models(tables.paths.gameDir, kModels);
    const GameFolder maps(tables.paths.gameDir, kMaps);
    const std::vector<QString> explosionModels = ExplosionModelNames(tables);
    // Many cars share a model (most often an explosion model): each is read once.
    std::map<QString, ModelTextureNames> read;

    m_cars.reserve(tables.cars.size());
    for (std::size_t k = 1; k <= tables.cars.size(); ++k) {
        InstalledCar car;
        car.number = k;
        QSet<QString> listed;
        const auto add = [&](const GameFolder& folder, CarFileKind kind, const QString& name) {
            if (listed.contains(FileKey(folder.name(), name)))
                return false;
            listed.insert(FileKey(folder.name(), name));
            car.files.push_back(folder.file(kind, name));
            return true;
        };

        std::vector<CarFile> modelFiles;
        const QString base = FromTableText(tables.carModels[k - 1], tables.codePage);
        if (!base.isEmpty()) {
            for (int colour = 0; colour < 5; ++colour) {
                for (const char* set : {"0", "1"}) {
                    const QString name = base + QLatin1String(set) + QString::number(colour) + QStringLiteral(".4ds");
                    if (const auto onDisk = models.find(name); onDisk && add(models, CarFileKind::Model, *onDisk))
                        modelFiles.push_back(car.files.back());
                }
            }
        }
        const QString explosion = ExplosionModelFileName(explosionModels[k - 1]);
        if (!explosion.isEmpty()) {
            if (const auto onDisk = models.find(explosion); onDisk && add(models, CarFileKind::ExplosionModel, *onDisk))
                modelFiles.push_back(car.files.back());
        }
        if (const auto picture = maps.find(CarPictureFileName(k)))
            add(maps, CarFileKind::Picture, *picture);

        for (const CarFile& model : modelFiles) {
            const QString key = model.path.toLower();
            auto found = read.find(key);
            if (found == read.end())
                found = read.emplace(key, ReadTextureNames(model.path, model.relativePath)).first;
            if (const auto* problem = std::get_if<ModelProblem>(&found->second)) {
                car.unreadableModels.push_back({model.relativePath, problem->reason, problem->cause});
                continue;
            }
            for (const std::string& texture : std::get<std::vector<std::string>>(found->second)) {
                const QString name = QString::fromLatin1(texture);
                if (const auto onDisk = maps.find(name)) {
                    add(maps, CarFileKind::Texture, *onDisk);
                    QStringList& named = car.texturesOfModel[model.relativePath];
                    const QString relative = maps.file(CarFileKind::Texture, *onDisk).relativePath;
                    if (!named.contains(relative))
                        named.append(relative);
                } else
                    add(maps, CarFileKind::MissingTexture, name);
            }
        }

        for (const CarFile& file : car.files) {
            const QString folder = file.relativePath.section(QLatin1Char('/'), 0, 0);
            m_users[FileKey(folder, QFileInfo(file.path).fileName())].push_back(k);
        }
        m_cars.push_back(std::move(car));
    }
}

std::vector<std::size_t> InstalledCarFiles::carsUsing(const QString& path) const
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.path()).fileName();
    return m_users.value(FileKey(folder, file.fileName()));
}

} // namespace velmaro::game
