// File > Import cars: another game's tables (a folder or a zip archive) listed in a dialog, each
// car with its state; only new cars can be ticked, and the cars ticked are imported in one edit
// that Edit > Undo takes back whole.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/import_cars/import_cars_dialog.h"
#include "app/widgets/control_names.h"
#include "operations/edit_history.h"
#include "support/table_mod.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>

using velmaro::app::ImportCarsDialog;
using velmaro::test_support::Snapshot;
using velmaro::test_support::WindowFixture;
namespace fs = std::filesystem;
namespace names = velmaro::app::controls;

namespace {

// Another game: the player's twelve cars (installed already), then car 13 of a manufacturer the
// player's menu lacks, car 14 without one of its colour models, and car 15 of a manufacturer the
// menu has.
struct SourceGame : velmaro::test_support::TableMod {
    SourceGame()
        : TableMod({.manufacturers = 13})
    {}
};

ImportCarsDialog* OpenImport(WindowFixture& f, const QString& source, bool archive)
{
    if (archive)
        f.dialogs.files.enqueue({source});
    else
        f.dialogs.folders.enqueue(source);
    f.find<QAction>(archive ? names::main_window::kImportCarsFromArchiveAction
                            : names::main_window::kImportCarsFromFolderAction)
        ->trigger();
    return f.window->findChild<ImportCarsDialog*>();
}

template <typename Widget>
Widget* In(const ImportCarsDialog* dialog, const char* name)
{
    auto* widget = dialog->findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("the dialog has no %s", name);
    return widget;
}

// Ticks car `number` of the source (its row is number - 1) as the player does: a click on its row.
void Tick(const ImportCarsDialog* dialog, int number)
{
    auto* list = In<QTableWidget>(dialog, names::import_cars::kCarList);
    list->item(number - 1, 0)->setCheckState(Qt::Checked);
}

} // namespace

class ImportCarsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_window = velmaro::test_support::LoadedWindow(); }
    void cleanup() { m_window.reset(); }

    void theListSaysEachCarsStateAndOnlyNewCarsCanBeTicked_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("a folder") << false;
        QTest::newRow("a zip archive") << true;
    }
    void theListSaysEachCarsStateAndOnlyNewCarsCanBeTicked()
    {
        QFETCH(bool, archive);
        WindowFixture& f = *m_window;
        const SourceGame source;
        const ImportCarsDialog* dialog = OpenImport(f, archive ? source.zip() : source.path(), archive);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        auto* list = In<QTableWidget>(dialog, names::import_cars::kCarList);
        QCOMPARE(list->rowCount(), 15);
        for (int row = 0; row < list->rowCount(); ++row) {
            const QString state = list->item(row, 2)->text();
            const QString expected = row < 12 ? QStringLiteral("installed")
                : row == 13                   ? QStringLiteral("files missing")
                                              : QStringLiteral("new");
            QCOMPARE(state, expected);
            QCOMPARE(list->item(row, 0)->text(), QString::number(row + 1));
            const bool checkable = list->item(row, 0)->flags() & Qt::ItemIsUserCheckable;
            QCOMPARE(checkable, expected == QLatin1String("new"));
            // A row that cannot be ticked says why.
            QCOMPARE(list->item(row, 1)->toolTip().isEmpty(), checkable);
        }
        QVERIFY(list->item(0, 1)->toolTip().contains(QStringLiteral("vlx_car01")));
        // A click on a row that cannot be ticked ticks nothing; the thumbnails show the pictures
        // the source has (car 12 has none).
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, 1)).center());
        QCOMPARE(list->item(0, 0)->checkState(), Qt::Unchecked);
        QVERIFY(!list->item(12, 3)->icon().isNull());
        QVERIFY(list->item(11, 3)->icon().isNull());

        auto* import = In<QPushButton>(dialog, names::import_cars::kImportButton);
        auto* waiting = In<QLabel>(dialog, names::import_cars::kWaitingFor);
        QVERIFY(!import->isEnabled());
        QCOMPARE(waiting->text(), QStringLiteral("Tick the cars to import."));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(14, 1)).center());
        QCOMPARE(list->item(14, 0)->checkState(), Qt::Checked);
        QVERIFY(import->isEnabled());
        QVERIFY(waiting->isHidden());
        QCOMPARE(dialog->chosenCars(), std::vector<std::size_t>{15});
    }

    // Two cars ticked go in with one edit, which one undo takes back; a car whose manufacturer
    // the game lacks waits for the player to choose one.
    void theCarsTickedAreImportedInOneEdit()
    {
        WindowFixture& f = *m_window;
        const SourceGame source;
        const auto before = Snapshot(f.folder.root());
        const std::size_t history = velmaro::operations::ReadHistory(f.gameDir()).size();
        // A car half entered on the add-car page is kept, whatever the import does.
        QTest::keyClicks(f.find<QLineEdit>("Edit16"), QStringLiteral("Falcon"));

        ImportCarsDialog* dialog = OpenImport(f, source.path(), false);
        QVERIFY(dialog);
        Tick(dialog, 13);
        Tick(dialog, 15);
        auto* import = In<QPushButton>(dialog, names::import_cars::kImportButton);
        import->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Warning);
        QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("Choose the manufacturer")));
        QVERIFY2(f.dialogs.messages[0].informativeText.contains(QStringLiteral("car 13")),
                 qPrintable(f.dialogs.messages[0].informativeText));
        QVERIFY(dialog->isVisible());
        QCOMPARE(Snapshot(f.folder.root()), before);

        In<QComboBox>(dialog, names::import_cars::kManufacturerList)->setCurrentIndex(4);
        // Without backups, so that the undo leaves the folder exactly as it was.
        In<QCheckBox>(dialog, names::import_cars::kBackupsCheckBox)->setChecked(false);
        import->click();
        QVERIFY(!f.window->findChild<ImportCarsDialog*>() || !f.window->findChild<ImportCarsDialog*>()->isVisible());
        const auto* tables = f.window->tables();
        QCOMPARE(tables->cars.size(), std::size_t{14});
        QCOMPARE(tables->carModels[12], velmaro::sample::SampleModelName(13));
        QCOMPARE(tables->carModels[13], velmaro::sample::SampleModelName(15));
        // A success box for each car, then what the source lacked of them.
        QCOMPARE(f.dialogs.messages.size(), 4);
        for (int i = 1; i < 4; ++i)
            QCOMPARE(f.dialogs.messages[i].icon, QMessageBox::Information);
        // The manufacturer chosen went only to the car whose own the game lacks.
        const auto manufacturer = [&](std::size_t position) {
            return QString::fromStdString(tables->manufacturerItems[position]);
        };
        QVERIFY(f.dialogs.messages[1].text.contains(QStringLiteral("\"Sample Car 13\"")));
        QVERIFY(f.dialogs.messages[1].text.contains(manufacturer(4)));
        QVERIFY(f.dialogs.messages[2].text.contains(QStringLiteral("\"Sample Car 15\"")));
        QVERIFY(f.dialogs.messages[2].text.contains(manufacturer(1)));
        QVERIFY2(f.dialogs.messages[3].informativeText.startsWith(QStringLiteral("Car 15 \"Sample Car 15\": ")),
                 qPrintable(f.dialogs.messages[3].informativeText));
        QCOMPARE(velmaro::operations::ReadHistory(f.gameDir()).size(), history + 1);
        QCOMPARE(f.text("Edit16"), QStringLiteral("Falcon"));

        // One undo takes both cars out again, and their files.
        f.dialogs.answers.enqueue(true);
        f.find<QAction>(names::main_window::kUndoLastChangeAction)->trigger();
        QCOMPARE(f.window->tables()->cars.size(), std::size_t{12});
        QCOMPARE(Snapshot(f.folder.root()), before);
        QCOMPARE(velmaro::operations::ReadHistory(f.gameDir()).size(), history);
    }

    // A file of the game that an imported car would replace with other content is replaced only
    // when the player agrees; No leaves the game and the dialog as they were.
    void filesAreReplacedOnlyWhenThePlayerAgrees()
    {
        WindowFixture& f = *m_window;
        const SourceGame source;
        const fs::path texture = f.folder.root() / "maps" / "vlx_car15a.bmp";
        velmaro::test_support::WriteBytes(texture, velmaro::formats::ToBytes("the player's own texture"));
        const auto before = Snapshot(f.folder.root());
        ImportCarsDialog* dialog = OpenImport(f, source.path(), false);
        QVERIFY(dialog);
        Tick(dialog, 15);
        auto* import = In<QPushButton>(dialog, names::import_cars::kImportButton);
        import->click();
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY2(f.dialogs.questions[0].informativeText.contains(QStringLiteral("vlx_car15a.bmp")),
                 qPrintable(f.dialogs.questions[0].informativeText));
        QVERIFY(dialog->isVisible());
        QCOMPARE(Snapshot(f.folder.root()), before);

        f.dialogs.answers.enqueue(true);
        import->click();
        QCOMPARE(f.dialogs.questions.size(), 2);
        QCOMPARE(f.window->tables()->cars.size(), std::size_t{13});
        QCOMPARE(velmaro::test_support::ReadBytes(texture),
                 velmaro::test_support::ReadBytes(source.file("maps/vlx_car15a.bmp")));
    }

    void cancelChangesNothing()
    {
        WindowFixture& f = *m_window;
        const SourceGame source;
        const auto before = Snapshot(f.folder.root());
        ImportCarsDialog* dialog = OpenImport(f, source.path(), false);
        QVERIFY(dialog);
        Tick(dialog, 15);
        In<QPushButton>(dialog, names::import_cars::kCancelButton)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.window->findChild<ImportCarsDialog*>());
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.window->tables()->cars.size(), std::size_t{12});
        QCOMPARE(Snapshot(f.folder.root()), before);
    }

    void aSourceWithoutTablesIsNamedInABox()
    {
        WindowFixture& f = *m_window;
        const QTemporaryDir notAGame;
        velmaro::test_support::WriteBytes(fs::path(notAGame.path().toStdString()) / "models" / "x00.4ds",
                                          velmaro::formats::ToBytes("a model"));
        QVERIFY(!OpenImport(f, notAGame.path(), false));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Critical);
        QVERIFY2(f.dialogs.messages[0].text.contains(QDir::toNativeSeparators(notAGame.path())),
                 qPrintable(f.dialogs.messages[0].text));
        QVERIFY(!f.dialogs.messages[0].informativeText.isEmpty());
        // The wait while the source was read ended with it.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // A dialog cancelled opens nothing.
        QVERIFY(!OpenImport(f, QString(), false));
        QCOMPARE(f.dialogs.messages.size(), 1);
    }

private:
    std::unique_ptr<WindowFixture> m_window;
};

VELMARO_GUI_TEST(ImportCarsTest);
#include "test_import_cars.moc"
