/*
 * Builds a three-page add-car wizard inside one group box and turns its entries into an
 * operations::AddCarRequest. The three panels and their Back and Next pairs share grid cells, and
 * showPage makes one panel and its buttons visible. resetInputs empties and disables the page, and
 * fillLists fills the lists and records in m_unavailable why no car can be added. enableInputs
 * opens page 1 with default choices unless such a reason is set, and restoreInputs puts back an
 * Inputs snapshot taken by inputs(). Each Next button and Add car is enabled only while the fields
 * it depends on are filled. Button17Click checks the choices once more and emits addCarRequested.
 */
#include "add_car_page.h"

#include "dialogs.h"
#include "file_box.h"
#include "text_validators.h"
#include "widget_helpers.h"
#include "widget_names.h"

#include "formats/bytes.h"
#include "operations/edits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

namespace velmaro::app {

namespace {

// Length limits handed to the validators of the car-name and model-file-name fields.
constexpr int kCarNameMaxLength = 32;
constexpr int kModelFileNameMaxLength = 28;
constexpr int kRowsOfPage1 = 8;
// Panel indices, as showPage takes them and shownPage returns them.
constexpr int kPage1 = 0;
constexpr int kPage2 = 1;
constexpr int kPage3 = 2;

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
        // A different count rebuilds the list: the old index is kept if it still exists, otherwise
        // the list has no choice. Index 3 of four entries becomes -1 when three entries arrive.
        const int current = list->currentIndex();
        list->clear();
        list->addItems(texts);
        list->setCurrentIndex(current < texts.size() ? current : -1);
        return;
    }
    // Same count: only the texts change, and currentIndex stays as it was.
    for (int i = 0; i < texts.size(); ++i)
        list->setItemText(i, texts[i]);
}

void FillWithCars(QComboBox* list, const std::vector<std::string>& cars)
{
    // Cleared first, so a second load replaces the entries instead of appending to them. The rows
    // follow the order of cars, which PositionOf later maps back to.
    list->clear();
    for (const std::string& car : cars)
        list->addItem(ChoiceText(car));
}

QGridLayout* PageGrid(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(6);
    return grid;
}

// A file dialog's filter: the description the user reads, which names its patterns in its own
// words ("(*.bmp; *.tga)"), followed by the patterns the dialog matches, which it does not show.
QString DialogFilter(const QString& description, const char* patterns)
{
    // For the description "Model files (*.4ds)" and the pattern "*.4ds", this gives "Model files
    // (*.4ds) (*.4ds)". The first parentheses belong to the translated text, and the last hold the
    // patterns.
    return QStringLiteral("%1 (%2)").arg(description, QLatin1String(patterns));
}

// A choice of page 1 as the request takes it; the enumerations follow the order of the lists.
template <typename Choice>
Choice ChoiceOf(const QComboBox* list)
{
    // An empty list gives -1 here. Button17Click returns before this point when any list it reads
    // has no current entry.
    return static_cast<Choice>(list->currentIndex());
}

std::size_t PositionOf(const QComboBox* list)
{
    // Only valid while the list has a current entry; Button17Click checks this before calling it.
    return static_cast<std::size_t>(list->currentIndex());
}

} // namespace

AddCarPage::AddCarPage(Dialogs& dialogs, ModelNameCheck modelNameCheck, QWidget* parent)
    : QGroupBox(parent)
    , m_dialogs(dialogs)
    , m_modelNameCheck(std::move(modelNameCheck))
{
    setObjectName(QStringLiteral("GroupBox1"));

    m_panel1 = Named<QWidget>("Panel1", this);
    m_panel2 = Named<QWidget>("Panel2", this);
    m_panel3 = Named<QWidget>("Panel3", this);
    // The pages are built before the connections below, because these reach widgets that the build
    // methods create, such as m_edit16 and m_edit18.
    buildPage1();
    buildPage2();
    buildPage3();

    m_button23 = Named<QPushButton>("Button23", this);
    m_button22 = Named<QPushButton>("Button22", this);
    m_button20 = Named<QPushButton>("Button20", this);
    m_button19 = Named<QPushButton>("Button19", this);
    m_button21 = Named<QPushButton>("Button21", this);
    m_button17 = Named<QPushButton>("Button17", this);
    m_problem = Named<QLabel>("AddCarProblem", this);
    m_problem->setWordWrap(true);
    m_problem->setTextFormat(Qt::PlainText);
    // Back on page 1 has nowhere to go: it keeps its place in the layout, hidden.
    m_button23->setEnabled(false);
    QSizePolicy keepsPlace = m_button23->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    m_button23->setSizePolicy(keepsPlace);

    // The three pages and the buttons of each place lie on top of each other; one of each shows.
    auto* layout = new QGridLayout(this);
    for (QWidget* panel : {m_panel1, m_panel2, m_panel3})
        layout->addWidget(panel, 0, 0, 1, 3);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    // Row 1 holds the problem line in column 0, which stretches, followed by every Back button in
    // column 1 and every Next button in column 2.
    for (QPushButton* back : {m_button23, m_button20, m_button21})
        layout->addWidget(back, 1, 1);
    for (QPushButton* next : {m_button22, m_button19, m_button17})
        layout->addWidget(next, 1, 2);
    layout->addWidget(m_problem, 1, 0);

    // Both the car name and the model name decide whether Next on page 1 is enabled, so one
    // handler serves both.
    connect(m_edit16, &QLineEdit::textChanged, this, &AddCarPage::Edit16Change);
    connect(m_edit18, &QLineEdit::textChanged, this, &AddCarPage::Edit16Change);
    connect(m_button22, &QPushButton::clicked, this, &AddCarPage::Button22Click);
    connect(m_button20, &QPushButton::clicked, this, &AddCarPage::Button20Click);
    connect(m_button19, &QPushButton::clicked, this, &AddCarPage::Button19Click);
    connect(m_button21, &QPushButton::clicked, this, &AddCarPage::Button21Click);
    connect(m_button17, &QPushButton::clicked, this, &AddCarPage::Button17Click);

    // The page is placed before retranslateUi sets all texts, tips and dialog filters. The problem
    // line starts empty, because m_unavailable has no value yet.
    showPage(kPage1);
    retranslateUi();
}

