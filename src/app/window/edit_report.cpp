#include "app/window/edit_report.h"

#include <QCoreApplication>
#include <QDir>

namespace velmaro::app {

namespace {

// The texts' context for the translators (lupdate reads `EditReport::tr`).
class EditReport {
    Q_DECLARE_TR_FUNCTIONS(EditReport)
};

} // namespace

QString ListedPaths(const QStringList& paths)
{
    QStringList lines;
    for (const QString& path : paths)
        lines.append(QDir::toNativeSeparators(path));
    return lines.join(QLatin1Char('\n'));
}

void ReportEdit(Dialogs& dialogs, QWidget* parent, const operations::EditResult& result,
                const operations::Message& success, const operations::Message& failure, const QString& filesNotDoneText)
{
    if (result.succeeded) {
        // A safety copy an earlier, cut-off edit left, which held what its table holds, went first.
        const QString removedCopies = result.removedSafetyCopies.isEmpty()
            ? QString()
            : EditReport::tr("A safety copy left by an earlier change held what its table holds and was removed: %1.")
                  .arg(ListedPaths(result.removedSafetyCopies).replace(QLatin1Char('\n'), QStringLiteral(", ")));
        dialogs.showMessage(parent, {QMessageBox::Information, success.caption, success.text, removedCopies, {}});
        // The edit stands, but the Edit menu cannot take it back: the player must not count on it.
        if (!result.historyProblem.isEmpty()) {
            const operations::Message notInHistory = operations::EditNotInHistoryMessage(result.historyProblem);
            dialogs.showMessage(parent, {QMessageBox::Warning, notInHistory.caption, notInHistory.text, {}, {}});
        }
        if (!result.filesNotDone.isEmpty())
            dialogs.showMessage(
                parent,
                {QMessageBox::Warning, success.caption, filesNotDoneText, ListedPaths(result.filesNotDone), {}});
        // The car is installed; only its picture in the car-selection menu is missing.
        if (!result.pictureNotCopiedFrom.isEmpty())
            dialogs.showMessage(parent,
                                {QMessageBox::Warning,
                                 EditReport::tr("Preview picture not copied"),
                                 EditReport::tr("The car was added, but its preview picture could not be "
                                                "copied from this file:"),
                                 QDir::toNativeSeparators(result.pictureNotCopiedFrom),
                                 {}});
        // The car is gone; some textures that might have gone with it stayed, and why: one line
        // however many models are behind it, each of them in the details.
        if (!result.texturesKeptReason.isEmpty())
            dialogs.showMessage(
                parent,
                {QMessageBox::Information,
                 success.caption,
                 result.texturesKeptReason,
                 {},
                 result.unreadableModels.size() > 1 ? result.unreadableModels.join(QLatin1Char('\n')) : QString()});
        return;
    }
    // The reason is what the player acts on ("load the tables again", "close the game"): it is
    // part of the box's text, not hidden behind its details.
    QString why = result.reason;
    if (!result.keptSafetyCopies.isEmpty())
        why += QStringLiteral("\n\n")
            + EditReport::tr("Not every table could be put back as it was. These safety copies hold the tables as "
                             "they were before; they were kept so that you can copy each one over its table:")
            + QLatin1Char('\n') + ListedPaths(result.keptSafetyCopies);
    dialogs.showMessage(parent, {QMessageBox::Critical, failure.caption, failure.text, why.trimmed(), {}});
}

} // namespace velmaro::app
