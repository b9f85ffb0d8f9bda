// What a name may hold: a car's, its model files', a manufacturer's.

#include "edits.h"

#include "edits_common.h"
#include "formats/carindex.h"
#include "game/reasons.h"
#include "game/table_text.h"

namespace velmaro::operations {

using namespace velmaro::formats;
using detail::TextOf;
using game::CodePage;
using game::Reasons;

namespace {

constexpr std::size_t kMaxCarNameLength = carindex::kNameFieldSize;
// The explosion model's name is the model name plus ".i3d" in a 32-byte field.
constexpr std::size_t kMaxModelNameLength = carindex::kNameFieldSize - 4;

// CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, in any letter case, alone or before an extension:
// Windows opens the device for every such name, whatever follows the dot.
bool IsWindowsDeviceName(std::string_view name)
{
    const std::string stem = AsciiLower(name.substr(0, name.find('.')));
    // Windows ignores blanks at the end of the stem too ("nul .4ds").
    const std::string trimmed = stem.substr(0, stem.find_last_not_of(' ') + 1);
    if (trimmed == "con" || trimmed == "prn" || trimmed == "aux" || trimmed == "nul")
        return true;
    return trimmed.size() == 4 && (trimmed.starts_with("com") || trimmed.starts_with("lpt")) && trimmed[3] >= '1'
        && trimmed[3] <= '9';
}

} // namespace

std::optional<QString> ModelNameSuffixProblem(const std::string& name, CodePage codePage)
{
    // "falcon.4ds" would give models/falcon.4ds00.4ds: the name is only the stem of the files.
    constexpr std::string_view kSuffix = ".4ds";
    if (name.size() < kSuffix.size()
        || !EqualsIgnoringAsciiCase(std::string_view(name).substr(name.size() - kSuffix.size()), kSuffix))
        return std::nullopt;
    return Reasons::tr("the model file name \"%1\" ends in \".4ds\": it is the stem to which the game adds "
                       "\"00.4ds\", \"01.4ds\", ...; leave out \".4ds\"")
        .arg(game::FromTableText(name, codePage));
}

std::optional<QString> CarNameProblem(const std::string& name)
{
    if (name.empty())
        return Reasons::tr("the car needs a name");
    if (name.size() > kMaxCarNameLength)
        return Reasons::tr("the car's name has %1 characters; the game keeps at most 32").arg(name.size());
    if (name.find('\0') != std::string::npos)
        return Reasons::tr("the car's name holds a NUL character");
    return std::nullopt;
}

std::optional<QString> ModelNameProblem(const std::string& name, CodePage codePage)
{
    if (name.empty())
        return Reasons::tr("the car needs a model file name");
    if (name.size() > kMaxModelNameLength)
        return Reasons::tr("the model file name has %1 characters; the game keeps at most 28").arg(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            return Reasons::tr("the model file name \"%1\" must be a plain file name, without \\ / : * ? \" < > | "
                               "or control characters")
                .arg(game::FromTableText(name, codePage));
    }
    if (name == "." || name == ".." || name.back() == '.' || name.back() == ' ')
        return Reasons::tr("the model file name \"%1\" must not be . or .. or end in a dot or a blank")
            .arg(game::FromTableText(name, codePage));
    if (IsWindowsDeviceName(name))
        return Reasons::tr("the model file name \"%1\" is the name of a Windows device; Windows cannot create "
                           "files of that name")
            .arg(game::FromTableText(name, codePage));
    return ModelNameSuffixProblem(name, codePage);
}

std::optional<QString> ModelNameProblem(const game::GameTables& tables, const std::string& name)
{
    if (auto problem = ModelNameProblem(name, tables.codePage))
        return problem;
    for (std::size_t car = 1; car <= tables.carModels.size(); ++car) {
        const std::string& model = tables.carModels[car - 1];
        if (EqualsIgnoringAsciiCase(model, name))
            return Reasons::tr("the model file name \"%1\" is the one car %2 \"%3\" uses; its files would be "
                               "replaced. Choose another name")
                .arg(TextOf(tables, name))
                .arg(car)
                .arg(TextOf(tables, tables.cars[car - 1]));
    }
    return std::nullopt;
}

std::optional<QString> ManufacturerNameProblem(const std::string& name)
{
    if (name.empty())
        return Reasons::tr("the manufacturer needs a name");
    if (name.find('\0') != std::string::npos)
        return Reasons::tr("the manufacturer's name holds a NUL character");
    return std::nullopt;
}

std::optional<QString> ManufacturerNameProblem(const game::GameTables& tables, const std::string& name)
{
    if (auto problem = ManufacturerNameProblem(name))
        return problem;
    // Letter case is compared as the edition's letters have it: "ŠKODA" is "Škoda", "ЖУК" is "жук".
    const QString wanted = TextOf(tables, name);
    for (const std::string& listed : tables.manufacturerList) {
        const QString shown = TextOf(tables, listed);
        if (shown.compare(wanted, Qt::CaseInsensitive) == 0)
            return Reasons::tr("the menu already holds the manufacturer \"%1\"").arg(shown);
    }
    return std::nullopt;
}

} // namespace velmaro::operations