void AddCarPage::buildPage1()
{
    m_label8 = Named<QLabel>("Label8", m_panel1);
    m_edit16 = Named<QLineEdit>("Edit16", m_panel1);
    // The limits refuse a longer text whole, and say so, rather than cutting a paste mid-word.
    m_edit16->setValidator(new Cp1252Validator(m_edit16, kCarNameMaxLength));
    m_label13 = Named<QLabel>("Label13", m_panel1);
    m_edit18 = Named<QLineEdit>("Edit18", m_panel1);
    // Edit16Change reads hasAcceptableInput from this validator, so a name it holds only as
    // intermediate keeps Next disabled.
    m_edit18->setValidator(new ModelFileNameValidator(m_edit18, kModelFileNameMaxLength));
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
    // The entries 1 to 5 match the five colour rows of page 2; colourCount returns the index plus
    // one.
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

    // Left pairs go in columns 0 and 1, right pairs in columns 3 and 4, and column 2 is a 6-pixel
    // gap. Only the first of the six car-data fields has a label, and a null label leaves column 0
    // of its row empty.
    const std::array<std::pair<QLabel*, QWidget*>, kRowsOfPage1> left = {{
        {m_label8, m_edit16},
        {m_label13, m_edit18},
        {m_label35, m_carData[0]},
        {nullptr, m_carData[1]},
        {nullptr, m_carData[2]},
        {nullptr, m_carData[3]},
        {nullptr, m_carData[4]},
        {nullptr, m_carData[5]},
    }};
    const std::array<std::pair<QLabel*, QWidget*>, kRowsOfPage1> right = {{
        {m_label1, m_comboBox1},
        {m_label7, m_comboBox3},
        {m_label2, m_comboBox2},
        {m_label33, m_comboBox9},
        {m_label36, m_comboBox10},
        {m_label37, m_comboBox11},
        {m_label26, m_comboBox6},
        {m_label28, m_comboBox7},
    }};
    QGridLayout* page1 = PageGrid(m_panel1);
    for (int row = 0; row < kRowsOfPage1; ++row) {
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
    // The empty stretching row 8 pushes the footer note in row 9 down to the bottom right.
    page1->setRowStretch(kRowsOfPage1, 1);
    page1->addWidget(m_label29, kRowsOfPage1 + 1, 3, 1, 2, Qt::AlignRight | Qt::AlignBottom);
}

void AddCarPage::buildPage2()
{
    m_label16 = Named<QLabel>("Label16", m_panel2);
    m_label27 = Named<QLabel>("Label27", m_panel2);
    m_label15 = Named<QLabel>("Label15", m_panel2);
    QGridLayout* page2 = PageGrid(m_panel2);
    page2->addWidget(m_label16, 0, 1);
    page2->addWidget(m_label27, 0, 2);
    page2->addWidget(m_label15, 0, 3);

    struct RowNames {
        const char* label;
        const char* name;
        const char* model;
        const char* textures;
    };
    static constexpr std::array<RowNames, 5> kRowNames = {{
        {"Label17", "Edit20", "Edit4", "Edit9"},
        {"Label18", "Edit21", "Edit5", "Edit10"},
        {"Label19", "Edit22", "Edit6", "Edit11"},
        {"Label20", "Edit23", "Edit7", "Edit12"},
        {"Label21", "Edit24", "Edit8", "Edit13"},
    }};
    // Five colour rows, each made of a name field, a one-file model box and a several-file texture
    // box. Button22Click decides how many rows are in use.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        ColourRow& row = m_rows[i];
        row.label = Named<QLabel>(kRowNames[i].label, m_panel2);
        row.name = Named<QLineEdit>(kRowNames[i].name, m_panel2);
        row.name->setValidator(new Cp1252Validator(row.name));
        row.label->setBuddy(row.name);
        row.model = Named<FileBox>(kRowNames[i].model, m_panel2);
        row.textures = Named<FileBox>(kRowNames[i].textures, m_panel2);
        row.textures->setSeveralFiles(true);
        const int line = static_cast<int>(i) + 1;
        page2->addWidget(row.label, line, 0);
        page2->addWidget(row.name, line, 1);
        page2->addWidget(row.model, line, 2);
        page2->addWidget(row.textures, line, 3);

        // A change in any of the three fields re-checks Next on page 2. FileBox::setPaths changes
        // the text as well, so a dialog choice or clearPaths also triggers this.
        for (QLineEdit* field : {row.name, static_cast<QLineEdit*>(row.model), static_cast<QLineEdit*>(row.textures)})
            connect(field, &QLineEdit::textChanged, this, &AddCarPage::UpdateColourPageNext);
        FileBox* model = row.model;
        FileBox* textures = row.textures;
        // Each lambda captures its own box, so one pair of handlers serves every row.
        connect(model, &FileBox::browseRequested, this, [this, model] { chooseModelFile(model); });
        connect(textures, &FileBox::browseRequested, this, [this, textures] { chooseTextureFiles(textures); });
    }

    m_label6 = Named<QLabel>("Label6", m_panel2);
    m_edit15 = Named<FileBox>("Edit15", m_panel2);
    m_edit15->setSeveralFiles(true);
    // The common textures are optional: a choice made can be taken back.
    m_edit15->setClearable(true);
    m_label6->setBuddy(m_edit15);
    // The common textures go on the line after the last colour row, under the model and texture
    // columns.
    const int commonLine = static_cast<int>(m_rows.size()) + 1;
    page2->addWidget(m_label6, commonLine, 2, Qt::AlignRight);
    page2->addWidget(m_edit15, commonLine, 3);
    connect(m_edit15, &FileBox::browseRequested, this, [this] { chooseTextureFiles(m_edit15); });

    m_label30 = Named<QLabel>("Label30", m_panel2);
    page2->setRowStretch(commonLine + 1, 1);
    page2->addWidget(m_label30, commonLine + 2, 2, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    // Extra width is shared 4 : 5 : 5 among the name, model and texture columns.
    page2->setColumnStretch(1, 4);
    page2->setColumnStretch(2, 5);
    page2->setColumnStretch(3, 5);
}

void AddCarPage::buildPage3()
{
    m_label5 = Named<QLabel>("Label5", m_panel3);
    m_radioButton1 = Named<QRadioButton>("RadioButton1", m_panel3);
    m_edit14 = Named<FileBox>("Edit14", m_panel3);
    m_radioButton2 = Named<QRadioButton>("RadioButton2", m_panel3);
    m_comboBox4 = ChoiceList("ComboBox4", m_panel3);
    m_label14 = Named<QLabel>("Label14", m_panel3);
    m_radioButton3 = Named<QRadioButton>("RadioButton3", m_panel3);
    m_edit19 = Named<FileBox>("Edit19", m_panel3);
    m_radioButton4 = Named<QRadioButton>("RadioButton4", m_panel3);
    m_comboBox5 = ChoiceList("ComboBox5", m_panel3);
    m_label31 = Named<QLabel>("Label31", m_panel3);
    m_comboBox8 = ChoiceList("ComboBox8", m_panel3);
    m_label31->setBuddy(m_comboBox8);
    m_checkBox1 = Named<QCheckBox>("CheckBox1", m_panel3);
    // Backups are wanted until the user says otherwise; loads leave the choice alone.
    m_checkBox1->setChecked(true);
    m_label34 = Named<QLabel>("Label34", m_panel3);

    // Two independent choices: the explosion model, and the preview picture.
    m_explosionChoice = new QButtonGroup(this);
    m_explosionChoice->addButton(m_radioButton1);
    m_explosionChoice->addButton(m_radioButton2);
    m_previewChoice = new QButtonGroup(this);
    m_previewChoice->addButton(m_radioButton3);
    m_previewChoice->addButton(m_radioButton4);

    // Headings over their choices, which stand indented below them.
    QGridLayout* page3 = PageGrid(m_panel3);
    page3->setColumnMinimumWidth(0, 10);
    page3->addWidget(m_label5, 0, 0, 1, 2);
    page3->addWidget(m_radioButton1, 1, 1);
    page3->addWidget(m_edit14, 1, 2);
    page3->addWidget(m_radioButton2, 2, 1);
    page3->addWidget(m_comboBox4, 2, 2);
    page3->addWidget(m_label14, 3, 0, 1, 2);
    page3->addWidget(m_radioButton3, 4, 1);
    page3->addWidget(m_edit19, 4, 2);
    page3->addWidget(m_radioButton4, 5, 1);
    page3->addWidget(m_comboBox5, 5, 2);
    page3->addWidget(m_label31, 6, 0, 1, 2);
    page3->addWidget(m_comboBox8, 6, 2);
    page3->addWidget(m_checkBox1, 7, 0, 1, 3);
    page3->setRowStretch(8, 1);
    page3->addWidget(m_label34, 9, 2, Qt::AlignRight | Qt::AlignBottom);
    page3->setColumnStretch(2, 1);
    page3->setVerticalSpacing(4);

    // Checking a choice, by a click or by the window's reset, runs its handler.
    connect(m_radioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(m_radioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });
    connect(m_radioButton3, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton3Click(); });
    connect(m_radioButton4, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton4Click(); });
    // Only the box for the own explosion model decides whether Add car is enabled. The preview box
    // has no such handler, because an empty own preview only leaves the request's preview unset.
    connect(m_edit14, &QLineEdit::textChanged, this, &AddCarPage::Edit14Change);
    connect(m_edit14, &FileBox::browseRequested, this, [this] { chooseModelFile(m_edit14); });
    // The preview uses its own dialog, with a filter for a single picture file.
    connect(m_edit19, &FileBox::browseRequested, this, &AddCarPage::Edit19ClickBtn);
}

