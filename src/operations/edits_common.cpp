/*
 * Helpers the edits share: a check that a table on disk still holds the bytes the last load read,
 * the spelling a game folder has on disk, a path join, and table text turned into QString in the
 * tables' code page. ReadLoadedTable makes an edit fail with FileStoreError when a table changed
 * since the load, instead of going on from stale tables.
 */
#include "edits_common.h"

#include "game/game_directory.h"
#include "game/reasons.h"
#include "game/table_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace velmaro::operations::detail {

using game::Reasons;

formats::Bytes ReadLoadedTable(FileStore& store, const game::GameTables& tables, const QString& path,
                               std::size_t loadedSize)
{
    formats::Bytes data = store.readTable(path);
    // Size is compared first and costs nothing; the message gives both sizes, e.g. 4096 bytes then
    // and 4100 now.
    if (data.size() != loadedSize)
        throw FileStoreError(
            Reasons::tr("%1 has changed since the tables were loaded (its size was %2 bytes and is %3 now); "
                        "load the tables again")
                .arg(QFileInfo(path).fileName())
                .arg(loadedSize)
                .arg(data.size()));
    const std::optional<formats::ByteSpan> loaded = tables.loadedContent(path);
    // Where the tables kept the loaded bytes, a change that keeps the size is caught too; where
    // loadedContent gives nothing, only the size is checked.
    if (loaded && !std::equal(loaded->begin(), loaded->end(), data.begin(), data.end()))
        throw FileStoreError(Reasons::tr("%1 has changed since the tables were loaded (another program or another "
                                         "Velmaro has edited it); load the tables again")
                                 .arg(QFileInfo(path).fileName()));
    return data;
}

QString GameFolder(const QString& gameDir, const QString& name)
{
    return game::ResolvePathIgnoringCase(gameDir, {name});
}

QString Join(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

QString TextOf(const game::GameTables& tables, std::string_view text)
{
    return game::FromTableText(text, tables.codePage);
}

} // namespace velmaro::operations::detail
