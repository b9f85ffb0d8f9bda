// Adding a car: its records in the four car tables, its files in models/ and maps/.

#include "edits.h"

#include "edit_runner.h"
#include "edits_common.h"
#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/records.h"
#include "formats/textdb.h"
#include "formats/vehicles.h"
#include "game/car_files.h"
#include "game/game_directory.h"
#include "game/reasons.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace velmaro::operations {

using namespace velmaro::formats;
using detail::CarTables;
using detail::EditPlan;
using detail::GameFolder;
using detail::Join;
using detail::ReadLoadedTable;
using detail::Refusal;
using detail::RunEdit;
using detail::TextOf;
using game::Reasons;

namespace {

std::string CarDataText(const std::array<std::string, 6>& fields)
{
    std::string text = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
        text += "~" + fields[i];
    return text;
}

void RequireReadable(const FileStore& store, const QString& path, const QString& what)
{
    if (path.isEmpty())
        throw Refusal(Reasons::tr("no file was chosen for the %1").arg(what));
    if (!store.fileExists(path))
        throw Refusal(Reasons::tr("the file %1 (%2) does not exist").arg(path, what));
    if (!store.isReadable(path))
        throw Refusal(Reasons::tr("the file %1 (%2) cannot be read").arg(path, what));
}

void CheckAddCarRequest(const game::GameTables& tables, const AddCarRequest& request, const FileStore& store)
{
    if (const auto problem = CarNameProblem(request.carName))
        throw Refusal(*problem);
    if (const auto problem = ModelNameProblem(tables, request.modelName))
        throw Refusal(*problem);
    if (request.manufacturer >= tables.manufacturerItems.size())
        throw Refusal(Reasons::tr("there is no manufacturer at position %1").arg(request.manufacturer + 1));
    if (request.manufacturer >= 32)
        throw Refusal(Reasons::tr("the game can tell only the first 32 manufacturers apart"));
    if (!request.vehicleRecord.empty() && !IsWholeVehicleRecord(request.vehicleRecord))
        throw Refusal(Reasons::tr("the car's own vehicle record is not a whole record of at least %1 bytes")
                          .arg(vehicles::kMinimumTemplateRecordSize));
    if (request.propertiesOf >= tables.vehicles.size())
        throw Refusal(Reasons::tr("there is no vehicle at position %1").arg(request.propertiesOf + 1));
    const auto carExists = [&](std::size_t position, const QString& what) {
        if (position >= tables.cars.size())
            throw Refusal(Reasons::tr("there is no car at position %1 for the %2").arg(position + 1).arg(what));
    };
    if (!request.ownExplosionModel)
        carExists(request.explosionModelOf, Reasons::tr("explosion model"));
    if (request.preview == PreviewSource::ExistingCar)
        carExists(request.previewOf, Reasons::tr("preview picture"));
    carExists(request.shadowModelOf, Reasons::tr("shadow model"));
    if (request.colours.empty() || request.colours.size() > carcyclopedia::kMaxColours)
        throw Refusal(Reasons::tr("a car has 1 to 5 colours, not %1").arg(request.colours.size()));

    for (const std::string& field : request.carData) {
        if (field.find('\0') != std::string::npos)
            throw Refusal(Reasons::tr("the car data holds a NUL character"));
    }
    for (std::size_t c = 0; c < request.colours.size(); ++c) {
        const Colour& colour = request.colours[c];
        const int number = static_cast<int>(c + 1);
        if (colour.name.empty() || colour.name.find('\0') != std::string::npos)
            throw Refusal(Reasons::tr("colour %1 needs a name").arg(number));
        RequireReadable(store, colour.modelFile, Reasons::tr("model of colour %1").arg(number));
        if (colour.textureFiles.isEmpty())
            throw Refusal(Reasons::tr("colour %1 needs at least one texture file").arg(number));
        for (const QString& texture : colour.textureFiles)
            RequireReadable(store, texture, Reasons::tr("texture of colour %1").arg(number));
    }
    for (const QString& texture : request.commonTextures)
        RequireReadable(store, texture, Reasons::tr("common textures"));
    if (request.ownExplosionModel)
        RequireReadable(store, request.explosionModelFile, Reasons::tr("explosion model"));
    if (request.preview == PreviewSource::OwnFile)
        RequireReadable(store, request.previewFile, Reasons::tr("preview picture"));
}

// The new car's encyclopedia record, built from the records the request names.
Bytes NewCyclopediaRecord(const game::GameTables& tables, const AddCarRequest& request, ByteSpan cyclopedia,
                          const std::vector<std::uint32_t>& colourIds, std::uint32_t carDataId)
{
    const std::size_t rc = tables.carCyclopediaRecordSize;
    const std::size_t ri = tables.carIndexRecordSize;
    const std::size_t cars = tables.cars.size();
    const auto recordOf = [&](const std::string& name) {
        return cyclopedia.subspan(FindCyclopediaRecordByName(cyclopedia, rc, cars, name), rc);
    };

    // A copy of the record of the car whose driving properties the new car takes, with its own names.
    const ByteSpan model = recordOf(tables.vehicles[request.propertiesOf].displayName);
    Bytes record(model.begin(), model.end());
    CarRecord car = ReadRecord<CarRecord>(record);
    car.modelName = NameField::Of(request.modelName);
    car.explosionModelName = request.ownExplosionModel
        ? NameField::Of(request.modelName + ".i3d")
        : ReadRecord<CarRecord>(recordOf(tables.cars[request.explosionModelOf])).explosionModelName;
    car.shadowModelName = ReadRecord<CarRecord>(recordOf(tables.cars[request.shadowModelOf])).shadowModelName;
    car.displayName = NameField::Of(request.carName);
    car.manufacturerMask = std::uint32_t{1} << request.manufacturer;
    WriteRecord(record, car);

    CyclopediaFields colours = ReadRecord<CyclopediaFields>(record, ri);
    colours.colourCount = static_cast<std::uint8_t>(colourIds.size());
    colours.colourNameTextIds = {};
    std::copy(colourIds.begin(), colourIds.end(), colours.colourNameTextIds.begin());
    colours.carDataTextId = carDataId;
    WriteRecord(record, colours, ri);
    return record;
}

struct FileCopy {
    QString source;
    QString target;
    bool picture = false; // the new car's preview picture
};

// The names of a folder's files by their lower-case form: a file is found whatever its letter
// case, and a replaced file keeps its spelling.
class FolderNames {
public:
    FolderNames(FileStore& store, QString folder)
        : m_folder(std::move(folder))
    {
        if (!store.folderExists(m_folder))
            return;
        try {
            const QStringList names = store.listFiles(m_folder);
            m_names.reserve(names.size());
            for (const QString& name : names)
                m_names.insert(name.toLower(), name);
        } catch (const FileStoreError&) {
            // Unlisted: the copies into it go by the names given.
        }
    }

