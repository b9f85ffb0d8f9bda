#include "add_car_page.h"

#include "text_validators.h"
#include "widget_names.h"

#include "formats/bytes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmaro::app {

namespace {

constexpr int kCarNameMaxLength = 32;
constexpr int kModelFileNameMaxLength = 28;

// Drop-down lists that take no typing and do not grow with long vehicle names.
QComboBox* ChoiceList(const char* name, QWidget* parent)
{
    auto* list = Named<QComboBox>(name, parent);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(8);
    return list;
}

// A choice list's entry: a game text ends at its first NUL byte, whatever follows it.
QString ChoiceText(const std::string& text)
{
    return FromCp1252(formats::CutAtFirstNul(text));
}

void SetItems(QComboBox* list, const QStringList& texts)
{
    // Replaced in place, so that a language change keeps the position chosen.
    if (list->count() != texts.size()) {
        const int current = list->currentIndex();
        list->clear();
        list->addItems(texts);
        list->setCurrentIndex(current < texts.size() ? current : -1);
        return;
    }
    for (int i = 0; i < texts.size(); ++i)
        list->setItemText(i, texts[i]);
}

} // namespace

AddCarPage::AddCarPage(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBox1"));

    m_panel1 = Named<QWidget>("Panel1", this);
    m_panel2 = Named<QWidget>("Panel2", this);
    m_panel3 = Named<QWidget>("Panel3", this);

    m_label8 = Named<QLabel>("Label8", m_panel1);
    m_edit16 = Named<QLineEdit>("Edit16", m_panel1);
    m_edit16->setMaxLength(kCarNameMaxLength);
    m_edit16->setValidator(new Cp1252Validator(m_edit16));
    m_label13 = Named<QLabel>("Label13", m_panel1);
    m_edit18 = Named<QLineEdit>("Edit18", m_panel1);
    m_edit18->setMaxLength(kModelFileNameMaxLength);
    m_edit18->setValidator(new ModelFileNameValidator(m_edit18));
    m_label35 = Named<QLabel>("Label35", m_panel1);
    static constexpr std::array<const char*, 6> kCarDataNames = {"Edit25", "Edit26", "Edit27",
                                                                 "Edit28", "Edit29", "Edit30"};
    for (std::size_t i = 0; i < m_carData.size(); ++i) {
        m_carData[i] = Named<QLineEdit>(kCarDataNames[i], m_panel1);
        m_carData[i]->setValidator(new Cp1252Validator(m_carData[i]));
    }

    m_label1 = Named<QLabel>("Label1", m_panel1);
    m_comboBox1 = ChoiceList("ComboBox1", m_panel1);
    m_label7 = Named<QLabel>("Label7", m_panel1);
    m_comboBox3 = ChoiceList("ComboBox3", m_panel1);
    m_label2 = Named<QLabel>("Label2", m_panel1);
    m_comboBox2 = ChoiceList("ComboBox2", m_panel1);
    m_comboBox2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5")});
    m_label33 = Named<QLabel>("Label33", m_panel1);
    m_comboBox9 = ChoiceList("ComboBox9", m_panel1);
    m_label36 = Named<QLabel>("Label36", m_panel1);
    m_comboBox10 = ChoiceList("ComboBox10", m_panel1);
    m_label37 = Named<QLabel>("Label37", m_panel1);
    m_comboBox11 = ChoiceList("ComboBox11", m_panel1);
    m_label26 = Named<QLabel>("Label26", m_panel1);
    m_comboBox6 = ChoiceList("ComboBox6", m_panel1);
    m_label28 = Named<QLabel>("Label28", m_panel1);
    m_comboBox7 = ChoiceList("ComboBox7", m_panel1);
    m_label29 = Named<QLabel>("Label29", m_panel1);

    const std::array<std::pair<QLabel*, QWidget*>, 8> left = {{
        {m_label8, m_edit16},
        {m_label13, m_edit18},
        {m_label35, m_carData[0]},
        {nullptr, m_carData[1]},
        {nullptr, m_carData[2]},
        {nullptr, m_carData[3]},
        {nullptr, m_carData[4]},
        {nullptr, m_carData[5]},
    }};
    const std::array<std::pair<QLabel*, QWidget*>, 8> right = {{
        {m_label1, m_comboBox1},
        {m_label7, m_comboBox3},
        {m_label2, m_comboBox2},
        {m_label33, m_comboBox9},
        {m_label36, m_comboBox10},
        {m_label37, m_comboBox11},
        {m_label26, m_comboBox6},
        {m_label28, m_comboBox7},
    }};
    auto* page1 = new QGridLayout(m_panel1);
    page1->setContentsMargins(0, 0, 0, 0);
    page1->setVerticalSpacing(3);
    page1->setHorizontalSpacing(6);
    for (int row = 0; row < 8; ++row) {
        const auto& [leftLabel, leftField] = left[static_cast<std::size_t>(row)];
        const auto& [rightLabel, rightField] = right[static_cast<std::size_t>(row)];
        if (leftLabel) {
            leftLabel->setBuddy(leftField);
            page1->addWidget(leftLabel, row, 0);
        }
        page1->addWidget(leftField, row, 1);
        rightLabel->setBuddy(rightField);
        page1->addWidget(rightLabel, row, 3);
        page1->addWidget(rightField, row, 4);
    }
    page1->setColumnMinimumWidth(2, 6);
    page1->setColumnStretch(1, 1);
    page1->setColumnStretch(4, 1);
    page1->setRowStretch(8, 1);
    page1->addWidget(m_label29, 9, 3, 1, 2, Qt::AlignRight | Qt::AlignBottom);

    m_button23 = Named<QPushButton>("Button23", this);
    m_button22 = Named<QPushButton>("Button22", this);
    m_button20 = Named<QPushButton>("Button20", this);
    m_button19 = Named<QPushButton>("Button19", this);
    m_button21 = Named<QPushButton>("Button21", this);
    m_button17 = Named<QPushButton>("Button17", this);
    // Back on page 1 has nowhere to go.
    m_button23->setEnabled(false);

    // The three pages and the buttons of each place lie on top of each other; one of each shows.
    auto* layout = new QGridLayout(this);
    for (QWidget* panel : {m_panel1, m_panel2, m_panel3})
        layout->addWidget(panel, 0, 0, 1, 3);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    for (QPushButton* back : {m_button23, m_button20, m_button21})
        layout->addWidget(back, 1, 1);
    for (QPushButton* next : {m_button22, m_button19, m_button17})
        layout->addWidget(next, 1, 2);

    showPage1();
    retranslateUi();
}

