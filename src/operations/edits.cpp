#include "edits.h"

#include "edits_common.h"
#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/menu.h"
#include "formats/textdb.h"
#include "formats/vehicles.h"
#include "game/game_directory.h"
#include "game/reasons.h"
#include "operations/edit_transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <functional>

namespace velmaro::operations {

using namespace velmaro::formats;
using detail::FromCp1252;
using detail::GameFolder;
using detail::ReadLoadedTable;
using detail::Refusal;
using game::Reasons;

namespace {

constexpr std::size_t kMaxCarNameLength = carindex::kNameFieldSize;
// The explosion model's name is the model name plus ".i3d" in a 32-byte field.
constexpr std::size_t kMaxModelNameLength = carindex::kNameFieldSize - 4;

// CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, in any letter case, alone or before an extension:
// Windows opens the device for every such name, whatever follows the dot.
bool IsWindowsDeviceName(std::string_view name)
{
    const std::string stem = AsciiLower(name.substr(0, name.find('.')));
    // Windows ignores blanks at the end of the stem too ("nul .4ds").
    const std::string trimmed = stem.substr(0, stem.find_last_not_of(' ') + 1);
    if (trimmed == "con" || trimmed == "prn" || trimmed == "aux" || trimmed == "nul")
        return true;
    return trimmed.size() == 4 && (trimmed.starts_with("com") || trimmed.starts_with("lpt")) && trimmed[3] >= '1'
        && trimmed[3] <= '9';
}

// The tables in the order every car edit copies, writes and restores them.
QStringList CarTables(const game::GameTables& tables)
{
    return {tables.paths.carCyclopedia, tables.paths.carIndex, tables.paths.textDb, tables.paths.vehicles};
}

QString Join(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

// The new contents of the tables an edit changes, in the order they are written.
using TableWrites = std::vector<std::pair<QString, Bytes>>;

QString Describe(const std::exception& error)
{
    if (const auto* refusal = dynamic_cast<const Refusal*>(&error))
        return refusal->reason();
    if (const auto* fileError = dynamic_cast<const FileStoreError*>(&error))
        return fileError->reason();
    if (const auto* formatError = dynamic_cast<const FormatError*>(&error))
        return game::Words(*formatError);
    return QString::fromLocal8Bit(error.what());
}

// What an edit will do, made while it holds the lock and before anything changes.
struct EditPlan {
    TableWrites writes;                  // the tables' new contents
    std::map<QString, Bytes> originals;  // the tables as the edit read them
    CarFileChanges carFiles;
    // The car-file work of the edit, done after the tables are written; the edit is undone
    // when it throws.
    std::function<void(EditTransaction&, EditResult&)> carFileWork;
    // The file work that follows a committed edit; it reports what it could not do.
    std::function<void(EditResult&)> afterwards;
};

// Runs an edit: takes the lock, then `plan` reads the tables and makes every new content without
// changing anything (when it fails, nothing has changed). Then the edit's transaction protects the
// tables and car files, the tables are written and the car-file work is done. A failure meanwhile
// puts everything back.
EditResult RunEdit(FileStore& store, const game::GameTables& tables, const QStringList& tablePaths, bool backups,
                   EditResult result, const std::function<EditPlan(EditResult&)>& plan)
{
    EditTransaction transaction(store, tables.paths.gameDir, tablePaths);
    EditPlan steps;
    try {
        transaction.lock();
        steps = plan(result);
        transaction.begin(backups, steps.originals, steps.carFiles);
    } catch (const std::exception& error) {
        result.reason = Describe(error);
        return result;
    }
    RecoveryReport cleanUp;
    try {
        for (const auto& [path, content] : steps.writes)
            transaction.write(path, content);
        if (steps.carFileWork)
            steps.carFileWork(transaction, result);
        cleanUp = transaction.commit();
    } catch (const std::exception& error) {
        result.reason = Describe(error);
        const RecoveryReport report = transaction.rollBack();
        result.filesNotDone.clear();
        result.pictureNotCopiedFrom.clear();
        if (!report.completed) {
            result.keptSafetyCopies = transaction.safetyCopiesLeft();
            result.reason = Reasons::tr("%1; putting the tables back did not finish (%2); Velmaro tries again when "
                                        "the folder is opened next")
                                .arg(result.reason, report.problems.join(QStringLiteral("; ")));
        }
        return result;
    }
    result.succeeded = true;
    if (!cleanUp.completed)
        result.keptSafetyCopies = transaction.safetyCopiesLeft();
    if (steps.afterwards)
        steps.afterwards(result);
    return result;
}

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

    const ByteSpan model = recordOf(tables.vehicles[request.propertiesOf].displayName);
    Bytes record(model.begin(), model.end());
    PutNameField(record, carindex::kModelNameOffset, request.modelName);
    if (request.ownExplosionModel) {
        PutNameField(record, carindex::kExplosionModelNameOffset, request.modelName + ".i3d");
    } else {
        const ByteSpan source = recordOf(tables.cars[request.explosionModelOf]);
        std::copy_n(source.begin() + carindex::kExplosionModelNameOffset, carindex::kNameFieldSize,
                    record.begin() + carindex::kExplosionModelNameOffset);
    }
    const ByteSpan shadow = recordOf(tables.cars[request.shadowModelOf]);
    std::copy_n(shadow.begin() + carindex::kShadowModelNameOffset, carindex::kNameFieldSize,
                record.begin() + carindex::kShadowModelNameOffset);
    PutNameField(record, carindex::kDisplayNameOffset, request.carName);
    PutU32(record, carindex::kManufacturerMaskOffset, std::uint32_t{1} << request.manufacturer);

    CyclopediaExtension extension;
    extension.colourCount = static_cast<std::uint8_t>(colourIds.size());
    std::copy(colourIds.begin(), colourIds.end(), extension.colourNameTextIds.begin());
    extension.carDataTextId = carDataId;
    PutCyclopediaExtension(record, ri, extension);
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
            for (const QString& name : store.listFiles(m_folder))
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
    const QString model = FromCp1252(request.modelName);
    std::vector<FileCopy> copies;
    if (request.ownExplosionModel)
        copies.push_back({request.explosionModelFile, models.path(model + QStringLiteral(".4ds"))});

    const QString picture = maps.path(PictureFileName(tables.cars.size() + 1));
    if (request.preview == PreviewSource::OwnFile)
        copies.push_back({request.previewFile, picture, true});
    else if (request.preview == PreviewSource::ExistingCar)
        copies.push_back({maps.path(PictureFileName(request.previewOf + 1)), picture, true});

    for (std::size_t k = request.colours.size(); k >= 1; --k) {
        const Colour& colour = request.colours[k - 1];
        for (const char* set : {"0", "1"})
            copies.push_back({colour.modelFile,
                              models.path(model + QLatin1String(set) + QString::number(k - 1) + QStringLiteral(".4ds"))});
        for (const QString& texture : colour.textureFiles)
            copies.push_back({texture, maps.path(QFileInfo(texture).fileName())});
    }
    for (const QString& texture : request.commonTextures)
        copies.push_back({texture, maps.path(QFileInfo(texture).fileName())});

    std::vector<FileCopy> lastCopies;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const bool replacedLater = std::any_of(copies.begin() + static_cast<std::ptrdiff_t>(i) + 1, copies.end(),
                                               [&](const FileCopy& later) {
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
                     EditResult& result)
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
            store.copyFile(copy.source, copy.target);
        } catch (const FileStoreError&) {
            if (copy.picture)
                result.pictureNotCopiedFrom = copy.source;
            else
                result.filesNotDone.append(copy.target);
        }
    }
}

} // namespace

