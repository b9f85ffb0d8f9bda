/*
 * Builds the first wizard page from labelled line edits and choice lists laid out in two grid
 * columns, and relays readinessChanged whenever the car name, model file name, manufacturer or
 * vehicle changes. fillLists loads the manufacturers and vehicles of the game tables. resetInputs
 * empties and greys everything, and enableInputs opens the page at default choices;
 * fillFromRequest runs both before filling the page from a package's request. A package's own
 * vehicle record is an extra last entry of "Use properties of", and a non-empty m_packageRecord is
 * what marks that the entry is there. inputs and restoreInputs save and bring back the whole page,
 * including the lists left open for the player to choose.
 */
#include "app/add_car/add_car_basics_page.h"

#include "app/add_car/add_car_texts.h"
#include "app/add_car/add_car_widgets.h"
#include "app/widgets/control_names.h"
#include "app/widgets/text_validators.h"
#include "app/widgets/widget_helpers.h"

#include "game/table_text.h"
#include "packages/car_package.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace velmaro::app {

namespace names = controls::add_car_basics;

namespace {

// Longest car name the car name's validator accepts.
constexpr int kCarNameMaxLength = 32;
// Longest model file name ModelFileNameValidator accepts.
constexpr int kModelFileNameMaxLength = 28;
// Rows of the two columns in layOut; both of its arrays have this size, and the optional note goes
// two rows below.
constexpr int kRows = 8;

} // namespace

AddCarBasicsPage::AddCarBasicsPage(ModelNameCheck modelNameCheck, QWidget* parent)
    : QWidget(parent)
    , m_modelNameCheck(std::move(modelNameCheck))
{
    setObjectName(QLatin1String(names::kPage));
    buildFields();
    buildLists();
    layOut();
    // The model name's tooltip is refreshed on each edit; the readiness signal is forwarded so
    // listeners can call ready() again. Only the four inputs that waitingFor checks are connected
    // to it.
    connect(m_modelNameEdit, &QLineEdit::textChanged, this, &AddCarBasicsPage::showModelNameProblem);
    connect(m_carNameEdit, &QLineEdit::textChanged, this, &AddCarBasicsPage::readinessChanged);
    connect(m_carNameEdit, &QLineEdit::textChanged, this, &AddCarBasicsPage::showNameHint);
    connect(m_modelNameEdit, &QLineEdit::textChanged, this, &AddCarBasicsPage::readinessChanged);
    // A package can leave these two without a choice.
    connect(m_manufacturerList, &QComboBox::currentIndexChanged, this, &AddCarBasicsPage::readinessChanged);
    connect(m_propertiesOfList, &QComboBox::currentIndexChanged, this, &AddCarBasicsPage::readinessChanged);
}

// Each validator gets its edit as parent, so it goes with the edit.
void AddCarBasicsPage::buildFields()
{
    m_carNameLabel = Named<QLabel>(names::kCarNameLabel, this);
    m_carNameEdit = Named<QLineEdit>(names::kCarNameEdit, this);
    // The limits refuse a longer text whole, and say so, rather than cutting a paste mid-word.
    m_carNameEdit->setValidator(new TableTextValidator(m_carNameEdit, kCarNameMaxLength));
    m_modelNameLabel = Named<QLabel>(names::kModelNameLabel, this);
    m_modelNameEdit = Named<QLineEdit>(names::kModelNameEdit, this);
    // Its verdict is what hasAcceptableInput reports in waitingFor.
    m_modelNameEdit->setValidator(new ModelFileNameValidator(m_modelNameEdit, kModelFileNameMaxLength));
    m_carDataLabel = Named<QLabel>(names::kCarDataLabel, this);
    // Keeps the table of control names and the array of car data edits the same length.
    static_assert(names::kCarDataEdits.size() == std::tuple_size_v<decltype(m_carDataEdits)>);
    for (std::size_t i = 0; i < m_carDataEdits.size(); ++i) {
        m_carDataEdits[i] = Named<QLineEdit>(names::kCarDataEdits[i], this);
        // No length is given here, unlike the car name's validator.
        m_carDataEdits[i]->setValidator(new TableTextValidator(m_carDataEdits[i]));
    }
}

