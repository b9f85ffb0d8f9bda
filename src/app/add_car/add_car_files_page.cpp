/*
 * Lets the player choose the car's explosion model (its own file or an installed car's), its
 * preview picture (its own file, an installed car's, or none) and the installed car whose shadow
 * model it uses, and whether backups are made. fillLists loads the installed cars into the three
 * lists and greys the ones with no picture in maps. resetInputs and enableInputs then set the
 * defaults. The radio buttons decide which file box or list is in use, and waitingFor and
 * fillRequest read the page in that state. inputs and restoreInputs save and restore the page,
 * fillFromRequest loads a package through m_asks, and both previews follow every change.
 */
#include "app/add_car/add_car_files_page.h"

#include "app/add_car/add_car_texts.h"
#include "app/add_car/add_car_widgets.h"
#include "app/add_car/file_box.h"
#include "app/widgets/control_names.h"
#include "app/widgets/model_view.h"
#include "app/widgets/picture_thumbnail.h"
#include "app/widgets/widget_helpers.h"

#include "game/car_files.h"
#include "game/game_directory.h"
#include "packages/car_package.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>

namespace velmaro::app {

namespace names = controls::add_car_files;

namespace {

// The size of the game's car pictures (maps/carNN.bmp) as the car-selection menu shows them.
constexpr QSize kPreviewSize(128, 80);

// Clears the list, then adds one entry per car in the tables' order, so row N of the list is
// cars[N]; this is why row indexes double as car positions elsewhere on the page.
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
    setObjectName(QLatin1String(names::kPage));
    // Must run before the connections below, because every widget pointer stays null until
    // buildWidgets sets it.
    buildWidgets();
    layOut();

    // Checking a choice, by a click or by the window's reset, runs its handler.
    connect(m_ownExplosionModelButton, &QRadioButton::toggled, this, [this](bool on) {
        // Both buttons sit in one exclusive group, so a switch toggles one button on and the other
        // off; reacting only to `on` runs exactly one handler per switch.
        if (on)
            onOwnExplosionModelChosen();
    });
    connect(m_existingExplosionModelButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onExistingExplosionModelChosen();
    });
    connect(m_ownPreviewButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onOwnPreviewChosen();
    });
    connect(m_existingPreviewButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onExistingPreviewChosen();
    });
    // The explosion handlers emit readinessChanged themselves, but the preview handlers do not;
    // the existing-preview button's toggled covers both directions of that switch, since it fires
    // whether it turns on or off.
    connect(m_explosionModelBox, &QLineEdit::textChanged, this, &AddCarFilesPage::readinessChanged);
    connect(m_existingPreviewButton, &QRadioButton::toggled, this, &AddCarFilesPage::readinessChanged);
    // A package can leave the lists without a choice.
    for (QComboBox* list : lists())
        connect(list, &QComboBox::currentIndexChanged, this, &AddCarFilesPage::readinessChanged);
    // The dialogs object is shared with the other pages and fills the box it is given.
    connect(m_explosionModelBox, &FileBox::browseRequested, this,
            [this] { m_fileDialogs.chooseModel(*m_explosionModelBox); });
    connect(m_previewBox, &FileBox::browseRequested, this, [this] { m_fileDialogs.choosePreview(*m_previewBox); });
    // The picture is redrawn from three sources: the file box, the choice between own and existing
    // (one button's toggled covers both ways), and the chosen car.
    connect(m_previewBox, &QLineEdit::textChanged, this, &AddCarFilesPage::showPreviewPicture);
    connect(m_existingPreviewButton, &QRadioButton::toggled, this, &AddCarFilesPage::showPreviewPicture);
    connect(m_previewOfList, &QComboBox::currentIndexChanged, this, &AddCarFilesPage::showPreviewPicture);
    // Same three sources for the explosion model preview: its file box, the own/existing switch
    // and the chosen car.
    connect(m_explosionModelBox, &QLineEdit::textChanged, this, &AddCarFilesPage::showExplosionModel);
    connect(m_existingExplosionModelButton, &QRadioButton::toggled, this, &AddCarFilesPage::showExplosionModel);
    connect(m_explosionModelOfList, &QComboBox::currentIndexChanged, this, &AddCarFilesPage::showExplosionModel);
}

