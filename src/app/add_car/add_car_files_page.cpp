#include "app/add_car/add_car_files_page.h"

#include "app/add_car/add_car_texts.h"
#include "app/add_car/add_car_widgets.h"
#include "app/add_car/file_box.h"
#include "app/widgets/picture_thumbnail.h"
#include "app/widgets/widget_names.h"

#include "packages/car_package.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>

namespace velmaro::app {

namespace {

// The size of the game's car pictures (maps/carNN.bmp) as the car-selection menu shows them.
constexpr QSize kPreviewSize(128, 80);

void FillWithCars(QComboBox* list, const std::vector<std::string>& cars, formats::CodePage codePage)
{
    list->clear();
    for (const std::string& car : cars)
        list->addItem(ChoiceText(car, codePage));
}

} // namespace

AddCarFilesPage::AddCarFilesPage(const AddCarFileDialogs& fileDialogs, QWidget* parent)
    : QWidget(parent)
    , m_fileDialogs(fileDialogs)
{
    setObjectName(QStringLiteral("Panel3"));
    buildWidgets();
    layOut();

    // Checking a choice, by a click or by the window's reset, runs its handler.
    connect(m_radioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(m_radioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(m_radioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton3Click();
    });
    connect(m_radioButton4, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton4Click();
    });
    connect(m_edit14, &QLineEdit::textChanged, this, &AddCarFilesPage::readinessChanged);
    connect(m_radioButton4, &QRadioButton::toggled, this, &AddCarFilesPage::readinessChanged);
    // A package can leave the lists without a choice.
    for (QComboBox* list : lists())
        connect(list, &QComboBox::currentIndexChanged, this, &AddCarFilesPage::readinessChanged);
    connect(m_edit14, &FileBox::browseRequested, this, [this] { m_fileDialogs.chooseModel(*m_edit14); });
    connect(m_edit19, &FileBox::browseRequested, this, [this] { m_fileDialogs.choosePreview(*m_edit19); });
    connect(m_edit19, &QLineEdit::textChanged, this, &AddCarFilesPage::showPreviewPicture);
    connect(m_radioButton4, &QRadioButton::toggled, this, &AddCarFilesPage::showPreviewPicture);
    connect(m_comboBox5, &QComboBox::currentIndexChanged, this, &AddCarFilesPage::showPreviewPicture);
}

void AddCarFilesPage::buildWidgets()
{
    m_label5 = Named<QLabel>("Label5", this);
    m_radioButton1 = Named<QRadioButton>("RadioButton1", this);
    m_edit14 = Named<FileBox>("Edit14", this);
    m_radioButton2 = Named<QRadioButton>("RadioButton2", this);
    m_comboBox4 = ChoiceList("ComboBox4", this);
    m_label14 = Named<QLabel>("Label14", this);
    m_radioButton3 = Named<QRadioButton>("RadioButton3", this);
    m_edit19 = Named<FileBox>("Edit19", this);
    m_radioButton4 = Named<QRadioButton>("RadioButton4", this);
    m_comboBox5 = ChoiceList("ComboBox5", this);
    m_label31 = Named<QLabel>("Label31", this);
    m_comboBox8 = ChoiceList("ComboBox8", this);
    m_label31->setBuddy(m_comboBox8);
    m_checkBox1 = Named<QCheckBox>("CheckBox1", this);
    // Backups are wanted until the user says otherwise; loads leave the choice alone.
    m_checkBox1->setChecked(true);
    m_label34 = Named<QLabel>("Label34", this);
    m_previewPicture = Named<QLabel>(kPreviewPictureName, this);
    m_previewPicture->setFixedSize(kPreviewSize);

    // Two independent choices: the explosion model, and the preview picture.
    m_explosionChoice = new QButtonGroup(this);
    m_explosionChoice->addButton(m_radioButton1);
    m_explosionChoice->addButton(m_radioButton2);
    m_previewChoice = new QButtonGroup(this);
    m_previewChoice->addButton(m_radioButton3);
    m_previewChoice->addButton(m_radioButton4);
}

void AddCarFilesPage::layOut()
{
    // Headings over their choices, which stand indented below them.
    QGridLayout* grid = PageGrid(this);
    grid->setColumnMinimumWidth(0, 10);
    grid->addWidget(m_label5, 0, 0, 1, 2);
    grid->addWidget(m_radioButton1, 1, 1);
    grid->addWidget(m_edit14, 1, 2);
    grid->addWidget(m_radioButton2, 2, 1);
    grid->addWidget(m_comboBox4, 2, 2);
    grid->addWidget(m_label14, 3, 0, 1, 2);
    grid->addWidget(m_radioButton3, 4, 1);
    grid->addWidget(m_edit19, 4, 2);
    grid->addWidget(m_radioButton4, 5, 1);
    grid->addWidget(m_comboBox5, 5, 2);
    grid->addWidget(m_previewPicture, 3, 3, 5, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(m_label31, 6, 0, 1, 2);
    grid->addWidget(m_comboBox8, 6, 2);
    grid->addWidget(m_checkBox1, 7, 0, 1, 3);
    grid->setRowStretch(8, 1);
    grid->addWidget(m_label34, 9, 2, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(2, 1);
    grid->setVerticalSpacing(4);
}

std::array<QComboBox*, 3> AddCarFilesPage::lists() const
{
    return {m_comboBox4, m_comboBox5, m_comboBox8};
}

void AddCarFilesPage::fillLists(const game::GameTables& tables, const std::vector<QString>& carPictures)
{
    m_asks.clear();
    m_carPictures = carPictures;
    for (QComboBox* list : lists())
        FillWithCars(list, tables.cars, tables.codePage);

    // A car without a picture in maps/ has none to give (its picture may live in the game's
    // archives, where Velmaro cannot copy it from): it is listed, greyed.
    auto* pictures = qobject_cast<QStandardItemModel*>(m_comboBox5->model());
    for (int row = 0; row < m_comboBox5->count(); ++row) {
        const auto car = static_cast<std::size_t>(row);
        if (car >= carPictures.size() || carPictures[car].isEmpty())
            pictures->item(row)->setEnabled(false);
    }
    explainCarsWithoutPicture();
    m_radioButton4->setEnabled(firstCarWithPicture() >= 0);
    showPreviewPicture();
}

void AddCarFilesPage::showPreviewPicture()
{
    QString path;
    if (m_radioButton4->isChecked()) {
        const int row = m_comboBox5->currentIndex();
        if (pictureChoosable(row) && static_cast<std::size_t>(row) < m_carPictures.size())
            path = m_carPictures[static_cast<std::size_t>(row)];
    } else {
        path = m_edit19->path();
    }
    m_previewPicture->setPixmap(PictureThumbnail::fromFile(path, kPreviewSize));
    if (path.isEmpty())
        m_previewPicture->setToolTip(AddCarTexts::tr("The car will have no preview picture of its own."));
    else
        m_previewPicture->setToolTip(QDir::toNativeSeparators(path));
}

void AddCarFilesPage::explainCarsWithoutPicture()
{
    const auto* pictures = qobject_cast<const QStandardItemModel*>(m_comboBox5->model());
    for (int row = 0; row < m_comboBox5->count(); ++row) {
        QStandardItem* item = pictures->item(row);
        if (!item->isEnabled())
            item->setToolTip(AddCarTexts::tr("This car has no preview picture in the maps folder."));
    }
}

bool AddCarFilesPage::pictureChoosable(int row) const
{
    const auto* pictures = qobject_cast<const QStandardItemModel*>(m_comboBox5->model());
    const QStandardItem* item = row >= 0 ? pictures->item(row) : nullptr;
    return item && item->isEnabled();
}

int AddCarFilesPage::firstCarWithPicture() const
{
    for (int row = 0; row < m_comboBox5->count(); ++row) {
        if (pictureChoosable(row))
            return row;
    }
    return -1;
}

void AddCarFilesPage::resetInputs()
{
    m_asks.clear();
    for (QComboBox* list : lists())
        list->setCurrentIndex(-1);
    m_edit14->clearPaths();
    m_edit19->clearPaths();
    m_radioButton1->setChecked(true);
    RadioButton1Click();
    m_radioButton3->setChecked(true);
    RadioButton3Click();
}

void AddCarFilesPage::enableInputs()
{
    m_comboBox4->setCurrentIndex(0);
    m_comboBox5->setCurrentIndex(firstCarWithPicture());
    m_comboBox8->setCurrentIndex(0);
}

bool AddCarFilesPage::ready() const
{
    return waitingFor().isEmpty();
}

QString AddCarFilesPage::waitingFor() const
{
    // With an installed car's explosion model chosen, the empty box says nothing.
    if (m_radioButton1->isChecked() && m_edit14->text().isEmpty())
        return AddCarTexts::tr("Choose the explosion model file.");
    if (m_radioButton2->isChecked() && m_comboBox4->currentIndex() < 0)
        return AddCarTexts::tr("Choose the car whose explosion model the car uses.");
    if (m_radioButton4->isChecked() && !pictureChoosable(m_comboBox5->currentIndex()))
        return AddCarTexts::tr("Choose the car whose preview picture the car takes.");
    if (m_comboBox8->currentIndex() < 0)
        return AddCarTexts::tr("Choose the car whose shadow model the car uses.");
    return {};
}

QWidget* AddCarFilesPage::firstField() const
{
    // Not the choice's radio buttons: an arrow key there would switch the choice and empty the
    // file box.
    return m_radioButton2->isChecked() ? static_cast<QWidget*>(m_comboBox4) : m_edit14;
}

bool AddCarFilesPage::fillRequest(operations::AddCarRequest& request) const
{
    // The picture's list counts only when it is chosen: without a car that has a picture it
    // has no selection.
    if (!AllChosen({m_comboBox4, m_comboBox8}))
        return false;
    request.ownExplosionModel = m_radioButton1->isChecked();
    if (request.ownExplosionModel)
        request.explosionModelFile = m_edit14->path();
    else
        request.explosionModelOf = PositionOf(m_comboBox4);
    if (m_radioButton4->isChecked()) {
        if (!pictureChoosable(m_comboBox5->currentIndex()))
            return false;
        request.preview = operations::PreviewSource::ExistingCar;
        request.previewOf = PositionOf(m_comboBox5);
    } else if (!m_edit19->path().isEmpty()) {
        request.preview = operations::PreviewSource::OwnFile;
        request.previewFile = m_edit19->path();
    }
    request.shadowModelOf = PositionOf(m_comboBox8);
    request.createBackups = m_checkBox1->isChecked();
    return true;
}

AddCarFilesPage::Inputs AddCarFilesPage::inputs() const
{
    Inputs inputs;
    const auto chosen = lists();
    for (std::size_t i = 0; i < chosen.size(); ++i)
        inputs.choices[i] = chosen[i]->currentIndex();
    inputs.ownExplosionModel = m_radioButton1->isChecked();
    inputs.explosionModel = m_edit14->paths();
    inputs.ownPreview = m_radioButton3->isChecked();
    inputs.preview = m_edit19->paths();
    inputs.asked = m_asks.open();
    return inputs;
}

bool AddCarFilesPage::hasEntries() const
{
    return !m_edit14->paths().isEmpty() || !m_edit19->paths().isEmpty();
}

void AddCarFilesPage::restoreInputs(const Inputs& inputs)
{
    const auto chosen = lists();
    for (std::size_t i = 0; i < chosen.size(); ++i)
        ChooseIfPresent(chosen[i], inputs.choices[i]);
    // A car whose picture went since cannot give it any more.
    if (!pictureChoosable(m_comboBox5->currentIndex()))
        m_comboBox5->setCurrentIndex(firstCarWithPicture());

    // The choice first: choosing an installed car's model or picture empties the file box.
    if (inputs.ownExplosionModel) {
        m_radioButton1->setChecked(true);
        m_edit14->setPaths(inputs.explosionModel);
    } else {
        m_radioButton2->setChecked(true);
    }
    if (inputs.ownPreview || !m_radioButton4->isEnabledTo(this)) {
        m_radioButton3->setChecked(true);
        m_edit19->setPaths(inputs.preview);
    } else {
        m_radioButton4->setChecked(true);
    }
    // A list still without a choice stays so: the load's first entry is not the player's.
    for (const PackageAsks::Ask& ask : inputs.asked) {
        if (ask.list != m_comboBox5 || m_radioButton4->isChecked())
            m_asks.leaveUnchosen(ask);
    }
}

QStringList AddCarFilesPage::fillFromRequest(const operations::AddCarRequest& request,
                                             const std::vector<packages::UnlistedChoice>& unlisted)
{
    QStringList problems;
    resetInputs();
    enableInputs();
    const auto unlistedChoice = [&](const char* key) -> const packages::UnlistedChoice* {
        for (const packages::UnlistedChoice& choice : unlisted) {
            if (choice.key == QLatin1String(key))
                return &choice;
        }
        return nullptr;
    };
    const auto leaveUnchosen = [this](QComboBox* list, const packages::UnlistedChoice& choice) {
        m_asks.leaveUnchosen({list, [choice] { return UnlistedText(choice); }});
    };

    if (const packages::UnlistedChoice* choice = unlistedChoice("explosionModelOf")) {
        // Another car's explosion model, of a car the game lacks: the player chooses the car.
        m_radioButton2->setChecked(true);
        leaveUnchosen(m_comboBox4, *choice);
    } else if (request.ownExplosionModel) {
        m_edit14->setPaths(request.explosionModelFile.isEmpty() ? QStringList()
                                                                : QStringList{request.explosionModelFile});
    } else {
        m_radioButton2->setChecked(true);
        ChooseIfPresent(m_comboBox4, static_cast<int>(request.explosionModelOf));
    }

    const auto pictureOf = static_cast<int>(request.previewOf);
    const packages::UnlistedChoice* unlistedPicture = unlistedChoice("previewOf");
    // Without a car that has a picture there is nothing to choose: the car has none of its own.
    const bool canChooseCar = m_radioButton4->isEnabledTo(this);
    if (request.preview == operations::PreviewSource::OwnFile) {
        m_edit19->setPaths({request.previewFile});
    } else if (unlistedPicture && canChooseCar) {
        m_radioButton4->setChecked(true);
        leaveUnchosen(m_comboBox5, *unlistedPicture);
    } else if (request.preview == operations::PreviewSource::ExistingCar) {
        const QString car = m_comboBox5->itemText(pictureOf);
        if (pictureChoosable(pictureOf)) {
            m_radioButton4->setChecked(true);
            m_comboBox5->setCurrentIndex(pictureOf);
        } else {
            problems.append(
                AddCarTexts::tr("the car \"%1\" has no preview picture in the maps folder to give").arg(car));
            if (canChooseCar) {
                m_radioButton4->setChecked(true);
                const auto tip = [car] {
                    return AddCarTexts::tr("The package asks for the preview picture of the car \"%1\", which has "
                                           "none in the maps folder.")
                        .arg(car);
                };
                m_asks.leaveUnchosen({m_comboBox5, tip, [] { return AddCarTexts::tr("(no picture in maps)"); }});
            }
        }
    }

    if (const packages::UnlistedChoice* choice = unlistedChoice("shadowModelOf"))
        leaveUnchosen(m_comboBox8, *choice);
    else
        ChooseIfPresent(m_comboBox8, static_cast<int>(request.shadowModelOf));
    return problems;
}

void AddCarFilesPage::RadioButton1Click()
{
    m_comboBox4->setEnabled(false);
    m_edit14->setEnabled(true);
    emit readinessChanged();
}

void AddCarFilesPage::RadioButton2Click()
{
    m_edit14->clearPaths();
    m_edit14->setEnabled(false);
    m_comboBox4->setEnabled(true);
    emit readinessChanged();
}

void AddCarFilesPage::RadioButton3Click()
{
    m_comboBox5->setEnabled(false);
    m_edit19->setEnabled(true);
}

void AddCarFilesPage::RadioButton4Click()
{
    m_edit19->clearPaths();
    m_edit19->setEnabled(false);
    m_comboBox5->setEnabled(true);
}

void AddCarFilesPage::retranslateUi()
{
    m_label5->setText(AddCarTexts::tr("Explosion model:"));
    m_radioButton1->setText(AddCarTexts::tr("Own explosion model:"));
    m_radioButton2->setText(AddCarTexts::tr("Existing explosion model:"));
    m_label14->setText(AddCarTexts::tr("Preview picture*:"));
    m_radioButton3->setText(AddCarTexts::tr("Own preview picture:"));
    m_radioButton4->setText(AddCarTexts::tr("Existing preview picture:"));
    m_label31->setText(AddCarTexts::tr("Use shadow model of:"));
    m_checkBox1->setText(AddCarTexts::tr("Create bac&kups"));
    m_label34->setText(AddCarTexts::tr("* = optional"));
    for (FileBox* box : {m_edit14, m_edit19})
        box->setBrowseToolTip(AddCarFileDialogs::title());
    m_asks.retranslate();
    explainCarsWithoutPicture();
    showPreviewPicture();
}

} // namespace velmaro::app
