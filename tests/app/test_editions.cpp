// The window on games of the Central European and Cyrillic editions: their names shown in the
// edition's letters, typed names taken in its code page and refused outside it, and the choice of
// another code page in the File menu.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/window/user_settings.h"
#include "game/table_text.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

using velmaro::formats::CodePage;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;

namespace {

// Column of the car grid "StringGrid1" that holds each car's name; ShownCar reads from it.
constexpr int kNameColumn = 2;

// The sample game declares the given language code; the assertions below expect "ru" to be read in
// code page 1251, "cz" and "pl" in 1250 and "en" in 1252.
WindowStart Edition(const char* languageCode)
{
    WindowStart start;
    start.game.languageCode = languageCode;
    return start;
}

QString StatusText(const WindowFixture& f)
{
    // The whole status message is read from the label's tooltip, not from its text.
    return f.find<QLabel>("StatusBar1Message")->toolTip();
}

QString ShownCar(const WindowFixture& f, int row)
{
    const QTableWidgetItem* item = f.find<QTableWidget>("StringGrid1")->item(row, kNameColumn);
    // A row the grid has no item for gives an empty string, so a missing row fails the comparison
    // instead of dereferencing null.
    return item ? item->text() : QString();
}

void Choose(const WindowFixture& f, const char* action)
{
    // The action must exist under this object name, because the lookup result is used unchecked.
    f.window->findChild<QAction*>(QLatin1String(action))->trigger();
}

bool Checked(const WindowFixture& f, const char* action)
{
    return f.window->findChild<QAction*>(QLatin1String(action))->isChecked();
}

// The code page the window's settings hold for the sample folder.
std::optional<CodePage> StoredChoice(WindowFixture& f)
{
    // The stored choice is keyed by game folder, so each folder in these tests has its own entry
    // or none.
    return velmaro::app::StoredCodePageChoice(f.settings, f.gameDir());
}

} // namespace

