#pragma once
// What a load of the game's tables leaves behind, and the load itself.

#include "formats/bytes.h"
#include "formats/code_page.h"
#include "formats/textdb.h"
#include "game/failure.h"
#include "game/table_paths.h"

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <map>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmaro::game {

// The tables in the order the load reads them.
enum class Table { CarCyclopedia, CarIndex, TextDb, Vehicles, MenuDef, ManufacturerMenu };

// The file name the load names in its error message: carindex.def, textdb_XX.def, ...
std::string TableFileName(Table table, const std::string& languageCode);

struct VehicleEntry {
    std::string name;        // the vehicle's own name, as its record holds it
    std::string displayName; // the name of the car that uses it, or the vehicle's name
};

struct LoadResult;
struct TablePaths;
LoadResult LoadGameTables(const TablePaths& paths, const std::string& languageCode, bool manufacturerMenuPresent,
                          std::optional<formats::CodePage> codePage = std::nullopt);

// The tables' bytes as the load read them, by path: the load's own buffers, kept rather than
// copied, so that an edit can tell whether a table changed since.
class LoadedContent {
public:
    // What the table at `path` held when it was loaded; nothing for a path the load did not read.
    std::optional<formats::ByteSpan> of(const QString& path) const;

private:
    friend LoadResult LoadGameTables(const TablePaths&, const std::string&, bool, std::optional<formats::CodePage>);
    std::map<QString, QByteArray> m_files;
};

// All texts are the game's 8-bit bytes, in `codePage`.
struct GameTables {
    TablePaths paths; // where these tables were read from; edits write to the same files
    std::string languageCode;
    // The code page of the tables' texts: the edition's (formats::EditionCodePage), unless the
    // player chose another.
    formats::CodePage codePage = formats::CodePage::Windows1252;
    bool manufacturerMenuPresent = false;

    std::vector<std::string> cars;      // display names; car number k is cars[k - 1]
    std::vector<std::string> carModels; // the model file name of car number k is carModels[k - 1]
    formats::TextTable texts;
    std::vector<VehicleEntry> vehicles;
    std::vector<std::string> manufacturerItems; // the manufacturer choice
    std::vector<std::string> manufacturerList;  // one name per menu entry, empty when unnamed

    std::size_t carCyclopediaSize = 0;
    std::size_t carIndexSize = 0;
    std::size_t textDbSize = 0;
    std::size_t vehiclesSize = 0;
    std::size_t menuDefSize = 0;
    std::size_t manufacturerMenuSize = 0;
    std::size_t carCyclopediaRecordSize = 0;
    std::size_t carIndexRecordSize = 0;
    LoadedContent loaded;

    // What the table at `path` held when it was loaded, when these tables hold it: an edit
    // refuses tables that changed since, whatever their size.
    std::optional<formats::ByteSpan> loadedContent(const QString& path) const { return loaded.of(path); }
};

struct LoadError {
    enum class Fault {
        Unreadable, // the file could not be opened or read
        Missing,    // the file is not there
        Damaged,    // its content is not what its format requires, or does not match the other tables
    };
    Table table = Table::CarCyclopedia;
    std::string fileName; // as the error message names it
    QString reason;       // what went wrong, for the details of the message
    Fault fault = Fault::Unreadable;
    QString path; // the table's full path; empty when the directory check found none
};

struct LoadResult {
    std::optional<GameTables> tables;
    std::optional<LoadError> error;
};

// Reads every table in the game's fixed order; the first one that cannot be opened for reading
// and writing, or cannot be read as its format requires, ends the load with its error. The texts
// are taken to be in `codePage`; without one, in the code page of the edition `languageCode` names.
LoadResult LoadGameTables(const TablePaths& paths, const std::string& languageCode, bool manufacturerMenuPresent,
                          std::optional<formats::CodePage> codePage);

// Reads a table file whole. Like every table access it opens the file for reading and writing,
// so a table that cannot be written fails here already. Throws TableFileError.
QByteArray ReadTableFile(const QString& path);
// The same for an edit.
formats::Bytes ReadTableBytes(const QString& path);

// The bytes of a file read by ReadTableFile, for the table readers.
formats::ByteSpan SpanOf(const QByteArray& data);
formats::Bytes ToBytes(const QByteArray& data);

// The path as the operating system's file functions take it (wide on Windows, so that every
// folder name works).
std::filesystem::path FileSystemPath(const QString& path);

// Why the file `path` (or, when it does not exist, its folder) cannot be written, as a sentence
// that tells the player what to do: close the game that holds it, clear its read-only attribute,
// or run Velmaro with the rights the game's folder needs. Empty when the system gives none of
// these reasons.
QString WriteBlockedHint(const QString& path);

// `reason` followed by the hint for `path`, when there is one.
QString WithWriteBlockedHint(const QString& reason, const QString& path);

// What a player whose game lies in a folder they may not write to can do.
QString ProtectedFolderAdvice();

} // namespace velmaro::game
