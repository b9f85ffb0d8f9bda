#pragma once
// The tables' 8-bit texts (Windows code page 1252) as the program's strings, and back: the one
// place where Qt's strings meet the bytes the game stores.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace velmaro::game {

// The bytes the tables store for `text`, or nothing when it holds a character that code page 1252
// cannot hold.
std::optional<std::string> ToTableText(const QString& text);

// A table's text for display. Every byte has a character, and NUL bytes are kept.
QString FromTableText(std::string_view text);

} // namespace velmaro::game