// Only the colour count list gets its items here: retranslateUi fills the five language lists, and
// fillLists fills the manufacturer and vehicle lists.
void AddCarBasicsPage::buildLists()
{
    m_manufacturerLabel = Named<QLabel>(names::kManufacturerLabel, this);
    m_manufacturerList = ChoiceList(names::kManufacturerList, this);
    m_propertiesOfLabel = Named<QLabel>(names::kPropertiesOfLabel, this);
    m_propertiesOfList = ChoiceList(names::kPropertiesOfList, this);
    m_colourCountLabel = Named<QLabel>(names::kColourCountLabel, this);
    m_colourCountList = ChoiceList(names::kColourCountList, this);
    // Position i stands for i + 1 colours, as colourCount reads it back.
    m_colourCountList->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    m_driveLabel = Named<QLabel>(names::kDriveLabel, this);
    m_driveList = ChoiceList(names::kDriveList, this);
    m_steeringLabel = Named<QLabel>(names::kSteeringLabel, this);
    m_steeringList = ChoiceList(names::kSteeringList, this);
    m_handbrakeLabel = Named<QLabel>(names::kHandbrakeLabel, this);
    m_handbrakeList = ChoiceList(names::kHandbrakeList, this);
    m_convertibleLabel = Named<QLabel>(names::kConvertibleLabel, this);
    m_convertibleList = ChoiceList(names::kConvertibleList, this);
    m_exhaustLabel = Named<QLabel>(names::kExhaustLabel, this);
    m_exhaustList = ChoiceList(names::kExhaustList, this);
    m_optionalNote = Named<QLabel>(names::kOptionalNote, this);
}

// Columns: 0 left label, 1 left field, 2 an empty gap, 3 right label, 4 right field.
void AddCarBasicsPage::layOut()
{
    // The fields on the left, the lists on the right, each below its label's row.
    const std::array<std::pair<QLabel*, QWidget*>, kRows> left = {{
        {m_carNameLabel, m_carNameEdit},
        {m_modelNameLabel, m_modelNameEdit},
        {m_carDataLabel, m_carDataEdits[0]},
        {nullptr, m_carDataEdits[1]},
        {nullptr, m_carDataEdits[2]},
        {nullptr, m_carDataEdits[3]},
        {nullptr, m_carDataEdits[4]},
        {nullptr, m_carDataEdits[5]},
    }};
    const std::array<std::pair<QLabel*, QWidget*>, kRows> right = {{
        {m_manufacturerLabel, m_manufacturerList},
        {m_propertiesOfLabel, m_propertiesOfList},
        {m_colourCountLabel, m_colourCountList},
        {m_driveLabel, m_driveList},
        {m_steeringLabel, m_steeringList},
        {m_handbrakeLabel, m_handbrakeList},
        {m_convertibleLabel, m_convertibleList},
        {m_exhaustLabel, m_exhaustList},
    }};
    QGridLayout* grid = PageGrid(this);
    for (int row = 0; row < kRows; ++row) {
        const auto& [leftLabel, leftField] = left[static_cast<std::size_t>(row)];
        const auto& [rightLabel, rightField] = right[static_cast<std::size_t>(row)];
        // Only the first car data edit has a label; rows with a null label get no label and no
        // buddy.
        if (leftLabel) {
            leftLabel->setBuddy(leftField);
            grid->addWidget(leftLabel, row, 0);
        }
        grid->addWidget(leftField, row, 1);
        rightLabel->setBuddy(rightField);
        grid->addWidget(rightLabel, row, 3);
        grid->addWidget(rightField, row, 4);
    }
    // Column 2 holds no widget and only keeps the two halves 6 pixels apart.
    grid->setColumnMinimumWidth(2, 6);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    // The empty row below the last pair takes the spare height, which pushes the note in the row
    // after it to the bottom.
    grid->setRowStretch(kRows, 1);
    grid->addWidget(m_optionalNote, kRows + 1, 3, 1, 2, Qt::AlignRight | Qt::AlignBottom);
}

