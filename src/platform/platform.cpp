#include "platform.h"

#include "formats/cp1252.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace velmaro::platform {

namespace {

namespace fs = std::filesystem;

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string_view TrimBlanksLeft(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimBlanks(std::string_view text)
{
    text = TrimBlanksLeft(text);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<unsigned> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    const char lower = AsciiLower(c);
    if (lower >= 'a' && lower <= 'f')
        return static_cast<unsigned>(lower - 'a' + 10);
    return std::nullopt;
}

// std::filesystem takes and gives UTF-8 only through char8_t strings.
fs::path PathFromUtf8(std::string_view text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8FromPath(const fs::path& path)
{
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}


// The folder in `dir` named `name`: the exact spelling if it exists, otherwise the first folder
// (by name) whose name matches ignoring ASCII letter case, as Windows would find it.
std::optional<fs::path> FindFolderIgnoringCase(const fs::path& dir, std::string_view name)
{
    std::error_code error;
    const fs::path exact = dir / PathFromUtf8(name);
    if (fs::is_directory(exact, error))
        return exact;

    std::vector<fs::path> matches;
    fs::directory_iterator it(dir, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::path& candidate = it->path();
        if (!EqualIgnoringAsciiCase(Utf8FromPath(candidate.filename()), name))
            continue;
        std::error_code typeError;
        if (fs::is_directory(candidate, typeError))
            matches.push_back(candidate);
    }
    if (matches.empty())
        return std::nullopt;
    return *std::min_element(matches.begin(), matches.end());
}

// The folder that drive `letter` (lower case) of a Wine prefix stands for.
std::optional<fs::path> WineDriveRoot(const fs::path& prefix, char letter)
{
    std::error_code error;
    const fs::path dosdevices = prefix / "dosdevices";
    fs::path root;
    if (fs::is_directory(dosdevices, error)) {
        const auto drive = FindFolderIgnoringCase(dosdevices, std::string{letter, ':'});
        if (!drive)
            return std::nullopt;
        root = *drive;
    } else if (letter == 'c') {
        // Very old prefixes, and prefixes copied without their symbolic links.
        root = prefix / "drive_c";
    } else {
        return std::nullopt;
    }
    fs::path resolved = fs::canonical(root, error);
    if (error || !fs::is_directory(resolved, error))
        return std::nullopt;
    return resolved;
}

// Wine writes key and value names with escapes: a backslash before a backslash and before the
// character that would end the name, C escapes for some control characters, and "\x" with up to
// four hex digits for characters outside ASCII. The names looked for here are plain ASCII, so a
// character outside ASCII only needs to compare unequal; it becomes a NUL.
struct EscapedName {
    std::string name;
    std::size_t end = 0; // position after the closing character
};

std::optional<EscapedName> ReadEscapedName(std::string_view line, std::size_t pos, char closing)
{
    std::string name;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == closing)
            return EscapedName{std::move(name), pos};
        if (c != '\\') {
            name += c;
            continue;
        }
        if (pos >= line.size())
            return std::nullopt;
        const char escaped = line[pos++];
        if (escaped == 'x') {
            unsigned value = 0;
            int digits = 0;
            for (; digits < 4 && pos < line.size(); ++digits, ++pos) {
                const auto digit = HexDigit(line[pos]);
                if (!digit)
                    break;
                value = value * 16 + *digit;
            }
            if (digits == 0)
                return std::nullopt;
            name += value < 0x80 ? static_cast<char>(value) : '\0';
            continue;
        }
        static constexpr std::string_view kLetters = "abtnvfre";
        static constexpr std::string_view kControls = "\a\b\t\n\v\f\r\x1b";
        const auto letter = kLetters.find(escaped);
        name += letter == std::string_view::npos ? escaped : kControls[letter];
    }
    return std::nullopt;
}

// "hex:43,3a,5c" → the bytes; nothing for any other type or malformed data.
std::optional<std::string> ParseBinaryData(std::string_view data)
{
    constexpr std::string_view kBinaryType = "hex:";
    if (data.size() < kBinaryType.size()
        || !EqualIgnoringAsciiCase(data.substr(0, kBinaryType.size()), kBinaryType))
        return std::nullopt;
    data.remove_prefix(kBinaryType.size());

    std::string bytes;
    while (!TrimBlanks(data).empty()) {
        const auto comma = data.find(',');
        const std::string_view item = TrimBlanks(data.substr(0, comma));
        data = comma == std::string_view::npos ? std::string_view{} : data.substr(comma + 1);
        if (item.empty() || item.size() > 2)
            return std::nullopt;
        unsigned value = 0;
        for (const char c : item) {
            const auto digit = HexDigit(c);
            if (!digit)
                return std::nullopt;
            value = value * 16 + *digit;
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::optional<std::string> ReadWholeFile(const fs::path& path)
{
    // A FIFO or device under that name would block or never end.
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return std::move(content).str();
}

constexpr int kUsEnglish = 1033;
constexpr int kGermanyGerman = 1031;
constexpr int kFranceFrench = 1036;

#ifdef _WIN32

std::string WideToUtf8(std::wstring_view wide)
{
    if (wide.empty() || wide.size() > static_cast<std::size_t>(INT_MAX / 4))
        return {};
    const int length = static_cast<int>(wide.size());
    const int utf8Length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (utf8Length <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), utf8Length, nullptr,
                            nullptr)
        != utf8Length)
        return {};
    return utf8;
}

// The registry value's text is in the system's 8-bit code page; Velmaro passes UTF-8 around.
std::string AnsiToUtf8(std::string_view text)
{
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX / 4))
        return {};
    const int length = static_cast<int>(text.size());
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (wideLength <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), wideLength) != wideLength)
        return {};
    return WideToUtf8(wide);
}