void AddCarPage::showPage(int page)
{
    const std::array<std::pair<QPushButton*, QPushButton*>, 3> buttons = {{
        {m_button23, m_button22},
        {m_button20, m_button19},
        {m_button21, m_button17},
    }};
    const std::array<QWidget*, 3> panels = {m_panel1, m_panel2, m_panel3};
    for (int i = 0; i < 3; ++i) {
        const auto& [back, next] = buttons[static_cast<std::size_t>(i)];
        // m_button23, Back on page 1, never shows; its retained size keeps Next on page 1 in the
        // same place as the other Next buttons.
        back->setVisible(i == page && back != m_button23);
        next->setVisible(i == page);
    }
    // The shown panel last, so that the page never shows none.
    for (int i = 0; i < 3; ++i) {
        if (i != page)
            panels[static_cast<std::size_t>(i)]->setVisible(false);
    }
    panels[static_cast<std::size_t>(page)]->setVisible(true);
}

// Index 0 means one colour. The -1 left by resetInputs gives no value, and callers then either
// stop (UpdateColourPageNext, Button17Click) or assume one colour (Button22Click).
std::optional<int> AddCarPage::colourCount() const
{
    const int item = m_comboBox2->currentIndex();
    if (item < 0)
        return std::nullopt;
    return item + 1;
}

