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
#include <span>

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

// `reason` for car `position` (0-based) of an import, naming it: "car 2 of 3 "Bolt Ace": ...".
QString CarOfImport(const game::GameTables& tables, std::span<const AddCarRequest> requests, std::size_t position,
                    const QString& reason)
{
    return Reasons::tr("car %1 of %2 \"%3\": %4", "an imported car and why it is refused")
        .arg(position + 1)
        .arg(requests.size())
        .arg(TextOf(tables, requests[position].carName), reason);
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
    if (!request.cyclopediaRecord.empty() && request.cyclopediaRecord.size() != tables.carCyclopediaRecordSize)
        throw Refusal(Reasons::tr("the car's own encyclopedia record has %1 bytes; the records of these tables have %2")
                          .arg(request.cyclopediaRecord.size())
                          .arg(tables.carCyclopediaRecordSize));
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
        if (!colour.secondModelFile.isEmpty())
            RequireReadable(store, colour.secondModelFile, Reasons::tr("second model of colour %1").arg(number));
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

// The cars of an import as one car is checked, each refusal naming its car, and no two of them
// with the same model name: their files would be the same files.
void CheckAddCarsRequests(const game::GameTables& tables, std::span<const AddCarRequest> requests,
                          const FileStore& store)
{
    if (requests.empty())
        throw Refusal(Reasons::tr("no car was chosen to import"));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        try {
            CheckAddCarRequest(tables, requests[i], store);
        } catch (const Refusal& refusal) {
            throw Refusal(CarOfImport(tables, requests, i, refusal.reason()));
        }
        const QString model = TextOf(tables, requests[i].modelName);
        for (std::size_t j = 0; j < i; ++j) {
            if (TextOf(tables, requests[j].modelName).compare(model, Qt::CaseInsensitive) == 0)
                throw Refusal(CarOfImport(tables, requests, i,
                                          Reasons::tr("the model file name \"%1\" is also that of car %2 \"%3\" "
                                                      "(letter case is not told apart); each car needs its own")
                                              .arg(model)
                                              .arg(j + 1)
                                              .arg(TextOf(tables, requests[j].carName))));
        }
    }
}

