// The Wine registry file: finding a binary value in its text.

#include "platform.h"

#include "formats/bytes.h"

namespace velmaro::platform {

namespace {

using formats::EqualsIgnoringAsciiCase;

std::string_view TrimBlanksLeft(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimBlanks(std::string_view text)
{
    text = TrimBlanksLeft(text);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<unsigned> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// Wine writes key and value names with escapes: a backslash before a backslash and before the
// character that would end the name, C escapes for some control characters, and "\x" with up to
// four hex digits for characters outside ASCII. The names looked for here are plain ASCII, so a
// character outside ASCII only needs to compare unequal; it becomes a NUL.
struct EscapedName {
    std::string name;
    std::size_t end = 0; // position after the closing character
};

std::optional<EscapedName> ReadEscapedName(std::string_view line, std::size_t pos, char closing)
{
    std::string name;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == closing)
            return EscapedName{std::move(name), pos};
        if (c != '\\') {
            name += c;
            continue;
        }
        if (pos >= line.size())
            return std::nullopt;
        const char escaped = line[pos++];
        if (escaped == 'x') {
            unsigned value = 0;
            int digits = 0;
            for (; digits < 4 && pos < line.size(); ++digits, ++pos) {
                const auto digit = HexDigit(line[pos]);
                if (!digit)
                    break;
                value = value * 16 + *digit;
            }
            if (digits == 0)
                return std::nullopt;
            name += value < 0x80 ? static_cast<char>(value) : '\0';
            continue;
        }
        static constexpr std::string_view kLetters = "abtnvfre";
        static constexpr std::string_view kControls = "\a\b\t\n\v\f\r\x1b";
        const auto letter = kLetters.find(escaped);
        name += letter == std::string_view::npos ? escaped : kControls[letter];
    }
    return std::nullopt;
}

// "hex:43,3a,5c" → the bytes; nothing for any other type or malformed data.
std::optional<std::string> ParseBinaryData(std::string_view data)
{
    constexpr std::string_view kBinaryType = "hex:";
    if (data.size() < kBinaryType.size() || !EqualsIgnoringAsciiCase(data.substr(0, kBinaryType.size()), kBinaryType))
        return std::nullopt;
    data.remove_prefix(kBinaryType.size());

    std::string bytes;
    while (!TrimBlanks(data).empty()) {
        const auto comma = data.find(',');
        const std::string_view item = TrimBlanks(data.substr(0, comma));
        data = comma == std::string_view::npos ? std::string_view{} : data.substr(comma + 1);
        if (item.empty() || item.size() > 2)
            return std::nullopt;
        unsigned value = 0;
        for (const char c : item) {
            const auto digit = HexDigit(c);
            if (!digit)
                return std::nullopt;
            value = value * 16 + *digit;
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

} // namespace

std::optional<std::string> FindWineRegistryBinaryValue(std::string_view registryText, std::string_view keyPath,
                                                       std::string_view valueName)
{
    bool inKey = false;
    while (!registryText.empty()) {
        const auto lineEnd = registryText.find('\n');
        std::string_view line = registryText.substr(0, lineEnd);
        registryText = lineEnd == std::string_view::npos ? std::string_view{} : registryText.substr(lineEnd + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = TrimBlanksLeft(line);

        if (!line.empty() && line.front() == '[') {
            // "[Software\\Illusion Softworks\\Mafia] 1700000000": the number is a timestamp.
            const auto key = ReadEscapedName(line, 1, ']');
            inKey = key && EqualsIgnoringAsciiCase(key->name, keyPath);
            continue;
        }
        if (!inKey || line.empty() || line.front() != '"')
            continue;

        const auto name = ReadEscapedName(line, 1, '"');
        if (!name || name->end >= line.size() || line[name->end] != '='
            || !EqualsIgnoringAsciiCase(name->name, valueName))
            continue;

        // Long binary values go on over several lines, each but the last ending in a backslash.
        std::string data(line.substr(name->end + 1));
        while (!data.empty() && data.back() == '\\' && !registryText.empty()) {
            data.pop_back();
            const auto nextEnd = registryText.find('\n');
            std::string_view next = registryText.substr(0, nextEnd);
            registryText = nextEnd == std::string_view::npos ? std::string_view{} : registryText.substr(nextEnd + 1);
            if (!next.empty() && next.back() == '\r')
                next.remove_suffix(1);
            data += TrimBlanksLeft(next);
        }
        auto bytes = ParseBinaryData(data);
        if (!bytes || bytes->empty())
            return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

} // namespace velmaro::platform
