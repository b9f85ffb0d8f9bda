// The Edit menu: undoing the newest change of the game folder's history, and the history itself.

#include "app/window/main_window.h"
#include "app/window/busy_guard.h"
#include "app/widgets/widget_names.h"

#include "operations/edit_history.h"
#include "operations/messages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace velmaro::app {

// Both items are built with empty texts, which retranslateEditMenu fills in. Both start disabled
// until showHistory has looked at the loaded tables and their game folder's history.
void TForm1::buildEditMenu()
{
    m_editMenu = menuBar()->addMenu(QString());
    m_editMenu->setObjectName(QStringLiteral("EditMenu"));
    // The Undo shortcut triggers this item in the same way as a click, so undoLastChange repeats
    // the checks that the disabled item would otherwise give.
    m_undoLastChange = m_editMenu->addAction(QString(), this, &TForm1::undoLastChange);
    m_undoLastChange->setObjectName(QLatin1String(kUndoLastChangeName));
    m_undoLastChange->setShortcut(QKeySequence::Undo);
    // The "History..." item runs historyClick, which shows the list. showHistory instead refreshes
    // this menu.
    m_showHistory = m_editMenu->addAction(QString(), this, &TForm1::historyClick);
    m_showHistory->setObjectName(QLatin1String(kHistoryName));
    m_undoLastChange->setEnabled(false);
    m_showHistory->setEnabled(false);
}

void TForm1::retranslateEditMenu()
{
    m_editMenu->setTitle(tr("&Edit"));
    // When an entry is held, the item's text names it, for example "&Undo last change: " followed
    // by DescribeEntry's text. Otherwise the text stays plain.
    m_undoLastChange->setText(m_lastChange ? tr("&Undo last change: %1").arg(operations::DescribeEntry(*m_lastChange))
                                           : tr("&Undo last change"));
    m_showHistory->setText(tr("&History..."));
}

void TForm1::showHistory()
{
    // Reset first, so that with no tables or an empty history no earlier entry lingers in the text
    // or keeps the item enabled.
    m_lastChange.reset();
    if (m_tables) {
        std::vector<operations::HistoryEntry> entries = operations::ReadHistory(m_tables->paths.gameDir);
        // Only the history's front entry is kept. historyClick presents this list newest first.
        if (!entries.empty())
            m_lastChange = std::move(entries.front());
    }
    m_undoLastChange->setEnabled(m_lastChange.has_value());
    // History stays available whenever tables are loaded, even when it is empty, so the player can
    // see that there is nothing to undo.
    m_showHistory->setEnabled(m_tables != nullptr);
    retranslateEditMenu();
}

void TForm1::undoLastChange()
{
    // A nonzero m_busy means another operation is running, and the shortcut can still arrive then.
    if (!m_tables || m_busy != 0)
        return;
    // The history is read again rather than taken from m_lastChange, so that the change offered is
    // the folder's current newest one.
    const std::vector<operations::HistoryEntry> entries = operations::ReadHistory(m_tables->paths.gameDir);
    if (entries.empty()) {
        // When nothing is left to undo, the menu is refreshed so that the item disables itself.
        showHistory();
        return;
    }
    const BusyGuard busy(*this);
    const QString change = operations::DescribeEntry(entries.front());
    if (!dialogs().askQuestion(this,
                               {QMessageBox::Question,
                                tr("Undo last change?"),
                                tr("Do you want to undo the change \"%1\"?").arg(change),
                                tr("Every table and car file it changed is put back as it was before it."),
                                {}}))
        return;
    // The WaitCursor lives only inside this lambda, so it is gone before finishEdit shows its
    // boxes.
    const operations::EditResult result = [&] {
        const WaitCursor working(*this, tr("Undoing the change \"%1\" ...").arg(change));
        return operations::UndoLastEdit(*m_tables, store());
    }();
    finishEdit(result, operations::EditUndoneMessage(change), operations::EditNotUndoneMessage(change), QString());
}

void TForm1::historyClick()
{
    if (!m_tables)
        return;
    const std::vector<operations::HistoryEntry> entries = operations::ReadHistory(m_tables->paths.gameDir);
    QStringList lines;
    // Each line is the local time in the short format, three blanks, then the entry's description.
    for (const operations::HistoryEntry& entry : entries)
        lines.append(QStringLiteral("%1   %2").arg(QLocale().toString(entry.time.toLocalTime(), QLocale::ShortFormat),
                                                   operations::DescribeEntry(entry)));
    // The box is also shown for an empty history, with a text saying that there is nothing to undo
    // and no lines.
    dialogs().showMessage(this,
                          {QMessageBox::Information,
                           tr("History"),
                           entries.empty() ? tr("The history of this game folder is empty: there is no change to undo.")
                                           : tr("The changes Velmaro can undo in this game folder, newest first:"),
                           lines.join(QLatin1Char('\n')),
                           {}});
}

} // namespace velmaro::app
