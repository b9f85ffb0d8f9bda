#pragma once
// The few things Velmaro asks of the operating system: the game's registry entry, file attributes
// and the system's language. Standard library only (no Qt), so that a Windows cross compiler can
// build and test this file alone.
//
// On Linux the game runs under Wine, so the registry lookup reads the `system.reg` file of a Wine
// prefix and turns the recorded Windows path into a path below that prefix. Those functions are
// plain text and file work and are built on every platform, which keeps them testable anywhere.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro::platform {

// The processing the game's `idir` registry value gets before it is used as a directory: every
// NUL byte becomes CR LF, then everything after the last backslash is cut. The result ends in a
// backslash, or is empty when the value holds none.
std::string ProcessRegistryGameDir(std::string_view rawValue);

// The game directory the game's installer recorded, as UTF-8 text ending in the platform's
// separator; empty when there is none. Windows: HKLM\Software\Illusion Softworks\Mafia, value
// `idir`, 32-bit registry view first. Elsewhere: the Wine prefixes of DefaultWinePrefixes().
std::string ReadRegistryGameDir();

// Clears read-only, hidden and system attributes so that a table can be replaced. Windows only;
// elsewhere there are no such attributes and nothing is done (permissions are left alone on
// purpose: the user set them). True when the attributes are normal afterwards.
// On Windows make `path` from wide or UTF-8 (char8_t) text, e.g. QString::toStdU16String(): a
// narrow std::string is read in the ANSI code page, which cannot name every folder.
bool SetFileAttributesNormal(const std::filesystem::path& path);

// Why a file that exists cannot be opened for writing, where the operating system can tell.
enum class WriteBlock {
    None,              // it can be written, or the reason is none of these
    InUse,             // another program holds it open without sharing (Windows: the game runs)
    ReadOnlyAttribute, // Windows: the read-only attribute is set
    AccessDenied,      // the user may not write it (Windows: a protected folder such as Program Files)
};
WriteBlock WhyNotWritable(const std::filesystem::path& path);

// Whether this Windows program runs under Wine (on Linux or macOS) rather than on Windows itself.
// False on every other system.
bool RunningUnderWine();

// The system's language as a Windows language id (1031 German, 1036 French, 1033 English, ...).
// Windows: the system default; elsewhere derived from the locale environment.
int SystemLanguageId();

// The Windows language id for a POSIX locale name such as "de_AT.UTF-8" or "fr_FR@euro": every
// German locale (de, de_DE, de_AT, de_CH, ...) gives 1031 (German, Germany), every French one 1036
// (French, France); other languages, "C" and "POSIX" give 1033 (US English).
int LanguageIdFromLocaleName(std::string_view localeName);

// Reads one environment variable; nothing when it is not set. Lets tests supply their own.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The environment of this process.
Environment ProcessEnvironment();

// The language id of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
int LanguageIdFromEnvironment(const Environment& environment);

// ---- Wine ----------------------------------------------------------------------------------

// The registry keys (below HKEY_LOCAL_MACHINE) where the game's installer leaves its directory,
// in lookup order: where a 64-bit system keeps a 32-bit program's key, then the plain key.
inline constexpr std::string_view kGameKey32BitView = "Software\\Wow6432Node\\Illusion Softworks\\Mafia";
inline constexpr std::string_view kGameKey = "Software\\Illusion Softworks\\Mafia";
inline constexpr std::string_view kGameDirValueName = "idir";

// The bytes of a binary (`hex:`) value in the text of a Wine registry file such as `system.reg`.
// `keyPath` is written with single backslashes; key and value names are compared ignoring ASCII
// letter case. Values of any other type and empty values count as absent.
std::optional<std::string> FindWineRegistryBinaryValue(std::string_view registryText, std::string_view keyPath,
                                                       std::string_view valueName);

// The Linux folder a Wine prefix shows as the Windows directory `windowsDir` (8-bit text in code
// page 1252, e.g. "C:\Games\Mafia\"), through the prefix's `dosdevices` folder (or `drive_c` when
// a prefix has none). Folder names are matched ignoring ASCII letter case, as Windows would. The
// result is UTF-8 and ends in '/'; nothing when the folder does not exist or the path is not an
// absolute drive path. A ".." in the path is refused rather than followed: below a drive's
// symbolic link it would lead somewhere Windows would not go.
std::optional<std::string> WinePathForWindowsDir(const std::filesystem::path& prefix, std::string_view windowsDir);

// The Wine prefixes to look in, in order: $WINEPREFIX, ~/.wine, then Steam's Proton prefixes
// (~/.steam/steam/steamapps/compatdata/*/pfx, ~/.local/share/Steam/steamapps/compatdata/*/pfx,
// each sorted by name). Proton prefixes are listed only when they exist, and a folder reached
// twice through Steam's usual symbolic link is listed once.
std::vector<std::filesystem::path> DefaultWinePrefixes(const Environment& environment);

// The registry lookup over the given Wine prefixes: the first prefix whose `system.reg` names a
// folder that exists wins (32-bit key first within a prefix). Empty when none does.
std::string ReadRegistryGameDir(const std::vector<std::filesystem::path>& winePrefixes);

} // namespace velmaro::platform
