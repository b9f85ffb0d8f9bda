#pragma once
// The game directory box: the folder field, its folder button, Load files, and below them why the
// folder cannot be loaded. A folder set by the program or chosen with the button is opened at
// once; a typed one when the typing ends. Opening it puts back an edit that was cut off there.

#include "session/game_session.h"

#include <QGroupBox>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velmaro::app {

class Dialogs;

class DirectoryBox : public QGroupBox {
    Q_OBJECT
public:
    // `mayLeaveTables` says whether the pages of the tables loaded may give way to another folder
    // (it asks the player when a car is half entered).
    DirectoryBox(session::GameSession& session, Dialogs& dialogs, std::function<bool(const QString&)> mayLeaveTables,
                 QWidget* parent = nullptr);
    ~DirectoryBox() override;

    // Puts `folder` into the field and opens it, as the folder button does.
    void setFolder(const QString& folder);
    void focusField();
    // Takes the folder typed into the field, if any: opens it and closes the pages of another
    // folder. False when the player kept the folder loaded, to keep a car half entered (the field
    // names that folder again).
    bool takeTypedFolder();
    void retranslateUi();

signals:
    // Load files pressed, or Enter in the field, with a folder that can be loaded.
    void loadRequested();
    // A folder was opened (the code page chosen for it applies now).
    void folderOpened();
    // The tables loaded were closed by the opening: another folder's, or put back after an edit
    // was cut off.
    void tablesClosed();

private:
    void onTextChanged();
    void onReturnPressed();
    void onLoadClicked();
    void onBrowse();
    void openFolder();
    bool mayLeaveLoadedFolder(const QString& folder);
    // Why the folder in the field cannot be loaded, below it; nothing when it can.
    void showProblem();

    session::GameSession& m_session;
    Dialogs& m_dialogs;
    std::function<bool(const QString&)> m_mayLeaveTables;
    QLabel* m_folderLabel = nullptr;
    QLineEdit* m_folderField = nullptr;
    QAction* m_browseAction = nullptr;
    QToolButton* m_browseButton = nullptr;
    QPushButton* m_loadButton = nullptr;
    QLabel* m_problemLabel = nullptr;
};

} // namespace velmaro::app
