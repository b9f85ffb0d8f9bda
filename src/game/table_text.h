#pragma once
// The tables' 8-bit texts, in the code page of the game's edition, as the program's strings, and
// back: the one place where Qt's strings meet the bytes the game stores.

#include "formats/code_page.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace velmaro::game {

using formats::CodePage;

// The bytes the tables store for `text`, or nothing when it holds a character that `codePage`
// cannot hold.
std::optional<std::string> ToTableText(const QString& text, CodePage codePage);

// A table's text for display. Every byte has a character, and NUL bytes are kept.
QString FromTableText(std::string_view text, CodePage codePage);

// "code page 1251", as the messages name it.
QString CodePageName(CodePage codePage);

} // namespace velmaro::game