int AddCarPage::shownPage() const
{
    // isVisibleTo judges visibility relative to this group box, so the answer is right even while
    // the group box itself is not shown.
    if (m_panel3->isVisibleTo(this))
        return kPage3;
    return m_panel2->isVisibleTo(this) ? kPage2 : kPage1;
}

std::array<QComboBox*, 11> AddCarPage::choiceLists() const
{
    // The order of these eleven lists is the order of Inputs::choices, and both inputs() and
    // restoreInputs() rely on it.
    return {m_comboBox1, m_comboBox2, m_comboBox3, m_comboBox4, m_comboBox5, m_comboBox6,
            m_comboBox7, m_comboBox8, m_comboBox9, m_comboBox10, m_comboBox11};
}

void AddCarPage::fillLists(const game::GameTables& tables, const std::vector<bool>& carsWithPicture)
{
    // Each list is cleared before it is filled, so a reload replaces the previous tables' entries.
    m_comboBox1->clear();
    for (const std::string& manufacturer : tables.manufacturerItems)
        m_comboBox1->addItem(ChoiceText(manufacturer));
    m_comboBox3->clear();
    for (const game::VehicleEntry& vehicle : tables.vehicles)
        m_comboBox3->addItem(ChoiceText(vehicle.displayName));
    // These three lists all list tables.cars, so the same row means the same car in each of them.
    for (QComboBox* list : {m_comboBox4, m_comboBox5, m_comboBox8})
        FillWithCars(list, tables.cars);

    // A car without a picture in maps/ has none to give (its picture may live in the game's
    // archives, where Velmaro cannot copy it from): it is listed, greyed.
    auto* pictures = qobject_cast<QStandardItemModel*>(m_comboBox5->model());
    for (int row = 0; row < m_comboBox5->count(); ++row) {
        const auto car = static_cast<std::size_t>(row);
        // carsWithPicture is indexed like tables.cars, and a car beyond its end counts as having
        // no picture.
        if (car < carsWithPicture.size() && carsWithPicture[car])
            continue;
        QStandardItem* item = pictures->item(row);
        item->setEnabled(false);
        item->setToolTip(tr("This car has no preview picture in the maps folder."));
    }
    // When no car has a picture, the existing-picture choice is disabled as a whole.
    m_radioButton4->setEnabled(firstCarWithPicture() >= 0);

    // No value means a car can be added. A reason here closes the page in enableInputs and
    // restoreInputs, and showProblem shows it beside the buttons.
    m_unavailable = operations::AddCarUnavailableReason(tables);
    showProblem();
}

