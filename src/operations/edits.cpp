#include "edits.h"

#include "edits_common.h"
#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/menu.h"
#include "formats/textdb.h"
#include "formats/vehicles.h"
#include "game/game_directory.h"
#include "operations/edit_transaction.h"

#include <QDir>
#include <QFileInfo>

namespace velmaro::operations {

using namespace velmaro::formats;
using detail::FromCp1252;
using detail::GameFolder;
using detail::ReadLoadedTable;
using detail::Refusal;

namespace {

constexpr std::size_t kMaxCarNameLength = carindex::kNameFieldSize;
// The explosion model's name is the model name plus ".i3d" in a 32-byte field.
constexpr std::size_t kMaxModelNameLength = carindex::kNameFieldSize - 4;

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
    if (const auto* fileError = dynamic_cast<const FileStoreError*>(&error))
        return fileError->reason();
    return QString::fromLocal8Bit(error.what());
}

// Runs an edit: `plan` reads the tables and makes every new content without changing anything;
// when it fails, nothing has changed. Then the edit's transaction protects the tables, they are
// written and `install` copies the car files (add car only). A failure while writing puts every
// table back. `afterwards` does the file work that follows a committed edit.
template <typename Plan, typename Install, typename Afterwards>
EditResult RunEdit(FileStore& store, const game::GameTables& tables, const QStringList& tablePaths,
                   const QStringList& carFiles, bool backups, EditResult result, Plan&& plan, Install&& install,
                   Afterwards&& afterwards)
{
    TableWrites writes;
    std::map<QString, Bytes> originals;
    try {
        writes = plan(originals);
    } catch (const std::exception& error) {
        result.reason = Describe(error);
        return result;
    }

    EditTransaction transaction(store, tables.paths.gameDir, tablePaths, carFiles);
    try {
        transaction.begin(backups, originals);
    } catch (const FileStoreError& error) {
        result.reason = error.reason();
        return result;
    }
    RecoveryReport cleanUp;
    try {
        for (const auto& [path, content] : writes)
            transaction.write(path, content);
        install(result);
        cleanUp = transaction.commit();
    } catch (const std::exception& error) {
        result.reason = Describe(error);
        const RecoveryReport report = transaction.rollBack();
        result.filesNotDone.clear();
        if (!report.completed) {
            for (const QString& table : tablePaths) {
                if (store.fileExists(SafetyCopyPath(table)))
                    result.keptSafetyCopies.append(SafetyCopyPath(table));
            }
            result.reason += QStringLiteral("; putting the tables back did not finish (%1); Velmaro tries again when "
                                            "the folder is opened next")
                                 .arg(report.problems.join(QStringLiteral("; ")));
        }
        return result;
    }
    result.succeeded = true;
    if (!cleanUp.completed) {
        for (const QString& table : tablePaths) {
            if (store.fileExists(SafetyCopyPath(table)))
                result.keptSafetyCopies.append(SafetyCopyPath(table));
        }
    }
    afterwards(result);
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
        throw Refusal(QStringLiteral("no file was chosen for the %1").arg(what));
    if (!store.fileExists(path))
        throw Refusal(QStringLiteral("the file %1 (%2) does not exist").arg(path, what));
    if (!store.isReadable(path))
        throw Refusal(QStringLiteral("the file %1 (%2) cannot be read").arg(path, what));
}

void CheckAddCarRequest(const game::GameTables& tables, const AddCarRequest& request, const FileStore& store)
{
    if (const auto problem = CarNameProblem(request.carName))
        throw Refusal(*problem);
    if (const auto problem = ModelNameProblem(request.modelName))
        throw Refusal(*problem);
    if (request.manufacturer >= tables.manufacturerItems.size())
        throw Refusal(QStringLiteral("there is no manufacturer at position %1").arg(request.manufacturer + 1));
    if (request.manufacturer >= 32)
        throw Refusal(QStringLiteral("the game can tell only the first 32 manufacturers apart"));
    if (request.propertiesOf >= tables.vehicles.size())
        throw Refusal(QStringLiteral("there is no vehicle at position %1").arg(request.propertiesOf + 1));
    const auto carExists = [&](std::size_t position, const char* what) {
        if (position >= tables.cars.size())
            throw Refusal(QStringLiteral("there is no car at position %1 for the %2").arg(position + 1).arg(what));
    };
    if (!request.ownExplosionModel)
        carExists(request.explosionModelOf, "explosion model");
    if (request.preview == PreviewSource::ExistingCar)
        carExists(request.previewOf, "preview picture");
    carExists(request.shadowModelOf, "shadow model");
    if (request.colours.empty() || request.colours.size() > carcyclopedia::kMaxColours)
        throw Refusal(QStringLiteral("a car has 1 to 5 colours, not %1").arg(request.colours.size()));

    for (const std::string& field : request.carData) {
        if (field.find('\0') != std::string::npos)
            throw Refusal(QStringLiteral("the car data holds a NUL character"));
    }
    for (std::size_t c = 0; c < request.colours.size(); ++c) {
        const Colour& colour = request.colours[c];
        const QString what = QStringLiteral("colour %1").arg(c + 1);
        if (colour.name.empty() || colour.name.find('\0') != std::string::npos)
            throw Refusal(QStringLiteral("%1 needs a name").arg(what));
        RequireReadable(store, colour.modelFile, what + QStringLiteral(" model"));
        if (colour.textureFiles.isEmpty())
            throw Refusal(QStringLiteral("%1 needs at least one texture file").arg(what));
        for (const QString& texture : colour.textureFiles)
            RequireReadable(store, texture, what + QStringLiteral(" texture"));
    }
    for (const QString& texture : request.commonTextures)
        RequireReadable(store, texture, QStringLiteral("common textures"));
    if (request.ownExplosionModel)
        RequireReadable(store, request.explosionModelFile, QStringLiteral("explosion model"));
    if (request.preview == PreviewSource::OwnFile)
        RequireReadable(store, request.previewFile, QStringLiteral("preview picture"));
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
};

// The car's files and where they go, in the order they are copied: the explosion model, the
// picture, then the colours from the last down, so that colour 1's textures win over those of the
// same name, and the common textures win over all.
std::vector<FileCopy> CarFileCopies(const game::GameTables& tables, const AddCarRequest& request)
{
    const QString gameDir = tables.paths.gameDir;
    const QString maps = GameFolder(gameDir, QStringLiteral("maps"));
    const QString models = GameFolder(gameDir, QStringLiteral("models"));
    const QString model = FromCp1252(request.modelName);
    std::vector<FileCopy> copies;
    if (request.ownExplosionModel)
        copies.push_back({request.explosionModelFile, Join(models, model + QStringLiteral(".4ds"))});

    const QString picture = Join(maps, PictureFileName(tables.cars.size() + 1));
    if (request.preview == PreviewSource::OwnFile)
        copies.push_back({request.previewFile, picture});
    else if (request.preview == PreviewSource::ExistingCar)
        copies.push_back({game::ResolvePathIgnoringCase(maps, {PictureFileName(request.previewOf + 1)}), picture});

    for (std::size_t k = request.colours.size(); k >= 1; --k) {
        const Colour& colour = request.colours[k - 1];
        for (const char* set : {"0", "1"})
            copies.push_back({colour.modelFile,
                              Join(models, model + QLatin1String(set) + QString::number(k - 1) + QStringLiteral(".4ds"))});
        for (const QString& texture : colour.textureFiles)
            copies.push_back({texture, Join(maps, QFileInfo(texture).fileName())});
    }
    for (const QString& texture : request.commonTextures)
        copies.push_back({texture, Join(maps, QFileInfo(texture).fileName())});

    // A file copied again later to the same target would only be replaced: copy just the last.
#ifdef _WIN32
    constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif
    std::vector<FileCopy> lastCopies;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const bool replacedLater = std::any_of(copies.begin() + static_cast<std::ptrdiff_t>(i) + 1, copies.end(),
                                               [&](const FileCopy& later) {
                                                   return later.target.compare(copies[i].target, kFileNameCase) == 0;
                                               });
        if (!replacedLater)
            lastCopies.push_back(copies[i]);
    }
    return lastCopies;
}

