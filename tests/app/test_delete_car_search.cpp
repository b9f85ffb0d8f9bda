// The delete-car page's car list and search as a player uses them: names found whatever the case
// of their letters in every edition's code page, the search going round past either end of the
// list and saying so, Home and End in the list, and the choice to remove unused textures taken
// back after every edit and load.

#include "gui_test.h"
#include "language_texts.h"
#include "window_fixture.h"

#include "app/widgets/control_names.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <filesystem>

using velmaro::test_support::Lang;
using velmaro::test_support::Texts;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;
namespace fs = std::filesystem;

namespace {

int SelectedRow(const QTableWidget* grid)
{
    const auto ranges = grid->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void Search(const WindowFixture& f, const QString& text)
{
    f.find<QLineEdit>("Edit32")->setText(text);
    f.click("Button28");
}

// The line below the search; empty while it is hidden.
QString SearchNote(const WindowFixture& f)
{
    const auto* line = f.find<QLabel>("SearchResult");
    return line->isVisible() ? line->text() : QString();
}

QCheckBox* RemoveUnusedTextures(const WindowFixture& f)
{
    return f.find<QCheckBox>(velmaro::app::controls::delete_car::kRemoveUnusedTexturesCheckBox);
}

} // namespace

class DeleteCarSearchTest : public QObject {
    Q_OBJECT
private slots:
    // The sample editions' names: the Russian one in code page 1251, the Czech and Polish ones in
    // 1250. Read in 1252 instead, the same bytes are other letters, which fold as 1252's do.
    void theNameSearchIgnoresTheCaseOfEveryLetterOfTheCodePage_data()
    {
        QTest::addColumn<QString>("languageCode");
        QTest::addColumn<QString>("codePage"); // the File menu's choice; empty: the edition's own
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* name, const char* languageCode, const char* codePage, const char* text,
                            int found, const char* shown) {
            QTest::newRow(name) << QString::fromLatin1(languageCode) << QString::fromLatin1(codePage)
                                << QString::fromUtf8(text) << found << QString::fromUtf8(shown);
        };
        row("1251, lower case finds Ё", "ru", "", "ёлка", 3, "Ёлка Шестёрка");
        row("1251, capitals find small letters", "ru", "", "ГОРОДСКОЙ", 11, "Барсук Городской");
        row("1250, Czech", "cz", "", "ďáblík", 11, "Ďáblík Roadster");
        row("1250, Czech capitals", "cz", "", "ŠEVČÍK LUXUS", 9, "Ševčík Luxus");
        row("1250, Polish", "pl", "", "ŁÓDKA", 10, "Łódka Sport");
        row("1250, Polish small letters", "pl", "", "dąb śmigły", 8, "Dąb Śmigły");
        row("1252 read from Czech bytes", "cz", "CodePage1252", "ÏÁBLÍK", 11, "Ïáblík Roadster");
        row("1252 read from Cyrillic bytes", "ru", "CodePage1252", "ÁÀÐÑÓÊ", 11, "Áàðñóê Ãîðîäñêîé");
    }
    void theNameSearchIgnoresTheCaseOfEveryLetterOfTheCodePage()
    {
        QFETCH(QString, languageCode);
        QFETCH(QString, codePage);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(QString, name);
        WindowStart start;
        start.game.languageCode = languageCode.toStdString();
        WindowFixture f(start);
        f.load();
        if (!codePage.isEmpty())
            f.window->findChild<QAction*>(codePage)->trigger();
        f.click("SpeedButton2");
        auto* grid = f.find<QTableWidget>("StringGrid1");
        QCOMPARE(grid->item(row, 2)->text(), name);

        Search(f, text);
        QCOMPARE(SelectedRow(grid), row);
        QCOMPARE(SearchNote(f), QString());
    }

