#include "app/add_manufacturer/add_manufacturer_page.h"

#include "app/widgets/text_validators.h"
#include "app/widgets/widget_helpers.h"
#include "app/widgets/widget_names.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmaro::app {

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
    setObjectName(QStringLiteral("GroupBox2"));

    m_label39 = Named<QLabel>("Label39", this);
    m_edit1 = Named<QLineEdit>("Edit1", this);
    m_edit1->setValidator(new TableTextValidator(m_edit1, kManufacturerNameMaxLength));
    m_label39->setBuddy(m_edit1);
    m_nameProblem = Named<QLabel>("ManufacturerNameProblem", this);
    m_nameProblem->setWordWrap(true);
    m_nameProblem->setTextFormat(Qt::PlainText);
    m_nameProblem->setVisible(false);
    m_checkBox3 = Named<QCheckBox>("CheckBox3", this);
    // Backups are wanted until the user says otherwise; loads leave the choice alone.
    m_checkBox3->setChecked(true);
    m_label9 = Named<QLabel>("Label9", this);
    m_button4 = Named<QPushButton>("Button4", this);
    m_button1 = Named<QPushButton>("Button1", this);
    // Back has no page to go back to, and nothing on this page is optional: both stay hidden.
    m_button4->setEnabled(false);
    m_button4->setVisible(false);
    m_label9->setVisible(false);

    auto* name = new QGridLayout;
    name->addWidget(m_label39, 0, 0);
    name->addWidget(m_edit1, 0, 1);
    name->addWidget(m_nameProblem, 1, 1, 1, 2);
    name->addWidget(m_checkBox3, 2, 1);
    name->setColumnStretch(2, 1);
    m_edit1->setMinimumWidth(260);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_button4);
    buttons->addWidget(m_button1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addStretch(1);
    layout->addWidget(m_label9, 0, Qt::AlignRight);
    layout->addLayout(buttons);

    connect(m_edit1, &QLineEdit::textChanged, this, &AddManufacturerPage::Edit1Change);
    connect(m_button1, &QPushButton::clicked, this, &AddManufacturerPage::Button1Click);
    // Enter in the name adds it, when the button would.
    connect(m_edit1, &QLineEdit::returnPressed, this, [this] {
        if (m_button1->isEnabled())
            Button1Click();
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
    m_label39->setEnabled(false);
    m_label9->setEnabled(false);
    m_edit1->clear();
    m_edit1->setEnabled(false);
    m_button1->setEnabled(false);
    m_checkBox3->setEnabled(false);
    showNameProblem();
}

void AddManufacturerPage::enableInputs()
{
    m_open = true;
    SetEnabled({m_label9, m_label39, m_checkBox3, m_edit1}, true);
    if (!m_menuHasRoom)
        SetEnabled({m_label39, m_edit1, m_button1, m_checkBox3, m_label9}, false);
    showNameProblem();
}

QString AddManufacturerPage::typedName() const
{
    return m_edit1->text();
}

void AddManufacturerPage::restoreTypedName(const QString& name)
{
    if (m_edit1->isEnabledTo(this))
        m_edit1->setText(name);
}

std::optional<QString> AddManufacturerPage::nameProblem() const
{
    if (m_edit1->text().isEmpty() || !m_nameCheck)
        return std::nullopt;
    return m_nameCheck(TableBytes(m_edit1));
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
    m_edit1->setToolTip(nameText);
    // A greyed button says what it waits for.
    QString waiting = text;
    if (waiting.isEmpty() && m_open && m_edit1->text().isEmpty())
        waiting = tr("Enter the name of the new manufacturer.");
    m_button1->setToolTip(waiting);
}

void AddManufacturerPage::Edit1Change()
{
    // A name the menu holds already (in any letter case) would give the game two entries it
    // cannot tell apart; the page says so where it is typed, and the button waits.
    showNameProblem();
    m_button1->setEnabled(m_menuHasRoom && !m_edit1->text().isEmpty() && !nameProblem());
}

void AddManufacturerPage::Button1Click()
{
    const QString name = m_edit1->text();
    if (name.isEmpty() || !m_menuHasRoom || nameProblem())
        return;
    emit addManufacturerRequested({TableBytes(m_edit1), m_checkBox3->isChecked()}, name);
}

void AddManufacturerPage::retranslateUi()
{
    setTitle(tr("Add manufacturer"));
    m_label39->setText(tr("New manufacturer:"));
    m_checkBox3->setText(tr("Create bac&kups"));
    m_label9->setText(tr("* = optional"));
    m_button4->setText(tr("&Back"));
    m_button1->setText(tr("&Add manufacturer", "button that adds the typed manufacturer"));
    showNameProblem();
}

} // namespace velmaro::app
