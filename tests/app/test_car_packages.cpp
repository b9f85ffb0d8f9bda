// Car packages in the window: opened from the File menu or dropped on the window, they fill the
// add-car wizard, and "Add car" installs the car; what does not fit the game is left empty and
// named, and a package that cannot be read changes nothing.

#include "gui_test.h"
#include "language_texts.h"
#include "window_fixture.h"

#include "app/add_car/add_car_page.h"
#include "app/add_car/file_box.h"
#include "app/widgets/control_names.h"
#include "game/table_text.h"
#include "operations/edit_journal.h"
#include "packages/zip_archive.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

using velmaro::app::FileBox;
using velmaro::test_support::Lang;
using velmaro::test_support::ReadBytes;
using velmaro::test_support::Texts;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WriteBytes;
namespace fs = std::filesystem;
namespace formats = velmaro::formats;

namespace {

// A package folder with two colours and every file of its own; `changes` replace its keys (a
// null value removes one).
struct PackageFolder {
    // Owns the temporary root; the package sits in its "harrow" folder and the zip beside that
    // folder.
    QTemporaryDir dir;
    fs::path root() const { return fs::path(dir.path().toStdString()); }

    // Every file is written under the "harrow" folder, where the JSON file's relative names point.
    void write(const std::string& name, const std::string& content) const
    {
        WriteBytes(root() / "harrow" / name, formats::ToBytes(content));
    }

    // Writes every file and the JSON, then returns the path of harrow.json; each call rewrites all
    // of it, so one PackageFolder can be opened several times.
    QString json(const QJsonObject& changes = {}) const
    {
        write("harrow2_black.4ds", "black model");
        write("harrow2_red.4ds", "red model");
        write("textures/harrow2a.bmp", "black body");
        write("textures/harrow2r.tga", "red body");
        write("glass.tga", "glass");
        write("harrow2_x.4ds", "explosion");
        write("harrow2_preview.bmp", "preview");
        // The numbers here are one above the list indexes the test expects: manufacturer 2 shows
        // index 1, propertiesOf 3 index 2 and shadowModelOf 2 index 1.
        QJsonObject package{
            {QStringLiteral("name"), QString::fromUtf8("Harrow Spécial")},
            {QStringLiteral("model"), QStringLiteral("harrow2")},
            {QStringLiteral("manufacturer"), 2},
            {QStringLiteral("propertiesOf"), 3},
            {QStringLiteral("carData"), QJsonArray{QStringLiteral("120 km/h"), QStringLiteral("4 cylinders")}},
            {QStringLiteral("drive"), QStringLiteral("4wd")},
            {QStringLiteral("steering"), QStringLiteral("both")},
            {QStringLiteral("handbrake"), QStringLiteral("none")},
            {QStringLiteral("convertible"), true},
            {QStringLiteral("exhaust"), QStringLiteral("flames")},
            {QStringLiteral("colours"),
             QJsonArray{
                 QJsonObject{{QStringLiteral("name"), QStringLiteral("Black")},
                             {QStringLiteral("model"), QStringLiteral("harrow2_black.4ds")},
                             {QStringLiteral("textures"), QJsonArray{QStringLiteral("textures/harrow2a.bmp")}}},
                 QJsonObject{{QStringLiteral("name"), QStringLiteral("Red")},
                             {QStringLiteral("model"), QStringLiteral("harrow2_red.4ds")},
                             {QStringLiteral("textures"), QJsonArray{QStringLiteral("textures/harrow2r.tga")}}},
             }},
            {QStringLiteral("commonTextures"), QJsonArray{QStringLiteral("glass.tga")}},
            {QStringLiteral("explosionModel"), QStringLiteral("harrow2_x.4ds")},
            {QStringLiteral("preview"), QStringLiteral("harrow2_preview.bmp")},
            {QStringLiteral("shadowModelOf"), 2},
        };
        // insert replaces a key already set, and a null value removes it, so a test can drop a
        // package's own file and ask for another car's instead.
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value().isNull())
                package.remove(it.key());
            else
                package.insert(it.key(), it.value());
        }
        const fs::path path = root() / "harrow" / "harrow.json";
        // The JSON is written as it comes from Qt, in UTF-8, so the name keeps its accented
        // letter.
        const QByteArray text = QJsonDocument(package).toJson();
        WriteBytes(path, formats::Bytes(text.begin(), text.end()));
        return QString::fromStdString(path.string());
    }

    // The package folder as a zip archive beside it.
    QString zip() const
    {
        // Writes the folder first so the archive holds every file, then zips the "harrow" folder
        // to harrow.zip beside it.
        json();
        const QString target = QString::fromStdString((root() / "harrow.zip").string());
        velmaro::packages::WriteZip(QString::fromStdString((root() / "harrow").string()), target);
        return target;
    }
};

