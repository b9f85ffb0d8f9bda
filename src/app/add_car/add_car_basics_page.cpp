#include "app/add_car/add_car_basics_page.h"

#include "app/add_car/add_car_texts.h"
#include "app/add_car/add_car_widgets.h"
#include "app/widgets/text_validators.h"
#include "app/widgets/widget_names.h"

#include "game/table_text.h"
#include "packages/car_package.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace velmaro::app {

namespace {

constexpr int kCarNameMaxLength = 32;
constexpr int kModelFileNameMaxLength = 28;
constexpr int kRows = 8;

} // namespace

AddCarBasicsPage::AddCarBasicsPage(ModelNameCheck modelNameCheck, QWidget* parent)
    : QWidget(parent)
    , m_modelNameCheck(std::move(modelNameCheck))
{
    setObjectName(QStringLiteral("Panel1"));
    buildFields();
    buildLists();
    layOut();
    connect(m_edit18, &QLineEdit::textChanged, this, &AddCarBasicsPage::showModelNameProblem);
    connect(m_edit16, &QLineEdit::textChanged, this, &AddCarBasicsPage::readinessChanged);
    connect(m_edit18, &QLineEdit::textChanged, this, &AddCarBasicsPage::readinessChanged);
    // A package can leave these two without a choice.
    connect(m_comboBox1, &QComboBox::currentIndexChanged, this, &AddCarBasicsPage::readinessChanged);
    connect(m_comboBox3, &QComboBox::currentIndexChanged, this, &AddCarBasicsPage::readinessChanged);
}

void AddCarBasicsPage::buildFields()
{
    m_label8 = Named<QLabel>("Label8", this);
    m_edit16 = Named<QLineEdit>("Edit16", this);
    // The limits refuse a longer text whole, and say so, rather than cutting a paste mid-word.
    m_edit16->setValidator(new TableTextValidator(m_edit16, kCarNameMaxLength));
    m_label13 = Named<QLabel>("Label13", this);
    m_edit18 = Named<QLineEdit>("Edit18", this);
    m_edit18->setValidator(new ModelFileNameValidator(m_edit18, kModelFileNameMaxLength));
    m_label35 = Named<QLabel>("Label35", this);
    static constexpr std::array<const char*, 6> kCarDataNames = {"Edit25", "Edit26", "Edit27",
                                                                 "Edit28", "Edit29", "Edit30"};
    for (std::size_t i = 0; i < m_carData.size(); ++i) {
        m_carData[i] = Named<QLineEdit>(kCarDataNames[i], this);
        m_carData[i]->setValidator(new TableTextValidator(m_carData[i]));
    }
}

void AddCarBasicsPage::buildLists()
{
    m_label1 = Named<QLabel>("Label1", this);
    m_comboBox1 = ChoiceList("ComboBox1", this);
    m_label7 = Named<QLabel>("Label7", this);
    m_comboBox3 = ChoiceList("ComboBox3", this);
    m_label2 = Named<QLabel>("Label2", this);
    m_comboBox2 = ChoiceList("ComboBox2", this);
    m_comboBox2->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    m_label33 = Named<QLabel>("Label33", this);
    m_comboBox9 = ChoiceList("ComboBox9", this);
    m_label36 = Named<QLabel>("Label36", this);
    m_comboBox10 = ChoiceList("ComboBox10", this);
    m_label37 = Named<QLabel>("Label37", this);
    m_comboBox11 = ChoiceList("ComboBox11", this);
    m_label26 = Named<QLabel>("Label26", this);
    m_comboBox6 = ChoiceList("ComboBox6", this);
    m_label28 = Named<QLabel>("Label28", this);
    m_comboBox7 = ChoiceList("ComboBox7", this);
    m_label29 = Named<QLabel>("Label29", this);
}

void AddCarBasicsPage::layOut()
{
    // The fields on the left, the lists on the right, each below its label's row.
    const std::array<std::pair<QLabel*, QWidget*>, kRows> left = {{
        {m_label8, m_edit16},
        {m_label13, m_edit18},
        {m_label35, m_carData[0]},
        {nullptr, m_carData[1]},
        {nullptr, m_carData[2]},
        {nullptr, m_carData[3]},
        {nullptr, m_carData[4]},
        {nullptr, m_carData[5]},
    }};
    const std::array<std::pair<QLabel*, QWidget*>, kRows> right = {{
        {m_label1, m_comboBox1},
        {m_label7, m_comboBox3},
        {m_label2, m_comboBox2},
        {m_label33, m_comboBox9},
        {m_label36, m_comboBox10},
        {m_label37, m_comboBox11},
        {m_label26, m_comboBox6},
        {m_label28, m_comboBox7},
    }};
    QGridLayout* grid = PageGrid(this);
    for (int row = 0; row < kRows; ++row) {
        const auto& [leftLabel, leftField] = left[static_cast<std::size_t>(row)];
        const auto& [rightLabel, rightField] = right[static_cast<std::size_t>(row)];
        if (leftLabel) {
            leftLabel->setBuddy(leftField);
            grid->addWidget(leftLabel, row, 0);
        }
        grid->addWidget(leftField, row, 1);
        rightLabel->setBuddy(rightField);
        grid->addWidget(rightLabel, row, 3);
        grid->addWidget(rightField, row, 4);
    }
    grid->setColumnMinimumWidth(2, 6);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(kRows, 1);
    grid->addWidget(m_label29, kRows + 1, 3, 1, 2, Qt::AlignRight | Qt::AlignBottom);
}

