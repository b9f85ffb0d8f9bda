#pragma once
// Where velmaro-cli writes: standard output for results, standard error for everything else.

#include "formats/code_page.h"

#include <QString>

#include <cstdio>
#include <string>
#include <string_view>

namespace velmaro::cli {

class Output {
public:
    Output(std::FILE* out, std::FILE* err)
        : m_out(out)
        , m_err(err)
    {}

    // Prints UTF-8 text as it is; a NUL inside a table text is printed too.
    void line(const std::string& text) const { write(m_out, text + '\n'); }
    void line(const QString& text) const { line(text.toStdString()); }
    void error(const QString& text) const { write(m_err, text.toStdString() + '\n'); }

    // A table text in `codePage` as UTF-8.
    static std::string table(std::string_view text, formats::CodePage codePage);

private:
    static void write(std::FILE* stream, const std::string& text);

    std::FILE* m_out;
    std::FILE* m_err;
};

} // namespace velmaro::cli
