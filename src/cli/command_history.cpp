// history and undo: the edits that can be undone, and undoing the newest.

#include "cli.h"
#include "command_session.h"
#include "texts.h"
#include "usage_error.h"

#include "operations/edit_history.h"
#include "operations/messages.h"

namespace velmaro::cli {

namespace {

// Prints one line per entry the history holds, numbered from 1 in the order ReadHistory returns
// them, with the time in ISO 8601 form; the third entry, for instance, prints as "3", a TAB, its
// time, a TAB and its description.
int RunHistory(const Invocation& invocation)
{
    CommandSession session(invocation);
    // Listing the history needs only the game folder, so the folder is checked but its tables are
    // not loaded.
    const game::GameDirectory& directory = session.checkDirectory();
    const std::vector<operations::HistoryEntry> entries = operations::ReadHistory(directory.gameDir());
    for (std::size_t i = 0; i < entries.size(); ++i)
        invocation.output.line(QStringLiteral("%1\t%2\t%3")
                                   .arg(i + 1)
                                   .arg(entries[i].time.toString(Qt::ISODate), operations::DescribeEntry(entries[i])));
    return kSuccess;
}

int RunUndo(const Invocation& invocation)
{
    CommandSession session(invocation);
    // Undo loads the tables first; when they cannot be loaded, the command ends with kFailed
    // before the history is read.
    const auto tables = session.load();
    if (!tables)
        return kFailed;
    const std::vector<operations::HistoryEntry> entries = operations::ReadHistory(tables->paths.gameDir);
    // An empty history is a usage error rather than a failure, and nothing is touched.
    if (entries.empty())
        throw UsageError(Cli::tr("there is no change to undo: the history of this game folder is empty"));
    // The first entry, the one the history command prints as number 1, gives the description
    // handed to undoLastEdit for the edit being undone.
    const QString edit = operations::DescribeEntry(entries.front());
    return session.report(session.game().undoLastEdit(edit));
}

} // namespace

const Command kHistoryCommand{
    .name = "history",
    .arguments = nullptr,
    .argumentCount = 0,
    .editOptions = EditOptions::None,
    .summary = [] { return Cli::tr("the changes that can be undone, newest first"); },
    .details =
        [] {
            return Cli::tr("Prints NUMBER, WHEN (UTC) and WHAT for each change the history of the game folder\n"
                           "keeps (tables/velmaro-history): the last 20 changes, newest first.");
        },
    .run = RunHistory,
};

const Command kUndoCommand{
    .name = "undo",
    .arguments = nullptr,
    .argumentCount = 0,
    .editOptions = EditOptions::None,
    .summary = [] { return Cli::tr("undo the newest change of the history"); },
    .details =
        [] {
            return Cli::tr("Puts every table and car file back as it was before the newest change. Refused,\n"
                           "with nothing changed, when a file that change left has been changed since.");
        },
    .run = RunUndo,
};

} // namespace velmaro::cli
