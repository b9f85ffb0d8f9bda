#pragma once
// The add-manufacturer page: the new manufacturer's name and the button that asks for
// it to be added to the game's car-selection menu.

#include "operations/requests.h"

#include <QGroupBox>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmaro::app {

class AddManufacturerPage : public QGroupBox {
    Q_OBJECT
public:
    // What is wrong with a manufacturer's name (8-bit) for the tables loaded, or nothing.
    using NameCheck = std::function<std::optional<QString>(const std::string&)>;
    // Why the tables loaded take no manufacturer, in the language shown, or nothing.
    using UnavailableCheck = std::function<std::optional<QString>()>;

    // The name is checked with `nameCheck` as it is typed; a page closed for want of room in the
    // menu says why with `unavailable`.
    AddManufacturerPage(NameCheck nameCheck, UnavailableCheck unavailable, QWidget* parent = nullptr);

    // Whether the menu the last load found has room for one more manufacturer
    // (operations::CanAddManufacturer); false while no tables are loaded.
    void setMenuHasRoom(bool hasRoom);

    // This page's part of the window's reset before a load and of the enabling after a good one.
    void resetInputs();
    void enableInputs();

    // The name typed, kept over the reload after an edit that failed; put back only while the
    // page is open.
    QString typedName() const;
    void restoreTypedName(const QString& name);

    void retranslateUi();

signals:
    // `shownName` is the name as the user typed it, for the messages.
    void addManufacturerRequested(const velmaro::operations::AddManufacturerRequest& request, const QString& shownName);

private:
    void onNameChanged();
    void onAddClicked();
    // What is wrong with the name typed, or nothing; nothing while it is empty.
    std::optional<QString> nameProblem() const;
    // The line below the name: why the page is closed, or what is wrong with the name; the
    // button's tip says what it waits for.
    void showNameProblem();
    // Why the page is closed while tables are loaded, or empty.
    QString closedText() const;

    NameCheck m_nameCheck;
    UnavailableCheck m_unavailable;
    bool m_menuHasRoom = false;
    bool m_open = false;

    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_nameProblem;
    QCheckBox* m_backupsCheckBox;
    QLabel* m_optionalNote;
    QPushButton* m_backButton;
    QPushButton* m_addButton;
};

} // namespace velmaro::app
