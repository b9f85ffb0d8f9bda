// What the window tells the player after an edit or a load: the reason of a failure in the box's
// text, a long list summed up in one line, boxes no taller than the screen, an edit the history
// lacks, what puts a damaged table right, status lines that end when they no longer hold, and the
// Edit menu in the language shown.

#include "gui_test.h"
#include "language_texts.h"
#include "status_text.h"
#include "window_fixture.h"

#include "app/widgets/dialogs.h"
#include "app/window/status_line.h"
#include "app/widgets/control_names.h"
#include "operations/file_store.h"
#include "support/failing_file_store.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <filesystem>

using velmaro::test_support::Lang;
using velmaro::test_support::StatusText;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;
namespace fs = std::filesystem;

namespace {

QString Native(const fs::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

void AddManufacturer(const WindowFixture& f, const QString& name)
{
    f.click("SpeedButton3");
    f.find<QLineEdit>("Edit1")->setText(name);
    f.click("Button1");
}

} // namespace

class EditReportsTest : public QObject {
    Q_OBJECT
private slots:
    // Forty models of other cars that cannot be read, for one cause: the box says so in one line
    // with the count, and lists each in its details.
    void manyModelsThatCannotBeReadAreOneLineWithEachInTheDetails()
    {
        WindowFixture f;
        f.load();
        QStringList models;
        for (int car = 4; car <= 7; ++car) {
            for (const char* name : {"00", "01", "02", "03", "04", "10", "11", "12", "13", "14"}) {
                models.append(QStringLiteral("vlx_car0%1%2.4ds").arg(car).arg(QLatin1String(name)));
                velmaro::test_support::WriteBytes(f.folder.root() / "models" / models.back().toStdString(),
                                                  velmaro::formats::ToBytes("bad"));
            }
        }
        f.click("SpeedButton2");
        f.click(velmaro::app::controls::delete_car::kRemoveUnusedTexturesCheckBox);
        f.click("RadioButton5");
        f.find<QLineEdit>("Edit32")->setText(QStringLiteral("3"));
        f.click("Button28");
        f.dialogs.answers.enqueue(true);
        f.click("Button25");

        QCOMPARE(f.dialogs.messages.size(), 2);
        const auto& box = f.dialogs.messages[1];
        QVERIFY2(box.text.contains(QLatin1String("40 models cannot be read: the file ends after 3 bytes")),
                 qPrintable(box.text));
        QVERIFY2(!box.text.contains(QLatin1String("vlx_car0")), qPrintable(box.text));
        const QStringList listed = box.detailedText.split(QLatin1Char('\n'));
        QCOMPARE(listed.size(), models.size());
        for (const QString& model : models)
            QCOMPARE(listed.filter(model).size(), 1);
    }

    // However long its texts, a box fits a small screen: the first lines show, and the whole
    // text is in the details. A box that fits is shown as it is.
    void noBoxIsTallerThanTheScreen()
    {
        QStringList lines;
        for (int i = 1; i <= 60; ++i)
            lines.append(QStringLiteral("cannot read models/harrow%1.4ds: the file is in use by another program, "
                                        "most likely the game")
                             .arg(i));
        const QString oneParagraph = lines.join(QStringLiteral("; "));
        for (const QString& reason : {lines.join(QLatin1Char('\n')), oneParagraph}) {
            const velmaro::app::MessageBoxContent content{QMessageBox::Critical, QStringLiteral("Car not removed"),
                                                          QStringLiteral("The car \"Harrow\" could not be removed."),
                                                          reason, QStringLiteral("more")};
            // Shown as they come, these texts would not fit.
            QMessageBox unfitted(content.icon, content.caption, content.text, QMessageBox::Ok);
            unfitted.setInformativeText(content.informativeText);
            unfitted.show();
            QVERIFY(QTest::qWaitForWindowExposed(&unfitted));
            const QRect screen = unfitted.screen()->availableGeometry();
            QVERIFY(unfitted.frameGeometry().height() > screen.height());
            unfitted.close();

            const auto box = velmaro::app::QtDialogs::messageBox(nullptr, content, QMessageBox::Ok);
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.get()));
            QVERIFY2(box->frameGeometry().height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 > %2").arg(box->frameGeometry().height()).arg(screen.height())));
            QVERIFY(box->informativeText().startsWith(reason.left(40)));
            QVERIFY(box->informativeText().endsWith(QLatin1String("(The whole text is in the details.)")));
            QVERIFY(box->detailedText().contains(reason));
            QVERIFY(box->detailedText().endsWith(QLatin1String("more")));
            box->close();
        }
        const velmaro::app::MessageBoxContent small{QMessageBox::Information,
                                                    QStringLiteral("Done"),
                                                    QStringLiteral("It worked."),
                                                    QStringLiteral("One line."),
                                                    {}};
        const auto fitted = velmaro::app::FittedToScreen(small);
        QCOMPARE(fitted.informativeText, small.informativeText);
        QCOMPARE(fitted.detailedText, QString());
    }

