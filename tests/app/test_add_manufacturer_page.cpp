// The add-manufacturer page end to end on a sample game folder, and the boxes that follow an edit.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/window/notice_boxes.h"
#include "formats/menu.h"
#include "formats/textdb.h"
#include "operations/edits.h"
#include "operations/file_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

using velmaro::test_support::ReadBytes;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;
namespace fs = std::filesystem;

namespace {

// Walks the folder and every subfolder, counting each entry whose file name ends with the suffix,
// directories included. For example ".bak" counts "menu.bak" but not "menu.bak.old". The standard
// iterator throws if the folder cannot be opened.
int CountFiles(const fs::path& folder, const std::string& suffix)
{
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        count += entry.path().filename().string().ends_with(suffix) ? 1 : 0;
    return count;
}

} // namespace

// Qt Test pairs each slot ending in "_data" with the slot of the same name without it and runs
// that test once per row. Each test builds its own WindowFixture and loads it before checking the
// page.
class AddManufacturerPageTest : public QObject {
    Q_OBJECT
private slots:
    // The rows give whether the sample has a manufacturer menu file, whether backups should be on,
    // and how many manufacturers the sample starts with. Starting at 31 means the add brings the
    // menu to 32, which the last checks of the test expect to disable the name field.
    void addingAManufacturerPutsItIntoTheMenu_data()
    {
        QTest::addColumn<bool>("menuFile");
        QTest::addColumn<bool>("backups");
        QTest::addColumn<int>("manufacturers");
        QTest::newRow("with the menu file and backups") << true << true << 12;
        QTest::newRow("without the menu file, without backups") << false << false << 12;
        QTest::newRow("the 32nd manufacturer fills the menu") << true << false << 31;
    }
    void addingAManufacturerPutsItIntoTheMenu()
    {
        QFETCH(bool, menuFile);
        QFETCH(bool, backups);
        QFETCH(int, manufacturers);
        // The sample's settings must be set before the fixture is built from them.
        WindowStart start;
        start.game.manufacturers = static_cast<std::size_t>(manufacturers);
        start.game.manufacturerMenu = menuFile;
        WindowFixture f(start);
        f.load();
        f.click("SpeedButton3");
        auto* edit1 = f.find<QLineEdit>("Edit1");
        auto* button1 = f.find<QPushButton>("Button1");
        // With the name field still empty the add button starts disabled.
        QVERIFY(!button1->isEnabled());
        // Clicks only when the state differs, so the checkbox ends matching the row's backups
        // value whatever its default.
        if (f.find<QCheckBox>("CheckBox3")->isChecked() != backups)
            f.click("CheckBox3");
        // "Š" is one byte in the game's code page.
        const QString name = QString::fromUtf8("Škoda");
        // The name is built by typing the plain letters and then inserting the first character at
        // position 0; the comparison after it confirms the field holds the whole name.
        QTest::keyClicks(edit1, QStringLiteral("koda"));
        edit1->setCursorPosition(0);
        edit1->insert(QString::fromUtf8("Š"));
        QCOMPARE(edit1->text(), name);
        QVERIFY(button1->isEnabled());

        // The hook runs while the box is up and records whether the inputs can be used then; the
        // test expects the window to have blocked them.
        bool usableDuringBox = true;
        f.dialogs.onMessage = [&](const auto&) { usableDuringBox = f.inputsUsable(); };
        f.click("Button1");

        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.caption, QStringLiteral("Manufacturer added successfully"));
        QCOMPARE(box.text, QStringLiteral("The manufacturer \"%1\" was added successfully.").arg(name));
        QVERIFY(!usableDuringBox);

        // The text database holds the name in the game's code page, and the menu points at it.
        const auto texts = velmaro::formats::ReadTextDb(ReadBytes(f.folder.table(f.folder.textDbName())));
        // Any matching entry sets the flag, so the name is found wherever the database stored it,
        // compared byte for byte in the game's code page.
        bool stored = false;
        for (const auto& entry : texts.entries)
            stored = stored || entry.text == "\x8Akoda";
        QVERIFY(stored);
        const auto* tables = f.window->tables();
        QVERIFY(tables);
        // The menu grows by exactly one and the new manufacturer is its last entry.
        QCOMPARE(tables->manufacturerList.size(), static_cast<std::size_t>(manufacturers + 1));
        QCOMPARE(tables->manufacturerList.back(), std::string("\x8Akoda"));
        auto* comboBox1 = f.find<QComboBox>("ComboBox1");
        // The combo box shows the same entry decoded back to the UTF-8 name.
        QCOMPARE(comboBox1->itemText(comboBox1->count() - 1), name);
        // A successful add leaves no ".vlx" file anywhere in the game folder.
        QCOMPARE(CountFiles(f.folder.root(), ".vlx"), 0);
        // With backups on, the count is 3 with a menu file and 2 without, so the menu file adds
        // one backup; with backups off there are none. Row one gives 3 and row two gives 0.
        QCOMPARE(CountFiles(f.folder.root(), ".bak"), backups ? (menuFile ? 3 : 2) : 0);

