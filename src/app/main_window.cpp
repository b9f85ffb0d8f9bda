#include "main_window.h"

#include "add_car_page.h"
#include "add_manufacturer_page.h"
#include "delete_car_page.h"
#include "edit_report.h"
#include "status_clock.h"
#include "text_validators.h"
#include "widget_helpers.h"
#include "widget_names.h"

#include "about/about_box.h"
#include "game/platform.h"
#include "i18n/language.h"
#include "operations/edit_journal.h"
#include "operations/edits.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

namespace velmaro::app {

namespace {

// The window's smallest client area below the menu bar, status bar included; it can grow.
constexpr int kClientWidth = 674;
constexpr int kClientHeight = 452;

// The key of the window's size and place in the settings.
constexpr char kGeometryKey[] = "window/geometry";

constexpr int kGermanItem = 0;
constexpr int kEnglishItem = 1;
constexpr int kFrenchItem = 2;
constexpr int kGermanGermanyId = 1031;
constexpr int kFrenchFranceId = 1036;

// Velmaro's icon, compiled into the program (resources/icons).
constexpr char kWindowIcon[] = ":/icons/velmaro.png";

// The folders that may hold the help files, in the order they are searched: `help` beside the
// program (the build tree, a Windows installation) and, for a program installed in a `bin`
// folder, `share/velmaro/help` beside that folder (/usr/bin and /usr/share/velmaro/help).
QStringList HelpFolders(const QString& programDir)
{
    const QDir dir(programDir);
    return {dir.filePath(QStringLiteral("help")),
            QDir::cleanPath(dir.filePath(QStringLiteral("../share/velmaro/help")))};
}

// The status bar's message: one line that gives way to the clock; a text longer than the room
// loses its middle (mostly a long folder), and the tip shows it whole.
class StatusLine : public QLabel {
public:
    using QLabel::QLabel;
    void setMessage(const QString& text)
    {
        m_message = text;
        setToolTip(text);
        showElided();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        showElided();
    }

private:
    void showElided()
    {
        const int room = contentsRect().width();
        setText(room > 0 ? fontMetrics().elidedText(m_message, Qt::ElideMiddle, room) : m_message);
    }

    QString m_message;
};

} // namespace

// Keeps the window's inputs and menu disabled while a load or an edit runs, so that nothing can
// start another one from inside it (a message box shown meanwhile still handles events).
// Nested guards restore what the outer one found.
class TForm1::BusyGuard {
public:
    explicit BusyGuard(TForm1& window)
        : m_window(window)
        , m_centralWasEnabled(window.centralWidget()->isEnabled())
        , m_menuWasEnabled(window.menuBar()->isEnabled())
    {
        ++m_window.m_busy;
        m_window.centralWidget()->setEnabled(false);
        m_window.menuBar()->setEnabled(false);
    }
    ~BusyGuard()
    {
        m_window.centralWidget()->setEnabled(m_centralWasEnabled);
        m_window.menuBar()->setEnabled(m_menuWasEnabled);
        // A close asked for during the edit comes now that it has ended.
        if (--m_window.m_busy == 0 && m_window.m_closeWhenIdle) {
            m_window.m_closeWhenIdle = false;
            QTimer::singleShot(0, &m_window, &QWidget::close);
        }
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    TForm1& m_window;
    bool m_centralWasEnabled;
    bool m_menuWasEnabled;
};

// While the tables are read or written: the wait cursor, and the status bar says what runs. Not
// held while a box waits for the player, whose cursor stays the arrow.
class TForm1::WaitCursor {
public:
    WaitCursor(TForm1& window, const QString& doing)
        : m_window(window)
    {
        ++m_window.m_busy;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_window.showStatus(doing);
        // The work runs before the event loop comes round again: the line is painted now.
        m_window.statusBar()->repaint();
    }
    ~WaitCursor()
    {
        QApplication::restoreOverrideCursor();
        --m_window.m_busy;
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    TForm1& m_window;
};

TForm1::TForm1(WindowServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The window is laid out for an 8-point font; the family stays the system's.
    QFont windowFont = font();
    windowFont.setPointSize(8);
    setFont(windowFont);

    buildMenu();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    // The names are checked against the tables of the last load as they are typed.
    m_groupBox1 = new AddCarPage(
        dialogs(),
        [this](const std::string& name) {
            return m_tables ? operations::ModelNameProblem(*m_tables, name) : operations::ModelNameProblem(name);
        },
        central);
    m_groupBox5 = new DeleteCarPage(central);
    m_groupBox2 = new AddManufacturerPage(
        [this](const std::string& name) {
            return m_tables ? operations::ManufacturerNameProblem(*m_tables, name)
                            : operations::ManufacturerNameProblem(name);
        },
        central);

    auto* top = new QHBoxLayout;
    top->addWidget(buildLanguageGroup());
    top->addWidget(buildLoadBox(), 1);
    // The pages lie on top of each other; the page buttons show one.
    auto* pages = new QGridLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* page : {static_cast<QGroupBox*>(m_groupBox1), static_cast<QGroupBox*>(m_groupBox5),
                            static_cast<QGroupBox*>(m_groupBox2)})
        pages->addWidget(page, 0, 0);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 4, 6, 2);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(buildPageButtons());
    layout->addLayout(pages, 1);
    setCentralWidget(central);

