#include "output.h"

#include "formats/cp1252.h"
#include "platform/console.h"

namespace velmaro::cli {

std::string Output::table(std::string_view text)
{
    return formats::Cp1252ToUtf8(text);
}

void Output::write(std::FILE* stream, const std::string& text)
{
    if (platform::WriteToConsole(stream, text))
        return;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace velmaro::cli