// Gives -1 when the list shows no choice.
int Chosen(const WindowFixture& f, const char* list)
{
    return f.find<QComboBox>(list)->currentIndex();
}

// One menu action opens both .json and .zip packages; the path is queued for the next file dialog.
void OpenFromMenu(WindowFixture& f, const QString& path)
{
    f.dialogs.files.enqueue({path});
    f.find<QAction>(velmaro::app::controls::main_window::kInstallCarPackageAction)->trigger();
}

// Text and informative text only, for a failure's output and for searching a warning.
QString MessageOf(const velmaro::app::MessageBoxContent& box)
{
    return box.text + QLatin1Char('\n') + box.informativeText;
}

} // namespace

class CarPackagesTest : public QObject {
    Q_OBJECT
private slots:
    // Each test function gets a fresh window with loaded tables, so queued answers and wizard
    // contents do not carry over.
    void init() { m_window = velmaro::test_support::LoadedWindow(); }
    void cleanup() { m_window.reset(); }

    void aPackageFillsTheWizardAndAddCarInstallsIt_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("archive");
        QTest::newRow("folder, from the menu") << false << false;
        QTest::newRow("zip, from the menu") << false << true;
        QTest::newRow("folder, dropped") << true << false;
        QTest::newRow("zip, dropped") << true << true;
    }
    void aPackageFillsTheWizardAndAddCarInstallsIt()
    {
        QFETCH(bool, dropped);
        QFETCH(bool, archive);
        WindowFixture& f = *m_window;
        const PackageFolder package;
        // Either the zipped folder or its JSON file; the four rows cross this with drop or menu.
        const QString path = archive ? package.zip() : package.json();
        if (dropped)
            QVERIFY(f.drop({QUrl::fromLocalFile(path)}));
        else
            OpenFromMenu(f, path);
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(MessageOf(f.dialogs.messages.value(0))));
        QVERIFY(f.dialogs.questions.isEmpty());

        // Nothing is installed before the player presses "Add car".
        QCOMPARE(f.window->tables()->cars, f.folder.loaded().cars);
        QCOMPARE(f.text("Edit16"), QString::fromUtf8("Harrow Spécial"));
        QCOMPARE(f.text("Edit18"), QStringLiteral("harrow2"));
        QCOMPARE(f.text("Edit25"), QStringLiteral("120 km/h"));
        QCOMPARE(f.text("Edit26"), QStringLiteral("4 cylinders"));
        // The package gives two lines of car data, so the third field stays empty.
        QCOMPARE(f.text("Edit27"), QString());
        QCOMPARE(Chosen(f, "ComboBox1"), 1);
        QCOMPARE(Chosen(f, "ComboBox3"), 2);
        QCOMPARE(Chosen(f, "ComboBox2"), 1);  // two colours
        QCOMPARE(Chosen(f, "ComboBox9"), 2);  // 4WD
        QCOMPARE(Chosen(f, "ComboBox10"), 2); // front and rear wheels
        QCOMPARE(Chosen(f, "ComboBox11"), 3); // no handbrake
        QCOMPARE(Chosen(f, "ComboBox6"), 0);  // a convertible
        QCOMPARE(Chosen(f, "ComboBox7"), 2);  // flames
        // Edit5 holds the second colour's model only.
        QCOMPARE(f.find<FileBox>("Edit5")->paths().size(), 1);
        QVERIFY(f.find<FileBox>("Edit5")->path().endsWith(QStringLiteral("harrow2_red.4ds")));
        // Edit15 holds the common textures.
        QVERIFY(f.find<FileBox>("Edit15")->path().endsWith(QStringLiteral("glass.tga")));
        QVERIFY(f.find<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(f.find<FileBox>("Edit14")->path().endsWith(QStringLiteral("harrow2_x.4ds")));
        QVERIFY(f.find<FileBox>("Edit19")->path().endsWith(QStringLiteral("harrow2_preview.bmp")));
        // shadowModelOf 2 shows index 1, one below the package's number.
        QCOMPARE(Chosen(f, "ComboBox8"), 1);

        // The player goes through the pages as after typing it all.
        f.click("Button22");
        // Each page's button is enabled as soon as its fields are filled.
        QVERIFY(f.find<QPushButton>("Button19")->isEnabled());
        f.click("Button19");
        QVERIFY(f.find<QPushButton>("Button17")->isEnabled());
        f.click("Button17");
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);

        const fs::path game = f.folder.root();
        // The literal is split so the hex escape stops before "c", which is itself a hex digit and
        // would join the escape.
        QCOMPARE(f.window->tables()->cars.back(),
                 std::string("Harrow Sp\xE9"
                             "cial"));
        // Equal sizes with a fresh reading of the folder show the car was written to disk and the
        // window's tables read it again.
        QCOMPARE(f.window->tables()->cars.size(), f.folder.loaded().cars.size());
        // The colours' models and the explosion model under the model file name.
        QCOMPARE(ReadBytes(game / "models" / "harrow200.4ds"), formats::ToBytes("black model"));
        QCOMPARE(ReadBytes(game / "models" / "harrow201.4ds"), formats::ToBytes("red model"));
        QCOMPARE(ReadBytes(game / "models" / "harrow2.4ds"), formats::ToBytes("explosion"));
        QCOMPARE(ReadBytes(game / "maps" / "harrow2a.bmp"), formats::ToBytes("black body"));
        QCOMPARE(ReadBytes(game / "maps" / "harrow2r.tga"), formats::ToBytes("red body"));
        QCOMPARE(ReadBytes(game / "maps" / "glass.tga"), formats::ToBytes("glass"));
        // A good edit starts the pages anew.
        QCOMPARE(f.text("Edit16"), QString());
    }

    void whatDoesNotFitIsLeftEmptyAndNamed()
    {
        WindowFixture& f = *m_window;
        const PackageFolder package;
        // Two problems: a manufacturer by a name the game does not list, and a common texture that
        // is never written.
        const QString path = package.json({
            {QStringLiteral("manufacturer"), QStringLiteral("Nowhere Motors")},
            {QStringLiteral("commonTextures"), QJsonArray{QStringLiteral("glass.tga"), QStringLiteral("gone.bmp")}},
        });
        OpenFromMenu(f, path);

        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(MessageOf(box).contains(QStringLiteral("\"Nowhere Motors\"")), qPrintable(MessageOf(box)));
        // The missing texture is named by its full path in the package's folder.
        QVERIFY2(MessageOf(box).contains(QFileInfo(path).absolutePath() + QStringLiteral("/gone.bmp")),
                 qPrintable(MessageOf(box)));
        // One line break means exactly two lines.
        QCOMPARE(box.informativeText.count(QLatin1Char('\n')), 1); // the two problems, and nothing else

        // The rest is filled; the manufacturer is left without a choice, the common textures keep
        // the file that exists.
        QCOMPARE(f.text("Edit16"), QString::fromUtf8("Harrow Spécial"));
        // Only the manufacturer is left without a choice; the vehicle still shows index 2.
        QCOMPARE(Chosen(f, "ComboBox1"), -1);
        QCOMPARE(Chosen(f, "ComboBox3"), 2);
        // Only glass.tga, which exists, stays in the common textures.
        QCOMPARE(f.find<FileBox>("Edit15")->paths().size(), 1);
        QVERIFY(f.find<FileBox>("Edit14")->path().endsWith(QStringLiteral("harrow2_x.4ds")));
    }

    // A manufacturer, vehicle or car the game lacks is not replaced by the list's first entry: the
    // list shows no choice, says what the package asked for, and the wizard waits for the player.
    void whatTheGameLacksIsLeftWithoutAChoice_data()
    {
        // Each row asks for something the game lacks and says where the wizard shows it; "instead"
        // is removed so the asked key is the package's only source.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("asked");
        QTest::addColumn<QString>("instead"); // the package's own file that the key replaces
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("radio"); // the choice the list belongs to, or empty
        QTest::addColumn<QString>("shows"); // the list's placeholder
        QTest::addColumn<QString>("said");  // the start of the list's tip
        QTest::addColumn<QString>("waits"); // what the greyed button says
        // The rows are a local table of C strings turned into test rows by the loop below.
        const struct {
            const char* row;
            const char* key;
            QVariant asked;
            const char* instead;
            const char* list;
            const char* radio;
            const char* shows;
            const char* said;
            const char* waits;
        } rows[] = {
            {"manufacturer 40", "manufacturer", 40, "", "ComboBox1", "", "(not in this game)",
             "The package asks for manufacturer 40; this game has 12.", "Choose a manufacturer."},
            {"a manufacturer by a name not listed", "manufacturer", QStringLiteral("Nowhere Motors"), "", "ComboBox1",
             "", "(not in this game)",
             "The package asks for the manufacturer \"Nowhere Motors\", which this game does not list.",
             "Choose a manufacturer."},
            {"vehicle 99", "propertiesOf", 99, "", "ComboBox3", "", "(not in this game)",
             "The package asks for vehicle 99; this game has ", "Choose the vehicle whose properties the car uses."},
            {"the explosion model of car 99", "explosionModelOf", 99, "explosionModel", "ComboBox4", "RadioButton2",
             "(not in this game)", "The package asks for car 99; this game has ",
             "Choose the car whose explosion model the car uses."},
            {"the picture of a car not listed", "previewOf", QStringLiteral("No Such Car"), "preview", "ComboBox5",
             "RadioButton4", "(not in this game)",
             "The package asks for the car \"No Such Car\", which this game does not list.",
             "Choose the car whose preview picture the car takes."},
            {"the picture of a car without one in maps", "previewOf", 4, "preview", "ComboBox5", "RadioButton4",
             "(no picture in maps)", "The package asks for the preview picture of the car \"",
             "Choose the car whose preview picture the car takes."},
            {"the shadow of car 0", "shadowModelOf", 0, "", "ComboBox8", "", "(not in this game)",
             "The package asks for car 0; this game has ", "Choose the car whose shadow model the car uses."},
        };
        for (const auto& r : rows) {
            // Each C string goes through fromUtf8, and the asked value stays a QVariant so numbers
            // and names are both tried.
            QTest::newRow(r.row) << QString::fromUtf8(r.key) << r.asked << QString::fromUtf8(r.instead)
                                 << QString::fromUtf8(r.list) << QString::fromUtf8(r.radio)
                                 << QString::fromUtf8(r.shows) << QString::fromUtf8(r.said)
                                 << QString::fromUtf8(r.waits);
        }
    }
    void whatTheGameLacksIsLeftWithoutAChoice()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, asked);
        QFETCH(QString, instead);
        QFETCH(QString, list);
        QFETCH(QString, radio);
        QFETCH(QString, shows);
        QFETCH(QString, said);
        QFETCH(QString, waits);
        WindowFixture& f = *m_window;
        const PackageFolder package;
        // fromVariant turns an int into a JSON number and a string into a JSON string, so a key
        // can ask by index or by name.
        QJsonObject changes{{key, QJsonValue::fromVariant(asked)}};
        // Removing the package's own file means the wizard must take the other car's file, e.g.
        // explosionModelOf 99 with no explosionModel.
        if (!instead.isEmpty())
            changes.insert(instead, QJsonValue::Null);
        OpenFromMenu(f, package.json(changes));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Warning);

        auto* box = f.find<QComboBox>(qPrintable(list));
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->placeholderText(), shows);
        QVERIFY2(box->toolTip().startsWith(said), qPrintable(box->toolTip()));
        // The list's radio button is checked and the list enabled, so the missing choice is the
        // one that counts.
        if (!radio.isEmpty()) {
            QVERIFY(f.find<QRadioButton>(qPrintable(radio))->isChecked());
            QVERIFY(box->isEnabled());
        }

        // The button of the list's page is greyed and says why, as does the line beside it.
        const bool page1 = list == QLatin1String("ComboBox1") || list == QLatin1String("ComboBox3");
        if (!page1) {
            f.click("Button22");
            f.click("Button19");
        }
        auto* button = f.find<QPushButton>(page1 ? "Button22" : "Button17");
        auto* line = f.find<QLabel>("AddCarProblem");
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), waits);
        QCOMPARE(line->text(), waits);
        QVERIFY(line->isVisible());

        // Chosen, the list says nothing more and the car can be added. (A car without a picture in
        // maps/ has none to give: its entry cannot be chosen.)
        int entry = box->count() - 1;
        while (!(box->model()->flags(box->model()->index(entry, 0)) & Qt::ItemIsEnabled))
            --entry;
        // Choosing an entry clears the tip, the placeholder and the problem line, and enables the
        // button.
        box->setCurrentIndex(entry);
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolTip(), QString());
        QCOMPARE(box->toolTip(), QString());
        QCOMPARE(box->placeholderText(), QString());
        QVERIFY(!line->isVisible());
        // On the first page the test still has to reach the last page before adding.
        if (page1) {
            f.click("Button22");
            f.click("Button19");
        }
        f.click("Button17");
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[1].icon, QMessageBox::Information);
        // For the manufacturer the last entry was chosen, and the added car's message names it.
        if (list == QLatin1String("ComboBox1")) {
            const auto* tables = f.window->tables();
            QVERIFY2(f.dialogs.messages[1].text.contains(QString::fromStdString(tables->manufacturerItems.back())),
                     qPrintable(f.dialogs.messages[1].text));
        }
    }

    void whatThePackageAskedForIsSaidInEveryLanguage()
    {
        WindowFixture& f = *m_window;
        // The window is made active so that where the keyboard focus lands can be checked.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const PackageFolder package;
        OpenFromMenu(f, package.json({{QStringLiteral("manufacturer"), 40}}));
        // The keyboard is back in the wizard, in its first field.
        QCOMPARE(QApplication::focusWidget(), f.find<QWidget>("Edit16"));
        auto* box = f.find<QComboBox>("ComboBox1");
        const Texts said{"Das Paket verlangt Hersteller 40; dieses Spiel hat 12.",
                         "The package asks for manufacturer 40; this game has 12.",
                         "Le paquet demande le constructeur 40 ; ce jeu en a 12."};
        const Texts waits{"Wählen Sie einen Hersteller.", "Choose a manufacturer.", "Choisissez un constructeur."};
        const Texts shows{"(fehlt in diesem Spiel)", "(not in this game)", "(absent de ce jeu)"};
        // English comes last, so the checks after the loop read English text.
        for (const Lang lang : {Lang::German, Lang::French, Lang::English}) {
            // The language radio item's name is built from the number LanguageItem gives for each
            // language.
            f.click(qPrintable(QStringLiteral("RadioGroup1Item%1").arg(velmaro::test_support::LanguageItem(lang))));
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->placeholderText(), shows.in(lang));
            QCOMPARE(box->toolTip(), said.in(lang));
            QCOMPARE(f.find<QPushButton>("Button22")->toolTip(), waits.in(lang));
            QCOMPARE(f.find<QLabel>("AddCarProblem")->text(), waits.in(lang));
        }
        // The pages come back after an edit that failed and a load of the tables: the list is still
        // without a choice, not at the load's first entry.
        {
            // Holding the tables' lock file makes the edit below fail; the lock is let go at the
            // closing brace.
            QLockFile editor(QString::fromStdString(f.folder.table(velmaro::operations::kLockName).string()));
            QVERIFY(editor.tryLock(0));
            // An edit elsewhere in the window, which fails on the held lock and reloads the
            // tables, so the pages are shown again.
            f.click("SpeedButton3");
            QTest::keyClicks(f.find<QLineEdit>("Edit1"), QStringLiteral("Quenby"));
            f.click("Button1");
        }
        // The failure is Critical, and the wizard keeps the package's name and its missing choice
        // in place of the load's first entry.
        QCOMPARE(f.dialogs.messages.last().icon, QMessageBox::Critical);
        QCOMPARE(f.text("Edit16"), QString::fromUtf8("Harrow Spécial"));
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->toolTip(), said.in(Lang::English));
        QVERIFY(!f.find<QPushButton>("Button22")->isEnabled());
    }

    // A file that starts like a zip but is not one, and JSON cut short; the ending picks how the
    // file is read.
    void aPackageThatCannotBeReadChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("ending");
        QTest::newRow("a broken zip") << QByteArray("PK\x03\x04 not really an archive") << QStringLiteral(".zip");
        QTest::newRow("not JSON") << QByteArray("{\"name\": ") << QStringLiteral(".json");
    }
    void aPackageThatCannotBeReadChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, ending);
        WindowFixture& f = *m_window;
        QTest::keyClicks(f.find<QLineEdit>("Edit16"), QStringLiteral("Falcon"));
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken") + ending);
        // The broken bytes are written as they are into a temporary folder.
        WriteBytes(fs::path(path.toStdString()), formats::Bytes(content.begin(), content.end()));

        OpenFromMenu(f, path);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Critical);
        QVERIFY(f.dialogs.messages[0].text.contains(QDir::toNativeSeparators(path)));
        QVERIFY(!f.dialogs.messages[0].informativeText.isEmpty());
        QVERIFY(f.dialogs.questions.isEmpty());
        // A typed name stays and no question is asked, as the package is never read far enough to
        // fill anything.
        QCOMPARE(f.text("Edit16"), QStringLiteral("Falcon"));
        QCOMPARE(f.text("Edit18"), QString());
    }

    void whatThePlayerTypedIsReplacedOnlyWhenTheyAgree()
    {
        WindowFixture& f = *m_window;
        const PackageFolder package;
        QTest::keyClicks(f.find<QLineEdit>("Edit16"), QStringLiteral("Falcon"));
        OpenFromMenu(f, package.json());
        // No answer is queued, so replacing is refused and the typed name stays.
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.text("Edit16"), QStringLiteral("Falcon"));

        f.dialogs.answers.enqueue(true);
        // The same package again, now with a yes queued, replaces the typed name.
        OpenFromMenu(f, package.json());
        QCOMPARE(f.dialogs.questions.size(), 2);
        QCOMPARE(f.text("Edit16"), QString::fromUtf8("Harrow Spécial"));
    }

    void onlyOneLocalPackageFileIsTakenFromADrop()
    {
        WindowFixture& f = *m_window;
        const PackageFolder package;
        const QString json = package.json();
        // Two files at once, a remote URL, and a local file that is no package are all refused,
        // and none of them fills the wizard.
        QVERIFY(!f.drop({QUrl::fromLocalFile(json), QUrl::fromLocalFile(json)}));
        QVERIFY(!f.drop({QUrl(QStringLiteral("https://example.org/harrow.zip"))}));
        QVERIFY(!f.drop({QUrl::fromLocalFile(package.root().string().c_str() + QStringLiteral("/harrow/glass.tga"))}));
        QCOMPARE(f.text("Edit16"), QString());

        // Before a load there is no wizard to fill.
        f.window->findChild<QLineEdit*>(QStringLiteral("AdvDirectoryEdit1"))->setText(QStringLiteral("/nowhere"));
        QVERIFY(!f.find<QAction>(velmaro::app::controls::main_window::kInstallCarPackageAction)->isEnabled());
        QVERIFY(!f.drop({QUrl::fromLocalFile(json)}));
    }

    void anArchivesFilesStayWhileThePagesNameThem()
    {
        WindowFixture& f = *m_window;
        const PackageFolder package;
        OpenFromMenu(f, package.zip());
        // An archive is unpacked into a folder of its own, outside the package's temporary root,
        // and the wizard names the files there.
        const QString unpacked = QFileInfo(f.find<FileBox>("Edit14")->path()).absolutePath();
        QVERIFY(!unpacked.startsWith(QString::fromStdString(package.root().string())));
        QVERIFY(QFileInfo::exists(unpacked));

        // A failed edit keeps the pages, and so the files they name.
        const QString model = f.find<FileBox>("Edit4")->path();
        f.click("Button22");
        f.click("Button19");
        f.settlePreviews();
        QVERIFY(QFile::remove(model));
        f.click("Button17");
        QCOMPARE(f.dialogs.messages.last().icon, QMessageBox::Critical);
        // The failure keeps the pages, and with them the unpacked folder.
        QCOMPARE(QFileInfo(f.find<FileBox>("Edit14")->path()).absolutePath(), unpacked);
        QVERIFY(QFileInfo::exists(f.find<FileBox>("Edit14")->path()));

        // Filled from another package, the pages no longer name them: they go.
        f.dialogs.answers.enqueue(true);
        OpenFromMenu(f, package.json());
        QVERIFY(!QFileInfo::exists(unpacked));

        // A load empties the pages, and the archive's folder goes with them.
        f.dialogs.answers.enqueue(true);
        OpenFromMenu(f, package.zip());
        const QString again = QFileInfo(f.find<FileBox>("Edit14")->path()).absolutePath();
        QVERIFY(QFileInfo::exists(again));
        // A third yes answers the load's question about losing the pages; the load empties them
        // and removes the second unpacked folder.
        f.dialogs.answers.enqueue(true); // lose what the pages hold
        f.load();
        QVERIFY(!QFileInfo::exists(again));
    }

    void aPackagesOwnVehicleRecordIsOfferedAndCarriedToAddCar()
    {
        // The wizard alone, on the sample tables, with a request as a package brings it.
        velmaro::test_support::ScriptedDialogs dialogs;
        const velmaro::game::GameTables tables = m_window->folder.loaded();
        velmaro::app::AddCarPage page(dialogs, {});
        // One picture name per car, so the list of pictures is as long as tables.cars.
        page.fillLists(tables, std::vector<QString>(tables.cars.size(), QStringLiteral("car.bmp")));
        page.enableInputs();
        const PackageFolder files;
        files.json();
        const auto file = [&](const char* name) {
            return QString::fromStdString((files.root() / "harrow" / name).string());
        };
        velmaro::operations::AddCarRequest request;
        request.carName = "Harrow";
        request.modelName = "harrow2";
        // 1600 bytes of 7: a vehicle record the package brings itself, which the listed vehicles
        // do not hold.
        request.vehicleRecord = formats::Bytes(1600, 7);
        request.keepRecordProperties = true;
        request.colours = {{"Black", file("harrow2_black.4ds"), {file("glass.tga")}}};
        request.explosionModelFile = file("harrow2_x.4ds");
        // fillFromPackage returns the problems it found; none is expected for this request.
        QVERIFY(page.fillFromPackage(request, nullptr, tables.codePage).isEmpty());

        auto* vehicles = page.findChild<QComboBox*>(QStringLiteral("ComboBox3"));
        // The package's own record is one more entry at the end of the vehicle list, and it is
        // chosen.
        QCOMPARE(vehicles->count(), static_cast<int>(tables.vehicles.size()) + 1);
        QCOMPARE(vehicles->currentIndex(), vehicles->count() - 1);
        QCOMPARE(vehicles->currentText(), QStringLiteral("(the package's own)"));

        // Catches each request the page sends, so the test can read what Add car would install.
        QList<velmaro::operations::AddCarRequest> requested;
        QObject::connect(&page, &velmaro::app::AddCarPage::addCarRequested,
                         [&](const velmaro::operations::AddCarRequest& sent, const QString&, const QString&) {
                             requested.append(sent);
                         });
        const auto press = [&](const char* name) { page.findChild<QPushButton*>(QLatin1String(name))->click(); };
        press("Button22");
        press("Button19");
        press("Button17");
        QCOMPARE(requested.size(), 1);
        auto sent = requested.takeFirst();
        QVERIFY(sent.vehicleRecord == request.vehicleRecord);
        // The record travels on, but with keepRecordProperties false, so the wizard's own settings
        // are written into it.
        QVERIFY(!sent.keepRecordProperties); // the wizard's drive, steering, ... go into it

        // Another vehicle chosen: the listed one's properties, not the record.
        vehicles->setCurrentIndex(1);
        press("Button17");
        QCOMPARE(requested.size(), 1);
        sent = requested.takeFirst();
        QVERIFY(sent.vehicleRecord.empty());
        QCOMPARE(sent.propertiesOf, std::size_t{1});

        // Emptied, the wizard offers the listed vehicles only.
        page.resetInputs();
        QCOMPARE(vehicles->count(), static_cast<int>(tables.vehicles.size()));
    }

private:
    std::unique_ptr<WindowFixture> m_window;
};

VELMARO_GUI_TEST(CarPackagesTest);
#include "test_car_packages.moc"
