// The window answers every action: why a folder cannot be loaded, what a load found, why a field
// refused a character, what a search missed, why a link did not open; it is reached by keyboard,
// grows and remembers its size, shows that it is busy, and closes only when nothing is lost.

#include "gui_test.h"
#include "language_texts.h"
#include "status_text.h"
#include "window_fixture.h"

#include "app/window/about_box.h"
#include "app/add_car/file_box.h"
#include "operations/edit_journal.h"
#include "support/failing_file_store.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include <filesystem>
#include <map>

using velmaro::test_support::Lang;
using velmaro::test_support::StatusText;
using velmaro::test_support::Texts;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;
namespace fs = std::filesystem;

namespace {

// Clicks the radio item whose number LanguageItem gives for the language, so this follows whatever
// order that function sets.
void ChooseLanguage(const WindowFixture& f, Lang lang)
{
    f.click(qPrintable(QStringLiteral("RadioGroup1Item%1").arg(velmaro::test_support::LanguageItem(lang))));
}

// Finds an action by object name anywhere under the window. A missing name aborts the whole run
// with qFatal instead of returning null, so callers trigger the result directly.
QAction* Action(const WindowFixture& f, const char* name)
{
    auto* action = f.window->findChild<QAction*>(QLatin1String(name));
    if (!action)
        qFatal("no action %s", name);
    return action;
}

// The letter after a single &, lower case, or nothing.
QChar Mnemonic(const QString& text)
{
    // The look-behind skips the second & of an escaped &&. Examples: "&File" gives 'f', "Save
    // &&Exit" gives nothing, and "A&&B &Cut" gives 'c'. The pattern is static, so it is built
    // once.
    static const QRegularExpression marked(QStringLiteral("(?<!&)&([^&])"));
    const QRegularExpressionMatch match = marked.match(text);
    // Only the first marked letter counts, lowered so that Alt+F and Alt+f are treated as one
    // shortcut.
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

// Every Alt shortcut the window offers as it is shown now: menu titles, buttons and labels that
// lead to a field. Two controls with one letter, or a menu or push button without one, are
// named.
QStringList ShortcutFaults(const WindowFixture& f)
{
    QStringList faults;
    // This maps each letter to the first control that took it, across menu titles, buttons and
    // labels of the whole window as shown now.
    std::map<QChar, QString> taken;
    // Here required says whether a missing letter is a fault. It is true for menu titles and push
    // buttons, and false for other buttons and for labels, which may go without a letter but still
    // must not clash.
    const auto take = [&](const QString& owner, const QString& text, bool required) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull()) {
            if (required)
                faults.append(QStringLiteral("%1 \"%2\" has no Alt shortcut").arg(owner, text));
            return;
        }
        // emplace keeps the first owner, so a clash is reported against the control that took the
        // letter first.
        const auto [at, fresh] = taken.emplace(letter, owner);
        if (!fresh)
            faults.append(QStringLiteral("%1 and %2 share Alt+%3").arg(at->second, owner, letter));
    };
    for (QAction* menu : f.window->menuBar()->actions())
        take(menu->menu()->objectName(), menu->text(), true);
    // Buttons count only if they have text and would show with the window now. isVisibleTo leaves
    // out controls of hidden pages, so the result depends on which page is open.
    for (QAbstractButton* button : f.window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(f.window.get()) && !button->text().isEmpty())
            take(button->objectName(), button->text(), qobject_cast<QPushButton*>(button) != nullptr);
    }
    // Labels count only when they have a buddy, since only then does their letter move the focus
    // somewhere.
    for (QLabel* label : f.window->findChildren<QLabel*>()) {
        if (label->isVisibleTo(f.window.get()) && label->buddy())
            take(label->objectName(), label->text(), false);
    }
    // Within each menu, its items.
    for (QAction* menu : f.window->menuBar()->actions()) {
        // Each menu gets a fresh map, because an item's letter works only while its menu is open.
        // Here every item other than a separator must have a letter.
        std::map<QChar, QString> inMenu;
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QChar letter = Mnemonic(item->text());
            if (letter.isNull())
                faults.append(item->objectName() + QLatin1String(" has no Alt shortcut"));
            else if (!inMenu.emplace(letter, item->objectName()).second)
                faults.append(item->objectName() + QLatin1String(" shares its Alt shortcut in its menu"));
        }
    }
    return faults;
}

