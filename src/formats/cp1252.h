#pragma once
// Conversion between the game's 8-bit texts (Windows code page 1252) and UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace velmaro::formats {

// Every byte has a character: the five bytes that code page 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows
// shows them. NUL bytes are kept.
std::string Cp1252ToUtf8(std::string_view text);

// The code page 1252 bytes of a UTF-8 text, or nothing when the text is not valid UTF-8 or holds
// a character that code page 1252 cannot hold. The five undefined bytes map back to themselves.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

} // namespace velmaro::formats
