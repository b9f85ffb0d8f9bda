/*
 * Converts table texts to UTF-8 and writes text to a stream, through the console when
 * WriteToConsole takes it.
 */
#include "output.h"

#include "formats/code_page.h"
#include "platform/console.h"

namespace velmaro::cli {

std::string Output::table(std::string_view text, formats::CodePage codePage)
{
    return formats::ToUtf8(text, codePage);
}

void Output::write(std::FILE* stream, const std::string& text)
{
    if (platform::WriteToConsole(stream, text))
        return;
    // Otherwise the bytes are written raw and flushed at once.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace velmaro::cli