std::optional<QString> CarNameProblem(const std::string& name)
{
    if (name.empty())
        return Reasons::tr("the car needs a name");
    if (name.size() > kMaxCarNameLength)
        return Reasons::tr("the car's name has %1 characters; the game keeps at most 32").arg(name.size());
    if (name.find('\0') != std::string::npos)
        return Reasons::tr("the car's name holds a NUL character");
    return std::nullopt;
}

std::optional<QString> ModelNameProblem(const std::string& name)
{
    if (name.empty())
        return Reasons::tr("the car needs a model file name");
    if (name.size() > kMaxModelNameLength)
        return Reasons::tr("the model file name has %1 characters; the game keeps at most 28").arg(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            return Reasons::tr("the model file name \"%1\" must be a plain file name, without \\ / : * ? \" < > | "
                               "or control characters")
                .arg(FromCp1252(name));
    }
    if (name == "." || name == ".." || name.back() == '.' || name.back() == ' ')
        return Reasons::tr("the model file name \"%1\" must not be . or .. or end in a dot or a blank")
            .arg(FromCp1252(name));
    if (IsWindowsDeviceName(name))
        return Reasons::tr("the model file name \"%1\" is the name of a Windows device; Windows cannot create "
                           "files of that name")
            .arg(FromCp1252(name));
    return std::nullopt;
}