    auto* statusBar1 = Named<QStatusBar>("StatusBar1", this);
    statusBar1->setSizeGripEnabled(true);
    // What the window is doing or has done, and why a field refused input; the clock after it.
    m_statusMessage = Named<StatusLine>("StatusBar1Message", statusBar1);
    m_statusMessage->setTextFormat(Qt::PlainText);
    m_statusMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar1->addWidget(m_statusMessage, 1);
    m_clockText = Named<QLabel>("StatusBar1Text", statusBar1);
    // The clock is shown whole; the message gives way.
    m_clockText->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_clockText->setMinimumWidth(
        m_clockText->fontMetrics().horizontalAdvance(
            ClockText(QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)), QLocale::system()) + QLatin1String("00"))
        + 2 * m_clockText->margin());
    statusBar1->addWidget(m_clockText);
    setStatusBar(statusBar1);
    m_clock = new StatusClock(m_clockText, QLocale::system(), this);

    // The About box lives as long as the window, hidden until asked for. It does not keep the
    // program running once the window is closed.
    m_form5 = std::make_unique<about::TForm5>([this](const QUrl& url) { openUrl(url, m_form5.get()); });
    m_form5->setAttribute(Qt::WA_QuitOnClose, false);
    // The About box is a window of its own, not a child of this one: it takes the icon itself.
    const QIcon icon(QString::fromLatin1(kWindowIcon));
    setWindowIcon(icon);
    m_form5->setWindowIcon(icon);

    connect(m_groupBox1, &AddCarPage::addCarRequested, this, &TForm1::addCar);
    connect(m_groupBox5, &DeleteCarPage::deleteCarRequested, this, &TForm1::deleteCar);
    connect(m_groupBox2, &AddManufacturerPage::addManufacturerRequested, this, &TForm1::addManufacturer);

    // As the window is designed: page buttons and page inputs disabled until a load succeeds.
    m_button26->setEnabled(false);
    m_speedButton1->setChecked(true);
    ResetInputs();
    retranslateUi();
    watchRefusals();
    // Enter presses the button that has the keyboard focus, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);

    setMinimumSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    resize(minimumSize());
    m_geometryRestored = restoreGeometry(settings().value(QLatin1String(kGeometryKey)).toByteArray());
}

TForm1::~TForm1() = default;

