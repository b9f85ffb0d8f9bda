// check: which tables the game directory holds, and whether the window would load them.

#include "cli.h"
#include "command_session.h"
#include "texts.h"

#include <QFileInfo>

namespace velmaro::cli {

namespace {

int RunCheck(const Invocation& invocation)
{
    CommandSession session(invocation);
    const game::GameDirectory& directory = session.checkDirectory();
    const Output& output = invocation.output;
    // The code as it names the text database.
    output.line("language\t" + Output::table(directory.languageCode(), formats::CodePage::Windows1252));
    // The folder as found: --game made absolute, or the registry's.
    output.line(QStringLiteral("directory\t") + directory.gameDir());
    output.line(QStringLiteral("code page\t%1").arg(formats::Number(session.codePage())));
    for (const game::TableCheck& table : directory.tableChecks())
        output.line(table.relativePath + QLatin1Char('\t')
                    + (table.present ? QStringLiteral("present") : QStringLiteral("missing")));
    // When the session explains a wrong folder, the command stops there with exit code 3.
    if (session.explainWrongFolder())
        return kNotLoadable;
    // The missing version.txt is named only when it is the file that is absent. Other reasons the
    // load stays disabled give exit code 3 without this message.
    if (!directory.loadEnabled() && !QFileInfo(directory.versionPath()).isFile())
        output.error(Cli::tr("%1 holds no tables/version.txt").arg(directory.gameDir()));
    return directory.loadEnabled() ? kSuccess : kNotLoadable;
}

} // namespace

const Command kCheckCommand{
    .name = "check",
    .arguments = nullptr,
    .argumentCount = 0,
    .editOptions = EditOptions::None,
    .summary = [] { return Cli::tr("which tables the game directory holds"); },
    .details =
        [] {
            return Cli::tr("Prints the language code of tables/version.txt, the game directory, the code page\n"
                           "of the tables' texts and each table as present or missing, one a line, with a TAB\n"
                           "between the fields. Ends with exit code 0 when the tables can be loaded, 3 when\n"
                           "they cannot.");
        },
    .run = RunCheck,
};

} // namespace velmaro::cli