std::array<QComboBox*, 8> AddCarBasicsPage::lists() const
{
    return {m_comboBox1, m_comboBox2, m_comboBox3, m_comboBox6, m_comboBox7, m_comboBox9, m_comboBox10, m_comboBox11};
}

std::array<QComboBox*, 5> AddCarBasicsPage::languageLists() const
{
    return {m_comboBox6, m_comboBox7, m_comboBox9, m_comboBox10, m_comboBox11};
}

std::array<QLineEdit*, 8> AddCarBasicsPage::fields() const
{
    return {m_edit16, m_edit18, m_carData[0], m_carData[1], m_carData[2], m_carData[3], m_carData[4], m_carData[5]};
}

std::array<QLabel*, 12> AddCarBasicsPage::labels() const
{
    return {m_label1,  m_label2,  m_label7,  m_label8,  m_label13, m_label26,
            m_label28, m_label29, m_label33, m_label35, m_label36, m_label37};
}

void AddCarBasicsPage::fillLists(const game::GameTables& tables)
{
    m_asks.clear();
    m_comboBox1->clear();
    for (const std::string& manufacturer : tables.manufacturerItems)
        m_comboBox1->addItem(ChoiceText(manufacturer, tables.codePage));
    // A package's own record belongs to the pages of the tables before.
    m_packageRecord.clear();
    m_comboBox3->clear();
    for (const game::VehicleEntry& vehicle : tables.vehicles)
        m_comboBox3->addItem(ChoiceText(vehicle.displayName, tables.codePage));
    // The names are checked against the tables now loaded.
    showModelNameProblem();
}

void AddCarBasicsPage::resetInputs()
{
    m_asks.clear();
    offerPackageRecord({}, 0);
    for (QComboBox* list : lists()) {
        list->setCurrentIndex(-1);
        list->setEnabled(false);
    }
    for (QLabel* label : labels())
        label->setEnabled(false);
    for (QLineEdit* field : fields()) {
        field->clear();
        field->setEnabled(false);
    }
}

void AddCarBasicsPage::enableInputs()
{
    for (QComboBox* list : lists())
        list->setEnabled(true);
    m_comboBox1->setCurrentIndex(0);
    m_comboBox2->setCurrentIndex(0); // one colour
    m_comboBox3->setCurrentIndex(0);
    m_comboBox6->setCurrentIndex(1);  // not a convertible
    m_comboBox7->setCurrentIndex(0);  // white exhaust fumes
    m_comboBox9->setCurrentIndex(1);  // rear-wheel drive
    m_comboBox10->setCurrentIndex(0); // front-wheel steering
    m_comboBox11->setCurrentIndex(1); // handbrake on the rear wheels
    for (QLabel* label : labels())
        label->setEnabled(true);
    for (QLineEdit* field : fields())
        field->setEnabled(true);
}

std::optional<int> AddCarBasicsPage::colourCount() const
{
    const int item = m_comboBox2->currentIndex();
    if (item < 0)
        return std::nullopt;
    return item + 1;
}

bool AddCarBasicsPage::ready() const
{
    return waitingFor().isEmpty();
}

QString AddCarBasicsPage::waitingFor() const
{
    // A model file name that is not yet a file name ("falcon.", "falcon ") or that Windows or an
    // installed car keeps ("con", an installed car's model name) would only be refused by the
    // edit after all three pages: Next waits until it is one the game can take.
    if (const QString problem = problemText(); !problem.isEmpty())
        return problem;
    if (m_edit16->text().isEmpty())
        return AddCarTexts::tr("Enter the car's name.");
    if (m_edit18->text().isEmpty())
        return AddCarTexts::tr("Enter the model file name.");
    if (!m_edit18->hasAcceptableInput())
        return AddCarTexts::tr("Enter a model file name the game can take.");
    // A car package can leave them without a choice; the player chooses.
    if (m_comboBox1->currentIndex() < 0)
        return AddCarTexts::tr("Choose a manufacturer.");
    if (m_comboBox3->currentIndex() < 0)
        return AddCarTexts::tr("Choose the vehicle whose properties the car uses.");
    return {};
}

