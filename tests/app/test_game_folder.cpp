// The game folder as a player handles it: typed, chosen, remembered; a slip near the game folder
// pointed out; and a car half entered never lost to a load or another folder without a question.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/widgets/control_names.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <functional>

using velmaro::test_support::SampleFolder;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;
namespace fs = std::filesystem;

namespace {

// Turns a filesystem path into the string the window shows, with the platform's own separators. It
// adds no trailing separator, so callers append QDir::separator() wherever the window names a
// folder with one.
QString Native(const fs::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

void Browse(WindowFixture& f, const QString& folder)
{
    // The answer is queued before the action runs, so the folder dialog the browse action opens
    // finds it waiting.
    f.dialogs.folders.enqueue(folder);
    f.window->findChild<QAction*>(QStringLiteral("AdvDirectoryEdit1Browse"))->trigger();
}

// Replaces the field's whole text with folder through key events, as a player types, so whatever
// reacts to each edit runs once per character.
void TypeFolder(WindowFixture& f, const QString& folder)
{
    auto* field = f.find<QLineEdit>("AdvDirectoryEdit1");
    // The focus moves, and leaves, only in the active window.
    QApplication::setActiveWindow(f.window.get());
    field->setFocus();
    // With everything selected, the first key click overwrites the old text instead of adding to
    // it.
    field->selectAll();
    QTest::keyClicks(field, folder);
}

} // namespace

// A Qt Test class: each private slot is one test, and a slot ending in _data supplies the rows for
// the slot of the same name.
class GameFolderTest : public QObject {
    Q_OBJECT
private slots:
    // Load follows the text as it is typed, but nothing is loaded until Enter; once tables are
    // loaded, typing another folder keeps them until Enter loads the new one.
    void aTypedFolderEnablesLoadAsItIsTypedAndEnterLoadsIt()
    {
        WindowStart start;
        start.registryNamesGame = false;
        WindowFixture f(start);
        auto* field = f.find<QLineEdit>("AdvDirectoryEdit1");
        auto* load = f.find<QPushButton>("Button26");
        // The window starts where the player begins: in the folder field.
        QTRY_VERIFY(field->hasFocus());

        const QString typed = QString::fromStdString(f.folder.root().string());
        // All but the last character is typed first, so the field holds a path one character short
        // of the sample folder. Load must stay disabled for that path and become enabled on the
        // final key.
        TypeFolder(f, typed.chopped(1));
        QVERIFY(!load->isEnabled());
        QTest::keyClicks(field, typed.right(1));
        QVERIFY(load->isEnabled());
        // Nothing is checked or put in while typing.
        QCOMPARE(field->text(), typed);
        // A null tables() means nothing is loaded, so enabling Load did not read the folder in.
        QVERIFY(f.window->tables() == nullptr);

        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(f.window->tables() != nullptr);
        // The loaded folder is kept in native form; gameDir() is converted to the same form before
        // comparing.
        QCOMPARE(f.window->tables()->paths.gameDir, QDir::toNativeSeparators(f.gameDir()));

        // Enter on another folder typed after a load loads that one, not nothing.
        SampleFolder other;
        TypeFolder(f, QString::fromStdString(other.root().string()));
        QVERIFY(f.window->tables() != nullptr); // typing alone leaves the pages as they are
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(f.window->tables() != nullptr);
        // The window keeps a loaded folder with a trailing separator, so one is added to the
        // native root.
        QCOMPARE(f.window->tables()->paths.gameDir, Native(other.root()) + QDir::separator());
    }

    // Load clicked while the field still holds freshly typed text loads that text, not the folder
    // loaded before.
    void loadPressedWhileTypingLoadsTheFolderTyped()
    {
        WindowFixture f;
        f.load();
        SampleFolder other;
        TypeFolder(f, QString::fromStdString(other.root().string()));
        // Alt+L does not move the focus out of the field.
        f.find<QPushButton>("Button26")->animateClick();
        // animateClick releases the button only after a delay, so QTRY_VERIFY spins the event loop
        // until the load of the other folder has happened.
        QTRY_VERIFY(f.window->tables() != nullptr
                    && f.window->tables()->paths.gameDir == Native(other.root()) + QDir::separator());
    }

