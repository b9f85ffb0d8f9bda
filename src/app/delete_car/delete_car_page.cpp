#include "app/delete_car/delete_car_page.h"

#include "app/delete_car/car_files_listing.h"
#include "app/widgets/picture_thumbnail.h"
#include "app/widgets/widget_helpers.h"
#include "app/widgets/widget_names.h"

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
    setObjectName(QStringLiteral("GroupBox5"));

    buildCarList();
    buildControls();
    layOut();

    connect(m_button28, &QPushButton::clicked, this, &DeleteCarPage::Button28Click);
    connect(m_edit32, &QLineEdit::returnPressed, this, &DeleteCarPage::Edit32KeyDown);
    // Checking a button, by a click or by the window's enabling after a load, runs its handler.
    connect(m_radioButton5, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton5Click();
    });
    connect(m_radioButton6, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton6Click();
    });
    connect(m_radioButton7, &QRadioButton::clicked, this, &DeleteCarPage::RadioButton7Click);
    connect(m_radioButton8, &QRadioButton::clicked, this, &DeleteCarPage::RadioButton8Click);
    connect(m_button25, &QPushButton::clicked, this, &DeleteCarPage::Button25Click);
    connect(m_saveCarPackage, &QPushButton::clicked, this, [this] {
        if (const auto car = selectedCar())
            emit saveCarPackageRequested(*car);
    });
    connect(m_stringGrid1, &QTableWidget::itemSelectionChanged, this, &DeleteCarPage::scheduleCarFiles);
    connect(m_carFilesListing, &CarFilesListing::listed, this, &DeleteCarPage::carFilesListed);

    retranslateUi();
}

void DeleteCarPage::buildCarList()
{
    m_stringGrid1 = Named<CarGrid>("StringGrid1", this);
    m_stringGrid1->setColumnCount(3);
    m_stringGrid1->setColumnHidden(kIdColumn, true);
    m_stringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_stringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_stringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stringGrid1->setTabKeyNavigation(false);
    m_stringGrid1->setWordWrap(false);
    m_stringGrid1->verticalHeader()->setVisible(false);
    m_stringGrid1->verticalHeader()->setDefaultSectionSize(m_stringGrid1->fontMetrics().height() + 4);
    m_stringGrid1->horizontalHeader()->setSectionResizeMode(kNumberColumn, QHeaderView::ResizeToContents);
    m_stringGrid1->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    m_stringGrid1->horizontalHeader()->setSectionsClickable(false);
    m_stringGrid1->horizontalHeader()->setHighlightSections(false);
}

void DeleteCarPage::buildControls()
{
    m_edit32 = Named<QLineEdit>("Edit32", this);
    m_button28 = Named<QPushButton>("Button28", this);
    m_radioButton5 = Named<QRadioButton>("RadioButton5", this);
    m_radioButton6 = Named<QRadioButton>("RadioButton6", this);
    m_searchBy = new QButtonGroup(this);
    m_searchBy->addButton(m_radioButton5);
    m_searchBy->addButton(m_radioButton6);
    m_panel6 = Named<QWidget>("Panel6", this);
    m_radioButton7 = Named<QRadioButton>("RadioButton7", m_panel6);
    m_radioButton8 = Named<QRadioButton>("RadioButton8", m_panel6);
    m_direction = new QButtonGroup(this);
    m_direction->addButton(m_radioButton7);
    m_direction->addButton(m_radioButton8);
    m_checkBox2 = Named<QCheckBox>("CheckBox2", this);
    // Deleting is the one edit that cannot be undone by another: backups are on until the user
    // says otherwise, as on the other pages; loads leave the choice alone.
    m_checkBox2->setChecked(true);
    // Off until the player asks, for one delete at a time: a texture no installed car names may
    // still be one a mod of the player's needs. Unlike the backups' choice, every load unticks it.
    m_removeUnusedTextures = Named<QCheckBox>(kRemoveUnusedTexturesName, this);
    m_removeUnusedTextures->setChecked(false);
    m_label38 = Named<QLabel>("Label38", this);
    m_button24 = Named<QPushButton>("Button24", this);
    m_button25 = Named<QPushButton>("Button25", this);
    m_saveCarPackage = Named<QPushButton>(kSaveCarPackageName, this);
    // Back has no page to go back to, and nothing on this page is optional: both stay hidden.
    m_button24->setEnabled(false);
    m_button24->setVisible(false);
    m_label38->setVisible(false);
    // What the last search found, when it found nothing.
    m_searchResult = Named<QLabel>("SearchResult", this);
    m_searchResult->setWordWrap(true);
    m_searchResult->setTextFormat(Qt::PlainText);
    m_searchResult->setVisible(false);
    // The selected car's picture in the game's car-selection menu, and the files that are its own.
    m_carPicture = Named<QLabel>(kCarPictureName, this);
    m_carPicture->setFixedSize(kPictureSize);
    m_carPicture->setAlignment(Qt::AlignCenter);
    m_carPicture->setPixmap(PictureThumbnail::placeholder(kPictureSize, {}));
    m_carFileList = Named<QListWidget>(kCarFileListName, this);
    m_carFileList->setSelectionMode(QAbstractItemView::NoSelection);
    m_carFileList->setFocusPolicy(Qt::NoFocus);
    m_carFileList->setFixedHeight(kPictureSize.height());
    m_carFileList->setUniformItemSizes(true);
}