    // The dots of a capital umlaut on the box's first line are drawn whole: no ink touches the
    // top edge of the text label, as it does when they are cut off.
    void theDotsOfCapitalsOnTheFirstLineAreNotCutOff()
    {
        for (const char* first :
             {"\u00C4nderung r\u00FCckg\u00E4ngig machen?", "\u00D6ffnen", "\u00C9dition", "\u0419 \u0401"}) {
            const velmaro::app::MessageBoxContent content{
                QMessageBox::Question, QStringLiteral("Velmaro"), QString::fromUtf8(first), {}, {}};
            const auto box = velmaro::app::QtDialogs::messageBox(nullptr, content, QMessageBox::Yes);
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.get()));
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label != nullptr);
            const QImage image = label->grab().toImage();
            const QRgb background = label->palette().color(label->backgroundRole()).rgb();
            int inked = 0;
            for (int x = 0; x < image.width(); ++x)
                inked += qGray(image.pixel(x, 0)) < qGray(background) - 40 ? 1 : 0;
            QVERIFY2(inked == 0, first);
            box->close();
        }
    }

    // The edit stands, but its history entry could not be written: a warning follows the
    // success, and the Edit menu offers nothing to undo.
    void anEditTheHistoryLacksIsSaidAfterTheSuccess()
    {
        velmaro::test_support::FailingFileStore store;
        WindowStart start;
        start.store = &store;
        WindowFixture f(start);
        f.load();
        store.beforeStep = [&](int) {
            const auto& step = store.log().back();
            if (step.call == QLatin1String("writeFile") && step.path.endsWith(QLatin1String("entry.json")))
                throw velmaro::operations::FileStoreError(QStringLiteral("cannot write entry.json: disk full"));
        };
        AddManufacturer(f, QStringLiteral("Quenby"));

        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
        const auto& warning = f.dialogs.messages[1];
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.text,
                 QStringLiteral("The edit is not in the history and cannot be undone: cannot write "
                                "entry.json: disk full"));
        QCOMPARE(f.window->tables()->manufacturerList.back(), std::string("Quenby"));
        QVERIFY(
            !f.window->findChild<QAction*>(QLatin1String(velmaro::app::controls::main_window::kUndoLastChangeAction))
                 ->isEnabled());
    }

    // A table an edit took a backup of, damaged afterwards: the load error says how to put it
    // back, naming the backup; without a backup, what else helps.
    void aDamagedTablesLoadErrorSaysWhatPutsItRight()
    {
        WindowFixture f;
        f.load();
        QVERIFY(f.find<QCheckBox>("CheckBox3")->isChecked());
        AddManufacturer(f, QStringLiteral("Quenby"));
        QVERIFY(fs::exists(f.folder.table("menu.bak")));
        for (const bool backup : {true, false}) {
            if (!backup)
                fs::remove(f.folder.table("menu.bak"));
            velmaro::test_support::WriteBytes(f.folder.table("menu.def"), velmaro::formats::Bytes(3, 0));
            f.dialogs.messages.clear();
            f.load();
            QCOMPARE(f.dialogs.messages.size(), 1);
            const auto& box = f.dialogs.messages[0];
            QCOMPARE(box.text, QStringLiteral("Error while loading the menu.def."));
            QVERIFY2(box.informativeText.contains(QLatin1String("menu.def, offset")), qPrintable(box.informativeText));
            QVERIFY2(box.informativeText.contains(Native(f.folder.table("menu.bak"))) == backup,
                     qPrintable(box.informativeText));
            QVERIFY2(box.informativeText.contains(QLatin1String("no backup")) == !backup,
                     qPrintable(box.informativeText));
        }
    }

    // A refusal gives way after a while, or at the field's next input; a save's running line
    // gives way to how it came out; a load error to the next load that succeeds.
    void statusLinesEndWhenTheyNoLongerHold()
    {
        WindowFixture f;
        f.load();
        const QString loaded = StatusText(f);
        QVERIFY(loaded.startsWith(QLatin1String("Loaded ")));
        auto* timer = f.window->findChild<QTimer*>(QStringLiteral("StatusNoteTimer"));
        QVERIFY(timer);
        auto* name = f.find<QLineEdit>("Edit16");

        name->insert(QString::fromUtf8("Ж"));
        QVERIFY2(StatusText(f).contains(QLatin1String("refused")), qPrintable(StatusText(f)));
        QVERIFY(timer->isActive());
        QVERIFY(std::chrono::milliseconds(timer->interval()) == velmaro::app::StatusLine::kNoteTime);
        QMetaObject::invokeMethod(timer, "timeout");
        QCOMPARE(StatusText(f), loaded);

        name->insert(QString::fromUtf8("Ж"));
        QVERIFY(StatusText(f) != loaded);
        name->insert(QStringLiteral("F"));
        QCOMPARE(StatusText(f), loaded);

        // A car package saved, and one whose dialog was cancelled.
        QTemporaryDir out;
        f.click("SpeedButton2");
        f.click("RadioButton5");
        f.find<QLineEdit>("Edit32")->setText(QStringLiteral("3"));
        f.click("Button28");
        f.click(velmaro::app::controls::delete_car::kSaveCarPackageButton);
        QCOMPARE(StatusText(f), loaded);
        f.dialogs.files.enqueue({out.filePath(QStringLiteral("roadster.zip"))});
        f.click(velmaro::app::controls::delete_car::kSaveCarPackageButton);
        QVERIFY2(StatusText(f).contains(QLatin1String("was saved as the car package")), qPrintable(StatusText(f)));
        QVERIFY(timer->isActive());
        QMetaObject::invokeMethod(timer, "timeout");
        QCOMPARE(StatusText(f), loaded);

        const auto menu = velmaro::test_support::ReadBytes(f.folder.table("menu.def"));
        velmaro::test_support::WriteBytes(f.folder.table("menu.def"), velmaro::formats::Bytes(3, 0));
        f.dialogs.answers.enqueue(true); // give up the car name typed above
        f.load();
        QVERIFY2(StatusText(f).contains(QLatin1String("menu.def")), qPrintable(StatusText(f)));
        velmaro::test_support::WriteBytes(f.folder.table("menu.def"), menu);
        f.load();
        QCOMPARE(StatusText(f), loaded);
    }

    // An edit made in German is named in French once French is chosen, in the menu as in the
    // History box.
    void theEditMenuNamesTheLastChangeInTheLanguageShown()
    {
        WindowStart start;
        start.languageId = velmaro::test_support::SystemLanguageId(Lang::German);
        WindowFixture f(start);
        f.load();
        AddManufacturer(f, QStringLiteral("Quenby"));
        auto* undo =
            f.window->findChild<QAction*>(QLatin1String(velmaro::app::controls::main_window::kUndoLastChangeAction));
        QVERIFY2(undo->text().contains(QString::fromUtf8("Hersteller „Quenby“ hinzugefügt")), qPrintable(undo->text()));
        f.click(qPrintable(QStringLiteral("RadioGroup1Item%1").arg(velmaro::test_support::LanguageItem(Lang::French))));
        QVERIFY2(undo->text().contains(QString::fromUtf8("constructeur «\u00a0Quenby\u00a0» ajouté")),
                 qPrintable(undo->text()));
        QVERIFY2(!undo->text().contains(QLatin1String("Hersteller")), qPrintable(undo->text()));
    }
};

VELMARO_GUI_TEST(EditReportsTest);

#include "test_edit_reports.moc"
