/*
 * Runs a command on a game folder with its own directory check: the folder named by --game or the
 * registry is checked once, an interrupted edit there is recovered through a local DiskFileStore,
 * the tables are loaded with game::LoadGameTables and an edit's outcome is printed to Output.
 * m_directory and m_checked carry the first check's result to later calls, and codePage and load
 * call checkDirectory first. Load problems are printed to standard error and give an empty
 * optional, failed edits give kFailed, and usage mistakes throw UsageError.
 */
#include "game_session.h"

#include "car_package.h"
#include "cli.h"
#include "texts.h"
#include "usage_error.h"

#include "platform/platform.h"
#include "operations/edit_journal.h"
#include "operations/file_store.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace velmaro::cli {

const game::GameDirectory& GameSession::checkDirectory()
{
    // Later calls return the first check's directory without reading the settings again.
    if (m_checked)
        return m_directory;
    QString dir = m_settings.gameDir;
    if (!m_settings.gameGiven) {
        dir = QString::fromStdString(platform::ReadRegistryGameDir());
        // A registry folder without a tables folder is rejected as if the entry were missing; a
        // --game folder is not held to this here, and its problems are explained later by
        // reportNotLoadable.
        if (dir.isEmpty() || !game::GameDirectory::HasTablesFolder(dir))
            throw UsageError(
                Cli::tr("no game directory given (--game DIR) and none found in the game's registry entry"));
    }
    if (dir.isEmpty())
        throw UsageError(Cli::tr("--game needs a directory"));
    // The check gets an absolute path in native separators; m_checked is set only once check
    // returns.
    m_directory.check(QDir::toNativeSeparators(QDir(dir).absolutePath()));
    m_checked = true;
    // An edit that was cut off is undone before anything else looks at the tables.
    if (!m_directory.gameDir().isEmpty()) {
        operations::DiskFileStore store;
        const operations::RecoveryReport report = operations::RecoverInterruptedEdit(store, m_directory.gameDir());
        // Standard error hears of the recovery only when an interrupted edit was found.
        if (report.found)
            m_output.error(operations::DescribeRecovery(report));
    }
    return m_directory;
}

formats::CodePage GameSession::codePage()
{
    // value_or takes its argument already evaluated, so the directory is checked, and may throw
    // UsageError, even when --code-page decides the result.
    return m_settings.codePage.value_or(checkDirectory().codePage());
}

std::optional<game::GameTables> GameSession::load()
{
    checkDirectory();
    // Loading is not tried unless the directory check enabled it; the reason goes to standard
    // error instead.
    if (!m_directory.loadEnabled()) {
        reportNotLoadable();
        return std::nullopt;
    }
    game::LoadResult result = game::LoadGameTables(m_directory.paths(), m_directory.languageCode(),
                                                   m_directory.presence().manufacturerMenu, m_settings.codePage);
    // A load error prints three parts on standard error: the message naming the file, the reason,
    // and advice when LoadErrorAdvice has any.
    if (result.error) {
        // The file name holds the language code, which names the text database in code page 1252.
        const operations::Message message =
            operations::LoadErrorMessage(text(result.error->fileName, formats::CodePage::Windows1252));
        m_output.error(message.text);
        m_output.error(result.error->reason);
        operations::DiskFileStore store;
        const QString advice = operations::LoadErrorAdvice(*result.error, m_directory.paths(), store);
        if (!advice.isEmpty())
            m_output.error(advice);
        return std::nullopt;
    }
    // The tables are moved out of the result, which is not used after this.
    return std::move(result.tables);
}

// Why the directory check did not enable the load: the folder is not there or is a part of the
// game directory, the first table missing, or no version.txt.
void GameSession::reportNotLoadable() const
{
    // Reasons are tried in order: a wrong folder, then the first missing required table, then the
    // missing version.txt as the fallback.
    if (explainWrongFolder())
        return;
    for (const game::TableCheck& table : m_directory.tableChecks()) {
        if (table.required && !table.present) {
            // The part after the last slash, so "tables/x" names just "x" in the load error
            // message.
            const QString fileName = table.relativePath.section(QLatin1Char('/'), -1);
            m_output.error(operations::LoadErrorMessage(fileName).text);
            m_output.error(Cli::tr("%1 is missing in %2").arg(table.relativePath, m_directory.gameDir()));
            return;
        }
    }
    // Reached when every required table is present, which leaves version.txt as the remaining
    // reason the check did not enable loading.
    m_output.error(
        Cli::tr("%1 holds no tables/version.txt, so the tables cannot be loaded").arg(m_directory.gameDir()));
}

