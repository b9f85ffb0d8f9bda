// Deleting a car: its records leave the car tables, its files leave models/ and maps/, and the
// pictures of the cars after it move down one number.

#include "edits.h"

#include "edit_runner.h"
#include "edits_common.h"
#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/records.h"
#include "formats/vehicles.h"
#include "game/car_files.h"
#include "game/game_directory.h"
#include "game/reasons.h"

#include <algorithm>
#include <functional>
#include <map>

namespace velmaro::operations {

using namespace velmaro::formats;
using detail::CarTables;
using detail::EditPlan;
using detail::GameFolder;
using detail::Join;
using detail::ReadLoadedTable;
using detail::RunEdit;
using detail::TextOf;
using game::Reasons;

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

// The car's model files that go with it: those no other car still uses.
QStringList ModelFilesToRemove(const game::GameTables& tables, FileStore& store, ByteSpan index, std::size_t deleted,
                               const Bytes& newIndex)
{
    QStringList files;
    const std::size_t r = tables.carIndexRecordSize;
    const std::size_t cars = tables.cars.size();
    const auto carAt = [r](ByteSpan table, std::size_t number) {
        return ReadRecord<CarRecord>(table.subspan(number * r, r));
    };
    const CarRecord gone = carAt(index, deleted);
    const std::string explosionField = AsciiLower(gone.explosionModelName.raw());
    const std::string base = gone.modelName.text();
    if (base.empty())
        return files;

    bool explosionShared = false;
    bool modelShared = false;
    // The remaining cars and the closing record after them.
    for (std::size_t b = 1; b <= cars && (b + 1) * r <= newIndex.size(); ++b) {
        const CarRecord other = carAt(newIndex, b);
        explosionShared = explosionShared || AsciiLower(other.explosionModelName.raw()) == explosionField;
        if (b < cars)
            modelShared = modelShared || EqualsIgnoringAsciiCase(other.modelName.text(), base);
    }
    if (modelShared)
        return files;

    const QString models = GameFolder(tables.paths.gameDir, QStringLiteral("models"));
    QStringList names;
    if (!explosionShared)
        names.append(TextOf(tables, base) + QStringLiteral(".4ds"));
    for (const char* set : {"0", "1"}) {
        for (int colour = 0; colour < 5; ++colour)
            names.append(TextOf(tables, base) + QLatin1String(set) + QString::number(colour) + QStringLiteral(".4ds"));
    }
    for (const QString& path : game::ResolveNamesIgnoringCase(models, names)) {
        if (store.fileExists(path))
            files.append(path);
    }
    return files;
}

// What deleting a car does in the maps folder: the deleted car's files go, and the pictures of the
// later cars move down one number (their other files go). Done inside the edit, so that a picture
// that cannot be moved undoes the edit rather than leave every later car with the picture of
// the car before it.
struct PictureChanges {
    QStringList removed;
    std::vector<std::pair<QString, QString>> renames; // in the order they must be done
    bool listed = true;                               // false: the maps folder could not be read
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

// The models whose textures are not known, summed up for a sentence: one model with its reason;
// several with the count and, when they share it, the cause ("35 models cannot be read:
// Permission denied"). Each model with its reason goes to `listed`, once.
QString SumUpUnreadable(const std::vector<game::UnreadableModel>& models, QStringList& listed)
{
    QStringList seen;
    QStringList causes;
    for (const game::UnreadableModel& model : models) {
        if (seen.contains(model.relativePath, Qt::CaseInsensitive))
            continue;
        seen.append(model.relativePath);
        listed.append(model.reason);
        if (!causes.contains(model.cause))
            causes.append(model.cause);
    }
    const int count = static_cast<int>(seen.size());
    if (count == 1)
        return listed.back();
    if (causes.size() == 1)
        return Reasons::tr("%n models cannot be read: %1", nullptr, count).arg(causes.front());
    return Reasons::tr("%n models cannot be read, for different reasons", nullptr, count);
}

// The textures that go with the deleted car when the player asks for it: those its models name
// and no other installed car's file is. A texture cannot be proven unused while another car has
// a model whose textures are not known, so then none goes; the textures that a model of the
// deleted car alone might name stay too (nothing can tell which they are).
struct TextureRemoval {
    QStringList removed;
    QString keptReason;           // why textures may have stayed, in one line, or empty
    QStringList unreadableModels; // the models behind it, each with its reason
};

TextureRemoval PlanTextureRemoval(const game::GameTables& tables, std::size_t deleted, const PictureChanges& pictures)
{
    TextureRemoval plan;
    const game::InstalledCarFiles installed(tables);
    std::vector<game::UnreadableModel> othersUnknown;
    for (const game::InstalledCar& car : installed.cars()) {
        if (car.number != deleted)
            othersUnknown.insert(othersUnknown.end(), car.unreadableModels.begin(), car.unreadableModels.end());
    }
    if (!othersUnknown.empty()) {
        plan.keptReason = Reasons::tr("No texture was removed: other cars have models that cannot be read, and these "
                                      "might name any texture (%1)")
                              .arg(SumUpUnreadable(othersUnknown, plan.unreadableModels));
        return plan;
    }
    // A picture the delete removes or moves is never taken for a texture too.
    QStringList pictureFiles = pictures.removed;
    for (const auto& [from, to] : pictures.renames)
        pictureFiles << from << to;
    const game::InstalledCar& car = installed.cars()[deleted - 1];
    for (const game::CarFile& file : car.files) {
        const std::vector<std::size_t> users = installed.carsUsing(file.path);
        const bool shared = std::any_of(users.begin(), users.end(), [&](std::size_t k) { return k != deleted; });
        if (file.kind == game::CarFileKind::Texture && !shared
            && !pictureFiles.contains(file.path, Qt::CaseInsensitive))
            plan.removed.append(file.path);
    }
    if (!car.unreadableModels.empty())
        plan.keptReason = Reasons::tr("Some of the car's models cannot be read, so the textures they name may have "
                                      "stayed in maps/ (%1)")
                              .arg(SumUpUnreadable(car.unreadableModels, plan.unreadableModels));
    return plan;
}

// Reads the car tables into the edit's originals, each once.
void ReadCarTables(const game::GameTables& tables, FileStore& store, std::map<QString, Bytes>& read)
{
    read[tables.paths.carCyclopedia] =
        ReadLoadedTable(store, tables, tables.paths.carCyclopedia, tables.carCyclopediaSize);
    read[tables.paths.carIndex] = ReadLoadedTable(store, tables, tables.paths.carIndex, tables.carIndexSize);
    // Not changed, but protected like the others: read once for its safety copy and backup.
    read[tables.paths.textDb] = ReadLoadedTable(store, tables, tables.paths.textDb, tables.textDbSize);
    read[tables.paths.vehicles] = ReadLoadedTable(store, tables, tables.paths.vehicles, tables.vehiclesSize);
}

// The tables without the car: its records leave the encyclopedia and the car index, and its
// vehicle record the vehicle table. Returns the new car index.
Bytes PlanTableWrites(const game::GameTables& tables, std::size_t number, EditPlan& edit)
{
    const Bytes& cyclopedia = edit.originals.at(tables.paths.carCyclopedia);
    const Bytes& index = edit.originals.at(tables.paths.carIndex);
    const Bytes& vehicles = edit.originals.at(tables.paths.vehicles);
    const std::string model =
        ReadRecord<CarRecord>(ByteSpan(index).subspan(number * tables.carIndexRecordSize, tables.carIndexRecordSize))
            .modelName.text();
    Bytes newIndex = RemoveCarRecord(index, tables.carIndexRecordSize, number);
    // Moved in one by one: the elements of a braced list would be copied.
    edit.writes.emplace_back(tables.paths.carCyclopedia,
                             RemoveCarRecord(cyclopedia, tables.carCyclopediaRecordSize, number));
    edit.writes.emplace_back(tables.paths.carIndex, newIndex);
    // A car without a vehicle record of its name leaves the vehicle table as it is.
    if (std::optional<Bytes> newVehicles = RemoveVehicleRecord(vehicles, model))
        edit.writes.emplace_back(tables.paths.vehicles, std::move(*newVehicles));
    return newIndex;
}

// The textures that leave with the car when the player asks for it; why some may have stayed goes
// to `planned`.
QStringList TexturesToRemove(const game::GameTables& tables, const DeleteCarRequest& request,
                             const PictureChanges& pictures, EditResult& planned)
{
    TextureRemoval textures;
    if (request.removeUnusedTextures)
        textures = PlanTextureRemoval(tables, request.carNumber, pictures);
    planned.texturesKeptReason = textures.keptReason;
    planned.unreadableModels = textures.unreadableModels;
    return textures.removed;
}

// The car-file work of the edit: the pictures and textures moved aside and the pictures renamed,
// undoing the edit when one fails; a model that cannot be moved aside stays, and is reported,
// without undoing it.
std::function<void(EditTransaction&, EditResult&)> CarFileWork(const PictureChanges& pictures,
                                                               const QStringList& models)
{
    return [pictures, models](EditTransaction& transaction, EditResult& done) {
        for (const QString& file : pictures.removed)
            transaction.moveAside(file);
        for (const auto& [from, to] : pictures.renames)
            transaction.rename(from, to);
        for (const QString& file : models) {
            try {
                transaction.moveAside(file);
            } catch (const FileStoreError&) {
                done.filesNotDone.append(file);
            }
        }
    };
}

// What deleting the car does, planned under the lock from the tables as they are on disk; nothing
// changes here.
EditPlan PlanDelete(const game::GameTables& tables, const DeleteCarRequest& request, FileStore& store,
                    EditResult& planned)
{
    const std::size_t number = request.carNumber;
    EditPlan edit;
    ReadCarTables(tables, store, edit.originals);
    const Bytes newIndex = PlanTableWrites(tables, number, edit);
    PictureChanges pictures = PlanPictureChanges(tables, store, number);
    const QStringList textures = TexturesToRemove(tables, request, pictures, planned);
    // The textures leave as the pictures do: moved aside until the edit is committed.
    pictures.removed += textures;
    // The models go inside the edit too, so that its history keeps them.
    const QStringList models =
        ModelFilesToRemove(tables, store, edit.originals.at(tables.paths.carIndex), number, newIndex);
    edit.carFiles.removed = pictures.removed + models;
    edit.history = HistoryRecord{{EditKind::DeleteCar, number, TextOf(tables, tables.cars[number - 1])}, {}};
    edit.carFiles.renames = pictures.renames;
    edit.carFileWork = CarFileWork(pictures, models);
    edit.afterwards = [&tables, listed = pictures.listed](EditResult& done) {
        if (!listed)
            done.filesNotDone.append(GameFolder(tables.paths.gameDir, QStringLiteral("maps")));
    };
    return edit;
}

} // namespace

bool CanDeleteCar(const game::GameTables& tables)
{
    return tables.cars.size() >= 2;
}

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
    const auto plan = [&](EditResult& planned) { return PlanDelete(tables, request, store, planned); };
    return RunEdit(store, tables, CarTables(tables), request.createBackups, std::move(result), plan);
}

} // namespace velmaro::operations