// A game folder whose last edit was cut off: the window puts it back and says so at start.
void CutOffAnEdit(const velmaro::test_support::SampleFolder& folder)
{
    // The table's own bytes become its safety copy, carindex.vlx. A journal in the Writing phase
    // then names both files by paths relative to the game folder, as if the edit had stopped while
    // writing.
    const fs::path table = folder.table("carindex.def");
    const auto original = velmaro::test_support::ReadBytes(table);
    velmaro::test_support::WriteBytes(folder.table("carindex.vlx"), original);
    velmaro::operations::EditJournal journal;
    journal.phase = velmaro::operations::EditJournal::Phase::Writing;
    journal.tables = {QStringLiteral("tables/carindex.def")};
    journal.safetyCopies = {QStringLiteral("tables/carindex.vlx")};
    // The journal's location is derived from the game folder given with a trailing slash.
    const QString gameDir = QString::fromStdString(folder.root().string()) + QLatin1Char('/');
    velmaro::test_support::WriteBytes(velmaro::operations::JournalPath(gameDir).toStdString(), journal.serialize());
}

} // namespace

class WindowAnswersTest : public QObject {
    Q_OBJECT
private slots:
    void aFolderThatCannotBeLoadedSaysWhatItLacks_data()
    {
        // Each row gives a path relative to the game folder to remove, and text the problem line
        // must then contain.
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("said");
        QTest::newRow("no tables folder") << QStringLiteral("tables") << QStringLiteral("no \"tables\" folder");
        QTest::newRow("no version.txt") << QStringLiteral("tables/version.txt") << QStringLiteral("version.txt");
        QTest::newRow("no car index") << QStringLiteral("tables/carindex.def")
                                      << QStringLiteral("missing, so the files cannot be loaded: tables/carindex.def.");
        QTest::newRow("no vehicles") << QStringLiteral("tables/vehicles.bin") << QStringLiteral("tables/vehicles.bin.");
    }
    void aFolderThatCannotBeLoadedSaysWhatItLacks()
    {
        QFETCH(QString, removed);
        QFETCH(QString, said);
        WindowFixture f;
        auto* problem = f.find<QLabel>("DirectoryProblem");
        QVERIFY(!problem->isVisibleTo(f.window.get()));
        // remove_all takes a single file or a whole folder, so one column serves both kinds of
        // row.
        fs::remove_all(f.folder.root() / removed.toStdString());
        // The field is cleared first because setting the text it already holds would not count as
        // a change, and the folder would not be checked anew after the removal.
        f.find<QLineEdit>("AdvDirectoryEdit1")->setText(QString());
        f.find<QLineEdit>("AdvDirectoryEdit1")->setText(f.gameDir());
        QVERIFY(!f.find<QPushButton>("Button26")->isEnabled());
        QVERIFY(problem->isVisibleTo(f.window.get()));
        QVERIFY2(problem->text().contains(said), qPrintable(problem->text()));
        // A folder that can be loaded takes the line away.
        velmaro::test_support::SampleFolder good;
        f.find<QLineEdit>("AdvDirectoryEdit1")->setText(QString::fromStdString(good.root().string()));
        QVERIFY(f.find<QPushButton>("Button26")->isEnabled());
        QVERIFY(!problem->isVisibleTo(f.window.get()));
    }

    void aLoadSaysWhatItLoadedAndWhyItFailed()
    {
        WindowFixture f;
        f.load();
        // The status line must name the folder in native separators and give the counts the
        // window's tables actually hold.
        const QString status = StatusText(f);
        const auto* tables = f.window->tables();
        QVERIFY(status.contains(QDir::toNativeSeparators(f.gameDir())));
        QVERIFY2(status.contains(QStringLiteral("cars: %1,").arg(tables->cars.size()))
                     && status.contains(QStringLiteral("vehicles: %1,").arg(tables->vehicles.size()))
                     && status.contains(QStringLiteral("manufacturers: %1.").arg(tables->manufacturerItems.size())),
                 qPrintable(status));
        // While it ran, the wait cursor; afterwards the arrow again.
        QVERIFY(QApplication::overrideCursor() == nullptr);

        // Three zero bytes replace the car index, so the next load fails on that file.
        velmaro::test_support::WriteBytes(f.folder.table("carindex.def"), velmaro::formats::Bytes(3, 0));
        f.load();
        // The failure comes as one box with a non-empty reason, and the status line names the
        // file.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(!f.dialogs.messages[0].informativeText.isEmpty());
        QVERIFY2(StatusText(f).contains(QLatin1String("carindex.def")), qPrintable(StatusText(f)));
    }