    // Down past the last match to the first, up past the first to the last, the line below the
    // search saying so in the language shown until the next Find.
    void theNameSearchGoesRoundPastEitherEndAndSaysSo()
    {
        WindowFixture f;
        f.load();
        f.click("SpeedButton2");
        auto* grid = f.find<QTableWidget>("StringGrid1");
        const QString text = QStringLiteral("STER"); // Bellmont Aster, Castellane Roadster, Ingram Speedster
        const Texts toFirst = {
            "Ende der Liste erreicht; die Suche ging beim ersten Auto weiter.",
            "Reached the end of the list; the search went on from the first car.",
            "Fin de la liste atteinte ; la recherche a repris à la première voiture.",
        };
        const Texts toLast = {
            "Anfang der Liste erreicht; die Suche ging beim letzten Auto weiter.",
            "Reached the start of the list; the search went on from the last car.",
            "Début de la liste atteint ; la recherche a repris à la dernière voiture.",
        };

        for (const int expected : {1, 2, 8}) {
            Search(f, text);
            QCOMPARE(SelectedRow(grid), expected);
            QCOMPARE(SearchNote(f), QString());
        }
        Search(f, text);
        QCOMPARE(SelectedRow(grid), 1);
        QCOMPARE(SearchNote(f), toFirst.in(Lang::English));
        for (const Lang lang : {Lang::German, Lang::French, Lang::English}) {
            f.click(qPrintable(QStringLiteral("RadioGroup1Item%1").arg(velmaro::test_support::LanguageItem(lang))));
            QCOMPARE(SearchNote(f), toFirst.in(lang));
        }
        Search(f, text);
        QCOMPARE(SelectedRow(grid), 2);
        QCOMPARE(SearchNote(f), QString());

        f.click("RadioButton7"); // up
        Search(f, text);
        QCOMPARE(SelectedRow(grid), 1);
        QCOMPARE(SearchNote(f), QString());
        Search(f, text);
        QCOMPARE(SelectedRow(grid), 8);
        QCOMPARE(SearchNote(f), toLast.in(Lang::English));
        f.click("RadioGroup1Item0");
        QCOMPARE(SearchNote(f), toLast.in(Lang::German));
        f.click("RadioGroup1Item1");

        // The only match is the selected car: the search goes round to it and stays.
        Search(f, QStringLiteral("speedster"));
        QCOMPARE(SelectedRow(grid), 8);
        QCOMPARE(SearchNote(f), toLast.in(Lang::English));
        // No match at all: the selection stays and the line says there is none.
        Search(f, QStringLiteral("Lincoln"));
        QCOMPARE(SelectedRow(grid), 8);
        QCOMPARE(SearchNote(f), QStringLiteral("No car's name contains \"Lincoln\"."));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void homeAndEndInTheListReachTheFirstAndTheLastCar()
    {
        WindowFixture f;
        f.load();
        f.click("SpeedButton2");
        auto* grid = f.find<QTableWidget>("StringGrid1");
        const int last = grid->rowCount() - 1;
        QVERIFY(last > 2);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(SelectedRow(grid), 1);
        QTest::keyClick(grid, Qt::Key_End);
        QCOMPARE(SelectedRow(grid), last);
        QTest::keyClick(grid, Qt::Key_Up);
        QTest::keyClick(grid, Qt::Key_Home);
        QCOMPARE(SelectedRow(grid), 0);
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(SelectedRow(grid), last);
        // The selection stays on the name column, the one that holds it.
        QCOMPARE(grid->currentColumn(), 2);
        // The selected car is the one deleted.
        f.dialogs.answers.enqueue(false);
        f.click("Button25");
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY2(f.dialogs.questions[0].text.contains(grid->item(last, 2)->text()),
                 qPrintable(f.dialogs.questions[0].text));
    }

    // Ticked for one delete only: every edit, good or failed, and every load take the choice
    // back. Saying No to the delete is no edit and leaves it.
    void removingUnusedTexturesIsUntickedAfterEveryEditAndLoad_data()
    {
        QTest::addColumn<QString>("after");
        for (const char* after : {"delete", "failed delete", "another edit", "load", "load of another folder"})
            QTest::newRow(after) << QString::fromLatin1(after);
    }
    void removingUnusedTexturesIsUntickedAfterEveryEditAndLoad()
    {
        QFETCH(QString, after);
        WindowFixture f;
        velmaro::test_support::SampleFolder other;
        f.load();
        f.click("SpeedButton2");
        auto* box = RemoveUnusedTextures(f);
        QVERIFY(!box->isChecked());
        f.click(velmaro::app::controls::delete_car::kRemoveUnusedTexturesCheckBox);
        QVERIFY(box->isChecked());
        f.dialogs.answers.enqueue(false);
        f.click("Button25");
        QVERIFY(box->isChecked());

        if (after == QLatin1String("failed delete")) {
            // vehicles.bin holds a vehicle more than when it was loaded: the delete refuses.
            velmaro::sample::SampleGameOptions more;
            more.extraVehicles = 3;
            velmaro::sample::WriteSampleGame(other.root(), more);
            velmaro::test_support::WriteBytes(f.folder.table("vehicles.bin"),
                                              velmaro::test_support::ReadBytes(other.table("vehicles.bin")));
        }
        if (after.contains(QLatin1String("delete"))) {
            f.dialogs.answers.enqueue(true);
            f.click("Button25");
            QCOMPARE(f.dialogs.messages.size(), 1);
            QCOMPARE(f.dialogs.messages[0].icon,
                     after == QLatin1String("delete") ? QMessageBox::Information : QMessageBox::Critical);
        } else if (after == QLatin1String("another edit")) {
            f.click("SpeedButton3");
            f.find<QLineEdit>("Edit1")->setText(QStringLiteral("Quenby"));
            f.click("Button1");
            QCOMPARE(f.dialogs.messages.size(), 1);
            QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
            f.click("SpeedButton2");
        } else if (after == QLatin1String("load")) {
            f.load();
        } else {
            f.find<QLineEdit>("AdvDirectoryEdit1")
                ->setText(QString::fromStdString(other.root().string()) + QLatin1Char('/'));
            f.load();
        }
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked());
    }
};

VELMARO_GUI_TEST(DeleteCarSearchTest);

#include "test_delete_car_search.moc"
