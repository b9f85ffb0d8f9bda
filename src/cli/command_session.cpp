/*
 * Runs a command on a game folder through the shared session::GameSession, printing what the
 * session reports to the command's Output. checkDirectory finds the folder from --game or the
 * registry and opens it once; codePage and load call it first, and later calls reuse the folder
 * opened. Notices that report success go to standard output, their other lines to standard error.
 */
#include "command_session.h"

#include "packages/car_package.h"
#include "cli.h"
#include "texts.h"
#include "usage_error.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace velmaro::cli {

namespace {

// One line of its own for each line of `text`; an empty line is left out.
void PrintLines(const Output& output, const QString& text, const QString& indent = {})
{
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        output.error(indent + line);
}

} // namespace

// m_session is handed m_store, which is declared before it in the class, so the store exists by
// the time the session is built from it.
CommandSession::CommandSession(const Invocation& invocation)
    : m_settings(invocation.settings)
    , m_output(invocation.output)
    , m_session(m_store)
{}

const game::GameDirectory& CommandSession::checkDirectory()
{
    // Later calls skip the settings and the opening entirely and return whatever directory the
    // first successful open left.
    if (m_checked)
        return m_session.directory();
    QString dir = m_settings.gameDir;
    if (!m_settings.gameGiven) {
        // The registry is read only when --game is absent; finding nothing there is a usage error.
        dir = m_session.registryGameDir();
        if (dir.isEmpty())
            throw UsageError(
                Cli::tr("no game directory given (--game DIR) and none found in the game's registry entry"));
    }
    // Only a --game given with an empty value reaches this, since an empty registry result has
    // already thrown.
    if (dir.isEmpty())
        throw UsageError(Cli::tr("--game needs a directory"));
    // The folder is kept as named, before it is made absolute, so folderProblem later judges what
    // the user or registry gave.
    m_given = dir;
    // An edit that was cut off is undone before anything else looks at the tables.
    const session::Opened opened = m_session.open(QDir::toNativeSeparators(QDir(dir).absolutePath()));
    // Set only after open returns, so a call that throws out of open leaves the next call to try
    // again.
    m_checked = true;
    // A recovered edit is reported through print, on the same streams as an edit's notices.
    if (opened.recovered)
        print(*opened.recovered);
    return m_session.directory();
}

formats::CodePage CommandSession::codePage()
{
    checkDirectory();
    // The option's code page goes to the session, which falls back to the edition's;
    // checkDirectory runs first so the session has a folder to read it from.
    return m_session.codePage(m_settings.codePage);
}

const game::GameTables* CommandSession::load()
{
    // When the directory check did not enable loading, the reason is printed and no load is
    // attempted.
    if (!checkDirectory().loadEnabled()) {
        reportNotLoadable();
        return nullptr;
    }
    const session::Loaded loaded = m_session.load(m_settings.codePage);
    // A load failure is printed as a notice, and the caller gets whatever tables() holds after the
    // attempt.
    if (loaded.failure)
        print(*loaded.failure);
    return m_session.tables();
}

void CommandSession::reportNotLoadable()
{
    // Prints nothing when folderProblem finds no problem with the folder as given.
    if (const std::optional<session::FolderProblem> problem = m_session.folderProblem(m_given))
        PrintLines(m_output, problem->describe(session::FolderProblem::Naming::ByPath));
}

bool CommandSession::explainWrongFolder()
{
    using Kind = session::FolderProblem::Kind;
    const std::optional<session::FolderProblem> problem = m_session.folderProblem(m_given);
    // Only a folder named by --game that is missing or is a part of a game counts; a registry
    // folder or any other kind returns false and leaves the report to the caller.
    if (!m_settings.gameGiven || !problem || (problem->kind != Kind::Missing && problem->kind != Kind::PartOfGame))
        return false;
    m_output.error(problem->describe(session::FolderProblem::Naming::ByPath));
    return true;
}

void CommandSession::print(const session::Notice& notice) const
{
    // A success is the command's result; everything else is said on standard error.
    if (notice.outcome && notice.kind != session::Notice::Kind::Critical)
        m_output.line(notice.text);
    else
        m_output.error(notice.text);
    // Informative lines first, then each path indented two spaces, then the details indented
    // likewise, all on standard error.
    PrintLines(m_output, notice.informative);
    for (const QString& path : notice.paths)
        m_output.error(QStringLiteral("  ") + QDir::toNativeSeparators(path));
    PrintLines(m_output, notice.details, QStringLiteral("  "));
}

int CommandSession::report(const session::EditOutcome& outcome) const
{
    for (const session::Notice& notice : outcome.notices)
        print(notice);
    // Every notice is printed first; the exit code depends only on whether the edit's result
    // succeeded.
    return outcome.result.succeeded ? kSuccess : kFailed;
}

QString CommandSession::text(const std::string& tableText, formats::CodePage codePage)
{
    return QString::fromStdString(Output::table(tableText, codePage));
}

std::size_t CommandSession::carNumber(const QString& reference, const game::GameTables& tables)
{
    const std::vector<std::string>& cars = tables.cars;
    bool isNumber = false;
    // Numbers are 1-based as listed: with three cars, "2" gives 2 while "0" or "4" throws.
    const auto parsed = reference.toULongLong(&isNumber);
    if (isNumber) {
        if (parsed < 1 || parsed > cars.size())
            throw UsageError(
                Cli::tr("there is no car number %1 (1 to %n are listed)", nullptr, static_cast<int>(cars.size()))
                    .arg(reference));
        return static_cast<std::size_t>(parsed);
    }
    //: The start of "%1 \"%2\" holds a character the game cannot store (...)" (CarPackage).
    const std::string name = packages::TableText(reference, tables.codePage, Cli::tr("the car name"));
    // The name is compared after conversion into the tables' code page; two cars listed under the
    // same name throw and ask for the number.
    const auto count = std::count(cars.begin(), cars.end(), name);
    if (count == 0)
        throw UsageError(Cli::tr("no car is listed as \"%1\"").arg(reference));
    if (count > 1)
        throw UsageError(
            Cli::tr("%n cars are listed as \"%1\"; name the car by its number", nullptr, static_cast<int>(count))
                .arg(reference));
    // The first match's index plus one: for cars {A, B}, "B" is found at index 1 and gives 2.
    return static_cast<std::size_t>(std::find(cars.begin(), cars.end(), name) - cars.begin()) + 1;
}

} // namespace velmaro::cli
