/*
 * Keeps the Edit menu in step with the loaded game folder: showHistoryOf reads that folder's
 * history, keeps its first entry as the change Undo would take back, enables the actions and
 * rewrites the texts so that Undo names that change. Undo is only passed on as undoRequested,
 * while History reads the history anew each time and lists it in a message box.
 */
#include "app/window/history_menu.h"

#include "app/widgets/dialogs.h"
#include "app/widgets/control_names.h"
#include "app/widgets/widget_helpers.h"

#include "game/game_tables.h"

#include "app/widgets/control_names.h"

#include <QAction>
#include <QLocale>

namespace velmaro::app {

namespace names = controls::main_window;

HistoryMenu::HistoryMenu(Dialogs& dialogs, QWidget* parent)
    : QMenu(parent)
    , m_dialogs(dialogs)
{
    setObjectName(QLatin1String(names::kEditMenu));
    m_undoAction = addAction(QString(), this, &HistoryMenu::undoRequested);
    m_undoAction->setObjectName(QLatin1String(names::kUndoLastChangeAction));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_historyAction = addAction(QString(), this, &HistoryMenu::onHistory);
    m_historyAction->setObjectName(QLatin1String(names::kHistoryAction));
    // Both actions start disabled, and only showHistoryOf enables them.
    m_undoAction->setEnabled(false);
    m_historyAction->setEnabled(false);
}

void HistoryMenu::retranslateUi()
{
    setTitle(tr("&Edit"));
    m_undoAction->setText(m_lastChange ? tr("&Undo last change: %1").arg(operations::DescribeEntry(*m_lastChange))
                                       : tr("&Undo last change"));
    m_historyAction->setText(tr("&History..."));
}

void HistoryMenu::showHistoryOf(const game::GameTables* tables)
{
    // Cleared first, so that no tables (null) or an empty history leave nothing to undo; the
    // folder stays empty without tables, which onHistory checks.
    m_lastChange.reset();
    m_gameDir = tables ? tables->paths.gameDir : QString();
    if (tables) {
        std::vector<operations::HistoryEntry> entries = operations::ReadHistory(m_gameDir);
        // The first entry is the newest change, the one Undo takes back.
        if (!entries.empty())
            m_lastChange = std::move(entries.front());
    }
    m_undoAction->setEnabled(m_lastChange.has_value());
    m_historyAction->setEnabled(tables != nullptr);
    // Rewritten here because the Undo text names the change just read.
    retranslateUi();
}

void HistoryMenu::onHistory()
{
    if (m_gameDir.isEmpty())
        return;
    // Read again rather than cached, so the list shows the history as it is when asked for, each
    // line giving the local time and then the entry's description.
    const std::vector<operations::HistoryEntry> entries = operations::ReadHistory(m_gameDir);
    QStringList lines;
    for (const operations::HistoryEntry& entry : entries)
        lines.append(QStringLiteral("%1   %2").arg(QLocale().toString(entry.time.toLocalTime(), QLocale::ShortFormat),
                                                   operations::DescribeEntry(entry)));
    m_dialogs.showMessage(parentWidget(),
                          {QMessageBox::Information,
                           tr("History"),
                           entries.empty() ? tr("The history of this game folder is empty: there is no change to undo.")
                                           : tr("The changes Velmaro can undo in this game folder, newest first:"),
                           lines.join(QLatin1Char('\n')),
                           {}});
}

} // namespace velmaro::app