bool AddCarPage::pictureChoosable(int row) const
{
    const auto* pictures = qobject_cast<const QStandardItemModel*>(m_comboBox5->model());
    // A negative row, such as the -1 of an empty selection, is never choosable, and neither is a
    // disabled entry.
    const QStandardItem* item = row >= 0 ? pictures->item(row) : nullptr;
    return item && item->isEnabled();
}

int AddCarPage::firstCarWithPicture() const
{
    for (int row = 0; row < m_comboBox5->count(); ++row) {
        if (pictureChoosable(row))
            return row;
    }
    // -1 when no car has a picture, which setCurrentIndex takes as no selection.
    return -1;
}

QString AddCarPage::unavailableText() const
{
    return m_unavailable ? tr("No car can be added: %1.").arg(*m_unavailable) : QString();
}

std::optional<QString> AddCarPage::modelNameProblem() const
{
    const QString name = m_edit18->text();
    // An empty name or a missing check gives no problem; Edit16Change still keeps Next disabled
    // for an empty name.
    if (name.isEmpty() || !m_modelNameCheck)
        return std::nullopt;
    // The check sees the name in the same encoding that Button17Click puts into the request.
    return m_modelNameCheck(ToCp1252(name));
}

void AddCarPage::showProblem()
{
    QString text = unavailableText();
    // While no car can be added, only that reason is shown; otherwise a model-name problem, if
    // there is one, fills the line.
    const std::optional<QString> modelProblem = m_unavailable ? std::nullopt : modelNameProblem();
    if (modelProblem)
        text = tr("This model file name cannot be used: %1.").arg(*modelProblem);
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
    // The model field's tip carries only a model-name problem, and the tips of Next on page 1 and
    // Add car carry only the reason no car can be added.
    m_edit18->setToolTip(modelProblem ? text : QString());
    for (QPushButton* next : {m_button22, m_button17})
        next->setToolTip(m_unavailable ? text : QString());
}

AddCarPage::Inputs AddCarPage::inputs() const
{
    // A snapshot of every entry, including the page shown and which colour rows are enabled, so
    // that restoreInputs can rebuild the page.
    Inputs inputs;
    inputs.page = shownPage();
    inputs.carName = m_edit16->text();
    inputs.modelName = m_edit18->text();
    for (std::size_t i = 0; i < m_carData.size(); ++i)
        inputs.carData[i] = m_carData[i]->text();
    const auto lists = choiceLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        inputs.choices[i] = lists[i]->currentIndex();
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        inputs.colourNames[r] = m_rows[r].name->text();
        inputs.colourModels[r] = m_rows[r].model->paths();
        inputs.colourTextures[r] = m_rows[r].textures->paths();
        // isEnabledTo(this) reads the row's own enabled state, whatever the enabled state of the
        // group box itself.
        inputs.rowsInUse[r] = m_rows[r].name->isEnabledTo(this);
    }
    inputs.commonTextures = m_edit15->paths();
    inputs.ownExplosionModel = m_radioButton1->isChecked();
    inputs.explosionModel = m_edit14->paths();
    inputs.ownPreview = m_radioButton3->isChecked();
    inputs.preview = m_edit19->paths();
    return inputs;
}

bool AddCarPage::hasEntries() const
{
    const Inputs entered = inputs();
    // The lists and radio choices do not count: only typed text or chosen files mean the page
    // holds entries.
    bool any = !entered.carName.isEmpty() || !entered.modelName.isEmpty() || !entered.commonTextures.isEmpty()
               || !entered.explosionModel.isEmpty() || !entered.preview.isEmpty();
    for (const QString& field : entered.carData)
        any = any || !field.isEmpty();
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        any = any || !entered.colourNames[r].isEmpty() || !entered.colourModels[r].isEmpty()
              || !entered.colourTextures[r].isEmpty();
    return any;
}

