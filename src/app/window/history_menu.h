#pragma once
// The Edit menu: undoing the newest change of the game folder's history, and the history itself.

#include "operations/edit_history.h"

#include <QMenu>

#include <optional>

class QAction;

namespace velmaro::game {
struct GameTables;
}

namespace velmaro::app {

class Dialogs;

class HistoryMenu : public QMenu {
    Q_OBJECT
public:
    HistoryMenu(Dialogs& dialogs, QWidget* parent = nullptr);

    // Reads the history of the folder of `tables` (none: nothing loaded, nothing to undo).
    void showHistoryOf(const game::GameTables* tables);
    void retranslateUi();

signals:
    // Undo last change chosen, while there was a change to undo.
    void undoRequested();

private:
    void onHistory();

    Dialogs& m_dialogs;
    QString m_gameDir; // the folder whose history is shown; empty without tables
    QAction* m_undoAction = nullptr;
    QAction* m_historyAction = nullptr;
    // The newest change of the history, described in the language shown whenever the menu is
    // written; none when there is nothing to undo.
    std::optional<operations::HistoryEntry> m_lastChange;
};

} // namespace velmaro::app
