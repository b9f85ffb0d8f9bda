// What Velmaro remembers between runs: INI files in the user's configuration folder, never the
// registry; and a code page chosen by hand, kept for its game folder only.

#include "gui_test.h"

#include "app/window/user_settings.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

using velmaro::formats::CodePage;

// Each slot that changes Qt's process-wide default settings format reads what it needs and then
// puts the previous format back before any comparison, because a failing QCOMPARE returns from the
// slot at once and would leave the format changed for the slots after it.
class UserSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void theProgramsSettingsAreIniFilesOfTheUser()
    {
        const QSettings::Format before = QSettings::defaultFormat();
        // UseIniSettings is checked only through its effect on QSettings::defaultFormat, which is
        // read right after the call and restored on the next line.
        velmaro::app::UseIniSettings();
        const QSettings::Format set = QSettings::defaultFormat();
        QSettings::setDefaultFormat(before);
        QCOMPARE(set, QSettings::IniFormat);

        // Nothing is written here: opening the file does not make it.
        const auto settings = velmaro::app::OpenUserSettings();
        // The format and scope are checked first, then the file name. Separators are turned
        // forward first, so the same ending matches on Windows, where the name may come back with
        // backslashes.
        QCOMPARE(settings->format(), QSettings::IniFormat);
        QCOMPARE(settings->scope(), QSettings::UserScope);
        const QString file = QDir::fromNativeSeparators(settings->fileName());
        QVERIFY2(file.endsWith(QLatin1String("/Velmaro/Velmaro.ini")), qPrintable(file));
    }

    // Qt's own file dialog remembers its last folder when it closes. On Windows its native format
    // would be the registry (HKCU\\Software\\QtProject); it follows the program's INI format instead.
    void qtsFileDialogKeepsItsStateInAnIniFileToo()
    {
        // The temporary folder stands in for the user's configuration folder and is removed when
        // the slot ends, so the dialog's state never reaches the real files.
        const QTemporaryDir config;
        const QSettings::Format before = QSettings::defaultFormat();
        velmaro::app::UseIniSettings();
        // Never the files of the user running the tests; the registry cannot be moved.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
#ifndef Q_OS_WIN
        // Outside Windows the native format is also a file, so its path is moved as well. On
        // Windows the native format is the registry, which setPath cannot redirect, hence the
        // guard.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
#endif
        // This is the value the dialog is expected to store: the temporary folder as a file URL
        // string.
        const QString visited = QUrl::fromLocalFile(config.path()).toString();
        {
            // Qt's own dialog is used, not the platform's, and it lives only inside this block. It
            // writes its state when it goes, so the settings are read only after the closing
            // brace.
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setDirectory(config.path());
        }
        // The default format is restored only after the dialog is gone, so the dialog wrote its
        // state while INI was the default.
        QSettings::setDefaultFormat(before);
        // This reads lastVisited from the QtProject settings in the given format. A missing key
        // gives an empty string, which never equals the URL.
        const auto lastVisited = [](QSettings::Format format) {
            return QSettings(format, QSettings::UserScope, QStringLiteral("QtProject"))
                .value(QStringLiteral("FileDialog/lastVisited"))
                .toString();
        };
#ifdef Q_OS_WIN
        // On Windows the registry must not hold the visited folder, and the INI file must.
        QVERIFY2(lastVisited(QSettings::NativeFormat) != visited, "Qt's file dialog wrote to the registry");
        QCOMPARE(lastVisited(QSettings::IniFormat), visited);
#else
        // The system's Qt on Linux: its native format is an INI file in the same folder.
        QVERIFY(lastVisited(QSettings::NativeFormat) == visited || lastVisited(QSettings::IniFormat) == visited);
#endif
    }

    // Each row gives the folder a choice is stored for, the folder it is later asked for (both
    // relative to the temporary root) and whether the stored choice must be found.
    void aCodePageChoiceIsFoundByItsFolderHoweverItIsNamed_data()
    {
        QTest::addColumn<QString>("chosenFor");
        QTest::addColumn<QString>("askedFor");
        QTest::addColumn<bool>("found");
        QTest::newRow("the same name") << "Mafia/"
                                       << "Mafia/" << true;
        QTest::newRow("without the separator") << "Mafia/"
                                               << "Mafia" << true;
        QTest::newRow("through ..") << "Mafia"
                                    << "Mafia 2/../Mafia/" << true;
        QTest::newRow("through .") << "Mafia"
                                   << "./Mafia/." << true;
        QTest::newRow("a folder whose name begins the same") << "Mafia/"
                                                             << "Mafia 2/" << false;
        QTest::newRow("a folder inside it") << "Mafia/"
                                            << "Mafia/tables/" << false;
        // Gone is never created, so the lookup must still match a folder that no longer exists.
        QTest::newRow("a folder gone since") << "Gone/"
                                             << "Gone" << true;
#ifdef Q_OS_WIN
        // Windows file names ignore letter case, so MAFIA names the same folder there. Elsewhere
        // MAFIA is a separate folder made by the test and must not match.
        QTest::newRow("another letter case") << "Mafia\\"
                                             << "MAFIA" << true;
#else
        QTest::newRow("another letter case") << "Mafia/"
                                             << "MAFIA/" << false;
        // Link is a symbolic link to Mafia made by the test, so a choice stored for Mafia must be
        // found through it.
        QTest::newRow("a link to it") << "Mafia/"
                                      << "Link/" << true;
#endif
    }
    void aCodePageChoiceIsFoundByItsFolderHoweverItIsNamed()
    {
        QFETCH(QString, chosenFor);
        QFETCH(QString, askedFor);
        QFETCH(bool, found);
        QTemporaryDir root;
        const QDir dir(root.path());
        // These real folders back the rows about a folder inside, a name that begins the same and
        // another letter case.
        for (const char* name : {"Mafia/tables", "Mafia 2", "MAFIA"})
            QVERIFY(dir.mkpath(QLatin1String(name)));
#ifndef Q_OS_WIN
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Mafia")), dir.filePath(QStringLiteral("Link"))));
#endif
        // The settings file lives in the temporary root, never among the user's own settings.
        QSettings settings(dir.filePath(QStringLiteral("velmaro.ini")), QSettings::IniFormat);
        // Relative names from the folder that holds the game folders.
        const QString previous = QDir::currentPath();
        // The current folder becomes the root so a bare askedFor resolves against it. The old
        // folder is put back after the two lookups and before any comparison can return.
        QVERIFY(QDir::setCurrent(root.path()));
        velmaro::app::StoreCodePageChoice(settings, dir.filePath(chosenFor), CodePage::Windows1251);
        const std::optional<CodePage> byPath = velmaro::app::StoredCodePageChoice(settings, dir.filePath(askedFor));
        // The same folder asked for by its relative name must give exactly the answer given for
        // its full path.
        const std::optional<CodePage> byRelativeName = velmaro::app::StoredCodePageChoice(settings, askedFor);
        QDir::setCurrent(previous);
        const std::optional<CodePage> expected = found ? std::optional(CodePage::Windows1251) : std::nullopt;
        QCOMPARE(byPath, expected);
        QCOMPARE(byRelativeName, expected);
    }

    // A later choice for a folder replaces its earlier one, nullopt forgets a folder's choice, and
    // an empty folder name stores nothing.
    void eachFolderKeepsItsOwnChoiceAndAutomaticForgetsIt()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(dir.mkpath(QStringLiteral("A")) && dir.mkpath(QStringLiteral("B")) && dir.mkpath(QStringLiteral("C")));
        const QString a = dir.filePath(QStringLiteral("A"));
        const QString b = dir.filePath(QStringLiteral("B"));
        const QString c = dir.filePath(QStringLiteral("C"));
        const QString file = dir.filePath(QStringLiteral("velmaro.ini"));
        {
            // The settings object is scoped so it is destroyed, and its contents written to the
            // file, before a fresh object reads them back.
            QSettings settings(file, QSettings::IniFormat);
            velmaro::app::StoreCodePageChoice(settings, a, CodePage::Windows1251);
            velmaro::app::StoreCodePageChoice(settings, b, CodePage::Windows1250);
            velmaro::app::StoreCodePageChoice(settings, a, CodePage::Windows1252);
            velmaro::app::StoreCodePageChoice(settings, c, CodePage::Windows1251);
            velmaro::app::StoreCodePageChoice(settings, c, std::nullopt);
            // No folder named: nothing to keep it for.
            velmaro::app::StoreCodePageChoice(settings, QString(), CodePage::Windows1250);
        }
        // Read back from the file, as the next run does.
        QSettings settings(file, QSettings::IniFormat);
        QCOMPARE(velmaro::app::StoredCodePageChoice(settings, a), CodePage::Windows1252);
        QCOMPARE(velmaro::app::StoredCodePageChoice(settings, b), CodePage::Windows1250);
        QCOMPARE(velmaro::app::StoredCodePageChoice(settings, c), std::nullopt);
        QCOMPARE(velmaro::app::StoredCodePageChoice(settings, QString()), std::nullopt);
        // Only A and B remain: A once despite two choices, C removed by nullopt, and the empty
        // name never added. So the size entry under tables/codePages counts 2.
        QCOMPARE(settings.value(QStringLiteral("tables/codePages/size")).toInt(), 2);
    }
};

VELMARO_GUI_TEST(UserSettingsTest);

#include "test_user_settings.moc"
