// The window's game directory: the field, its folder button and Load files, why a folder cannot
// be loaded, and putting back an edit that was cut off in it.

#include "app/window/main_window.h"

#include "app/widgets/widget_names.h"

#include "operations/edit_journal.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace velmaro::app {

namespace {

// Whether two spellings of a folder name the same folder: separators and a final separator aside.
bool SameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(a)) == QDir::cleanPath(QDir::fromNativeSeparators(b));
}

} // namespace

QWidget* TForm1::buildLoadBox()
{
    m_groupBox3 = Named<QGroupBox>("GroupBox3");
    m_label32 = Named<QLabel>("Label32", m_groupBox3);
    m_advDirectoryEdit1 = Named<QLineEdit>("AdvDirectoryEdit1", m_groupBox3);
    // Filled by the folder browser, by start-up, or typed and pasted; each is checked the same.
    m_label32->setBuddy(m_advDirectoryEdit1);
    // The folder button is a button of its own, reached with Tab like the others.
    m_browseFolder = new QAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), m_groupBox3);
    m_browseFolder->setObjectName(QStringLiteral("AdvDirectoryEdit1Browse"));
    m_browseButton = Named<QToolButton>("AdvDirectoryEdit1Button", m_groupBox3);
    m_browseButton->setDefaultAction(m_browseFolder);
    m_browseButton->setFocusPolicy(Qt::StrongFocus);
    m_button26 = Named<QPushButton>("Button26", m_groupBox3);
    m_directoryProblem = Named<QLabel>("DirectoryProblem", m_groupBox3);
    m_directoryProblem->setTextFormat(Qt::PlainText);
    m_directoryProblem->setWordWrap(true);
    m_directoryProblem->setVisible(false);

    auto* layout = new QGridLayout(m_groupBox3);
    layout->setVerticalSpacing(2);
    layout->addWidget(m_label32, 0, 0, 1, 3);
    layout->addWidget(m_advDirectoryEdit1, 1, 0);
    layout->addWidget(m_browseButton, 1, 1);
    layout->addWidget(m_button26, 1, 2);
    layout->addWidget(m_directoryProblem, 2, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    setTabOrder(m_advDirectoryEdit1, m_browseButton);
    setTabOrder(m_browseButton, m_button26);

    connect(m_advDirectoryEdit1, &QLineEdit::textChanged, this, &TForm1::AdvDirectoryEdit1Typed);
    connect(m_advDirectoryEdit1, &QLineEdit::editingFinished, this, &TForm1::AdvDirectoryEdit1EditingFinished);
    connect(m_advDirectoryEdit1, &QLineEdit::returnPressed, this, &TForm1::AdvDirectoryEdit1ReturnPressed);
    connect(m_browseFolder, &QAction::triggered, this, &TForm1::AdvDirectoryEdit1Browse);
    connect(m_button26, &QPushButton::clicked, this, &TForm1::Button26Click);
    return m_groupBox3;
}

void TForm1::AdvDirectoryEdit1Typed()
{
    // Text set by the program (start-up, the folder button) is taken at once. Typed text is taken
    // when the typing ends (Enter, Load files, or the focus leaving the field), so that the check's
    // separator never lands in the middle of a name and a half-typed path opens no box. Meanwhile
    // Load files follows what is typed.
    if (m_advDirectoryEdit1->isModified()) {
        game::GameDirectory typed;
        typed.check(m_advDirectoryEdit1->text());
        m_button26->setEnabled(typed.loadEnabled());
        m_directoryProblem->setVisible(false);
        return;
    }
    AdvDirectoryEdit1Change();
}

void TForm1::AdvDirectoryEdit1EditingFinished()
{
    takeTypedFolder();
}

void TForm1::AdvDirectoryEdit1ReturnPressed()
{
    if (takeTypedFolder() && m_directory.loadEnabled())
        Button26Click();
}

bool TForm1::takeTypedFolder()
{
    if (!m_advDirectoryEdit1->isModified())
        return true;
    // Taken once, whatever the answer: the box below takes the focus, which ends the typing again.
    m_advDirectoryEdit1->setModified(false);
    if (!mayLeaveLoadedFolder(m_advDirectoryEdit1->text())) {
        const QSignalBlocker blocker(m_advDirectoryEdit1);
        m_advDirectoryEdit1->setText(m_tables->paths.gameDir);
        m_button26->setEnabled(m_directory.loadEnabled());
        showDirectoryProblem();
        return false;
    }
    AdvDirectoryEdit1Change();
    return true;
}

