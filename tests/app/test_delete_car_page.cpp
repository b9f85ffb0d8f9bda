// The delete-car page: finding a car by number or name, the direction kept across the number
// search, the selected car's picture and files, and deleting a car end to end on a sample game
// folder.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/widgets/picture_thumbnail.h"
#include "app/widgets/control_names.h"

#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/vehicles.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <filesystem>
#include <fstream>

using velmaro::test_support::ReadBytes;
using velmaro::test_support::WindowFixture;
namespace fs = std::filesystem;
namespace formats = velmaro::formats;

namespace {

// Gives the top row of the first selected range, or -1 when nothing is selected; row n - 1 holds
// car n, so the tests compare against car - 1.
int SelectedRow(const QTableWidget* grid)
{
    const auto ranges = grid->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

// Sets the text and then clicks Button28, so one call is one search step that starts from whatever
// row is selected at that moment.
void Search(const WindowFixture& f, const QString& text)
{
    auto* edit = f.find<QLineEdit>("Edit32");
    edit->setText(text);
    f.click("Button28");
}

// Walks the folder and its subfolders, collecting bare file names rather than paths. A name counts
// only if it is strictly longer than the suffix and ends with it, so a file named just ".bak" is
// skipped. The same name in two subfolders appears twice. Sorting makes the result independent of
// the order in which directory entries come back.
QStringList FilesEndingIn(const fs::path& folder, const std::string& suffix)
{
    QStringList names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.append(QString::fromStdString(name));
    }
    names.sort();
    return names;
}

// Both the expected thumbnail and the placeholder are built at this size, so they compare pixel
// for pixel with what the page's label holds.
const QSize kPictureSize(128, 80);

// The placeholder the page draws in place of a picture, with the given text in it, as an image
// that can be compared with ShownPicture.
QImage PlaceholderSaying(const QString& text)
{
    return velmaro::app::PictureThumbnail::placeholder(kPictureSize, text).toImage();
}

// The row texts in list order; the tests compare whole lists, so the order the page lists the
// files in matters.
QStringList ListedFiles(const WindowFixture& f)
{
    QStringList files;
    const auto* list = f.find<QListWidget>(velmaro::app::controls::delete_car::kCarFileList);
    for (int row = 0; row < list->count(); ++row)
        files.append(list->item(row)->text());
    return files;
}

// Callers poll this with QTRY_COMPARE, which retries until the label's pixmap matches or the
// timeout runs out.
QImage ShownPicture(const WindowFixture& f)
{
    return f.find<QLabel>(velmaro::app::controls::delete_car::kCarPicture)->pixmap().toImage();
}

} // namespace

// Each slot gets a freshly loaded window with the delete-car page open. The search text, the
// direction, the check boxes and the folder on disk therefore start the same for every test.
class DeleteCarPageTest : public QObject {
    Q_OBJECT
private slots:
    // The page has to be opened with SpeedButton2 before StringGrid1 is looked up and cached for
    // the test body.
    void init()
    {
        m_window = velmaro::test_support::LoadedWindow();
        m_window->click("SpeedButton2");
        m_grid = m_window->find<QTableWidget>("StringGrid1");
    }
    // Destroying the fixture here keeps one test's window, dialog queues and folder changes out of
    // the next test.
    void cleanup() { m_window.reset(); }

    void theSelectedCarsPictureAndFilesAreShown()
    {
        WindowFixture& f = *m_window;
        const fs::path maps = f.folder.root() / "maps";
        for (const std::size_t car : {1U, 2U}) {
            // Row car - 1 holds the car. The picture name "car0N.bmp" is only right for
            // single-digit car numbers such as these two.
            m_grid->selectRow(static_cast<int>(car) - 1);
            const QString picture = QString::fromStdString((maps / ("car0" + std::to_string(car) + ".bmp")).string());
            const QImage expected = velmaro::app::PictureThumbnail::fromFile(picture, kPictureSize).toImage();
            QTRY_COMPARE(ShownPicture(f), expected);
            // Guards against a vacuous pass: the real picture must differ from the "No picture"
            // placeholder, or the comparison above would prove nothing.
            QVERIFY(expected != PlaceholderSaying(QStringLiteral("No picture")));
            QCOMPARE(expected.size(), kPictureSize); // the 64 x 40 sample picture, twice its size

            const QString model = QString::fromStdString(velmaro::sample::SampleModelName(car));
            // The exact order is checked: the two model files, then the car's picture, then the
            // shared and per-model textures.
            QCOMPARE(ListedFiles(f),
                     (QStringList{QStringLiteral("models/") + model + QStringLiteral("00.4ds"),
                                  QStringLiteral("models/") + model + QStringLiteral("10.4ds"),
                                  QStringLiteral("maps/car0%1.bmp").arg(car), QStringLiteral("maps/vlx_chrome.bmp"),
                                  QStringLiteral("maps/%1a.bmp").arg(model), QStringLiteral("maps/vlx_glass.tga")}));
        }
    }

