#include "app/window/main_window.h"

#include "app/widgets/model_view.h"

#include "app/add_car/add_car_page.h"
#include "app/add_manufacturer/add_manufacturer_page.h"
#include "app/delete_car/delete_car_page.h"
#include "app/widgets/text_validators.h"
#include "app/widgets/widget_helpers.h"
#include "app/widgets/control_names.h"
#include "app/widgets/widget_helpers.h"
#include "app/window/code_page_menu.h"
#include "app/window/directory_box.h"
#include "app/window/history_menu.h"
#include "app/window/language_choice.h"
#include "app/window/status_clock.h"
#include "app/window/status_line.h"
#include "app/window/user_settings.h"

#include "app/window/about_box.h"
#include "operations/edits.h"
#include "platform/platform.h"

#include "app/widgets/control_names.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

namespace velmaro::app {

namespace names = controls::main_window;

namespace {

// The window's smallest client area below the menu bar, status bar included; it can grow.
constexpr int kClientWidth = 674;
constexpr int kClientHeight = 452;

// The key of the window's size and place in the settings.
constexpr char kGeometryKey[] = "window/geometry";

// Velmaro's icon, compiled into the program (resources/icons).
constexpr char kWindowIcon[] = ":/icons/velmaro.png";

} // namespace

MainWindow::MainWindow(session::GameSession& session, WindowServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_session(session)
    , m_services(std::move(services))
{
    setObjectName(QLatin1String(names::kWindow));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The window is laid out for an 8-point font; the family stays the system's.
    QFont windowFont = font();
    windowFont.setPointSize(8);
    setFont(windowFont);

    buildMenus();

    auto* central = new QWidget(this);
    central->setObjectName(QLatin1String(names::kClientArea));
    QLayout* pages = buildPages(central);
    m_languageChoice = new LanguageChoice;
    m_directoryBox =
        new DirectoryBox(m_session, dialogs(), [this](const QString& folder) { return mayLeaveTables(folder); });
    auto* top = new QHBoxLayout;
    top->addWidget(m_languageChoice);
    top->addWidget(m_directoryBox, 1);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 4, 6, 2);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(buildPageButtons());
    layout->addLayout(pages, 1);
    setCentralWidget(central);

    buildStatusBar();
    buildAboutBox();
    setAcceptDrops(true);

    connect(m_languageChoice, &LanguageChoice::languageChosen, this, &MainWindow::onLanguageChosen);
    connect(m_directoryBox, &DirectoryBox::loadRequested, this, &MainWindow::onLoadRequested);
    connect(m_directoryBox, &DirectoryBox::tablesClosed, this, &MainWindow::clearTables);
    connect(m_directoryBox, &DirectoryBox::folderOpened, this, [this] { m_codePageMenu->restoreChoice(settings()); });
    connect(m_addCarPage, &AddCarPage::addCarRequested, this, &MainWindow::addCar);
    connect(m_deleteCarPage, &DeleteCarPage::deleteCarRequested, this, &MainWindow::deleteCar);
    connect(m_deleteCarPage, &DeleteCarPage::saveCarPackageRequested, this, &MainWindow::saveCarPackage);
    connect(m_addManufacturerPage, &AddManufacturerPage::addManufacturerRequested, this, &MainWindow::addManufacturer);

    // As the window is designed: page buttons and page inputs disabled until a load succeeds.
    m_addCarButton->setChecked(true);
    resetInputs();
    retranslateUi();
    watchRefusals();
    // Enter presses the button that has the keyboard focus, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);

    m_codePageMenu->restoreChoice(settings());

    setMinimumSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    resize(minimumSize());
    m_geometryRestored = restoreGeometry(settings().value(QLatin1String(kGeometryKey)).toByteArray());
}

MainWindow::~MainWindow()
{
    // The boxes and pages go after this: what they say then must not reach a window half gone.
    m_directoryBox->disconnect(this);
}

QLayout* MainWindow::buildPages(QWidget* central)
{
    // The names are checked against the tables of the last load as they are typed.
    m_addCarPage = new AddCarPage(
        dialogs(),
        [this](const std::string& name) {
            return tables() ? operations::ModelNameProblem(*tables(), name)
                            : operations::ModelNameProblem(name, codePage());
        },
        central);
    m_deleteCarPage = new DeleteCarPage(central);
    m_addManufacturerPage = new AddManufacturerPage(
        [this](const std::string& name) {
            return tables() ? operations::ManufacturerNameProblem(*tables(), name)
                            : operations::ManufacturerNameProblem(name);
        },
        [this] { return tables() ? operations::AddManufacturerUnavailableReason(*tables()) : std::nullopt; }, central);

    // The pages lie on top of each other; the page buttons show one.
    auto* pages = new QGridLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* page : {static_cast<QGroupBox*>(m_addCarPage), static_cast<QGroupBox*>(m_deleteCarPage),
                            static_cast<QGroupBox*>(m_addManufacturerPage)})
        pages->addWidget(page, 0, 0);
    return pages;
}

