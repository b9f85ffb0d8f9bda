/*
 * Checks and converts field texts through the code page 1252 conversions of formats. A text that
 * does not convert is Invalid, and ToCp1252 falls back to converting it one character at a time.
 */
#include "text_validators.h"

#include "formats/cp1252.h"

#include <string>

namespace velmaro::app {

QValidator::State Cp1252Validator::validate(QString& input, int& /*position*/) const
{
    return formats::Utf8ToCp1252(input.toStdString()) ? Acceptable : Invalid;
}

QValidator::State ModelFileNameValidator::validate(QString& input, int& /*position*/) const
{
    if (!formats::Utf8ToCp1252(input.toStdString()))
        return Invalid;
    for (const QChar c : input) {
        // Control characters, DEL and the characters Windows refuses in file names are rejected at
        // once, so they cannot be typed or pasted.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("\\/:*?\"<>|").contains(c))
            return Invalid;
    }
    // Intermediate keeps such a name editable without letting it count as finished.
    if (input.isEmpty() || input == QLatin1String(".") || input == QLatin1String("..")
        || input.endsWith(QLatin1Char('.')) || input.endsWith(QLatin1Char(' ')))
        return Intermediate;
    return Acceptable;
}

std::string ToCp1252(const QString& text)
{
    if (auto bytes = formats::Utf8ToCp1252(text.toStdString()))
        return std::move(*bytes);
    // One character at a time: each that does not convert becomes '?', so "ab✓" gives "ab?".
    std::string bytes;
    for (const QChar c : text) {
        const auto one = formats::Utf8ToCp1252(QString(c).toStdString());
        bytes += one ? *one : std::string("?");
    }
    return bytes;
}

QString FromCp1252(const std::string& text)
{
    return QString::fromStdString(formats::Cp1252ToUtf8(text));
}

} // namespace velmaro::app