// This order is the order of Inputs::choices; changing it would restore saved positions into the
// wrong lists.
std::array<QComboBox*, 8> AddCarBasicsPage::lists() const
{
    return {m_manufacturerList, m_colourCountList, m_propertiesOfList, m_convertibleList,
            m_exhaustList,      m_driveList,       m_steeringList,     m_handbrakeList};
}

// The lists whose entries retranslateUi rewrites, in the order of LanguageChoices.
std::array<QComboBox*, 5> AddCarBasicsPage::languageLists() const
{
    return {m_convertibleList, m_exhaustList, m_driveList, m_steeringList, m_handbrakeList};
}

std::array<QLineEdit*, 8> AddCarBasicsPage::fields() const
{
    return {m_carNameEdit,     m_modelNameEdit,   m_carDataEdits[0], m_carDataEdits[1],
            m_carDataEdits[2], m_carDataEdits[3], m_carDataEdits[4], m_carDataEdits[5]};
}

// Includes the optional note, so resetInputs and enableInputs grey and open it with the rest.
std::array<QLabel*, 12> AddCarBasicsPage::labels() const
{
    return {m_carNameLabel,      m_modelNameLabel,   m_carDataLabel, m_manufacturerLabel,
            m_propertiesOfLabel, m_colourCountLabel, m_driveLabel,   m_steeringLabel,
            m_handbrakeLabel,    m_convertibleLabel, m_exhaustLabel, m_optionalNote};
}

// Entries are converted with the tables' code page; previous asks are dropped, since they were
// about the lists' old entries.
void AddCarBasicsPage::fillLists(const game::GameTables& tables)
{
    m_asks.clear();
    m_manufacturerList->clear();
    for (const std::string& manufacturer : tables.manufacturerItems)
        m_manufacturerList->addItem(ChoiceText(manufacturer, tables.codePage));
    // A package's own record belongs to the pages of the tables before.
    m_packageRecord.clear();
    // Clearing the record before refilling keeps offerPackageRecord and packageRecordChosen from
    // later taking the last listed vehicle for the package's entry.
    m_propertiesOfList->clear();
    for (const game::VehicleEntry& vehicle : tables.vehicles)
        m_propertiesOfList->addItem(ChoiceText(vehicle.displayName, tables.codePage));
    // The names are checked against the tables now loaded.
    showModelNameProblem();
}