void AddCarFilesPage::buildWidgets()
{
    m_explosionModelHeading = Named<QLabel>(names::kExplosionModelHeading, this);
    m_ownExplosionModelButton = Named<QRadioButton>(names::kOwnExplosionModelButton, this);
    m_explosionModelBox = Named<FileBox>(names::kExplosionModelBox, this);
    m_existingExplosionModelButton = Named<QRadioButton>(names::kExistingExplosionModelButton, this);
    m_explosionModelOfList = ChoiceList(names::kExplosionModelOfList, this);
    m_previewHeading = Named<QLabel>(names::kPreviewHeading, this);
    m_ownPreviewButton = Named<QRadioButton>(names::kOwnPreviewButton, this);
    m_previewBox = Named<FileBox>(names::kPreviewBox, this);
    m_existingPreviewButton = Named<QRadioButton>(names::kExistingPreviewButton, this);
    m_previewOfList = ChoiceList(names::kPreviewOfList, this);
    m_shadowModelOfLabel = Named<QLabel>(names::kShadowModelOfLabel, this);
    m_shadowModelOfList = ChoiceList(names::kShadowModelOfList, this);
    // The label's keyboard shortcut, if its text has one, moves focus to the list.
    m_shadowModelOfLabel->setBuddy(m_shadowModelOfList);
    m_backupsCheckBox = Named<QCheckBox>(names::kBackupsCheckBox, this);
    // Backups are wanted until the user says otherwise; loads leave the choice alone.
    m_backupsCheckBox->setChecked(true);
    m_optionalNote = Named<QLabel>(names::kOptionalNote, this);
    m_previewPicture = Named<QLabel>(names::kPreviewPicture, this);
    // The label keeps one size whatever the pixmap, and showPreviewPicture makes its thumbnail at
    // this same size.
    m_previewPicture->setFixedSize(kPreviewSize);
    m_explosionPreview = Named<ModelView>(names::kExplosionModelPreview, this);
    m_explosionPreview->setMinimumWidth(200);

    // Two independent choices: the explosion model, and the preview picture.
    m_explosionChoice = new QButtonGroup(this);
    // Radio buttons with one parent would otherwise all be exclusive together; each group makes
    // only its own pair exclusive, so the explosion and preview choices stay independent.
    m_explosionChoice->addButton(m_ownExplosionModelButton);
    m_explosionChoice->addButton(m_existingExplosionModelButton);
    m_previewChoice = new QButtonGroup(this);
    m_previewChoice->addButton(m_ownPreviewButton);
    m_previewChoice->addButton(m_existingPreviewButton);
}

