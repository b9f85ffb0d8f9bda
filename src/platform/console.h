#pragma once
// The standard streams: standard library and the operating system only (no Qt).

#include <cstdio>
#include <string_view>

namespace velmaro::platform {

// Windows: when `stream` is a console, writes the UTF-8 text to it as UTF-16, which a console
// shows whole whatever its code page, and returns true. False when `stream` is a file or a pipe
// (which take the UTF-8 bytes as they are), and on every other system.
bool WriteToConsole(std::FILE* stream, std::string_view utf8);

// Windows: the standard output and error streams pass their bytes through unchanged (no CR added
// before LF), so that a pipe or a file gets the same bytes on every system. Elsewhere nothing.
void UseBinaryStandardStreams();

} // namespace velmaro::platform