// Leaves every list at position -1 and every control disabled; choices only come back with
// enableInputs or a restore.
void AddCarBasicsPage::resetInputs()
{
    m_asks.clear();
    setNameUnsaid(false);
    // An empty record removes the package's entry from "Use properties of", if present.
    offerPackageRecord({}, 0);
    for (QComboBox* list : lists()) {
        // Emits currentIndexChanged, so readinessChanged follows for the manufacturer and vehicle
        // lists.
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

// The defaults are positions in the items retranslateUi sets, so they depend on that order; an
// empty manufacturer or vehicle list stays without a choice.
void AddCarBasicsPage::enableInputs()
{
    for (QComboBox* list : lists())
        list->setEnabled(true);
    m_manufacturerList->setCurrentIndex(0);
    m_colourCountList->setCurrentIndex(0); // one colour
    m_propertiesOfList->setCurrentIndex(0);
    m_convertibleList->setCurrentIndex(1); // not a convertible
    m_exhaustList->setCurrentIndex(0);     // white exhaust fumes
    m_driveList->setCurrentIndex(1);       // rear-wheel drive
    m_steeringList->setCurrentIndex(0);    // front-wheel steering
    m_handbrakeList->setCurrentIndex(1);   // handbrake on the rear wheels
    for (QLabel* label : labels())
        label->setEnabled(true);
    for (QLineEdit* field : fields())
        field->setEnabled(true);
}

// Position 0 gives 1 colour, position 4 gives 5; no selection gives nothing.
std::optional<int> AddCarBasicsPage::colourCount() const
{
    const int item = m_colourCountList->currentIndex();
    if (item < 0)
        return std::nullopt;
    return item + 1;
}

bool AddCarBasicsPage::ready() const
{
    return waitingFor().isEmpty();
}

// The first unmet condition wins, so the message names one thing at a time; an empty model file
// name has no problem text and falls through to the later checks.
QString AddCarBasicsPage::waitingFor() const
{
    // A model file name that is not yet a file name ("falcon.", "falcon ") or that Windows or an
    // installed car keeps ("con", an installed car's model name) would only be refused by the
    // edit after all three pages: Next waits until it is one the game can take.
    if (const QString problem = problemText(); !problem.isEmpty())
        return problem;
    if (m_carNameEdit->text().isEmpty())
        return AddCarTexts::tr("Enter the car's name.");
    if (m_modelNameEdit->text().isEmpty())
        return AddCarTexts::tr("Enter the model file name.");
    // Catches a name the validator still holds as unfinished, which the injected check does not
    // report.
    if (!m_modelNameEdit->hasAcceptableInput())
        return AddCarTexts::tr("Enter a model file name the game can take.");
    // A car package can leave them without a choice; the player chooses.
    if (m_manufacturerList->currentIndex() < 0)
        return AddCarTexts::tr("Choose a manufacturer.");
    if (m_propertiesOfList->currentIndex() < 0)
        return AddCarTexts::tr("Choose the vehicle whose properties the car uses.");
    return {};
}

QWidget* AddCarBasicsPage::firstField() const
{
    return m_carNameEdit;
}

// Without a check function nothing is ever reported; the check gets the name as table bytes, not
// as the shown text.
std::optional<QString> AddCarBasicsPage::modelNameProblem() const
{
    if (m_modelNameEdit->text().isEmpty() || !m_modelNameCheck)
        return std::nullopt;
    return m_modelNameCheck(TableBytes(m_modelNameEdit));
}

QString AddCarBasicsPage::problemText() const
{
    const std::optional<QString> problem = modelNameProblem();
    // The wrapped text is what waitingFor returns first and what the model name's tooltip shows.
    return problem ? AddCarTexts::tr("This model file name cannot be used: %1.").arg(*problem) : QString();
}

void AddCarBasicsPage::showModelNameProblem()
{
    // An empty problem text clears the tooltip.
    m_modelNameEdit->setToolTip(problemText());
}

// Returns false before writing anything, so a refused call leaves the request as it was; the
// colour count list is not checked here.
bool AddCarBasicsPage::fillRequest(operations::AddCarRequest& request) const
{
    if (!AllChosen({m_manufacturerList, m_propertiesOfList, m_convertibleList, m_exhaustList, m_driveList,
                    m_steeringList, m_handbrakeList}))
        return false;
    request.carName = TableBytes(m_carNameEdit);
    request.modelName = TableBytes(m_modelNameEdit);
    request.manufacturer = PositionOf(m_manufacturerList);
    // The package's entry is not a listed vehicle, so its position in the list is not used; the
    // package's own propertiesOf goes into the request instead.
    if (packageRecordChosen()) {
        // The package's own record takes the choices of this page, as a listed vehicle's does.
        request.vehicleRecord = m_packageRecord;
        request.keepRecordProperties = false;
        request.propertiesOf = m_packagePropertiesOf;
    } else {
        // Here vehicleRecord and keepRecordProperties are left as the request had them.
        request.propertiesOf = PositionOf(m_propertiesOfList);
    }
    for (std::size_t i = 0; i < m_carDataEdits.size(); ++i)
        request.carData[i] = TableBytes(m_carDataEdits[i]);
    // List positions follow the enum values, the same mapping fillFromRequest uses in reverse.
    request.properties.drive = ChoiceOf<formats::Drive>(m_driveList);
    request.properties.steering = ChoiceOf<formats::Steering>(m_steeringList);
    request.properties.handbrake = ChoiceOf<formats::Handbrake>(m_handbrakeList);
    request.properties.convertible = m_convertibleList->currentIndex() == 0; // "Yes" comes first
    request.properties.exhaust = ChoiceOf<formats::Exhaust>(m_exhaustList);
    return true;
}

QString AddCarBasicsPage::carName() const
{
    return m_carNameEdit->text();
}

QString AddCarBasicsPage::manufacturer() const
{
    return m_manufacturerList->currentText();
}

// Saves the texts as shown, the list positions in lists() order, the package record and the asks
// still open.
AddCarBasicsPage::Inputs AddCarBasicsPage::inputs() const
{
    Inputs inputs;
    inputs.carName = m_carNameEdit->text();
    inputs.modelName = m_modelNameEdit->text();
    for (std::size_t i = 0; i < m_carDataEdits.size(); ++i)
        inputs.carData[i] = m_carDataEdits[i]->text();
    const auto chosen = lists();
    for (std::size_t i = 0; i < chosen.size(); ++i)
        inputs.choices[i] = chosen[i]->currentIndex();
    inputs.packageRecord = m_packageRecord;
    inputs.packagePropertiesOf = m_packagePropertiesOf;
    inputs.asked = m_asks.open();
    inputs.nameUnsaid = m_nameUnsaid;
    return inputs;
}

// Only typed text counts: eight line edits, no list.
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
    // Set before the name's text so the hint is refreshed again when setText changes the field.
    setNameUnsaid(inputs.nameUnsaid);
    m_carNameEdit->setText(inputs.carName);
    m_modelNameEdit->setText(inputs.modelName);
    for (std::size_t i = 0; i < m_carDataEdits.size(); ++i)
        m_carDataEdits[i]->setText(inputs.carData[i]);
}

// Starts from the defaults of enableInputs, so any list whose position is absent keeps its
// default.
void AddCarBasicsPage::fillFromRequest(const operations::AddCarRequest& request, formats::CodePage codePage,
                                       const std::vector<packages::UnlistedChoice>& unlisted, const QStringList& unsaid)
{
    resetInputs();
    enableInputs();
    m_carNameEdit->setText(game::FromTableText(request.carName, codePage));
    m_modelNameEdit->setText(game::FromTableText(request.modelName, codePage));
    for (std::size_t i = 0; i < m_carDataEdits.size(); ++i)
        m_carDataEdits[i]->setText(game::FromTableText(request.carData[i], codePage));
    ChooseIfPresent(m_manufacturerList, static_cast<int>(request.manufacturer));
    ChooseIfPresent(m_propertiesOfList, static_cast<int>(request.propertiesOf));
    // Comes after the vehicle position, because offering a non-empty record chooses the package's
    // entry instead.
    offerPackageRecord(request.vehicleRecord, request.propertiesOf);
    const auto colours = static_cast<int>(request.colours.size());
    // For example, three colours choose position 2, the entry "3".
    ChooseIfPresent(m_colourCountList, colours - 1);
    // The lists follow the order of the choices' values ("Yes" first for a convertible).
    ChooseIfPresent(m_driveList, static_cast<int>(request.properties.drive));
    ChooseIfPresent(m_steeringList, static_cast<int>(request.properties.steering));
    ChooseIfPresent(m_handbrakeList, static_cast<int>(request.properties.handbrake));
    m_convertibleList->setCurrentIndex(request.properties.convertible ? 0 : 1);
    ChooseIfPresent(m_exhaustList, static_cast<int>(request.properties.exhaust));
    // What the game lacks is not filled with the first entry: the player chooses.
    for (const packages::UnlistedChoice& choice : unlisted) {
        // Keys other than these two are ignored.
        QComboBox* list = choice.key == QLatin1String("manufacturer") ? m_manufacturerList
            : choice.key == QLatin1String("propertiesOf")             ? m_propertiesOfList
                                                                      : nullptr;
        if (list)
            m_asks.leaveUnchosen({list, [choice] { return UnlistedText(choice); }});
    }
    // Nor is what a plain car mod does not say.
    setNameUnsaid(unsaid.contains(QLatin1String("name")));
    if (unsaid.contains(QLatin1String("manufacturer")))
        m_asks.leaveUnchosen({m_manufacturerList,
                              [] { return AddCarTexts::tr("The car mod does not say its manufacturer; choose one."); },
                              ModDoesNotSay});
    if (unsaid.contains(QLatin1String("propertiesOf")))
        m_asks.leaveUnchosen({m_propertiesOfList,
                              [] {
                                  return AddCarTexts::tr(
                                      "The car mod does not say whose driving properties it takes; choose a vehicle.");
                              },
                              ModDoesNotSay});
}

// Placeholder and tooltip both follow the flag, so calling it again after a change of language
// retranslates them.
void AddCarBasicsPage::setNameUnsaid(bool unsaid)
{
    m_nameUnsaid = unsaid;
    m_carNameEdit->setPlaceholderText(unsaid ? ModDoesNotSay() : QString());
    showNameHint();
}

void AddCarBasicsPage::showNameHint()
{
    // The hint shows only while the flag is set and the field is still empty.
    const bool hint = m_nameUnsaid && m_carNameEdit->text().isEmpty();
    m_carNameEdit->setToolTip(hint ? AddCarTexts::tr("The car mod does not say the car's name; enter one.")
                                   : QString());
}

// Keeps the rule that the list has one extra last entry exactly while m_packageRecord is
// non-empty: the old entry goes before the record is replaced. With 40 vehicles listed, the
// package's entry is added at position 40 and chosen.
void AddCarBasicsPage::offerPackageRecord(const formats::Bytes& record, std::size_t propertiesOf)
{
    if (!m_packageRecord.empty())
        m_propertiesOfList->removeItem(m_propertiesOfList->count() - 1);
    m_packageRecord = record;
    m_packagePropertiesOf = propertiesOf;
    if (m_packageRecord.empty())
        return;
    m_propertiesOfList->addItem(AddCarTexts::tr("(the package's own)"));
    m_propertiesOfList->setCurrentIndex(m_propertiesOfList->count() - 1);
}

bool AddCarBasicsPage::packageRecordChosen() const
{
    // The extra entry only exists with a non-empty record, so the last position means a listed
    // vehicle otherwise.
    return !m_packageRecord.empty() && m_propertiesOfList->currentIndex() == m_propertiesOfList->count() - 1;
}

// Positions are in languageLists() order, for restoreLanguageChoices to put back.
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
        // A list is only set where its position differs.
        if (lists[i]->currentIndex() != chosen[i])
            lists[i]->setCurrentIndex(chosen[i]);
    }
}