void TForm1::buildMenu()
{
    m_mm10 = menuBar()->addMenu(QString());
    m_mm10->setObjectName(QStringLiteral("MM10"));
    m_mm11 = m_mm10->addAction(QString(), this, &TForm1::MM11Click);
    m_mm11->setObjectName(QStringLiteral("MM11"));
    m_mm20 = menuBar()->addMenu(QString());
    m_mm20->setObjectName(QStringLiteral("MM20"));
    m_mm22 = m_mm20->addAction(QString(), this, &TForm1::MM22Click);
    m_mm22->setObjectName(QStringLiteral("MM22"));
    // F1 opens the help wherever the focus is in the window.
    m_mm22->setShortcut(QKeySequence(Qt::Key_F1));
    m_mm22->setShortcutContext(Qt::WindowShortcut);
    addAction(m_mm22);
    m_mm21 = m_mm20->addAction(QString(), this, &TForm1::MM21Click);
    m_mm21->setObjectName(QStringLiteral("MM21"));
}

QWidget* TForm1::buildLanguageGroup()
{
    m_radioGroup1 = Named<QGroupBox>("RadioGroup1");
    m_languageItems = new QButtonGroup(m_radioGroup1);
    auto* items = new QVBoxLayout(m_radioGroup1);
    items->setSpacing(0);
    // The languages are named in their own words, in every language.
    const QStringList names = {QStringLiteral("Deutsch"), QStringLiteral("English"), QString::fromUtf8("Français")};
    for (int item = 0; item < names.size(); ++item) {
        auto* button = new QRadioButton(names[item], m_radioGroup1);
        button->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(item));
        m_languageItems->addButton(button, item);
        items->addWidget(button);
    }
    connect(m_languageItems, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    return m_radioGroup1;
}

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
    connect(m_browseFolder, &QAction::triggered, this, &TForm1::AdvDirectoryEdit1Browse);
    connect(m_button26, &QPushButton::clicked, this, &TForm1::Button26Click);
    return m_groupBox3;
}

