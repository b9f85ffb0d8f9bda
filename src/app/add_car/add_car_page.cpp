#include "app/add_car/add_car_page.h"

#include "app/widgets/control_names.h"
#include "app/widgets/widget_helpers.h"

#include "game/game_directory.h"
#include "operations/edits.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>

namespace velmaro::app {

namespace names = controls::add_car;

namespace {

constexpr int kPage1 = 0;
constexpr int kPage2 = 1;
constexpr int kPage3 = 2;

} // namespace

AddCarPage::AddCarPage(Dialogs& dialogs, ModelNameCheck modelNameCheck, QWidget* parent)
    : QGroupBox(parent)
    , m_fileDialogs(dialogs, this)
{
    setObjectName(QLatin1String(names::kPage));
    m_basicsPage = new AddCarBasicsPage(std::move(modelNameCheck), this);
    m_coloursPage = new AddCarColoursPage(m_fileDialogs, this);
    m_filesPage = new AddCarFilesPage(m_fileDialogs, this);
    buildButtons();
    layOut();

    // Each Next follows its page's fields, and the line beside the buttons says what is wrong
    // with the model file name.
    connect(m_basicsPage, &AddCarBasicsPage::readinessChanged, this, &AddCarPage::updateButtons);
    connect(m_coloursPage, &AddCarColoursPage::entriesChanged, this, &AddCarPage::updateButtons);
    connect(m_filesPage, &AddCarFilesPage::readinessChanged, this, &AddCarPage::updateButtons);
    connect(m_basicsNextButton, &QPushButton::clicked, this, &AddCarPage::onBasicsNextClicked);
    connect(m_coloursBackButton, &QPushButton::clicked, this, &AddCarPage::onColoursBackClicked);
    connect(m_coloursNextButton, &QPushButton::clicked, this, &AddCarPage::onColoursNextClicked);
    connect(m_filesBackButton, &QPushButton::clicked, this, &AddCarPage::onFilesBackClicked);
    connect(m_addCarButton, &QPushButton::clicked, this, &AddCarPage::onAddCarClicked);

    showPage(kPage1);
    retranslateUi();
}

void AddCarPage::buildButtons()
{
    m_basicsBackButton = Named<QPushButton>(names::kBasicsBackButton, this);
    m_basicsNextButton = Named<QPushButton>(names::kBasicsNextButton, this);
    m_coloursBackButton = Named<QPushButton>(names::kColoursBackButton, this);
    m_coloursNextButton = Named<QPushButton>(names::kColoursNextButton, this);
    m_filesBackButton = Named<QPushButton>(names::kFilesBackButton, this);
    m_addCarButton = Named<QPushButton>(names::kAddCarButton, this);
    // Enter presses the button that has the keyboard, as in a dialog.
    for (QPushButton* button : {m_basicsBackButton, m_basicsNextButton, m_coloursBackButton, m_coloursNextButton,
                                m_filesBackButton, m_addCarButton})
        button->setAutoDefault(true);
    m_waitingLine = Named<QLabel>(names::kWaitingFor, this);
    m_waitingLine->setWordWrap(true);
    m_waitingLine->setTextFormat(Qt::PlainText);
    // Back on page 1 has nowhere to go: it keeps its place in the layout, hidden.
    m_basicsBackButton->setEnabled(false);
    QSizePolicy keepsPlace = m_basicsBackButton->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    m_basicsBackButton->setSizePolicy(keepsPlace);
}

void AddCarPage::layOut()
{
    // The three pages and the buttons of each place lie on top of each other; one of each shows.
    auto* layout = new QGridLayout(this);
    for (QWidget* page : std::initializer_list<QWidget*>{m_basicsPage, m_coloursPage, m_filesPage})
        layout->addWidget(page, 0, 0, 1, 3);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    for (QPushButton* back : {m_basicsBackButton, m_coloursBackButton, m_filesBackButton})
        layout->addWidget(back, 1, 1);
    for (QPushButton* next : {m_basicsNextButton, m_coloursNextButton, m_addCarButton})
        layout->addWidget(next, 1, 2);
    layout->addWidget(m_waitingLine, 1, 0);
}

void AddCarPage::showPage(int page)
{
    const std::array<std::pair<QPushButton*, QPushButton*>, 3> buttons = {{
        {m_basicsBackButton, m_basicsNextButton},
        {m_coloursBackButton, m_coloursNextButton},
        {m_filesBackButton, m_addCarButton},
    }};
    const std::array<QWidget*, 3> panels = {m_basicsPage, m_coloursPage, m_filesPage};
    for (int i = 0; i < 3; ++i) {
        const auto& [back, next] = buttons[static_cast<std::size_t>(i)];
        back->setVisible(i == page && back != m_basicsBackButton);
        next->setVisible(i == page);
    }
    // The shown panel last, so that the page never shows none.
    for (int i = 0; i < 3; ++i) {
        if (i != page)
            panels[static_cast<std::size_t>(i)]->setVisible(false);
    }
    panels[static_cast<std::size_t>(page)]->setVisible(true);
    updateButtons();
}

void AddCarPage::goToPage(int page)
{
    showPage(page);
    focusShownPage();
}

void AddCarPage::focusShownPage()
{
    // Not on a button of the page before (hidden now) nor wherever Qt would send the keyboard
    // then: typing goes into the page's first field. Not selected: a key does not replace it.
    if (QWidget* field = firstFieldOf(shownPage()); field && field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
}

QWidget* AddCarPage::firstFieldOf(int page) const
{
    switch (page) {
    case kPage2: return m_coloursPage->firstField();
    case kPage3: return m_filesPage->firstField();
    default: return m_basicsPage->firstField();
    }
}

int AddCarPage::shownPage() const
{
    if (m_filesPage->isVisibleTo(this))
        return kPage3;
    return m_coloursPage->isVisibleTo(this) ? kPage2 : kPage1;
}

void AddCarPage::fillLists(const game::GameTables& tables, const std::vector<QString>& carPictures)
{
    m_basicsPage->fillLists(tables);
    m_filesPage->fillLists(tables, carPictures);
    m_coloursPage->setGameMaps(game::ResolvePathIgnoringCase(tables.paths.gameDir, {QStringLiteral("maps")}));
    m_unavailable = operations::AddCarUnavailableReason(tables);
    updateButtons();
}

QString AddCarPage::unavailableText() const
{
    return m_unavailable ? tr("No car can be added: %1.").arg(*m_unavailable) : QString();
}

QString AddCarPage::waitingFor(int page) const
{
    if (m_unavailable)
        return unavailableText();
    if (!m_open)
        return {};
    switch (page) {
    case kPage2: {
        const std::optional<int> colours = m_basicsPage->colourCount();
        return colours ? m_coloursPage->waitingFor(*colours) : QString();
    }
    case kPage3: return m_filesPage->waitingFor();
    default: return m_basicsPage->waitingFor();
    }
}

void AddCarPage::updateButtons()
{
    const std::array<QPushButton*, 3> next = {m_basicsNextButton, m_coloursNextButton, m_addCarButton};
    for (int page = kPage1; page <= kPage3; ++page) {
        const QString waiting = waitingFor(page);
        QPushButton* button = next[static_cast<std::size_t>(page)];
        button->setEnabled(m_open && waiting.isEmpty());
        button->setToolTip(waiting);
    }
    const QString text = waitingFor(shownPage());
    m_waitingLine->setText(text);
    m_waitingLine->setVisible(!text.isEmpty());
}

AddCarPage::Inputs AddCarPage::inputs() const
{
    return {shownPage(), m_basicsPage->inputs(), m_coloursPage->inputs(), m_filesPage->inputs(), m_unpacked};
}

bool AddCarPage::hasEntries() const
{
    return m_basicsPage->hasEntries() || m_coloursPage->hasEntries() || m_filesPage->hasEntries();
}

void AddCarPage::restoreInputs(const Inputs& inputs)
{
    if (m_unavailable)
        return;
    m_basicsPage->restoreInputs(inputs.basics);
    m_coloursPage->restoreInputs(inputs.colours);
    m_filesPage->restoreInputs(inputs.files);
    m_unpacked = inputs.unpacked;
    showPage(inputs.page);
}

QStringList AddCarPage::fillFromPackage(const operations::AddCarRequest& request,
                                        std::shared_ptr<QTemporaryDir> unpacked, formats::CodePage codePage,
                                        const std::vector<packages::UnlistedChoice>& unlisted,
                                        const QStringList& unsaid)
{
    if (m_unavailable)
        return {};
    m_basicsPage->fillFromRequest(request, codePage, unlisted, unsaid);
    m_coloursPage->fillFromRequest(request, codePage);
    const QStringList problems = m_filesPage->fillFromRequest(request, unlisted);
    // The files of the package filled in before go only now that the pages no longer name them.
    m_unpacked = std::move(unpacked);
    goToPage(kPage1);
    return problems;
}

AddCarPage::LanguageChoices AddCarPage::languageChoices() const
{
    return m_basicsPage->languageChoices();
}

void AddCarPage::restoreLanguageChoices(const LanguageChoices& chosen)
{
    m_basicsPage->restoreLanguageChoices(chosen);
}

void AddCarPage::resetInputs()
{
    m_open = false;
    m_unavailable.reset();
    m_unpacked.reset();
    showPage(kPage1);
    m_basicsPage->resetInputs();
    m_coloursPage->resetInputs();
    m_filesPage->resetInputs();
    updateButtons();
}

void AddCarPage::enableInputs()
{
    // Without a manufacturer or a vehicle to choose the page stays closed; the line beside its
    // buttons says why.
    if (m_unavailable)
        return;
    m_open = true;
    m_basicsPage->enableInputs();
    m_filesPage->enableInputs();
    // Next waits for a car name and a model file name.
    showPage(kPage1);
}

void AddCarPage::onBasicsNextClicked()
{
    m_coloursPage->useColours(m_basicsPage->colourCount().value_or(1));
    // Next on page 2 follows the rows now in use, also when emptying them changed no field: more
    // colours than last time must not find Next still enabled for fewer.
    goToPage(kPage2);
}

void AddCarPage::onColoursBackClicked()
{
    goToPage(kPage1);
}

void AddCarPage::onColoursNextClicked()
{
    goToPage(kPage3);
}

void AddCarPage::onFilesBackClicked()
{
    goToPage(kPage2);
}

void AddCarPage::onAddCarClicked()
{
    // Only the reset before a load leaves the lists without a choice, and it closes the pages.
    const std::optional<int> colours = m_basicsPage->colourCount();
    if (!colours || m_unavailable)
        return;
    // The tables loaded since the name was typed may have taken it (another car installed with
    // it): back to the name, where the page says why.
    if (m_basicsPage->modelNameProblem()) {
        goToPage(kPage1);
        return;
    }
    operations::AddCarRequest request;
    if (!m_basicsPage->fillRequest(request) || !m_filesPage->fillRequest(request))
        return;
    m_coloursPage->fillRequest(request, *colours);
    emit addCarRequested(request, m_basicsPage->carName(), m_basicsPage->manufacturer());
}

void AddCarPage::retranslateUi()
{
    setTitle(tr("Add car"));
    m_basicsPage->retranslateUi();
    m_coloursPage->retranslateUi();
    m_filesPage->retranslateUi();
    for (QPushButton* back : {m_basicsBackButton, m_coloursBackButton, m_filesBackButton})
        back->setText(tr("&Back"));
    m_basicsNextButton->setText(tr("Ne&xt"));
    m_coloursNextButton->setText(tr("Ne&xt"));
    m_addCarButton->setText(tr("&Add car", "button that installs the car"));
    updateButtons();
}

} // namespace velmaro::app