void MainWindow::buildStatusBar()
{
    auto* statusBar = Named<QStatusBar>(names::kStatusBar, this);
    statusBar->setSizeGripEnabled(true);
    // What the window is doing or has done, and why a field refused input; the clock after it.
    m_statusLine = Named<StatusLine>(names::kStatusMessage, statusBar);
    m_statusLine->setTextFormat(Qt::PlainText);
    m_statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar->addWidget(m_statusLine, 1);
    m_clockText = Named<QLabel>(names::kClock, statusBar);
    // The clock is shown whole; the message gives way.
    m_clockText->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_clockText->setMinimumWidth(
        m_clockText->fontMetrics().horizontalAdvance(
            ClockText(QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)), QLocale::system()) + QLatin1String("00"))
        + 2 * m_clockText->margin());
    statusBar->addWidget(m_clockText);
    setStatusBar(statusBar);
    m_clock = new StatusClock(m_clockText, QLocale::system(), this);
}

void MainWindow::buildAboutBox()
{
    // The About box lives as long as the window, hidden until asked for. It does not keep the
    // program running once the window is closed.
    m_aboutBox = std::make_unique<AboutBox>([this](const QUrl& url) { openUrl(url, m_aboutBox.get()); });
    m_aboutBox->setAttribute(Qt::WA_QuitOnClose, false);
    // The About box is a window of its own, not a child of this one: it takes the icon itself.
    const QIcon icon(QString::fromLatin1(kWindowIcon));
    setWindowIcon(icon);
    m_aboutBox->setWindowIcon(icon);
}

void MainWindow::buildMenus()
{
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->setObjectName(QLatin1String(names::kFileMenu));
    m_installPackageAction = m_fileMenu->addAction(QString(), this, &MainWindow::onInstallCarPackage);
    m_installPackageAction->setObjectName(QLatin1String(names::kInstallCarPackageAction));
    m_installModFolderAction = m_fileMenu->addAction(QString(), this, &MainWindow::onInstallCarModFolder);
    m_installModFolderAction->setObjectName(QLatin1String(names::kInstallCarModFolderAction));
    m_importCarsMenu = m_fileMenu->addMenu(QString());
    m_importCarsMenu->setObjectName(QLatin1String(names::kImportCarsMenu));
    m_importFromFolderAction = m_importCarsMenu->addAction(QString(), this, [this] { onImportCars(false); });
    m_importFromFolderAction->setObjectName(QLatin1String(names::kImportCarsFromFolderAction));
    m_importFromArchiveAction = m_importCarsMenu->addAction(QString(), this, [this] { onImportCars(true); });
    m_importFromArchiveAction->setObjectName(QLatin1String(names::kImportCarsFromArchiveAction));
    m_fileMenu->addSeparator();
    m_codePageMenu = new CodePageMenu(m_session.directory(), m_fileMenu);
    m_fileMenu->addMenu(m_codePageMenu);
    connect(m_codePageMenu, &CodePageMenu::chosen, this, &MainWindow::onCodePageChosen);
    m_exitAction = m_fileMenu->addAction(QString(), this, &QWidget::close);
    m_exitAction->setObjectName(QLatin1String(names::kExitAction));
    m_historyMenu = new HistoryMenu(dialogs(), this);
    menuBar()->addMenu(m_historyMenu);
    connect(m_historyMenu, &HistoryMenu::undoRequested, this, &MainWindow::undoLastChange);
    m_helpMenu = menuBar()->addMenu(QString());
    m_helpMenu->setObjectName(QLatin1String(names::kHelpMenu));
    m_instructionsAction = m_helpMenu->addAction(QString(), this, &MainWindow::onInstructions);
    m_instructionsAction->setObjectName(QLatin1String(names::kInstructionsAction));
    // F1 opens the help wherever the focus is in the window.
    m_instructionsAction->setShortcut(QKeySequence(Qt::Key_F1));
    m_instructionsAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_instructionsAction);
    m_aboutAction = m_helpMenu->addAction(QString(), this, &MainWindow::onAbout);
    m_aboutAction->setObjectName(QLatin1String(names::kAboutAction));
}

