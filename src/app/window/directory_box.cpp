#include "app/window/directory_box.h"

#include "app/widgets/dialogs.h"
#include "app/window/notice_boxes.h"
#include "app/widgets/control_names.h"
#include "app/widgets/widget_helpers.h"

#include "app/widgets/control_names.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace velmaro::app {

namespace names = controls::main_window;

namespace {

// Whether two spellings of a folder name the same folder: separators and a final separator aside.
bool SameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(a)) == QDir::cleanPath(QDir::fromNativeSeparators(b));
}

} // namespace

DirectoryBox::DirectoryBox(session::GameSession& session, Dialogs& dialogs,
                           std::function<bool(const QString&)> mayLeaveTables, QWidget* parent)
    : QGroupBox(parent)
    , m_session(session)
    , m_dialogs(dialogs)
    , m_mayLeaveTables(std::move(mayLeaveTables))
{
    setObjectName(QLatin1String(names::kLoadBox));
    m_folderLabel = Named<QLabel>(names::kDirectoryLabel, this);
    m_folderField = Named<QLineEdit>(names::kDirectoryEdit, this);
    // Filled by the folder browser, by start-up, or typed and pasted; each is checked the same.
    m_folderLabel->setBuddy(m_folderField);
    // The folder button is a button of its own, reached with Tab like the others.
    m_browseAction = new QAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
    m_browseAction->setObjectName(QLatin1String(names::kBrowseDirectoryAction));
    m_browseButton = Named<QToolButton>(names::kBrowseDirectoryButton, this);
    m_browseButton->setDefaultAction(m_browseAction);
    m_browseButton->setFocusPolicy(Qt::StrongFocus);
    m_loadButton = Named<QPushButton>(names::kLoadButton, this);
    m_problemLabel = Named<QLabel>(names::kDirectoryProblem, this);
    m_problemLabel->setTextFormat(Qt::PlainText);
    m_problemLabel->setWordWrap(true);
    m_problemLabel->setVisible(false);

    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(2);
    layout->addWidget(m_folderLabel, 0, 0, 1, 3);
    layout->addWidget(m_folderField, 1, 0);
    layout->addWidget(m_browseButton, 1, 1);
    layout->addWidget(m_loadButton, 1, 2);
    layout->addWidget(m_problemLabel, 2, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    setTabOrder(m_folderField, m_browseButton);
    setTabOrder(m_browseButton, m_loadButton);

    connect(m_folderField, &QLineEdit::textChanged, this, &DirectoryBox::onTextChanged);
    connect(m_folderField, &QLineEdit::editingFinished, this, &DirectoryBox::takeTypedFolder);
    connect(m_folderField, &QLineEdit::returnPressed, this, &DirectoryBox::onReturnPressed);
    connect(m_browseAction, &QAction::triggered, this, &DirectoryBox::onBrowse);
    connect(m_loadButton, &QPushButton::clicked, this, &DirectoryBox::onLoadClicked);
    // Nothing can be loaded before a folder is opened.
    m_loadButton->setEnabled(false);
}

DirectoryBox::~DirectoryBox()
{
    // The field loses the focus while it goes, and says its typing ended: the box must not hear
    // it half destroyed.
    m_folderField->disconnect(this);
}

void DirectoryBox::retranslateUi()
{
    setTitle(tr("Load required files"));
    m_folderLabel->setText(tr("&Mafia directory:"));
    m_browseAction->setText(tr("Choose the Mafia directory:"));
    m_browseAction->setToolTip(tr("Choose the Mafia directory:"));
    m_loadButton->setText(tr("&Load files"));
    showProblem();
}

void DirectoryBox::setFolder(const QString& folder)
{
    m_folderField->setText(folder);
}

void DirectoryBox::focusField()
{
    m_folderField->setFocus();
}

void DirectoryBox::onTextChanged()
{
    // Text set by the program (start-up, the folder button) is taken at once. Typed text is taken
    // when the typing ends (Enter, Load files, or the focus leaving the field), so that the check's
    // separator never lands in the middle of a name and a half-typed path opens no box. Meanwhile
    // Load files follows what is typed.
    if (m_folderField->isModified()) {
        game::GameDirectory typed;
        typed.check(m_folderField->text());
        m_loadButton->setEnabled(typed.loadEnabled());
        m_problemLabel->setVisible(false);
        return;
    }
    openFolder();
}

void DirectoryBox::onReturnPressed()
{
    if (takeTypedFolder() && m_session.directory().loadEnabled())
        emit loadRequested();
}

void DirectoryBox::onLoadClicked()
{
    // Load files pressed with its shortcut while a folder is being typed: that folder is loaded.
    if (takeTypedFolder() && m_session.directory().loadEnabled())
        emit loadRequested();
}

bool DirectoryBox::takeTypedFolder()
{
    if (!m_folderField->isModified())
        return true;
    // Taken once, whatever the answer: the box below takes the focus, which ends the typing again.
    m_folderField->setModified(false);
    if (!mayLeaveLoadedFolder(m_folderField->text())) {
        const QSignalBlocker blocker(m_folderField);
        m_folderField->setText(m_session.tables()->paths.gameDir);
        m_loadButton->setEnabled(m_session.directory().loadEnabled());
        showProblem();
        return false;
    }
    openFolder();
    return true;
}

bool DirectoryBox::mayLeaveLoadedFolder(const QString& folder)
{
    const game::GameTables* tables = m_session.tables();
    return !tables || SameFolder(folder, tables->paths.gameDir) || m_mayLeaveTables(folder);
}

void DirectoryBox::openFolder()
{
    const QString text = m_folderField->text();
    const session::Opened opened = m_session.open(text);
    if (opened.checked != text) {
        // The check is idempotent; running it again for its own separator would change nothing.
        const QSignalBlocker blocker(m_folderField);
        m_folderField->setText(opened.checked);
    }
    // The lists on the pages belong to the directory they were loaded from: an edit must never
    // write them into another directory's tables. So another directory closes the pages until
    // its own tables are loaded.
    if (opened.tablesClosed)
        emit tablesClosed();
    if (opened.recovered)
        m_dialogs.showMessage(window(), NoticeBox(*opened.recovered));
    m_loadButton->setEnabled(m_session.directory().loadEnabled());
    showProblem();
    emit folderOpened();
}

void DirectoryBox::showProblem()
{
    const std::optional<session::FolderProblem> problem = m_session.folderProblem(m_folderField->text());
    const QString text = problem ? problem->describe(session::FolderProblem::Naming::ThisFolder) : QString();
    m_problemLabel->setText(text);
    m_problemLabel->setVisible(!text.isEmpty());
    m_loadButton->setToolTip(text);
}

void DirectoryBox::onBrowse()
{
    if (!takeTypedFolder())
        return;
    const QString start = m_folderField->text().isEmpty() ? QDir::homePath() : m_folderField->text();
    const QString folder = m_dialogs.chooseFolder(window(), tr("Choose the Mafia directory:"), start);
    if (!folder.isEmpty() && mayLeaveLoadedFolder(folder))
        m_folderField->setText(QDir::toNativeSeparators(folder));
}

} // namespace velmaro::app