    // The path of `name` in the folder, spelled as the file on disk is when there is one.
    QString path(const QString& name) const { return Join(m_folder, m_names.value(name.toLower(), name)); }

private:
    QString m_folder;
    QHash<QString, QString> m_names;
};

// The car's files and where they go, in the order they are copied: the explosion model, the
// picture, then the colours from the last down, so that colour 1's textures win over those of the
// same name, and the common textures win over all. Only the last copy to a target is kept, and
// targets are compared ignoring letter case, as Windows compares file names: the game would see
// one of two names that differ only in case at random.
std::vector<FileCopy> CarFileCopies(const game::GameTables& tables, const AddCarRequest& request, FileStore& store)
{
    const QString gameDir = tables.paths.gameDir;
    const FolderNames maps(store, GameFolder(gameDir, QStringLiteral("maps")));
    const FolderNames models(store, GameFolder(gameDir, QStringLiteral("models")));
    const QString model = TextOf(tables, request.modelName);
    std::vector<FileCopy> copies;
    if (request.ownExplosionModel)
        copies.push_back({request.explosionModelFile, models.path(model + QStringLiteral(".4ds"))});

    const QString picture = maps.path(game::CarPictureFileName(tables.cars.size() + 1));
    if (request.preview == PreviewSource::OwnFile)
        copies.push_back({request.previewFile, picture, true});
    else if (request.preview == PreviewSource::ExistingCar)
        copies.push_back({maps.path(game::CarPictureFileName(request.previewOf + 1)), picture, true});

    for (std::size_t k = request.colours.size(); k >= 1; --k) {
        const Colour& colour = request.colours[k - 1];
        for (const char* set : {"0", "1"})
            copies.push_back(
                {colour.modelFile,
                 models.path(model + QLatin1String(set) + QString::number(k - 1) + QStringLiteral(".4ds"))});
        for (const QString& texture : colour.textureFiles)
            copies.push_back({texture, maps.path(QFileInfo(texture).fileName())});
    }
    for (const QString& texture : request.commonTextures)
        copies.push_back({texture, maps.path(QFileInfo(texture).fileName())});

    std::vector<FileCopy> lastCopies;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const bool replacedLater =
            std::any_of(copies.begin() + static_cast<std::ptrdiff_t>(i) + 1, copies.end(), [&](const FileCopy& later) {
                return later.target.compare(copies[i].target, Qt::CaseInsensitive) == 0;
            });
        if (!replacedLater)
            lastCopies.push_back(copies[i]);
    }
    return lastCopies;
}