// The new car's encyclopedia record, built from the records the request names. `cyclopedia` is the
// encyclopedia as loaded: the cars a request names are installed cars.
Bytes NewCyclopediaRecord(const game::GameTables& tables, const AddCarRequest& request, ByteSpan cyclopedia,
                          const std::vector<std::uint32_t>& colourIds, std::uint32_t carDataId)
{
    const std::size_t rc = tables.carCyclopediaRecordSize;
    const std::size_t ri = tables.carIndexRecordSize;
    const std::size_t cars = tables.cars.size();
    const auto recordOf = [&](const std::string& name) {
        return cyclopedia.subspan(FindCyclopediaRecordByName(cyclopedia, rc, cars, name), rc);
    };

    // A copy of the car's own record (an imported car's), else of the record of the car whose
    // driving properties the new car takes, with the new car's names.
    const ByteSpan model = request.cyclopediaRecord.empty()
        ? recordOf(tables.vehicles[request.propertiesOf].displayName)
        : ByteSpan(request.cyclopediaRecord);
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
    bool picture = false; // a new car's preview picture
    // The cars of the edit (positions in its requests) whose copies write the target.
    std::vector<std::size_t> cars = {};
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

// The game's two folders for car files, listed once for all the cars of an edit.
struct CarFolders {
    CarFolders(const game::GameTables& tables, FileStore& store)
        : maps(store, GameFolder(tables.paths.gameDir, QStringLiteral("maps")))
        , models(store, GameFolder(tables.paths.gameDir, QStringLiteral("models")))
    {}

    FolderNames maps;
    FolderNames models;
};

bool SameTarget(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The files of car `number` (1-based, as it will be listed) and where they go, in the order they
// are copied: the explosion model, the picture, then the colours from the last down, so that
// colour 1's textures win over those of the same name, and the common textures win over all.
// Only the last copy to a target is kept, and targets are compared ignoring letter case, as
// Windows compares file names: the game would see one of two names that differ only in case at
// random.
std::vector<FileCopy> CarFileCopies(const game::GameTables& tables, const AddCarRequest& request, std::size_t number,
                                    const CarFolders& folders)
{
    const FolderNames& maps = folders.maps;
    const FolderNames& models = folders.models;
    const QString model = TextOf(tables, request.modelName);
    std::vector<FileCopy> copies;
    if (request.ownExplosionModel)
        copies.push_back({request.explosionModelFile, models.path(model + QStringLiteral(".4ds"))});

    const QString picture = maps.path(game::CarPictureFileName(number));
    if (request.preview == PreviewSource::OwnFile)
        copies.push_back({request.previewFile, picture, true});
    else if (request.preview == PreviewSource::ExistingCar)
        copies.push_back({maps.path(game::CarPictureFileName(request.previewOf + 1)), picture, true});

    for (std::size_t k = request.colours.size(); k >= 1; --k) {
        const Colour& colour = request.colours[k - 1];
        const QString second = colour.secondModelFile.isEmpty() ? colour.modelFile : colour.secondModelFile;
        const QString suffix = QString::number(k - 1) + QStringLiteral(".4ds");
        copies.push_back({colour.modelFile, models.path(model + QLatin1Char('0') + suffix)});
        copies.push_back({second, models.path(model + QLatin1Char('1') + suffix)});
        for (const QString& texture : colour.textureFiles)
            copies.push_back({texture, maps.path(QFileInfo(texture).fileName())});
    }
    for (const QString& texture : request.commonTextures)
        copies.push_back({texture, maps.path(QFileInfo(texture).fileName())});

    std::vector<FileCopy> lastCopies;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const bool replacedLater =
            std::any_of(copies.begin() + static_cast<std::ptrdiff_t>(i) + 1, copies.end(),
                        [&](const FileCopy& later) { return SameTarget(later.target, copies[i].target); });
        if (!replacedLater)
            lastCopies.push_back(copies[i]);
    }
    return lastCopies;
}

// Whether two files hold the same bytes; one that cannot be read counts as different.
bool SameContent(FileStore& store, const QString& a, const QString& b)
{
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    try {
        return store.readFile(a) == store.readFile(b);
    } catch (const FileStoreError&) {
        return false;
    }
}

// The copies of all the cars of an edit, in the order of the cars. A target that several cars
// write is copied once, when they write the same content into it.
struct CarCopies {
    std::vector<FileCopy> copies;
    // Why the cars cannot all be installed: two of them write different files to one target, or
    // one car's file is copied from a file that another copy writes over. Empty when they can.
    QString conflict;
};

CarCopies AllCarFileCopies(const game::GameTables& tables, std::span<const AddCarRequest> requests, FileStore& store)
{
    const CarFolders folders(tables, store);
    const auto carNamed = [&](std::size_t car) {
        return Reasons::tr("%1 \"%2\"", "a car's number in an import and its name")
            .arg(car + 1)
            .arg(TextOf(tables, requests[car].carName));
    };
    // Targets by their lower-case form (SameTarget), each with its position in the copies.
    const auto key = [](const QString& path) { return QDir::cleanPath(path).toLower(); };
    QHash<QString, std::size_t> targets;
    CarCopies all;
    for (std::size_t car = 0; car < requests.size(); ++car) {
        for (FileCopy& copy : CarFileCopies(tables, requests[car], tables.cars.size() + car + 1, folders)) {
            const auto earlier = targets.constFind(key(copy.target));
            if (earlier == targets.cend()) {
                targets.insert(key(copy.target), all.copies.size());
                copy.cars = {car};
                all.copies.push_back(std::move(copy));
                continue;
            }
            FileCopy& first = all.copies[*earlier];
            if (SameContent(store, first.source, copy.source))
                first.cars.push_back(car);
            else if (all.conflict.isEmpty())
                all.conflict =
                    Reasons::tr("cars %1 and %2 would both write %3, with different content; nothing was changed")
                        .arg(carNamed(first.cars.front()), carNamed(car), QDir::toNativeSeparators(copy.target));
        }
    }
    // A car file taken from the game's own folders (a texture found only there) must not be
    // written over with other content before it is copied.
    for (std::size_t i = 0; i < all.copies.size() && all.conflict.isEmpty(); ++i) {
        const FileCopy& copy = all.copies[i];
        const auto writer = targets.constFind(key(copy.source));
        if (writer != targets.cend() && *writer != i && !SameContent(store, all.copies[*writer].source, copy.source))
            all.conflict = Reasons::tr("the file %1 would be copied and also written over with other content; "
                                       "nothing was changed")
                               .arg(QDir::toNativeSeparators(copy.source));
    }
    return all;
}

// The copies sorted by what they do to the game's folders.
struct CarFilePlan {
    std::vector<FileCopy> copies;   // what is copied; a file already there with the same content is left
    std::vector<FileCopy> replaced; // existing files with other content, which the copies replace
    QString conflict;               // as CarCopies'
};

CarFilePlan PlanCarFiles(const game::GameTables& tables, std::span<const AddCarRequest> requests, FileStore& store)
{
    CarCopies all = AllCarFileCopies(tables, requests, store);
    CarFilePlan plan;
    plan.conflict = std::move(all.conflict);
    for (FileCopy& copy : all.copies) {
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
            plan.replaced.push_back(copy);
        }
        plan.copies.push_back(std::move(copy));
    }
    return plan;
}

