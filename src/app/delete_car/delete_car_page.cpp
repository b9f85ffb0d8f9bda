#include "app/delete_car/delete_car_page.h"

#include "app/delete_car/car_files_listing.h"
#include "app/widgets/control_names.h"
#include "app/widgets/model_view.h"
#include "app/widgets/picture_thumbnail.h"
#include "app/widgets/widget_helpers.h"

#include "game/game_directory.h"
#include "game/table_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace velmaro::app {

namespace names = controls::delete_car;

namespace {

// The columns of the car list: the car's number, an id column that the car list leaves empty
// and shows zero-wide, and the car's name.
constexpr int kNumberColumn = 0;
constexpr int kIdColumn = 1;
constexpr int kNameColumn = 2;

// The box of the selected car's picture, which is scaled to fit it, keeping its proportions.
constexpr QSize kPictureSize(128, 80);

// The car list is a list, not a sheet: Home and End go to the first and the last car, where a
// table would go to the first and last column of the row, which the row selection hides.
class CarGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if ((action == MoveHome || action == MoveEnd) && rowCount() > 0)
            return model()->index(action == MoveHome ? 0 : rowCount() - 1, kNameColumn);
        return QTableWidget::moveCursor(action, modifiers);
    }
};

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

DeleteCarPage::DeleteCarPage(QWidget* parent)
    : QGroupBox(parent)
    , m_carFilesListing(new CarFilesListing(this))
{
    setObjectName(QLatin1String(names::kPage));

    buildCarList();
    buildControls();
    layOut();

    connect(m_findButton, &QPushButton::clicked, this, &DeleteCarPage::onFindClicked);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &DeleteCarPage::onSearchReturnPressed);
    // Checking a button, by a click or by the window's enabling after a load, runs its handler.
    connect(m_numberSearchButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onNumberSearchChosen();
    });
    connect(m_nameSearchButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onNameSearchChosen();
    });
    // A click on a direction gives the keyboard back to the search text.
    connect(m_upButton, &QRadioButton::clicked, this, &DeleteCarPage::focusSearchTextIfShown);
    connect(m_downButton, &QRadioButton::clicked, this, &DeleteCarPage::focusSearchTextIfShown);
    connect(m_deleteCarButton, &QPushButton::clicked, this, &DeleteCarPage::onDeleteCarClicked);
    connect(m_saveCarPackageButton, &QPushButton::clicked, this, [this] {
        if (const auto car = selectedCar())
            emit saveCarPackageRequested(*car);
    });
    connect(m_carList, &QTableWidget::itemSelectionChanged, this, &DeleteCarPage::scheduleCarFiles);
    connect(m_carFilesListing, &CarFilesListing::listed, this, &DeleteCarPage::carFilesListed);

    retranslateUi();
}

void DeleteCarPage::buildCarList()
{
    m_carList = Named<CarGrid>(names::kCarList, this);
    m_carList->setColumnCount(3);
    m_carList->setColumnHidden(kIdColumn, true);
    m_carList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_carList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_carList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_carList->setTabKeyNavigation(false);
    m_carList->setWordWrap(false);
    m_carList->verticalHeader()->setVisible(false);
    m_carList->verticalHeader()->setDefaultSectionSize(m_carList->fontMetrics().height() + 4);
    m_carList->horizontalHeader()->setSectionResizeMode(kNumberColumn, QHeaderView::ResizeToContents);
    m_carList->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    m_carList->horizontalHeader()->setSectionsClickable(false);
    m_carList->horizontalHeader()->setHighlightSections(false);
}