void DeleteCarPage::layOut()
{
    auto* find = new QHBoxLayout;
    find->addWidget(m_edit32, 1);
    find->addWidget(m_button28);
    auto* searchBy = new QHBoxLayout;
    searchBy->addWidget(m_radioButton5);
    searchBy->addWidget(m_radioButton6);
    searchBy->addStretch(1);
    auto* direction = new QHBoxLayout(m_panel6);
    direction->setContentsMargins(0, 0, 0, 0);
    direction->addWidget(m_radioButton7);
    direction->addWidget(m_radioButton8);
    direction->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_button24);
    buttons->addWidget(m_button25);

    auto* side = new QVBoxLayout;
    side->addLayout(find);
    side->addLayout(searchBy);
    side->addWidget(m_panel6);
    side->addWidget(m_searchResult);
    side->addSpacing(8);
    side->addWidget(m_checkBox2);
    side->addWidget(m_removeUnusedTextures);
    side->addStretch(1);
    side->addWidget(m_saveCarPackage, 0, Qt::AlignRight);
    side->addSpacing(8);
    side->addWidget(m_label38, 0, Qt::AlignRight);
    side->addLayout(buttons);

    auto* selected = new QHBoxLayout;
    selected->addWidget(m_carPicture, 0, Qt::AlignTop);
    selected->addWidget(m_carFileList, 1);
    auto* cars = new QVBoxLayout;
    cars->addWidget(m_stringGrid1, 1);
    cars->addLayout(selected);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(cars, 3);
    layout->addLayout(side, 2);
}

void DeleteCarPage::showCars(const game::GameTables& tables)
{
    showCars(tables.cars, tables.codePage);
    m_tables = &tables;
}

void DeleteCarPage::showCars(const std::vector<std::string>& cars, formats::CodePage codePage)
{
    m_tables = nullptr;
    m_carFiles.reset();
    m_carFilesListing->cancel();
    scheduleCarFiles();
    m_cars = cars;
    m_codePage = codePage;
    m_stringGrid1->clearContents();
    m_stringGrid1->setRowCount(static_cast<int>(m_cars.size()));
    for (std::size_t i = 0; i < m_cars.size(); ++i) {
        const int row = static_cast<int>(i);
        m_stringGrid1->setItem(row, kNumberColumn, Cell(QString::number(i + 1)));
        m_stringGrid1->setItem(row, kIdColumn, Cell(QString()));
        m_stringGrid1->setItem(row, kNameColumn, Cell(game::FromTableText(m_cars[i], m_codePage)));
    }
}

void DeleteCarPage::resetInputs()
{
    UncheckAll(*m_searchBy);
    UncheckAll(*m_direction);
    SetEnabled({m_radioButton5, m_radioButton6, m_radioButton7, m_radioButton8}, false);
    m_stringGrid1->setEnabled(false);
    SetEnabled({m_button25, m_button28, m_saveCarPackage}, false);
    m_edit32->clear();
    m_edit32->setEnabled(false);
    showSearchNote(Note::None);
    SetEnabled({m_checkBox2, m_removeUnusedTextures, m_label38}, false);
    // Every load, the reload after an edit included, takes the choice back.
    m_removeUnusedTextures->setChecked(false);
}

