/*
 * Turns one installed car of the loaded tables into a car package and writes it to disk.
 * DescribeCarPackage checks the car number and hands it to PackageWriter, whose constructor reads
 * the car's index and encyclopedia records once. Its write() then fills the JSON step by step,
 * while add() gathers each file to copy exactly once and notes collect what the package must go
 * without. WriteCarPackage checks the target, fills a staging folder through FillFolder, then zips
 * that folder or renames it into place.
 */
#include "export_package.h"

#include "car_package.h"
#include "package_texts.h"
#include "zip_archive.h"

#include "formats/records.h"
#include "formats/vehicles.h"
#include "game/car_files.h"
#include "game/reasons.h"
#include "game/table_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace velmaro::packages {

using namespace velmaro::formats;

namespace {

// Matches only the file-name part of each path, ignoring letter case, and returns the first match
// of that kind. The pointer points into car.files, so it stays valid only while that vector is
// unchanged.
const game::CarFile* FindFile(const game::InstalledCar& car, game::CarFileKind kind, const QString& name)
{
    const auto found = std::find_if(car.files.begin(), car.files.end(), [&](const game::CarFile& file) {
        return file.kind == kind && QFileInfo(file.path).fileName().compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == car.files.end() ? nullptr : &*found;
}

// The text of the text database entry `id`; nothing when there is none.
std::optional<std::string_view> TextWithId(const game::GameTables& tables, std::uint32_t id)
{
    // A linear scan in which the first entry with the id wins. The entry's id is cast so that it
    // compares as an unsigned 32-bit value.
    for (const TextEntry& entry : tables.texts.entries) {
        if (static_cast<std::uint32_t>(entry.id) == id)
            return entry.text;
    }
    return std::nullopt;
}

// The six lines of car data, as the add-car form joins them with '~' (what lies past a sixth '~'
// stays in the last line, so that it is joined back the same).
QJsonArray CarDataLines(const QString& text)
{
    // Splitting "a~b~c~d~e~f~g" gives seven parts, and the loop folds "g" back to give "f~g" as
    // the sixth. Shorter text keeps fewer lines; "a~b" gives two, and an empty text gives one
    // empty line.
    QStringList lines = text.split(QLatin1Char('~'));
    while (lines.size() > 6)
        lines[lines.size() - 2] += QLatin1Char('~') + lines.takeLast();
    QJsonArray array;
    for (const QString& line : lines)
        array.append(line);
    return array;
}

// Used once per export: write() moves the package out, so a second call would return an empty
// package. It keeps references into `tables`, which must outlive it.
class PackageWriter {
public:
    PackageWriter(const game::GameTables& tables, std::size_t number)
        : m_tables(tables)
        , m_number(number)
        , m_installed(game::ListCarFiles(tables, number))
    {
        // Both tables must be loaded before any record is read; otherwise nothing is built.
        const auto index = tables.loadedContent(tables.paths.carIndex);
        const auto cyclopedia = tables.loadedContent(tables.paths.carCyclopedia);
        if (!index || !cyclopedia)
            throw PackageError(CarPackage::tr("the car tables are not loaded"));
        m_index = *index;
        // Car `number` is read at offset number × record size, so car 1 is the second record of
        // the table.
        m_car = ReadRecord<CarRecord>(m_index.subspan(number * tables.carIndexRecordSize, tables.carIndexRecordSize));
        m_colours = ReadRecord<CyclopediaFields>(
            cyclopedia->subspan(number * tables.carCyclopediaRecordSize, tables.carCyclopediaRecordSize),
            tables.carIndexRecordSize);
    }

    CarPackageExport write()
    {
        const QString model = text(m_car.modelName.text());
        m_package.jsonName = model + QStringLiteral(".json");
        QJsonObject& json = m_package.json;
        // The car names are listed from 0 while car numbers start at 1.
        json[QStringLiteral("name")] = text(m_tables.cars[m_number - 1]);
        json[QStringLiteral("model")] = model;
        manufacturer();
        carData();
        vehicleRecord();
        colours(model);
        // Runs after colours(), so the explosion model's textures have already been taken in as
        // common textures.
        explosionModel();
        borrowedShadow();
        if (const game::CarFile* picture =
                FindFile(m_installed, game::CarFileKind::Picture, game::CarPictureFileName(m_number)))
            json[QStringLiteral("preview")] = add(*picture);
        for (const game::CarFile& file : m_installed.files) {
            // Textures that the models name but that are absent from the game folder cannot be
            // packed. Each one becomes a note instead of an error.
            if (file.kind == game::CarFileKind::MissingTexture)
                m_package.notes.append(
                    CarPackage::tr("%1 is named by the car's models but is not in the game folder; the package "
                                   "goes without it")
                        .arg(file.relativePath));
        }
        return std::move(m_package);
    }

private:
    // Table bytes are decoded in the loaded game's code page.
    QString text(std::string_view bytes) const { return game::FromTableText(bytes, m_tables.codePage); }

    // A file of the car, by its place in the game folder ("maps/x.bmp"); each goes in once.
    QString add(const game::CarFile& file)
    {
        const auto known = std::find_if(m_package.files.begin(), m_package.files.end(),
                                        [&](const PackagedFile& packaged) { return packaged.source == file.path; });
        const QString name = file.relativePath.section(QLatin1Char('/'), 0, 0).toLower() + QLatin1Char('/')
            + QFileInfo(file.path).fileName();
        if (known == m_package.files.end())
            m_package.files.push_back({file.path, name});
        return name;
    }

    void manufacturer()
    {
        const std::uint32_t mask = m_car.manufacturerMask;
        const auto& items = m_tables.manufacturerItems;
        // The lowest set bit among the first min(32, menu size) bits picks the menu item. A mask
        // of 0b100 picks items[2]. A mask of 0, or one with bits only past the menu, writes no
        // manufacturer key.
        for (std::size_t bit = 0; bit < 32 && bit < items.size(); ++bit) {
            if ((mask >> bit) & 1U) {
                m_package.json[QStringLiteral("manufacturer")] = text(items[bit]);
                return;
            }
        }
        m_package.notes.append(
            CarPackage::tr("the car belongs to no manufacturer of the menu; the package names the first"));
    }

    void carData()
    {
        // When no text entry has the id, no carData key is written.
        if (const auto data = TextWithId(m_tables, m_colours.carDataTextId))
            m_package.json[QStringLiteral("carData")] = CarDataLines(text(*data));
    }

    void vehicleRecord()
    {
        const auto vehicles = m_tables.loadedContent(m_tables.paths.vehicles);
        // The record is looked up by the raw model-name bytes. A missing vehicles table, a missing
        // record and a partial record all lead to the same note and leave the key unwritten.
        const auto record = vehicles ? FindVehicleRecord(*vehicles, m_car.modelName.text()) : std::nullopt;
        if (!record || !IsWholeVehicleRecord(*record)) {
            m_package.notes.append(CarPackage::tr("vehicles.bin holds no vehicle record of the car's own; the "
                                                  "package takes the driving properties of the first vehicle"));
            return;
        }
        const QByteArray bytes(reinterpret_cast<const char*>(record->data()), static_cast<qsizetype>(record->size()));
        m_package.json[QStringLiteral("vehicleRecord")] = QString::fromLatin1(bytes.toBase64());
    }

    void colours(const QString& model)
    {
        QJsonArray colours;
        // A count of 0 is treated as one colour, and a count of 9 as five.
        const std::size_t count = std::clamp<std::size_t>(m_colours.colourCount, 1, 5);
        for (std::size_t c = 0; c < count; ++c) {
            const int shown = static_cast<int>(c + 1);
            // Colour index c becomes the model name followed by "0c.4ds": model "harrow2" with c =
            // 0 gives "harrow200.4ds", and c = 4 gives "harrow204.4ds".
            const QString fileName = model + QStringLiteral("0%1.4ds").arg(c);
            const game::CarFile* file = FindFile(m_installed, game::CarFileKind::Model, fileName);
            if (file == nullptr)
                throw PackageError(CarPackage::tr("the model of colour %1, models/%2, is not in the game folder (the "
                                                  "game's archives may hold it); such a car cannot be exported")
                                       .arg(shown)
                                       .arg(fileName));
            const QStringList textures = texturesOf(*file);
            if (textures.isEmpty())
                throw PackageError(
                    CarPackage::tr("the model of colour %1, %2, names no texture that is in maps/; a colour needs one")
                        .arg(shown)
                        .arg(file->relativePath));
            QJsonArray names;
            for (const QString& texture : textures)
                names.append(add({game::CarFileKind::Texture, textureFile(texture), texture}));
            const auto name = TextWithId(m_tables, m_colours.colourNameTextIds[c]);
            colours.append(QJsonObject{
                {QStringLiteral("name"), name ? text(*name) : CarPackage::tr("Colour %1").arg(shown)},
                {QStringLiteral("model"), add(*file)},
                {QStringLiteral("textures"), names},
            });
            m_colourTextures += textures;
        }
        m_package.json[QStringLiteral("colours")] = colours;

        // Every other texture of the car (its explosion model's, its second models'): the
        // common textures, so that the package brings all the car's files.
        QJsonArray common;
        for (const game::CarFile& texture : m_installed.files) {
            // Only textures that no colour has used are listed here; add() would not copy the
            // others twice anyway.
            if (texture.kind == game::CarFileKind::Texture && !m_colourTextures.contains(texture.relativePath))
                common.append(add(texture));
        }
        if (!common.isEmpty())
            m_package.json[QStringLiteral("commonTextures")] = common;
    }

    // The textures a model names, refusing a model that cannot be read.
    QStringList texturesOf(const game::CarFile& model) const
    {
        // An unreadable model is refused with its stated reason. A model with no entry in
        // texturesOfModel yields an empty list, which colours() refuses.
        for (const game::UnreadableModel& unreadable : m_installed.unreadableModels) {
            if (unreadable.relativePath == model.relativePath)
                throw PackageError(
                    CarPackage::tr("%1 cannot be exported: %2").arg(model.relativePath, unreadable.reason));
        }
        return m_installed.texturesOfModel.value(model.relativePath);
    }

    QString textureFile(const QString& relativePath) const
    {
        // The relative path must match exactly, letter case included; the result is empty when
        // nothing matches.
        for (const game::CarFile& file : m_installed.files) {
            if (file.relativePath == relativePath)
                return file.path;
        }
        return {};
    }

    // The first other car whose record gives `field` the same name as this car's.
    std::optional<std::size_t> otherCarWith(NameField CarRecord::*field) const
    {
        const std::size_t r = m_tables.carIndexRecordSize;
        // Records 1 to the number of cars are scanned, stopping early where a record would run
        // past the end of the index. The loop compares the NameField that the member pointer
        // selects and returns the lowest matching car number.
        for (std::size_t k = 1; k <= m_tables.cars.size() && (k + 1) * r <= m_index.size(); ++k) {
            if (k != m_number && ReadRecord<CarRecord>(m_index.subspan(k * r, r)).*field == m_car.*field)
                return k;
        }
        return std::nullopt;
    }

    void explosionModel()
    {
        if (const auto file =
                std::find_if(m_installed.files.begin(), m_installed.files.end(),
                             [](const game::CarFile& f) { return f.kind == game::CarFileKind::ExplosionModel; });
            file != m_installed.files.end()) {
            m_package.json[QStringLiteral("explosionModel")] = add(*file);
            return;
        }
        const std::optional<std::size_t> other = otherCarWith(&CarRecord::explosionModelName);
        // A car borrowed by shared name comes first. Otherwise car 1 is used, which exists because
        // DescribeCarPackage has accepted a number of at least 1.
        m_package.json[QStringLiteral("explosionModelOf")] = text(m_tables.cars[other.value_or(1) - 1]);
        if (!other)
            m_package.notes.append(CarPackage::tr("the car's explosion model is in neither models/ nor another car; "
                                                  "the package takes the first car's"));
    }

    void borrowedShadow()
    {
        const std::optional<std::size_t> other = otherCarWith(&CarRecord::shadowModelName);
        // A shadowModelOf key is always written, naming either another car with the same shadow
        // model name or, failing that, car 1.
        m_package.json[QStringLiteral("shadowModelOf")] = text(m_tables.cars[other.value_or(1) - 1]);
        if (!other)
            m_package.notes.append(
                CarPackage::tr("no other car has the car's shadow model; the package takes the first car's"));
    }

    const game::GameTables& m_tables;
    std::size_t m_number;
    game::InstalledCar m_installed;
    // Borrows the loaded car index held in `tables`; otherCarWith() reads the other cars' records
    // from it.
    ByteSpan m_index;
    CarRecord m_car;
    CyclopediaFields m_colours;
    // Relative paths of the textures the colours named, so that colours() can tell the common
    // textures apart.
    QStringList m_colourTextures;
    CarPackageExport m_package;
};

[[noreturn]] void FileStepFailed(const QString& what, const QString& path, const QString& why = {})
{
    // The message reads as the step and its native path, followed by ": why" only when a reason is
    // given.
    const QString step = QStringLiteral("%1 %2").arg(what, QDir::toNativeSeparators(path));
    throw game::Failure(game::Failure::Kind::File, why.isEmpty() ? step : QStringLiteral("%1: %2").arg(step, why));
}

// Copies the package's files and writes its JSON into the empty folder `folder`.
void FillFolder(const CarPackageExport& package, const QString& folder)
{
    const QDir root(folder);
    for (const PackagedFile& file : package.files) {
        const QString target = root.filePath(file.name);
        // Creates the file's folder (such as "models") below the root. QFile::copy refuses an
        // existing target, so the folder has to start out empty.
        if (!root.mkpath(QFileInfo(file.name).path()))
            FileStepFailed(PackageArchive::tr("Cannot create the folder"), QFileInfo(target).path());
        QFile source(file.source);
        if (!source.copy(target))
            FileStepFailed(PackageArchive::tr("Cannot copy"), file.source, source.errorString());
    }
    QSaveFile json(root.filePath(package.jsonName));
    const QByteArray bytes = PackageJsonText(package.json);
    // QSaveFile writes to a temporary file and renames it only on commit(). A short write also
    // counts as a failure, and the uncommitted file is then discarded.
    if (!json.open(QIODevice::WriteOnly) || json.write(bytes) != bytes.size() || !json.commit())
        FileStepFailed(PackageArchive::tr("Cannot write"), json.fileName(), json.errorString());
}

} // namespace

QByteArray PackageJsonText(const QJsonObject& json)
{
    // Indented output keeps package files readable and easy to compare.
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

CarPackageExport DescribeCarPackage(const game::GameTables& tables, std::size_t number)
{
    // Both 0 and numbers past the list are refused before any table is read.
    if (number < 1 || number > tables.cars.size())
        throw PackageError(CarPackage::tr("there is no car number %1").arg(number));
    return PackageWriter(tables, number).write();
}

void WriteCarPackage(const CarPackageExport& package, const QString& target, bool replace)
{
    const QFileInfo info(target);
    const bool archive = IsPackageArchive(target);
    if (info.exists()) {
        const bool emptyFolder =
            info.isDir() && QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // An existing folder is refused when it is not empty or when its name marks it as an
        // archive. An existing file is refused unless `replace` is set and it is an archive; a
        // target that does not exist passes.
        if (info.isDir() ? !emptyFolder || archive : !replace || !archive)
            throw PackageError(CarPackage::tr("%1 exists already; choose a new name or remove it first")
                                   .arg(QDir::toNativeSeparators(target)));
    }
    // Put together beside the target (a folder) or in the temporary folder (an archive, which
    // WriteZip puts into place whole).
    QTemporaryDir staging(archive ? QDir::tempPath() + QStringLiteral("/velmaro-package-XXXXXX")
                                  : info.absolutePath() + QStringLiteral("/.velmaro-package-XXXXXX"));
    if (!staging.isValid())
        FileStepFailed(PackageArchive::tr("Cannot create the folder"), archive ? staging.path() : target,
                       staging.errorString());
    // When filling throws, the QTemporaryDir still auto-removes the staging folder as it goes out
    // of scope.
    FillFolder(package, staging.path());
    if (archive) {
        WriteZip(staging.path(), target);
        return;
    }
    if (info.exists())
        QDir().rmdir(target);
    if (!QDir().rename(staging.path(), target))
        FileStepFailed(PackageArchive::tr("Cannot create the folder"), target);
    // The staged folder now sits at the target, so the destructor must not delete anything at the
    // old path.
    staging.setAutoRemove(false);
}

} // namespace velmaro::packages