// The raw bytes of `idir` in one registry view. The key is opened for reading only; a value of
// another type than binary, and an empty one, is treated as absent.
std::optional<std::string> ReadGameDirValue(REGSAM view)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Illusion Softworks\\Mafia", 0,
                      KEY_QUERY_VALUE | view, &key)
        != ERROR_SUCCESS)
        return std::nullopt;

    std::optional<std::string> result;
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, L"idir", nullptr, &type, nullptr, &size);
    // The value can grow between asking for its size and reading it: then ask again.
    for (int attempt = 0; attempt < 3 && status == ERROR_SUCCESS && type == REG_BINARY && size > 0;
         ++attempt) {
        std::string data(size, '\0');
        DWORD read = size;
        status = RegQueryValueExW(key, L"idir", nullptr, &type,
                                  reinterpret_cast<LPBYTE>(data.data()), &read);
        if (status == ERROR_SUCCESS) {
            if (type == REG_BINARY && read > 0) {
                data.resize(read);
                result = std::move(data);
            }
            break;
        }
        if (status == ERROR_MORE_DATA) {
            size = read;
            status = ERROR_SUCCESS;
        }
    }
    RegCloseKey(key);
    return result;
}

#endif

} // namespace

std::string ProcessRegistryGameDir(std::string_view rawValue)
{
    std::string text;
    text.reserve(rawValue.size() + 8);
    for (const char c : rawValue) {
        if (c == '\0')
            text += "\r\n";
        else
            text += c;
    }
    const auto lastBackslash = text.rfind('\\');
    if (lastBackslash == std::string::npos)
        return {};
    text.resize(lastBackslash + 1);
    return text;
}