// The copies sorted by what they do to the game's folders.
struct CarFilePlan {
    std::vector<FileCopy> copies; // what is copied; a file already there with the same content is left
    QStringList replaced;         // existing files with other content, which the copies replace
};

CarFilePlan PlanCarFiles(const game::GameTables& tables, const AddCarRequest& request, FileStore& store)
{
    CarFilePlan plan;
    for (FileCopy& copy : CarFileCopies(tables, request, store)) {
        if (store.fileExists(copy.target)) {
            if (!store.isReadable(copy.source)) {
                // Not copied, and reported so; the file there stays as it is.
                plan.copies.push_back(std::move(copy));
                continue;
            }
            bool same = false;
            try {
                same = store.readFile(copy.source) == store.readFile(copy.target);
            } catch (const FileStoreError&) {
                // A target that cannot be read counts as one with other content.
            }
            if (same)
                continue;
            plan.replaced.append(copy.target);
        }
        plan.copies.push_back(std::move(copy));
    }
    return plan;
}

// Copies the car's files into the game's folders; reports in `result` what could not be copied.
void InstallCarFiles(const game::GameTables& tables, const std::vector<FileCopy>& copies, FileStore& store,
                     EditTransaction& transaction, EditResult& result)
{
    for (const QString& name : {QStringLiteral("maps"), QStringLiteral("models")}) {
        const QString folder = GameFolder(tables.paths.gameDir, name);
        if (!store.folderExists(folder)) {
            try {
                store.makeFolder(folder);
            } catch (const FileStoreError&) {
                // Every copy into it fails and names its target.
            }
        }
    }
    for (const FileCopy& copy : copies) {
        try {
            transaction.copyIn(copy.source, copy.target);
        } catch (const FileStoreError&) {
            if (copy.picture)
                result.pictureNotCopiedFrom = copy.source;
            else
                result.filesNotDone.append(copy.target);
        }
    }
}

} // namespace

std::optional<QString> AddCarUnavailableReason(const game::GameTables& tables)
{
    if (tables.manufacturerItems.empty())
        return Reasons::tr("the car-selection menu holds no manufacturer for the new car");
    if (tables.vehicles.empty())
        return Reasons::tr("vehicles.bin holds no vehicle whose driving properties the new car could take");
    return std::nullopt;
}

std::vector<QString> CarPictures(const game::GameTables& tables, FileStore& store)
{
    std::vector<QString> pictures(tables.cars.size());
    const QString maps = GameFolder(tables.paths.gameDir, QStringLiteral("maps"));
    if (!store.folderExists(maps))
        return pictures;
    QStringList names;
    try {
        names = store.listFiles(maps);
    } catch (const FileStoreError&) {
        return pictures;
    }
    QHash<QString, QString> byLowerName;
    for (const QString& name : names)
        byLowerName.insert(name.toLower(), name);
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        const auto found = byLowerName.constFind(game::CarPictureFileName(k + 1));
        if (found != byLowerName.cend())
            pictures[k] = QDir(maps).filePath(*found);
    }
    return pictures;
}

QStringList FilesAddCarWouldReplace(const game::GameTables& tables, const AddCarRequest& request, FileStore& store)
{
    return PlanCarFiles(tables, request, store).replaced;
}