    void aRefusedCharacterOrLengthIsSaidNotSwallowed_data()
    {
        // Each row gives the field, the text it holds first, the input inserted at its end and
        // what the status line must then say. For the length rows, 30+8=38 is past 32, 27+2=29 is
        // past 28, and 31+2=33 is past 32.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("said");
        QTest::newRow("car name, Cyrillic")
            << "Edit16"
            << "Falcon" << QString::fromUtf8("Ж")
            << QString::fromUtf8(
                   "\"Ж\" refused: the texts of this game's tables hold only characters of code page 1252.");
        QTest::newRow("car name, pasted past 32")
            << "Edit16" << QString(30, QLatin1Char('a')) << QStringLiteral(" Special")
            << QStringLiteral("at most 32 characters");
        QTest::newRow("model file name, colon") << "Edit18"
                                                << "fx"
                                                << ":" << QStringLiteral("a file name cannot hold");
        QTest::newRow("model file name, past 28")
            << "Edit18" << QString(27, QLatin1Char('f')) << "xy" << QStringLiteral("at most 28 characters");
        QTest::newRow("manufacturer, past 32")
            << "Edit1" << QString(31, QLatin1Char('m')) << "ab" << QStringLiteral("at most 32 characters");
        QTest::newRow("colour name, emoji") << "Edit20"
                                            << "Black" << QString::fromUtf8("🚗") << QString::fromUtf8("\"🚗\" refused");
    }
    void aRefusedCharacterOrLengthIsSaidNotSwallowed()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, input);
        QFETCH(QString, said);
        WindowFixture f;
        f.load();
        auto* edit = f.find<QLineEdit>(qPrintable(field));
        edit->setText(before);
        // The cursor moves to the end without selecting, so insert adds rather than replaces, as a
        // paste at the end would.
        edit->end(false);
        // Typed or pasted: the whole input is refused, never cut in the middle.
        edit->insert(input);
        // The field keeps exactly its earlier text: no part of the input is let in.
        QCOMPARE(edit->text(), before);
        QVERIFY2(StatusText(f).contains(said), qPrintable(StatusText(f)));
    }

    void theCommonTexturesCanBeClearedAgain()
    {
        WindowFixture f;
        f.load();
        f.find<QLineEdit>("Edit16")->setText(QStringLiteral("Falcon"));
        f.find<QLineEdit>("Edit18")->setText(QStringLiteral("fx"));
        // With a name and a model file name filled in, Button22 leads on to the page that holds
        // Edit15.
        f.click("Button22");
        auto* common = f.find<velmaro::app::FileBox>("Edit15");
        QAction* clear = Action(f, "Edit15Clear");
        // The clear action shows only while the field holds a file.
        QVERIFY(!clear->isVisible());
        // The queued file is what the field receives when F4 asks for one.
        f.dialogs.files.enqueue({f.folder.sourceFile("common.bmp", "texture")});
        QTest::keyClick(common, Qt::Key_F4);
        QCOMPARE(common->paths().size(), 1);
        QVERIFY(clear->isVisible());
        clear->trigger();
        QVERIFY(common->paths().isEmpty() && common->text().isEmpty());
        QVERIFY(!clear->isVisible());
        // And by keyboard.
        f.dialogs.files.enqueue({f.folder.sourceFile("common.bmp", "texture")});
        QTest::keyClick(common, Qt::Key_F4);
        // Delete on the field empties it, just as the clear action does.
        QTest::keyClick(common, Qt::Key_Delete);
        QVERIFY(common->paths().isEmpty());
    }

    void findSaysWhenItFindsNothingOrGoesRound()
    {
        WindowFixture f;
        f.load();
        f.click("SpeedButton2");
        auto* result = f.find<QLabel>("SearchResult");
        auto* search = f.find<QLineEdit>("Edit32");
        auto* grid = f.find<QTableWidget>("StringGrid1");
        // Column 2 of the last row holds the name used below to make the search go round.
        const int last = grid->rowCount();
        const QString lastName = grid->item(last - 1, 2)->text();

        search->setText(QStringLiteral("zzz-no-such-car"));
        f.click("Button28");
        QVERIFY(result->isVisible());
        QVERIFY2(result->text().contains(QLatin1String("zzz-no-such-car")), qPrintable(result->text()));

        // The last car found going down: a second Find goes round to it and says so.
        grid->setCurrentCell(last - 1, 2);
        search->setText(lastName);
        f.click("Button28");
        QVERIFY2(result->text().contains(QLatin1String("from the first car")), qPrintable(result->text()));
        QCOMPARE(grid->currentRow(), last - 1);

        // RadioButton5 makes the search go by number. last+1 is past the end, so the answer gives
        // the valid range, 1 to last.
        f.click("RadioButton5");
        search->setText(QStringLiteral("%1").arg(last + 1));
        f.click("Button28");
        QVERIFY2(result->text().contains(QStringLiteral("from 1 to %1").arg(last)), qPrintable(result->text()));
        // A hit takes the line away.
        search->setText(QStringLiteral("1"));
        f.click("Button28");
        QVERIFY(!result->isVisible());
        QCOMPARE(grid->currentRow(), 0);
    }

    void aHelpFileOrLinkNothingCanOpenIsNamedInABox()
    {
        // The program folder is the build's, so F1 has a help file to name. With urlsOpen false
        // every open fails, and each attempt is recorded in openedUrls and answered with a Cannot
        // open box.
        WindowStart start;
        start.programDir = QStringLiteral(VELMARO_PROGRAM_DIR);
        WindowFixture f(start);
        f.urlsOpen = false;
        // The window must be active for the F1 key press to reach it.
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::keyClick(f.window.get(), Qt::Key_F1);
        QCOMPARE(f.openedUrls.size(), 1);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Cannot open"));
        // The box names the help file as a local path in native separators.
        QCOMPARE(f.dialogs.messages[0].informativeText, QDir::toNativeSeparators(f.openedUrls[0].toLocalFile()));

        // MM21 opens the about box, whose label's links are then activated directly. The mailto
        // box shows the address without its scheme.
        Action(f, "MM21")->trigger();
        auto* label = f.window->aboutBox().findChild<QLabel*>(QStringLiteral("HTMLabel1"));
        emit label->linkActivated(QStringLiteral("https://www.mafia-game.example/cars"));
        emit label->linkActivated(QStringLiteral("mailto:cars@mafia-game.example"));
        QCOMPARE(f.dialogs.messages.size(), 3);
        QCOMPARE(f.dialogs.messages[1].informativeText, QStringLiteral("https://www.mafia-game.example/cars"));
        QCOMPARE(f.dialogs.messages[2].informativeText, QStringLiteral("cars@mafia-game.example"));
    }

    void theGameFolderIsTypedOrPastedAndCheckedWhenTheTypingEnds()
    {
        WindowStart start;
        // With registryNamesGame false the field starts with no folder and nothing is loaded, so
        // typing is the only way in.
        start.registryNamesGame = false;
        WindowFixture f(start);
        auto* field = f.find<QLineEdit>("AdvDirectoryEdit1");
        QVERIFY(!field->isReadOnly());
        field->setFocus();
        QTest::keyClicks(field, QString::fromStdString(f.folder.root().string()));
        // No separator put in while typing; Load follows what is typed, and Enter loads it.
        QCOMPARE(field->text(), QString::fromStdString(f.folder.root().string()));
        // Load is enabled by what was typed, but nothing is loaded until Enter.
        QVERIFY(f.find<QPushButton>("Button26")->isEnabled());
        QVERIFY(f.window->tables() == nullptr);
        QTest::keyClick(field, Qt::Key_Return);
        // After loading, the field shows the folder as gameDir gives it, in native separators.
        QCOMPARE(field->text(), QDir::toNativeSeparators(f.gameDir()));
        QVERIFY(f.window->tables() != nullptr);

        // Tab leads from the field to the folder button, then to the load button; Enter presses
        // the button that has the focus.
        QVERIFY(field->nextInFocusChain() == f.find<QToolButton>("AdvDirectoryEdit1Button"));
        auto* load = f.find<QPushButton>("Button26");
        load->setFocus();
        // Enter on the focused Load button loads again without raising any box.
        QTest::keyClick(load, Qt::Key_Return);
        QVERIFY(f.window->tables() != nullptr);
        QCOMPARE(f.dialogs.messages.size(), 0);
        // The queued folder answers the prompt that Space on the folder button raises, which is
        // recorded once in prompts.
        f.dialogs.folders.enqueue(QString::fromStdString(f.folder.root().string()));
        QTest::keyClick(f.find<QToolButton>("AdvDirectoryEdit1Button"), Qt::Key_Space);
        QCOMPARE(f.dialogs.prompts.size(), 1);
    }

    void everyMenuAndButtonHasAnAltShortcutOfItsOwn_data()
    {
        QTest::addColumn<Lang>("lang");
        // There is one row per language, so every translation's letters are checked.
        for (const Lang lang : velmaro::test_support::kLanguages)
            QTest::newRow(velmaro::test_support::LanguageName(lang)) << lang;
    }
    void everyMenuAndButtonHasAnAltShortcutOfItsOwn()
    {
        QFETCH(Lang, lang);
        WindowFixture f;
        ChooseLanguage(f, lang);
        f.load();
        QStringList faults;
        // Each fault is prefixed with the page it was found on. Faults are gathered over all pages
        // and reported together at the end.
        const auto look = [&](const char* where) {
            for (const QString& fault : ShortcutFaults(f))
                faults.append(QLatin1String(where) + QLatin1String(": ") + fault);
        };
        look("add car, page 1");
        f.find<QLineEdit>("Edit16")->setText(QStringLiteral("Falcon"));
        f.find<QLineEdit>("Edit18")->setText(QStringLiteral("fx"));
        f.click("Button22");
        look("add car, page 2");
        f.find<QLineEdit>("Edit20")->setText(QStringLiteral("Black"));
        // A model and a texture are queued and taken in with F4 on Edit4 and Edit9, so Button19
        // can lead on to page 3.
        f.dialogs.files.enqueue({f.folder.sourceFile("fx.4ds", "model")});
        QTest::keyClick(f.find<QLineEdit>("Edit4"), Qt::Key_F4);
        f.dialogs.files.enqueue({f.folder.sourceFile("fx.bmp", "texture")});
        QTest::keyClick(f.find<QLineEdit>("Edit9"), Qt::Key_F4);
        f.click("Button19");
        look("add car, page 3");
        f.click("SpeedButton2");
        look("delete car");
        f.click("SpeedButton3");
        look("add manufacturer");
        VERIFY_NONE(faults);
    }

    void f1OpensTheHelp()
    {
        // F1 from a field of the English window must try to open the English help file from the
        // program folder.
        WindowStart start;
        start.programDir = QStringLiteral(VELMARO_PROGRAM_DIR);
        WindowFixture f(start);
        f.load();
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.find<QLineEdit>("Edit16")->setFocus();
        QTest::keyClick(f.find<QLineEdit>("Edit16"), Qt::Key_F1);
        QCOMPARE(f.openedUrls.size(), 1);
        QVERIFY(f.openedUrls[0].toLocalFile().endsWith(QLatin1String("vlx_en_help.html")));
    }

    void theWindowGrowsAndRemembersItsSize()
    {
        QTemporaryDir settings;
        WindowStart start;
        // A fresh settings file in a temporary folder, shared by both fixtures, is what carries
        // the size from the first window to the second.
        start.settingsFile = settings.filePath(QStringLiteral("velmaro.ini"));
        QSize grown;
        {
            WindowFixture f(start);
            const QSize smallest = f.window->minimumSize();
            QCOMPARE(smallest.width(), 674);
            // With no size stored yet, the window starts at its minimum.
            QCOMPARE(f.window->size(), smallest);
            QVERIFY(f.window->maximumSize().width() > 2000);
            QVERIFY(f.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            f.load();
            f.click("SpeedButton2");
            const int gridWidth = f.find<QTableWidget>("StringGrid1")->width();
            const int colourWidth = f.find<QLineEdit>("Edit16")->width();
            f.window->resize(smallest + QSize(300, 200));
            // Processing events lets the layouts apply the new size before widths are measured.
            QApplication::processEvents();
            // Of the 300 extra pixels of width, more than 100 must go to the grid.
            QVERIFY(f.find<QTableWidget>("StringGrid1")->width() > gridWidth + 100);
            f.click("SpeedButton1");
            QApplication::processEvents();
            QVERIFY(f.find<QLineEdit>("Edit16")->width() > colourWidth + 50);
            grown = f.window->size();
            // Closing is what stores the size, so the second fixture reading the same settings
            // file must start at it.
            QVERIFY(f.window->close());
        }
        WindowFixture again(start);
        QCOMPARE(again.window->size(), grown);
    }

    void markersAndBackShowOnlyWhereTheyMeanSomething()
    {
        WindowFixture f;
        f.load();
        // Each page is checked for the controls it must not show.
        QVERIFY(!f.find<QPushButton>("Button23")->isVisible()); // page 1 has no page before it
        QVERIFY(f.find<QLabel>("Label29")->isVisible());        // "Car data*"
        f.click("SpeedButton2");
        for (const char* hidden : {"Button24", "Label38"})
            QVERIFY2(!f.find<QWidget>(hidden)->isVisible(), hidden);
        f.click("SpeedButton3");
        for (const char* hidden : {"Button4", "Label9"})
            QVERIFY2(!f.find<QWidget>(hidden)->isVisible(), hidden);
    }

    void anEditShowsItIsBusyAndACloseWaitsForIt()
    {
        // The failing store's beforeStep hook runs before each file step of an edit, and records
        // the override cursor's shape (-1 when there is none) and the status line at that moment.
        velmaro::test_support::FailingFileStore store;
        WindowStart start;
        start.store = &store;
        WindowFixture f(start);
        f.load();
        f.click("SpeedButton2");
        QStringList seen;
        store.beforeStep = [&](int) {
            const QCursor* cursor = QApplication::overrideCursor();
            seen.append(QStringLiteral("%1 %2").arg(cursor ? int(cursor->shape()) : -1).arg(StatusText(f)));
        };
        // The player closes the window while the question of the edit is open.
        f.dialogs.onQuestion = [&](const auto&) { QVERIFY(!f.window->close()); };
        // The queued answer confirms the edit's question. While that question is open, onQuestion
        // tries to close the window, and the close must be refused.
        f.dialogs.answers.enqueue(true);
        f.click("Button25");
        // The edit's steps, then the reload's.
        QVERIFY(!seen.isEmpty());
        // The first step already shows the wait cursor and the deleting line, and every later
        // step, the reload's included, keeps the wait cursor.
        QVERIFY2(seen.first().startsWith(QStringLiteral("%1 Deleting the car").arg(int(Qt::WaitCursor))),
                 qPrintable(seen.first()));
        for (const QString& step : seen)
            QVERIFY2(step.startsWith(QString::number(int(Qt::WaitCursor))), qPrintable(step));
        // The cursor is back to none once the click returns.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // The edit ended whole, then the window closed.
        QCOMPARE(f.dialogs.messages.size(), 1);
        // The refused close is carried out afterwards, not at once. The window is still visible
        // right after the click, and QTRY_VERIFY waits for the events that hide it.
        QVERIFY(f.window->isVisible());
        QTRY_VERIFY(!f.window->isVisible());
    }

    void closingWithAHalfFilledWizardAsksFirst()
    {
        WindowFixture f;
        f.load();
        // With nothing entered, close succeeds without asking.
        QVERIFY(f.window->close()); // nothing entered: no question
        QCOMPARE(f.dialogs.questions.size(), 0);
        f.window->show();
        f.find<QLineEdit>("Edit16")->setText(QStringLiteral("Falcon"));
        // No answer is queued, so the question gets No and the window stays.
        QVERIFY(!f.window->close()); // No, the default
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].caption, QStringLiteral("Close Velmaro?"));
        QVERIFY(f.window->isVisible());
        f.dialogs.answers.enqueue(true);
        QVERIFY(f.window->close());
    }

    void theBoxAboutAnInterruptedEditAtStartSpeaksTheSystemsLanguage()
    {
        velmaro::test_support::SampleFolder cutOff;
        // The folder is prepared before the fixture exists, so the window meets the cut-off edit
        // during its own start, before any load call.
        CutOffAnEdit(cutOff);
        WindowStart start;
        start.registryDir = cutOff.root().string() + "/";
        // Only the system language is German. No language is chosen in the window, so the single
        // box shows the language the window starts in.
        start.languageId = velmaro::test_support::SystemLanguageId(Lang::German);
        WindowFixture f(start);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Unterbrochene Änderung"));
    }

    void theLinesShownFollowALanguageSwitch()
    {
        WindowFixture f; // English
        f.load();
        f.click("SpeedButton2");
        f.find<QLineEdit>("Edit32")->setText(QStringLiteral("zzz"));
        f.click("Button28");
        auto* result = f.find<QLabel>("SearchResult");
        // Each Texts triple is written in the order German, English, French, and in() picks the
        // one for a language.
        const Texts loaded = {"Geladen: ", "Loaded ", "Chargé : "};
        const Texts noCar = {"Kein Autoname enthält", "No car's name contains", "Aucun nom de voiture ne contient"};
        const Texts missing = {"Diese Tabellen fehlen", "These tables are missing", "Ces tables manquent"};
        // The loop ends on English. Each switch must rewrite both the status line and the search
        // result line already shown.
        for (const Lang lang : {Lang::German, Lang::French, Lang::English}) {
            ChooseLanguage(f, lang);
            QVERIFY2(StatusText(f).startsWith(loaded.in(lang)), qPrintable(StatusText(f)));
            QVERIFY2(result->text().startsWith(noCar.in(lang)), qPrintable(result->text()));
        }
        // Removing vehicles.bin and setting the folder anew makes the problem line appear, and
        // that line must follow the next switches too.
        fs::remove(f.folder.table("vehicles.bin"));
        f.find<QLineEdit>("AdvDirectoryEdit1")->setText(QString());
        f.find<QLineEdit>("AdvDirectoryEdit1")->setText(f.gameDir());
        for (const Lang lang : {Lang::French, Lang::German}) {
            ChooseLanguage(f, lang);
            const QString problem = f.find<QLabel>("DirectoryProblem")->text();
            QVERIFY2(problem.startsWith(missing.in(lang)), qPrintable(problem));
        }
    }

    // Each kind of box, question and line this window adds, composed in German and in French, and
    // the reason of a refused edit inside its box: none of them keeps the English text.
    void theNewBoxesAndLinesSpeakGermanAndFrench_data()
    {
        QTest::addColumn<Lang>("lang");
        QTest::newRow("German") << Lang::German;
        QTest::newRow("French") << Lang::French;
    }
    void theNewBoxesAndLinesSpeakGermanAndFrench()
    {
        QFETCH(Lang, lang);
        // The English texts, collected first in an English window doing the same.
        bool editorHeldTheLock = true;
        // Texts are appended in the same order in every run, so the English and translated lists
        // line up index by index.
        const auto collect = [&editorHeldTheLock](Lang in) {
            QStringList texts;
            velmaro::test_support::FailingFileStore store;
            WindowStart start;
            start.programDir = QStringLiteral(VELMARO_PROGRAM_DIR);
            start.store = &store;
            WindowFixture f(start);
            ChooseLanguage(f, in);
            f.urlsOpen = false;
            // URLs are kept from opening, so the help and the about box's links each end in a box
            // that is collected below.
            Action(f, "MM22")->trigger();
            Action(f, "MM21")->trigger();
            auto* label = f.window->aboutBox().findChild<QLabel*>(QStringLiteral("HTMLabel1"));
            emit label->linkActivated(QStringLiteral("https://www.mafia-game.example/"));
            emit label->linkActivated(QStringLiteral("mailto:cars@mafia-game.example"));
            f.load();
            texts.append(StatusText(f));
            // Each refused input leaves its own status line. Edit18 is still empty after the
            // refused colon, so 29 characters go past its 28.
            f.find<QLineEdit>("Edit16")->insert(QString::fromUtf8("Ж"));
            texts.append(StatusText(f));
            f.find<QLineEdit>("Edit18")->insert(QStringLiteral(":"));
            texts.append(StatusText(f));
            f.find<QLineEdit>("Edit18")->insert(QString(29, QLatin1Char('x')));
            texts.append(StatusText(f));
            // With a name filled in, the close asks its question, which is collected from
            // questions below.
            f.find<QLineEdit>("Edit16")->setText(QStringLiteral("Falcon"));
            f.window->close();
            {
                // A refused edit, whose reason comes from the edits below the window.
                QLockFile editor(QString::fromStdString(f.folder.table(velmaro::operations::kLockName).string()));
                // tryLock(0) takes the tables' lock at once, as another editor would. While it is
                // held, Button1's edit is refused with the reason checked after both runs. The
                // lock is released at the end of the block.
                editorHeldTheLock = editorHeldTheLock && editor.tryLock(0);
                f.click("SpeedButton3");
                f.find<QLineEdit>("Edit1")->setText(QStringLiteral("Quenby"));
                f.click("Button1");
            }
            f.click("SpeedButton2");
            f.find<QLineEdit>("Edit32")->setText(QStringLiteral("zzz"));
            f.click("Button28");
            // Two search lines are collected: a name missed, and a number past the last row.
            texts.append(f.find<QLabel>("SearchResult")->text());
            f.click("RadioButton5");
            f.find<QLineEdit>("Edit32")->setText(QStringLiteral("999"));
            f.click("Button28");
            texts.append(f.find<QLabel>("SearchResult")->text());
            // An edit's line while it runs, and the line of a close that waits for it.
            QString running;
            // Only the first step's line is kept, the one shown while the edit runs.
            store.beforeStep = [&](int) {
                if (running.isEmpty())
                    running = StatusText(f);
            };
            // Closing during the question must wait for the edit, and the line it leaves is
            // collected.
            f.dialogs.onQuestion = [&](const auto&) {
                f.window->close();
                texts.append(StatusText(f));
            };
            f.dialogs.answers.enqueue(true);
            f.click("Button25");
            texts.append(running);
            // Removing the car index and setting the folder anew brings up the problem line.
            fs::remove(f.folder.table("carindex.def"));
            f.find<QLineEdit>("AdvDirectoryEdit1")->setText(QString());
            f.find<QLineEdit>("AdvDirectoryEdit1")->setText(f.gameDir());
            texts.append(f.find<QLabel>("DirectoryProblem")->text());
            for (const auto& box : f.dialogs.messages)
                texts << box.caption << box.text << box.informativeText << box.detailedText;
            for (const auto& box : f.dialogs.questions)
                texts << box.caption << box.text;
            // What stays the same in every language: names, paths, addresses.
            for (QString& text : texts)
                text.remove(QRegularExpression(QStringLiteral("[^ ]*[/\\\\@][^ ]*|\\d+|\"[^\"]*\"|„[^“]*“|«[^»]*»")));
            // Before returning, each text has lost its paths, addresses, numbers and quoted names
            // (in straight, German and French quotes), which stay the same in every language. A
            // text made of nothing else shrinks to three characters or fewer and is skipped below.
            return texts;
        };
        const QStringList english = collect(Lang::English);
        const QStringList translated = collect(lang);
        // Without the lock in both runs the refused edit would not have happened, and its reason
        // would be missing from the lists.
        QVERIFY(editorHeldTheLock);
        QVERIFY(english.join(QLatin1Char(' ')).contains(QStringLiteral("is editing the tables of this game folder")));
        // Equal sizes keep the index-by-index comparison aligned.
        QCOMPARE(translated.size(), english.size());
        QStringList untranslated;
        for (int i = 0; i < english.size(); ++i) {
            // A text longer than three characters once trimmed, and still equal to the English
            // one, counts as untranslated.
            if (english[i].trimmed().size() > 3 && translated[i] == english[i])
                untranslated.append(english[i]);
        }
        VERIFY_NONE(untranslated);
    }
};

VELMARO_GUI_TEST(WindowAnswersTest);
#include "test_window_answers.moc"