void AddCarPage::showPage1()
{
    m_button22->setVisible(true);
    m_button23->setVisible(true);
    for (QPushButton* button : {m_button19, m_button20, m_button17, m_button21})
        button->setVisible(false);
    m_panel2->setVisible(false);
    m_panel3->setVisible(false);
    m_panel1->setVisible(true);
}

void AddCarPage::fillLists(const game::GameTables& tables)
{
    m_comboBox1->clear();
    for (const std::string& manufacturer : tables.manufacturerItems)
        m_comboBox1->addItem(ChoiceText(manufacturer));
    m_comboBox3->clear();
    for (const game::VehicleEntry& vehicle : tables.vehicles)
        m_comboBox3->addItem(ChoiceText(vehicle.displayName));
}

void AddCarPage::resetInputs()
{
    showPage1();
    for (QComboBox* list : {m_comboBox1, m_comboBox2, m_comboBox3, m_comboBox6, m_comboBox7, m_comboBox9,
                            m_comboBox10, m_comboBox11})
        list->setCurrentIndex(-1);
    SetEnabled({m_comboBox1, m_comboBox2, m_comboBox3, m_comboBox6, m_comboBox7, m_comboBox9, m_comboBox10,
                m_comboBox11},
               false);
    SetEnabled({m_label1, m_label2, m_label7, m_label8, m_label13, m_label26, m_label28, m_label29, m_label33,
                m_label35, m_label36, m_label37},
               false);
    for (QLineEdit* edit : {m_edit16, m_edit18, m_carData[0], m_carData[1], m_carData[2], m_carData[3],
                            m_carData[4], m_carData[5]}) {
        edit->clear();
        edit->setEnabled(false);
    }
    SetEnabled({m_button22, m_button23}, false);
}

void AddCarPage::enableInputs()
{
    SetEnabled({m_comboBox1, m_comboBox2, m_comboBox3, m_comboBox6, m_comboBox7, m_comboBox9, m_comboBox10,
                m_comboBox11},
               true);
    m_comboBox1->setCurrentIndex(0);
    m_comboBox2->setCurrentIndex(0); // one colour
    m_comboBox3->setCurrentIndex(0);
    m_comboBox6->setCurrentIndex(1); // not a convertible
    m_comboBox7->setCurrentIndex(0); // white exhaust fumes
    m_comboBox9->setCurrentIndex(1); // rear-wheel drive
    m_comboBox10->setCurrentIndex(0); // front-wheel steering
    m_comboBox11->setCurrentIndex(1); // handbrake on the rear wheels
    SetEnabled({m_label1, m_label2, m_label7, m_label8, m_label13, m_label26, m_label28, m_label29, m_label33,
                m_label35, m_label36, m_label37},
               true);
    SetEnabled({m_edit16, m_edit18, m_carData[0], m_carData[1], m_carData[2], m_carData[3], m_carData[4],
                m_carData[5]},
               true);
    // Next waits for a car name and a model file name.
    showPage1();
}

void AddCarPage::retranslateUi()
{
    setTitle(tr("Add car"));
    m_label8->setText(tr("Name of the car:"));
    m_label13->setText(tr("Name of the model file:"));
    m_label35->setText(tr("Car data*:"));
    m_label1->setText(tr("Manufacturer:"));
    m_label7->setText(tr("Use properties of:"));
    m_label2->setText(tr("Number of colors:"));
    m_label33->setText(tr("Drive:"));
    m_label36->setText(tr("Steering:"));
    m_label37->setText(tr("Handbrake:"));
    m_label26->setText(tr("Convertible:"));
    m_label28->setText(tr("Exhaust fumes:"));
    m_label29->setText(tr("* = optional"));
    SetItems(m_comboBox6, {tr("Yes"), tr("No")});
    SetItems(m_comboBox7, {tr("White"), tr("Black"), tr("Flames"), tr("None")});
    SetItems(m_comboBox9, {tr("FWD"), tr("RWD"), tr("4WD")});
    SetItems(m_comboBox10, {tr("Front wheels"), tr("Rear wheels"), tr("Front and rear wheels")});
    SetItems(m_comboBox11, {tr("Front wheels"), tr("Rear wheels"), tr("Front and rear wheels"), tr("None")});
    for (QPushButton* back : {m_button23, m_button20, m_button21})
        back->setText(tr("Back"));
    m_button22->setText(tr("Next"));
    m_button19->setText(tr("Next"));
    m_button17->setText(tr("Add car", "button that installs the car"));
}

} // namespace velmaro::app
