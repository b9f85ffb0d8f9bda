/*
 * Opens a folder or .zip archive that carries car tables, checks its cars against the player's
 * game and lists them, and turns one chosen car into an add-car request. CarSource::Open finds the
 * source's tables, models and maps folders, then has CarSourceData read its text database, its car
 * tables and its menu, and finally list each car's state. That order matters: car names need the
 * code page found with the texts, and the menu needs the texts. CarSource::request hands one
 * listed car to RequestBuilder, which reads the car's records and looks for every model and
 * texture in the source's folders first and the game's second, noting what it takes from the game.
 * Game folders are listed once and cached in CarSourceData, and the builder keeps references into
 * that cache.
 */
#include "car_source.h"

#include "archive_package.h"
#include "car_package.h"
#include "mod_folder.h"
#include "package_texts.h"

#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/menu.h"
#include "formats/records.h"
#include "formats/textdb.h"
#include "formats/vehicles.h"
#include "game/car_files.h"
#include "game/game_directory.h"
#include "game/reasons.h"
#include "game/table_text.h"
#include "operations/edits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <bit>
#include <map>

namespace velmaro::packages {

using game::FromTableText;

namespace {

// Names of the source's files, looked up by ModFolder::find in its tables folder.
const QString kCarIndex = QStringLiteral("carindex.def");
const QString kCarCyclopedia = QStringLiteral("carcyclopedia.def");
const QString kVehicles = QStringLiteral("vehicles.bin");
const QString kMenuDef = QStringLiteral("menu.def");
const QString kVersion = QStringLiteral("version.txt");

// More than any game's table holds: a larger file is no table, and is not read into memory.
constexpr qint64 kMaxTableSize = qint64{256} << 20;

// The lower-case form of a name as Windows compares file and model names.
QString Folded(const QString& name)
{
    return name.toLower();
}

// The base of a model file name: "harrow.i3d" -> "harrow".
QString Stem(const QString& name)
{
    // Only the last dot counts, so "a.b.4ds" gives "a.b"; a name without a dot is returned whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// A game folder's models or maps folder as a ModFolder; empty when it has none.
ModFolder GameFolder(const QString& gameDir, const QString& name)
{
    // The folder name is matched ignoring case; a path that is not a directory gives a
    // default-constructed ModFolder.
    const QString path = game::ResolvePathIgnoringCase(gameDir, {name});
    if (!QFileInfo(path).isDir())
        return {};
    const QFileInfo info(path);
    // The two parts a ModFolder is built from: the parent's absolute path and the folder's own
    // name.
    return ModFolder(info.absolutePath(), info.fileName());
}

// The car data's six lines, as the text database holds them: separated by "~". A text of more
// lines keeps the rest in the last one, so that it is written back as it was.
std::array<QString, 6> CarDataLines(const QString& text)
{
    std::array<QString, 6> lines;
    const QStringList parts = text.split(QLatin1Char('~'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto line = static_cast<std::size_t>(std::min<qsizetype>(i, 5));
        if (i > 5)
            lines[line] += QLatin1Char('~');
        lines[line] += parts[i];
    }
    return lines;
}

} // namespace

// Fixed English words, not translated. FilesMissing and any value outside the enum reach the
// return after the switch.
QString StateWord(SourceCarState state)
{
    switch (state) {
    case SourceCarState::New: return QStringLiteral("new");
    case SourceCarState::Installed: return QStringLiteral("installed");
    case SourceCarState::FilesMissing: break;
    }
    return QStringLiteral("files missing");
}

// The translated form of the same three states, with the same path for FilesMissing.
QString StateText(SourceCarState state)
{
    switch (state) {
    case SourceCarState::New: return CarImport::tr("new", "a car of the source, not in the game");
    case SourceCarState::Installed: return CarImport::tr("installed", "a car of the source the game has already");
    case SourceCarState::FilesMissing: break;
    }
    return CarImport::tr("files missing", "a car of the source whose colour models are not there");
}

namespace detail {

// Everything read from one source. Open fills it in the order readTexts, readCars, readMenu,
// listCars, and after that it is only read. carIndex, cyclopedia and vehicles keep the raw bytes
// because RequestBuilder later cuts records out of them.
struct CarSourceData {
    QString shown; // as the player named it
    // Holds the unpacked archive's temporary folder, shared so its files stay on disk while this
    // data lives; null for a folder source.
    std::shared_ptr<QTemporaryDir> unpacked;
    ModFolder tables;
    ModFolder models;
    ModFolder maps;

    // Set by readTexts from the edition's language code, else from the player's game; used to
    // decode the source's names and texts.
    formats::CodePage codePage = formats::CodePage::Windows1252;
    QByteArray carIndex;
    QByteArray cyclopedia;
    QByteArray vehicles;
    // Record sizes as the readers report them. A cyclopedia record starts with an index-sized
    // part, and its fields are read at offset indexRecordSize.
    std::size_t indexRecordSize = 0;
    std::size_t cyclopediaRecordSize = 0;
    std::vector<std::string> modelNames; // 8-bit, in `codePage`

    bool hasTexts = false;
    formats::TextTable texts;
    QHash<std::int32_t, std::string_view> textOfId; // the first text of each id

    // The manufacturer choice of its menu, when it has one; its texts in `menuCodePage` (the
    // game's texts name it when the source has no text database).
    bool hasMenu = false;
    std::vector<std::string> manufacturerItems;
    formats::CodePage menuCodePage = formats::CodePage::Windows1252;

    // One entry per car of the index, numbered from 1 in index order.
    std::vector<SourceCar> cars;

    QByteArray read(const QString& name) const;
    void readTexts(const game::GameTables& tables);
    void readCars();
    void readMenu(const game::GameTables& tables);
    void listCars(const game::GameTables& tables);
    formats::ByteSpan cyclopediaRecord(std::size_t number) const;

    // The models or maps folder of the game in `gameDir`, listed once for the listing and every
    // request made after it.
    const ModFolder& gameFolder(const QString& gameDir, const QString& name) const;
    // std::map does not move its elements on insertion, so references returned by gameFolder stay
    // valid as later keys are added. It is mutable so the const lookup can fill it.
    mutable std::map<std::pair<QString, QString>, ModFolder> gameFolders;
};

} // namespace detail

// Lists the folder only on the first request for a game and name. A missing folder is cached too,
// as a default ModFolder, so it is not looked for again.
const ModFolder& detail::CarSourceData::gameFolder(const QString& gameDir, const QString& name) const
{
    const std::pair<QString, QString> key(gameDir, name);
    auto found = gameFolders.find(key);
    if (found == gameFolders.end())
        found = gameFolders.emplace(key, GameFolder(gameDir, name)).first;
    return found->second;
}

namespace {

// "the source's tables/carindex.def", as the messages name a file of the source.
QString SourceFile(const ModFolder& folder, const QString& file)
{
    return folder.relative(file);
}

} // namespace

// Returns empty bytes when the tables folder has no such file, so callers that need the file check
// for it first. The size is checked before the file is opened, so an oversized file is refused
// without reading any of it.
QByteArray detail::CarSourceData::read(const QString& name) const
{
    const auto file = tables.find(name);
    if (!file)
        return {};
    const QString path = tables.path(*file);
    QFile in(path);
    if (in.size() > kMaxTableSize)
        throw PackageError(CarImport::tr("%1 of %2 is too large for a table of the game (%3 bytes)")
                               .arg(SourceFile(tables, *file), shown)
                               .arg(in.size()));
    if (!in.open(QIODevice::ReadOnly)) // the system's words follow
        throw PackageError(
            CarImport::tr("%1 of %2 cannot be read: %3").arg(SourceFile(tables, *file), shown, in.errorString()));
    QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw PackageError(
            CarImport::tr("%1 of %2 cannot be read: %3").arg(SourceFile(tables, *file), shown, in.errorString()));
    return data;
}

// Chooses the edition's text database and code page. With a version.txt whose language code can be
// read, the database is the file that code names, and the code page follows the code even when
// that file is absent. Without a code, the folder must hold exactly one textdb_*.def: for
// "textdb_de.def" the code becomes "de". With none or several, there is no code and the player's
// code page is used. When no database is chosen, hasTexts stays false.
void detail::CarSourceData::readTexts(const game::GameTables& player)
{
    // The edition: its version.txt's language code, else the code of its one text database.
    std::optional<std::string> code;
    if (const auto version = tables.find(kVersion))
        code = game::ReadLanguageCode(tables.path(*version));
    QString textDb;
    if (code) {
        if (const auto name = game::TextDbFileName(*code); name && tables.find(*name))
            textDb = *tables.find(*name);
    } else {
        static const QRegularExpression kTextDb(QStringLiteral("^textdb_(.+)\\.def$"),
                                                QRegularExpression::CaseInsensitiveOption);
        QStringList found;
        for (const QString& file : tables.files()) {
            if (kTextDb.match(file).hasMatch())
                found.append(file);
        }
        if (found.size() == 1) {
            textDb = found.front();
            code = kTextDb.match(textDb).captured(1).toLatin1().toStdString();
        }
    }
    codePage = code ? formats::EditionCodePage(*code) : player.codePage;
    if (textDb.isEmpty())
        return;

    const QByteArray data = read(textDb);
    try {
        // The table is given shared ownership of the bytes. The views put in textOfId below refer
        // into what `texts` holds.
        texts = formats::ReadTextDb(game::SpanOf(data), std::make_shared<const QByteArray>(data), textDb.toStdString());
    } catch (const formats::FormatError& error) {
        throw PackageError(
            CarImport::tr("%1 of %2 is damaged: %3").arg(SourceFile(tables, textDb), shown, game::Words(error)));
    }
    hasTexts = true;
    textOfId.reserve(static_cast<qsizetype>(texts.entries.size()));
    // Only the first entry of each id is kept; a later entry with the same id stays in `texts` but
    // is never found through textOfId.
    for (const formats::TextEntry& entry : texts.entries) {
        if (!textOfId.contains(entry.id))
            textOfId.insert(entry.id, entry.text);
    }
}

void detail::CarSourceData::readCars()
{
    QStringList missing;
    // All three tables are checked before any is read, so one message names every missing file.
    for (const QString& name : {kCarIndex, kCarCyclopedia, kVehicles}) {
        if (!tables.find(name))
            missing.append(name);
    }
    if (!missing.isEmpty())
        throw PackageError(CarImport::tr("%1 holds no %2 in %3; a source of cars holds at least carindex.def, "
                                         "carcyclopedia.def and vehicles.bin there")
                               .arg(shown, missing.join(QStringLiteral(", ")), tables.relativeName()));
    carIndex = read(kCarIndex);
    cyclopedia = read(kCarCyclopedia);
    vehicles = read(kVehicles);

    const auto damaged = [&](const QString& name, const QString& why) {
        return PackageError(
            CarImport::tr("%1 of %2 is damaged: %3").arg(SourceFile(tables, *tables.find(name)), shown, why));
    };
    formats::CarTable index;
    std::size_t cyclopediaCars = 0;
    // `reading` advances with the parse steps, so a FormatError is blamed on the file that was
    // being parsed when it was thrown.
    QString reading = kCarIndex;
    try {
        index = formats::ReadCarIndex(game::SpanOf(carIndex));
        reading = kCarCyclopedia;
        const formats::CarTable encyclopedia = formats::ReadCarCyclopedia(game::SpanOf(cyclopedia));
        cyclopediaRecordSize = encyclopedia.recordSize;
        cyclopediaCars = encyclopedia.displayNames.size();
        // vehicles.bin is parsed here only to refuse a damaged file early; its names are not kept.
        reading = kVehicles;
        (void)formats::ReadVehicleNames(game::SpanOf(vehicles));
    } catch (const formats::FormatError& error) {
        throw damaged(reading, game::Words(error));
    }
    indexRecordSize = index.recordSize;
    // Both tables must list the same cars, because a car's encyclopedia record is found by the
    // same number as its index entry.
    if (index.displayNames.size() != cyclopediaCars)
        throw damaged(kCarIndex,
                      game::Reasons::tr("it lists %1 cars but carcyclopedia.def lists %2")
                          .arg(index.displayNames.size())
                          .arg(cyclopediaCars));
    // The fields past the index part need kExtensionSize bytes, so a cyclopedia record must be at
    // least indexRecordSize + kExtensionSize long; with 100-byte index records that is 100 +
    // kExtensionSize.
    if (indexRecordSize + formats::carcyclopedia::kExtensionSize > cyclopediaRecordSize)
        throw damaged(kCarIndex,
                      game::Reasons::tr("its %1-byte records do not fit the %2-byte records of "
                                        "carcyclopedia.def")
                          .arg(indexRecordSize)
                          .arg(cyclopediaRecordSize));
    // From here on the member is used; records() looks up car n's model name at index n - 1.
    modelNames = std::move(index.modelNames);
    cars.resize(index.displayNames.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Numbers start at 1, which is how find, request and the record offsets count cars.
        cars[i].number = i + 1;
        cars[i].name = FromTableText(index.displayNames[i], codePage);
        cars[i].modelName = FromTableText(modelNames[i], codePage);
    }
}

// Needs readTexts first. The menu's item texts come from the source's database if it has one, else
// from the game's, and menuCodePage is set to match the table used. Without menu.def, hasMenu
// stays false, and manufacturer() then reads positions against the game's menu.
void detail::CarSourceData::readMenu(const game::GameTables& player)
{
    if (!tables.find(kMenuDef))
        return;
    const QByteArray data = read(kMenuDef);
    const formats::TextTable& menuTexts = hasTexts ? texts : player.texts;
    try {
        manufacturerItems = formats::ReadManufacturerMenu(game::SpanOf(data), menuTexts).items;
    } catch (const formats::FormatError& error) {
        throw PackageError(CarImport::tr("%1 of %2 is damaged: %3")
                               .arg(SourceFile(tables, *tables.find(kMenuDef)), shown, game::Words(error)));
    }
    hasMenu = true;
    menuCodePage = hasTexts ? codePage : player.codePage;
}

formats::ByteSpan detail::CarSourceData::cyclopediaRecord(std::size_t number) const
{
    // Record n starts at n * cyclopediaRecordSize: car 2 with 300-byte records spans bytes 600 to
    // 899, and the bytes before car 1's record belong to no car.
    return game::SpanOf(cyclopedia).subspan(number * cyclopediaRecordSize, cyclopediaRecordSize);
}

// Marks a car Installed when the game already lists its model name, compared in lower case.
// Otherwise every colour model the car's record asks for is checked, in the source's models folder
// first and the game's second. Picture, first model and maps folders are gathered for every car,
// whatever its state.
void detail::CarSourceData::listCars(const game::GameTables& player)
{
    QSet<QString> installed;
    for (const std::string& model : player.carModels)
        installed.insert(Folded(FromTableText(model, player.codePage)));
    const ModFolder& gameModels = gameFolder(player.paths.gameDir, QStringLiteral("models"));
    for (SourceCar& car : cars) {
        if (installed.contains(Folded(car.modelName))) {
            car.state = SourceCarState::Installed;
        } else {
            const auto fields =
                formats::ReadRecord<formats::CyclopediaFields>(cyclopediaRecord(car.number), indexRecordSize);
            // The count is capped here only for the check; colours() refuses a count outside 1 to
            // kMaxColours later. A count of 0 checks nothing and leaves the state as it was.
            const std::size_t colours = std::min<std::size_t>(fields.colourCount, formats::carcyclopedia::kMaxColours);
            for (std::size_t k = 0; k < colours; ++k) {
                // Colour k's model is the model name, "0", k and ".4ds": "harrow" with three
                // colours needs harrow00.4ds, harrow01.4ds and harrow02.4ds. Each missing one is
                // recorded, not only the first.
                const QString model = car.modelName + QStringLiteral("0%1.4ds").arg(k);
                if (!models.find(model) && !gameModels.find(model)) {
                    car.state = SourceCarState::FilesMissing;
                    car.missingModels.append(model);
                }
            }
        }
        if (const auto picture = maps.find(game::CarPictureFileName(car.number)))
            car.picture = maps.path(*picture);
        // The first colour's model is taken from the source when it has one, else from the game.
        const QString first = car.modelName + QStringLiteral("00.4ds");
        if (const auto own = models.find(first))
            car.firstModel = models.path(*own);
        else if (const auto game = gameModels.find(first))
            car.firstModel = gameModels.path(*game);
        // The source's maps folder is listed before the game's; a folder whose location is empty
        // is left out.
        const ModFolder& gameMaps = gameFolder(player.paths.gameDir, QStringLiteral("maps"));
        for (const ModFolder* folder : std::array<const ModFolder*, 2>{&maps, &gameMaps}) {
            if (!folder->location().isEmpty())
                car.mapsFolders.append(folder->location());
        }
    }
}

CarSource::CarSource(std::unique_ptr<detail::CarSourceData> data)
    : m_data(std::move(data))
{}

CarSource::~CarSource() = default;
CarSource::CarSource(CarSource&&) noexcept = default;
CarSource& CarSource::operator=(CarSource&&) noexcept = default;

// Accepts a folder or a package archive. An archive is unpacked into a temporary folder that the
// returned CarSource keeps alive. Every refusal is thrown as a PackageError naming the path as the
// player gave it.
CarSource CarSource::Open(const QString& path, const game::GameTables& tables)
{
    auto data = std::make_unique<detail::CarSourceData>();
    data->shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    QString root;
    if (info.isDir()) {
        root = QDir::cleanPath(info.absoluteFilePath());
    } else if (IsPackageArchive(path)) {
        const UnpackedArchive archive = UnpackArchive(path);
        data->unpacked = archive.folder;
        root = archive.root;
    } else if (!info.exists()) {
        throw PackageError(CarImport::tr("%1 does not exist").arg(data->shown));
    } else {
        throw PackageError(CarImport::tr("%1 is neither a folder nor a .zip archive").arg(data->shown));
    }

    // ModTop gives an empty string when tables sits at the root, and the top folder's name when it
    // sits one level down. The prefix then makes folder names relative to root, such as
    // "mycar/tables".
    const std::optional<QString> top = ModTop(root, QStringLiteral("tables"));
    if (!top)
        throw PackageError(
            CarImport::tr("%1 holds no tables folder at its top or in its one top folder").arg(data->shown));
    const QString topPath = top->isEmpty() ? root : root + QLatin1Char('/') + *top;
    const QString prefix = top->isEmpty() ? QString() : *top + QLatin1Char('/');
    data->tables = ModFolder(root, prefix + SubfolderIgnoringCase(topPath, QStringLiteral("tables")));
    // models and maps are optional and stay default-constructed when absent.
    if (const QString models = SubfolderIgnoringCase(topPath, QStringLiteral("models")); !models.isEmpty())
        data->models = ModFolder(root, prefix + models);
    if (const QString maps = SubfolderIgnoringCase(topPath, QStringLiteral("maps")); !maps.isEmpty())
        data->maps = ModFolder(root, prefix + maps);

    // The order is required: readCars decodes names with the code page readTexts sets, readMenu
    // picks its text table by hasTexts, and listCars works on the cars readCars makes.
    data->readTexts(tables);
    data->readCars();
    data->readMenu(tables);
    data->listCars(tables);
    return CarSource(std::move(data));
}

QString CarSource::shownName() const
{
    return m_data->shown;
}

const std::vector<SourceCar>& CarSource::cars() const
{
    return m_data->cars;
}

// A reference that reads as an unsigned number is only ever a car number: "3" gives car 3 when
// there are at least three cars, and an out-of-range number gives nothing without trying names.
// Any other reference returns the first car whose name equals it exactly, case included.
std::optional<std::size_t> CarSource::find(const QString& reference) const
{
    const std::vector<SourceCar>& cars = m_data->cars;
    bool isNumber = false;
    const auto number = reference.toULongLong(&isNumber);
    if (isNumber)
        return number >= 1 && number <= cars.size() ? std::optional(static_cast<std::size_t>(number)) : std::nullopt;
    const auto found =
        std::find_if(cars.begin(), cars.end(), [&](const SourceCar& car) { return car.name == reference; });
    if (found == cars.end())
        return std::nullopt;
    return found->number;
}

namespace {

// A manufacturer of the source that the player's game lacks.
class ManufacturerLacking : public PackageError {
public:
    using PackageError::PackageError;
};

// Builds the request of one car; throws PackageError without naming the car, which the caller does.
class RequestBuilder {
public:
    // Reads the car's own records once, along with the game's car index records. The game folders
    // come from the source's cache, so the references stay valid as long as the source.
    RequestBuilder(const detail::CarSourceData& source, const SourceCar& car, const game::GameTables& tables)
        : m_source(source)
        , m_car(car)
        , m_tables(tables)
        , m_gameModels(source.gameFolder(tables.paths.gameDir, QStringLiteral("models")))
        , m_gameMaps(source.gameFolder(tables.paths.gameDir, QStringLiteral("maps")))
    {
        const formats::ByteSpan record = source.cyclopediaRecord(car.number);
        m_record = formats::ReadRecord<formats::CarRecord>(record);
        m_fields = formats::ReadRecord<formats::CyclopediaFields>(record, source.indexRecordSize);
        // The game's records also start one record into the file, so m_gameCars[0] holds game car
        // 1. Later steps store these vector positions, so a shadowModelOf of 0 means car 1. With
        // no loaded index the list stays empty, and no model is shared with a game car.
        if (const auto index = tables.loadedContent(tables.paths.carIndex)) {
            for (std::size_t k = 1; k <= tables.cars.size(); ++k)
                m_gameCars.push_back(formats::ReadRecord<formats::CarRecord>(
                    index->subspan(k * tables.carIndexRecordSize, tables.carIndexRecordSize)));
        }
    }

    // The name and model name are checked first and the manufacturer next, so those refusals come
    // before any file lookups. colours() must run before explosionModel(), which leaves out the
    // textures any colour uses.
    ImportedCar build(std::optional<std::size_t> manufacturer)
    {
        operations::AddCarRequest& request = m_imported.request;
        request.carName = TableText(m_car.name, m_tables.codePage, CarImport::tr("its name"));
        if (const auto problem = operations::CarNameProblem(request.carName))
            throw PackageError(*problem);
        request.modelName = TableText(m_car.modelName, m_tables.codePage, CarImport::tr("its model name"));
        if (const auto problem = operations::ModelNameProblem(m_tables, request.modelName))
            throw PackageError(*problem);
        request.manufacturer = this->manufacturer(manufacturer);
        records();
        carData();
        colours();
        explosionModel();
        shadowModel();
        picture();
        return std::move(m_imported);
    }

private:
    void note(const QString& note) { m_imported.notes.append(note); }

    // The text of `id`: the source's, else the game's (noted); nothing when neither has it.
    std::optional<QString> text(std::int32_t id, const QString& what)
    {
        // The source's table is looked up by id in textOfId. The game's table is scanned in order,
        // and its first entry with the id wins. The note differs depending on whether the source
        // has a database at all.
        if (m_source.hasTexts) {
            if (const auto found = m_source.textOfId.constFind(id); found != m_source.textOfId.cend())
                return FromTableText(*found, m_source.codePage);
        }
        for (const formats::TextEntry& entry : m_tables.texts.entries) {
            if (entry.id == id) {
                note(m_source.hasTexts
                         ? CarImport::tr("the source's text database lacks its %1; the game's text of the same id "
                                         "is taken")
                               .arg(what)
                         : CarImport::tr("the source has no text database; its %1 is the game's text of the same id")
                               .arg(what));
                return FromTableText(entry.text, m_tables.codePage);
            }
        }
        return std::nullopt;
    }

    // The manufacturer is the mask's lowest set bit: mask 0b1100 gives bit 2, position 3 in
    // messages. Without a source menu, the bit is a position in the game's menu. With one, the
    // source's item at that bit is decoded and looked up by name in the game's menu. `given` is
    // used only when no position is found; without it, ManufacturerLacking is thrown.
    std::size_t manufacturer(std::optional<std::size_t> given) const
    {
        QString lacking;
        const std::uint32_t mask = m_record.manufacturerMask;
        // countr_zero of 0 would be 32, but the mask == 0 case is handled before bit is used.
        const auto bit = static_cast<std::size_t>(std::countr_zero(mask));
        const std::vector<std::string>& items = m_tables.manufacturerItems;
        if (mask == 0) {
            lacking = CarImport::tr("the source gives it no manufacturer");
        } else if (!m_source.hasMenu) {
            if (bit < items.size())
                return bit;
            lacking = CarImport::tr("the source has no car-selection menu, and the game's has no manufacturer at "
                                    "its position %1")
                          .arg(bit + 1);
        } else if (bit >= m_source.manufacturerItems.size()) {
            lacking =
                CarImport::tr("the source's car-selection menu has no manufacturer at its position %1").arg(bit + 1);
        } else {
            const QString name = FromTableText(m_source.manufacturerItems[bit], m_source.menuCodePage);
            if (const auto position = FindListed(items, name, m_tables.codePage))
                return *position;
            lacking = CarImport::tr("the game's car-selection menu lacks its manufacturer \"%1\"").arg(name);
        }
        if (given)
            return *given;
        throw ManufacturerLacking(lacking);
    }

    // Its own vehicle record, and its encyclopedia record when the game's records are of its size.
    void records()
    {
        operations::AddCarRequest& request = m_imported.request;
        // Car n's model name is modelNames[n - 1]; at() throws rather than reading past the list.
        const auto record =
            formats::FindVehicleRecord(game::SpanOf(m_source.vehicles), m_source.modelNames.at(m_car.number - 1));
        if (!record || !formats::IsWholeVehicleRecord(*record))
            throw PackageError(CarImport::tr("the source's vehicles.bin holds no whole record of at least %1 bytes "
                                             "for the model %2")
                                   .arg(formats::vehicles::kMinimumTemplateRecordSize)
                                   .arg(m_car.modelName));
        request.vehicleRecord.assign(record->begin(), record->end());
        request.properties = formats::ReadVehicleProperties(*record);
        request.keepRecordProperties = true;

        // The source's encyclopedia record is copied only when both of its record sizes equal the
        // game's. Otherwise cyclopediaRecord stays empty, and the note names the game vehicle at
        // request.propertiesOf.
        if (m_source.cyclopediaRecordSize == m_tables.carCyclopediaRecordSize
            && m_source.indexRecordSize == m_tables.carIndexRecordSize) {
            const formats::ByteSpan own = m_source.cyclopediaRecord(m_car.number);
            request.cyclopediaRecord.assign(own.begin(), own.end());
        } else {
            note(CarImport::tr("the source's carcyclopedia.def has records of %1 bytes, the game's of %2: the car's "
                               "record starts from that of %3")
                     .arg(m_source.cyclopediaRecordSize)
                     .arg(m_tables.carCyclopediaRecordSize)
                     .arg(FromTableText(m_tables.vehicles.at(request.propertiesOf).displayName, m_tables.codePage)));
        }
    }

    void carData()
    {
        // The car data's text id comes from the encyclopedia fields. When no text is found,
        // request.carData is left as it was.
        const auto id = static_cast<std::int32_t>(m_fields.carDataTextId);
        const std::optional<QString> data = text(id, CarImport::tr("car data"));
        if (!data) {
            note(CarImport::tr("its car data is in neither the source's texts nor the game's; it is left empty"));
            return;
        }
        const std::array<QString, 6> lines = CarDataLines(*data);
        // Each of the six lines is converted to the game's code page on its own, under the same
        // label.
        for (std::size_t i = 0; i < lines.size(); ++i)
            m_imported.request.carData[i] = TableText(lines[i], m_tables.codePage, CarImport::tr("its car data"));
    }

    // The file `name` in the source's models folder, else in the game's; empty when in neither.
    QString model(const QString& name) const
    {
        // For the same name, the source's models folder wins over the game's.
        if (const auto own = m_source.models.find(name))
            return m_source.models.path(*own);
        if (const auto game = m_gameModels.find(name))
            return m_gameModels.path(*game);
        return {};
    }

    // The textures the model `file` names, each where it is found: in the source's maps folder,
    // else in the game's (noted); one in neither is noted and left out.
    QStringList textures(const QString& file)
    {
        const QString shownAs = QFileInfo(file).fileName();
        const game::ModelTextureList read = game::ReadModelTextureNames(file, shownAs);
        // A reading problem becomes a note, not an error, and whatever names were read are still
        // looked up.
        if (!read.problem.isEmpty())
            note(read.problem);
        QStringList found;
        for (const QString& name : read.names) {
            // Said once for each texture, however many of the car's models name it.
            const bool said = m_texturesSaid.contains(name.toLower());
            QString path;
            if (const auto own = m_source.maps.find(name)) {
                path = m_source.maps.path(*own);
            } else if (const auto game = m_gameMaps.find(name)) {
                path = m_gameMaps.path(*game);
                if (!said)
                    note(CarImport::tr("the texture %1 that %2 names is not in the source's maps folder; the game's "
                                       "own is kept")
                             .arg(name, shownAs));
            } else if (!said) {
                note(CarImport::tr("the texture %1 that %2 names is neither in the source's maps folder nor in the "
                                   "game's; it is left out")
                         .arg(name, shownAs));
            }
            // The name is marked after the checks, so a texture missing from the source is noted
            // only at its first mention across all the car's models.
            m_texturesSaid.insert(name.toLower());
            if (path.isEmpty())
                continue;
            // Paths are kept once each, in the order they are first named.
            if (!found.contains(path))
                found.append(path);
        }
        return found;
    }

    void colours()
    {
        const std::size_t count = m_fields.colourCount;
        // The count is checked here, whereas listCars only capped it.
        if (count < 1 || count > formats::carcyclopedia::kMaxColours)
            throw PackageError(CarImport::tr("its record gives %1 colours; a car has 1 to 5").arg(count));
        // Every colour's model first: a car without one is refused for that, whatever else it lacks.
        std::vector<operations::Colour> colours(count);
        for (std::size_t k = 0; k < count; ++k) {
            const QString first = m_car.modelName + QStringLiteral("0%1.4ds").arg(k);
            colours[k].modelFile = model(first);
            if (colours[k].modelFile.isEmpty())
                throw PackageError(
                    CarImport::tr("%1, the model of colour %2, is neither in the source's models folder nor in the "
                                  "game's")
                        .arg(first)
                        .arg(k + 1));
        }
        for (std::size_t k = 0; k < count; ++k) {
            operations::Colour& colour = colours[k];
            const int number = static_cast<int>(k + 1);
            // Each colour has its own text id in the fields; an empty text counts as absent.
            const auto id = static_cast<std::int32_t>(m_fields.colourNameTextIds[k]);
            std::optional<QString> name = text(id, CarImport::tr("name of colour %1").arg(number));
            if (!name || name->isEmpty()) {
                name = CarPackage::tr("Colour %1").arg(number);
                note(CarImport::tr("the name of colour %1 is in neither the source's texts nor the game's; it is "
                                   "called \"%2\"")
                         .arg(number)
                         .arg(*name));
            }
            colour.name = TableText(*name, m_tables.codePage, CarImport::tr("the name of colour %1").arg(number));
            // The second model, named with "1" and k, is optional: colour 2 of "harrow" uses
            // harrow01.4ds and, when present, harrow11.4ds. Its textures are appended without
            // duplicates.
            colour.secondModelFile = model(m_car.modelName + QStringLiteral("1%1.4ds").arg(k));
            colour.textureFiles = textures(colour.modelFile);
            if (!colour.secondModelFile.isEmpty()) {
                for (const QString& texture : textures(colour.secondModelFile)) {
                    if (!colour.textureFiles.contains(texture))
                        colour.textureFiles.append(texture);
                }
            }
            if (colour.textureFiles.isEmpty())
                throw PackageError(CarImport::tr("colour %1 (%2) is left without a texture: its models name none "
                                                 "that the source's or the game's maps folder holds")
                                       .arg(number)
                                       .arg(*name));
            // Every colour's textures are gathered so that explosionModel() can tell the car's
            // common textures from its colour textures.
            for (const QString& texture : colour.textureFiles)
                m_colourTextures.insert(texture);
        }
        m_imported.request.colours = std::move(colours);
    }

    // When the explosion model's stem differs from the car's model name, the first game car whose
    // explosion model name matches, case ignored, shares it, and explosionModelOf is that car's
    // 0-based position. A name with the car's own stem, or one no game car has, makes the car
    // bring its own stem.4ds, from the source's models folder or the game's.
    void explosionModel()
    {
        operations::AddCarRequest& request = m_imported.request;
        const QString name = FromTableText(m_record.explosionModelName.shown(), m_source.codePage);
        const QString stem = Stem(name);
        if (stem.compare(m_car.modelName, Qt::CaseInsensitive) != 0) {
            for (std::size_t k = 0; k < m_gameCars.size(); ++k) {
                const QString game = FromTableText(m_gameCars[k].explosionModelName.shown(), m_tables.codePage);
                if (game.compare(name, Qt::CaseInsensitive) == 0) {
                    request.ownExplosionModel = false;
                    request.explosionModelOf = k;
                    return;
                }
            }
        }
        const QString file = stem + QStringLiteral(".4ds");
        request.ownExplosionModel = true;
        request.explosionModelFile = model(file);
        if (request.explosionModelFile.isEmpty())
            throw PackageError(CarImport::tr("its explosion model %1 is neither in the source's models folder nor in "
                                             "the game's, and no car of the game has it")
                                   .arg(file));
        // Its textures that no colour names go with the car as its common textures.
        for (const QString& texture : textures(request.explosionModelFile)) {
            if (!m_colourTextures.contains(texture))
                request.commonTextures.append(texture);
        }
    }

    // A shadow model is never brought along. It is always shared with the first game car whose
    // shadow model name matches, case ignored, or else with car 1 at position 0.
    void shadowModel()
    {
        const QString name = FromTableText(m_record.shadowModelName.shown(), m_source.codePage);
        for (std::size_t k = 0; k < m_gameCars.size(); ++k) {
            if (FromTableText(m_gameCars[k].shadowModelName.shown(), m_tables.codePage)
                    .compare(name, Qt::CaseInsensitive)
                == 0) {
                m_imported.request.shadowModelOf = k;
                return;
            }
        }
        m_imported.request.shadowModelOf = 0;
        note(CarImport::tr("no car of the game has its shadow model %1; it takes car 1's").arg(name));
    }

    void picture()
    {
        operations::AddCarRequest& request = m_imported.request;
        // listCars looked for the picture only in the source's maps folder. Without one, the
        // request's preview settings are left as they were.
        if (m_car.picture.isEmpty()) {
            note(CarImport::tr("the source has no picture %1 for it; it is installed without one")
                     .arg(game::CarPictureFileName(m_car.number)));
            return;
        }
        request.preview = operations::PreviewSource::OwnFile;
        request.previewFile = m_car.picture;
    }

    const detail::CarSourceData& m_source;
    const SourceCar& m_car;
    const game::GameTables& m_tables;
    const ModFolder& m_gameModels;
    const ModFolder& m_gameMaps;
    // Both are read from the car's encyclopedia record: the index part as a CarRecord, and the
    // part at indexRecordSize as fields.
    formats::CarRecord m_record;
    formats::CyclopediaFields m_fields;
    std::vector<formats::CarRecord> m_gameCars; // the game's car index records
    // Every texture path the colours use; colours() fills it and explosionModel() reads it.
    QSet<QString> m_colourTextures;
    QSet<QString> m_texturesSaid; // lower case
    // Built up by the steps of build() and moved out at its end, so each builder makes one
    // request.
    ImportedCar m_imported;
};

} // namespace

// Checks the number against the list, then builds the request. Any refusal is thrown again with
// the car's number, its name and the source's path.
ImportedCar CarSource::request(std::size_t number, const game::GameTables& tables,
                               std::optional<std::size_t> manufacturer) const
{
    if (number < 1 || number > m_data->cars.size())
        throw PackageError(
            CarImport::tr("%1 has no car number %2 (it lists %n cars)", nullptr, static_cast<int>(m_data->cars.size()))
                .arg(m_data->shown)
                .arg(number));
    const SourceCar& car = m_data->cars[number - 1];
    const auto refused = [&](const PackageError& error) {
        return CarImport::tr("car %1 \"%2\" of %3 cannot be imported: %4")
            .arg(number)
            .arg(car.name, m_data->shown, error.reason());
    };
    try {
        return RequestBuilder(*m_data, car, tables).build(manufacturer);
    } catch (const ManufacturerLacking& error) {
        throw UnknownManufacturer(refused(error));
    } catch (const PackageError& error) {
        throw PackageError(refused(error));
    }
}

} // namespace velmaro::packages