QWidget* AddCarBasicsPage::firstField() const
{
    return m_edit16;
}

std::optional<QString> AddCarBasicsPage::modelNameProblem() const
{
    if (m_edit18->text().isEmpty() || !m_modelNameCheck)
        return std::nullopt;
    return m_modelNameCheck(TableBytes(m_edit18));
}

QString AddCarBasicsPage::problemText() const
{
    const std::optional<QString> problem = modelNameProblem();
    return problem ? AddCarTexts::tr("This model file name cannot be used: %1.").arg(*problem) : QString();
}

void AddCarBasicsPage::showModelNameProblem()
{
    m_edit18->setToolTip(problemText());
}

bool AddCarBasicsPage::fillRequest(operations::AddCarRequest& request) const
{
    if (!AllChosen({m_comboBox1, m_comboBox3, m_comboBox6, m_comboBox7, m_comboBox9, m_comboBox10, m_comboBox11}))
        return false;
    request.carName = TableBytes(m_edit16);
    request.modelName = TableBytes(m_edit18);
    request.manufacturer = PositionOf(m_comboBox1);
    if (packageRecordChosen()) {
        // The package's own record takes the choices of this page, as a listed vehicle's does.
        request.vehicleRecord = m_packageRecord;
        request.keepRecordProperties = false;
        request.propertiesOf = m_packagePropertiesOf;
    } else {
        request.propertiesOf = PositionOf(m_comboBox3);
    }
    for (std::size_t i = 0; i < m_carData.size(); ++i)
        request.carData[i] = TableBytes(m_carData[i]);
    request.properties.drive = ChoiceOf<formats::Drive>(m_comboBox9);
    request.properties.steering = ChoiceOf<formats::Steering>(m_comboBox10);
    request.properties.handbrake = ChoiceOf<formats::Handbrake>(m_comboBox11);
    request.properties.convertible = m_comboBox6->currentIndex() == 0; // "Yes" comes first
    request.properties.exhaust = ChoiceOf<formats::Exhaust>(m_comboBox7);
    return true;
}

QString AddCarBasicsPage::carName() const
{
    return m_edit16->text();
}

QString AddCarBasicsPage::manufacturer() const
{
    return m_comboBox1->currentText();
}

AddCarBasicsPage::Inputs AddCarBasicsPage::inputs() const
{
    Inputs inputs;
    inputs.carName = m_edit16->text();
    inputs.modelName = m_edit18->text();
    for (std::size_t i = 0; i < m_carData.size(); ++i)
        inputs.carData[i] = m_carData[i]->text();
    const auto chosen = lists();
    for (std::size_t i = 0; i < chosen.size(); ++i)
        inputs.choices[i] = chosen[i]->currentIndex();
    inputs.packageRecord = m_packageRecord;
    inputs.packagePropertiesOf = m_packagePropertiesOf;
    inputs.asked = m_asks.open();
    return inputs;
}

bool AddCarBasicsPage::hasEntries() const
{
    // The lists' defaults do not count.
    for (const QLineEdit* field : fields()) {
        if (!field->text().isEmpty())
            return true;
    }
    return false;
}

void AddCarBasicsPage::restoreInputs(const Inputs& inputs)
{
    // The package's entry first, so that its position can be chosen again.
    offerPackageRecord(inputs.packageRecord, inputs.packagePropertiesOf);
    const auto chosen = lists();
    for (std::size_t i = 0; i < chosen.size(); ++i)
        ChooseIfPresent(chosen[i], inputs.choices[i]);
    // A list still without a choice stays so: the load's first entry is not the player's.
    for (const PackageAsks::Ask& ask : inputs.asked)
        m_asks.leaveUnchosen(ask);
    m_edit16->setText(inputs.carName);
    m_edit18->setText(inputs.modelName);
    for (std::size_t i = 0; i < m_carData.size(); ++i)
        m_carData[i]->setText(inputs.carData[i]);
}