std::optional<std::string> FindWineRegistryBinaryValue(std::string_view registryText,
                                                       std::string_view keyPath,
                                                       std::string_view valueName)
{
    bool inKey = false;
    while (!registryText.empty()) {
        const auto lineEnd = registryText.find('\n');
        std::string_view line = registryText.substr(0, lineEnd);
        registryText = lineEnd == std::string_view::npos ? std::string_view{}
                                                         : registryText.substr(lineEnd + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = TrimBlanksLeft(line);

        if (!line.empty() && line.front() == '[') {
            // "[Software\\Illusion Softworks\\Mafia] 1700000000": the number is a timestamp.
            const auto key = ReadEscapedName(line, 1, ']');
            inKey = key && EqualIgnoringAsciiCase(key->name, keyPath);
            continue;
        }
        if (!inKey || line.empty() || line.front() != '"')
            continue;

        const auto name = ReadEscapedName(line, 1, '"');
        if (!name || name->end >= line.size() || line[name->end] != '='
            || !EqualIgnoringAsciiCase(name->name, valueName))
            continue;

        // Long binary values go on over several lines, each but the last ending in a backslash.
        std::string data(line.substr(name->end + 1));
        while (!data.empty() && data.back() == '\\' && !registryText.empty()) {
            data.pop_back();
            const auto nextEnd = registryText.find('\n');
            std::string_view next = registryText.substr(0, nextEnd);
            registryText = nextEnd == std::string_view::npos ? std::string_view{}
                                                             : registryText.substr(nextEnd + 1);
            if (!next.empty() && next.back() == '\r')
                next.remove_suffix(1);
            data += TrimBlanksLeft(next);
        }
        auto bytes = ParseBinaryData(data);
        if (!bytes || bytes->empty())
            return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

std::optional<std::string> WinePathForWindowsDir(const std::filesystem::path& prefix,
                                                 std::string_view windowsDir)
{
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    // Only "X:\...": a path relative to a drive's current folder or a network path has no
    // fixed place in a prefix.
    if (windowsDir.size() < 3 || windowsDir[1] != ':' || !isSeparator(windowsDir[2]))
        return std::nullopt;
    const char letter = AsciiLower(windowsDir[0]);
    if (letter < 'a' || letter > 'z')
        return std::nullopt;

    auto current = WineDriveRoot(prefix, letter);
    if (!current)
        return std::nullopt;

    std::string_view rest = windowsDir.substr(3);
    while (!rest.empty()) {
        const auto separator = std::find_if(rest.begin(), rest.end(), isSeparator);
        const std::string_view part(rest.begin(), separator);
        rest = separator == rest.end() ? std::string_view{} : rest.substr(part.size() + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
            return std::nullopt;
        current = FindFolderIgnoringCase(*current, formats::Cp1252ToUtf8(part));
        if (!current)
            return std::nullopt;
    }

    std::string result = Utf8FromPath(*current);
    if (result.empty() || result.back() != '/')
        result += '/';
    return result;
}

Environment ProcessEnvironment()
{
#ifdef _WIN32
    // The wide environment, so that values outside the ANSI code page arrive intact as UTF-8.
    return [](std::string_view name) -> std::optional<std::string> {
        const std::wstring wideName(name.begin(), name.end()); // variable names are ASCII
        std::wstring value(256, L'\0');
        for (;;) {
            SetLastError(ERROR_SUCCESS);
            const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(),
                                                         static_cast<DWORD>(value.size()));
            if (length == 0) {
                if (GetLastError() == ERROR_ENVVAR_NOT_FOUND)
                    return std::nullopt;
                return std::string();
            }
            if (length < value.size()) {
                value.resize(length);
                return WideToUtf8(value);
            }
            value.resize(length); // the size needed, terminating NUL included
        }
    };
#else
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    };
#endif
}

std::vector<std::filesystem::path> DefaultWinePrefixes(const Environment& environment)
{
    std::vector<fs::path> prefixes;
    if (const auto winePrefix = environment("WINEPREFIX"); winePrefix && !winePrefix->empty())
        prefixes.push_back(PathFromUtf8(*winePrefix));

    const auto home = environment("HOME");
    if (!home || home->empty())
        return prefixes;
    const fs::path homeDir = PathFromUtf8(*home);
    prefixes.push_back(homeDir / ".wine");

    // ~/.steam/steam is usually a symbolic link to ~/.local/share/Steam.
    std::vector<fs::path> seenLibraries;
    for (const fs::path& steam :
         {homeDir / ".steam" / "steam", homeDir / ".local" / "share" / "Steam"}) {
        const fs::path compatdata = steam / "steamapps" / "compatdata";
        std::error_code error;
        const fs::path library = fs::canonical(compatdata, error);
        if (error || std::count(seenLibraries.begin(), seenLibraries.end(), library) > 0)
            continue;
        seenLibraries.push_back(library);

        std::vector<fs::path> found;
        fs::directory_iterator it(compatdata, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            const fs::path pfx = it->path() / "pfx";
            std::error_code typeError;
            if (fs::is_directory(pfx, typeError))
                found.push_back(pfx);
        }
        std::sort(found.begin(), found.end());
        prefixes.insert(prefixes.end(), found.begin(), found.end());
    }
    return prefixes;
}

std::string ReadRegistryGameDir(const std::vector<std::filesystem::path>& winePrefixes)
{
    for (const auto& prefix : winePrefixes) {
        const auto registry = ReadWholeFile(prefix / "system.reg");
        if (!registry)
            continue;
        for (const std::string_view key : {kGameKey32BitView, kGameKey}) {
            const auto value = FindWineRegistryBinaryValue(*registry, key, kGameDirValueName);
            if (!value)
                continue;
            const std::string windowsDir = ProcessRegistryGameDir(*value);
            if (windowsDir.empty())
                continue;
            if (auto dir = WinePathForWindowsDir(prefix, windowsDir))
                return *std::move(dir);
        }
    }
    return {};
}

int LanguageIdFromLocaleName(std::string_view localeName)
{
    // "de_AT.UTF-8", "fr_CA@euro", "de": the language decides, whatever the region. A German or
    // French speaker reads German or French best, so every German locale starts in German and every
    // French one in French; the window takes the ids of Germany and France for them.
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    const std::string_view language = localeName.substr(0, localeName.find('_'));
    if (EqualIgnoringAsciiCase(language, "de"))
        return kGermanyGerman;
    if (EqualIgnoringAsciiCase(language, "fr"))
        return kFranceFrench;
    return kUsEnglish;
}

int LanguageIdFromEnvironment(const Environment& environment)
{
    for (const std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = environment(variable); value && !value->empty())
            return LanguageIdFromLocaleName(*value);
    }
    return kUsEnglish;
}

#ifdef _WIN32

std::string ReadRegistryGameDir()
{
    // The game is a 32-bit program: its installer wrote to the 32-bit view.
    for (const REGSAM view : {REGSAM{KEY_WOW64_32KEY}, REGSAM{KEY_WOW64_64KEY}}) {
        const auto value = ReadGameDirValue(view);
        if (!value)
            continue;
        const std::string dir = ProcessRegistryGameDir(*value);
        if (!dir.empty())
            return AnsiToUtf8(dir);
    }
    return {};
}

bool SetFileAttributesNormal(const std::filesystem::path& path)
{
    return SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL) != 0;
}

