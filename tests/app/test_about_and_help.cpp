// The About box and the help menu: one box beside the window, its text in each language,
// links that open only web pages and mail addresses, and the help file of the language chosen,
// looked for where the program is installed.

#include "gui_test.h"
#include "language_texts.h"
#include "window_fixture.h"

#include "app/window/about_box.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using velmaro::app::AboutBox;
using velmaro::test_support::Lang;
using velmaro::test_support::Texts;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;

namespace {

// The notes of each language, as the translators were given them.
const Texts kBetaNote = {
    "Das Programm befindet sich noch im Beta-Status und hat daher noch Fehler und keinen vollen Funktionsumfang.<br>",
    "The program is still in beta status and has faults and no full performance range.<br>",
    "Le programme est actuellement en phase d'expérimentation, <br>il comporte des défauts et ne contient pas "
    "toutes ses fonctions.<br>"};
// The note on supported editions, checked right after the beta note.
const Texts kEditionsNote = {
    "Unterstützte Spielversionen: Codepage 1252 (Englisch, Deutsch, Französisch, Italienisch, Spanisch, …), 1250 "
    "(Tschechisch, Polnisch, Ungarisch, Slowakisch, Slowenisch, Kroatisch, Rumänisch) und 1251 (Russisch, "
    "Ukrainisch, Belarussisch, Bulgarisch, Serbisch, Mazedonisch).<br>",
    "Supported game editions: code page 1252 (English, German, French, Italian, Spanish, ...), 1250 (Czech, Polish, "
    "Hungarian, Slovak, Slovenian, Croatian, Romanian) and 1251 (Russian, Ukrainian, Belarusian, Bulgarian, "
    "Serbian, Macedonian).<br>",
    "Éditions du jeu prises en charge : page de codes 1252 (anglais, allemand, français, italien, espagnol…), 1250 "
    "(tchèque, polonais, hongrois, slovaque, slovène, croate, roumain) et 1251 (russe, ukrainien, biélorusse, "
    "bulgare, serbe, macédonien).<br>"};
// The liability note ends the opening that VerifyAboutText expects before the makers' lines.
const Texts kLiabilityNote = {"Für Schäden jeglicher Art wird keine Haftung übernommen!<br><br><br>",
                              "For damages of any type no liability is assumed!<br><br><br>",
                              "En cas de dégâts, de toutes sortes qu'ils soient, aucune\r\nresponsabilité ne peut être "
                              "retenue !<br><br>"};
// The About box's title in each language.
const Texts kAboutCaption = {"Info", "About", "À propos"};
// The close button's caption, with its mnemonic ampersand.
const Texts kCloseCaption = {"&Schließen", "&Close", "&Fermer"};
// The help file names; characters 4 and 5 hold the language code, so mid(4, 2) of
// "vlx_de_help.html" gives "de".
const Texts kHelpFile = {"vlx_de_help.html", "vlx_en_help.html", "vlx_fr_help.html"};

QAction* MenuItem(const WindowFixture& f, const char* name)
{
    auto* action = f.window->findChild<QAction*>(QLatin1String(name));
    // Stops the whole run naming the missing item, instead of crashing later on a null action.
    if (!action)
        qFatal("the window has no menu item %s", name);
    return action;
}

void ChooseLanguage(const WindowFixture& f, Lang lang)
{
    // Clicks the radio item by its object name, "RadioGroup1Item" followed by the language's item
    // number, for example "RadioGroup1Item2" for French.
    f.click(qPrintable(QStringLiteral("RadioGroup1Item%1").arg(velmaro::test_support::LanguageItem(lang))));
}

int AboutBoxes()
{
    int boxes = 0;
    // topLevelWidgets also lists hidden widgets, so a hidden About box is counted too.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        boxes += qobject_cast<const AboutBox*>(widget) ? 1 : 0;
    return boxes;
}

// Checks the About text of `lang`: the title, the language's notes, then the makers' four lines:
// a credit and two breaks, a rights and licence notice and one, the home page link and one, and
// the mail link.
void VerifyAboutText(const QString& text, Lang lang)
{
    // The title is bold, not underlined as a link would be: it links nowhere.
    const QString opening = QStringLiteral("<b>Velmaro " VELMARO_VERSION "</b><br><br>") + kBetaNote.in(lang)
        + kEditionsNote.in(lang) + kLiabilityNote.in(lang);
    // startsWith checks that the title and the three notes all come first, in this order.
    QVERIFY2(text.startsWith(opening), qPrintable(text));
    // The licence, by its name, which stays English in every language.
    QVERIFY2(text.contains(QLatin1String("GNU General Public License")), qPrintable(text));
    // A build configured without a real home page or address (the example domains stand for
    // none) shows no link that leads nowhere.
    if (!velmaro::app::IsConfiguredLink(velmaro::app::HomePage())
        || !velmaro::app::IsConfiguredLink(velmaro::app::ContactMail())) {
        // When either link is unconfigured, the text must hold no anchor at all.
        QVERIFY2(!text.contains(QLatin1String("<a ")), qPrintable(text));
        return;
    }
    // One credit line, two breaks, a rights line and a break, an http or https link, a break, then
    // a mailto link ending the text. [^<>] keeps any other tag out of the lines.
    static const QRegularExpression makers(
        QStringLiteral("^[^<>]+<br><br>[^<>]+<br>[^<>]*<a href=\"(https?://[^\"]+)\">[^<>]+</a><br>"
                       "[^<>]*<a href=\"(mailto:[^\"]+)\">[^<>]+</a>$"));
    // Only the text after the opening is matched, so the regular expression starts at the credit
    // line.
    const QRegularExpressionMatch match = makers.match(text.mid(opening.size()));
    QVERIFY2(match.hasMatch(), qPrintable(text.mid(opening.size())));
    QCOMPARE(match.captured(1), velmaro::app::HomePage());
    QCOMPARE(match.captured(2), QStringLiteral("mailto:") + velmaro::app::ContactMail());
}

// A folder standing in for the program's, with the help files named.
struct ProgramFolder {
    explicit ProgramFolder(const QStringList& helpFiles)
    {
        QDir(dir.path()).mkpath(QStringLiteral("help"));
        for (const QString& name : helpFiles) {
            QFile file(dir.filePath(QStringLiteral("help/") + name));
            file.open(QIODevice::WriteOnly);
            file.write("<html></html>");
        }
    }
    QTemporaryDir dir;
};

} // namespace