void AddCarPage::restoreInputs(const Inputs& inputs)
{
    // While no car can be added the page stays closed, and nothing of the snapshot is restored.
    if (m_unavailable)
        return;
    const auto lists = choiceLists();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // A saved index that is out of range for the newly loaded lists leaves that list's current
        // choice unchanged.
        if (inputs.choices[i] >= 0 && inputs.choices[i] < lists[i]->count())
            lists[i]->setCurrentIndex(inputs.choices[i]);
    }
    // A car whose picture went since cannot give it any more.
    if (!pictureChoosable(m_comboBox5->currentIndex()))
        m_comboBox5->setCurrentIndex(firstCarWithPicture());

    // Each setText emits textChanged, so the Next checks already run here. The calls at the end
    // cover row states and choices that emitted nothing.
    m_edit16->setText(inputs.carName);
    m_edit18->setText(inputs.modelName);
    for (std::size_t i = 0; i < m_carData.size(); ++i)
        m_carData[i]->setText(inputs.carData[i]);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const ColourRow& row = m_rows[r];
        row.name->setText(inputs.colourNames[r]);
        row.model->setPaths(inputs.colourModels[r]);
        row.textures->setPaths(inputs.colourTextures[r]);
        // Row 1 is always in use; the others as Next on page 1 last set them.
        if (r > 0)
            SetEnabled({row.label, row.name, row.model, row.textures}, inputs.rowsInUse[r]);
    }
    m_edit15->setPaths(inputs.commonTextures);

    // The choice first: choosing an installed car's model or picture empties the file box.
    if (inputs.ownExplosionModel) {
        m_radioButton1->setChecked(true);
        m_edit14->setPaths(inputs.explosionModel);
    } else {
        m_radioButton2->setChecked(true);
    }
    // The existing picture is restored only while some car still has a picture; otherwise the own
    // picture is checked and its saved file put back.
    if (inputs.ownPreview || !m_radioButton4->isEnabledTo(this)) {
        m_radioButton3->setChecked(true);
        m_edit19->setPaths(inputs.preview);
    } else {
        m_radioButton4->setChecked(true);
    }
    // Page and Next buttons are set last, after every field and row state is back.
    showPage(inputs.page);
    UpdateColourPageNext();
    Edit16Change();
}

void AddCarPage::resetInputs()
{
    // The stored reason is dropped, so showProblem clears the line and its tips.
    m_unavailable.reset();
    showProblem();
    showPage(kPage1);
    // -1 leaves every list without a choice. colourCount then has no value, which
    // UpdateColourPageNext and Button17Click treat as nothing loaded.
    for (QComboBox* list : {m_comboBox1, m_comboBox2, m_comboBox3, m_comboBox4, m_comboBox5, m_comboBox6,
                            m_comboBox7, m_comboBox8, m_comboBox9, m_comboBox10, m_comboBox11})
        list->setCurrentIndex(-1);
    // ComboBox4 and ComboBox5 are not in this set: the radio handlers below decide their enabled
    // state.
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
    // Only Edit16Change enables Next on page 1 again.
    SetEnabled({m_button22, m_button23}, false);

    // Every colour, file and picture chosen before goes; each car starts from empty pages.
    for (ColourRow& row : m_rows) {
        row.model->clearPaths();
        row.textures->clearPaths();
        row.name->clear();
    }
    m_edit15->clearPaths();
    m_edit14->clearPaths();
    m_edit19->clearPaths();
    // The handlers are also called directly, because setChecked(true) on a button that is already
    // checked emits no toggled signal. RadioButton1Click then disables Add car, since the
    // own-model box is empty.
    m_radioButton1->setChecked(true);
    RadioButton1Click();
    m_radioButton3->setChecked(true);
    RadioButton3Click();
}

void AddCarPage::enableInputs()
{
    // Without a manufacturer or a vehicle to choose the page stays closed; the line beside its
    // buttons says why.
    if (m_unavailable)
        return;
    SetEnabled({m_comboBox1, m_comboBox2, m_comboBox3, m_comboBox6, m_comboBox7, m_comboBox9, m_comboBox10,
                m_comboBox11},
               true);
    // Defaults for a fresh car. The indices follow the item orders set in retranslateUi, for
    // example index 1 of the drive list, "RWD".
    m_comboBox1->setCurrentIndex(0);
    m_comboBox2->setCurrentIndex(0); // one colour
    m_comboBox3->setCurrentIndex(0);
    m_comboBox4->setCurrentIndex(0);
    // May be -1 when no car has a picture; fillLists has then disabled the existing-picture
    // choice.
    m_comboBox5->setCurrentIndex(firstCarWithPicture());
    m_comboBox6->setCurrentIndex(1); // not a convertible
    m_comboBox7->setCurrentIndex(0); // white exhaust fumes
    m_comboBox8->setCurrentIndex(0);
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
    showPage(kPage1);
}

void AddCarPage::Edit16Change()
{
    // A model file name that is not yet a file name ("falcon.", "falcon ") or that Windows or an
    // installed car keeps ("con", an installed car's model name) would only be refused by the
    // edit after all three pages; Next waits until it is one the game can take, and the line
    // beside the buttons says what is wrong with it.
    showProblem();
    // Next needs four things: a car can be added, the car name is not empty, the validator fully
    // accepts the model name, and no model-name problem is reported.
    m_button22->setEnabled(!m_unavailable && !m_edit16->text().isEmpty() && m_edit18->hasAcceptableInput()
                           && !modelNameProblem());
}