QWidget* MainWindow::buildPageButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_pageButtons = new QButtonGroup(row);
    m_addCarButton = Named<QPushButton>(names::kAddCarPageButton, row);
    m_deleteCarButton = Named<QPushButton>(names::kDeleteCarPageButton, row);
    m_addManufacturerButton = Named<QPushButton>(names::kAddManufacturerPageButton, row);
    for (QPushButton* button : {m_addCarButton, m_deleteCarButton, m_addManufacturerButton}) {
        button->setCheckable(true);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        m_pageButtons->addButton(button);
        layout->addWidget(button, 1);
    }
    connect(m_addCarButton, &QPushButton::clicked, this, &MainWindow::showAddCarPage);
    connect(m_deleteCarButton, &QPushButton::clicked, this, &MainWindow::showDeleteCarPage);
    connect(m_addManufacturerButton, &QPushButton::clicked, this, &MainWindow::showAddManufacturerPage);
    return row;
}

void MainWindow::retranslateUi()
{
    setWindowTitle(i18n::AppTitleAndVersion());
    // The & marks each menu's and button's Alt shortcut: every language picks its letters so that
    // no two of the controls shown together share one.
    m_fileMenu->setTitle(tr("&File"));
    m_exitAction->setText(tr("E&xit"));
    m_installPackageAction->setText(tr("&Install car package..."));
    m_installModFolderAction->setText(tr("Install car &mod folder..."));
    m_importCarsMenu->setTitle(tr("Import ca&rs"));
    m_importFromFolderAction->setText(tr("From a &folder..."));
    m_importFromArchiveAction->setText(tr("From a &zip archive..."));
    m_codePageMenu->retranslateUi();
    m_historyMenu->retranslateUi();
    m_helpMenu->setTitle(tr("&Help"));
    m_instructionsAction->setText(tr("&Instructions"));
    m_aboutAction->setText(tr("&About"));
    m_languageChoice->retranslateUi();
    m_directoryBox->retranslateUi();
    m_addCarButton->setText(tr("Add &car"));
    m_deleteCarButton->setText(tr("&Delete car"));
    m_addManufacturerButton->setText(tr("Add ma&nufacturer"));
    if (m_status)
        showStatus(m_status());
    m_addCarPage->retranslateUi();
    m_deleteCarPage->retranslateUi();
    m_addManufacturerPage->retranslateUi();
    m_addCarButton->setToolTip(m_addCarPage->unavailableText());
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        onFirstShown();
    }
}

void MainWindow::onFirstShown()
{
    showAddCarPage();

    // The language first, so that a box the directory check shows (an interrupted edit put
    // back) speaks it.
    m_languageChoice->chooseForSystemLanguage(m_services.systemLanguageId ? m_services.systemLanguageId()
                                                                          : platform::SystemLanguageId());
    onLanguageChosen();

    // A directory named on the command line comes first, then the one loaded last, then the
    // registry's.
    const QString gameDir = m_session.startingGameDir(m_services.gameDirArgument,
                                                      settings().value(QLatin1String(kLastGameDirKey)).toString());
    if (!gameDir.isEmpty())
        m_directoryBox->setFolder(gameDir);
    // The first thing to do is to check the folder and load it.
    m_directoryBox->focusField();
}

void MainWindow::onLanguageChosen()
{
    // The positions chosen in the add-car page's lists of texts outlive a change of language.
    const AddCarPage::LanguageChoices chosen = m_addCarPage->languageChoices();

    const i18n::Language language = m_languageChoice->language();
    // One catalogue for the window and the messages: a box composed after this speaks the new
    // language. The texts are replaced here and now, not when the LanguageChange event that
    // installing the catalogue posts comes round (which replaces them with the same once more).
    i18n::UseLanguage(language);
    m_helpFile = i18n::HelpFileName(language);
    retranslateUi();
    m_aboutBox->retranslateUi();
    m_addCarPage->restoreLanguageChoices(chosen);
}

