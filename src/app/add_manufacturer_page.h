#pragma once
// The add-manufacturer page (GroupBox2): the new manufacturer's name and the button that asks for
// it to be added to the game's car-selection menu.

#include "operations/requests.h"

#include <QGroupBox>

#include <cstddef>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmaro::app {

class AddManufacturerPage : public QGroupBox {
    Q_OBJECT
public:
    explicit AddManufacturerPage(QWidget* parent = nullptr);

    // How many manufacturers the last load found in the menu; nothing while no tables are loaded.
    void setManufacturerCount(std::optional<std::size_t> count);

    // This page's part of the window's reset before a load and of the enabling after a good one.
    void resetInputs();
    void enableInputs();

    void retranslateUi();

signals:
    // `shownName` is the name as the user typed it, for the messages.
    void addManufacturerRequested(const velmaro::operations::AddManufacturerRequest& request,
                                  const QString& shownName);

private:
    void Edit1Change();
    void Button1Click();
    bool menuHasRoom() const;

    std::optional<std::size_t> m_manufacturers;

    QLabel* m_label39;
    QLineEdit* m_edit1;
    QCheckBox* m_checkBox3;
    QLabel* m_label9;
    QPushButton* m_button4;
    QPushButton* m_button1;
};

} // namespace velmaro::app
