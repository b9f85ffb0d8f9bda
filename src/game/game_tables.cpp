#include "game_tables.h"

#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/menu.h"
#include "formats/vehicles.h"
#include "platform/platform.h"
#include "game/reasons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmaro::game {

using namespace velmaro::formats;

std::string TableFileName(Table table, const std::string& languageCode)
{
    switch (table) {
    case Table::CarCyclopedia: return "carcyclopedia.def";
    case Table::CarIndex: return "carindex.def";
    case Table::TextDb: return "textdb_" + languageCode + ".def";
    case Table::Vehicles: return "vehicles.bin";
    case Table::MenuDef: return "menu.def";
    case Table::ManufacturerMenu: return "selectcarmanufacturer.mnu";
    }
    return {};
}

ByteSpan SpanOf(const QByteArray& data)
{
    return ByteSpan(reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size()));
}

Bytes ToBytes(const QByteArray& data)
{
    const ByteSpan span = SpanOf(data);
    return Bytes(span.begin(), span.end());
}

std::filesystem::path FileSystemPath(const QString& path)
{
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString ProtectedFolderAdvice()
{
#ifdef _WIN32
    return Reasons::tr("Run Velmaro as administrator, or keep the game in a folder you own (not below "
                       "C:\\Program Files)");
#else
    return Reasons::tr("Give yourself the right to write to the game's folder, or keep the game in a folder you own");
#endif
}

QString WriteBlockedHint(const QString& path)
{
    QString probed = path;
    if (!QFileInfo::exists(probed))
        probed = QFileInfo(path).absolutePath();
    switch (platform::WhyNotWritable(FileSystemPath(probed))) {
    case platform::WriteBlock::InUse:
        return Reasons::tr("The file is in use by another program, most likely the game: close the game and try again");
    case platform::WriteBlock::ReadOnlyAttribute:
        return Reasons::tr("The file is read-only: clear its read-only attribute (in its properties) and try again");
    case platform::WriteBlock::AccessDenied:
        return Reasons::tr("Velmaro may not change files in this folder. %1").arg(ProtectedFolderAdvice());
    case platform::WriteBlock::None: break;
    }
    return {};
}

QString WithWriteBlockedHint(const QString& reason, const QString& path)
{
    const QString hint = WriteBlockedHint(path);
    if (hint.isEmpty())
        return reason;
    QString sentence = reason.trimmed();
    while (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    return sentence + QStringLiteral(". ") + hint;
}

namespace {

// What the load tells apart in its error, so that the player is told what helps.
class TableMissing : public TableFileError {
public:
    using TableFileError::TableFileError;
};
class TableDamaged : public TableFileError {
public:
    using TableFileError::TableFileError;
};

// Into a QByteArray for the load, into Bytes for an edit: the file's bytes are copied once.
template <typename Buffer>
Buffer ReadTable(const QString& path)
{
    if (path.isEmpty())
        throw TableMissing(Reasons::tr("the file was not found in the game directory"));
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        if (!QFileInfo::exists(path))
            throw TableMissing(Reasons::tr("cannot open %1 for reading and writing: %2").arg(path, file.errorString()));
        throw TableFileError(WithWriteBlockedHint(
            Reasons::tr("cannot open %1 for reading and writing: %2").arg(path, file.errorString()), path));
    }
    const qint64 size = file.size();
    Buffer data;
    data.resize(static_cast<decltype(data.size())>(size));
    if (size > 0 && file.read(reinterpret_cast<char*>(data.data()), size) != size)
        throw TableFileError(Reasons::tr("cannot read %1: %2").arg(path, file.errorString()));
    return data;
}

} // namespace

QByteArray ReadTableFile(const QString& path)
{
    return ReadTable<QByteArray>(path);
}

formats::Bytes ReadTableBytes(const QString& path)
{
    return ReadTable<formats::Bytes>(path);
}

namespace {

// The readers round a size between whole records to a record count, as the game's tools do; but
// a record appended to such a file would land off the record grid, so the load refuses it.
void RequireWholeRecords(std::size_t size, std::size_t recordSize)
{
    if (size % recordSize != 0)
        throw TableDamaged(Reasons::tr("its size of %n bytes is not a whole number of %1-byte records; "
                                       "the file is cut short or damaged",
                                       nullptr, static_cast<int>(size))
                               .arg(recordSize));
}

// Runs one step of the load; any failure becomes the load's error, naming the step's table.
template <typename Step>
bool RunStep(Table table, const QString& path, const std::string& languageCode, LoadResult& result, Step&& step)
{
    using Fault = LoadError::Fault;
    const auto fail = [&](const QString& reason, Fault fault) {
        result.error = LoadError{table, TableFileName(table, languageCode), reason, fault, path};
    };
    try {
        step();
        return true;
    } catch (const TableMissing& error) {
        fail(error.reason(), Fault::Missing);
    } catch (const TableDamaged& error) {
        fail(error.reason(), Fault::Damaged);
    } catch (const TableFileError& error) {
        fail(error.reason(), Fault::Unreadable);
    } catch (const formats::FormatError& error) {
        fail(Words(error), Fault::Damaged);
    } catch (const std::exception& error) {
        fail(QString::fromLocal8Bit(error.what()), Fault::Unreadable);
    }
    return false;
}

// The steps of the load, one per table in the load's order. Each reads its table into `tables`
// and keeps the bytes it read in `files`.
using LoadedFiles = std::map<QString, QByteArray>;

// Returns the number of cars the encyclopedia lists, for the car index to match.
std::size_t LoadCarCyclopedia(GameTables& tables, LoadedFiles& files)
{
    const QString& path = tables.paths.carCyclopedia;
    const QByteArray data = ReadTableFile(path);
    tables.carCyclopediaSize = static_cast<std::size_t>(data.size());
    files[path] = data;
    const CarTable cyclopedia = ReadCarCyclopedia(SpanOf(data));
    RequireWholeRecords(tables.carCyclopediaSize, cyclopedia.recordSize);
    tables.carCyclopediaRecordSize = cyclopedia.recordSize;
    return cyclopedia.displayNames.size();
}

void LoadCarIndex(GameTables& tables, LoadedFiles& files, std::size_t cyclopediaCars)
{
    const QString& path = tables.paths.carIndex;
    const QByteArray& data = files[path] = ReadTableFile(path);
    tables.carIndexSize = static_cast<std::size_t>(data.size());
    CarTable index = ReadCarIndex(SpanOf(data));
    RequireWholeRecords(tables.carIndexSize, index.recordSize);
    // Record k of both tables is car k, and a new car's colour fields follow its car index part
    // inside the encyclopedia record.
    if (index.displayNames.size() != cyclopediaCars)
        throw TableDamaged(Reasons::tr("it lists %1 cars but carcyclopedia.def lists %2")
                               .arg(index.displayNames.size())
                               .arg(cyclopediaCars));
    if (index.recordSize + carcyclopedia::kExtensionSize > tables.carCyclopediaRecordSize)
        throw TableDamaged(Reasons::tr("its %1-byte records do not fit the %2-byte records of carcyclopedia.def")
                               .arg(index.recordSize)
                               .arg(tables.carCyclopediaRecordSize));
    tables.carIndexRecordSize = index.recordSize;
    tables.cars = std::move(index.displayNames);
    tables.carModels = std::move(index.modelNames);
}

void LoadTextDb(GameTables& tables, LoadedFiles& files)
{
    const QString& path = tables.paths.textDb;
    const QByteArray data = ReadTableFile(path);
    tables.textDbSize = static_cast<std::size_t>(data.size());
    files[path] = data;
    // The texts point into the file's bytes, which they keep (a QByteArray shares them).
    tables.texts = ReadTextDb(SpanOf(data), std::make_shared<const QByteArray>(data),
                              TableFileName(Table::TextDb, tables.languageCode));
}

void LoadVehicles(GameTables& tables, LoadedFiles& files)
{
    const QString& path = tables.paths.vehicles;
    const QByteArray data = ReadTableFile(path);
    tables.vehiclesSize = static_cast<std::size_t>(data.size());
    files[path] = data;
    // The list row count includes its header row, so the lookup also sees the closing record of
    // the car index.
    const std::size_t rowCount = tables.cars.size() + 1;
    std::vector<std::string> names;
    for (VehicleRecordInfo& record : ReadVehicleNames(SpanOf(data)).records)
        names.push_back(std::move(record.name));
    std::vector<std::string> displayNames =
        VehicleDisplayNames(SpanOf(files[tables.paths.carIndex]), tables.carIndexRecordSize, rowCount, names);
    for (std::size_t i = 0; i < names.size(); ++i)
        tables.vehicles.push_back({std::move(names[i]), std::move(displayNames[i])});
}

void LoadMenuDef(GameTables& tables, LoadedFiles& files)
{
    const QString& path = tables.paths.menuDef;
    const QByteArray& data = files[path] = ReadTableFile(path);
    tables.menuDefSize = static_cast<std::size_t>(data.size());
    ManufacturerMenu menu = ReadManufacturerMenu(SpanOf(data), tables.texts);
    tables.manufacturerItems = std::move(menu.items);
    tables.manufacturerList = std::move(menu.list);
}

void LoadManufacturerMenu(GameTables& tables, LoadedFiles& files)
{
    const QString& path = tables.paths.manufacturerMenu;
    const QByteArray data = ReadTableFile(path);
    tables.manufacturerMenuSize = static_cast<std::size_t>(data.size());
    files[path] = data;
    // Adding a manufacturer rewrites this file by its block count, so a file whose size does not
    // match that count is damaged; it fails here rather than in the edit.
    (void)MnuItemCount(SpanOf(data));
}

} // namespace

std::optional<formats::ByteSpan> LoadedContent::of(const QString& path) const
{
    const auto loaded = m_files.find(path);
    if (loaded == m_files.end())
        return std::nullopt;
    return SpanOf(loaded->second);
}

LoadResult LoadGameTables(const TablePaths& paths, const std::string& languageCode, bool manufacturerMenuPresent,
                          std::optional<formats::CodePage> codePage)
{
    LoadResult result;
    GameTables tables;
    tables.paths = paths;
    tables.languageCode = languageCode;
    tables.codePage = codePage.value_or(formats::EditionCodePage(languageCode));
    tables.manufacturerMenuPresent = manufacturerMenuPresent;
    std::size_t cyclopediaCars = 0;
    LoadedFiles& files = tables.loaded.m_files;
    const auto step = [&](Table table, const QString& path, auto&& body) {
        return RunStep(table, path, languageCode, result, body);
    };

    const bool loaded =
        step(Table::CarCyclopedia, paths.carCyclopedia, [&] { cyclopediaCars = LoadCarCyclopedia(tables, files); })
        && step(Table::CarIndex, paths.carIndex, [&] { LoadCarIndex(tables, files, cyclopediaCars); })
        && step(Table::TextDb, paths.textDb, [&] { LoadTextDb(tables, files); })
        && step(Table::Vehicles, paths.vehicles, [&] { LoadVehicles(tables, files); })
        && step(Table::MenuDef, paths.menuDef, [&] { LoadMenuDef(tables, files); })
        && (!manufacturerMenuPresent
            || step(Table::ManufacturerMenu, paths.manufacturerMenu, [&] { LoadManufacturerMenu(tables, files); }));

    if (loaded)
        result.tables = std::move(tables);
    return result;
}

} // namespace velmaro::game
