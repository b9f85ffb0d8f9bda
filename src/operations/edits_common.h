#pragma once
// Pieces the edits share.

#include "formats/bytes.h"
#include "game/game_tables.h"
#include "operations/file_store.h"

#include <QString>

#include <stdexcept>

namespace velmaro::operations::detail {

// A request the edit refuses before anything changes.
class Refusal : public game::Failure {
public:
    explicit Refusal(const QString& reason)
        : Failure(Kind::Refused, reason)
    {}
};

// Reads a table for an edit and makes sure it still holds what the last load read.
formats::Bytes ReadLoadedTable(FileStore& store, const game::GameTables& tables, const QString& path,
                               std::size_t loadedSize);

// The game folder `name` ("models", "maps") as it is spelled on disk, or as given when missing.
QString GameFolder(const QString& gameDir, const QString& name);

// A table text of `tables`, in their code page.
QString TextOf(const game::GameTables& tables, std::string_view text);

// `name` in `folder`.
QString Join(const QString& folder, const QString& name);

} // namespace velmaro::operations::detail