void DeleteCarPage::enableInputs()
{
    m_stringGrid1->setEnabled(true);
    if (!m_cars.empty())
        selectCar(1);
    SetEnabled({m_button25, m_button28, m_edit32, m_radioButton5, m_radioButton6, m_radioButton7, m_radioButton8},
               true);
    // A game's only car can still be saved as a package.
    m_saveCarPackage->setEnabled(!m_cars.empty());
    // The name search going down; choosing it brings back a remembered direction first, which
    // "Down" then overrides, so every load ends the same way.
    m_radioButton6->setChecked(true);
    m_radioButton8->setChecked(true);
    SetEnabled({m_checkBox2, m_removeUnusedTextures, m_label38}, true);

    // With a single car the page stays unusable: the game's last car can never be deleted.
    if (m_cars.size() < 2) {
        SetEnabled({m_stringGrid1, m_button25, m_button28, m_checkBox2, m_removeUnusedTextures, m_edit32, m_label38},
                   false);
        UncheckAll(*m_searchBy);
        UncheckAll(*m_direction);
        SetEnabled({m_radioButton5, m_radioButton6, m_radioButton7, m_radioButton8}, false);
    }
}

void DeleteCarPage::carRemoved(std::size_t number)
{
    if (number < 1 || number > m_cars.size())
        return;
    m_cars.erase(m_cars.begin() + static_cast<std::ptrdiff_t>(number - 1));
    m_stringGrid1->removeRow(static_cast<int>(number - 1));
    numberRows();
    if (!m_cars.empty())
        selectCar(std::min(number, m_cars.size()));
}

std::optional<std::size_t> DeleteCarPage::selectedCar() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_stringGrid1->selectedRanges();
    if (ranges.isEmpty())
        return std::nullopt;
    return static_cast<std::size_t>(ranges.first().topRow()) + 1;
}

DeleteCarPage::Inputs DeleteCarPage::inputs() const
{
    Inputs inputs;
    inputs.searchText = m_edit32->text();
    inputs.numberSearch = m_radioButton5->isChecked();
    inputs.direction = shownDirection();
    inputs.rememberedDirection = m_rememberedDirection;
    inputs.selectedCar = selectedCar();
    return inputs;
}

void DeleteCarPage::restoreInputs(const Inputs& inputs)
{
    if (!m_stringGrid1->isEnabledTo(this))
        return;
    m_edit32->setText(inputs.searchText);
    if (inputs.numberSearch) {
        m_radioButton5->setChecked(true);
    } else {
        switch (inputs.direction) {
        case SearchDirection::Up: m_radioButton7->setChecked(true); break;
        case SearchDirection::Down: m_radioButton8->setChecked(true); break;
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
    m_stringGrid1->setCurrentCell(row, kNameColumn);
    m_stringGrid1->scrollToItem(m_stringGrid1->item(row, kNameColumn));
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
        return;
    }

    QString picture;
    for (const game::CarFile& file : m_carFiles->cars().at(*number - 1).files) {
        if (file.kind == game::CarFileKind::Picture)
            picture = file.path;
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
}

void DeleteCarPage::carFilesListed(std::shared_ptr<const game::InstalledCarFiles> files)
{
    m_carFiles = std::move(files);
    showCarFiles();
}

void DeleteCarPage::numberRows()
{
    for (int row = 0; row < m_stringGrid1->rowCount(); ++row)
        m_stringGrid1->item(row, kNumberColumn)->setText(QString::number(row + 1));
}

void DeleteCarPage::Button25Click()
{
    if (const auto car = selectedCar())
        emit deleteCarRequested({*car, m_checkBox2->isChecked(), m_removeUnusedTextures->isChecked()});
}

void DeleteCarPage::retranslateUi()
{
    setTitle(tr("Delete car"));
    // The whole header row is one text: a language may leave a column without a heading, as
    // German and English do with the id column, which no single translated text could do.
    m_stringGrid1->setHorizontalHeaderLabels(
        tr("No.||Car", "the car list's headings of number | id | name, separated by |").split(QLatin1Char('|')));
    m_radioButton5->setText(tr("Number"));
    m_radioButton6->setText(tr("Car"));
    m_radioButton7->setText(tr("Up"));
    m_radioButton8->setText(tr("Down"));
    m_button28->setText(tr("F&ind"));
    m_checkBox2->setText(tr("Create bac&kups"));
    m_removeUnusedTextures->setText(tr("Remove &unused textures"));
    m_removeUnusedTextures->setToolTip(
        tr("Also removes the car's textures in maps/ that no other installed car's models name"));
    m_label38->setText(tr("* = optional"));
    m_button24->setText(tr("&Back"));
    m_button25->setText(tr("Dele&te car", "button that deletes the selected car"));
    m_saveCarPackage->setText(tr("Save as car &package..."));
    m_saveCarPackage->setToolTip(tr("Writes the selected car with its models, textures and picture into a .zip "
                                    "that Velmaro installs into any game folder"));
    showSearchNote();
    // The placeholder's text and the list's words.
    scheduleCarFiles();
}

} // namespace velmaro::app