class EditionsTest : public QObject {
    Q_OBJECT
private slots:
    void aCyrillicCarListIsShownInLettersTheFontHas()
    {
        WindowFixture f(Edition("ru"));
        f.load();
        f.click("SpeedButton2");
        // Row 0 and row 11 are checked by name, and the loop below checks every row's glyphs.
        QCOMPARE(ShownCar(f, 0), QString::fromUtf8("Жук Особый"));
        QCOMPARE(ShownCar(f, 11), QString::fromUtf8("Барсук Городской"));
        // No letter is drawn as an empty box.
        const auto* grid = f.find<QTableWidget>("StringGrid1");
        // For each character of each shown name, inFont must be true; a letter the font lacks
        // would be drawn as an empty box.
        const QFontMetrics metrics(grid->font());
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (const QChar c : ShownCar(f, row))
                QVERIFY2(metrics.inFont(c), qPrintable(ShownCar(f, row)));
        }
        auto* manufacturers = f.find<QComboBox>("ComboBox1");
        QCOMPARE(manufacturers->itemText(1), QString::fromUtf8("Ласточка"));
    }

    void aCzechManufacturerIsAdded()
    {
        WindowFixture f(Edition("cz"));
        f.load();
        f.click("SpeedButton3");
        auto* edit1 = f.find<QLineEdit>("Edit1");
        const QString name = QString::fromUtf8("Ďáblík Řehoř");
        // The name is inserted as typing would, so the field's code page filter sees it and must
        // keep it whole.
        edit1->insert(name);
        QCOMPARE(edit1->text(), name);
        f.click("Button1");
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
        QVERIFY(f.dialogs.messages[0].text.contains(name));
        // The table stores the name as bytes in the edition's code page, so it is compared as an
        // escaped byte string rather than as UTF-8 text.
        QCOMPARE(f.window->tables()->manufacturerList.back(), std::string("\xCF\xE1\x62l\xEDk \xD8\x65ho\xF8"));
        auto* manufacturers = f.find<QComboBox>("ComboBox1");
        // The combo box's last entry shows the added name back in Unicode, decoded from those
        // bytes.
        QCOMPARE(manufacturers->itemText(manufacturers->count() - 1), name);
    }

    void aLetterOutsideTheEditionsCodePageIsRefusedNamingIt_data()
    {
        QTest::addColumn<QString>("languageCode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("said");
        // Each row gives an edition, a field, a text its code page holds, one letter it does not,
        // and a phrase the status line must contain; an empty phrase marks a letter that is taken.
        QTest::newRow("Russian car name") << "ru"
                                          << "Edit16" << QString::fromUtf8("Ёж Її") << QString::fromUtf8("Š")
                                          << QStringLiteral("only characters of code page 1251.");
        QTest::newRow("Czech colour") << "cz"
                                      << "Edit20" << QString::fromUtf8("Žlutá") << QString::fromUtf8("Ж")
                                      << QStringLiteral("only characters of code page 1250.");
        QTest::newRow("Polish manufacturer")
            << "pl"
            << "Edit1" << QString::fromUtf8("Gżegżółka") << QString::fromUtf8("ß") << QString();
        QTest::newRow("Polish model file name")
            << "pl"
            << "Edit18" << QString::fromUtf8("łoś2") << QString::fromUtf8("Ø") << QStringLiteral("code page 1250");
    }
    void aLetterOutsideTheEditionsCodePageIsRefusedNamingIt()
    {
        QFETCH(QString, languageCode);
        QFETCH(QString, field);
        QFETCH(QString, taken);
        QFETCH(QString, refused);
        QFETCH(QString, said);
        WindowFixture f(Edition(qPrintable(languageCode)));
        f.load();
        auto* edit = f.find<QLineEdit>(qPrintable(field));
        // The accepted text goes in first, so a refused second insert can be seen to leave the
        // earlier text untouched.
        edit->insert(taken);
        QCOMPARE(edit->text(), taken);
        edit->insert(refused);
        // ß is in code page 1250 too: Polish takes it.
        if (said.isEmpty()) {
            QCOMPARE(edit->text(), taken + refused);
            return;
        }
        QCOMPARE(edit->text(), taken);
        // The refusal quotes the letter itself, for example "Š" refused, followed by the phrase
        // naming the code page.
        QVERIFY2(StatusText(f).contains(QStringLiteral("\"%1\" refused").arg(refused)), qPrintable(StatusText(f)));
        QVERIFY2(StatusText(f).contains(said), qPrintable(StatusText(f)));
    }

    void anotherCodePageChosenReloadsTheTablesAndIsRemembered()
    {
        WindowFixture f(Edition("ru"));
        auto* automatic = f.window->findChild<QAction*>(QStringLiteral("CodePageAutomatic"));
        // Before any load, Automatic is already checked, and its text names the code page the
        // edition implies.
        QVERIFY(automatic->isChecked());
        QVERIFY2(automatic->text().contains(QLatin1String("1251")), qPrintable(automatic->text()));
        f.load();
        f.click("SpeedButton2");

        // With nothing typed in Edit16 yet, the switch reloads the tables without any answer
        // queued.
        Choose(f, "CodePage1252");
        QCOMPARE(f.window->tables()->codePage, CodePage::Windows1252);
        // The first car's stored bytes are unchanged; read in 1252 they show as Western European
        // letters instead of Cyrillic ones.
        QCOMPARE(ShownCar(f, 0), QString::fromUtf8("Æóê Îñîáûé"));
        QCOMPARE(StoredChoice(f), CodePage::Windows1252);
        // Western European letters are taken now, Cyrillic ones refused.
        auto* edit16 = f.find<QLineEdit>("Edit16");
        edit16->insert(QString::fromUtf8("Citroën"));
        edit16->insert(QString::fromUtf8("Ж"));
        QCOMPARE(edit16->text(), QString::fromUtf8("Citroën"));

        {
            // The next start on the folder reads its tables in the code page chosen.
            WindowStart start = Edition("ru");
            // The second window is pointed at the same folder and the same settings file; sync
            // writes f's choice to disk before that window reads it.
            start.registryDir = f.gameDir().toStdString();
            start.settingsFile = f.settings.fileName();
            f.settings.sync();
            WindowFixture again(start);
            QVERIFY(again.window->findChild<QAction*>(QStringLiteral("CodePage1252"))->isChecked());
            again.load();
            QCOMPARE(again.window->tables()->codePage, CodePage::Windows1252);
        }

        f.dialogs.answers.enqueue(true); // give up the name typed above
        // Going back to Automatic restores the edition's 1251 and removes the stored choice
        // instead of storing 1251.
        Choose(f, "CodePageAutomatic");
        QCOMPARE(f.window->tables()->codePage, CodePage::Windows1251);
        QCOMPARE(ShownCar(f, 0), QString::fromUtf8("Жук Особый"));
        QCOMPARE(StoredChoice(f), std::nullopt);
    }

    void aCodePageChosenByHandBelongsToItsGameFolderOnly()
    {
        // A Russian translation on an edition whose version.txt says "en", read in 1251 by hand;
        // another English game beside it.
        WindowFixture f(Edition("en"));
        const velmaro::test_support::SampleFolder other;
        const QString otherDir = QString::fromStdString(other.root().string());
        auto* field = f.find<QLineEdit>("AdvDirectoryEdit1");
        f.load();
        Choose(f, "CodePage1251");
        QCOMPARE(f.window->tables()->codePage, CodePage::Windows1251);

        // The other game is read in its edition's code page.
        field->setText(otherDir);
        // Typing another folder into the field is enough to move the check mark to Automatic, even
        // before a load.
        QVERIFY(Checked(f, "CodePageAutomatic"));
        f.load();
        QCOMPARE(f.window->tables()->codePage, CodePage::Windows1252);
        // Loading the other folder stores no choice for it.
        QCOMPARE(velmaro::app::StoredCodePageChoice(f.settings, otherDir), std::nullopt);

        // The first comes back with its choice, also when named another way: through "..",
        // with the other separator at its end.
        const QDir game(f.gameDir());
        field->setText(QDir::toNativeSeparators(game.absoluteFilePath(QStringLiteral("../") + game.dirName()))
                       + QLatin1Char('/'));
        // The check mark is set from the field's text before a load, so the path is matched to the
        // stored folder even though it is spelled differently.
        QVERIFY(Checked(f, "CodePage1251"));
        f.load();
        QCOMPARE(f.window->tables()->codePage, CodePage::Windows1251);

        // A window started later on the other game does not take it either.
        WindowStart start;
        start.registryDir = otherDir.toStdString();
        start.settingsFile = f.settings.fileName();
        // Started on the other game, not on the folder loaded last.
        f.settings.remove(QLatin1String(velmaro::app::kLastGameDirKey));
        f.settings.sync();
        WindowFixture again(start);
        // The choice made for the first folder is not applied to a window started on the other
        // folder.
        QVERIFY(Checked(again, "CodePageAutomatic"));
        again.load();
        QCOMPARE(again.window->tables()->codePage, CodePage::Windows1252);
    }

    void withoutAGameFolderNoCodePageCanBeChosen()
    {
        WindowStart start;
        start.registryNamesGame = false;
        WindowFixture f(start);
        // With no game folder known, the code page menu is disabled; typing a folder path enables
        // it without a load.
        QVERIFY(!f.find<QMenu>("CodePageMenu")->menuAction()->isEnabled());
        f.find<QLineEdit>("AdvDirectoryEdit1")->setText(f.gameDir());
        QVERIFY(f.find<QMenu>("CodePageMenu")->menuAction()->isEnabled());
    }

    void aCarBegunInTheWizardIsLostToAnotherCodePageOnlyWhenThePlayerAgrees()
    {
        WindowFixture f(Edition("ru"));
        f.load();
        auto* edit16 = f.find<QLineEdit>("Edit16");
        edit16->setText(QString::fromUtf8("Жук"));

        Choose(f, "CodePage1252"); // No, the default
        // Because Edit16 holds text, choosing a code page asks first. With no answer queued, the
        // question takes its default No, and the code page, the typed text, the check mark and the
        // stored choice all stay as they were.
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].caption, QStringLiteral("Read the tables again?"));
        QCOMPARE(f.window->tables()->codePage, CodePage::Windows1251);
        QCOMPARE(edit16->text(), QString::fromUtf8("Жук"));
        QVERIFY(f.window->findChild<QAction*>(QStringLiteral("CodePageAutomatic"))->isChecked());
        QCOMPARE(StoredChoice(f), std::nullopt);

        f.dialogs.answers.enqueue(true);
        // With yes queued, the same choice reloads in 1252 and moves the check mark to it.
        Choose(f, "CodePage1252");
        QCOMPARE(f.window->tables()->codePage, CodePage::Windows1252);
        QVERIFY(f.window->findChild<QAction*>(QStringLiteral("CodePage1252"))->isChecked());
    }
};

VELMARO_GUI_TEST(EditionsTest);

#include "test_editions.moc"
