#include "app/add_car/add_car_page.h"

#include "app/widgets/widget_helpers.h"
#include "app/widgets/widget_names.h"

#include "operations/edits.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>

namespace velmaro::app {

namespace {

constexpr int kPage1 = 0;
constexpr int kPage2 = 1;
constexpr int kPage3 = 2;

} // namespace

AddCarPage::AddCarPage(Dialogs& dialogs, ModelNameCheck modelNameCheck, QWidget* parent)
    : QGroupBox(parent)
    , m_fileDialogs(dialogs, this)
{
    setObjectName(QStringLiteral("GroupBox1"));
    m_panel1 = new AddCarBasicsPage(std::move(modelNameCheck), this);
    m_panel2 = new AddCarColoursPage(m_fileDialogs, this);
    m_panel3 = new AddCarFilesPage(m_fileDialogs, this);
    buildButtons();
    layOut();

    connect(m_panel1, &AddCarBasicsPage::readinessChanged, this, &AddCarPage::Edit16Change);
    connect(m_panel2, &AddCarColoursPage::entriesChanged, this, &AddCarPage::UpdateColourPageNext);
    connect(m_panel3, &AddCarFilesPage::readinessChanged, this, &AddCarPage::Edit14Change);
    connect(m_button22, &QPushButton::clicked, this, &AddCarPage::Button22Click);
    connect(m_button20, &QPushButton::clicked, this, &AddCarPage::Button20Click);
    connect(m_button19, &QPushButton::clicked, this, &AddCarPage::Button19Click);
    connect(m_button21, &QPushButton::clicked, this, &AddCarPage::Button21Click);
    connect(m_button17, &QPushButton::clicked, this, &AddCarPage::Button17Click);

    showPage(kPage1);
    retranslateUi();
}

void AddCarPage::buildButtons()
{
    m_button23 = Named<QPushButton>("Button23", this);
    m_button22 = Named<QPushButton>("Button22", this);
    m_button20 = Named<QPushButton>("Button20", this);
    m_button19 = Named<QPushButton>("Button19", this);
    m_button21 = Named<QPushButton>("Button21", this);
    m_button17 = Named<QPushButton>("Button17", this);
    // Enter presses the button that has the keyboard, as in a dialog.
    for (QPushButton* button : {m_button23, m_button22, m_button20, m_button19, m_button21, m_button17})
        button->setAutoDefault(true);
    m_problem = Named<QLabel>("AddCarProblem", this);
    m_problem->setWordWrap(true);
    m_problem->setTextFormat(Qt::PlainText);
    // Back on page 1 has nowhere to go: it keeps its place in the layout, hidden.
    m_button23->setEnabled(false);
    QSizePolicy keepsPlace = m_button23->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    m_button23->setSizePolicy(keepsPlace);
}

void AddCarPage::layOut()
{
    // The three pages and the buttons of each place lie on top of each other; one of each shows.
    auto* layout = new QGridLayout(this);
    for (QWidget* panel : std::initializer_list<QWidget*>{m_panel1, m_panel2, m_panel3})
        layout->addWidget(panel, 0, 0, 1, 3);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    for (QPushButton* back : {m_button23, m_button20, m_button21})
        layout->addWidget(back, 1, 1);
    for (QPushButton* next : {m_button22, m_button19, m_button17})
        layout->addWidget(next, 1, 2);
    layout->addWidget(m_problem, 1, 0);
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
        back->setVisible(i == page && back != m_button23);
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
    case kPage2: return m_panel2->firstField();
    case kPage3: return m_panel3->firstField();
    default: return m_panel1->firstField();
    }
}

int AddCarPage::shownPage() const
{
    if (m_panel3->isVisibleTo(this))
        return kPage3;
    return m_panel2->isVisibleTo(this) ? kPage2 : kPage1;
}

void AddCarPage::fillLists(const game::GameTables& tables, const std::vector<QString>& carPictures)
{
    m_panel1->fillLists(tables);
    m_panel3->fillLists(tables, carPictures);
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
        const std::optional<int> colours = m_panel1->colourCount();
        return colours ? m_panel2->waitingFor(*colours) : QString();
    }
    case kPage3: return m_panel3->waitingFor();
    default: return m_panel1->waitingFor();
    }
}

void AddCarPage::updateButtons()
{
    const std::array<QPushButton*, 3> next = {m_button22, m_button19, m_button17};
    for (int page = kPage1; page <= kPage3; ++page) {
        const QString waiting = waitingFor(page);
        QPushButton* button = next[static_cast<std::size_t>(page)];
        button->setEnabled(m_open && waiting.isEmpty());
        button->setToolTip(waiting);
    }
    const QString text = waitingFor(shownPage());
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
}