QStringList DescribeReplacedFiles(const game::GameTables& tables, const QStringList& files)
{
    if (files.isEmpty())
        return {};
    const game::InstalledCarFiles installed(tables);
    QStringList lines;
    for (const QString& file : files) {
        QStringList cars;
        for (const std::size_t number : installed.carsUsing(file))
            cars.append(TextOf(tables, tables.cars[number - 1]));
        const QString path = QDir::toNativeSeparators(file);
        lines.append(cars.isEmpty() ? path
                                    : Reasons::tr("%1 (used by: %2)", "a file and the installed cars that use it")
                                          .arg(path, cars.join(QStringLiteral(", "))));
    }
    return lines;
}

EditResult AddCar(const game::GameTables& tables, const AddCarRequest& request, FileStore& store)
{
    EditResult result;
    result.carName = request.carName;
    if (request.manufacturer < tables.manufacturerItems.size())
        result.manufacturerName = tables.manufacturerItems[request.manufacturer];
    try {
        CheckAddCarRequest(tables, request, store);
    } catch (const Refusal& refusal) {
        result.reason = refusal.reason();
        return result;
    }

    const auto plan = [&](EditResult& planned) {
        EditPlan edit;
        // The car files first: a refusal needs no table read.
        CarFilePlan files = PlanCarFiles(tables, request, store);
        for (const QString& file : files.replaced) {
            if (!request.replaceAll && !request.approvedReplacements.contains(file, Qt::CaseInsensitive))
                planned.unapprovedReplacements.append(file);
        }
        if (!planned.unapprovedReplacements.isEmpty())
            throw Refusal(
                Reasons::tr("these files exist already with other content, and the new car would "
                            "replace them: %1; nothing was changed")
                    .arg(QDir::toNativeSeparators(planned.unapprovedReplacements.join(QStringLiteral(", ")))));
        for (const FileCopy& copy : files.copies)
            edit.carFiles.written.append(copy.target);
        edit.carFiles.replaced = files.replaced;
        edit.history = HistoryRecord{{EditKind::AddCar, tables.cars.size() + 1, TextOf(tables, request.carName)}, {}};
        edit.carFileWork = [&tables, &store, copies = std::move(files.copies)](EditTransaction& transaction,
                                                                               EditResult& done) {
            InstallCarFiles(tables, copies, store, transaction, done);
        };

        std::map<QString, Bytes>& read = edit.originals;
        const Bytes& cyclopedia = read[tables.paths.carCyclopedia] =
            ReadLoadedTable(store, tables, tables.paths.carCyclopedia, tables.carCyclopediaSize);
        const Bytes& index = read[tables.paths.carIndex] =
            ReadLoadedTable(store, tables, tables.paths.carIndex, tables.carIndexSize);
        read[tables.paths.textDb] = ReadLoadedTable(store, tables, tables.paths.textDb, tables.textDbSize);
        const Bytes& vehicles = read[tables.paths.vehicles] =
            ReadLoadedTable(store, tables, tables.paths.vehicles, tables.vehiclesSize);

        TextAdditions texts(tables.texts);
        const auto carDataId = static_cast<std::uint32_t>(texts.append(CarDataText(request.carData)));
        std::vector<std::uint32_t> colourIds;
        for (const Colour& colour : request.colours)
            colourIds.push_back(static_cast<std::uint32_t>(texts.append(colour.name)));
        const Bytes record = NewCyclopediaRecord(tables, request, cyclopedia, colourIds, carDataId);
        // Moved in one by one: the elements of a braced list would be copied.
        edit.writes.emplace_back(tables.paths.textDb, texts.write());
        edit.writes.emplace_back(
            tables.paths.vehicles,
            request.vehicleRecord.empty()
                ? AppendVehicleRecord(vehicles, request.propertiesOf, request.modelName, request.properties)
                : AppendGivenVehicleRecord(vehicles, request.vehicleRecord, request.modelName,
                                           request.keepRecordProperties ? std::nullopt
                                                                        : std::optional(request.properties)));
        edit.writes.emplace_back(tables.paths.carCyclopedia, AppendCarRecord(cyclopedia, record));
        edit.writes.emplace_back(tables.paths.carIndex,
                                 AppendCarRecord(index, ByteSpan(record).first(tables.carIndexRecordSize)));
        return edit;
    };
    return RunEdit(store, tables, CarTables(tables), request.createBackups, std::move(result), plan);
}

} // namespace velmaro::operations
