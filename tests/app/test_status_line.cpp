// The status bar's line when its text is longer than the room: a path gives up its first folders,
// never its file name, and nothing is cut in the middle of a word.

#include "gui_test.h"

#include "app/window/status_line.h"

#include <QFontMetrics>
#include <QTest>

using velmaro::app::FitStatusText;

class StatusLineTest : public QObject {
    Q_OBJECT
private slots:
    void aLongTextKeepsFileNamesAndWholeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fitting"); // the part of `text` that must fit the room
        QTest::addColumn<QString>("kept");    // what must be shown whole
        const QString package = QStringLiteral("The pages hold the car package /home/player/Downloads/mods/cars/"
                                               "harrow-special.zip: check them and press \"Add car\".");
        QTest::newRow("a package's file name")
            << package
            << QStringLiteral("The pages hold the car package …/harrow-special.zip: check them and press \"Add car\".")
            << QStringLiteral("/harrow-special.zip:");
        const QString loaded = QStringLiteral("Loaded C:\\Games\\Illusion Softworks\\Mafia\\: cars: 110, vehicles: "
                                              "180, manufacturers: 28.");
        QTest::newRow("the folder loaded")
            << loaded << QStringLiteral("Loaded …\\Mafia\\: cars: 110, vehicles: 180, manufacturers: 28.")
            << QStringLiteral("manufacturers: 28.");
        QTest::newRow("no path") << QStringLiteral("The tables could not be loaded because something went wrong")
                                 << QStringLiteral("The tables could not be loaded because")
                                 << QStringLiteral("because");
    }
    void aLongTextKeepsFileNamesAndWholeWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, fitting);
        QFETCH(QString, kept);
        const QFontMetrics metrics(QFont(QStringLiteral("Sans Serif"), 8));
        const int room = metrics.horizontalAdvance(fitting + QStringLiteral("…"));
        const QString shown = FitStatusText(text, metrics, room);
        QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(shown));
        QVERIFY2(shown.contains(kept), qPrintable(shown));
        // Every word shown is a word of the text, or a path's end after the ellipsis.
        const QStringList words = text.split(QLatin1Char(' '));
        for (QString word : shown.split(QLatin1Char(' '))) {
            if (word.endsWith(QStringLiteral("…")) && !word.startsWith(QStringLiteral("…")))
                word.chop(1);
            const bool whole =
                words.contains(word) || (word.startsWith(QStringLiteral("…")) && text.contains(word.mid(1)));
            QVERIFY2(word.isEmpty() || whole, qPrintable(word));
        }
        // A text that fits is shown as it is.
        QCOMPARE(FitStatusText(text, metrics, metrics.horizontalAdvance(text)), text);
    }
};

VELMARO_GUI_TEST(StatusLineTest);
#include "test_status_line.moc"