class AboutAndHelpTest : public QObject {
    Q_OBJECT
private slots:
    void theAboutBoxIsOneBoxShownBesideTheWindow()
    {
        WindowFixture f;
        AboutBox& box = f.window->aboutBox();
        // Made at start, hidden.
        QCOMPARE(AboutBoxes(), 1);
        QVERIFY(!box.isVisible());
        // Its designed size, grown downwards only where a font needs more room for the text: the
        // note on the editions takes a few lines more than the designed box holds.
        QCOMPARE(box.width(), 341);
        // The height may only grow from the designed height, and by less than 100.
        QVERIFY2(box.height() >= 243 && box.height() < 243 + 100, qPrintable(QString::number(box.height())));

        // MM21 is the menu item that shows the About box.
        MenuItem(f, "MM21")->trigger();
        QVERIFY(box.isVisible());
        // The box must leave the window usable: not modal, no modal widget active, the inputs
        // working, and the box staying on top.
        QVERIFY(!box.isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(f.inputsUsable());
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);

        // Asked for again: still the one box.
        MenuItem(f, "MM21")->trigger();
        QCOMPARE(AboutBoxes(), 1);
        QVERIFY(box.isVisible());

        // Closing only hides it; it comes back as it was.
        box.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        QVERIFY(!box.isVisible());
        QCOMPARE(AboutBoxes(), 1);
        MenuItem(f, "MM21")->trigger();
        QVERIFY(box.isVisible());
        // Closing the box as a window also only hides it.
        box.close();
        QVERIFY(!box.isVisible());
        QCOMPARE(AboutBoxes(), 1);
    }