void AddCarPage::Button22Click()
{
    // Without a colour count, one colour is assumed, which is the row that is always in use.
    const int colours = colourCount().value_or(1);
    // All rows are enabled first and the unused ones disabled again afterwards, so going back and
    // raising the count opens rows once more.
    for (std::size_t r = 1; r < m_rows.size(); ++r) {
        const ColourRow& row = m_rows[r];
        SetEnabled({row.label, row.name, row.model, row.textures}, true);
    }
    // The rows beyond the number of colours are emptied and greyed, from the last one up.
    for (int r = static_cast<int>(m_rows.size()) - 1; r >= 1 && r >= colours; --r) {
        const ColourRow& row = m_rows[static_cast<std::size_t>(r)];
        row.model->clearPaths();
        row.textures->clearPaths();
        row.name->clear();
        SetEnabled({row.label, row.name, row.model, row.textures}, false);
    }
    showPage(kPage2);
    // Next on page 2 follows the rows now in use, also when emptying them changed no field: more
    // colours than last time must not find Next still enabled for fewer.
    UpdateColourPageNext();
}

void AddCarPage::Button20Click()
{
    showPage(kPage1);
}

void AddCarPage::Button19Click()
{
    showPage(kPage3);
}

void AddCarPage::Button21Click()
{
    showPage(kPage2);
}

void AddCarPage::UpdateColourPageNext()
{
    const std::optional<int> colours = colourCount();
    // Without a colour count, that is while the lists are reset, Next keeps its current state.
    if (!colours)
        return;
    // Only the first rows in use must hold a name, a model and textures; the rows beyond them are
    // empty and disabled.
    bool complete = true;
    for (int r = 0; r < *colours; ++r) {
        const ColourRow& row = m_rows[static_cast<std::size_t>(r)];
        complete = complete && !row.name->text().isEmpty() && !row.model->text().isEmpty()
                   && !row.textures->text().isEmpty();
    }
    m_button19->setEnabled(complete);
}

void AddCarPage::Edit14Change()
{
    // With an installed car's explosion model chosen, the empty box says nothing.
    if (m_radioButton1->isChecked())
        m_button17->setEnabled(!m_edit14->text().isEmpty());
}

void AddCarPage::RadioButton1Click()
{
    m_comboBox4->setEnabled(false);
    m_edit14->setEnabled(true);
    Edit14Change();
}

void AddCarPage::RadioButton2Click()
{
    // Choosing an installed car's model empties the own box. Add car then no longer depends on
    // that box and is enabled at once.
    m_edit14->clearPaths();
    m_edit14->setEnabled(false);
    m_comboBox4->setEnabled(true);
    m_button17->setEnabled(true);
}

void AddCarPage::RadioButton3Click()
{
    // Add car does not depend on the preview, so no button changes here.
    m_comboBox5->setEnabled(false);
    m_edit19->setEnabled(true);
}

void AddCarPage::RadioButton4Click()
{
    m_edit19->clearPaths();
    m_edit19->setEnabled(false);
    m_comboBox5->setEnabled(true);
}

void AddCarPage::chooseModelFile(FileBox* box)
{
    const QString file = m_dialogs.chooseFile(this, m_openTitle, m_modelFilter);
    // An empty result leaves the box as it was, so a dialog that returns nothing keeps the earlier
    // choice.
    if (!file.isEmpty())
        box->setPaths({file});
}

void AddCarPage::chooseTextureFiles(FileBox* box)
{
    // The files are kept in the order the dialog returns them, and an empty result leaves the box
    // unchanged.
    const QStringList files = m_dialogs.chooseFiles(this, m_openTitle, m_textureFilter);
    if (!files.isEmpty())
        box->setPaths(files);
}

void AddCarPage::Edit19ClickBtn()
{
    const QString file = m_dialogs.chooseFile(this, m_openTitle, m_previewFilter);
    if (!file.isEmpty())
        m_edit19->setPaths({file});
}