// Copies the car's files into the game's folders; returns the targets that could not be written.
QStringList InstallCarFiles(const game::GameTables& tables, const std::vector<FileCopy>& copies, FileStore& store)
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
    QStringList notCopied;
    for (const FileCopy& copy : copies) {
        try {
            store.copyFile(copy.source, copy.target);
        } catch (const FileStoreError&) {
            notCopied.append(copy.target);
        }
    }
    return notCopied;
}

} // namespace

std::optional<QString> CarNameProblem(const std::string& name)
{
    if (name.empty())
        return QStringLiteral("the car needs a name");
    if (name.size() > kMaxCarNameLength)
        return QStringLiteral("the car's name has %1 characters; the game keeps at most 32").arg(name.size());
    if (name.find('\0') != std::string::npos)
        return QStringLiteral("the car's name holds a NUL character");
    return std::nullopt;
}

std::optional<QString> ModelNameProblem(const std::string& name)
{
    if (name.empty())
        return QStringLiteral("the car needs a model file name");
    if (name.size() > kMaxModelNameLength)
        return QStringLiteral("the model file name has %1 characters; the game keeps at most 28").arg(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            return QStringLiteral("the model file name \"%1\" must be a plain file name, without \\ / : * ? \" < > | "
                                  "or control characters")
                .arg(FromCp1252(name));
    }
    if (name == "." || name == ".." || name.back() == '.' || name.back() == ' ')
        return QStringLiteral("the model file name \"%1\" must not be . or .. or end in a dot or a blank")
            .arg(FromCp1252(name));
    return std::nullopt;
}