std::optional<QString> ModelNameProblem(const game::GameTables& tables, const std::string& name)
{
    if (auto problem = ModelNameProblem(name))
        return problem;
    const std::size_t r = tables.carIndexRecordSize;
    for (std::size_t car = 1; car <= tables.cars.size() && (car + 1) * r <= tables.carIndexBytes.size(); ++car) {
        const std::string model = StripTrailingNuls(
            ToString(ByteSpan(tables.carIndexBytes).subspan(car * r + carindex::kModelNameOffset, carindex::kNameFieldSize)));
        if (EqualsIgnoringAsciiCase(model, name))
            return Reasons::tr("the model file name \"%1\" is the one car %2 \"%3\" uses; its files would be "
                               "replaced. Choose another name")
                .arg(FromCp1252(name))
                .arg(car)
                .arg(FromCp1252(tables.cars[car - 1]));
    }
    return std::nullopt;
}

std::optional<QString> ManufacturerNameProblem(const std::string& name)
{
    if (name.empty())
        return Reasons::tr("the manufacturer needs a name");
    if (name.find('\0') != std::string::npos)
        return Reasons::tr("the manufacturer's name holds a NUL character");
    return std::nullopt;
}

std::optional<QString> ManufacturerNameProblem(const game::GameTables& tables, const std::string& name)
{
    if (auto problem = ManufacturerNameProblem(name))
        return problem;
    const QString wanted = FromCp1252(name);
    for (const std::string& listed : tables.manufacturerList) {
        if (FromCp1252(listed).compare(wanted, Qt::CaseInsensitive) == 0)
            return Reasons::tr("the menu already holds the manufacturer \"%1\"").arg(FromCp1252(listed));
    }
    return std::nullopt;
}

