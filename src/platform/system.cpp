// The system's language and what the system says about a file: its attributes, why it cannot be
// written, whether Windows is really Wine.

#include "platform.h"

#include "formats/bytes.h"

#ifdef _WIN32
#include "windows_api.h"
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace velmaro::platform {

namespace {

constexpr int kUsEnglish = 1033;
constexpr int kGermanyGerman = 1031;
constexpr int kFranceFrench = 1036;

} // namespace

int LanguageIdFromLocaleName(std::string_view localeName)
{
    // "de_AT.UTF-8", "fr_CA@euro", "de": the language decides, whatever the region. A German or
    // French speaker reads German or French best, so every German locale starts in German and every
    // French one in French; the window takes the ids of Germany and France for them.
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    const std::string_view language = localeName.substr(0, localeName.find('_'));
    if (formats::EqualsIgnoringAsciiCase(language, "de"))
        return kGermanyGerman;
    if (formats::EqualsIgnoringAsciiCase(language, "fr"))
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
                              folder ? FILE_FLAG_BACKUP_SEMANTICS : 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return WriteBlock::None;
    }
    switch (GetLastError()) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return WriteBlock::InUse;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? WriteBlock::ReadOnlyAttribute : WriteBlock::AccessDenied;
    default: return WriteBlock::None;
    }
}

int SystemLanguageId()
{
    return static_cast<int>(GetSystemDefaultLangID());
}

#else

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
