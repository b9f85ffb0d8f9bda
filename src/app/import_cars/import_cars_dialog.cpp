/*
 * The import dialog is a table with one row per source car, in the source's order, so row i always
 * describes m_cars[i]. Only a New car's number cell gets a check box the player can tick, and
 * chosenCars reads the ticks back from those cells. Signals drive the rest: a changed item
 * refreshes the Import button and the waiting line, a click on a row toggles its tick, and a new
 * current row changes the model preview. retranslateUi writes every text and tooltip, once at
 * construction after the table exists and again on each language change. Import emits
 * importRequested only while a car is ticked.
 */
#include "app/import_cars/import_cars_dialog.h"

#include "app/widgets/control_names.h"
#include "app/widgets/model_view.h"
#include "app/widgets/picture_thumbnail.h"
#include "app/widgets/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velmaro::app {

namespace names = controls::import_cars;

namespace {

// The order must match the header labels in retranslateUi; kColumns is the count.
enum Column { kNumberColumn, kNameColumn, kStateColumn, kPictureColumn, kColumns };

// The cars' pictures are 64 × 40 pixels in the game; the thumbnails keep their proportions.
const QSize kThumbnailSize(48, 30);

} // namespace

ImportCarsDialog::ImportCarsDialog(const QString& source, const std::vector<packages::SourceCar>& cars,
                                   const QStringList& manufacturers, QWidget* parent)
    : QDialog(parent)
    , m_source(source)
    , m_cars(cars)
{
    setObjectName(QLatin1String(names::kDialog));
    m_sourceLabel = Named<QLabel>(names::kSourceLabel, this);
    // Plain text, so a path holding "<" is shown as it is and not read as markup.
    m_sourceLabel->setTextFormat(Qt::PlainText);
    m_sourceLabel->setWordWrap(true);
    m_carList = Named<QTableWidget>(names::kCarList, this);
    m_waitingLine = Named<QLabel>(names::kWaitingFor, this);
    m_waitingLine->setTextFormat(Qt::PlainText);
    m_manufacturerLabel = Named<QLabel>(names::kManufacturerLabel, this);
    m_manufacturerList = Named<QComboBox>(names::kManufacturerList, this);
    m_manufacturerList->addItems(manufacturers);
    // Used only for the cars whose own the game lacks: no choice until the player makes one.
    m_manufacturerList->setCurrentIndex(-1);
    // The buddy makes the label's &M mnemonic put the focus on the list.
    m_manufacturerLabel->setBuddy(m_manufacturerList);
    m_backupsCheckBox = Named<QCheckBox>(names::kBackupsCheckBox, this);
    m_backupsCheckBox->setChecked(true);
    m_importButton = Named<QPushButton>(names::kImportButton, this);
    // As default button, Import is the one Enter presses.
    m_importButton->setDefault(true);
    m_cancelButton = Named<QPushButton>(names::kCancelButton, this);
    m_modelPreview = Named<ModelView>(names::kModelPreview, this);
    // fillList must run before retranslateUi, which writes into the items fillList creates.
    // Without them, item() would return null there.
    fillList(cars);
    layOut();

    connect(m_carList, &QTableWidget::itemChanged, this, &ImportCarsDialog::updateButtons);
    connect(m_carList, &QTableWidget::cellClicked, this, &ImportCarsDialog::onCellClicked);
    // The button is disabled while nothing is ticked, and the check here refuses the signal
    // anyway.
    connect(m_importButton, &QPushButton::clicked, this, [this] {
        if (!chosenCars().empty())
            emit importRequested();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Only the new row is taken from currentCellChanged's arguments.
    connect(m_carList, &QTableWidget::currentCellChanged, this, [this](int row) { showCarModel(row); });
    retranslateUi();
    // The first car that can be imported is selected, and its model shown.
    const auto firstNew = std::find_if(cars.begin(), cars.end(), [](const packages::SourceCar& car) {
        return car.state == packages::SourceCarState::New;
    });
    // When no car is New, no cell becomes current, so currentRow() is -1 and the preview asks for
    // a selection.
    if (firstNew != cars.end())
        m_carList->setCurrentCell(static_cast<int>(firstNew - cars.begin()), kNameColumn);
    showCarModel(m_carList->currentRow());
}

void ImportCarsDialog::showCarModel(int row)
{
    // -1 means no current row.
    if (row < 0 || static_cast<std::size_t>(row) >= m_cars.size()) {
        m_modelPreview->showNothing(tr("Select a car to see its model."));
        return;
    }
    const packages::SourceCar& car = m_cars[static_cast<std::size_t>(row)];
    if (car.firstModel.isEmpty())
        m_modelPreview->showNothing(tr("Its first colour model is neither in the source nor in the game."));
    else
        m_modelPreview->showModel(car.firstModel, {{}, car.mapsFolders});
}

void ImportCarsDialog::fillList(const std::vector<packages::SourceCar>& cars)
{
    m_carList->setColumnCount(kColumns);
    // One row per car, in order, which chosenCars and showCarModel rely on when they index m_cars
    // by row.
    m_carList->setRowCount(static_cast<int>(cars.size()));
    m_carList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_carList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Texts cannot be edited; the check box still toggles, because that goes through
    // ItemIsUserCheckable and not through editing.
    m_carList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_carList->setIconSize(kThumbnailSize);
    m_carList->verticalHeader()->hide();
    // 30 pixels of thumbnail plus 4 gives rows of 34 pixels.
    m_carList->verticalHeader()->setDefaultSectionSize(kThumbnailSize.height() + 4);
    // The names take the room; the other columns are as wide as their texts, on one line.
    m_carList->setWordWrap(false);
    for (const int column : {kNumberColumn, kStateColumn, kPictureColumn})
        m_carList->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_carList->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const packages::SourceCar& car = cars[i];
        const auto row = static_cast<int>(i);
        // A car the game has, or whose models are missing, cannot be ticked: its row is greyed.
        const bool importable = car.state == packages::SourceCarState::New;
        // With NoItemFlags a row is disabled and cannot be selected or made current.
        const Qt::ItemFlags flags = importable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
        auto* number = new QTableWidgetItem(QString::number(car.number));
        number->setFlags(importable ? flags | Qt::ItemIsUserCheckable : flags);
        // Every row gets a check state, so a greyed box shows on the rows that cannot be ticked as
        // well.
        number->setCheckState(Qt::Unchecked);
        m_carList->setItem(row, kNumberColumn, number);
        auto* name = new QTableWidgetItem(car.name);
        name->setFlags(flags);
        m_carList->setItem(row, kNameColumn, name);
        auto* state = new QTableWidgetItem;
        state->setFlags(flags);
        m_carList->setItem(row, kStateColumn, state);
        auto* picture = new QTableWidgetItem;
        picture->setFlags(flags);
        // With no picture the cell stays empty, without icon or tooltip.
        if (!car.picture.isEmpty()) {
            picture->setIcon(QIcon(PictureThumbnail::fromFile(car.picture, kThumbnailSize)));
            picture->setToolTip(QDir::toNativeSeparators(car.picture));
        }
        m_carList->setItem(row, kPictureColumn, picture);
    }
}

void ImportCarsDialog::layOut()
{
    auto* manufacturer = new QHBoxLayout;
    manufacturer->addWidget(m_manufacturerLabel);
    manufacturer->addWidget(m_manufacturerList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_backupsCheckBox);
    buttons->addStretch(1);
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_cancelButton);
    // The selected car's model beside the list.
    auto* cars = new QHBoxLayout;
    // The list and the preview share the width 3:2, so the list gets 60% of it.
    cars->addWidget(m_carList, 3);
    cars->addWidget(m_modelPreview, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sourceLabel);
    // The stretch of 1 gives all the extra height to the list and the preview.
    layout->addLayout(cars, 1);
    layout->addWidget(m_waitingLine);
    layout->addLayout(manufacturer);
    layout->addLayout(buttons);
    setMinimumSize(560, 320);
    resize(760, 440);
}

