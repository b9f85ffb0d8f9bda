// Safety copies of tables that no journal explains (a power cut, an older tool, a hand): one that
// holds what its table holds goes with the next change, one that differs stops it, and the window
// offers the two ways out, doing nothing unless the player chooses one.

#include "gui_test.h"
#include "window_fixture.h"

#include "support/sample_folder.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace velmaro::test_support;
namespace fs = std::filesystem;

class SafetyCopiesTest : public QObject {
    Q_OBJECT
private slots:
    void aDifferingCopyIsKeptOrPutBackOrRemovedAsChosen_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::newRow("nothing") << -1;
        QTest::newRow("put the tables back") << 0;
        QTest::newRow("keep the tables") << 1;
    }
    void aDifferingCopyIsKeptOrPutBackOrRemovedAsChosen()
    {
        QFETCH(int, chosen);
        WindowFixture f;
        f.load();
        // The copy holds another, whole menu: the one of a game with fewer manufacturers.
        velmaro::sample::SampleGameOptions fewer;
        fewer.manufacturers = 5;
        const SampleFolder older(fewer);
        const velmaro::formats::Bytes copy = ReadBytes(older.table("menu.def"));
        const velmaro::formats::Bytes table = ReadBytes(f.folder.table("menu.def"));
        QVERIFY(copy != table);
        WriteBytes(f.folder.table("menu.vlx"), copy);

        f.click("SpeedButton3");
        QTest::keyClicks(f.find<QLineEdit>("Edit1"), QStringLiteral("Quenby"));
        f.dialogs.actionAnswers.enqueue(chosen);
        f.click("Button1");

        QCOMPARE(f.dialogs.choices.size(), 1);
        const auto& offer = f.dialogs.choices[0];
        QCOMPARE(offer.box.text, QStringLiteral("The manufacturer \"Quenby\" could not be added."));
        QVERIFY2(offer.box.informativeText.contains(
                     QDir::toNativeSeparators(QString::fromStdString(f.folder.table("menu.vlx").string()))),
                 qPrintable(offer.box.informativeText));
        QCOMPARE(offer.actions,
                 (QStringList{QStringLiteral("Put the tables back from the safety copies"),
                              QStringLiteral("Keep the tables as they are and remove the safety copies")}));
        QCOMPARE(fs::exists(f.folder.table("menu.vlx")), chosen < 0);
        QCOMPARE(ReadBytes(f.folder.table("menu.def")), chosen == 0 ? copy : table);
        QCOMPARE(f.dialogs.messages.size(), chosen < 0 ? 0 : 1);
        // What was typed stays, and once a way out was taken the change goes through.
        QCOMPARE(f.text("Edit1"), QStringLiteral("Quenby"));
        if (chosen < 0)
            return;
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
        f.click("Button1");
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[1].caption, QStringLiteral("Manufacturer added successfully"));
        QCOMPARE(f.dialogs.choices.size(), 1);
    }

    // A copy that holds what its table holds protects nothing: it goes, and the success says so.
    void anIdenticalCopyGoesWithTheNextChange()
    {
        WindowFixture f;
        f.load();
        WriteBytes(f.folder.table("menu.vlx"), ReadBytes(f.folder.table("menu.def")));
        f.click("SpeedButton3");
        QTest::keyClicks(f.find<QLineEdit>("Edit1"), QStringLiteral("Quenby"));
        f.click("Button1");
        QVERIFY(f.dialogs.choices.isEmpty());
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Manufacturer added successfully"));
        QVERIFY2(f.dialogs.messages[0].informativeText.contains(QStringLiteral("menu.vlx")),
                 qPrintable(f.dialogs.messages[0].informativeText));
        QVERIFY(!fs::exists(f.folder.table("menu.vlx")));
    }
};

VELMARO_GUI_TEST(SafetyCopiesTest);

#include "test_safety_copies.moc"