bool TForm1::mayLeaveLoadedFolder(const QString& folder)
{
    if (!m_tables || SameFolder(folder, m_tables->paths.gameDir))
        return true;
    return confirmLosingEntries(tr("Open another game directory?"),
                                tr("The car you began to enter on the \"Add car\" page has not been added. "
                                   "Open %1 and lose what you entered?")
                                    .arg(QDir::toNativeSeparators(folder)));
}

QString TForm1::directoryProblem() const
{
    const QString dir = m_advDirectoryEdit1->text();
    if (dir.isEmpty() || m_directory.loadEnabled())
        return {};
    // The check put a separator after the name, also after the name of a file.
    const QString chosen = QDir::cleanPath(QDir::fromNativeSeparators(dir));
    if (!QFileInfo::exists(chosen))
        return tr("This folder does not exist.");
    if (const std::optional<QString> suggested = game::GameDirectory::SuggestedGameDir(chosen))
        return tr("This is not the game directory but a part of it. The game directory is %1: choose that "
                  "folder.")
            .arg(*suggested);
    if (!game::GameDirectory::HasTablesFolder(dir))
        return tr("This folder has no \"tables\" folder: it is not Mafia's game directory.");
    const QString version =
        game::ResolvePathIgnoringCase(m_directory.gameDir(), {QStringLiteral("tables"), QStringLiteral("version.txt")});
    if (!QFileInfo(version).isFile() || m_directory.versionPath() != version)
        return tr("tables/version.txt is missing or cannot be read: it names the game's language, "
                  "without which Velmaro cannot find the text database.");
    QStringList missing;
    for (const game::TableCheck& table : m_directory.tableChecks()) {
        if (table.required && !table.present)
            missing.append(table.relativePath);
    }
    return tr("These tables are missing, so the files cannot be loaded: %1.").arg(missing.join(QLatin1String(", ")));
}

void TForm1::showDirectoryProblem()
{
    const QString problem = directoryProblem();
    m_directoryProblem->setText(problem);
    m_directoryProblem->setVisible(!problem.isEmpty());
    m_button26->setToolTip(problem);
}

void TForm1::AdvDirectoryEdit1Change()
{
    const QString text = m_advDirectoryEdit1->text();
    const QString checked = m_directory.check(text);
    if (checked != text) {
        // The check is idempotent; running it again for its own separator would change nothing.
        const QSignalBlocker blocker(m_advDirectoryEdit1);
        m_advDirectoryEdit1->setText(checked);
    }
    if (!m_directory.gameDir().isEmpty())
        recoverInterruptedEdit();
    m_button26->setEnabled(m_directory.loadEnabled());
    showDirectoryProblem();
    restoreCodePageChoice();

    // The lists on the pages belong to the directory they were loaded from: an edit must never
    // write them into another directory's tables. So another directory closes the pages until
    // its own tables are loaded.
    if (m_tables && m_directory.gameDir() != m_tables->paths.gameDir)
        ClearTables();
}

void TForm1::recoverInterruptedEdit()
{
    const operations::RecoveryReport report = operations::RecoverInterruptedEdit(store(), m_directory.gameDir());
    if (!report.found)
        return;
    // The tables on disk are no longer those of any earlier load, and the check may now find
    // tables that were put back.
    if (m_tables && m_tables->paths.gameDir == m_directory.gameDir())
        ClearTables();
    m_directory.check(m_directory.gameDir());
    const QString caption = tr("Interrupted edit");
    if (report.completed)
        dialogs().showMessage(this,
                              {QMessageBox::Information,
                               caption,
                               tr("An edit in this game directory was cut off before it ended. Velmaro "
                                  "has put the tables back as they were before it."),
                               {},
                               operations::DescribeRecovery(report)});
    else
        dialogs().showMessage(this,
                              {QMessageBox::Warning,
                               caption,
                               tr("An edit in this game directory was cut off before it ended, and Velmaro "
                                  "could not put everything back yet. It tries again each time the "
                                  "directory is opened."),
                               operations::DescribeRecovery(report),
                               {}});
}

void TForm1::AdvDirectoryEdit1Browse()
{
    if (!takeTypedFolder())
        return;
    const QString start = m_advDirectoryEdit1->text().isEmpty() ? QDir::homePath() : m_advDirectoryEdit1->text();
    const QString folder = dialogs().chooseFolder(this, tr("Choose the Mafia directory:"), start);
    if (!folder.isEmpty() && mayLeaveLoadedFolder(folder))
        m_advDirectoryEdit1->setText(QDir::toNativeSeparators(folder));
}

} // namespace velmaro::app