void AddCarBasicsPage::retranslateUi()
{
    m_carNameLabel->setText(AddCarTexts::tr("Name of the car:"));
    m_modelNameLabel->setText(AddCarTexts::tr("Name of the model file:"));
    m_carDataLabel->setText(AddCarTexts::tr("Car data*:"));
    m_manufacturerLabel->setText(AddCarTexts::tr("Manufacturer:"));
    m_propertiesOfLabel->setText(AddCarTexts::tr("Use properties of:"));
    m_colourCountLabel->setText(AddCarTexts::tr("Number of colors:"));
    m_driveLabel->setText(AddCarTexts::tr("Drive:"));
    m_steeringLabel->setText(AddCarTexts::tr("Steering:"));
    m_handbrakeLabel->setText(AddCarTexts::tr("Handbrake:"));
    m_convertibleLabel->setText(AddCarTexts::tr("Convertible:"));
    m_exhaustLabel->setText(AddCarTexts::tr("Exhaust fumes:"));
    m_optionalNote->setText(AddCarTexts::tr("* = optional"));
    // Renames the package's entry in place, since SetItems is not used for this list.
    if (!m_packageRecord.empty())
        m_propertiesOfList->setItemText(m_propertiesOfList->count() - 1, AddCarTexts::tr("(the package's own)"));
    SetItems(m_convertibleList, {AddCarTexts::tr("Yes"), AddCarTexts::tr("No")});
    SetItems(m_exhaustList,
             {AddCarTexts::tr("White"), AddCarTexts::tr("Black"), AddCarTexts::tr("Flames"), AddCarTexts::tr("None")});
    SetItems(m_driveList, {AddCarTexts::tr("FWD"), AddCarTexts::tr("RWD"), AddCarTexts::tr("4WD")});
    SetItems(
        m_steeringList,
        {AddCarTexts::tr("Front wheels"), AddCarTexts::tr("Rear wheels"), AddCarTexts::tr("Front and rear wheels")});
    SetItems(m_handbrakeList,
             {AddCarTexts::tr("Front wheels"), AddCarTexts::tr("Rear wheels"), AddCarTexts::tr("Front and rear wheels"),
              AddCarTexts::tr("None")});
    // Open asks and the unsaid name hint rebuild their texts in the new language.
    m_asks.retranslate();
    setNameUnsaid(m_nameUnsaid);
    showModelNameProblem();
}

} // namespace velmaro::app