    // Four ways of leaving the tables now loaded: 0 reloads them, 1 browses to a folder, 2 types a
    // folder and presses Enter, 3 types one and moves the focus away. caption is the question each
    // way must ask.
    void aCarHalfEnteredIsLostOnlyWhenThePlayerAgrees_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Load files") << 0 << QStringLiteral("Load the tables again?");
        QTest::newRow("the folder button") << 1 << QStringLiteral("Open another game directory?");
        QTest::newRow("a folder typed, Enter") << 2 << QStringLiteral("Open another game directory?");
        QTest::newRow("a folder typed, focus gone") << 3 << QStringLiteral("Open another game directory?");
    }
    // Runs the same act three times: with no car begun (no question), with a car begun and no
    // answer queued (No keeps everything), and with Yes queued (the car is cleared).
    void aCarHalfEnteredIsLostOnlyWhenThePlayerAgrees()
    {
        QFETCH(int, way);
        QFETCH(QString, caption);
        WindowFixture f;
        f.load();
        SampleFolder other;
        const QString otherDir = Native(other.root()) + QDir::separator();
        // Captures by reference, so every call uses the current fixture and the row's way.
        const std::function<void()> act = [&] {
            switch (way) {
            case 0: f.load(); break;
            case 1: Browse(f, QString::fromStdString(other.root().string())); break;
            case 2:
                TypeFolder(f, otherDir);
                QTest::keyClick(f.find<QLineEdit>("AdvDirectoryEdit1"), Qt::Key_Return);
                break;
            default:
                TypeFolder(f, otherDir);
                // Focusing the car name field takes the focus from the folder field, which is what
                // way 3 tests.
                f.find<QLineEdit>("Edit16")->setFocus();
                break;
            }
        };

        // Nothing entered: no question.
        act();
        QCOMPARE(f.dialogs.questions.size(), 0);
        // Every way but 0 has just switched to the other folder, or loaded nothing, so the first
        // folder is browsed back before the load that sets the baseline.
        if (way != 0) {
            QVERIFY(f.window->tables() == nullptr || f.window->tables()->paths.gameDir == otherDir);
            Browse(f, QString::fromStdString(f.folder.root().string()));
        }
        // This load gives the folder that every later check compares against.
        f.load();
        const QString loaded = QDir::toNativeSeparators(f.gameDir());
        QCOMPARE(f.window->tables()->paths.gameDir, loaded);

        // A car begun: No (the default) keeps it, the folder loaded and the field naming it.
        f.find<QLineEdit>("Edit16")->setText(QStringLiteral("Falcon"));
        act();
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].caption, caption);
        QVERIFY(f.window->tables() != nullptr);
        QCOMPARE(f.window->tables()->paths.gameDir, loaded);
        QCOMPARE(f.text("Edit16"), QStringLiteral("Falcon"));
        // For the typed ways as well, No puts the loaded folder back into the field, so field and
        // tables agree.
        QCOMPARE(f.text("AdvDirectoryEdit1"), loaded);

        // Yes gives it up.
        f.dialogs.answers.enqueue(true);
        act();
        QCOMPARE(f.dialogs.questions.size(), 2);
        // An empty car name shows that the car begun was given up.
        QCOMPARE(f.text("Edit16"), QString());
    }

    // Rows of paths near or beside the game folder: its tables subfolder, a file inside that
    // folder, and a path that does not exist. said is the text the problem label must contain.
    void aSlipNearTheGameFolderNamesTheGameFolder_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("said");
        QTest::newRow("the tables folder") << QStringLiteral("tables") << QStringLiteral("The game directory is %1");
        QTest::newRow("a file of the game")
            << QStringLiteral("tables/version.txt") << QStringLiteral("The game directory is %1");
        QTest::newRow("a folder that does not exist")
            << QStringLiteral("no such folder") << QStringLiteral("This folder does not exist.%1");
    }
    void aSlipNearTheGameFolderNamesTheGameFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, said);
        WindowStart start;
        start.registryNamesGame = false;
        WindowFixture f(start);
        // setText changes the field in one step, and the path is built under the sample root in
        // native form.
        f.find<QLineEdit>("AdvDirectoryEdit1")->setText(Native(f.folder.root() / chosen.toStdString()));
        QVERIFY(!f.find<QPushButton>("Button26")->isEnabled());
        const QString problem = f.find<QLabel>("DirectoryProblem")->text();
        const QString expected =
            said.arg(said.endsWith(QLatin1String("%1")) ? QString() : QDir::toNativeSeparators(f.gameDir()));
        // On failure, QVERIFY2 prints the label's actual text.
        QVERIFY2(problem.contains(expected), qPrintable(problem));
    }

    // File dialogs first open in the folder that holds the game folder, then in the folder of the
    // file chosen last.
    void theFileDialogsOpenBesideTheGameThenWhereAFileWasChosenLast()
    {
        WindowFixture f;
        f.load();
        auto* install =
            f.window->findChild<QAction*>(QLatin1String(velmaro::app::controls::main_window::kInstallCarPackageAction));
        install->trigger(); // cancelled
        QDir beside(QDir::fromNativeSeparators(f.gameDir()));
        // cdUp moves to the parent and returns false if there is none, so the expected start
        // folder is checked to exist.
        QVERIFY(beside.cdUp());
        QCOMPARE(f.dialogs.fileDialogs.last().startFolder, beside.absolutePath());

        QTemporaryDir mods;
        const QString model = mods.filePath(QStringLiteral("falcon00.4ds"));
        // A small file is written so the chosen path names a real file.
        velmaro::test_support::WriteBytes(model.toStdString(), {1, 2, 3});
        f.choose("Edit4", {model});
        install->trigger();
        // After a model was chosen from the temporary folder, the next dialog starts there instead
        // of beside the game.
        QCOMPARE(f.dialogs.fileDialogs.last().startFolder, QFileInfo(model).absolutePath());
    }

    // Both windows use one settings file, so the second start sees what the first window stored.
    void theFolderLoadedLastIsOpenedAtTheNextStart()
    {
        QTemporaryDir settingsDir;
        const QString settingsFile = settingsDir.filePath(QStringLiteral("velmaro.ini"));
        SampleFolder last;
        {
            WindowStart start;
            start.settingsFile = settingsFile;
            WindowFixture f(start);
            Browse(f, QString::fromStdString(last.root().string()));
            f.load();
            QVERIFY(f.window->tables() != nullptr);
        }
        // The registry names another folder: the one loaded last comes first.
        WindowStart start;
        start.settingsFile = settingsFile;
        WindowFixture f(start);
        // The remembered folder comes back with the trailing separator the window adds to a loaded
        // folder.
        QCOMPARE(f.text("AdvDirectoryEdit1"), Native(last.root()) + QDir::separator());

        // Gone since: the registry's folder.
        fs::remove_all(last.root() / "tables");
        WindowFixture again(start);
        QCOMPARE(again.text("AdvDirectoryEdit1"), QDir::toNativeSeparators(again.gameDir()));
    }
};

VELMARO_GUI_TEST(GameFolderTest);
#include "test_game_folder.moc"