QStringList TargetsOf(const std::vector<FileCopy>& copies)
{
    QStringList targets;
    for (const FileCopy& copy : copies)
        targets.append(copy.target);
    return targets;
}

// The replaced files that no request whose copy replaces them approves.
QStringList UnapprovedReplacements(std::span<const AddCarRequest> requests, const std::vector<FileCopy>& replaced)
{
    QStringList unapproved;
    for (const FileCopy& copy : replaced) {
        const bool approved = std::any_of(copy.cars.begin(), copy.cars.end(), [&](std::size_t car) {
            const AddCarRequest& request = requests[car];
            return request.replaceAll || request.approvedReplacements.contains(copy.target, Qt::CaseInsensitive);
        });
        if (!approved)
            unapproved.append(copy.target);
    }
    return unapproved;
}

// Copies the cars' files into the game's folders; reports in `result` what could not be copied.
// The first preview picture that cannot be copied is named by its source, any further one
// among the files not done.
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
            if (copy.picture && result.pictureNotCopiedFrom.isEmpty())
                result.pictureNotCopiedFrom = copy.source;
            else
                result.filesNotDone.append(copy.target);
        }
    }
}

// The edit that adds `requests`' cars, checked already, after the installed cars in their order:
// their files first (a refusal needs no table read), then their records in the four tables, the
// texts of all of them in one addition to the text database.
EditResult AddCarsChecked(const game::GameTables& tables, std::span<const AddCarRequest> requests,
                          const EditSubject& subject, EditResult result, FileStore& store)
{
    const bool backups = std::any_of(requests.begin(), requests.end(),
                                     [](const AddCarRequest& request) { return request.createBackups; });
    const auto plan = [&](EditResult& planned) {
        EditPlan edit;
        CarFilePlan files = PlanCarFiles(tables, requests, store);
        if (!files.conflict.isEmpty())
            throw Refusal(files.conflict);
        planned.unapprovedReplacements = UnapprovedReplacements(requests, files.replaced);
        if (!planned.unapprovedReplacements.isEmpty()) {
            const QString names = QDir::toNativeSeparators(planned.unapprovedReplacements.join(QStringLiteral(", ")));
            throw Refusal(subject.kind == EditKind::ImportCars
                              ? Reasons::tr("these files exist already with other content, and the imported cars "
                                            "would replace them: %1; nothing was changed")
                                    .arg(names)
                              : Reasons::tr("these files exist already with other content, and the new car would "
                                            "replace them: %1; nothing was changed")
                                    .arg(names));
        }
        edit.carFiles.written = TargetsOf(files.copies);
        edit.carFiles.replaced = TargetsOf(files.replaced);
        edit.history = HistoryRecord{subject, {}};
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
        Bytes newVehicles = vehicles;
        Bytes newCyclopedia = cyclopedia;
        Bytes newIndex = index;
        for (const AddCarRequest& request : requests) {
            const auto carDataId = static_cast<std::uint32_t>(texts.append(CarDataText(request.carData)));
            std::vector<std::uint32_t> colourIds;
            for (const Colour& colour : request.colours)
                colourIds.push_back(static_cast<std::uint32_t>(texts.append(colour.name)));
            const Bytes record = NewCyclopediaRecord(tables, request, cyclopedia, colourIds, carDataId);
            newVehicles = request.vehicleRecord.empty()
                ? AppendVehicleRecord(newVehicles, request.propertiesOf, request.modelName, request.properties)
                : AppendGivenVehicleRecord(newVehicles, request.vehicleRecord, request.modelName,
                                           request.keepRecordProperties ? std::nullopt
                                                                        : std::optional(request.properties));
            newCyclopedia = AppendCarRecord(newCyclopedia, record);
            newIndex = AppendCarRecord(newIndex, ByteSpan(record).first(tables.carIndexRecordSize));
        }
        // Moved in one by one: the elements of a braced list would be copied.
        edit.writes.emplace_back(tables.paths.textDb, texts.write());
        edit.writes.emplace_back(tables.paths.vehicles, std::move(newVehicles));
        edit.writes.emplace_back(tables.paths.carCyclopedia, std::move(newCyclopedia));
        edit.writes.emplace_back(tables.paths.carIndex, std::move(newIndex));
        return edit;
    };
    return RunEdit(store, tables, CarTables(tables), backups, std::move(result), plan);
}

