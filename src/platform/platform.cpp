#include "platform.h"

#include "formats/bytes.h"
#include "formats/code_page.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "windows_api.h"

namespace velmaro::platform {

namespace {

namespace fs = std::filesystem;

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
        if (!formats::EqualsIgnoringAsciiCase(Utf8FromPath(candidate.filename()), name))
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

#ifdef _WIN32

std::string WideToUtf8(std::wstring_view wide)
{
    if (wide.empty() || wide.size() > static_cast<std::size_t>(INT_MAX / 4))
        return {};
    const int length = static_cast<int>(wide.size());
    const int utf8Length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (utf8Length <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), utf8Length, nullptr, nullptr) != utf8Length)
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
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Illusion Softworks\\Mafia", 0, KEY_QUERY_VALUE | view, &key)
        != ERROR_SUCCESS)
        return std::nullopt;

    std::optional<std::string> result;
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, L"idir", nullptr, &type, nullptr, &size);
    // The value can grow between asking for its size and reading it: then ask again.
    for (int attempt = 0; attempt < 3 && status == ERROR_SUCCESS && type == REG_BINARY && size > 0; ++attempt) {
        std::string data(size, '\0');
        DWORD read = size;
        status = RegQueryValueExW(key, L"idir", nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &read);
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

std::optional<std::string> WinePathForWindowsDir(const std::filesystem::path& prefix, std::string_view windowsDir)
{
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    // Only "X:\...": a path relative to a drive's current folder or a network path has no
    // fixed place in a prefix.
    if (windowsDir.size() < 3 || windowsDir[1] != ':' || !isSeparator(windowsDir[2]))
        return std::nullopt;
    const char letter = formats::AsciiLower(windowsDir.substr(0, 1)).front();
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
            const DWORD length =
                GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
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
    for (const fs::path& steam : {homeDir / ".steam" / "steam", homeDir / ".local" / "share" / "Steam"}) {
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

#else

std::string ReadRegistryGameDir()
{
    return ReadRegistryGameDir(DefaultWinePrefixes(ProcessEnvironment()));
}

#endif

} // namespace velmaro::platform
