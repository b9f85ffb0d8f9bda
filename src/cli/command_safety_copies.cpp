// safety-copies restore|discard: the way out for safety copies that no journal explains.

#include "cli.h"
#include "command_session.h"
#include "texts.h"
#include "usage_error.h"

#include "operations/safety_copies.h"

#include <QDir>

namespace velmaro::cli {

namespace {

// Only the exact, case-sensitive words restore and discard pass; any other word throws UsageError
// before the directory is opened, so a mistyped action changes nothing.
int RunSafetyCopies(const Invocation& invocation)
{
    const QString how = invocation.arguments.value(0);
    const bool restore = how == QLatin1String("restore");
    if (!restore && how != QLatin1String("discard"))
        throw UsageError(Cli::tr("say restore or discard, not \"%1\"").arg(how));
    // checkDirectory opens the folder and undoes a cut-off edit there before either operation
    // looks at the safety copies; a UsageError from it ends the command with nothing changed.
    CommandSession session(invocation);
    const game::GameDirectory& directory = session.checkDirectory();
    // Both operations take the same paths and the session's file store; the restore flag chooses
    // which one runs and also picks every message below.
    const operations::SafetyCopiesResult result = restore
        ? operations::RestoreFromSafetyCopies(directory.paths(), session.game().store())
        : operations::DiscardSafetyCopies(directory.paths(), session.game().store());
    using Outcome = operations::SafetyCopiesResult::Outcome;
    // Done gives kSuccess, NoneLeft and JournalThere become a usage error (exit 2 by the details
    // text), and Failed alone falls through to the error lines after the switch.
    switch (result.outcome) {
    case Outcome::Done:
        // One line on standard output for each table handled, its path in the platform's
        // separators; an empty list still ends in success.
        for (const QString& table : result.tables)
            invocation.output.line(
                restore ? Cli::tr("%1 was put back from its safety copy.").arg(QDir::toNativeSeparators(table))
                        : Cli::tr("The safety copy of %1 was removed; the table was kept.")
                              .arg(QDir::toNativeSeparators(table)));
        return kSuccess;
    case Outcome::NoneLeft:
    // Neither case is a failure of the operation: there is nothing to choose, or the journal
    // explains the copies, so the operation's reason is reported as a usage error.
    case Outcome::JournalThere: throw UsageError(result.reason);
    case Outcome::Failed: break;
    }
    // The general sentence comes first and the operation's own reason follows it, both on standard
    // error.
    invocation.output.error(restore ? Cli::tr("The tables could not be put back from their safety copies.")
                                    : Cli::tr("The safety copies could not be removed."));
    invocation.output.error(result.reason);
    return kFailed;
}

} // namespace

const Command kSafetyCopiesCommand{
    .name = "safety-copies",
    .arguments = "restore|discard",
    .argumentCount = 1,
    .editOptions = EditOptions::None,
    .summary = [] { return Cli::tr("put the tables back from safety copies left behind, or remove them"); },
    .details =
        [] {
            return Cli::tr("Velmaro takes a safety copy (tables/*.vlx) of each table before an edit and removes it\n"
                           "afterwards. A copy left without the edit's journal (by a power cut, an older tool or\n"
                           "by hand) that differs from its table stops every edit until you choose:\n"
                           "  restore  put every table back from its safety copy\n"
                           "  discard  keep the tables as they are and remove the copies\n"
                           "Exit 2 when there is no such copy, or when a cut-off edit's journal is there\n"
                           "(opening the folder again handles that); 1 when it fails (nothing changed).");
        },
    .run = RunSafetyCopies,
};

} // namespace velmaro::cli