// The result of an edit that adds cars, before it runs: it names the first car.
EditResult FirstCarNamed(const game::GameTables& tables, std::span<const AddCarRequest> requests)
{
    EditResult result;
    if (requests.empty())
        return result;
    result.carName = requests.front().carName;
    if (requests.front().manufacturer < tables.manufacturerItems.size())
        result.manufacturerName = tables.manufacturerItems[requests.front().manufacturer];
    return result;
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
    return TargetsOf(PlanCarFiles(tables, std::span(&request, 1), store).replaced);
}

QStringList FilesAddCarsWouldReplace(const game::GameTables& tables, const std::vector<AddCarRequest>& requests,
                                     FileStore& store)
{
    return TargetsOf(PlanCarFiles(tables, requests, store).replaced);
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
    const std::span<const AddCarRequest> requests(&request, 1);
    EditResult result = FirstCarNamed(tables, requests);
    try {
        CheckAddCarRequest(tables, request, store);
    } catch (const Refusal& refusal) {
        result.reason = refusal.reason();
        return result;
    }
    const EditSubject subject{EditKind::AddCar, tables.cars.size() + 1, TextOf(tables, request.carName)};
    return AddCarsChecked(tables, requests, subject, std::move(result), store);
}

EditResult AddCars(const game::GameTables& tables, const std::vector<AddCarRequest>& requests, const QString& source,
                   FileStore& store)
{
    EditResult result = FirstCarNamed(tables, requests);
    try {
        CheckAddCarsRequests(tables, requests, store);
    } catch (const Refusal& refusal) {
        result.reason = refusal.reason();
        return result;
    }
    const EditSubject subject{EditKind::ImportCars, tables.cars.size() + 1, source, requests.size()};
    return AddCarsChecked(tables, requests, subject, std::move(result), store);
}

} // namespace velmaro::operations