void AddCarBasicsPage::fillFromRequest(const operations::AddCarRequest& request, formats::CodePage codePage,
                                       const std::vector<packages::UnlistedChoice>& unlisted)
{
    resetInputs();
    enableInputs();
    m_edit16->setText(game::FromTableText(request.carName, codePage));
    m_edit18->setText(game::FromTableText(request.modelName, codePage));
    for (std::size_t i = 0; i < m_carData.size(); ++i)
        m_carData[i]->setText(game::FromTableText(request.carData[i], codePage));
    ChooseIfPresent(m_comboBox1, static_cast<int>(request.manufacturer));
    ChooseIfPresent(m_comboBox3, static_cast<int>(request.propertiesOf));
    offerPackageRecord(request.vehicleRecord, request.propertiesOf);
    const auto colours = static_cast<int>(request.colours.size());
    ChooseIfPresent(m_comboBox2, colours - 1);
    // The lists follow the order of the choices' values ("Yes" first for a convertible).
    ChooseIfPresent(m_comboBox9, static_cast<int>(request.properties.drive));
    ChooseIfPresent(m_comboBox10, static_cast<int>(request.properties.steering));
    ChooseIfPresent(m_comboBox11, static_cast<int>(request.properties.handbrake));
    m_comboBox6->setCurrentIndex(request.properties.convertible ? 0 : 1);
    ChooseIfPresent(m_comboBox7, static_cast<int>(request.properties.exhaust));
    // What the game lacks is not filled with the first entry: the player chooses.
    for (const packages::UnlistedChoice& choice : unlisted) {
        QComboBox* list = choice.key == QLatin1String("manufacturer") ? m_comboBox1
            : choice.key == QLatin1String("propertiesOf")             ? m_comboBox3
                                                                      : nullptr;
        if (list)
            m_asks.leaveUnchosen({list, [choice] { return UnlistedText(choice); }});
    }
}

void AddCarBasicsPage::offerPackageRecord(const formats::Bytes& record, std::size_t propertiesOf)
{
    if (!m_packageRecord.empty())
        m_comboBox3->removeItem(m_comboBox3->count() - 1);
    m_packageRecord = record;
    m_packagePropertiesOf = propertiesOf;
    if (m_packageRecord.empty())
        return;
    m_comboBox3->addItem(AddCarTexts::tr("(the package's own)"));
    m_comboBox3->setCurrentIndex(m_comboBox3->count() - 1);
}

bool AddCarBasicsPage::packageRecordChosen() const
{
    return !m_packageRecord.empty() && m_comboBox3->currentIndex() == m_comboBox3->count() - 1;
}

AddCarBasicsPage::LanguageChoices AddCarBasicsPage::languageChoices() const
{
    LanguageChoices chosen{};
    const auto lists = languageLists();
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = lists[i]->currentIndex();
    return chosen;
}

void AddCarBasicsPage::restoreLanguageChoices(const LanguageChoices& chosen)
{
    const auto lists = languageLists();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (lists[i]->currentIndex() != chosen[i])
            lists[i]->setCurrentIndex(chosen[i]);
    }
}

void AddCarBasicsPage::retranslateUi()
{
    m_label8->setText(AddCarTexts::tr("Name of the car:"));
    m_label13->setText(AddCarTexts::tr("Name of the model file:"));
    m_label35->setText(AddCarTexts::tr("Car data*:"));
    m_label1->setText(AddCarTexts::tr("Manufacturer:"));
    m_label7->setText(AddCarTexts::tr("Use properties of:"));
    m_label2->setText(AddCarTexts::tr("Number of colors:"));
    m_label33->setText(AddCarTexts::tr("Drive:"));
    m_label36->setText(AddCarTexts::tr("Steering:"));
    m_label37->setText(AddCarTexts::tr("Handbrake:"));
    m_label26->setText(AddCarTexts::tr("Convertible:"));
    m_label28->setText(AddCarTexts::tr("Exhaust fumes:"));
    m_label29->setText(AddCarTexts::tr("* = optional"));
    if (!m_packageRecord.empty())
        m_comboBox3->setItemText(m_comboBox3->count() - 1, AddCarTexts::tr("(the package's own)"));
    SetItems(m_comboBox6, {AddCarTexts::tr("Yes"), AddCarTexts::tr("No")});
    SetItems(m_comboBox7,
             {AddCarTexts::tr("White"), AddCarTexts::tr("Black"), AddCarTexts::tr("Flames"), AddCarTexts::tr("None")});
    SetItems(m_comboBox9, {AddCarTexts::tr("FWD"), AddCarTexts::tr("RWD"), AddCarTexts::tr("4WD")});
    SetItems(
        m_comboBox10,
        {AddCarTexts::tr("Front wheels"), AddCarTexts::tr("Rear wheels"), AddCarTexts::tr("Front and rear wheels")});
    SetItems(m_comboBox11,
             {AddCarTexts::tr("Front wheels"), AddCarTexts::tr("Rear wheels"), AddCarTexts::tr("Front and rear wheels"),
              AddCarTexts::tr("None")});
    m_asks.retranslate();
    showModelNameProblem();
}

} // namespace velmaro::app