std::vector<std::size_t> ImportCarsDialog::chosenCars() const
{
    std::vector<std::size_t> chosen;
    for (int row = 0; row < m_carList->rowCount(); ++row) {
        const QTableWidgetItem* number = m_carList->item(row, kNumberColumn);
        // The checkable flag is tested too, so only rows of New cars can ever be returned.
        if ((number->flags() & Qt::ItemIsUserCheckable) && number->checkState() == Qt::Checked)
            chosen.push_back(m_cars[static_cast<std::size_t>(row)].number);
    }
    return chosen;
}

std::optional<std::size_t> ImportCarsDialog::chosenManufacturer() const
{
    // The index is -1 while the placeholder shows, as the constructor leaves it.
    const int position = m_manufacturerList->currentIndex();
    if (position < 0)
        return std::nullopt;
    return static_cast<std::size_t>(position);
}

bool ImportCarsDialog::createBackups() const
{
    return m_backupsCheckBox->isChecked();
}

void ImportCarsDialog::focusManufacturerList()
{
    m_manufacturerList->setFocus(Qt::OtherFocusReason);
}

void ImportCarsDialog::onCellClicked(int row, int column)
{
    // A click anywhere on a car's row ticks it, as on its check box.
    QTableWidgetItem* number = m_carList->item(row, kNumberColumn);
    // The number column is left out because Qt toggles its check box itself, and toggling it here
    // too would undo the click. Rows that cannot be ticked are skipped.
    if (column != kNumberColumn && (number->flags() & Qt::ItemIsUserCheckable))
        number->setCheckState(number->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ImportCarsDialog::updateButtons()
{
    // "Import" is enabled only while at least one car is ticked.
    const bool chosen = !chosenCars().empty();
    m_importButton->setEnabled(chosen);
    const bool any = std::any_of(m_cars.begin(), m_cars.end(), [](const packages::SourceCar& car) {
        return car.state == packages::SourceCarState::New;
    });
    // The line is empty when a car is ticked, asks for ticks while some car could be imported, and
    // otherwise says none can be.
    m_waitingLine->setText(chosen ? QString()
                               : any
                               ? tr("Tick the cars to import.")
                               : tr("Every car of it is installed already or lacks files: none can be imported."));
    // The hidden line takes no room while it has nothing to say.
    m_waitingLine->setVisible(!m_waitingLine->text().isEmpty());
}

void ImportCarsDialog::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void ImportCarsDialog::retranslateUi()
{
    setWindowTitle(tr("Import cars"));
    m_sourceLabel->setText(tr("The cars of %1:").arg(QDir::toNativeSeparators(m_source)));
    // The labels are in the order of the Column enum.
    m_carList->setHorizontalHeaderLabels({tr("No."), tr("Name"), tr("State"), tr("Picture")});
    for (std::size_t i = 0; i < m_cars.size(); ++i) {
        const packages::SourceCar& car = m_cars[i];
        QString why;
        switch (car.state) {
        case packages::SourceCarState::New: break;
        case packages::SourceCarState::Installed:
            why = tr("A car of this game has its model name \"%1\" already.").arg(car.modelName);
            break;
        case packages::SourceCarState::FilesMissing:
            why = tr("One of its colour models is neither in the source's models folder nor in the game's.");
            break;
        }
        const auto row = static_cast<int>(i);
        QTableWidgetItem* state = m_carList->item(row, kStateColumn);
        state->setText(packages::StateText(car.state));
        // The picture column keeps the file-path tooltip that fillList gave it. For a New car
        // `why` stays empty, so these cells have no tooltip.
        for (const int column : {kNumberColumn, kNameColumn, kStateColumn})
            m_carList->item(row, column)->setToolTip(why);
    }
    m_manufacturerLabel->setText(tr("&Manufacturer for cars whose own this game lacks:"));
    m_manufacturerList->setPlaceholderText(tr("(none chosen)"));
    m_backupsCheckBox->setText(tr("Create bac&kups"));
    m_importButton->setText(tr("&Import"));
    m_cancelButton->setText(tr("&Cancel"));
    // Both calls come last so the waiting line and the preview's message are written again in the
    // new language.
    updateButtons();
    showCarModel(m_carList->currentRow());
}

} // namespace velmaro::app