void DeleteCarPage::buildControls()
{
    m_searchEdit = Named<QLineEdit>(names::kSearchEdit, this);
    m_findButton = Named<QPushButton>(names::kFindButton, this);
    m_numberSearchButton = Named<QRadioButton>(names::kNumberSearchButton, this);
    m_nameSearchButton = Named<QRadioButton>(names::kNameSearchButton, this);
    m_searchBy = new QButtonGroup(this);
    m_searchBy->addButton(m_numberSearchButton);
    m_searchBy->addButton(m_nameSearchButton);
    m_directionPanel = Named<QWidget>(names::kDirectionPanel, this);
    m_upButton = Named<QRadioButton>(names::kUpButton, m_directionPanel);
    m_downButton = Named<QRadioButton>(names::kDownButton, m_directionPanel);
    m_direction = new QButtonGroup(this);
    m_direction->addButton(m_upButton);
    m_direction->addButton(m_downButton);
    m_backupsCheckBox = Named<QCheckBox>(names::kBackupsCheckBox, this);
    // Deleting is the one edit that cannot be undone by another: backups are on until the user
    // says otherwise, as on the other pages; loads leave the choice alone.
    m_backupsCheckBox->setChecked(true);
    // Off until the player asks, for one delete at a time: a texture no installed car names may
    // still be one a mod of the player's needs. Unlike the backups' choice, every load unticks it.
    m_removeUnusedTexturesCheckBox = Named<QCheckBox>(names::kRemoveUnusedTexturesCheckBox, this);
    m_removeUnusedTexturesCheckBox->setChecked(false);
    m_optionalNote = Named<QLabel>(names::kOptionalNote, this);
    m_backButton = Named<QPushButton>(names::kBackButton, this);
    m_deleteCarButton = Named<QPushButton>(names::kDeleteCarButton, this);
    m_saveCarPackageButton = Named<QPushButton>(names::kSaveCarPackageButton, this);
    // Back has no page to go back to, and nothing on this page is optional: both stay hidden.
    m_backButton->setEnabled(false);
    m_backButton->setVisible(false);
    m_optionalNote->setVisible(false);
    // What the last search found, when it found nothing.
    m_searchResult = Named<QLabel>(names::kSearchResult, this);
    m_searchResult->setWordWrap(true);
    m_searchResult->setTextFormat(Qt::PlainText);
    m_searchResult->setVisible(false);
    // The selected car's picture in the game's car-selection menu, and the files that are its own.
    m_carPicture = Named<QLabel>(names::kCarPicture, this);
    m_carPicture->setFixedSize(kPictureSize);
    m_carPicture->setAlignment(Qt::AlignCenter);
    m_carPicture->setPixmap(PictureThumbnail::placeholder(kPictureSize, {}));
    m_carFileList = Named<QListWidget>(names::kCarFileList, this);
    m_carFileList->setSelectionMode(QAbstractItemView::NoSelection);
    m_carFileList->setFocusPolicy(Qt::NoFocus);
    m_carFileList->setFixedHeight(kPictureSize.height());
    m_carFileList->setUniformItemSizes(true);
    m_modelPreview = Named<ModelView>(names::kCarModelPreview, this);
}

void DeleteCarPage::layOut()
{
    auto* find = new QHBoxLayout;
    find->addWidget(m_searchEdit, 1);
    find->addWidget(m_findButton);
    auto* searchBy = new QHBoxLayout;
    searchBy->addWidget(m_numberSearchButton);
    searchBy->addWidget(m_nameSearchButton);
    searchBy->addStretch(1);
    auto* direction = new QHBoxLayout(m_directionPanel);
    direction->setContentsMargins(0, 0, 0, 0);
    direction->addWidget(m_upButton);
    direction->addWidget(m_downButton);
    direction->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_deleteCarButton);

    auto* side = new QVBoxLayout;
    side->addLayout(find);
    side->addLayout(searchBy);
    side->addWidget(m_directionPanel);
    side->addWidget(m_searchResult);
    side->addWidget(m_backupsCheckBox);
    side->addWidget(m_removeUnusedTexturesCheckBox);
    // The selected car's model takes the room between the choices and the buttons.
    side->addWidget(m_modelPreview, 1);
    side->addWidget(m_saveCarPackageButton, 0, Qt::AlignRight);
    side->addWidget(m_optionalNote, 0, Qt::AlignRight);
    side->addLayout(buttons);

    auto* selected = new QHBoxLayout;
    selected->addWidget(m_carPicture, 0, Qt::AlignTop);
    selected->addWidget(m_carFileList, 1);
    auto* cars = new QVBoxLayout;
    cars->addWidget(m_carList, 1);
    cars->addLayout(selected);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(cars, 3);
    layout->addLayout(side, 2);
}

void DeleteCarPage::showCars(const game::GameTables& tables)
{
    showCars(tables.cars, tables.codePage);
    m_tables = &tables;
    m_gameMaps = game::ResolvePathIgnoringCase(tables.paths.gameDir, {QStringLiteral("maps")});
}

void DeleteCarPage::showCars(const std::vector<std::string>& cars, formats::CodePage codePage)
{
    m_tables = nullptr;
    m_carFiles.reset();
    m_carFilesListing->cancel();
    scheduleCarFiles();
    m_cars = cars;
    m_codePage = codePage;
    m_carList->clearContents();
    m_carList->setRowCount(static_cast<int>(m_cars.size()));
    for (std::size_t i = 0; i < m_cars.size(); ++i) {
        const int row = static_cast<int>(i);
        m_carList->setItem(row, kNumberColumn, Cell(QString::number(i + 1)));
        m_carList->setItem(row, kIdColumn, Cell(QString()));
        m_carList->setItem(row, kNameColumn, Cell(game::FromTableText(m_cars[i], m_codePage)));
    }
}

