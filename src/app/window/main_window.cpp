#include "app/window/main_window.h"

#include "app/add_car/add_car_page.h"
#include "app/add_manufacturer/add_manufacturer_page.h"
#include "app/delete_car/delete_car_page.h"
#include "app/window/status_clock.h"
#include "app/window/status_line.h"
#include "app/widgets/text_validators.h"
#include "app/window/user_settings.h"
#include "app/widgets/widget_helpers.h"
#include "app/widgets/widget_names.h"

#include "about/about_box.h"
#include "platform/platform.h"
#include "i18n/language.h"
#include "operations/edits.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QSettings>
#include <QButtonGroup>
#include <QEvent>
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
#include <QVBoxLayout>

namespace velmaro::app {

namespace {

// The window's smallest client area below the menu bar, status bar included; it can grow.
constexpr int kClientWidth = 674;
constexpr int kClientHeight = 452;

// The key of the window's size and place in the settings.
constexpr char kGeometryKey[] = "window/geometry";

// Velmaro's icon, compiled into the program (resources/icons).
constexpr char kWindowIcon[] = ":/icons/velmaro.png";

} // namespace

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
    QLayout* pages = buildPages(central);
    auto* top = new QHBoxLayout;
    top->addWidget(buildLanguageGroup());
    top->addWidget(buildLoadBox(), 1);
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

    connect(m_groupBox1, &AddCarPage::addCarRequested, this, &TForm1::addCar);
    connect(m_groupBox5, &DeleteCarPage::deleteCarRequested, this, &TForm1::deleteCar);
    connect(m_groupBox5, &DeleteCarPage::saveCarPackageRequested, this, &TForm1::saveCarPackage);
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

    restoreCodePageChoice();

    setMinimumSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    resize(minimumSize());
    m_geometryRestored = restoreGeometry(settings().value(QLatin1String(kGeometryKey)).toByteArray());
}

TForm1::~TForm1()
{
    // The field loses the focus while the window's children go, and says its typing ended: the
    // window must not hear it half destroyed.
    m_advDirectoryEdit1->disconnect(this);
}

QLayout* TForm1::buildPages(QWidget* central)
{
    // The names are checked against the tables of the last load as they are typed.
    m_groupBox1 = new AddCarPage(
        dialogs(),
        [this](const std::string& name) {
            return m_tables ? operations::ModelNameProblem(*m_tables, name)
                            : operations::ModelNameProblem(name, codePage());
        },
        central);
    m_groupBox5 = new DeleteCarPage(central);
    m_groupBox2 = new AddManufacturerPage(
        [this](const std::string& name) {
            return m_tables ? operations::ManufacturerNameProblem(*m_tables, name)
                            : operations::ManufacturerNameProblem(name);
        },
        [this] { return m_tables ? operations::AddManufacturerUnavailableReason(*m_tables) : std::nullopt; }, central);

    // The pages lie on top of each other; the page buttons show one.
    auto* pages = new QGridLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* page : {static_cast<QGroupBox*>(m_groupBox1), static_cast<QGroupBox*>(m_groupBox5),
                            static_cast<QGroupBox*>(m_groupBox2)})
        pages->addWidget(page, 0, 0);
    return pages;
}

void TForm1::buildStatusBar()
{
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
}

void TForm1::buildAboutBox()
{
    // The About box lives as long as the window, hidden until asked for. It does not keep the
    // program running once the window is closed.
    m_form5 = std::make_unique<about::AboutBox>([this](const QUrl& url) { openUrl(url, m_form5.get()); });
    m_form5->setAttribute(Qt::WA_QuitOnClose, false);
    // The About box is a window of its own, not a child of this one: it takes the icon itself.
    const QIcon icon(QString::fromLatin1(kWindowIcon));
    setWindowIcon(icon);
    m_form5->setWindowIcon(icon);
}

void TForm1::buildMenu()
{
    m_mm10 = menuBar()->addMenu(QString());
    m_mm10->setObjectName(QStringLiteral("MM10"));
    m_installPackage = m_mm10->addAction(QString(), this, &TForm1::InstallCarPackageClick);
    m_installPackage->setObjectName(QLatin1String(kInstallCarPackageName));
    m_mm10->addSeparator();
    buildCodePageMenu();
    m_mm11 = m_mm10->addAction(QString(), this, &TForm1::MM11Click);
    m_mm11->setObjectName(QStringLiteral("MM11"));
    buildEditMenu();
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
    m_installPackage->setText(tr("&Install car package..."));
    m_codePageMenu->setTitle(tr("Tables' &code page"));
    //: The code pages are named by their number, as Windows names them.
    m_codePageItem[0]->setText(tr("1250 – &Central European"));
    m_codePageItem[1]->setText(tr("1251 – C&yrillic"));
    m_codePageItem[2]->setText(tr("1252 – &Western European"));
    showCodePageChoice();
    retranslateEditMenu();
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
    const int languageId = m_services.systemLanguageId ? m_services.systemLanguageId() : platform::SystemLanguageId();
    if (QAbstractButton* item = m_languageItems->button(LanguageItemForSystemId(languageId)))
        item->setChecked(true);
    RadioGroup1Click();

    // A directory named on the command line comes first, then the one loaded last, then the
    // registry's.
    QString gameDir;
    if (m_services.gameDirArgument) {
        gameDir = *m_services.gameDirArgument;
    } else {
        gameDir = settings().value(QLatin1String(kLastGameDirKey)).toString();
        if (!game::GameDirectory::HasTablesFolder(gameDir))
            gameDir = QString::fromStdString(m_services.registryGameDir ? m_services.registryGameDir()
                                                                        : platform::ReadRegistryGameDir());
    }
    if (game::GameDirectory::HasTablesFolder(gameDir))
        m_advDirectoryEdit1->setText(gameDir);
    // The first thing to do is to check the folder and load it.
    m_advDirectoryEdit1->setFocus();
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
        m_ownSettings = OpenUserSettings();
    return *m_ownSettings;
}

bool TForm1::confirmLosingEntries(const QString& caption, const QString& question)
{
    return !m_groupBox1->hasEntries()
        || dialogs().askQuestion(this, {QMessageBox::Question, caption, question, {}, {}});
}

void TForm1::showStatus(const QString& text)
{
    m_statusMessage->setMessage(text);
}

void TForm1::showStatusNote(const QString& text)
{
    m_statusMessage->showNote(text);
}

void TForm1::watchRefusals()
{
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        const auto* validator = qobject_cast<const RefusingValidator*>(field->validator());
        if (!validator)
            continue;
        connect(field, &QLineEdit::inputRejected, this, [this, field, validator] {
            if (!validator->lastRefusal().isEmpty())
                m_statusMessage->showNote(validator->lastRefusal(), field);
        });
        // A refusal holds until the field takes the next input.
        connect(field, &QLineEdit::textChanged, this, [this, field] { m_statusMessage->endNote(field); });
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
    if (m_tables
        && !confirmLosingEntries(tr("Close Velmaro?"),
                                 tr("The car you began to enter on the \"Add car\" page has not "
                                    "been added. Close Velmaro and lose what you entered?"))) {
        event->ignore();
        return;
    }
    settings().setValue(QLatin1String(kGeometryKey), saveGeometry());
    m_form5->close();
    QMainWindow::closeEvent(event);
}

} // namespace velmaro::app