std::optional<QString> ManufacturerNameProblem(const std::string& name)
{
    if (name.empty())
        return QStringLiteral("the manufacturer needs a name");
    if (name.find('\0') != std::string::npos)
        return QStringLiteral("the manufacturer's name holds a NUL character");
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

    const auto plan = [&](std::map<QString, Bytes>& read) -> TableWrites {
        const Bytes& cyclopedia = read[tables.paths.carCyclopedia] =
            ReadLoadedTable(store, tables.paths.carCyclopedia, tables.carCyclopediaSize);
        const Bytes& index = read[tables.paths.carIndex] =
            ReadLoadedTable(store, tables.paths.carIndex, tables.carIndexSize);
        read[tables.paths.textDb] = ReadLoadedTable(store, tables.paths.textDb, tables.textDbSize);
        const Bytes& vehicles = read[tables.paths.vehicles] =
            ReadLoadedTable(store, tables.paths.vehicles, tables.vehiclesSize);

        TextTable texts = tables.texts;
        const auto carDataId = static_cast<std::uint32_t>(AppendTextEntry(texts, CarDataText(request.carData)));
        std::vector<std::uint32_t> colourIds;
        for (const Colour& colour : request.colours)
            colourIds.push_back(static_cast<std::uint32_t>(AppendTextEntry(texts, colour.name)));
        const Bytes record = NewCyclopediaRecord(tables, request, cyclopedia, colourIds, carDataId);
        return {
            {tables.paths.textDb, WriteTextDb(texts)},
            {tables.paths.vehicles, AppendVehicleRecord(vehicles, request.propertiesOf, request.modelName,
                                                        request.properties)},
            {tables.paths.carCyclopedia, AppendCarRecord(cyclopedia, record)},
            {tables.paths.carIndex, AppendCarRecord(index, ByteSpan(record).first(tables.carIndexRecordSize))},
        };
    };
    const std::vector<FileCopy> copies = CarFileCopies(tables, request);
    QStringList targets;
    for (const FileCopy& copy : copies)
        targets.append(copy.target);
    return RunEdit(store, tables, CarTables(tables), targets, request.createBackups, std::move(result), plan,
                   [&](EditResult& done) { done.filesNotDone = InstallCarFiles(tables, copies, store); },
                   [](EditResult&) {});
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

// Removes the deleted car's pictures and moves the pictures of the later cars down one number.
void RenumberPictures(const game::GameTables& tables, FileStore& store, std::size_t deleted, QStringList& problems)
{
    const QString maps = GameFolder(tables.paths.gameDir, QStringLiteral("maps"));
    if (!store.folderExists(maps))
        return;
    QStringList files;
    try {
        files = store.listFiles(maps);
    } catch (const FileStoreError&) {
        problems.append(maps);
        return;
    }
    // The folder is read once; the files of each car are found by their number.
    std::map<std::size_t, QStringList> filesOfCar;
    for (const QString& name : files) {
        const std::size_t number = CarNumberOf(name);
        if (number >= deleted && number <= tables.cars.size() && Number(number) == name.mid(3, Number(number).size()))
            filesOfCar[number].append(name);
    }
    const auto remove = [&](const QString& name) {
        try {
            store.removeFile(Join(maps, name));
        } catch (const FileStoreError&) {
            problems.append(Join(maps, name));
        }
    };
    for (const QString& name : filesOfCar[deleted])
        remove(name);
    for (std::size_t m = deleted + 1; m <= tables.cars.size(); ++m) {
        const QString picture = QStringLiteral("car") + Number(m) + QStringLiteral(".bmp");
        for (const QString& name : filesOfCar[m]) {
            if (name.compare(picture, Qt::CaseInsensitive) != 0) {
                remove(name); // only the picture moves down
                continue;
            }
            // Keep the spelling of the rest of the name: CAR05.BMP becomes CAR04.BMP.
            const QString target = name.left(3) + Number(m - 1) + name.mid(3 + Number(m).size());
            try {
                store.renameFile(Join(maps, name), Join(maps, target));
            } catch (const FileStoreError&) {
                problems.append(Join(maps, name));
            }
        }
    }
}

} // namespace

