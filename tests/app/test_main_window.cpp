// The main window as a user meets it: start-up, the game directory, the load with its error box,
// the page buttons, the limits that open or close the pages, and the clock.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/window/status_clock.h"
#include "game/game_tables.h"
#include "operations/edit_journal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>

using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;
namespace fs = std::filesystem;

namespace {

// Collects the combo box texts in index order, so that a whole list can be compared with one
// QCOMPARE; an empty combo box gives an empty list.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

// Reads the car name from column 2 of every grid row, top to bottom, so that the order of the rows
// is checked as well as their contents.
QStringList CarNames(const QTableWidget* grid)
{
    QStringList names;
    for (int row = 0; row < grid->rowCount(); ++row)
        names.append(grid->item(row, 2)->text());
    return names;
}

// Reads column 0 of every row; after a load the tests expect it to count from "1" up to the number
// of rows.
QStringList Numbers(const QTableWidget* grid)
{
    QStringList numbers;
    for (int row = 0; row < grid->rowCount(); ++row)
        numbers.append(grid->item(row, 0)->text());
    return numbers;
}

// fromStdString decodes the bytes as UTF-8, so names that have accents compare equal to the texts
// the window shows.
QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The two arrays pair by index: button i shows page i. The page-switching test walks both arrays
// with the same index, so their order has to match.
const char* const kPageButtons[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3"};
const char* const kPages[] = {"GroupBox1", "GroupBox5", "GroupBox2"};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a system language id, the language radio button expected to be checked, and
    // the caption of an error box. Only the Germany and France rows get their own language; the
    // Swiss, Austrian and Canadian variants fall back to English, so the match is on the full id
    // and not only on the language.
    void startUpChoosesTheLanguageFromTheSystemLanguageId_data()
    {
        QTest::addColumn<int>("languageId");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("errorCaption");
        QTest::newRow("German (Germany)") << 1031 << "Deutsch"
                                          << "Fehler";
        QTest::newRow("German (Switzerland)") << 2055 << "English"
                                              << "Error";
        QTest::newRow("German (Austria)") << 3079 << "English"
                                          << "Error";
        QTest::newRow("French (France)") << 1036 << QString::fromUtf8("Français") << "Erreur";
        QTest::newRow("French (Canada)") << 3084 << "English"
                                         << "Error";
        QTest::newRow("English (United States)") << 1033 << "English"
                                                 << "Error";
    }
    // After start-up the test removes carindex.def and loads, so exactly one error box appears,
    // and its caption shows which language's texts are in use.
    void startUpChoosesTheLanguageFromTheSystemLanguageId()
    {
        QFETCH(int, languageId);
        QFETCH(QString, item);
        QFETCH(QString, errorCaption);
        WindowStart start;
        start.languageId = languageId;
        WindowFixture f(start);

        // Every checked button in the group is collected rather than one being tested, so a second
        // checked button would also fail the comparison.
        QStringList checked;
        for (const QRadioButton* button : f.find<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>()) {
            if (button->isChecked())
                checked.append(button->text());
        }
        QCOMPARE(checked, QStringList{item});

        // The messages speak the language chosen.
        fs::remove(f.folder.table("carindex.def"));
        f.load();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].caption, errorCaption);
    }

    void startUpShowsTheAddCarPageWithEverythingClosed()
    {
        WindowFixture f;
        QVERIFY(f.find<QGroupBox>("GroupBox1")->isVisible());
        QVERIFY(!f.find<QGroupBox>("GroupBox5")->isVisible());
        QVERIFY(!f.find<QGroupBox>("GroupBox2")->isVisible());
        QVERIFY(f.find<QPushButton>("SpeedButton1")->isChecked());
        for (const char* name : kPageButtons)
            QVERIFY2(!f.find<QPushButton>(name)->isEnabled(), name);
        for (const char* name : {"Edit16", "Edit18", "Edit1", "Edit32"})
            QVERIFY2(!f.find<QLineEdit>(name)->isEnabled(), name);
        QVERIFY(!f.find<QTableWidget>("StringGrid1")->isEnabled());
        // The expected height is 452 plus the menu bar's own height, so the menu bar is added on
        // top of the content area and takes no space from it.
        QCOMPARE(f.window->size(), QSize(674, 452 + f.window->menuBar()->height()));
        QVERIFY(f.dialogs.messages.isEmpty());
        // Nothing is loaded until the user asks.
        QVERIFY(f.window->tables() == nullptr);
        // With every page closed, the load button is the only way forward, so it stays usable.
        QVERIFY(f.find<QPushButton>("Button26")->isEnabled());
    }

    // The source column picks which start-up input names the game. In "no tables" the registry
    // points at an empty folder. In "argument over registry" it points at a second complete game,
    // so the field showing the fixture's own folder proves that the command line wins.
    void startUpTakesTheRegistryDirectoryOnlyWithATablesFolder_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("filled");
        QTest::newRow("registry names the game") << "registry" << true;
        QTest::newRow("no registry entry") << "none" << false;
        QTest::newRow("registry names a folder without tables") << "no tables" << false;
        QTest::newRow("command line names the game, registry nothing") << "argument" << true;
        QTest::newRow("command line wins over the registry") << "argument over registry" << true;
    }
    void startUpTakesTheRegistryDirectoryOnlyWithATablesFolder()
    {
        QFETCH(QString, source);
        QFETCH(bool, filled);
        QTemporaryDir other;
        velmaro::sample::WriteSampleGame(fs::path(other.path().toStdString()));
        QTemporaryDir empty;

        WindowStart start;
        // startsWith sets the argument flag for both argument rows, and the registry flag is set
        // only for the plain "registry" row.
        start.registryNamesGame = source == "registry";
        start.argumentNamesGame = source.startsWith("argument");
        if (source == "no tables")
            start.registryDir = empty.path().toStdString() + "/";
        if (source == "argument over registry")
            start.registryDir = other.path().toStdString() + "/";
        WindowFixture f(start);

        const auto* field = f.find<QLineEdit>("AdvDirectoryEdit1");
        // The field shows the directory with native separators, and the load button is enabled
        // exactly when the field is filled.
        QCOMPARE(field->text(), filled ? QDir::toNativeSeparators(f.gameDir()) : QString());
        QCOMPARE(f.find<QPushButton>("Button26")->isEnabled(), filled);
    }

    void aLoadFillsTheListsAndOpensThePages()
    {
        WindowFixture f;
        f.load();
        QVERIFY(f.dialogs.messages.isEmpty());
        // The expected lists come from the folder's tables read on their own, not through the
        // window, so the grid and the combo boxes are checked against independent data.
        const velmaro::game::GameTables expected = f.folder.loaded();

        const auto* grid = f.find<QTableWidget>("StringGrid1");
        QStringList cars;
        for (const std::string& car : expected.cars)
            cars.append(Utf8(car));
        QCOMPARE(CarNames(grid), cars);
        // The numbers column is 1-based. With N cars the first row reads "1" and the last reads N.
        QCOMPARE(Numbers(grid).first(), QStringLiteral("1"));
        QCOMPARE(Numbers(grid).last(), QString::number(cars.size()));
        QCOMPARE(grid->currentRow(), 0);
        QStringList manufacturers;
        for (const std::string& manufacturer : expected.manufacturerItems)
            manufacturers.append(Utf8(manufacturer));
        QCOMPARE(Items(f.find<QComboBox>("ComboBox1")), manufacturers);
        QStringList vehicles;
        for (const auto& vehicle : expected.vehicles)
            vehicles.append(Utf8(vehicle.displayName));
        QCOMPARE(Items(f.find<QComboBox>("ComboBox3")), vehicles);

        // The default choices, with the English texts.
        const std::pair<const char*, const char*> defaults[] = {
            {"ComboBox2", "1"},
            {"ComboBox6", "No"},
            {"ComboBox7", "White"},
            {"ComboBox9", "RWD"},
            {"ComboBox10", "Front wheels"},
            {"ComboBox11", "Rear wheels"},
        };
        for (const auto& [name, text] : defaults)
            QCOMPARE(f.find<QComboBox>(name)->currentText(), QString::fromLatin1(text));
        QCOMPARE(f.find<QComboBox>("ComboBox1")->currentIndex(), 0);
        QCOMPARE(f.find<QComboBox>("ComboBox3")->currentIndex(), 0);

        for (const char* name : kPageButtons)
            QVERIFY2(f.find<QPushButton>(name)->isEnabled(), name);
        QVERIFY(f.find<QLineEdit>("Edit16")->isEnabled());
        QVERIFY(f.find<QRadioButton>("RadioButton6")->isChecked());
        QVERIFY(f.find<QRadioButton>("RadioButton8")->isChecked());
        // Next waits for the car's name and model file name; the page shows its first sub-page.
        QVERIFY(!f.find<QPushButton>("Button22")->isEnabled());
        QVERIFY(f.find<QWidget>("Panel1")->isVisible());

        // A second load gives the same lists, nothing twice.
        f.load();
        QCOMPARE(CarNames(grid), cars);
        QCOMPARE(Items(f.find<QComboBox>("ComboBox1")), manufacturers);
        QCOMPARE(Items(f.find<QComboBox>("ComboBox3")), vehicles);
    }

    // Each row names one table file that the load reads; that file name has to appear word for
    // word in the error text.
    void aTableThatFailsToLoadIsNamedAndEverythingStaysClosed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("car encyclopedia") << "carcyclopedia.def";
        QTest::newRow("car index") << "carindex.def";
        QTest::newRow("text database") << "textdb_en.def";
        QTest::newRow("vehicles") << "vehicles.bin";
        QTest::newRow("menu") << "menu.def";
        QTest::newRow("manufacturer menu") << "selectcarmanufacturer.mnu";
    }
    void aTableThatFailsToLoadIsNamedAndEverythingStaysClosed()
    {
        QFETCH(QString, file);
        WindowFixture f;
        f.load();
        QVERIFY(f.find<QTableWidget>("StringGrid1")->rowCount() > 0);

        // The menu file sits in a menu subfolder and is deleted. Every other table is left in
        // place but made unreadable.
        if (file.endsWith(".mnu")) {
            // Gone since the directory was checked: the load fails as it does for a damaged one.
            fs::remove(f.folder.table("menu/selectcarmanufacturer.mnu"));
        } else {
            const fs::path path = f.folder.table(file.toStdString());
            auto data = velmaro::test_support::ReadBytes(path);
            // Cutting the file to 3 bytes leaves a file that exists but cannot be parsed.
            data.resize(3);
            velmaro::test_support::WriteBytes(path, data);
        }
        bool usableDuringBox = true;
        // The hook runs while the box is showing. It records whether the inputs could be used
        // then, so the test can check that the window is locked during the box and unlocked again
        // afterwards.
        f.dialogs.onMessage = [&](const auto&) { usableDuringBox = f.inputsUsable(); };
        f.load();

        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.caption, QStringLiteral("Error"));
        QCOMPARE(box.text, QStringLiteral("Error while loading the %1.").arg(file));
        // The failure reason goes into the informative text, and the detailed text stays empty.
        QVERIFY2(!box.informativeText.isEmpty(), "the reason is in the box's text");
        QVERIFY(box.detailedText.isEmpty());
        QVERIFY(!usableDuringBox);
        QVERIFY(f.inputsUsable());

        // The failed load leaves no tables at all, not those from the earlier good load. The grid
        // is emptied and the manufacturer list has no current item (-1).
        QVERIFY(f.window->tables() == nullptr);
        QCOMPARE(f.find<QTableWidget>("StringGrid1")->rowCount(), 0);
        for (const char* name : kPageButtons)
            QVERIFY2(!f.find<QPushButton>(name)->isEnabled(), name);
        QVERIFY(!f.find<QLineEdit>("Edit16")->isEnabled());
        QVERIFY(!f.find<QComboBox>("ComboBox1")->isEnabled());
        QCOMPARE(f.find<QComboBox>("ComboBox1")->currentIndex(), -1);
        // The user can try again.
        QVERIFY(f.find<QPushButton>("Button26")->isEnabled());
    }

    // Each pair of rows sits on a limit. The delete page opens from two cars (1 closed, 2 open).
    // Adding a manufacturer is open below 32 manufacturers (31 open, 32 closed).
    void theRowCountsOpenOrCloseThePages_data()
    {
        QTest::addColumn<int>("cars");
        QTest::addColumn<int>("manufacturers");
        QTest::addColumn<bool>("deletePageOpen");
        QTest::addColumn<bool>("addManufacturerOpen");
        QTest::newRow("one car") << 1 << 12 << false << true;
        QTest::newRow("two cars") << 2 << 12 << true << true;
        QTest::newRow("31 manufacturers") << 12 << 31 << true << true;
        QTest::newRow("32 manufacturers") << 12 << 32 << true << false;
    }
    void theRowCountsOpenOrCloseThePages()
    {
        QFETCH(int, cars);
        QFETCH(int, manufacturers);
        QFETCH(bool, deletePageOpen);
        QFETCH(bool, addManufacturerOpen);
        WindowStart start;
        start.game.cars = static_cast<std::size_t>(cars);
        start.game.manufacturers = static_cast<std::size_t>(manufacturers);
        WindowFixture f(start);
        f.load();
        QVERIFY(f.dialogs.messages.isEmpty());

        for (const char* name : {"StringGrid1", "Button25", "Button28", "CheckBox2", "Edit32", "Label38"})
            QVERIFY2(f.find<QWidget>(name)->isEnabled() == deletePageOpen, name);
        for (const char* name : {"RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"})
            QVERIFY2(f.find<QRadioButton>(name)->isEnabled() == deletePageOpen, name);
        // The default choices, buttons 6 and 8, are checked only when the delete page is open;
        // buttons 5 and 7 are never checked after a load.
        QCOMPARE(f.find<QRadioButton>("RadioButton6")->isChecked(), deletePageOpen);
        QCOMPARE(f.find<QRadioButton>("RadioButton8")->isChecked(), deletePageOpen);
        QVERIFY(!f.find<QRadioButton>("RadioButton5")->isChecked());
        QVERIFY(!f.find<QRadioButton>("RadioButton7")->isChecked());

        for (const char* name : {"Label39", "Edit1", "CheckBox3", "Label9"})
            QVERIFY2(f.find<QWidget>(name)->isEnabled() == addManufacturerOpen, name);
        // A name is typed first, so at 32 manufacturers Button1 is shown to stay disabled because
        // of the limit and not because the name is empty.
        QTest::keyClicks(f.find<QLineEdit>("Edit1"), "Bugatti");
        QCOMPARE(f.find<QPushButton>("Button1")->isEnabled(), addManufacturerOpen);

        // Whatever the limits, all three pages can be looked at.
        for (const char* name : kPageButtons)
            QVERIFY2(f.find<QPushButton>(name)->isEnabled(), name);
    }

    void eachPageButtonShowsItsPageAndKeepsTheOthersAsTheyAre()
    {
        WindowFixture f;
        f.load();
        // Text is typed before the pages are switched, so the final check shows that switching
        // only hides and shows pages and does not reset their inputs.
        QTest::keyClicks(f.find<QLineEdit>("Edit16"), "Falcon");
        // Each click must leave exactly the matching page visible and exactly the matching button
        // checked, so the page buttons behave as one exclusive group.
        for (int shown = 0; shown < 3; ++shown) {
            f.click(kPageButtons[shown]);
            for (int page = 0; page < 3; ++page) {
                QCOMPARE(f.find<QGroupBox>(kPages[page])->isVisible(), page == shown);
                QCOMPARE(f.find<QPushButton>(kPageButtons[page])->isChecked(), page == shown);
            }
        }
        f.click("SpeedButton1");
        QCOMPARE(f.find<QLineEdit>("Edit16")->text(), QStringLiteral("Falcon"));
    }

    void anotherDirectoryAfterALoadClosesThePagesUntilItsOwnLoad()
    {
        WindowFixture f;
        f.load();
        QTemporaryDir other;
        velmaro::sample::SampleGameOptions options;
        // Five cars make the row count after the second load show which folder was actually read.
        options.cars = 5;
        velmaro::sample::WriteSampleGame(fs::path(other.path().toStdString()), options);

        // The folder is queued before the browse action is triggered, and the fixture's dialogs
        // answer the folder dialog with it. The prompt text is recorded in prompts.
        f.dialogs.folders.enqueue(other.path());
        f.window->findChild<QAction*>(QStringLiteral("AdvDirectoryEdit1Browse"))->trigger();
        QCOMPARE(f.dialogs.prompts, QStringList{QStringLiteral("Choose the Mafia directory:")});
        QCOMPARE(f.find<QLineEdit>("AdvDirectoryEdit1")->text(),
                 QDir::toNativeSeparators(other.path() + QLatin1Char('/')));

        // Choosing a new directory drops the loaded tables and closes every page until that
        // directory is loaded.
        QVERIFY(f.window->tables() == nullptr);
        QCOMPARE(f.find<QTableWidget>("StringGrid1")->rowCount(), 0);
        for (const char* name : kPageButtons)
            QVERIFY2(!f.find<QPushButton>(name)->isEnabled(), name);
        for (const char* name : {"Button25", "Edit1", "Edit16"})
            QVERIFY2(!f.find<QWidget>(name)->isEnabled(), name);

        f.load();
        QCOMPARE(f.find<QTableWidget>("StringGrid1")->rowCount(), 5);
        // The stored game directory keeps the same form as the field: native separators and a
        // trailing separator.
        QCOMPARE(f.window->tables()->paths.gameDir, QDir::toNativeSeparators(other.path() + QLatin1Char('/')));
        QVERIFY(f.find<QPushButton>("SpeedButton2")->isEnabled());
    }

    void aCancelledFolderDialogChangesNothing()
    {
        WindowFixture f;
        f.load();
        // No folder is queued, so the dialog counts as cancelled; the field, the loaded tables and
        // the pages must all stay as they were.
        f.window->findChild<QAction*>(QStringLiteral("AdvDirectoryEdit1Browse"))->trigger();
        QCOMPARE(f.find<QLineEdit>("AdvDirectoryEdit1")->text(), QDir::toNativeSeparators(f.gameDir()));
        QVERIFY(f.window->tables() != nullptr);
        QVERIFY(f.find<QPushButton>("SpeedButton2")->isEnabled());
    }

    void aFolderWithoutTheTablesDisablesTheLoad()
    {
        WindowStart start;
        // With no registry entry the field starts empty. An empty folder fills the field but keeps
        // the load disabled, and the sample folder then enables it.
        start.registryNamesGame = false;
        WindowFixture f(start);
        QTemporaryDir empty;
        f.dialogs.folders.enqueue(empty.path());
        f.window->findChild<QAction*>(QStringLiteral("AdvDirectoryEdit1Browse"))->trigger();
        QCOMPARE(f.find<QLineEdit>("AdvDirectoryEdit1")->text(),
                 QDir::toNativeSeparators(empty.path() + QLatin1Char('/')));
        QVERIFY(!f.find<QPushButton>("Button26")->isEnabled());

        f.dialogs.folders.enqueue(QString::fromStdString(f.folder.root().string()));
        f.window->findChild<QAction*>(QStringLiteral("AdvDirectoryEdit1Browse"))->trigger();
        QVERIFY(f.find<QPushButton>("Button26")->isEnabled());
    }

    // The repair has to happen while the window is being built, before any load is asked for.
    void anEditCutOffInTheDirectoryIsUndoneWhenItIsOpened()
    {
        // An edit was killed while it replaced carindex.def: the table is torn, its safety copy and
        // the journal are still there.
        velmaro::test_support::SampleFolder cutOff;
        const fs::path table = cutOff.table("carindex.def");
        const auto original = velmaro::test_support::ReadBytes(table);
        // The safety copy holds the intact bytes, and the table itself is cut to its first 10
        // bytes.
        velmaro::test_support::WriteBytes(cutOff.table("carindex.vlx"), original);
        velmaro::test_support::WriteBytes(table, velmaro::formats::Bytes(original.begin(), original.begin() + 10));
        velmaro::operations::EditJournal journal;
        // The journal is in the Writing phase, and it lists the table and its safety copy relative
        // to the game directory.
        journal.phase = velmaro::operations::EditJournal::Phase::Writing;
        journal.tables = {QStringLiteral("tables/carindex.def")};
        journal.safetyCopies = {QStringLiteral("tables/carindex.vlx")};
        const QString gameDir = QString::fromStdString(cutOff.root().string()) + QLatin1Char('/');
        // The journal is written where JournalPath puts it for this game directory, so the window
        // finds it when it starts.
        velmaro::test_support::WriteBytes(velmaro::operations::JournalPath(gameDir).toStdString(), journal.serialize());

        WindowStart start;
        start.registryDir = gameDir.toStdString();
        WindowFixture f(start);

        // A single information box appears. The table is restored byte for byte from the safety
        // copy, and both the safety copy and the journal are removed.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
        QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Interrupted edit"));
        QVERIFY(velmaro::test_support::ReadBytes(table) == original);
        QVERIFY(!fs::exists(cutOff.table("carindex.vlx")));
        QVERIFY(!fs::exists(velmaro::operations::JournalPath(gameDir).toStdString()));
        f.load();
        // The count stays at 1, so a load of the repaired folder succeeds without a further box.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.window->tables() != nullptr);
    }

    void namesAreTypedOnlyAsTheGameCanHoldThem()
    {
        WindowFixture f;
        f.load();
        auto* edit1 = f.find<QLineEdit>("Edit1");
        // Each insert is refused whole if any of its characters is refused. Latin letters with
        // accents and the euro sign are accepted, while the CJK and Cyrillic characters are
        // rejected.
        edit1->insert(QString::fromUtf8("Citroën €"));
        edit1->insert(QString::fromUtf8("中"));
        edit1->insert(QString::fromUtf8("Ж"));
        QCOMPARE(edit1->text(), QString::fromUtf8("Citroën €"));

        auto* edit16 = f.find<QLineEdit>("Edit16");
        // A name past its limit is refused whole, not cut off mid-word.
        edit16->insert(QString(40, QLatin1Char('x')));
        QCOMPARE(edit16->text(), QString());
        edit16->insert(QString(32, QLatin1Char('x')));
        edit16->insert(QStringLiteral("y"));
        QCOMPARE(edit16->text(), QString(32, QLatin1Char('x')));

        auto* edit18 = f.find<QLineEdit>("Edit18");
        // Each character that is not allowed in a file name is refused, even when it stands alone
        // between letters.
        for (const char* refused : {"a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"}) {
            edit18->clear();
            edit18->insert(QString::fromLatin1(refused));
            QCOMPARE(edit18->text(), QString());
        }
        // Forty characters are refused whole, and 28 fit.
        edit18->insert(QString(40, QLatin1Char('m')));
        QCOMPARE(edit18->text(), QString());
        edit18->insert(QString(28, QLatin1Char('m')));
        QCOMPARE(edit18->text().size(), 28);
        // setText goes around the validator's refusal, so the text is set. A trailing dot still
        // counts only as unfinished input and never as acceptable.
        edit18->setText(QStringLiteral("falcon."));
        QVERIFY2(!edit18->hasAcceptableInput(), "a name that ends in a dot is not a file name yet");
    }

    // Both Enter and Escape must give No, which makes No the default button as well as the escape
    // answer; only a click on Yes gives true.
    void aQuestionIsAnsweredNoUnlessYesIsChosen_data()
    {
        QTest::addColumn<int>("answer"); // a key, or 0 for a click on Yes
        QTest::addColumn<bool>("yes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("a click on Yes") << 0 << true;
    }
    void aQuestionIsAnsweredNoUnlessYesIsChosen()
    {
        QFETCH(int, answer);
        QFETCH(bool, yes);
        velmaro::app::QtDialogs dialogs;
        QStringList buttons;
        bool noIsDefault = false;
        // Answers the box once it is shown, from inside its own event loop.
        std::function<void()> answerWhenShown = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(0, answerWhenShown);
                return;
            }
            for (QAbstractButton* button : box->buttons())
                buttons.append(button->text().remove(QLatin1Char('&')));
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            if (answer == 0)
                box->button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(box, static_cast<Qt::Key>(answer));
        };
        QTimer::singleShot(0, answerWhenShown);
        const bool said = dialogs.askQuestion(nullptr,
                                              {QMessageBox::Question,
                                               QStringLiteral("Delete car?"),
                                               QStringLiteral("Do you want to delete it?"),
                                               {},
                                               {}});
        QCOMPARE(said, yes);
        // The list is sorted because the order of the buttons depends on the platform.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"No", "Yes"}));
        QVERIFY(noIsDefault);
    }

    void exitClosesTheWindow()
    {
        WindowFixture f;
        // MM11 is triggered directly, so this needs no load and no game tables.
        f.window->findChild<QAction*>(QStringLiteral("MM11"))->trigger();
        QVERIFY(!f.window->isVisible());
    }

    void theClockShowsDateAndTimeAfterABlank()
    {
        WindowFixture f;
        const auto* clock = f.find<QStatusBar>("StatusBar1")->findChild<QLabel*>(QStringLiteral("StatusBar1Text"));
        QVERIFY(clock);
        // The test waits up to two seconds for the clock's timer to fill the label; the text is
        // expected to begin with a blank.
        QTRY_VERIFY_WITH_TIMEOUT(clock->text().size() > 1, 2000);
        QVERIFY(clock->text().startsWith(QLatin1Char(' ')));

        // ClockText puts a blank before the locale's short date and time. The German locale gives
        // a two-digit year with dots, and the French locale gives a four-digit year with slashes,
        // so the date format follows the locale passed in.
        const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5));
        QCOMPARE(velmaro::app::ClockText(time, QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral(" 02.01.26 03:04:05"));
        QCOMPARE(velmaro::app::ClockText(time, QLocale(QLocale::French, QLocale::France)),
                 QStringLiteral(" 02/01/2026 03:04:05"));
    }
};

VELMARO_GUI_TEST(MainWindowTest);

#include "test_main_window.moc"