AddCarPage::Inputs AddCarPage::inputs() const
{
    return {shownPage(), m_panel1->inputs(), m_panel2->inputs(), m_panel3->inputs(), m_unpacked};
}

bool AddCarPage::hasEntries() const
{
    return m_panel1->hasEntries() || m_panel2->hasEntries() || m_panel3->hasEntries();
}

void AddCarPage::restoreInputs(const Inputs& inputs)
{
    if (m_unavailable)
        return;
    m_panel1->restoreInputs(inputs.basics);
    m_panel2->restoreInputs(inputs.colours);
    m_panel3->restoreInputs(inputs.files);
    m_unpacked = inputs.unpacked;
    showPage(inputs.page);
}

QStringList AddCarPage::fillFromPackage(const operations::AddCarRequest& request,
                                        std::shared_ptr<QTemporaryDir> unpacked, formats::CodePage codePage,
                                        const std::vector<packages::UnlistedChoice>& unlisted)
{
    if (m_unavailable)
        return {};
    m_panel1->fillFromRequest(request, codePage, unlisted);
    m_panel2->fillFromRequest(request, codePage);
    const QStringList problems = m_panel3->fillFromRequest(request, unlisted);
    // The files of the package filled in before go only now that the pages no longer name them.
    m_unpacked = std::move(unpacked);
    goToPage(kPage1);
    return problems;
}

AddCarPage::LanguageChoices AddCarPage::languageChoices() const
{
    return m_panel1->languageChoices();
}

void AddCarPage::restoreLanguageChoices(const LanguageChoices& chosen)
{
    m_panel1->restoreLanguageChoices(chosen);
}

void AddCarPage::resetInputs()
{
    m_open = false;
    m_unavailable.reset();
    m_unpacked.reset();
    showPage(kPage1);
    m_panel1->resetInputs();
    m_panel2->resetInputs();
    m_panel3->resetInputs();
    updateButtons();
}

void AddCarPage::enableInputs()
{
    // Without a manufacturer or a vehicle to choose the page stays closed; the line beside its
    // buttons says why.
    if (m_unavailable)
        return;
    m_open = true;
    m_panel1->enableInputs();
    m_panel3->enableInputs();
    // Next waits for a car name and a model file name.
    showPage(kPage1);
}

void AddCarPage::Edit16Change()
{
    // The line beside the buttons says what is wrong with the model file name.
    updateButtons();
}

void AddCarPage::Button22Click()
{
    m_panel2->useColours(m_panel1->colourCount().value_or(1));
    // Next on page 2 follows the rows now in use, also when emptying them changed no field: more
    // colours than last time must not find Next still enabled for fewer.
    goToPage(kPage2);
}

void AddCarPage::Button20Click()
{
    goToPage(kPage1);
}

void AddCarPage::Button19Click()
{
    goToPage(kPage3);
}

void AddCarPage::Button21Click()
{
    goToPage(kPage2);
}

void AddCarPage::UpdateColourPageNext()
{
    updateButtons();
}

void AddCarPage::Edit14Change()
{
    updateButtons();
}

void AddCarPage::Button17Click()
{
    // Only the reset before a load leaves the lists without a choice, and it closes the pages.
    const std::optional<int> colours = m_panel1->colourCount();
    if (!colours || m_unavailable)
        return;
    // The tables loaded since the name was typed may have taken it (another car installed with
    // it): back to the name, where the page says why.
    if (m_panel1->modelNameProblem()) {
        goToPage(kPage1);
        return;
    }
    operations::AddCarRequest request;
    if (!m_panel1->fillRequest(request) || !m_panel3->fillRequest(request))
        return;
    m_panel2->fillRequest(request, *colours);
    emit addCarRequested(request, m_panel1->carName(), m_panel1->manufacturer());
}

void AddCarPage::retranslateUi()
{
    setTitle(tr("Add car"));
    m_panel1->retranslateUi();
    m_panel2->retranslateUi();
    m_panel3->retranslateUi();
    for (QPushButton* back : {m_button23, m_button20, m_button21})
        back->setText(tr("&Back"));
    m_button22->setText(tr("Ne&xt"));
    m_button19->setText(tr("Ne&xt"));
    m_button17->setText(tr("&Add car", "button that installs the car"));
    updateButtons();
}

} // namespace velmaro::app
