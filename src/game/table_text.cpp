/*
 * Converts between Qt strings and the tables' code-page bytes by way of UTF-8, and names a code
 * page by its number for the messages.
 */
#include "table_text.h"

#include "reasons.h"

namespace velmaro::game {

std::optional<std::string> ToTableText(const QString& text, CodePage codePage)
{
    return formats::FromUtf8(text.toStdString(), codePage);
}

QString FromTableText(std::string_view text, CodePage codePage)
{
    return QString::fromStdString(formats::ToUtf8(text, codePage));
}

QString CodePageName(CodePage codePage)
{
    return Reasons::tr("code page %1").arg(formats::Number(codePage));
}

} // namespace velmaro::game