void DeleteCarPage::resetInputs()
{
    UncheckAll(*m_searchBy);
    UncheckAll(*m_direction);
    SetEnabled({m_numberSearchButton, m_nameSearchButton, m_upButton, m_downButton}, false);
    m_carList->setEnabled(false);
    SetEnabled({m_deleteCarButton, m_findButton, m_saveCarPackageButton}, false);
    m_searchEdit->clear();
    m_searchEdit->setEnabled(false);
    showSearchNote(Note::None);
    SetEnabled({m_backupsCheckBox, m_removeUnusedTexturesCheckBox, m_optionalNote}, false);
    // Every load, the reload after an edit included, takes the choice back.
    m_removeUnusedTexturesCheckBox->setChecked(false);
}

void DeleteCarPage::enableInputs()
{
    m_carList->setEnabled(true);
    if (!m_cars.empty())
        selectCar(1);
    SetEnabled({m_deleteCarButton, m_findButton, m_searchEdit, m_numberSearchButton, m_nameSearchButton, m_upButton,
                m_downButton},
               true);
    // A game's only car can still be saved as a package.
    m_saveCarPackageButton->setEnabled(!m_cars.empty());
    // The name search going down; choosing it brings back a remembered direction first, which
    // "Down" then overrides, so every load ends the same way.
    m_nameSearchButton->setChecked(true);
    m_downButton->setChecked(true);
    SetEnabled({m_backupsCheckBox, m_removeUnusedTexturesCheckBox, m_optionalNote}, true);

    // With a single car the page stays unusable: the game's last car can never be deleted.
    if (m_cars.size() < 2) {
        SetEnabled({m_carList, m_deleteCarButton, m_findButton, m_backupsCheckBox, m_removeUnusedTexturesCheckBox,
                    m_searchEdit, m_optionalNote},
                   false);
        UncheckAll(*m_searchBy);
        UncheckAll(*m_direction);
        SetEnabled({m_numberSearchButton, m_nameSearchButton, m_upButton, m_downButton}, false);
    }
}

void DeleteCarPage::carRemoved(std::size_t number)
{
    if (number < 1 || number > m_cars.size())
        return;
    m_cars.erase(m_cars.begin() + static_cast<std::ptrdiff_t>(number - 1));
    m_carList->removeRow(static_cast<int>(number - 1));
    numberRows();
    if (!m_cars.empty())
        selectCar(std::min(number, m_cars.size()));
}

std::optional<std::size_t> DeleteCarPage::selectedCar() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_carList->selectedRanges();
    if (ranges.isEmpty())
        return std::nullopt;
    return static_cast<std::size_t>(ranges.first().topRow()) + 1;
}

DeleteCarPage::Inputs DeleteCarPage::inputs() const
{
    Inputs inputs;
    inputs.searchText = m_searchEdit->text();
    inputs.numberSearch = m_numberSearchButton->isChecked();
    inputs.direction = shownDirection();
    inputs.rememberedDirection = m_rememberedDirection;
    inputs.selectedCar = selectedCar();
    return inputs;
}

void DeleteCarPage::restoreInputs(const Inputs& inputs)
{
    if (!m_carList->isEnabledTo(this))
        return;
    m_searchEdit->setText(inputs.searchText);
    if (inputs.numberSearch) {
        m_numberSearchButton->setChecked(true);
    } else {
        switch (inputs.direction) {
        case SearchDirection::Up: m_upButton->setChecked(true); break;
        case SearchDirection::Down: m_downButton->setChecked(true); break;
        case SearchDirection::None: UncheckAll(*m_direction); break;
        }
    }
    // Checking "Number" just now remembered the enabling's direction, not the player's.
    m_rememberedDirection = inputs.rememberedDirection;
    if (inputs.selectedCar && !m_cars.empty())
        selectCar(std::min(*inputs.selectedCar, m_cars.size()));
}

void DeleteCarPage::selectCar(std::size_t number)
{
    const int row = static_cast<int>(number) - 1;
    m_carList->setCurrentCell(row, kNameColumn);
    m_carList->scrollToItem(m_carList->item(row, kNameColumn));
}

void DeleteCarPage::scheduleCarFiles()
{
    if (m_carFilesScheduled)
        return;
    m_carFilesScheduled = true;
    QTimer::singleShot(0, this, &DeleteCarPage::showCarFiles);
}

void DeleteCarPage::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    scheduleCarFiles();
}

