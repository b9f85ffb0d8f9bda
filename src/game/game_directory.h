#pragma once
// The game directory: the check that runs whenever the directory field changes. It reads the
// game's language code from tables/version.txt, tests which tables exist and, when the five the
// load needs are there, records their paths and enables the load.

#include "table_paths.h"

#include "formats/code_page.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmaro::game {

inline constexpr std::size_t kTableCount = 6;

// Which tables the last check found, in the order it tests them.
struct TablePresence {
    bool carCyclopedia = false;
    bool carIndex = false;
    bool textDb = false;
    bool vehicles = false;
    bool menuDef = false;
    bool manufacturerMenu = false; // not needed for the load; those who use the menu skip it

    // The five tables the load needs.
    bool requiredPresent() const;
    std::array<bool, kTableCount> inCheckOrder() const;
};

// One line of the check as the command line lists it.
struct TableCheck {
    QString relativePath; // "tables/carindex.def": the names the game uses, '/' between folders
    bool present = false;
    bool required = true;
};

// The text database's file name for a language code (the 8-bit bytes of version.txt's first
// line, code page 1252): "textdb_" + code + ".def". Nothing when the code would make the name do
// more than name a file in the tables folder: a '/', '\' or ':', a control character (NUL
// included), or a code of "." or "..".
std::optional<QString> TextDbFileName(std::string_view languageCode);

// The language code a tables/version.txt names: its first line as 8-bit bytes, untrimmed (without
// the line end). Nothing when `path` is no regular file or cannot be read.
std::optional<std::string> ReadLanguageCode(const QString& path);

// `base` followed by `relativeParts` (single names, no separators). On Windows a plain join. On
// Linux each part is looked up on disk as Windows would: the exact spelling if it exists, else
// the first entry (by name) whose name matches ignoring letter case, since unpacked game folders
// often say TABLES or CarIndex.DEF. From the first part that is not there on, the rest is
// appended as given, so a new file lands in the folder as it is spelled on disk.
QString ResolvePathIgnoringCase(const QString& base, const QStringList& relativeParts);
// ResolvePathIgnoringCase(folder, {name}) for each of `names`, the folder listed at most once.
QStringList ResolveNamesIgnoringCase(const QString& folder, const QStringList& names);

class GameDirectory {
public:
    // Runs the check for the directory field's text and returns the text the field should show
    // (with the platform's separator at the end). Only what the check finds changes: when
    // version.txt is missing or unreadable, just the load is disabled; when a needed table is
    // missing, the flags change and the load is disabled, but the paths keep the values of the
    // last directory that passed. An empty text only disables the load.
    QString check(const QString& fieldText);

    // Whether `dir` + "tables" is a folder (any letter case on Linux). Start-up uses the registry's
    // directory only then.
    static bool HasTablesFolder(const QString& dir);

    // The game directory a player probably meant by `chosen` when it is not one itself: the
    // nearest folder at most three levels above `chosen` that has a tables folder.
    // That catches the tables folder itself, a file or folder inside it, and a file of the game
    // directory (Game.exe). Nothing when `chosen` does not exist or is a game directory.
    static std::optional<QString> SuggestedGameDir(const QString& chosen);

    // The six tables' paths relative to the game directory as the user reads them, in check order.
    static std::array<QString, kTableCount> RelativeTablePaths(std::string_view languageCode);

    // The relative paths with the flags of the last check.
    std::array<TableCheck, kTableCount> tableChecks() const;

    const QString& gameDir() const { return m_gameDir; }
    const QString& versionPath() const { return m_versionPath; }
    // version.txt's first line as 8-bit bytes, untrimmed.
    const std::string& languageCode() const { return m_languageCode; }
    // The code page of the edition that language code names.
    formats::CodePage codePage() const { return formats::EditionCodePage(m_languageCode); }
    const TablePresence& presence() const { return m_presence; }
    const TablePaths& paths() const { return m_paths; }
    // The enabled state of the load button.
    bool loadEnabled() const { return m_loadEnabled; }

private:
    QString m_gameDir;
    QString m_versionPath;
    std::string m_languageCode;
    TablePresence m_presence;
    TablePaths m_paths;
    bool m_loadEnabled = false;
};

} // namespace velmaro::game
