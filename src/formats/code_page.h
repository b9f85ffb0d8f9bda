#pragma once
// Conversion between the game's 8-bit texts and UTF-8. Each language edition of the game stores
// its texts in the Windows code page of its language: 1250 (Central European), 1251 (Cyrillic) or
// 1252 (Western European).

#include <optional>
#include <string>
#include <string_view>

namespace velmaro::formats {

enum class CodePage { Windows1250 = 1250, Windows1251 = 1251, Windows1252 = 1252 };

// 1250, 1251 or 1252.
int Number(CodePage codePage);

// The code page numbered `number`; nothing for a number that is none of the three.
std::optional<CodePage> CodePageOfNumber(int number);

// The code page of the game edition whose version.txt names `languageCode` (compared without
// regard to ASCII letter case): 1250 for cz, cs, pl, hu, sk, sl, hr, ro; 1251 for ru, ua, uk, bg,
// be, by, sr, mk; 1252 for every other code.
CodePage EditionCodePage(std::string_view languageCode);

// Every byte has a character: a byte the code page leaves undefined (in 1252: 0x81, 0x8D, 0x8F,
// 0x90, 0x9D) becomes the character of the same number (U+0081, ...), as Windows shows it. NUL
// bytes are kept.
std::string ToUtf8(std::string_view text, CodePage codePage);

// The code page's bytes of a UTF-8 text, or nothing when the text is not valid UTF-8 or holds a
// character that the code page cannot hold. The undefined bytes' characters map back to them.
std::optional<std::string> FromUtf8(std::string_view text, CodePage codePage);

// Code page 1252, in which the game's installer writes its folder to the registry.
inline std::string Cp1252ToUtf8(std::string_view text)
{
    return ToUtf8(text, CodePage::Windows1252);
}

inline std::optional<std::string> Utf8ToCp1252(std::string_view text)
{
    return FromUtf8(text, CodePage::Windows1252);
}

} // namespace velmaro::formats
