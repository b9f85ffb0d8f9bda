#pragma once
// Why a folder cannot be loaded as the game directory, decided once for both front ends and said
// in the player's language: the window says it below the folder field ("This folder ..."),
// velmaro-cli names the folder.

#include "game/game_directory.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmaro::session {

struct FolderProblem {
    enum class Kind {
        Missing,        // the folder is not there
        PartOfGame,     // a folder or file inside a game directory, or a file of one
        NoTablesFolder, // no "tables" folder: not the game directory at all
        NoVersion,      // tables/version.txt missing or unreadable
        TablesMissing,  // tables the load needs are missing
    };
    // How the folder is named in the text.
    enum class Naming {
        ThisFolder, // under the field that shows it
        ByPath,     // a line of its own
    };

    Kind kind = Kind::Missing;
    QString folder;            // as the player gave it, the system's separators
    QString gameDir;           // PartOfGame: the game directory it is a part of; else the folder checked
    QStringList missingTables; // TablesMissing: "tables/carindex.def", ...

    QString describe(Naming naming) const;
};

// Why `directory`, checked for `given`, cannot be loaded; nothing when it can, or when nothing was given.
std::optional<FolderProblem> FindFolderProblem(const game::GameDirectory& directory, const QString& given);

} // namespace velmaro::session
