#include "app/add_manufacturer/add_manufacturer_page.h"

#include "app/widgets/control_names.h"
#include "app/widgets/text_validators.h"
#include "app/widgets/widget_helpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmaro::app {

namespace names = controls::add_manufacturer;

namespace {

// The manufacturer's name is shown in the car menu's column as the car names are in theirs: it
// takes the car name's limit, which the menu shows whole.
constexpr int kManufacturerNameMaxLength = 32;

} // namespace

AddManufacturerPage::AddManufacturerPage(NameCheck nameCheck, UnavailableCheck unavailable, QWidget* parent)
    : QGroupBox(parent)
    , m_nameCheck(std::move(nameCheck))
    , m_unavailable(std::move(unavailable))
{
    setObjectName(QLatin1String(names::kPage));

    m_nameLabel = Named<QLabel>(names::kNameLabel, this);
    m_nameEdit = Named<QLineEdit>(names::kNameEdit, this);
    m_nameEdit->setValidator(new TableTextValidator(m_nameEdit, kManufacturerNameMaxLength));
    m_nameLabel->setBuddy(m_nameEdit);
    m_nameProblem = Named<QLabel>(names::kNameProblem, this);
    m_nameProblem->setWordWrap(true);
    m_nameProblem->setTextFormat(Qt::PlainText);
    m_nameProblem->setVisible(false);
    m_backupsCheckBox = Named<QCheckBox>(names::kBackupsCheckBox, this);
    // Backups are wanted until the user says otherwise; loads leave the choice alone.
    m_backupsCheckBox->setChecked(true);
    m_optionalNote = Named<QLabel>(names::kOptionalNote, this);
    m_backButton = Named<QPushButton>(names::kBackButton, this);
    m_addButton = Named<QPushButton>(names::kAddManufacturerButton, this);
    // Back has no page to go back to, and nothing on this page is optional: both stay hidden.
    m_backButton->setEnabled(false);
    m_backButton->setVisible(false);
    m_optionalNote->setVisible(false);

    auto* name = new QGridLayout;
    name->addWidget(m_nameLabel, 0, 0);
    name->addWidget(m_nameEdit, 0, 1);
    name->addWidget(m_nameProblem, 1, 1, 1, 2);
    name->addWidget(m_backupsCheckBox, 2, 1);
    name->setColumnStretch(2, 1);
    m_nameEdit->setMinimumWidth(260);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_addButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addStretch(1);
    layout->addWidget(m_optionalNote, 0, Qt::AlignRight);
    layout->addLayout(buttons);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &AddManufacturerPage::onNameChanged);
    connect(m_addButton, &QPushButton::clicked, this, &AddManufacturerPage::onAddClicked);
    // Enter in the name adds it, when the button would.
    connect(m_nameEdit, &QLineEdit::returnPressed, this, [this] {
        if (m_addButton->isEnabled())
            onAddClicked();
    });

    retranslateUi();
}

void AddManufacturerPage::setMenuHasRoom(bool hasRoom)
{
    m_menuHasRoom = hasRoom;
}

void AddManufacturerPage::resetInputs()
{
    m_open = false;
    m_nameLabel->setEnabled(false);
    m_optionalNote->setEnabled(false);
    m_nameEdit->clear();
    m_nameEdit->setEnabled(false);
    m_addButton->setEnabled(false);
    m_backupsCheckBox->setEnabled(false);
    showNameProblem();
}

void AddManufacturerPage::enableInputs()
{
    m_open = true;
    SetEnabled({m_optionalNote, m_nameLabel, m_backupsCheckBox, m_nameEdit}, true);
    if (!m_menuHasRoom)
        SetEnabled({m_nameLabel, m_nameEdit, m_addButton, m_backupsCheckBox, m_optionalNote}, false);
    showNameProblem();
}

QString AddManufacturerPage::typedName() const
{
    return m_nameEdit->text();
}

void AddManufacturerPage::restoreTypedName(const QString& name)
{
    if (m_nameEdit->isEnabledTo(this))
        m_nameEdit->setText(name);
}

std::optional<QString> AddManufacturerPage::nameProblem() const
{
    if (m_nameEdit->text().isEmpty() || !m_nameCheck)
        return std::nullopt;
    return m_nameCheck(TableBytes(m_nameEdit));
}

QString AddManufacturerPage::closedText() const
{
    if (!m_open || m_menuHasRoom || !m_unavailable)
        return {};
    const std::optional<QString> reason = m_unavailable();
    return reason ? tr("No manufacturer can be added (%1).").arg(*reason) : QString();
}

void AddManufacturerPage::showNameProblem()
{
    const std::optional<QString> problem = nameProblem();
    const QString nameText = problem ? tr("This name cannot be added: %1.").arg(*problem) : QString();
    const QString closed = closedText();
    const QString text = closed.isEmpty() ? nameText : closed;
    m_nameProblem->setText(text);
    m_nameProblem->setVisible(!text.isEmpty());
    m_nameEdit->setToolTip(nameText);
    // A greyed button says what it waits for.
    QString waiting = text;
    if (waiting.isEmpty() && m_open && m_nameEdit->text().isEmpty())
        waiting = tr("Enter the name of the new manufacturer.");
    m_addButton->setToolTip(waiting);
}

void AddManufacturerPage::onNameChanged()
{
    // A name the menu holds already (in any letter case) would give the game two entries it
    // cannot tell apart; the page says so where it is typed, and the button waits.
    showNameProblem();
    m_addButton->setEnabled(m_menuHasRoom && !m_nameEdit->text().isEmpty() && !nameProblem());
}

void AddManufacturerPage::onAddClicked()
{
    const QString name = m_nameEdit->text();
    if (name.isEmpty() || !m_menuHasRoom || nameProblem())
        return;
    emit addManufacturerRequested({TableBytes(m_nameEdit), m_backupsCheckBox->isChecked()}, name);
}

void AddManufacturerPage::retranslateUi()
{
    setTitle(tr("Add manufacturer"));
    m_nameLabel->setText(tr("New manufacturer:"));
    m_backupsCheckBox->setText(tr("Create bac&kups"));
    m_optionalNote->setText(tr("* = optional"));
    m_backButton->setText(tr("&Back"));
    m_addButton->setText(tr("&Add manufacturer", "button that adds the typed manufacturer"));
    showNameProblem();
}

} // namespace velmaro::app