    // Car 4 has no picture in maps/, as every fourth sample car; car 2's is damaged.
    void aMissingOrDamagedPictureShowsThePlaceholder_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<QString>("text");
        QTest::newRow("no picture") << 4 << QStringLiteral("No picture");
        QTest::newRow("damaged") << 2 << QStringLiteral("Cannot read this picture");
    }
    void aMissingOrDamagedPictureShowsThePlaceholder()
    {
        QFETCH(int, car);
        QFETCH(QString, text);
        WindowFixture& f = *m_window;
        // Every data row overwrites car02.bmp with a few bytes, so the file exists but cannot be
        // read as a picture. For the car 4 row this changes nothing, because car 4 has no picture
        // at all.
        std::ofstream(f.folder.root() / "maps" / "car02.bmp", std::ios::binary | std::ios::trunc) << "BM cut short";

        m_grid->selectRow(car - 1);
        QTRY_COMPARE(ShownPicture(f), PlaceholderSaying(text));
        const QString model = QString::fromStdString(velmaro::sample::SampleModelName(static_cast<std::size_t>(car)));
        QVERIFY(ListedFiles(f).contains(QStringLiteral("models/") + model + QStringLiteral("00.4ds")));
        // A damaged picture still exists and is listed as one of the car's files, but a missing
        // one is not, so the result equals car == 2.
        QCOMPARE(ListedFiles(f).contains(QStringLiteral("maps/car0%1.bmp").arg(car)), car == 2);
    }

    // The files are listed once per load: a picture removed since shows only after the next load.
    void aLoadListsTheFilesAnew()
    {
        WindowFixture& f = *m_window;
        // Waiting for car 1's real picture first means the placeholder seen later comes from the
        // reload and not from a picture still on its way.
        QTRY_VERIFY(ShownPicture(f) != PlaceholderSaying(QStringLiteral("No picture")));
        fs::remove(f.folder.root() / "maps" / "car01.bmp");
        // After the reload the page has to be opened again; the selection is back on the first
        // car.
        f.load();
        f.click("SpeedButton2");
        QCOMPARE(SelectedRow(m_grid), 0);
        QTRY_COMPARE(ShownPicture(f), PlaceholderSaying(QStringLiteral("No picture")));
        // The file list was built anew by this load, so the removed picture is gone from it.
        QVERIFY(!ListedFiles(f).contains(QStringLiteral("maps/car01.bmp")));
    }

    void theNumberSearchSelectsOnlyTheExactNumber()
    {
        WindowFixture& f = *m_window;
        // RadioButton5 switches to the number search; "7" selects row 6, car 7.
        f.click("RadioButton5");
        Search(f, "7");
        QCOMPARE(SelectedRow(m_grid), 6);
        // None of these is exactly a car number of the sample: a leading zero, spaces, 13 past the
        // twelve cars, and a name. Each leaves the selection on row 6.
        for (const char* nothing : {"07", " 7", "7 ", "13", "Harrow"}) {
            Search(f, QString::fromLatin1(nothing));
            QVERIFY2(SelectedRow(m_grid) == 6, nothing);
        }
        // A failed number search moves nothing and opens no message box.
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void theNameSearchStepsFromMatchToMatchAndGoesRound()
    {
        WindowFixture& f = *m_window;
        // The rows below the selected first one whose names hold the text, whatever its case.
        QStringList names;
        // Column 2 holds the car names.
        for (int row = 0; row < m_grid->rowCount(); ++row)
            names.append(m_grid->item(row, 2)->text());
        const QString text = QStringLiteral("ER");
        QList<int> matches;
        // The scan starts at row 1 because after the load row 0 is selected and a downward search
        // starts below it.
        for (int row = 1; row < names.size(); ++row) {
            if (names[row].contains(text, Qt::CaseInsensitive))
                matches.append(row);
        }
        // The wrap checks further down need at least two matches, and a first row that does not
        // match, so that the wrap lands on matches.first() and not on row 0.
        QVERIFY2(matches.size() >= 2, "the sample needs two names with the text");
        QVERIFY(!names[0].contains(text, Qt::CaseInsensitive));

        // Going down, each search steps to the next matching row in order.
        for (const int expected : matches) {
            Search(f, text);
            QCOMPARE(SelectedRow(m_grid), expected);
        }
        // Past the last match the search goes on from the first car, and going up past the first
        // match from the last car.
        Search(f, text);
        // From the last match, going down wraps to the first matching row. Row 0 does not match,
        // so that row is matches.first().
        QCOMPARE(SelectedRow(m_grid), matches.first());
        f.click("RadioButton7"); // up
        Search(f, text);
        // From the first match, going up wraps to the last match, and the next search steps back
        // to the match before it.
        QCOMPARE(SelectedRow(m_grid), matches.last());
        Search(f, text);
        QCOMPARE(SelectedRow(m_grid), matches[matches.size() - 2]);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void enterInTheSearchTextSearchesAsFindDoes()
    {
        WindowFixture& f = *m_window;
        auto* edit = f.find<QLineEdit>("Edit32");
        // The last row's name is found going down from row 0. Enter is sent with Key_Return here
        // and with the keypad's Key_Enter in the number search below, so both keys are covered.
        const QString last = m_grid->item(m_grid->rowCount() - 1, 2)->text();
        edit->setText(last);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(SelectedRow(m_grid), m_grid->rowCount() - 1);

        f.click("RadioButton5");
        edit->setText(QStringLiteral("2"));
        QTest::keyClick(edit, Qt::Key_Enter);
        // The number search for "2" lands on row 1, car 2.
        QCOMPARE(SelectedRow(m_grid), 1);
    }

    void theSearchHandsTheKeyboardBackToTheSearchText()
    {
        WindowFixture& f = *m_window;
        // The focus checks only mean something in an active window, so the test waits until the
        // window system has activated it.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto* edit = f.find<QLineEdit>("Edit32");
        // An empty search only puts the caret into the search text.
        m_grid->setFocus();
        // With an empty search text the click moves the caret into the search text and leaves the
        // selection on row 0.
        f.click("Button28");
        QVERIFY(edit->hasFocus());
        QCOMPARE(SelectedRow(m_grid), 0);
        // After a find and after choosing a direction the caret is back at the end of the text.
        edit->setText(QStringLiteral("e"));
        f.click("Button28");
        QVERIFY(edit->hasFocus());
        // The cursor position 1 is the length of "e", so the caret sits at the end of the text.
        QCOMPARE(edit->cursorPosition(), 1);
        m_grid->setFocus();
        // Choosing a direction also hands the focus back to the search text, even when the grid
        // had it.
        f.click("RadioButton7");
        QVERIFY(edit->hasFocus());
    }

    void theDirectionComesBackAfterTheNumberSearch()
    {
        WindowFixture& f = *m_window;
        auto* up = f.find<QRadioButton>("RadioButton7");
        auto* down = f.find<QRadioButton>("RadioButton8");
        // Up is chosen first so that there is something for the number search to hide and later
        // bring back.
        f.click("RadioButton7");
        f.click("RadioButton5");
        QVERIFY(!up->isChecked() && !down->isChecked());
        QVERIFY(!up->isEnabled() && !down->isEnabled());
        // Clicking "Number" again, with the direction buttons disabled, forgets nothing.
        f.click("RadioButton5");
        f.click("RadioButton6");
        QVERIFY(up->isEnabled() && down->isEnabled());
        QVERIFY(up->isChecked());
        QVERIFY(!down->isChecked());

        // A load always ends with the name search going down; the memory outlives it.
        f.load();
        QVERIFY(down->isChecked());
        f.click("RadioButton5");
        f.click("RadioButton6");
        QVERIFY(down->isChecked());
    }

    // The middle car has a next car that takes its number. The last car has none, so the selection
    // falls back to the new last car. Backups are switched on in one row and off in the other.
    void deletingACarTakesItOutOfEveryTable_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<bool>("backups");
        QTest::newRow("car 3 of 12, with backups") << 3 << true;
        QTest::newRow("the last car, without backups") << 12 << false;
    }
    void deletingACarTakesItOutOfEveryTable()
    {
        QFETCH(int, car);
        QFETCH(bool, backups);
        WindowFixture& f = *m_window;
        // These are the tables as loaded before the delete; the text database's bytes are kept for
        // a byte-for-byte check afterwards.
        const auto before = f.folder.loaded();
        const auto textDbBefore = ReadBytes(f.folder.table(f.folder.textDbName()));

        f.click("RadioButton5");
        Search(f, QString::number(car));
        QCOMPARE(SelectedRow(m_grid), car - 1);
        auto* checkBox2 = f.find<QCheckBox>("CheckBox2");
        // CheckBox2 is clicked only when its state differs from the wanted one, because a click
        // toggles it.
        if (checkBox2->isChecked() != backups)
            f.click("CheckBox2");

        // While the box is open the window shows the list without the car, the car that took its
        // place selected, and no input the user could reach.
        QStringList numbersDuringBox;
        // -2 differs from SelectedRow's -1, so if the box never opens, the check on
        // selectedDuringBox fails.
        int selectedDuringBox = -2;
        bool usableDuringBox = true;
        // The hook runs while the success box is showing. It records the grid's numbers, its
        // selection and whether any input could be reached at that moment.
        f.dialogs.onMessage = [&](const auto&) {
            for (int row = 0; row < m_grid->rowCount(); ++row)
                numbersDuringBox.append(m_grid->item(row, 0)->text());
            selectedDuringBox = SelectedRow(m_grid);
            usableDuringBox = f.inputsUsable();
        };
        // This queues Yes as the answer to the delete question.
        f.dialogs.answers.enqueue(true);
        f.click("Button25");

        // Asked first, naming the car.
        const QString name = QString::fromStdString(before.cars[static_cast<std::size_t>(car - 1)]);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].icon, QMessageBox::Question);
        QCOMPARE(f.dialogs.questions[0].caption, QStringLiteral("Delete car?"));
        QCOMPARE(f.dialogs.questions[0].text,
                 QStringLiteral("Do you want to delete car %1, \"%2\", from the game?").arg(car).arg(name));
        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.caption, QStringLiteral("Car removed successfully"));
        QCOMPARE(box.text, QStringLiteral("The car \"%1\" was removed successfully.").arg(name));
        QStringList expectedNumbers;
        // The remaining cars are numbered 1 to N - 1 with no gap where the deleted car was.
        for (int n = 1; n < static_cast<int>(before.cars.size()); ++n)
            expectedNumbers.append(QString::number(n));
        QCOMPARE(numbersDuringBox, expectedNumbers);
        // For car 3 of 12, min(3, 11) - 1 = 2, the row of the car that moved into number 3. For
        // car 12, min(12, 11) - 1 = 10, the new last row.
        QCOMPARE(selectedDuringBox, std::min(car, static_cast<int>(before.cars.size()) - 1) - 1);
        QVERIFY(!usableDuringBox);

        // On disk, read with the table readers.
        std::vector<std::string> expectedCars = before.cars;
        // The expected list is the loaded one with the deleted car's entry erased at index car -
        // 1.
        expectedCars.erase(expectedCars.begin() + (car - 1));
        const auto index = formats::ReadCarIndex(ReadBytes(f.folder.table("carindex.def")));
        QVERIFY(index.displayNames == expectedCars);
        const auto cyclopedia = formats::ReadCarCyclopedia(ReadBytes(f.folder.table("carcyclopedia.def")));
        QVERIFY(cyclopedia.displayNames == expectedCars);
        const auto vehicles = formats::ReadVehicleNames(ReadBytes(f.folder.table("vehicles.bin")));
        QCOMPARE(vehicles.records.size(), before.vehicles.size() - 1);
        // The text database has to come through the delete byte for byte unchanged.
        QVERIFY(ReadBytes(f.folder.table(f.folder.textDbName())) == textDbBefore);
        QCOMPARE(FilesEndingIn(f.folder.root(), ".vlx"), QStringList());
        // Exactly four backup files appear when backups are on, and none when they are off.
        QCOMPARE(FilesEndingIn(f.folder.root(), ".bak").size(), backups ? 4 : 0);

        // Reloaded: the window shows the tables as they are now, the car that took the deleted
        // one's number (or the new last car) selected, the number search as it was.
        QVERIFY(f.window->tables()->cars == expectedCars);
        QCOMPARE(m_grid->rowCount(), static_cast<int>(expectedCars.size()));
        // This is the same rule as during the box, applied to the shrunken list. Car 3 leaves row
        // 2 selected; car 12 leaves 11 cars and row 10 selected.
        QCOMPARE(SelectedRow(m_grid), std::min(car, static_cast<int>(expectedCars.size())) - 1);
        QVERIFY(f.find<QRadioButton>("RadioButton5")->isChecked());
        // The number search and its text survive the reload, so the text is still the deleted
        // car's number.
        QCOMPARE(f.find<QLineEdit>("Edit32")->text(), QString::number(car));
        QVERIFY(f.inputsUsable());
    }

    void theCarsUnusedTexturesGoOnlyWhenThePlayerAsks_data()
    {
        QTest::addColumn<bool>("checked");
        // In the damaged row, another car's model is made unreadable, so the page cannot tell
        // whether that car uses car 3's texture.
        QTest::addColumn<bool>("damagedModel"); // another car's model that cannot be read
        QTest::newRow("unchecked") << false << false;
        QTest::newRow("checked") << true << false;
        QTest::newRow("checked, another car's model damaged") << true << true;
    }
    void theCarsUnusedTexturesGoOnlyWhenThePlayerAsks()
    {
        QFETCH(bool, checked);
        QFETCH(bool, damagedModel);
        WindowFixture& f = *m_window;
        const fs::path maps = f.folder.root() / "maps";
        if (damagedModel)
            velmaro::test_support::WriteBytes(f.folder.root() / "models" / "vlx_car0900.4ds",
                                              formats::ToBytes("not a model"));
        auto* box = f.find<QCheckBox>(velmaro::app::controls::delete_car::kRemoveUnusedTexturesCheckBox);
        // The box starts enabled and unticked, so a texture removal happens only after an explicit
        // click.
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked());
        if (checked)
            f.click(velmaro::app::controls::delete_car::kRemoveUnusedTexturesCheckBox);

        f.click("RadioButton5");
        Search(f, "3");
        f.dialogs.answers.enqueue(true);
        f.click("Button25");

        QCOMPARE(f.dialogs.questions.size(), 1);
        // The question gets informative text only when removing textures was ticked.
        QCOMPARE(f.dialogs.questions[0].informativeText.isEmpty(), !checked);
        // Car 3's own texture goes when asked for and nothing stands against it; the textures
        // every car's models name stay.
        QCOMPARE(fs::exists(maps / "vlx_car03a.bmp"), !checked || damagedModel);
        QVERIFY(fs::exists(maps / "vlx_chrome.bmp"));
        QVERIFY(fs::exists(maps / "vlx_glass.tga"));
        QCOMPARE(FilesEndingIn(f.folder.root(), ".vlx"), QStringList());
        // With the damaged model, a second message follows the success box and names the file that
        // could not be read.
        QCOMPARE(f.dialogs.messages.size(), damagedModel ? 2 : 1);
        QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Car removed successfully"));
        if (damagedModel) {
            QCOMPARE(f.dialogs.messages[1].icon, QMessageBox::Information);
            QVERIFY2(f.dialogs.messages[1].text.contains(QLatin1String("vlx_car0900.4ds")),
                     qPrintable(f.dialogs.messages[1].text));
        }
        // The reload after the edit takes the choice back: it was for this car.
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());
    }

    // A car saved as a package: where the player chose, as a .zip, with what it could not carry
    // said; a car that cannot travel is refused before the dialog, and nothing is written.
    void aCarIsSavedAsAPackageWhereThePlayerChooses()
    {
        WindowFixture& f = *m_window;
        QTemporaryDir out;
        // The snapshot of the game folder proves at the end that saving a package writes nothing
        // into the game folder.
        const auto gameBefore = velmaro::test_support::Snapshot(f.folder.root());
        f.click("RadioButton5");
        Search(f, "2"); // its second colour's model is in the game's archives only
        f.click(velmaro::app::controls::delete_car::kSaveCarPackageButton);
        // Car 2 is refused before any file dialog opens: there is one warning, and its informative
        // text names the model that cannot be packed.
        QCOMPARE(f.dialogs.fileDialogs.size(), 0);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Warning);
        QVERIFY2(f.dialogs.messages[0].informativeText.contains(QLatin1String("vlx_car0201.4ds")),
                 qPrintable(f.dialogs.messages[0].informativeText));

        Search(f, "3");
        // No file is queued for this dialog, so it ends without a choice and nothing is written.
        // It is the first of the two suggested names counted below.
        f.click(velmaro::app::controls::delete_car::kSaveCarPackageButton); // cancelled
        // The chosen name has no extension; the directory listing below shows that ".zip" is added
        // to it.
        f.dialogs.files.enqueue({out.filePath(QStringLiteral("roadster"))});
        f.click(velmaro::app::controls::delete_car::kSaveCarPackageButton);
        // Both dialogs suggested a name, and the first one is built from car 3's model name.
        QCOMPARE(f.dialogs.suggestedFiles.size(), 2);
        QVERIFY(f.dialogs.suggestedFiles[0].endsWith(QLatin1String("vlx_car03.zip")));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("roadster.zip")});
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[1].icon, QMessageBox::Information);
        QVERIFY(f.dialogs.messages[1].text.contains(QLatin1String("roadster.zip")));
        // The explosion model names a texture the game folder lacks.
        QVERIFY2(f.dialogs.messages[1].informativeText.contains(QLatin1String("VLX_FIRE.BMP")),
                 qPrintable(f.dialogs.messages[1].informativeText));
        // Neither the refusal, the cancelled dialog nor the saved package changed the game folder.
        QCOMPARE(velmaro::test_support::Snapshot(f.folder.root()), gameBefore);
    }

    void aTableChangedSinceTheLoadIsNotTouched()
    {
        WindowFixture& f = *m_window;
        // Another tool rewrote vehicles.bin after the load: a well-formed table, one vehicle more.
        QTemporaryDir other;
        velmaro::sample::SampleGameOptions options;
        options.extraVehicles = 3;
        // A second sample game with extra vehicles is written only to borrow its well-formed
        // vehicles.bin, which is copied over the loaded one.
        velmaro::sample::WriteSampleGame(fs::path(other.path().toStdString()), options);
        velmaro::test_support::WriteBytes(
            f.folder.table("vehicles.bin"),
            velmaro::test_support::ReadBytes(fs::path(other.path().toStdString()) / "tables" / "vehicles.bin"));
        // The snapshot is taken after the rewrite, so only changes made by the delete attempt are
        // compared.
        const auto before = velmaro::test_support::Snapshot(f.folder.root());

        f.dialogs.answers.enqueue(true);
        // No car is chosen first, so the delete targets row 0, the selection left by the load.
        // That is why the expected name comes from row 0.
        f.click("Button25");

        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        const QString name = m_grid->item(0, 2)->text();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.caption, QStringLiteral("Car not removed"));
        QCOMPARE(box.text, QStringLiteral("The car \"%1\" could not be removed.").arg(name));
        QVERIFY2(box.informativeText.contains(QStringLiteral("vehicles.bin")), qPrintable(box.informativeText));
        const auto after = velmaro::test_support::Snapshot(f.folder.root());
        const auto changed = velmaro::test_support::DifferingFiles(before, after);
        // Every file that differs has to be a backup; no table may have been written.
        for (const std::string& file : changed)
            QVERIFY2(file.ends_with(".bak"), file.c_str()); // nothing but backups may appear
        QCOMPARE(FilesEndingIn(f.folder.root(), ".vlx"), QStringList());
        // Reloaded with the new vehicles.
        QCOMPARE(f.window->tables()->vehicles.size(), f.folder.loaded().vehicles.size());
        QVERIFY(f.inputsUsable());
    }

    void noToTheQuestionChangesNothing()
    {
        WindowFixture& f = *m_window;
        Search(f, QStringLiteral("Dunmore"));
        // The name search from row 0 finds "Dunmore" on row 3, car 4.
        QCOMPARE(SelectedRow(m_grid), 3);
        const auto before = velmaro::test_support::Snapshot(f.folder.root());
        const auto carsBefore = f.window->tables()->cars;

        // This queues No as the answer to the delete question.
        f.dialogs.answers.enqueue(false);
        f.click("Button25");

        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].text,
                 QStringLiteral("Do you want to delete car 4, \"Dunmore Six\", from the game?"));
        // Answering No opens no further box and leaves the folder, the tables, the selection and
        // the search text exactly as they were.
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(
            velmaro::test_support::DifferingFiles(before, velmaro::test_support::Snapshot(f.folder.root())).empty());
        QVERIFY(f.window->tables()->cars == carsBefore);
        QCOMPARE(m_grid->rowCount(), static_cast<int>(carsBefore.size()));
        QCOMPARE(SelectedRow(m_grid), 3);
        QCOMPARE(f.find<QLineEdit>("Edit32")->text(), QStringLiteral("Dunmore"));
        QVERIFY(f.inputsUsable());
    }

    void theSearchOutlivesADelete_data()
    {
        QTest::addColumn<bool>("numberSearch");
        QTest::newRow("the name search going up") << false;
        QTest::newRow("the number search, with up remembered for the name search") << true;
    }
    void theSearchOutlivesADelete()
    {
        QFETCH(bool, numberSearch);
        WindowFixture& f = *m_window;
        auto* up = f.find<QRadioButton>("RadioButton7");
        // The name search finds "Garrick" on row 6, car 7. Up is chosen after it, and in the
        // second data row the number search then selects the same row with "7".
        Search(f, QStringLiteral("Garrick"));
        QCOMPARE(SelectedRow(m_grid), 6);
        f.click("RadioButton7");
        if (numberSearch) {
            f.click("RadioButton5");
            Search(f, QStringLiteral("7"));
        }
        // The search text is kept to check that the delete's reload keeps it: "Garrick" in the
        // first row, "7" in the second.
        const QString text = f.find<QLineEdit>("Edit32")->text();

        f.dialogs.answers.enqueue(true);
        f.click("Button25");
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);

        // After car 7 goes, the former car 8 becomes car 7 on the same row 6.
        QCOMPARE(SelectedRow(m_grid), 6); // Holloway Phaeton, car 7 now
        QCOMPARE(m_grid->item(6, 2)->text(), QStringLiteral("Holloway Phaeton"));
        QCOMPARE(f.find<QLineEdit>("Edit32")->text(), text);
        QCOMPARE(f.find<QRadioButton>("RadioButton5")->isChecked(), numberSearch);
        QCOMPARE(f.find<QRadioButton>("RadioButton6")->isChecked(), !numberSearch);
        QCOMPARE(up->isChecked(), !numberSearch);
        // In the number search, up is unchecked and disabled; in the name search it stays checked
        // and enabled.
        QCOMPARE(up->isEnabled(), !numberSearch);
        // Back to the name search: the direction the player chose comes back.
        f.click("RadioButton6");
        QVERIFY(up->isChecked());
        QVERIFY(!f.find<QRadioButton>("RadioButton8")->isChecked());
    }

private:
    // Created in init and destroyed in cleanup, so each slot owns one window.
    std::unique_ptr<WindowFixture> m_window;
    // The grid belongs to the window, so the pointer is valid only between init and cleanup.
    QTableWidget* m_grid = nullptr;
};

VELMARO_GUI_TEST(DeleteCarPageTest);

#include "test_delete_car_page.moc"