void DeleteCarPage::showCarFiles()
{
    m_carFilesScheduled = false;
    m_carFileList->clear();
    const std::optional<std::size_t> number = selectedCar();
    // Only what the player sees is worth listing every car's files for; showing the page asks again.
    const bool shown = m_tables && number && *number <= m_tables->cars.size() && isVisible();
    if (shown && !m_carFiles && !m_carFilesListing->running())
        m_carFilesListing->start(game::CarFileNamesOf(*m_tables));
    if (!shown || !m_carFiles) {
        m_carPicture->setPixmap(PictureThumbnail::placeholder(kPictureSize, {}));
        m_carPicture->setToolTip(QString());
        if (shown) {
            auto* item = new QListWidgetItem(tr("Listing the car's files..."), m_carFileList);
            item->setForeground(m_carFileList->palette().color(QPalette::Disabled, QPalette::Text));
        }
        m_modelPreview->showNothing(shown ? tr("Listing the car's files...") : QString());
        return;
    }

    QString picture;
    QString model; // its first colour model on disk
    for (const game::CarFile& file : m_carFiles->cars().at(*number - 1).files) {
        if (file.kind == game::CarFileKind::Picture)
            picture = file.path;
        if (file.kind == game::CarFileKind::Model && model.isEmpty())
            model = file.path;
        const bool missing = file.kind == game::CarFileKind::MissingTexture;
        auto* item = new QListWidgetItem(
            missing ? tr("%1 (missing)", "a texture a model names that is not in maps/").arg(file.relativePath)
                    : file.relativePath,
            m_carFileList);
        item->setToolTip(missing ? tr("A texture the car's models name, not in the maps folder")
                                 : QDir::toNativeSeparators(file.path));
        if (missing)
            item->setForeground(m_carFileList->palette().color(QPalette::Disabled, QPalette::Text));
    }
    PictureProblem problem = PictureProblem::None;
    m_carPicture->setPixmap(PictureThumbnail::fromFile(picture, kPictureSize, &problem));
    const QString pictureName = QStringLiteral("maps/") + game::CarPictureFileName(*number);
    m_carPicture->setToolTip(problem == PictureProblem::Missing
                                 ? tr("%1 is not in the game's maps folder").arg(pictureName)
                                 : QDir::toNativeSeparators(picture));
    if (model.isEmpty())
        m_modelPreview->showNothing(tr("The car's models are not in the game's models folder"));
    else
        m_modelPreview->showModel(model, {{}, {m_gameMaps}});
}

void DeleteCarPage::carFilesListed(std::shared_ptr<const game::InstalledCarFiles> files)
{
    m_carFiles = std::move(files);
    showCarFiles();
}

void DeleteCarPage::numberRows()
{
    for (int row = 0; row < m_carList->rowCount(); ++row)
        m_carList->item(row, kNumberColumn)->setText(QString::number(row + 1));
}

void DeleteCarPage::onDeleteCarClicked()
{
    if (const auto car = selectedCar())
        emit deleteCarRequested({*car, m_backupsCheckBox->isChecked(), m_removeUnusedTexturesCheckBox->isChecked()});
}

void DeleteCarPage::retranslateUi()
{
    setTitle(tr("Delete car"));
    // The whole header row is one text: a language may leave a column without a heading, as
    // German and English do with the id column, which no single translated text could do.
    m_carList->setHorizontalHeaderLabels(
        tr("No.||Car", "the car list's headings of number | id | name, separated by |").split(QLatin1Char('|')));
    m_numberSearchButton->setText(tr("Number"));
    m_nameSearchButton->setText(tr("Car"));
    m_upButton->setText(tr("Up"));
    m_downButton->setText(tr("Down"));
    m_findButton->setText(tr("F&ind"));
    m_backupsCheckBox->setText(tr("Create bac&kups"));
    m_removeUnusedTexturesCheckBox->setText(tr("Remove &unused textures"));
    m_removeUnusedTexturesCheckBox->setToolTip(
        tr("Also removes the car's textures in maps/ that no other installed car's models name"));
    m_optionalNote->setText(tr("* = optional"));
    m_backButton->setText(tr("&Back"));
    m_deleteCarButton->setText(tr("Dele&te car", "button that deletes the selected car"));
    m_saveCarPackageButton->setText(tr("Save as car &package..."));
    m_saveCarPackageButton->setToolTip(tr("Writes the selected car with its models, textures and picture into a .zip "
                                          "that Velmaro installs into any game folder"));
    showSearchNote();
    // The placeholder's text and the list's words.
    scheduleCarFiles();
}

} // namespace velmaro::app
