#pragma once
// One game directory as both front ends work on it: finding it (the game's registry entry, a
// Wine prefix), opening it (the check, and putting back an edit that was cut off there), why it
// cannot be loaded, loading its tables and loading them again, and running an edit on them with
// the notices that say how it came out. The window and velmaro-cli only show what it says.

#include "edit_notices.h"
#include "folder_problem.h"
#include "notice.h"

#include "game/game_directory.h"
#include "game/game_tables.h"
#include "operations/requests.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmaro::operations {
class FileStore;
}

namespace velmaro::session {

// What opening a folder found.
struct Opened {
    QString checked;                 // the folder as checked: the system's separators, one at the end
    std::optional<Notice> recovered; // an edit cut off there was put back (or could not be yet)
    bool tablesClosed = false;       // the tables loaded before belonged to another folder, or were put back
};

// How a load came out.
struct Loaded {
    bool succeeded = false;
    QString failedFile;            // the table that ended it, as the failure names it
    std::optional<Notice> failure; // what went wrong, and what puts it right
};

// How an edit came out: its result, and what to tell the player.
struct EditOutcome {
    operations::EditResult result;
    Notices notices;
};

class GameSession {
public:
    // `registryGameDir` reads the directory the game's registry entry names (UTF-8); none: the
    // real entry, or the Wine prefixes' on Linux.
    explicit GameSession(operations::FileStore& store, std::function<std::string()> registryGameDir = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    operations::FileStore& store() const { return m_store; }

    // The game directory the registry entry names when it holds a tables folder; else empty.
    QString registryGameDir() const;
    // The folder to open at start: `named` on the command line, else `remembered` (the one loaded
    // last) when it holds a tables folder, else the registry's; empty when there is none.
    QString startingGameDir(const std::optional<QString>& named, const QString& remembered) const;

    // Checks `folder` as the game directory and puts back an edit that was cut off there, before
    // anything else reads its tables. Tables loaded from another folder are closed: an edit must
    // never write them into this one's.
    Opened open(const QString& folder);
    const game::GameDirectory& directory() const { return m_directory; }
    // Why the folder opened cannot be loaded, `given` as the player named it; nothing when it can.
    std::optional<FolderProblem> folderProblem(const QString& given) const;
    // The code page the tables' texts are read in: `choice`, else the edition's.
    formats::CodePage codePage(std::optional<formats::CodePage> choice) const;

    // Loads the tables of the folder opened, their texts in `codePage` (none: the edition's).
    // A failed load leaves no tables.
    Loaded load(std::optional<formats::CodePage> codePage);
    // Loads the tables loaded last again, from their own folder, whatever was opened since.
    Loaded reload(std::optional<formats::CodePage> codePage);
    // The tables of the last successful load, or none.
    const game::GameTables* tables() const { return m_tables.get(); }
    void closeTables() { m_tables.reset(); }

    // The edits, on the tables loaded (which must be there). The notices name the car and the
    // manufacturer as given, or else as the edit read them from the request.
    EditOutcome addCar(const operations::AddCarRequest& request, const QString& carName = {},
                       const QString& manufacturer = {});
    // Adds the cars of `requests` in one edit (operations::AddCars), `source` as the player named
    // it; on success one add-car success notice for each car, in their order.
    EditOutcome importCars(const std::vector<operations::AddCarRequest>& requests, const QString& source);
    EditOutcome deleteCar(const operations::DeleteCarRequest& request);
    // The name of car `number` (from 1) of the tables loaded.
    QString carName(std::size_t number) const;
    EditOutcome addManufacturer(const operations::AddManufacturerRequest& request, const QString& shownName);
    // Undoes the newest change of the history, `change` as the history describes it.
    EditOutcome undoLastEdit(const QString& change);

private:
    Loaded loadFrom(const game::TablePaths& paths, const std::string& languageCode, bool manufacturerMenuPresent,
                    std::optional<formats::CodePage> codePage);

    operations::FileStore& m_store;
    std::function<std::string()> m_registryGameDir;
    game::GameDirectory m_directory;
    std::unique_ptr<game::GameTables> m_tables;
};

} // namespace velmaro::session