bool RunningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

WriteBlock WhyNotWritable(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return WriteBlock::None;
    // The access an edit needs: read, write, and replace or delete. Sharing everything, so only
    // another program's refusal to share conflicts.
    // A folder: the right to make files in it.
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    HANDLE file = CreateFileW(path.c_str(), folder ? FILE_ADD_FILE : GENERIC_READ | GENERIC_WRITE | DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              folder ? FILE_FLAG_BACKUP_SEMANTICS : 0,
                              nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return WriteBlock::None;
    }
    switch (GetLastError()) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return WriteBlock::InUse;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? WriteBlock::ReadOnlyAttribute : WriteBlock::AccessDenied;
    default:
        return WriteBlock::None;
    }
}

int SystemLanguageId()
{
    return static_cast<int>(GetSystemDefaultLangID());
}

#else

std::string ReadRegistryGameDir()
{
    return ReadRegistryGameDir(DefaultWinePrefixes(ProcessEnvironment()));
}

bool SetFileAttributesNormal([[maybe_unused]] const std::filesystem::path& path)
{
    return true;
}

bool RunningUnderWine()
{
    return false;
}

WriteBlock WhyNotWritable(const std::filesystem::path& path)
{
    if (::access(path.c_str(), F_OK) != 0 || ::access(path.c_str(), W_OK) == 0)
        return WriteBlock::None;
    return errno == EACCES || errno == EROFS || errno == EPERM ? WriteBlock::AccessDenied : WriteBlock::None;
}

int SystemLanguageId()
{
    return LanguageIdFromEnvironment(ProcessEnvironment());
}

#endif

} // namespace velmaro::platform