        // The reload emptied the name; with 32 manufacturers the menu is full and the page closed.
        QCOMPARE(edit1->text(), QString());
        QVERIFY(!button1->isEnabled());
        // 12 + 1 = 13 keeps the field enabled; 31 + 1 = 32 disables it.
        QCOMPARE(edit1->isEnabled(), manufacturers + 1 < 32);
    }

    void onlyATypedNameEnablesTheButton()
    {
        WindowFixture f;
        f.load();
        auto* edit1 = f.find<QLineEdit>("Edit1");
        auto* button1 = f.find<QPushButton>("Button1");
        // Three spaces count as a typed name, so only an empty field keeps the button disabled.
        QTest::keyClicks(edit1, QStringLiteral("   "));
        QVERIFY2(button1->isEnabled(), "a name of blanks is the user's choice");
        edit1->clear();
        QVERIFY(!button1->isEnabled());
    }

    void aNameTheMenuHoldsIsRefusedWhereItIsTyped_data()
    {
        QTest::addColumn<QString>("name");
        // Clashes ignore letter case ("bELLMONT" against "Bellmont") but need the whole name to
        // match, so "Harrows" does not clash with "Harrow".
        QTest::addColumn<QString>("listed"); // the menu's entry it clashes with; empty: none
        QTest::newRow("the same name") << "Harrow"
                                       << "Harrow";
        QTest::newRow("in other letter case") << "bELLMONT"
                                              << "Bellmont";
        QTest::newRow("the last entry") << "LINDELL"
                                        << "Lindell";
        QTest::newRow("a longer name") << "Harrows"
                                       << "";
        QTest::newRow("a manufacturer the sample does not list") << "Marlow"
                                                                 << "";
    }
    void aNameTheMenuHoldsIsRefusedWhereItIsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, listed);
        WindowFixture f;
        f.load();
        f.click("SpeedButton3");
        auto* edit1 = f.find<QLineEdit>("Edit1");
        auto* button1 = f.find<QPushButton>("Button1");
        auto* problem = f.find<QLabel>("ManufacturerNameProblem");
        QTest::keyClicks(edit1, name);
        // The button is enabled exactly when there is no clash, and the problem label is shown
        // exactly when there is one.
        QCOMPARE(button1->isEnabled(), listed.isEmpty());
        QCOMPARE(problem->isVisible(), !listed.isEmpty());
        if (!listed.isEmpty()) {
            QCOMPARE(problem->text(),
                     QStringLiteral("This name cannot be added: the menu already holds the "
                                    "manufacturer \"%1\".")
                         .arg(listed));
            // The field's tooltip repeats the label's text.
            QCOMPARE(edit1->toolTip(), problem->text());
            // The button cannot be pressed; Enter in the field does nothing either.
            f.click("Button1");
            QTest::keyClick(edit1, Qt::Key_Return);
            QVERIFY(f.dialogs.messages.isEmpty());
        }
        // Appending " Motors" makes every row's name unlisted, for example "Harrow Motors", so the
        // button comes back and the label hides.
        QTest::keyClicks(edit1, QStringLiteral(" Motors"));
        QVERIFY(button1->isEnabled());
        QVERIFY(!problem->isVisible());
    }

    void enterInTheNameAddsIt()
    {
        WindowFixture f;
        f.load();
        f.click("SpeedButton3");
        auto* edit1 = f.find<QLineEdit>("Edit1");
        // While the name is empty the button's tooltip says what to enter, and Return shows no
        // box.
        QCOMPARE(f.find<QPushButton>("Button1")->toolTip(), QStringLiteral("Enter the name of the new manufacturer."));
        QTest::keyClick(edit1, Qt::Key_Return);
        QVERIFY(f.dialogs.messages.isEmpty());
        QTest::keyClicks(edit1, QStringLiteral("Quenby"));
        // Typing a name clears the tooltip; Return then adds it like the button does.
        QCOMPARE(f.find<QPushButton>("Button1")->toolTip(), QString());
        QTest::keyClick(edit1, Qt::Key_Return);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
        // The folder's loaded tables end with the new name, so the add reached the files.
        QCOMPARE(f.folder.loaded().manufacturerList.back(), std::string("Quenby"));
    }

    // A full menu closes the page, and the page says why in the words the command line uses, in
    // the language shown.
    void aFullMenuSaysWhyThePageIsClosed()
    {
        WindowStart start;
        start.game.manufacturers = 32;
        WindowFixture f(start);
        auto* problem = f.find<QLabel>("ManufacturerNameProblem");
        // Before the load there are no tables, so the label is empty.
        QCOMPARE(problem->text(), QString()); // nothing loaded, nothing to say
        f.load();
        f.click("SpeedButton3");
        QVERIFY(!f.find<QLineEdit>("Edit1")->isEnabled());
        QVERIFY(!f.find<QPushButton>("Button1")->isEnabled());
        QVERIFY(problem->isVisible());
        const velmaro::game::GameTables tables = f.folder.loaded();
        // The reason is dereferenced, so with a full menu the call must return one; the label
        // wraps it in the page's sentence and the button's tooltip repeats that sentence.
        const QString reason = *velmaro::operations::AddManufacturerUnavailableReason(tables);
        QCOMPARE(problem->text(), QStringLiteral("No manufacturer can be added (%1).").arg(reason));
        QVERIFY2(reason.contains(QStringLiteral("full")) && reason.contains(QStringLiteral("32")), qPrintable(reason));
        QCOMPARE(f.find<QPushButton>("Button1")->toolTip(), problem->text());

        // Choosing other items of RadioGroup1 changes the label's language, including the reason
        // inside it, without a reload.
        f.click("RadioGroup1Item0");
        QCOMPARE(problem->text(),
                 QString::fromUtf8("Es kann kein Hersteller hinzugefügt werden (das Herstellermenü ist "
                                   "voll: es enthält 32 Hersteller)."));
        f.click("RadioGroup1Item2");
        QCOMPARE(problem->text(),
                 QString::fromUtf8("Aucun constructeur ne peut être ajouté (le menu des constructeurs "
                                   "est plein : il contient 32 constructeurs)."));
        f.click("RadioGroup1Item1");
    }

    void anEditOfAnotherSinceTheLoadIsRefusedAndTheNameStays_data()
    {
        // Each row changes the files after the window loaded them: one edits a byte of the text
        // database, the other adds a manufacturer through the operations layer directly.
        QTest::addColumn<bool>("byteFlipped");
        QTest::newRow("a text of the text database changed, its size kept") << true;
        QTest::newRow("another Velmaro added a manufacturer") << false;
    }
    void anEditOfAnotherSinceTheLoadIsRefusedAndTheNameStays()
    {
        QFETCH(bool, byteFlipped);
        WindowFixture f;
        f.load();
        f.click("SpeedButton3");
        const fs::path textDb = f.folder.table(f.folder.textDbName());
        if (byteFlipped) {
            auto data = ReadBytes(textDb);
            const std::string text(data.begin(), data.end());
            // Replacing one letter inside "Free ride" changes the content but keeps the file's
            // size the same.
            const std::size_t at = text.find("Free ride");
            QVERIFY(at != std::string::npos);
            data[at] = 'T'; // "Tree ride"
            velmaro::test_support::WriteBytes(textDb, data);
        } else {
            velmaro::operations::DiskFileStore disk;
            // Runs the same add operation against the disk, as a second instance would, and
            // requires it to succeed before the page is tried.
            const auto result = velmaro::operations::AddManufacturer(f.folder.loaded(), {"Other Motors", false}, disk);
            QVERIFY2(result.succeeded, qPrintable(result.reason));
        }
        // Snapshots the text database and menu size after the other change, to prove the refused
        // add wrote nothing.
        const auto otherChange = ReadBytes(textDb);
        const std::size_t menuEntries = f.folder.loaded().manufacturerList.size();

        auto* edit1 = f.find<QLineEdit>("Edit1");
        QTest::keyClicks(edit1, QStringLiteral("Velmaro Motors"));
        f.click("Button1");

        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.caption, QStringLiteral("Manufacturer not added"));
        // The refusal is a critical box whose informative text tells the user to load the tables
        // again.
        QVERIFY2(box.informativeText.contains(QStringLiteral("load the tables again")),
                 qPrintable(box.informativeText));
        // The other change is still there, and nothing of ours.
        QVERIFY(ReadBytes(textDb) == otherChange);
        QCOMPARE(f.folder.loaded().manufacturerList.size(), menuEntries);
        QCOMPARE(CountFiles(f.folder.root(), ".vlx"), 0);
        // The name is still typed; the window has loaded the tables as they are now, so the same
        // button adds it.
        QCOMPARE(edit1->text(), QStringLiteral("Velmaro Motors"));
        // After the refusal the window holds the tables as they are on disk now, with the same
        // menu size, and its inputs are usable again.
        QCOMPARE(f.window->tables()->manufacturerList.size(), menuEntries);
        QVERIFY(f.inputsUsable());
        // The second click adds the still-typed name, adding one information box and clearing the
        // field.
        f.click("Button1");
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[1].icon, QMessageBox::Information);
        QCOMPARE(f.folder.loaded().manufacturerList.back(), std::string("Velmaro Motors"));
        QCOMPARE(edit1->text(), QString());
    }

    // The icons list the expected boxes in order: a second, warning box appears only when files
    // were not done, while kept safety copies add no box and go into the first box's text.
    void theBoxesAfterAnEditSayWhatHappened_data()
    {
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QStringList>("filesNotDone");
        QTest::addColumn<QStringList>("keptSafetyCopies");
        QTest::addColumn<QList<int>>("icons");
        QTest::newRow("success") << true << QStringList() << QStringList() << QList<int>{QMessageBox::Information};
        QTest::newRow("success with car files not done") << true << QStringList{"/game/maps/car04.bmp"} << QStringList()
                                                         << QList<int>{QMessageBox::Information, QMessageBox::Warning};
        QTest::newRow("failure") << false << QStringList() << QStringList() << QList<int>{QMessageBox::Critical};
        QTest::newRow("failure with safety copies kept")
            << false << QStringList() << QStringList{"/game/tables/menu.vlx"} << QList<int>{QMessageBox::Critical};
    }
    void theBoxesAfterAnEditSayWhatHappened()
    {
        QFETCH(bool, succeeded);
        QFETCH(QStringList, filesNotDone);
        QFETCH(QStringList, keptSafetyCopies);
        QFETCH(QList<int>, icons);
        // The result is filled in by hand, so no files are touched; only a failure carries the
        // reason "disk full".
        velmaro::operations::EditResult result;
        result.succeeded = succeeded;
        result.reason = succeeded ? QString() : QStringLiteral("disk full");
        result.filesNotDone = filesNotDone;
        result.keptSafetyCopies = keptSafetyCopies;
        velmaro::test_support::ScriptedDialogs dialogs;
        // DescribeEdit takes a caption and text for success, the same for failure, and a heading
        // for files left undone; ShowNotices then shows the boxes through the scripted dialogs
        // with no parent window.
        velmaro::app::ShowNotices(
            dialogs, nullptr,
            velmaro::session::DescribeEdit(
                result,
                {{"Done", "It worked."}, {"Not done", "It failed."}, QStringLiteral("These files were left:")}));

        QList<int> shownIcons;
        for (const auto& box : dialogs.messages)
            shownIcons.append(box.icon);
        QCOMPARE(shownIcons, icons);
        // Every row expects at least one icon, so the first box always exists.
        const auto& first = dialogs.messages[0];
        QCOMPARE(first.text, succeeded ? QStringLiteral("It worked.") : QStringLiteral("It failed."));
        QCOMPARE(first.caption, succeeded ? QStringLiteral("Done") : QStringLiteral("Not done"));
        // The reason is in the box's text, first; the safety copies kept follow it.
        QCOMPARE(first.detailedText, QString());
        // The reason comes first in the informative text, and each kept copy follows it in native
        // separators.
        QVERIFY(first.informativeText.startsWith(result.reason));
        for (const QString& kept : keptSafetyCopies)
            QVERIFY(first.informativeText.contains(QDir::toNativeSeparators(kept)));
        // Without kept copies the informative text is exactly the reason, which is empty on
        // success.
        if (keptSafetyCopies.isEmpty())
            QCOMPARE(first.informativeText, result.reason);
        if (!filesNotDone.isEmpty()) {
            // The second box has the heading as its text and lists the undone files in native
            // separators.
            QCOMPARE(dialogs.messages[1].text, QStringLiteral("These files were left:"));
            QVERIFY(dialogs.messages[1].informativeText.contains(QDir::toNativeSeparators(filesNotDone[0])));
        }
    }
};

// Registers the class with the GUI test runner.
VELMARO_GUI_TEST(AddManufacturerPageTest);

#include "test_add_manufacturer_page.moc"