QWidget* TForm1::buildPageButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_pageButtons = new QButtonGroup(row);
    m_speedButton1 = Named<QPushButton>("SpeedButton1", row);
    m_speedButton2 = Named<QPushButton>("SpeedButton2", row);
    m_speedButton3 = Named<QPushButton>("SpeedButton3", row);
    for (QPushButton* button : {m_speedButton1, m_speedButton2, m_speedButton3}) {
        button->setCheckable(true);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        m_pageButtons->addButton(button);
        layout->addWidget(button, 1);
    }
    connect(m_speedButton1, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(m_speedButton2, &QPushButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(m_speedButton3, &QPushButton::clicked, this, &TForm1::SpeedButton3Click);
    return row;
}

void TForm1::retranslateUi()
{
    setWindowTitle(i18n::AppTitleAndVersion());
    // The & marks each menu's and button's Alt shortcut: every language picks its letters so that
    // no two of the controls shown together share one.
    m_mm10->setTitle(tr("&File"));
    m_mm11->setText(tr("E&xit"));
    m_mm20->setTitle(tr("&Help"));
    m_mm22->setText(tr("&Instructions"));
    m_mm21->setText(tr("&About"));
    m_radioGroup1->setTitle(tr("Language"));
    m_groupBox3->setTitle(tr("Load required files"));
    m_label32->setText(tr("&Mafia directory:"));
    m_browseFolder->setText(tr("Choose the Mafia directory:"));
    m_browseFolder->setToolTip(tr("Choose the Mafia directory:"));
    m_button26->setText(tr("&Load files"));
    m_speedButton1->setText(tr("Add &car"));
    m_speedButton2->setText(tr("&Delete car"));
    m_speedButton3->setText(tr("Add ma&nufacturer"));
    showDirectoryProblem();
    if (m_status)
        showStatus(m_status());
    m_groupBox1->retranslateUi();
    m_groupBox5->retranslateUi();
    m_groupBox2->retranslateUi();
    m_speedButton1->setToolTip(m_groupBox1->unavailableText());
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

operations::Language TForm1::LanguageForItem(int item)
{
    switch (item) {
    case kGermanItem: return operations::Language::German;
    case kFrenchItem: return operations::Language::French;
    default: return operations::Language::English;
    }
}

int TForm1::LanguageItemForSystemId(int languageId)
{
    // The whole id counts: German (Switzerland) or French (Canada) start in English.
    if (languageId == kGermanGermanyId)
        return kGermanItem;
    if (languageId == kFrenchFranceId)
        return kFrenchItem;
    return kEnglishItem;
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    SpeedButton1Click();

    // The language first, so that a box the directory check shows (an interrupted edit put
    // back) speaks it.
    const int languageId =
        m_services.systemLanguageId ? m_services.systemLanguageId() : platform::SystemLanguageId();
    if (QAbstractButton* item = m_languageItems->button(LanguageItemForSystemId(languageId)))
        item->setChecked(true);
    RadioGroup1Click();

    // A directory named on the command line is used as the registry's would be.
    QString gameDir;
    if (m_services.gameDirArgument)
        gameDir = *m_services.gameDirArgument;
    else
        gameDir = QString::fromStdString(m_services.registryGameDir ? m_services.registryGameDir()
                                                                    : platform::ReadRegistryGameDir());
    if (game::GameDirectory::HasTablesFolder(gameDir))
        m_advDirectoryEdit1->setText(gameDir);
}

void TForm1::RadioGroup1Click()
{
    // The positions chosen in the add-car page's lists of texts outlive a change of language.
    const AddCarPage::LanguageChoices chosen = m_groupBox1->languageChoices();

    const operations::Language language = LanguageForItem(m_languageItems->checkedId());
    // One catalogue for the window and the messages: a box composed after this speaks the new
    // language. The texts are replaced here and now, not when the LanguageChange event that
    // installing the catalogue posts comes round (which replaces them with the same once more).
    i18n::UseLanguage(language);
    m_helpFile = i18n::HelpFileName(language);
    retranslateUi();
    m_form5->retranslateUi();
    m_groupBox1->restoreLanguageChoices(chosen);
}

void TForm1::SpeedButton1Click()
{
    m_speedButton1->setChecked(true);
    if (m_status)
        showStatus(m_status());
    m_groupBox2->setVisible(false);
    m_groupBox5->setVisible(false);
    m_groupBox1->setVisible(true);
}

void TForm1::SpeedButton2Click()
{
    m_speedButton2->setChecked(true);
    if (m_status)
        showStatus(m_status());
    m_groupBox1->setVisible(false);
    m_groupBox2->setVisible(false);
    m_groupBox5->setVisible(true);
}

void TForm1::SpeedButton3Click()
{
    m_speedButton3->setChecked(true);
    if (m_status)
        showStatus(m_status());
    m_groupBox1->setVisible(false);
    m_groupBox5->setVisible(false);
    m_groupBox2->setVisible(true);
}

void TForm1::MM11Click()
{
    close();
}

void TForm1::MM21Click()
{
    // One box, shown over the window without blocking it; asked for again, it comes to the front.
    if (!m_form5->isVisible())
        m_form5->move(frameGeometry().center() - m_form5->rect().center());
    m_form5->show();
    m_form5->raise();
    m_form5->activateWindow();
}

void TForm1::MM22Click()
{
    // The help lies where the program was installed, whatever the working folder or the game
    // directory.
    const QString programDir = m_services.programDir.value_or(QCoreApplication::applicationDirPath());
    for (const QString& folder : HelpFolders(programDir)) {
        const QString path = QDir(folder).filePath(m_helpFile);
        if (QFileInfo(path).isFile()) {
            openUrl(QUrl::fromLocalFile(path), this);
            return;
        }
    }
    const operations::Message message = operations::HelpMissingMessage();
    dialogs().showMessage(this, {QMessageBox::Warning, message.caption, message.text, {}, {}});
}

void TForm1::AdvDirectoryEdit1Typed()
{
    // Text set by the program (start-up, the folder button) is checked at once; typed text when
    // the typing ends, so that the check's separator never lands in the middle of a name.
    if (m_advDirectoryEdit1->isModified()) {
        m_button26->setEnabled(false);
        m_directoryProblem->setVisible(false);
        // The pages belong to the directory loaded, which the field no longer names.
        if (m_tables)
            ClearTables();
        return;
    }
    AdvDirectoryEdit1Change();
}

void TForm1::AdvDirectoryEdit1EditingFinished()
{
    if (!m_advDirectoryEdit1->isModified())
        return;
    m_advDirectoryEdit1->setModified(false);
    AdvDirectoryEdit1Change();
}

QString TForm1::directoryProblem() const
{
    const QString dir = m_advDirectoryEdit1->text();
    if (dir.isEmpty() || m_directory.loadEnabled())
        return {};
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
        dialogs().showMessage(this, {QMessageBox::Information, caption,
                                     tr("An edit in this game directory was cut off before it ended. Velmaro "
                                        "has put the tables back as they were before it."),
                                     {}, operations::DescribeRecovery(report)});
    else
        dialogs().showMessage(this, {QMessageBox::Warning, caption,
                                     tr("An edit in this game directory was cut off before it ended, and Velmaro "
                                        "could not put everything back yet. It tries again each time the "
                                        "directory is opened."),
                                     operations::DescribeRecovery(report), {}});
}

void TForm1::AdvDirectoryEdit1Browse()
{
    const QString start = m_advDirectoryEdit1->text().isEmpty() ? QDir::homePath() : m_advDirectoryEdit1->text();
    const QString folder = dialogs().chooseFolder(this, tr("Choose the Mafia directory:"), start);
    if (!folder.isEmpty())
        m_advDirectoryEdit1->setText(QDir::toNativeSeparators(folder));
}

void TForm1::Button26Click()
{
    loadTables(m_directory.paths(), m_directory.languageCode(), m_directory.presence().manufacturerMenu);
}

void TForm1::loadTables(const game::TablePaths& paths, const std::string& languageCode, bool manufacturerMenuPresent)
{
    const BusyGuard busy(*this);
    ClearTables();
    std::optional<game::LoadError> failed;
    {
        const WaitCursor working(*this,
                                 tr("Loading the tables of %1 ...").arg(QDir::toNativeSeparators(paths.gameDir)));
        game::LoadResult result = game::LoadGameTables(paths, languageCode, manufacturerMenuPresent);
        if (result.tables) {
            m_tables = std::make_unique<game::GameTables>(std::move(*result.tables));
            m_groupBox5->showCars(m_tables->cars);
            m_groupBox1->fillLists(*m_tables, operations::CarsWithPicture(*m_tables, store()));
            m_groupBox2->setManufacturerCount(m_tables->manufacturerList.size());
            EnableInputs();
            m_speedButton1->setToolTip(m_groupBox1->unavailableText());
        } else {
            failed = *result.error;
        }
    }
    if (failed) {
        const QString file = FromCp1252(failed->fileName);
        m_status = [file] { return tr("The tables could not be loaded (%1).").arg(file); };
        showStatus(m_status());
        // The reason is part of the box's text, not hidden behind its details.
        const operations::Message message = operations::LoadErrorMessage(file);
        dialogs().showMessage(this, {QMessageBox::Critical, message.caption, message.text, failed->reason, {}});
        return;
    }
    const qsizetype cars = static_cast<qsizetype>(m_tables->cars.size());
    const qsizetype vehicles = static_cast<qsizetype>(m_tables->vehicles.size());
    const qsizetype manufacturers = static_cast<qsizetype>(m_tables->manufacturerItems.size());
    const QString dir = QDir::toNativeSeparators(paths.gameDir);
    m_status = [cars, vehicles, manufacturers, dir] {
        return tr("Loaded %1: cars: %2, vehicles: %3, manufacturers: %4.")
            .arg(dir)
            .arg(cars)
            .arg(vehicles)
            .arg(manufacturers);
    };
    showStatus(m_status());
}

void TForm1::ClearTables()
{
    m_tables.reset();
    // What the last load found is no longer what the window shows.
    m_status = nullptr;
    showStatus(QString());
    m_groupBox5->showCars({});
    m_groupBox2->setManufacturerCount(std::nullopt);
    ResetInputs();
    m_speedButton1->setToolTip(QString());
}

void TForm1::ResetInputs()
{
    SetEnabled({m_speedButton3, m_speedButton2, m_speedButton1}, false);
    m_groupBox1->resetInputs();
    m_groupBox2->resetInputs();
    m_groupBox5->resetInputs();
}

void TForm1::EnableInputs()
{
    m_groupBox1->enableInputs();
    m_groupBox5->enableInputs();
    m_groupBox2->enableInputs();
    SetEnabled({m_speedButton3, m_speedButton2, m_speedButton1}, true);
}

void TForm1::addCar(const operations::AddCarRequest& request, const QString& carName, const QString& manufacturer)
{
    if (!m_tables)
        return;
    const BusyGuard busy(*this);
    // Files in models/ and maps/ with other content are replaced only when the player agrees;
    // saying no changes nothing and leaves the pages as they are.
    operations::AddCarRequest approved = request;
    QStringList replaced;
    try {
        replaced = operations::FilesAddCarWouldReplace(*m_tables, request, store());
    } catch (const operations::FileStoreError&) {
        // A folder that cannot be read: the edit meets it again and says so.
    }
    if (!replaced.isEmpty()) {
        if (!dialogs().askQuestion(
                this, {QMessageBox::Question, tr("Replace files?"),
                       tr("These files are in the game's folders already, with other content. Adding the car "
                          "\"%1\" would replace them. Replace them?")
                           .arg(carName),
                       ListedPaths(replaced), {}}))
            return;
        approved.approvedReplacements = replaced;
    }
    const operations::EditResult result = [&] {
        const WaitCursor working(*this, tr("Adding the car \"%1\" ...").arg(carName));
        return operations::AddCar(*m_tables, approved, store());
    }();
    finishEdit(result, operations::CarAddedMessage(carName, manufacturer),
               operations::CarNotAddedMessage(carName, manufacturer),
               tr("The car was added to the tables, but these of its files could not be copied:"));
}

void TForm1::deleteCar(const operations::DeleteCarRequest& request)
{
    if (!m_tables || request.carNumber < 1 || request.carNumber > m_tables->cars.size())
        return;
    const BusyGuard busy(*this);
    const QString name = FromCp1252(m_tables->cars[request.carNumber - 1]);
    // Deleting cannot be undone by another edit: the player says yes to this car first.
    if (!dialogs().askQuestion(this, {QMessageBox::Question, tr("Delete car?"),
                                      tr("Do you want to delete car %1, \"%2\", from the game?")
                                          .arg(request.carNumber)
                                          .arg(name),
                                      {}, {}}))
        return;
    const operations::EditResult result = [&] {
        const WaitCursor working(*this, tr("Deleting the car \"%1\" ...").arg(name));
        return operations::DeleteCar(*m_tables, request, store());
    }();
    if (result.succeeded)
        m_groupBox5->carRemoved(request.carNumber);
    finishEdit(result, operations::CarRemovedMessage(name), operations::CarNotRemovedMessage(name),
               tr("The car was removed from the tables, but these of its files could not be removed or "
                  "renamed:"));
}

void TForm1::addManufacturer(const operations::AddManufacturerRequest& request, const QString& shownName)
{
    if (!m_tables)
        return;
    const BusyGuard busy(*this);
    const operations::EditResult result = [&] {
        const WaitCursor working(*this, tr("Adding the manufacturer \"%1\" ...").arg(shownName));
        return operations::AddManufacturer(*m_tables, request, store());
    }();
    finishEdit(result, operations::ManufacturerAddedMessage(shownName),
               operations::ManufacturerNotAddedMessage(shownName), QString());
}

void TForm1::finishEdit(const operations::EditResult& result, const operations::Message& success,
                        const operations::Message& failure, const QString& filesNotDoneText)
{
    // The load empties every page. After a failed or refused edit what the player entered comes
    // back, so that they fix the cause and press the button again; after a good one the pages
    // start anew. The delete page's search and the car selected outlive every edit (after a
    // delete the car that took the deleted one's number is selected already).
    const AddCarPage::Inputs addCarInputs = m_groupBox1->inputs();
    const QString manufacturerName = m_groupBox2->typedName();
    const DeleteCarPage::Inputs deleteCarInputs = m_groupBox5->inputs();

    ReportEdit(dialogs(), this, result, success, failure, filesNotDoneText);
    // The edited directory's tables are loaded again, whatever the directory field says.
    const game::TablePaths paths = m_tables->paths;
    const std::string languageCode = m_tables->languageCode;
    const bool manufacturerMenuPresent = m_tables->manufacturerMenuPresent;
    loadTables(paths, languageCode, manufacturerMenuPresent);
    if (!m_tables)
        return;
    m_groupBox5->restoreInputs(deleteCarInputs);
    if (!result.succeeded) {
        m_groupBox1->restoreInputs(addCarInputs);
        m_groupBox2->restoreTypedName(manufacturerName);
    }
}

Dialogs& TForm1::dialogs()
{
    return m_services.dialogs ? *m_services.dialogs : m_qtDialogs;
}

operations::FileStore& TForm1::store()
{
    return m_services.store ? *m_services.store : m_diskStore;
}

QSettings& TForm1::settings()
{
    if (m_services.settings)
        return *m_services.settings;
    if (!m_ownSettings)
        m_ownSettings = std::make_unique<QSettings>(QStringLiteral("Velmaro"), QStringLiteral("Velmaro"));
    return *m_ownSettings;
}

void TForm1::openUrl(const QUrl& url, QWidget* parent)
{
    const bool opened = m_services.openUrl ? m_services.openUrl(url) : QDesktopServices::openUrl(url);
    if (opened)
        return;
    // No browser or mail program: the player can still open it themselves, knowing where it is.
    const QString caption = tr("Cannot open");
    if (url.isLocalFile()) {
        dialogs().showMessage(parent, {QMessageBox::Warning, caption,
                                       tr("No program could be found to open the help file. Open it "
                                          "in a web browser yourself:"),
                                       QDir::toNativeSeparators(url.toLocalFile()), {}});
    } else if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        dialogs().showMessage(parent, {QMessageBox::Warning, caption,
                                       tr("No mail program could be found. Write to this address "
                                          "yourself:"),
                                       url.path(), {}});
    } else {
        dialogs().showMessage(parent, {QMessageBox::Warning, caption,
                                       tr("No web browser could be found. Open this address "
                                          "yourself:"),
                                       url.toString(), {}});
    }
}

void TForm1::showStatus(const QString& text)
{
    static_cast<StatusLine*>(m_statusMessage)->setMessage(text);
}

void TForm1::watchRefusals()
{
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        const auto* validator = qobject_cast<const RefusingValidator*>(field->validator());
        if (!validator)
            continue;
        connect(field, &QLineEdit::inputRejected, this, [this, validator] {
            // Until the next page or load; the load's line comes back then.
            if (!validator->lastRefusal().isEmpty())
                showStatus(validator->lastRefusal());
        });
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A load or an edit runs (a box it shows lets the close through): the window closes when it
    // has ended, never in the middle of writing the tables.
    if (m_busy > 0) {
        event->ignore();
        m_closeWhenIdle = true;
        m_status = nullptr;
        showStatus(tr("Velmaro closes when the running edit has ended."));
        return;
    }
    if (m_tables && m_groupBox1->hasEntries()
        && !dialogs().askQuestion(this, {QMessageBox::Question, tr("Close Velmaro?"),
                                         tr("The car you began to enter on the \"Add car\" page has not "
                                            "been added. Close Velmaro and lose what you entered?"),
                                         {}, {}})) {
        event->ignore();
        return;
    }
    settings().setValue(QLatin1String(kGeometryKey), saveGeometry());
    m_form5->close();
    QMainWindow::closeEvent(event);
}

} // namespace velmaro::app