QString PictureFileName(std::size_t number)
{
    return QStringLiteral("car%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
}

bool CanDeleteCar(const game::GameTables& tables)
{
    return tables.cars.size() >= 2;
}

bool CanAddManufacturer(const game::GameTables& tables)
{
    return tables.manufacturerList.size() < static_cast<std::size_t>(menu::kMaxManufacturers);
}

std::optional<QString> AddCarUnavailableReason(const game::GameTables& tables)
{
    if (tables.manufacturerItems.empty())
        return Reasons::tr("the car-selection menu holds no manufacturer for the new car");
    if (tables.vehicles.empty())
        return Reasons::tr("vehicles.bin holds no vehicle whose driving properties the new car could take");
    return std::nullopt;
}

std::vector<bool> CarsWithPicture(const game::GameTables& tables, FileStore& store)
{
    std::vector<bool> present(tables.cars.size(), false);
    const QString maps = GameFolder(tables.paths.gameDir, QStringLiteral("maps"));
    if (!store.folderExists(maps))
        return present;
    QStringList names;
    try {
        names = store.listFiles(maps);
    } catch (const FileStoreError&) {
        return present;
    }
    QSet<QString> lower;
    for (const QString& name : names)
        lower.insert(name.toLower());
    for (std::size_t k = 0; k < present.size(); ++k)
        present[k] = lower.contains(PictureFileName(k + 1));
    return present;
}

QStringList FilesAddCarWouldReplace(const game::GameTables& tables, const AddCarRequest& request, FileStore& store)
{
    return PlanCarFiles(tables, request, store).replaced;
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
            throw Refusal(Reasons::tr("these files exist already with other content, and the new car would "
                                      "replace them: %1; nothing was changed")
                              .arg(QDir::toNativeSeparators(planned.unapprovedReplacements.join(QStringLiteral(", ")))));
        for (const FileCopy& copy : files.copies)
            edit.carFiles.written.append(copy.target);
        edit.carFiles.replaced = files.replaced;
        edit.carFileWork = [&tables, &store, copies = std::move(files.copies)](EditTransaction&, EditResult& done) {
            InstallCarFiles(tables, copies, store, done);
        };

        std::map<QString, Bytes>& read = edit.originals;
        const Bytes& cyclopedia = read[tables.paths.carCyclopedia] =
            ReadLoadedTable(store, tables, tables.paths.carCyclopedia, tables.carCyclopediaSize);
        const Bytes& index = read[tables.paths.carIndex] =
            ReadLoadedTable(store, tables, tables.paths.carIndex, tables.carIndexSize);
        read[tables.paths.textDb] = ReadLoadedTable(store, tables, tables.paths.textDb, tables.textDbSize);
        const Bytes& vehicles = read[tables.paths.vehicles] =
            ReadLoadedTable(store, tables, tables.paths.vehicles, tables.vehiclesSize);

        TextTable texts = tables.texts;
        const auto carDataId = static_cast<std::uint32_t>(AppendTextEntry(texts, CarDataText(request.carData)));
        std::vector<std::uint32_t> colourIds;
        for (const Colour& colour : request.colours)
            colourIds.push_back(static_cast<std::uint32_t>(AppendTextEntry(texts, colour.name)));
        const Bytes record = NewCyclopediaRecord(tables, request, cyclopedia, colourIds, carDataId);
        edit.writes = {
            {tables.paths.textDb, WriteTextDb(texts)},
            {tables.paths.vehicles, AppendVehicleRecord(vehicles, request.propertiesOf, request.modelName,
                                                        request.properties)},
            {tables.paths.carCyclopedia, AppendCarRecord(cyclopedia, record)},
            {tables.paths.carIndex, AppendCarRecord(index, ByteSpan(record).first(tables.carIndexRecordSize))},
        };
        return edit;
    };
    return RunEdit(store, tables, CarTables(tables), request.createBackups, std::move(result), plan);
}