    void theAboutBoxSpeaksTheLanguageChosenAlsoWhileItIsShown_data()
    {
        QTest::addColumn<Lang>("lang");
        // One row per language, named by LanguageName.
        for (const Lang lang : velmaro::test_support::kLanguages)
            QTest::newRow(velmaro::test_support::LanguageName(lang)) << lang;
    }
    void theAboutBoxSpeaksTheLanguageChosenAlsoWhileItIsShown()
    {
        QFETCH(Lang, lang);
        WindowStart start;
        // Started with the system language id of lang, so the window begins in that language
        // before any choice.
        start.languageId = velmaro::test_support::SystemLanguageId(lang);
        WindowFixture f(start);
        AboutBox& box = f.window->aboutBox();
        const auto verify = [&box](Lang shown) {
            QCOMPARE(box.windowTitle(), kAboutCaption.in(shown));
            QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("Button1"))->text(), kCloseCaption.in(shown));
            VerifyAboutText(box.findChild<QLabel*>(QStringLiteral("HTMLabel1"))->text(), shown);
        };
        verify(lang);
        MenuItem(f, "MM21")->trigger();
        // While the box stays shown, each language chosen must retranslate its title, button and
        // text.
        for (const Lang other : velmaro::test_support::kLanguages) {
            ChooseLanguage(f, other);
            QVERIFY(box.isVisible());
            verify(other);
        }
    }

    void onlyWebAndMailLinksAreOpened_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("the home page") << velmaro::app::HomePage() << true;
        QTest::newRow("the mail address") << QStringLiteral("mailto:") + velmaro::app::ContactMail() << true;
        QTest::newRow("http") << QStringLiteral("http://example.org/cars") << true;
        // The scheme is matched without regard to case.
        QTest::newRow("https, upper case") << QStringLiteral("HTTPS://example.org/") << true;
        // A link to a local file, which must not be opened.
        QTest::newRow("a local file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("a Windows path") << QStringLiteral("C:\\Windows\\system32\\cmd.exe") << false;
        QTest::newRow("a program by scheme") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("another scheme with ://") << QStringLiteral("smb://server/share") << false;
        // A web scheme without a host is refused.
        QTest::newRow("a web address without a host") << QStringLiteral("http:///etc") << false;
        QTest::newRow("mail without an address") << QStringLiteral("mailto:") << false;
        // A bare file name, with no scheme, is refused.
        QTest::newRow("a relative name") << QStringLiteral("vlx_en_help.html") << false;
    }
    void onlyWebAndMailLinksAreOpened()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        WindowFixture f;
        MenuItem(f, "MM21")->trigger();
        auto* label = f.window->aboutBox().findChild<QLabel*>(QStringLiteral("HTMLabel1"));
        // What a click on a link of the label reports.
        emit label->linkActivated(link);
        // Refused links leave nothing recorded; accepted ones record exactly one URL equal to the
        // link.
        QCOMPARE(f.openedUrls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(f.openedUrls[0], QUrl(link));
    }

    void theHelpItemOpensTheHelpFileOfTheLanguageOrSaysItIsMissing_data()
    {
        QTest::addColumn<Lang>("lang");
        QTest::addColumn<QStringList>("helpFiles");
        QTest::addColumn<bool>("opened");
        // Each language gets four rows: all files, its own only, the two others only, and an empty
        // help folder.
        const QStringList all = {kHelpFile.de, kHelpFile.en, kHelpFile.fr};
        for (const Lang lang : velmaro::test_support::kLanguages) {
            const char* name = velmaro::test_support::LanguageName(lang);
            QStringList others = all;
            others.removeOne(kHelpFile.in(lang));
            QTest::addRow("%s, all three files", name) << lang << all << true;
            QTest::addRow("%s, only its own", name) << lang << QStringList{kHelpFile.in(lang)} << true;
            // Other languages' files do not count; without its own file, the warning appears.
            QTest::addRow("%s, only the two others", name) << lang << others << false;
            QTest::addRow("%s, no help folder content", name) << lang << QStringList() << false;
        }
    }
    void theHelpItemOpensTheHelpFileOfTheLanguageOrSaysItIsMissing()
    {
        QFETCH(Lang, lang);
        QFETCH(QStringList, helpFiles);
        QFETCH(bool, opened);
        const ProgramFolder program(helpFiles);
        WindowStart start;
        start.programDir = program.dir.path();
        WindowFixture f(start);
        ChooseLanguage(f, lang);
        MenuItem(f, "MM22")->trigger();
        if (opened) {
            // When the file opens, no message box appears and exactly the own file's URL is
            // recorded.
            QCOMPARE(f.dialogs.messages.size(), 0);
            QCOMPARE(
                f.openedUrls,
                QList<QUrl>{QUrl::fromLocalFile(program.dir.filePath(QStringLiteral("help/") + kHelpFile.in(lang)))});
            return;
        }
        QCOMPARE(f.openedUrls.size(), 0);
        // Otherwise nothing opens and one warning box appears, its caption and text in the chosen
        // language.
        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.caption,
                 (Texts{"Hilfe-Datei nicht gefunden", "Help file not found", "Fichier d'aide introuvable"}.in(lang)));
        QCOMPARE(box.text,
                 (Texts{"Die Hilfe-Datei konnte nicht gefunden werden.", "The help file could not be found.",
                        "Le fichier d'aide n'a pu être trouvé."}
                      .in(lang)));
    }

    void anInstalledProgramFindsItsHelpBesideItOrInItsSharedData_data()
    {
        // Folders below an installation's root that hold the help files; the program lies in bin.
        QTest::addColumn<QStringList>("helpFolders");
        QTest::addColumn<QString>("opened"); // the folder whose file opens; empty: none does
        // The help is found beside the program in bin/help, or in share/velmaro/help, and bin/help
        // wins when both hold it.
        QTest::newRow("beside the program") << QStringList{QStringLiteral("bin/help")} << QStringLiteral("bin/help");
        QTest::newRow("share/velmaro, as the Linux package has it")
            << QStringList{QStringLiteral("share/velmaro/help")} << QStringLiteral("share/velmaro/help");
        QTest::newRow("both: the one beside the program")
            << QStringList{QStringLiteral("share/velmaro/help"), QStringLiteral("bin/help")}
            << QStringLiteral("bin/help");
        // Help in other shared folders, or at the root, is not found.
        QTest::newRow("other programs' shared data")
            << QStringList{QStringLiteral("share/help"), QStringLiteral("share/other/help"), QStringLiteral("help")}
            << QString();
    }
    void anInstalledProgramFindsItsHelpBesideItOrInItsSharedData()
    {
        QFETCH(QStringList, helpFolders);
        QFETCH(QString, opened);
        const QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        for (const QString& folder : helpFolders) {
            QDir(root.path()).mkpath(folder);
            // Only the English file is written, the one the default start looks for, as the row
            // with no folder shows.
            QFile file(root.filePath(folder + QLatin1Char('/') + kHelpFile.en));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html></html>");
        }
        WindowStart start;
        start.programDir = root.filePath(QStringLiteral("bin"));
        WindowFixture f(start);
        MenuItem(f, "MM22")->trigger();
        // An empty expected folder means a warning and no URL.
        if (opened.isEmpty()) {
            QCOMPARE(f.openedUrls.size(), 0);
            QCOMPARE(f.dialogs.messages.size(), 1);
            return;
        }
        QCOMPARE(f.dialogs.messages.size(), 0);
        QCOMPARE(f.openedUrls,
                 QList<QUrl>{QUrl::fromLocalFile(root.filePath(opened + QLatin1Char('/') + kHelpFile.en))});
    }

    void theHelpIsLookedForBesideTheProgramNotInTheWorkingFolder()
    {
        // The working folder has help files; the program's folder has none.
        const ProgramFolder working({kHelpFile.de, kHelpFile.en, kHelpFile.fr});
        // The program folder has an empty help folder, while the working folder has all three
        // files.
        const ProgramFolder program({});
        const QString before = QDir::currentPath();
        QDir::setCurrent(working.dir.path());
        WindowStart start;
        start.programDir = program.dir.path();
        WindowFixture f(start);
        MenuItem(f, "MM22")->trigger();
        // Restored before the checks, since a failing QCOMPARE returns at once and would leave the
        // working folder changed.
        QDir::setCurrent(before);
        QCOMPARE(f.openedUrls.size(), 0);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Help file not found"));
    }

    void theHelpFilesLieBesideTheBuiltProgramInTheirLanguages()
    {
        // The build puts them in `help` beside the window's program, as an installation does.
        WindowStart start;
        // VELMARO_PROGRAM_DIR is the built program's folder, given at build time.
        start.programDir = QStringLiteral(VELMARO_PROGRAM_DIR);
        WindowFixture f(start);
        for (const Lang lang : velmaro::test_support::kLanguages) {
            const QString path = QStringLiteral(VELMARO_PROGRAM_DIR "/help/") + kHelpFile.in(lang);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString html = QString::fromUtf8(file.readAll());
            const QString code = kHelpFile.in(lang).mid(4, 2);
            // Each file declares its language in the html element, for example lang="fr".
            QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(code)), qPrintable(path));
            // Each explains every box the window shows, by the caption it shows in that language.
            ChooseLanguage(f, lang);
            for (const char* caption :
                 {"Error", "Car added successfully", "Car not added", "Car removed successfully", "Car not removed",
                  "Manufacturer added successfully", "Manufacturer not added", "Help file not found"}) {
                // Translated in the "Messages" context after the language was chosen, so it is the
                // caption the window shows then.
                const QString shown = QCoreApplication::translate("Messages", caption);
                // Compared HTML-escaped, as the caption would appear in the file's text.
                QVERIFY2(html.contains(shown.toHtmlEscaped()), qPrintable(path + QLatin1String(": ") + shown));
            }

            // Cleared so each language's check sees only the URL its own menu click recorded.
            f.openedUrls.clear();
            MenuItem(f, "MM22")->trigger();
            QCOMPARE(f.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
        }
        // Across all three languages no message box appeared.
        QCOMPARE(f.dialogs.messages.size(), 0);
    }
};

// Registers the class under "AboutAndHelpTest" for the test program to run by name.
VELMARO_GUI_TEST(AboutAndHelpTest);
#include "test_about_and_help.moc"
