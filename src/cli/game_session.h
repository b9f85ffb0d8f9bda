#pragma once
// The game directory a command works on: found and checked, its tables loaded as the window's
// load does, an edit's outcome printed as the window's message boxes show it.

#include "command.h"

#include "game/game_directory.h"
#include "game/game_tables.h"
#include "operations/messages.h"
#include "operations/requests.h"

#include <optional>

namespace velmaro::cli {

class GameSession {
public:
    explicit GameSession(const Invocation& invocation)
        : m_settings(invocation.settings)
        , m_output(invocation.output)
    {}

    // Runs the directory check on --game or the game's registry entry, and undoes an edit that
    // was cut off there. Throws UsageError when there is no directory to check.
    // Runs once; later calls return the first check's directory.
    const game::GameDirectory& checkDirectory();

    // The code page of the tables' texts: --code-page, or the edition's that the directory check
    // found. Checks the directory first.
    formats::CodePage codePage();

    // The tables, loaded as the window's load does; nothing (the reason printed) when they do not load.
    std::optional<game::GameTables> load();

    // Prints the outcome of an edit; returns the exit code.
    int report(const operations::EditResult& result, const operations::Message& success,
               const operations::Message& failure, const QString& notDoneIntro) const;

    const Settings& settings() const { return m_settings; }
    const Output& output() const { return m_output; }

    // The number of the car `reference` names: a number as listed, or the name of exactly one
    // car. Throws UsageError.
    static std::size_t carNumber(const QString& reference, const game::GameTables& tables);

    // A table text as a QString.
    static QString text(const std::string& tableText, formats::CodePage codePage);

    // When --game names a folder that is not there, or a part of a game directory (its tables
    // folder, a file in it), prints that and the folder to choose instead; returns whether it did.
    bool explainWrongFolder() const;

private:
    void reportNotLoadable() const;

    const Settings& m_settings;
    const Output& m_output;
    game::GameDirectory m_directory;
    bool m_checked = false;
};

} // namespace velmaro::cli