bool GameSession::explainWrongFolder() const
{
    // Only a folder named by --game that failed to load is explained; a loadable or registry
    // folder returns false.
    if (!m_settings.gameGiven || m_directory.loadEnabled())
        return false;
    // cleanPath removes "." and ".." parts so the message and the suggestion work on one
    // normalised path.
    const QString given = QDir::cleanPath(QDir(m_settings.gameDir).absolutePath());
    if (!QFileInfo::exists(given)) {
        m_output.error(Cli::tr("%1 does not exist").arg(QDir::toNativeSeparators(given)));
        return true;
    }
    // SuggestedGameDir gives no folder when the path is not inside a game directory, and false
    // then lets the caller go on to the table checks.
    if (const std::optional<QString> suggested = game::GameDirectory::SuggestedGameDir(given)) {
        m_output.error(Cli::tr("%1 is not the game directory but a part of it; the game directory is %2")
                           .arg(QDir::toNativeSeparators(given), *suggested));
        return true;
    }
    return false;
}

int GameSession::report(const operations::EditResult& result, const operations::Message& success,
                        const operations::Message& failure, const QString& notDoneIntro) const
{
    // Removed copies are reported before anything else, whether the edit succeeded or failed.
    for (const QString& copy : result.removedSafetyCopies)
        m_output.error(Cli::tr("Removed %1, a safety copy left behind that held what its table holds.")
                           .arg(QDir::toNativeSeparators(copy)));
    // On success the message goes to standard output while files not done and a history problem go
    // to standard error, and the exit code stays kSuccess.
    if (result.succeeded) {
        m_output.line(success.text);
        if (!result.filesNotDone.isEmpty()) {
            m_output.error(notDoneIntro);
            for (const QString& file : result.filesNotDone)
                m_output.error(QStringLiteral("  ") + file);
        }
        if (!result.historyProblem.isEmpty())
            m_output.error(operations::EditNotInHistoryMessage(result.historyProblem).text);
        return kSuccess;
    }
    // On failure the failure message, the edit's reason and every kept copy go to standard error,
    // and the exit code is kFailed.
    m_output.error(failure.text);
    m_output.error(result.reason);
    for (const QString& copy : result.keptSafetyCopies)
        m_output.error(Cli::tr("The safety copy %1 was kept: put it back over its table by hand.").arg(copy));
    return kFailed;
}

QString GameSession::text(const std::string& tableText, formats::CodePage codePage)
{
    return QString::fromStdString(Output::table(tableText, codePage));
}

std::size_t GameSession::carNumber(const QString& reference, const game::GameTables& tables)
{
    const std::vector<std::string>& cars = tables.cars;
    bool isNumber = false;
    const auto parsed = reference.toULongLong(&isNumber);
    // Numbers are 1-based as listed: with three cars, "3" gives 3 and "4" throws.
    if (isNumber) {
        if (parsed < 1 || parsed > cars.size())
            throw UsageError(
                Cli::tr("there is no car number %1 (1 to %n are listed)", nullptr, static_cast<int>(cars.size()))
                    .arg(reference));
        return static_cast<std::size_t>(parsed);
    }
    //: The start of "%1 \"%2\" holds a character the game cannot store (...)" (CarPackage).
    const std::string name = TableText(reference, tables.codePage, Cli::tr("the car name"));
    // The name is compared in the tables' code page; no match or more than one match throws
    // UsageError.
    const auto count = std::count(cars.begin(), cars.end(), name);
    if (count == 0)
        throw UsageError(Cli::tr("no car is listed as \"%1\"").arg(reference));
    if (count > 1)
        throw UsageError(
            Cli::tr("%n cars are listed as \"%1\"; name the car by its number", nullptr, static_cast<int>(count))
                .arg(reference));
    // The index of the first match plus one, so the second car listed gives 2.
    return static_cast<std::size_t>(std::find(cars.begin(), cars.end(), name) - cars.begin()) + 1;
}

} // namespace velmaro::cli