namespace {

// The car number a file in the maps folder belongs to: "car" + digits, alone or followed by a
// character that is not a digit, letter case ignored. car03.bmp and car03b.tga belong to car 3,
// car030.bmp to car 30 (not to car 3); 0 for other files.
std::size_t CarNumberOf(const QString& name)
{
    if (!name.startsWith(QLatin1String("car"), Qt::CaseInsensitive))
        return 0;
    qsizetype end = 3;
    while (end < name.size() && name.at(end).isDigit() && name.at(end).unicode() < 128)
        ++end;
    if (end == 3)
        return 0;
    bool ok = false;
    const std::size_t number = name.mid(3, end - 3).toULongLong(&ok);
    return ok ? number : 0;
}

QString Number(std::size_t number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Removes the car's model files, unless another car still uses them.
void RemoveModelFiles(const game::GameTables& tables, FileStore& store, ByteSpan index, std::size_t deleted,
                      const Bytes& newIndex, QStringList& problems)
{
    const std::size_t r = tables.carIndexRecordSize;
    const std::size_t cars = tables.cars.size();
    const std::string modelField = ToString(index.subspan(deleted * r + carindex::kModelNameOffset, carindex::kNameFieldSize));
    const std::string explosionField =
        ToString(index.subspan(deleted * r + carindex::kExplosionModelNameOffset, carindex::kNameFieldSize));
    const std::string base = StripTrailingNuls(modelField);
    if (base.empty())
        return;

    bool explosionShared = false;
    bool modelShared = false;
    // The remaining cars and the closing record after them.
    for (std::size_t b = 1; b <= cars && (b + 1) * r <= newIndex.size(); ++b) {
        const std::string explosion = ToString(ByteSpan(newIndex).subspan(b * r + carindex::kExplosionModelNameOffset,
                                                                          carindex::kNameFieldSize));
        explosionShared = explosionShared || AsciiLower(explosion) == AsciiLower(explosionField);
        if (b < cars) {
            const std::string model = StripTrailingNuls(
                ToString(ByteSpan(newIndex).subspan(b * r + carindex::kModelNameOffset, carindex::kNameFieldSize)));
            modelShared = modelShared || EqualsIgnoringAsciiCase(model, base);
        }
    }
    if (modelShared)
        return;

    const QString models = GameFolder(tables.paths.gameDir, QStringLiteral("models"));
    QStringList names;
    if (!explosionShared)
        names.append(FromCp1252(base) + QStringLiteral(".4ds"));
    for (const char* set : {"0", "1"}) {
        for (int colour = 0; colour < 5; ++colour)
            names.append(FromCp1252(base) + QLatin1String(set) + QString::number(colour) + QStringLiteral(".4ds"));
    }
    for (const QString& name : names) {
        const QString path = game::ResolvePathIgnoringCase(models, {name});
        if (!store.fileExists(path))
            continue;
        try {
            store.removeFile(path);
        } catch (const FileStoreError&) {
            problems.append(path);
        }
    }
}

// What deleting a car does in the maps folder: the deleted car's files go, and the pictures of the
// later cars move down one number (their other files go). Done inside the edit, so that a picture
// that cannot be moved undoes the edit rather than leave every later car with the picture of
// the car before it.
struct PictureChanges {
    QStringList removed;
    std::vector<std::pair<QString, QString>> renames; // in the order they must be done
    bool listed = true; // false: the maps folder could not be read
};

PictureChanges PlanPictureChanges(const game::GameTables& tables, FileStore& store, std::size_t deleted)
{
    PictureChanges changes;
    const QString maps = GameFolder(tables.paths.gameDir, QStringLiteral("maps"));
    if (!store.folderExists(maps))
        return changes;
    QStringList files;
    try {
        files = store.listFiles(maps);
    } catch (const FileStoreError&) {
        changes.listed = false;
        return changes;
    }
    // The folder is read once; the files of each car are found by their number.
    std::map<std::size_t, QStringList> filesOfCar;
    for (const QString& name : files) {
        const std::size_t number = CarNumberOf(name);
        if (number >= deleted && number <= tables.cars.size() && Number(number) == name.mid(3, Number(number).size()))
            filesOfCar[number].append(name);
    }
    for (const QString& name : filesOfCar[deleted])
        changes.removed.append(Join(maps, name));
    for (std::size_t m = deleted + 1; m <= tables.cars.size(); ++m) {
        const QString picture = QStringLiteral("car") + Number(m) + QStringLiteral(".bmp");
        for (const QString& name : filesOfCar[m]) {
            if (name.compare(picture, Qt::CaseInsensitive) != 0) {
                changes.removed.append(Join(maps, name)); // only the picture moves down
                continue;
            }
            // Keep the spelling of the rest of the name: CAR05.BMP becomes CAR04.BMP.
            const QString target = name.left(3) + Number(m - 1) + name.mid(3 + Number(m).size());
            changes.renames.emplace_back(Join(maps, name), Join(maps, target));
        }
    }
    return changes;
}

} // namespace

EditResult DeleteCar(const game::GameTables& tables, const DeleteCarRequest& request, FileStore& store)
{
    EditResult result;
    const std::size_t number = request.carNumber;
    if (number < 1 || number > tables.cars.size()) {
        result.reason = Reasons::tr("there is no car number %1").arg(number);
        return result;
    }
    result.carName = tables.cars[number - 1];
    if (!CanDeleteCar(tables)) {
        result.reason = Reasons::tr("the last car of the game cannot be deleted");
        return result;
    }

    const auto plan = [&](EditResult&) {
        EditPlan edit;
        std::map<QString, Bytes>& read = edit.originals;
        const Bytes& cyclopedia = read[tables.paths.carCyclopedia] =
            ReadLoadedTable(store, tables, tables.paths.carCyclopedia, tables.carCyclopediaSize);
        const Bytes& index = read[tables.paths.carIndex] =
            ReadLoadedTable(store, tables, tables.paths.carIndex, tables.carIndexSize);
        // Not changed, but protected like the others: read once for its safety copy and backup.
        read[tables.paths.textDb] = ReadLoadedTable(store, tables, tables.paths.textDb, tables.textDbSize);
        const Bytes& vehicles = read[tables.paths.vehicles] =
            ReadLoadedTable(store, tables, tables.paths.vehicles, tables.vehiclesSize);
        const std::string model = StripTrailingNuls(ToString(ByteSpan(index).subspan(
            number * tables.carIndexRecordSize + carindex::kModelNameOffset, carindex::kNameFieldSize)));
        Bytes newIndex = RemoveCarRecord(index, tables.carIndexRecordSize, number);
        edit.writes = {
            {tables.paths.carCyclopedia, RemoveCarRecord(cyclopedia, tables.carCyclopediaRecordSize, number)},
            {tables.paths.carIndex, newIndex},
        };
        // A car without a vehicle record of its name leaves the vehicle table as it is.
        if (std::optional<Bytes> newVehicles = RemoveVehicleRecord(vehicles, model))
            edit.writes.emplace_back(tables.paths.vehicles, std::move(*newVehicles));

        PictureChanges pictures = PlanPictureChanges(tables, store, number);
        edit.carFiles.removed = pictures.removed;
        edit.carFiles.renames = pictures.renames;
        edit.carFileWork = [pictures](EditTransaction& transaction, EditResult&) {
            for (const QString& file : pictures.removed)
                transaction.moveAside(file);
            for (const auto& [from, to] : pictures.renames)
                transaction.rename(from, to);
        };
        edit.afterwards = [&tables, &store, number, index, newIndex = std::move(newIndex),
                           listed = pictures.listed](EditResult& done) {
            RemoveModelFiles(tables, store, index, number, newIndex, done.filesNotDone);
            if (!listed)
                done.filesNotDone.append(GameFolder(tables.paths.gameDir, QStringLiteral("maps")));
        };
        return edit;
    };
    return RunEdit(store, tables, CarTables(tables), request.createBackups, std::move(result), plan);
}

EditResult AddManufacturer(const game::GameTables& tables, const AddManufacturerRequest& request, FileStore& store)
{
    EditResult result;
    result.manufacturerName = request.name;
    if (const auto problem = ManufacturerNameProblem(tables, request.name)) {
        result.reason = *problem;
        return result;
    }
    if (!CanAddManufacturer(tables)) {
        result.reason = Reasons::tr("the manufacturer menu is full: it holds %1 manufacturers")
                            .arg(tables.manufacturerList.size());
        return result;
    }

    QStringList files = {tables.paths.textDb, tables.paths.menuDef};
    if (tables.manufacturerMenuPresent)
        files.append(tables.paths.manufacturerMenu);

    const auto plan = [&](EditResult&) {
        EditPlan edit;
        std::map<QString, Bytes>& read = edit.originals;
        read[tables.paths.textDb] = ReadLoadedTable(store, tables, tables.paths.textDb, tables.textDbSize);
        const Bytes& menuDef = read[tables.paths.menuDef] =
            ReadLoadedTable(store, tables, tables.paths.menuDef, tables.menuDefSize);
        TextTable texts = tables.texts;
        const std::int32_t textId = AppendTextEntry(texts, request.name);
        edit.writes = {
            {tables.paths.textDb, WriteTextDb(texts)},
            {tables.paths.menuDef, InsertMenuDefEntry(menuDef, textId)},
        };
        if (tables.manufacturerMenuPresent) {
            const Bytes& mnu = read[tables.paths.manufacturerMenu] =
                ReadLoadedTable(store, tables, tables.paths.manufacturerMenu, tables.manufacturerMenuSize);
            edit.writes.emplace_back(tables.paths.manufacturerMenu, InsertMnuItem(mnu, textId));
        }
        return edit;
    };
    return RunEdit(store, tables, files, request.createBackups, std::move(result), plan);
}

} // namespace velmaro::operations
