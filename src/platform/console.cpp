/*
 * On Windows, writes UTF-8 text to a console as UTF-16 through WriteConsoleW and switches the
 * standard output and error streams to binary mode; elsewhere both functions do nothing.
 */
#include "console.h"

#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include "windows_api.h"
#endif

namespace velmaro::platform {

#ifdef _WIN32

bool WriteToConsole(std::FILE* stream, std::string_view utf8)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, and false tells the caller to write the bytes
    // itself.
    if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0)
        return false;
    if (utf8.empty())
        return true;
    const int size = static_cast<int>(utf8.size());
    // The first call only measures the UTF-16 length; the second converts into a buffer of that
    // size.
    const int wideSize = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wideSize);
    // Text already buffered by stdio goes out first, so it keeps its place before this direct
    // write.
    std::fflush(stream);
    DWORD written = 0;
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return true;
}

void UseBinaryStandardStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

#else

bool WriteToConsole(std::FILE*, std::string_view)
{
    return false;
}

void UseBinaryStandardStreams() {}

#endif

} // namespace velmaro::platform