void AddCarFilesPage::layOut()
{
    // Headings over their choices, which stand indented below them.
    QGridLayout* grid = PageGrid(this);
    // Column 0 is a narrow indent, column 1 holds the radio buttons, column 2 the boxes and lists
    // (the only stretching column), column 3 the picture and the model preview.
    grid->setColumnMinimumWidth(0, 10);
    grid->addWidget(m_explosionModelHeading, 0, 0, 1, 2);
    grid->addWidget(m_ownExplosionModelButton, 1, 1);
    grid->addWidget(m_explosionModelBox, 1, 2);
    grid->addWidget(m_existingExplosionModelButton, 2, 1);
    grid->addWidget(m_explosionModelOfList, 2, 2);
    grid->addWidget(m_previewHeading, 3, 0, 1, 2);
    grid->addWidget(m_ownPreviewButton, 4, 1);
    grid->addWidget(m_previewBox, 4, 2);
    grid->addWidget(m_existingPreviewButton, 5, 1);
    grid->addWidget(m_previewOfList, 5, 2);
    grid->addWidget(m_previewPicture, 3, 3, 5, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(m_shadowModelOfLabel, 6, 0, 1, 2);
    grid->addWidget(m_shadowModelOfList, 6, 2);
    grid->addWidget(m_backupsCheckBox, 7, 0, 1, 3);
    // The empty stretching row 8 pushes the optional note in row 9 to the bottom of the page.
    grid->setRowStretch(8, 1);
    grid->addWidget(m_optionalNote, 9, 2, Qt::AlignRight | Qt::AlignBottom);
    // The explosion model below the picture, growing with the window.
    grid->addWidget(m_explosionPreview, 6, 3, 4, 1);
    grid->setColumnStretch(2, 1);
    grid->setVerticalSpacing(4);
}

std::array<QComboBox*, 3> AddCarFilesPage::lists() const
{
    // The order is fixed: Inputs::choices stores the lists' indexes in this same order, so
    // explosion, preview and shadow must stay in these positions.
    return {m_explosionModelOfList, m_previewOfList, m_shadowModelOfList};
}

void AddCarFilesPage::fillLists(const game::GameTables& tables, const std::vector<QString>& carPictures)
{
    // Asks left by an earlier package refer to the old entries, so they are dropped before the
    // lists are refilled.
    m_asks.clear();
    m_carPictures = carPictures;
    for (QComboBox* list : lists())
        FillWithCars(list, tables.cars, tables.codePage);

    // A car without a picture in maps/ has none to give (its picture may live in the game's
    // archives, where Velmaro cannot copy it from): it is listed, greyed.
    auto* pictures = qobject_cast<QStandardItemModel*>(m_previewOfList->model());
    for (int row = 0; row < m_previewOfList->count(); ++row) {
        const auto car = static_cast<std::size_t>(row);
        if (car >= carPictures.size() || carPictures[car].isEmpty())
            pictures->item(row)->setEnabled(false);
    }
    explainCarsWithoutPicture();
    // With no car that has a picture, only the own-file choice remains, and an empty box then
    // means no picture at all.
    m_existingPreviewButton->setEnabled(firstCarWithPicture() >= 0);
    showPreviewPicture();

    m_explosionModels = game::CarFileNamesOf(tables).explosionModels;
    // Both folders are found ignoring case, and either is empty when it is not found.
    m_gameModels = game::ResolvePathIgnoringCase(tables.paths.gameDir, {QStringLiteral("models")});
    m_gameMaps = game::ResolvePathIgnoringCase(tables.paths.gameDir, {QStringLiteral("maps")});
    showExplosionModel();
}

void AddCarFilesPage::showExplosionModel()
{
    // No textures of the car's own; the game's maps folder is searched only when it was found.
    const preview::TextureSources textures{{}, m_gameMaps.isEmpty() ? QStringList() : QStringList{m_gameMaps}};
    if (!m_existingExplosionModelButton->isChecked()) {
        if (m_explosionModelBox->path().isEmpty())
            m_explosionPreview->showNothing(AddCarTexts::tr("Choose the explosion model file."));
        else
            m_explosionPreview->showModel(m_explosionModelBox->path(), textures);
        return;
    }
    // The list row indexes the explosion model names directly. Row -1, a row past their end, or a
    // car with no model name gives an empty name and a blank preview with no message.
    const int car = m_explosionModelOfList->currentIndex();
    const QString name = car >= 0 && static_cast<std::size_t>(car) < m_explosionModels.size()
        ? m_explosionModels[static_cast<std::size_t>(car)]
        : QString();
    if (name.isEmpty()) {
        m_explosionPreview->showNothing();
        return;
    }
    // A model named in the tables but missing from disk shows the missing name instead of a model.
    const QString path = game::ResolvePathIgnoringCase(m_gameModels, {name});
    if (QFileInfo(path).isFile())
        m_explosionPreview->showModel(path, textures);
    else
        m_explosionPreview->showNothing(AddCarTexts::tr("%1 is not in the game's models folder").arg(name));
}

void AddCarFilesPage::showPreviewPicture()
{
    QString path;
    // An installed car gives its picture only while its row is enabled and has a path; otherwise
    // the path stays empty and the tooltip says the car gets no picture of its own.
    if (m_existingPreviewButton->isChecked()) {
        const int row = m_previewOfList->currentIndex();
        if (pictureChoosable(row) && static_cast<std::size_t>(row) < m_carPictures.size())
            path = m_carPictures[static_cast<std::size_t>(row)];
    } else {
        path = m_previewBox->path();
    }
    m_previewPicture->setPixmap(PictureThumbnail::fromFile(path, kPreviewSize));
    if (path.isEmpty())
        m_previewPicture->setToolTip(AddCarTexts::tr("The car will have no preview picture of its own."));
    else
        m_previewPicture->setToolTip(QDir::toNativeSeparators(path));
}

void AddCarFilesPage::explainCarsWithoutPicture()
{
    // Only disabled rows get this tip. It runs again from retranslateUi so the tip follows the
    // language.
    const auto* pictures = qobject_cast<const QStandardItemModel*>(m_previewOfList->model());
    for (int row = 0; row < m_previewOfList->count(); ++row) {
        QStandardItem* item = pictures->item(row);
        if (!item->isEnabled())
            item->setToolTip(AddCarTexts::tr("This car has no preview picture in the maps folder."));
    }
}

bool AddCarFilesPage::pictureChoosable(int row) const
{
    const auto* pictures = qobject_cast<const QStandardItemModel*>(m_previewOfList->model());
    // Row -1 (no choice) and a row the model has no item for both give false.
    const QStandardItem* item = row >= 0 ? pictures->item(row) : nullptr;
    return item && item->isEnabled();
}

int AddCarFilesPage::firstCarWithPicture() const
{
    // Used for the list's default choice and for whether the existing-preview button is enabled at
    // all.
    for (int row = 0; row < m_previewOfList->count(); ++row) {
        if (pictureChoosable(row))
            return row;
    }
    return -1;
}

void AddCarFilesPage::resetInputs()
{
    // The lists go to no choice and the file boxes are emptied.
    m_asks.clear();
    for (QComboBox* list : lists())
        list->setCurrentIndex(-1);
    m_explosionModelBox->clearPaths();
    m_previewBox->clearPaths();
    m_ownExplosionModelButton->setChecked(true);
    // setChecked on a button that is already checked emits no toggled signal, so the handlers are
    // called directly to make sure each list is disabled and each box enabled.
    onOwnExplosionModelChosen();
    m_ownPreviewButton->setChecked(true);
    onOwnPreviewChosen();
}

void AddCarFilesPage::enableInputs()
{
    m_explosionModelOfList->setCurrentIndex(0);
    // The preview list starts on the first car with a picture, or -1 when none has one.
    m_previewOfList->setCurrentIndex(firstCarWithPicture());
    m_shadowModelOfList->setCurrentIndex(0);
}

bool AddCarFilesPage::ready() const
{
    return waitingFor().isEmpty();
}

QString AddCarFilesPage::waitingFor() const
{
    // With an installed car's explosion model chosen, the empty box says nothing.
    if (m_ownExplosionModelButton->isChecked() && m_explosionModelBox->text().isEmpty())
        return AddCarTexts::tr("Choose the explosion model file.");
    if (m_existingExplosionModelButton->isChecked() && m_explosionModelOfList->currentIndex() < 0)
        return AddCarTexts::tr("Choose the car whose explosion model the car uses.");
    if (m_existingPreviewButton->isChecked() && !pictureChoosable(m_previewOfList->currentIndex()))
        return AddCarTexts::tr("Choose the car whose preview picture the car takes.");
    if (m_shadowModelOfList->currentIndex() < 0)
        return AddCarTexts::tr("Choose the car whose shadow model the car uses.");
    return {};
}

QWidget* AddCarFilesPage::firstField() const
{
    // Not the choice's radio buttons: an arrow key there would switch the choice and empty the
    // file box.
    return m_existingExplosionModelButton->isChecked() ? static_cast<QWidget*>(m_explosionModelOfList)
                                                       : m_explosionModelBox;
}

bool AddCarFilesPage::fillRequest(operations::AddCarRequest& request) const
{
    // The picture's list counts only when it is chosen: without a car that has a picture it
    // has no selection.
    if (!AllChosen({m_explosionModelOfList, m_shadowModelOfList}))
        return false;
    request.ownExplosionModel = m_ownExplosionModelButton->isChecked();
    if (request.ownExplosionModel)
        request.explosionModelFile = m_explosionModelBox->path();
    else
        request.explosionModelOf = PositionOf(m_explosionModelOfList);
    // With the own choice and an empty box, request.preview and its file stay as the caller set
    // them, which is how the car gets no picture of its own.
    if (m_existingPreviewButton->isChecked()) {
        if (!pictureChoosable(m_previewOfList->currentIndex()))
            return false;
        request.preview = operations::PreviewSource::ExistingCar;
        request.previewOf = PositionOf(m_previewOfList);
    } else if (!m_previewBox->path().isEmpty()) {
        request.preview = operations::PreviewSource::OwnFile;
        request.previewFile = m_previewBox->path();
    }
    request.shadowModelOf = PositionOf(m_shadowModelOfList);
    request.createBackups = m_backupsCheckBox->isChecked();
    return true;
}

AddCarFilesPage::Inputs AddCarFilesPage::inputs() const
{
    Inputs inputs;
    const auto chosen = lists();
    // choices[i] takes its index from lists()[i], keeping the explosion, preview, shadow order.
    for (std::size_t i = 0; i < chosen.size(); ++i)
        inputs.choices[i] = chosen[i]->currentIndex();
    inputs.ownExplosionModel = m_ownExplosionModelButton->isChecked();
    inputs.explosionModel = m_explosionModelBox->paths();
    inputs.ownPreview = m_ownPreviewButton->isChecked();
    inputs.preview = m_previewBox->paths();
    // Only the asks still open are saved, so a list the player has since chosen on is restored
    // with its choice.
    inputs.asked = m_asks.open();
    return inputs;
}

bool AddCarFilesPage::hasEntries() const
{
    // Only the file boxes count as entries; list choices and radio buttons do not.
    return !m_explosionModelBox->paths().isEmpty() || !m_previewBox->paths().isEmpty();
}

void AddCarFilesPage::restoreInputs(const Inputs& inputs)
{
    const auto chosen = lists();
    for (std::size_t i = 0; i < chosen.size(); ++i)
        ChooseIfPresent(chosen[i], inputs.choices[i]);
    // A car whose picture went since cannot give it any more.
    if (!pictureChoosable(m_previewOfList->currentIndex()))
        m_previewOfList->setCurrentIndex(firstCarWithPicture());

    // The choice first: choosing an installed car's model or picture empties the file box.
    if (inputs.ownExplosionModel) {
        m_ownExplosionModelButton->setChecked(true);
        m_explosionModelBox->setPaths(inputs.explosionModel);
    } else {
        m_existingExplosionModelButton->setChecked(true);
    }
    // A disabled existing-preview button means no car has a picture, so the own choice is restored
    // even if the saved state chose a car.
    if (inputs.ownPreview || !m_existingPreviewButton->isEnabledTo(this)) {
        m_ownPreviewButton->setChecked(true);
        m_previewBox->setPaths(inputs.preview);
    } else {
        m_existingPreviewButton->setChecked(true);
    }
    // A list still without a choice stays so: the load's first entry is not the player's.
    for (const PackageAsks::Ask& ask : inputs.asked) {
        // The preview list's ask is re-applied only while the existing choice is checked; asks on
        // the other lists are always re-applied.
        if (ask.list != m_previewOfList || m_existingPreviewButton->isChecked())
            m_asks.leaveUnchosen(ask);
    }
}

QStringList AddCarFilesPage::fillFromRequest(const operations::AddCarRequest& request,
                                             const std::vector<packages::UnlistedChoice>& unlisted)
{
    QStringList problems;
    // Reset then enable, so every field the request does not set starts at the load's first
    // choices with the own-file buttons checked.
    resetInputs();
    enableInputs();
    // Finds the entry for a request field by key, or null when the package's car for that field is
    // listed by the game.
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

    // Three cases. An unlisted car checks the existing choice and leaves the list unchosen for the
    // player. An own model takes its file, or leaves the box empty. Otherwise the car's position
    // is chosen if the list has it.
    if (const packages::UnlistedChoice* choice = unlistedChoice("explosionModelOf")) {
        // Another car's explosion model, of a car the game lacks: the player chooses the car.
        m_existingExplosionModelButton->setChecked(true);
        leaveUnchosen(m_explosionModelOfList, *choice);
    } else if (request.ownExplosionModel) {
        m_explosionModelBox->setPaths(request.explosionModelFile.isEmpty() ? QStringList()
                                                                           : QStringList{request.explosionModelFile});
    } else {
        m_existingExplosionModelButton->setChecked(true);
        ChooseIfPresent(m_explosionModelOfList, static_cast<int>(request.explosionModelOf));
    }

    const auto pictureOf = static_cast<int>(request.previewOf);
    const packages::UnlistedChoice* unlistedPicture = unlistedChoice("previewOf");
    // Without a car that has a picture there is nothing to choose: the car has none of its own.
    const bool canChooseCar = m_existingPreviewButton->isEnabledTo(this);
    // An own file wins first. An unlisted car asks only when some car can give a picture. An
    // installed car without a picture is reported: with request.previewOf = 4, car 4 greyed and
    // car 1 having a picture, a problem is returned, the existing choice is checked and the list
    // is left unchosen with its own tip and placeholder. Any other source keeps the reset's empty
    // own box.
    if (request.preview == operations::PreviewSource::OwnFile) {
        m_previewBox->setPaths({request.previewFile});
    } else if (unlistedPicture && canChooseCar) {
        m_existingPreviewButton->setChecked(true);
        leaveUnchosen(m_previewOfList, *unlistedPicture);
    } else if (request.preview == operations::PreviewSource::ExistingCar) {
        const QString car = m_previewOfList->itemText(pictureOf);
        if (pictureChoosable(pictureOf)) {
            m_existingPreviewButton->setChecked(true);
            m_previewOfList->setCurrentIndex(pictureOf);
        } else {
            problems.append(
                AddCarTexts::tr("the car \"%1\" has no preview picture in the maps folder to give").arg(car));
            if (canChooseCar) {
                m_existingPreviewButton->setChecked(true);
                const auto tip = [car] {
                    return AddCarTexts::tr("The package asks for the preview picture of the car \"%1\", which has "
                                           "none in the maps folder.")
                        .arg(car);
                };
                m_asks.leaveUnchosen({m_previewOfList, tip, [] { return AddCarTexts::tr("(no picture in maps)"); }});
            }
        }
    }

    // An unlisted shadow car leaves the list unchosen; otherwise the requested position is chosen
    // if the list has it.
    if (const packages::UnlistedChoice* choice = unlistedChoice("shadowModelOf"))
        leaveUnchosen(m_shadowModelOfList, *choice);
    else
        ChooseIfPresent(m_shadowModelOfList, static_cast<int>(request.shadowModelOf));
    return problems;
}

void AddCarFilesPage::onOwnExplosionModelChosen()
{
    // The list keeps its index while disabled; waitingFor and fillRequest ignore it while the own
    // choice is checked.
    m_explosionModelOfList->setEnabled(false);
    m_explosionModelBox->setEnabled(true);
    emit readinessChanged();
}

void AddCarFilesPage::onExistingExplosionModelChosen()
{
    // Clears the box: an installed car's model and an own file cannot both be chosen, so a file
    // chosen earlier is lost when switching.
    m_explosionModelBox->clearPaths();
    m_explosionModelBox->setEnabled(false);
    m_explosionModelOfList->setEnabled(true);
    emit readinessChanged();
}

void AddCarFilesPage::onOwnPreviewChosen()
{
    // The preview handlers emit no readinessChanged; the existing-preview button's toggled
    // connection in the constructor covers that switch.
    m_previewOfList->setEnabled(false);
    m_previewBox->setEnabled(true);
}

void AddCarFilesPage::onExistingPreviewChosen()
{
    // Clears the box, as for the explosion model, so a picture file chosen earlier is lost on
    // switching.
    m_previewBox->clearPaths();
    m_previewBox->setEnabled(false);
    m_previewOfList->setEnabled(true);
}

void AddCarFilesPage::retranslateUi()
{
    m_explosionModelHeading->setText(AddCarTexts::tr("Explosion model:"));
    m_ownExplosionModelButton->setText(AddCarTexts::tr("Own explosion model:"));
    m_existingExplosionModelButton->setText(AddCarTexts::tr("Existing explosion model:"));
    m_previewHeading->setText(AddCarTexts::tr("Preview picture*:"));
    m_ownPreviewButton->setText(AddCarTexts::tr("Own preview picture:"));
    m_existingPreviewButton->setText(AddCarTexts::tr("Existing preview picture:"));
    m_shadowModelOfLabel->setText(AddCarTexts::tr("Use shadow model of:"));
    m_backupsCheckBox->setText(AddCarTexts::tr("Create bac&kups"));
    m_optionalNote->setText(AddCarTexts::tr("* = optional"));
    for (FileBox* box : {m_explosionModelBox, m_previewBox})
        box->setBrowseToolTip(AddCarFileDialogs::title());
    // The asks' placeholders and tips, the greyed rows' tips and both previews' messages are
    // translated text, so they are all rebuilt here too.
    m_asks.retranslate();
    explainCarsWithoutPicture();
    showPreviewPicture();
    showExplosionModel();
}

} // namespace velmaro::app