formats::CodePage MainWindow::codePage() const
{
    return m_session.codePage(m_codePageMenu->choice());
}

void MainWindow::onCodePageChosen(std::optional<formats::CodePage> codePage)
{
    // The tables shown were read in the code page before: they are read again in this one, which
    // empties the add-car page, so a car begun there is given up only when the player agrees.
    const bool reload = tables() && m_busy == 0
        && tables()->codePage != codePage.value_or(formats::EditionCodePage(tables()->languageCode));
    if (reload && m_addCarPage->hasEntries()
        && !dialogs().askQuestion(
            this,
            {QMessageBox::Question,
             tr("Read the tables again?"),
             tr("The car you began to enter on the \"Add car\" page has not been added. Read "
                "the tables again in code page %1 and lose what you entered?")
                 .arg(formats::Number(codePage.value_or(formats::EditionCodePage(tables()->languageCode)))),
             {},
             {}})) {
        m_codePageMenu->showChoice();
        return;
    }
    m_codePageMenu->storeChoice(settings(), codePage);
    if (reload)
        loadTables(LoadSource::TablesLoaded);
}

void MainWindow::showAddCarPage()
{
    m_addCarButton->setChecked(true);
    if (m_status)
        showStatus(m_status());
    m_addManufacturerPage->setVisible(false);
    m_deleteCarPage->setVisible(false);
    m_addCarPage->setVisible(true);
}

void MainWindow::showDeleteCarPage()
{
    m_deleteCarButton->setChecked(true);
    if (m_status)
        showStatus(m_status());
    m_addCarPage->setVisible(false);
    m_addManufacturerPage->setVisible(false);
    m_deleteCarPage->setVisible(true);
}

void MainWindow::showAddManufacturerPage()
{
    m_addManufacturerButton->setChecked(true);
    if (m_status)
        showStatus(m_status());
    m_addCarPage->setVisible(false);
    m_deleteCarPage->setVisible(false);
    m_addManufacturerPage->setVisible(true);
}

Dialogs& MainWindow::dialogs()
{
    return m_services.dialogs ? *m_services.dialogs : m_qtDialogs;
}

operations::FileStore& MainWindow::store()
{
    return m_session.store();
}

QSettings& MainWindow::settings()
{
    if (m_services.settings)
        return *m_services.settings;
    if (!m_ownSettings)
        m_ownSettings = OpenUserSettings();
    return *m_ownSettings;
}

bool MainWindow::mayLeaveTables(const QString& folder)
{
    return confirmLosingEntries(tr("Open another game directory?"),
                                tr("The car you began to enter on the \"Add car\" page has not been added. "
                                   "Open %1 and lose what you entered?")
                                    .arg(QDir::toNativeSeparators(folder)));
}

bool MainWindow::confirmLosingEntries(const QString& caption, const QString& question)
{
    return !m_addCarPage->hasEntries()
        || dialogs().askQuestion(this, {QMessageBox::Question, caption, question, {}, {}});
}

void MainWindow::waitForPreviews()
{
    for (ModelView* view : findChildren<ModelView*>())
        view->waitUntilIdle();
}

void MainWindow::showStatus(const QString& text)
{
    m_statusLine->setMessage(text);
}

void MainWindow::showStatusNote(const QString& text)
{
    m_statusLine->showNote(text);
}

void MainWindow::watchRefusals()
{
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        const auto* validator = qobject_cast<const RefusingValidator*>(field->validator());
        if (!validator)
            continue;
        connect(field, &QLineEdit::inputRejected, this, [this, field, validator] {
            if (!validator->lastRefusal().isEmpty())
                m_statusLine->showNote(validator->lastRefusal(), field);
        });
        // A refusal holds until the field takes the next input.
        connect(field, &QLineEdit::textChanged, this, [this, field] { m_statusLine->endNote(field); });
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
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
    if (tables()
        && !confirmLosingEntries(tr("Close Velmaro?"),
                                 tr("The car you began to enter on the \"Add car\" page has not "
                                    "been added. Close Velmaro and lose what you entered?"))) {
        event->ignore();
        return;
    }
    settings().setValue(QLatin1String(kGeometryKey), saveGeometry());
    m_aboutBox->close();
    QMainWindow::closeEvent(event);
}

} // namespace velmaro::app