void AddCarPage::Button17Click()
{
    // Only the reset before a load leaves the lists without a choice, and it closes the pages.
    const std::optional<int> colours = colourCount();
    // A reset leaves no colour count, and a reason to refuse the add also stops it here.
    if (!colours || m_unavailable)
        return;
    // The tables loaded since the name was typed may have taken it (another car installed with
    // it): back to the name, where the page says why.
    if (modelNameProblem()) {
        showPage(kPage1);
        Edit16Change();
        return;
    }
    // The picture's list counts only when it is chosen: without a car that has a picture it
    // has no selection.
    for (const QComboBox* list : {m_comboBox1, m_comboBox3, m_comboBox4, m_comboBox6, m_comboBox7, m_comboBox8,
                                  m_comboBox9, m_comboBox10, m_comboBox11}) {
        if (list->currentIndex() < 0)
            return;
    }

    // Every list read from here on has a current entry, so PositionOf and ChoiceOf get valid
    // indices.
    operations::AddCarRequest request;
    request.carName = ToCp1252(m_edit16->text());
    request.modelName = ToCp1252(m_edit18->text());
    request.manufacturer = PositionOf(m_comboBox1);
    request.propertiesOf = PositionOf(m_comboBox3);
    for (std::size_t i = 0; i < m_carData.size(); ++i)
        request.carData[i] = ToCp1252(m_carData[i]->text());
    request.properties.drive = ChoiceOf<formats::Drive>(m_comboBox9);
    request.properties.steering = ChoiceOf<formats::Steering>(m_comboBox10);
    request.properties.handbrake = ChoiceOf<formats::Handbrake>(m_comboBox11);
    request.properties.convertible = m_comboBox6->currentIndex() == 0; // "Yes" comes first
    request.properties.exhaust = ChoiceOf<formats::Exhaust>(m_comboBox7);
    // Rows beyond the number of colours are not the car's, whatever they hold.
    for (int r = 0; r < *colours; ++r) {
        const ColourRow& row = m_rows[static_cast<std::size_t>(r)];
        request.colours.push_back({ToCp1252(row.name->text()), row.model->path(), row.textures->paths()});
    }
    // Empty common textures leave the request's list unset.
    if (!m_edit15->text().isEmpty())
        request.commonTextures = m_edit15->paths();

    request.ownExplosionModel = m_radioButton1->isChecked();
    if (request.ownExplosionModel)
        request.explosionModelFile = m_edit14->path();
    else
        request.explosionModelOf = PositionOf(m_comboBox4);
    // A chosen existing-car picture must still be choosable, otherwise no request is sent.
    if (m_radioButton4->isChecked()) {
        if (!pictureChoosable(m_comboBox5->currentIndex()))
            return;
        request.preview = operations::PreviewSource::ExistingCar;
        request.previewOf = PositionOf(m_comboBox5);
    } else if (!m_edit19->path().isEmpty()) {
        request.preview = operations::PreviewSource::OwnFile;
        request.previewFile = m_edit19->path();
    }
    request.shadowModelOf = PositionOf(m_comboBox8);
    request.createBackups = m_checkBox1->isChecked();

    // Besides the request, the signal carries the car name and the manufacturer as the user sees
    // them, not in the request's encoding.
    emit addCarRequested(request, m_edit16->text(), m_comboBox1->currentText());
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
    // These item orders are the ones enableInputs' default indices and the ChoiceOf enumerations
    // assume.
    SetItems(m_comboBox6, {tr("Yes"), tr("No")});
    SetItems(m_comboBox7, {tr("White"), tr("Black"), tr("Flames"), tr("None")});
    SetItems(m_comboBox9, {tr("FWD"), tr("RWD"), tr("4WD")});
    SetItems(m_comboBox10, {tr("Front wheels"), tr("Rear wheels"), tr("Front and rear wheels")});
    SetItems(m_comboBox11, {tr("Front wheels"), tr("Rear wheels"), tr("Front and rear wheels"), tr("None")});

    m_label16->setText(tr("Name of the color:"));
    m_label27->setText(tr("Model files:"));
    m_label15->setText(tr("Texture files:"));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].label->setText(tr("Color %1:").arg(i + 1));
    m_label6->setText(tr("Common textures*:"));

    m_label5->setText(tr("Explosion model:"));
    m_radioButton1->setText(tr("Own explosion model:"));
    m_radioButton2->setText(tr("Existing explosion model:"));
    m_label14->setText(tr("Preview picture*:"));
    m_radioButton3->setText(tr("Own preview picture:"));
    m_radioButton4->setText(tr("Existing preview picture:"));
    m_label31->setText(tr("Use shadow model of:"));
    m_checkBox1->setText(tr("Create bac&kups"));

    for (QLabel* optional : {m_label29, m_label30, m_label34})
        optional->setText(tr("* = optional"));
    for (QPushButton* back : {m_button23, m_button20, m_button21})
        back->setText(tr("&Back"));
    m_button22->setText(tr("Ne&xt"));
    m_button19->setText(tr("Ne&xt"));
    m_button17->setText(tr("&Add car", "button that installs the car"));

    // The dialog title and filters are stored, so a dialog opened later uses the current language.
    m_openTitle = tr("Open");
    m_modelFilter = DialogFilter(tr("Mafia model files (*.4ds)"), "*.4ds");
    m_textureFilter = DialogFilter(tr("Mafia texture files (*.bmp; *.tga)"), "*.bmp *.tga");
    m_previewFilter = DialogFilter(tr("Mafia preview picture (*.bmp)"), "*.bmp");
    for (const ColourRow& row : m_rows) {
        row.model->setBrowseToolTip(m_openTitle);
        row.textures->setBrowseToolTip(m_openTitle);
    }
    for (FileBox* box : {m_edit14, m_edit15, m_edit19})
        box->setBrowseToolTip(m_openTitle);
    m_edit15->setClearToolTip(tr("Clear the common textures"));
    // The tips of greyed picture entries that fillLists set are written again in the new language.
    const auto* pictures = qobject_cast<const QStandardItemModel*>(m_comboBox5->model());
    for (int row = 0; row < m_comboBox5->count(); ++row) {
        QStandardItem* item = pictures->item(row);
        if (!item->isEnabled())
            item->setToolTip(tr("This car has no preview picture in the maps folder."));
    }
    // The problem line is rebuilt, so its sentence follows the language too.
    showProblem();
}

} // namespace velmaro::app