EditResult DeleteCar(const game::GameTables& tables, const DeleteCarRequest& request, FileStore& store)
{
    EditResult result;
    const std::size_t number = request.carNumber;
    if (number < 1 || number > tables.cars.size()) {
        result.reason = QStringLiteral("there is no car number %1").arg(number);
        return result;
    }
    result.carName = tables.cars[number - 1];
    if (!CanDeleteCar(tables)) {
        result.reason = QStringLiteral("the last car of the game cannot be deleted");
        return result;
    }

    Bytes index;
    const auto plan = [&](std::map<QString, Bytes>& read) -> TableWrites {
        const Bytes& cyclopedia = read[tables.paths.carCyclopedia] =
            ReadLoadedTable(store, tables.paths.carCyclopedia, tables.carCyclopediaSize);
        index = read[tables.paths.carIndex] = ReadLoadedTable(store, tables.paths.carIndex, tables.carIndexSize);
        // Not changed, but protected like the others: read once for its safety copy and backup.
        read[tables.paths.textDb] = ReadLoadedTable(store, tables.paths.textDb, tables.textDbSize);
        const Bytes& vehicles = read[tables.paths.vehicles] =
            ReadLoadedTable(store, tables.paths.vehicles, tables.vehiclesSize);
        const std::string model = StripTrailingNuls(ToString(ByteSpan(index).subspan(
            number * tables.carIndexRecordSize + carindex::kModelNameOffset, carindex::kNameFieldSize)));
        TableWrites writes = {
            {tables.paths.carCyclopedia, RemoveCarRecord(cyclopedia, tables.carCyclopediaRecordSize, number)},
            {tables.paths.carIndex, RemoveCarRecord(index, tables.carIndexRecordSize, number)},
        };
        // A car without a vehicle record of its name leaves the vehicle table as it is.
        if (std::optional<Bytes> newVehicles = RemoveVehicleRecord(vehicles, model))
            writes.emplace_back(tables.paths.vehicles, std::move(*newVehicles));
        return writes;
    };
    return RunEdit(store, tables, CarTables(tables), {}, request.createBackups, std::move(result), plan,
                   [](EditResult&) {}, [&](EditResult& done) {
        const Bytes newIndex = RemoveCarRecord(index, tables.carIndexRecordSize, number);
        RemoveModelFiles(tables, store, index, number, newIndex, done.filesNotDone);
        RenumberPictures(tables, store, number, done.filesNotDone);
    });
}

EditResult AddManufacturer(const game::GameTables& tables, const AddManufacturerRequest& request, FileStore& store)
{
    EditResult result;
    result.manufacturerName = request.name;
    if (const auto problem = ManufacturerNameProblem(request.name)) {
        result.reason = *problem;
        return result;
    }
    if (!CanAddManufacturer(tables)) {
        result.reason = QStringLiteral("the manufacturer menu is full: it holds %1 manufacturers")
                            .arg(tables.manufacturerList.size());
        return result;
    }

    QStringList files = {tables.paths.textDb, tables.paths.menuDef};
    if (tables.manufacturerMenuPresent)
        files.append(tables.paths.manufacturerMenu);

    const auto plan = [&](std::map<QString, Bytes>& read) -> TableWrites {
        read[tables.paths.textDb] = ReadLoadedTable(store, tables.paths.textDb, tables.textDbSize);
        const Bytes& menuDef = read[tables.paths.menuDef] =
            ReadLoadedTable(store, tables.paths.menuDef, tables.menuDefSize);
        TextTable texts = tables.texts;
        const std::int32_t textId = AppendTextEntry(texts, request.name);
        TableWrites writes = {
            {tables.paths.textDb, WriteTextDb(texts)},
            {tables.paths.menuDef, InsertMenuDefEntry(menuDef, textId)},
        };
        if (tables.manufacturerMenuPresent) {
            const Bytes& mnu = read[tables.paths.manufacturerMenu] =
                ReadLoadedTable(store, tables.paths.manufacturerMenu, tables.manufacturerMenuSize);
            writes.emplace_back(tables.paths.manufacturerMenu, InsertMnuItem(mnu, textId));
        }
        return writes;
    };
    return RunEdit(store, tables, files, {}, request.createBackups, std::move(result), plan, [](EditResult&) {},
                   [](EditResult&) {});
}

} // namespace velmaro::operations
