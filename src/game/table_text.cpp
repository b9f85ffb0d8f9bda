#include "table_text.h"

#include "formats/cp1252.h"

namespace velmaro::game {

std::optional<std::string> ToTableText(const QString& text)
{
    return formats::Utf8ToCp1252(text.toStdString());
}

QString FromTableText(std::string_view text)
{
    return QString::fromStdString(formats::Cp1252ToUtf8(text));
}

} // namespace velmaro::game
