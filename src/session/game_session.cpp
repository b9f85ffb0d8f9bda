/*
 * Holds one GameDirectory and the tables loaded from it, and carries both front ends from choosing
 * a folder to editing its tables. open checks a folder and recovers an interrupted edit there
 * before any load. load and reload fill m_tables through loadFrom, which drops the old tables
 * first, so a failed load leaves none. The edit methods run an operation on m_tables and pair its
 * result with notices worded by the Describe functions. The edits dereference m_tables without
 * testing it, so a successful load must come first. open may close the tables again when they
 * belong to another folder or were restored.
 */
#include "game_session.h"

#include "game/table_text.h"
#include "operations/edit_history.h"
#include "operations/edit_journal.h"
#include "operations/edits.h"
#include "operations/file_store.h"
#include "platform/platform.h"

namespace velmaro::session {

// An empty registryGameDir function makes registryGameDir() fall back to
// platform::ReadRegistryGameDir.
GameSession::GameSession(operations::FileStore& store, std::function<std::string()> registryGameDir)
    : m_store(store)
    , m_registryGameDir(std::move(registryGameDir))
{}

GameSession::~GameSession() = default;

QString GameSession::registryGameDir() const
{
    // The reader returns UTF-8, which fromStdString decodes.
    const QString dir =
        QString::fromStdString(m_registryGameDir ? m_registryGameDir() : platform::ReadRegistryGameDir());
    // A registry entry whose folder holds no tables folder counts as none and gives an empty
    // string.
    return game::GameDirectory::HasTablesFolder(dir) ? dir : QString();
}

QString GameSession::startingGameDir(const std::optional<QString>& named, const QString& remembered) const
{
    // A folder named on the command line wins even when it is unusable. For example, "D:/x"
    // without tables gives an empty string, not the remembered or the registry folder.
    if (named)
        return game::GameDirectory::HasTablesFolder(*named) ? *named : QString();
    if (game::GameDirectory::HasTablesFolder(remembered))
        return remembered;
    return registryGameDir();
}

Opened GameSession::open(const QString& folder)
{
    Opened opened;
    opened.checked = m_directory.check(folder);
    // An empty game directory means the check found none, so there is nowhere to recover an edit.
    if (!m_directory.gameDir().isEmpty()) {
        // Recovery runs before anything reads the tables, so later loads see the files as put
        // back.
        const operations::RecoveryReport report = operations::RecoverInterruptedEdit(m_store, m_directory.gameDir());
        if (report.found) {
            // The tables on disk are no longer those of any earlier load, and the check may now
            // find tables that were put back.
            if (m_tables && m_tables->paths.gameDir == m_directory.gameDir()) {
                m_tables.reset();
                opened.tablesClosed = true;
            }
            // Checked again so the directory's state reflects restored tables. opened.checked
            // keeps the first check's result.
            m_directory.check(m_directory.gameDir());
            opened.recovered = DescribeRecovered(report);
        }
    }
    // Tables of any other game directory are closed, so an edit cannot write them into this
    // folder.
    if (m_tables && m_directory.gameDir() != m_tables->paths.gameDir) {
        m_tables.reset();
        opened.tablesClosed = true;
    }
    return opened;
}

std::optional<FolderProblem> GameSession::folderProblem(const QString& given) const
{
    return FindFolderProblem(m_directory, given);
}

formats::CodePage GameSession::codePage(std::optional<formats::CodePage> choice) const
{
    // An explicit choice wins; otherwise the edition's code page as the check found it.
    return choice.value_or(m_directory.codePage());
}

Loaded GameSession::load(std::optional<formats::CodePage> codePage)
{
    // Uses the opened directory's paths, language code and whether its manufacturer menu is
    // present.
    return loadFrom(m_directory.paths(), m_directory.languageCode(), m_directory.presence().manufacturerMenu, codePage);
}

Loaded GameSession::reload(std::optional<formats::CodePage> codePage)
{
    if (!m_tables)
        return load(codePage);
    // The three are the loaded tables' own: the load below drops them.
    const game::TablePaths paths = m_tables->paths;
    const std::string languageCode = m_tables->languageCode;
    const bool manufacturerMenuPresent = m_tables->manufacturerMenuPresent;
    return loadFrom(paths, languageCode, manufacturerMenuPresent, codePage);
}

Loaded GameSession::loadFrom(const game::TablePaths& paths, const std::string& languageCode,
                             bool manufacturerMenuPresent, std::optional<formats::CodePage> codePage)
{
    // Reset first: the old tables are released before the new ones are built, and a failed load
    // ends with none.
    m_tables.reset();
    game::LoadResult result = game::LoadGameTables(paths, languageCode, manufacturerMenuPresent, codePage);
    Loaded loaded;
    if (result.tables) {
        // The loaded tables are moved into the session's own heap object.
        m_tables = std::make_unique<game::GameTables>(std::move(*result.tables));
        loaded.succeeded = true;
        return loaded;
    }
    // The file name holds the language code, which names the text database in code page 1252.
    loaded.failedFile = game::FromTableText(result.error->fileName, formats::CodePage::Windows1252);
    // DescribeLoadError gets the paths and the store to word what went wrong and how to put it
    // right.
    loaded.failure = DescribeLoadError(*result.error, paths, m_store);
    return loaded;
}

EditOutcome GameSession::addCar(const operations::AddCarRequest& request, const QString& carName,
                                const QString& manufacturer)
{
    // Requires loaded tables; m_tables is dereferenced unchecked.
    operations::EditResult result = operations::AddCar(*m_tables, request, m_store);
    // A name the caller gave is preferred. An empty one falls back to the bytes the edit read,
    // decoded in the tables' code page.
    const auto named = [&](const QString& given, const std::string& read) {
        return given.isEmpty() ? game::FromTableText(read, m_tables->codePage) : given;
    };
    Notices notices =
        DescribeEdit(result, AddCarWords(named(carName, result.carName), named(manufacturer, result.manufacturerName)));
    return {std::move(result), std::move(notices)};
}

EditOutcome GameSession::importCars(const std::vector<operations::AddCarRequest>& requests, const QString& source)
{
    // Named as the tables loaded read them: the request's manufacturer is a position in their menu.
    std::vector<NamedCar> cars;
    for (const operations::AddCarRequest& request : requests) {
        // The manufacturer is an index into the loaded menu items. An index past their end gives
        // an empty name instead of reading beyond the vector.
        const std::vector<std::string>& items = m_tables->manufacturerItems;
        cars.push_back({game::FromTableText(request.carName, m_tables->codePage),
                        request.manufacturer < items.size()
                            ? game::FromTableText(items[request.manufacturer], m_tables->codePage)
                            : QString()});
    }
    // The names are gathered before AddCars runs, from the tables as loaded.
    operations::EditResult result = operations::AddCars(*m_tables, requests, source, m_store);
    Notices notices = DescribeEdit(result, ImportCarsWords(cars));
    return {std::move(result), std::move(notices)};
}

QString GameSession::carName(std::size_t number) const
{
    // Numbers count from 1. at() throws std::out_of_range for numbers past the count, and for 0,
    // since 0 - 1 wraps to the largest size_t.
    return game::FromTableText(m_tables->cars.at(number - 1), m_tables->codePage);
}

EditOutcome GameSession::deleteCar(const operations::DeleteCarRequest& request)
{
    // Named before the edit, which removes the name from the tables.
    const QString name = carName(request.carNumber);
    operations::EditResult result = operations::DeleteCar(*m_tables, request, m_store);
    Notices notices = DescribeEdit(result, DeleteCarWords(name));
    return {std::move(result), std::move(notices)};
}

EditOutcome GameSession::addManufacturer(const operations::AddManufacturerRequest& request, const QString& shownName)
{
    operations::EditResult result = operations::AddManufacturer(*m_tables, request, m_store);
    // The manufacturer's name comes only from the caller, not from the tables.
    Notices notices = DescribeEdit(result, AddManufacturerWords(shownName));
    return {std::move(result), std::move(notices)};
}

EditOutcome GameSession::undoLastEdit(const QString& change)
{
    // Undoes through the store on the loaded tables; the caller supplies the words for the undone
    // change.
    operations::EditResult result = operations::UndoLastEdit(*m_tables, m_store);
    Notices notices = DescribeEdit(result, UndoWords(change));
    return {std::move(result), std::move(notices)};
}

} // namespace velmaro::session
