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
#include <stdexcept>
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

// Reads up to `length` more bytes of `file` onto `data`; false when the file cannot be read.
bool ReadOnto(QIODevice& file, QByteArray& data, std::size_t length)
{
    const qsizetype start = data.size();
    data.resize(start + static_cast<qsizetype>(length));
    const qint64 read = file.read(data.data() + start, static_cast<qint64>(length));
    if (read < 0)
        return false;
    data.resize(start + static_cast<qsizetype>(read));
    return true;
}

// Reads the materials of a model: the header first, which tells whether the file is a model at
// all and how many materials it has, then no more than these can take (no material is longer
// than model::kMaxMaterialSize) and no more than the file holds. The rest of a model (its meshes,
// often most of the file) is never read.
ModelTextureNames ReadTextureNames(QIODevice& file, const QString& relativePath)
{
    const auto cannotRead = [&] {
        return ModelProblem{Reasons::tr("cannot read %1: %2").arg(relativePath, file.errorString()),
                            file.errorString()};
    };
    // Unbuffered: the two reads below are all that is read, without a buffer's read-ahead.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return cannotRead();
    const auto size = static_cast<std::size_t>(std::max<qint64>(file.size(), 0));
    QByteArray data;
    if (!ReadOnto(file, data, std::min(size, model::kHeaderSize)))
        return cannotRead();
    const std::string name = relativePath.toStdString();
    try {
        const std::size_t needed = ModelReadSize(SpanOf(data), size, name);
        if (needed > static_cast<std::size_t>(data.size())
            && !ReadOnto(file, data, needed - static_cast<std::size_t>(data.size())))
            return cannotRead();
        return ReadModelTextures(SpanOf(data), name).names;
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

QString ExplosionModelOf(const CarFileNames& names, std::size_t number)
{
    return number <= names.explosionModels.size() ? names.explosionModels[number - 1] : QString();
}

// Lists cars' files: both folders once, each model once however many cars share it (most often
// an explosion model).
class CarLister {
public:
    CarLister(const QString& gameDir, const ModelFileOpener& open)
        : m_models(gameDir, kModels)
        , m_maps(gameDir, kMaps)
        , m_open(open)
    {}

    InstalledCar list(std::size_t number, const QString& base, const QString& explosion)
    {
        InstalledCar car;
        car.number = number;
        QSet<QString> listed;
        const auto add = [&](const GameFolder& folder, CarFileKind kind, const QString& name) {
            if (listed.contains(FileKey(folder.name(), name)))
                return false;
            listed.insert(FileKey(folder.name(), name));
            car.files.push_back(folder.file(kind, name));
            return true;
        };

        std::vector<CarFile> modelFiles;
        if (!base.isEmpty()) {
            for (int colour = 0; colour < 5; ++colour) {
                for (const char* set : {"0", "1"}) {
                    const QString name = base + QLatin1String(set) + QString::number(colour) + QStringLiteral(".4ds");
                    if (const auto onDisk = m_models.find(name); onDisk && add(m_models, CarFileKind::Model, *onDisk))
                        modelFiles.push_back(car.files.back());
                }
            }
        }
        if (!explosion.isEmpty()) {
            if (const auto onDisk = m_models.find(explosion);
                onDisk && add(m_models, CarFileKind::ExplosionModel, *onDisk))
                modelFiles.push_back(car.files.back());
        }
        if (const auto picture = m_maps.find(CarPictureFileName(number)))
            add(m_maps, CarFileKind::Picture, *picture);

        for (const CarFile& model : modelFiles) {
            const ModelTextureNames& textures = read(model);
            if (const auto* problem = std::get_if<ModelProblem>(&textures)) {
                car.unreadableModels.push_back({model.relativePath, problem->reason, problem->cause});
                continue;
            }
            for (const std::string& texture : std::get<std::vector<std::string>>(textures)) {
                const QString name = QString::fromLatin1(texture);
                if (const auto onDisk = m_maps.find(name)) {
                    add(m_maps, CarFileKind::Texture, *onDisk);
                    QStringList& named = car.texturesOfModel[model.relativePath];
                    const QString relative = m_maps.file(CarFileKind::Texture, *onDisk).relativePath;
                    if (!named.contains(relative))
                        named.append(relative);
                } else
                    add(m_maps, CarFileKind::MissingTexture, name);
            }
        }
        return car;
    }

private:
    const ModelTextureNames& read(const CarFile& model)
    {
        const QString key = model.path.toLower();
        auto found = m_read.find(key);
        if (found == m_read.end()) {
            const std::unique_ptr<QIODevice> file = m_open(model.path);
            found = m_read.emplace(key, ReadTextureNames(*file, model.relativePath)).first;
        }
        return found->second;
    }

    const GameFolder m_models;
    const GameFolder m_maps;
    const ModelFileOpener& m_open;
    std::map<QString, ModelTextureNames> m_read;
};

} // namespace

ModelTextureList ReadModelTextureNames(const QString& path, const QString& shownAs)
{
    const std::unique_ptr<QIODevice> file = OpenModelFile(path);
    const ModelTextureNames read = ReadTextureNames(*file, shownAs);
    if (const auto* problem = std::get_if<ModelProblem>(&read))
        return {{}, problem->reason};
    ModelTextureList list;
    for (const std::string& name : std::get<std::vector<std::string>>(read))
        list.names.append(QString::fromLatin1(name));
    return list;
}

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

CarFileNames CarFileNamesOf(const GameTables& tables)
{
    CarFileNames names;
    names.gameDir = tables.paths.gameDir;
    names.models.reserve(tables.cars.size());
    for (std::size_t k = 1; k <= tables.cars.size(); ++k)
        names.models.push_back(FromTableText(tables.carModels[k - 1], tables.codePage));
    for (const QString& recordName : ExplosionModelNames(tables))
        names.explosionModels.push_back(ExplosionModelFileName(recordName));
    return names;
}

std::unique_ptr<QIODevice> OpenModelFile(const QString& path)
{
    return std::make_unique<QFile>(path);
}

InstalledCarFiles::InstalledCarFiles(const GameTables& tables)
    : InstalledCarFiles(CarFileNamesOf(tables))
{}

InstalledCarFiles::InstalledCarFiles(const CarFileNames& names, const std::stop_token& stop,
                                     const ModelFileOpener& open)
{
    CarLister lister(names.gameDir, open);
    m_cars.reserve(names.models.size());
    for (std::size_t k = 1; k <= names.models.size() && !stop.stop_requested(); ++k) {
        InstalledCar car = lister.list(k, names.models[k - 1], ExplosionModelOf(names, k));
        for (const CarFile& file : car.files) {
            const QString folder = file.relativePath.section(QLatin1Char('/'), 0, 0);
            m_users[FileKey(folder, QFileInfo(file.path).fileName())].push_back(k);
        }
        m_cars.push_back(std::move(car));
    }
}

InstalledCar ListCarFiles(const GameTables& tables, std::size_t number)
{
    return ListCarFiles(CarFileNamesOf(tables), number);
}

InstalledCar ListCarFiles(const CarFileNames& names, std::size_t number, const ModelFileOpener& open)
{
    if (number < 1 || number > names.models.size())
        throw std::out_of_range("no car of that number");
    CarLister lister(names.gameDir, open);
    return lister.list(number, names.models[number - 1], ExplosionModelOf(names, number));
}

std::vector<std::size_t> InstalledCarFiles::carsUsing(const QString& path) const
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.path()).fileName();
    return m_users.value(FileKey(folder, file.fileName()));
}

} // namespace velmaro::game
