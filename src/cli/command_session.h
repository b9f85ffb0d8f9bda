#pragma once
// The game directory a command works on, through the session both front ends share: found and
// opened, its tables loaded, an edit's notices printed.

#include "command.h"

#include "session/game_session.h"

#include "operations/file_store.h"

namespace velmaro::cli {

class CommandSession {
public:
    explicit CommandSession(const Invocation& invocation);

    // Opens --game, or the directory of the game's registry entry, once: the directory check, and
    // an edit that was cut off there undone. Throws UsageError when there is no directory to check.
    const game::GameDirectory& checkDirectory();

    // The code page of the tables' texts: --code-page, or the edition's. Checks the directory first.
    formats::CodePage codePage();

    // The tables, loaded as the window's load does; none (the reason printed) when they do not load.
    const game::GameTables* load();

    // The session the commands' edits run in (after load()).
    session::GameSession& game() { return m_session; }

    // Prints an edit's notices; returns the exit code.
    int report(const session::EditOutcome& outcome) const;
    void print(const session::Notice& notice) const;

    // When the directory cannot be loaded because --game names a folder that is not there, or a
    // part of a game directory (its tables folder, a file in it), prints that and the folder to
    // choose instead; returns whether it did.
    bool explainWrongFolder();

    const Settings& settings() const { return m_settings; }
    const Output& output() const { return m_output; }

    // The number of the car `reference` names: a number as listed, or the name of exactly one
    // car. Throws UsageError.
    static std::size_t carNumber(const QString& reference, const game::GameTables& tables);

    // A table text as a QString.
    static QString text(const std::string& tableText, formats::CodePage codePage);

private:
    void reportNotLoadable();

    const Settings& m_settings;
    const Output& m_output;
    operations::DiskFileStore m_store;
    session::GameSession m_session;
    QString m_given; // the folder opened, as given
    bool m_checked = false;
};

} // namespace velmaro::cli
