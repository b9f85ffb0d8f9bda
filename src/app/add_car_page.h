#pragma once
// The add-car page (GroupBox1): a wizard of three pages on top of each other, Panel1 to Panel3,
// with Back and Next in two places at the bottom. Page 1 takes the car's name, its model file
// name, its car data and its driving choices; pages 2 (colours and their files) and 3 (explosion
// model, preview picture, shadow model, backups) hold their controls in Panel2 and Panel3.

#include "game/game_tables.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmaro::app {

class AddCarPage : public QGroupBox {
    Q_OBJECT
public:
    explicit AddCarPage(QWidget* parent = nullptr);

    // The lists the load fills: the manufacturers and the vehicles whose properties a new car can
    // take. Each list is emptied before it is filled.
    void fillLists(const game::GameTables& tables);

    // This page's part of the window's reset before a load and of the enabling after a good one.
    void resetInputs();
    void enableInputs();

    void retranslateUi();

private:
    void showPage1();

    QWidget* m_panel1;
    QWidget* m_panel2;
    QWidget* m_panel3;

    QLabel* m_label8;
    QLineEdit* m_edit16;
    QLabel* m_label13;
    QLineEdit* m_edit18;
    QLabel* m_label35;
    std::array<QLineEdit*, 6> m_carData{}; // Edit25 ... Edit30
    QLabel* m_label1;
    QComboBox* m_comboBox1;
    QLabel* m_label7;
    QComboBox* m_comboBox3;
    QLabel* m_label2;
    QComboBox* m_comboBox2;
    QLabel* m_label33;
    QComboBox* m_comboBox9;
    QLabel* m_label36;
    QComboBox* m_comboBox10;
    QLabel* m_label37;
    QComboBox* m_comboBox11;
    QLabel* m_label26;
    QComboBox* m_comboBox6;
    QLabel* m_label28;
    QComboBox* m_comboBox7;
    QLabel* m_label29;

    // The two places at the bottom: page 1 Back/Next, page 2 Back/Next, page 3 Back/Add car.
    QPushButton* m_button23;
    QPushButton* m_button22;
    QPushButton* m_button20;
    QPushButton* m_button19;
    QPushButton* m_button21;
    QPushButton* m_button17;
};

} // namespace velmaro::app
