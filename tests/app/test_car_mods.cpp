// Plain car mods in the window (models/ and maps/, no .json): a folder chosen in the File menu or
// dropped, or a zip archive, fills the add-car wizard with what the mod's files tell; the car's
// name, its manufacturer and the vehicle whose properties it takes stay empty, say that the mod
// does not say them, and the car cannot be added before the player gives them.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/add_car/file_box.h"
#include "app/widgets/control_names.h"
#include "packages/zip_archive.h"
#include "support/model_bytes.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <map>
#include <string>

using velmaro::app::FileBox;
using velmaro::test_support::ReadBytes;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WriteBytes;
namespace fs = std::filesystem;
namespace formats = velmaro::formats;
namespace names = velmaro::app::controls;

namespace {

// Builds a model whose materials, one per name and in the given order, take each name as their
// diffuse texture, so the wizard learns a mod's textures only by reading its models.
formats::Bytes ModelNaming(const std::vector<std::string>& textures)
{
    std::vector<velmaro::test_support::ModelMaterial> materials;
    for (const std::string& texture : textures) {
        velmaro::test_support::ModelMaterial material;
        material.diffuse = texture;
        materials.push_back(material);
    }
    return velmaro::test_support::ModelBytes(materials);
}

// A plain mod of the model `model` in the folder "mod" (in a top folder "Falcon", as players zip
// it): two colours, an explosion model, a picture, and a texture it takes from the game.
struct PlainMod {
    // Owns the temporary folder; its files go when the PlainMod does, so each test keeps the mod
    // alive while the wizard names its files.
    QTemporaryDir dir;
    fs::path root() const { return fs::path(dir.path().toStdString()); }

    // Writes the mod and returns the "mod" folder, one level above "Falcon", so the wizard has to
    // find models/ and maps/ a folder down; with model "falcon" the files are falcon00.4ds,
    // falcon01.4ds and falconD.4ds.
    QString folder(const std::string& model = "falcon", const std::string& missingTexture = {}) const
    {
        const fs::path top = root() / "mod" / "Falcon";
        // The first colour's model also names VLX_GLASS.TGA, which the mod does not hold, and
        // readme.txt is a file that no model names.
        std::map<std::string, formats::Bytes> files = {
            {"models/" + model + "00.4ds", ModelNaming({"falcon_a.bmp", "VLX_GLASS.TGA"})},
            {"models/" + model + "01.4ds", ModelNaming({"falcon_b.bmp"})},
            {"models/" + model + "D.4ds", ModelNaming({"falcon_burnt.bmp"})},
            {"maps/falcon_a.bmp", formats::ToBytes("black paint")},
            {"maps/falcon_b.bmp", formats::ToBytes("red paint")},
            {"maps/falcon_burnt.bmp", formats::ToBytes("burnt")},
            {"maps/car42.bmp", formats::ToBytes("picture")},
            {"readme.txt", formats::ToBytes("copy models and maps into the game")},
        };
        // Assignment replaces the 01 model already in the map, so the second colour names a
        // texture that is never written.
        if (!missingTexture.empty())
            files["models/" + model + "01.4ds"] = ModelNaming({"falcon_b.bmp", missingTexture});
        // Each call writes every file again, so folder() and zip() can both be called on one
        // PlainMod.
        for (const auto& [name, content] : files)
            WriteBytes(top / name, content);
        // The returned path stops at "mod", not at "Falcon".
        return QString::fromStdString((root() / "mod").string());
    }

    // Writes the folder and zips it into falcon.zip beside it, under the same temporary root.
    QString zip() const
    {
        const QString target = QString::fromStdString((root() / "falcon.zip").string());
        velmaro::packages::WriteZip(folder(), target);
        return target;
    }
};

// Gives -1 when the list shows no choice.
int Chosen(const WindowFixture& f, const char* list)
{
    return f.find<QComboBox>(list)->currentIndex();
}

// Queues the folder that the next folder dialog answers with, then triggers the menu action; an
// empty string plays a cancelled dialog.
void InstallModFolder(WindowFixture& f, const QString& folder)
{
    f.dialogs.folders.enqueue(folder);
    f.find<QAction>(names::main_window::kInstallCarModFolderAction)->trigger();
}

// The package action takes a zip of a plain mod as well as a package file.
void InstallPackageFile(WindowFixture& f, const QString& file)
{
    f.dialogs.files.enqueue({file});
    f.find<QAction>(names::main_window::kInstallCarPackageAction)->trigger();
}

// Joins caption, text and informative text for a failure's output; on an empty queue value(0)
// gives a default box, so only blank lines print.
QString MessageOf(const velmaro::app::MessageBoxContent& box)
{
    return box.caption + QLatin1Char('\n') + box.text + QLatin1Char('\n') + box.informativeText;
}

} // namespace

class CarModsTest : public QObject {
    Q_OBJECT
private slots:
    // Each test function gets a fresh window with loaded tables, so queued dialogs and wizard
    // contents never carry from one to the next.
    void init() { m_window = velmaro::test_support::LoadedWindow(); }
    void cleanup() { m_window.reset(); }

    void aPlainModFillsTheWizardAndLeavesWhatItDoesNotSay_data()
    {
        // The row's string is matched in parts: "zip" chooses the archive, a "dropped" start
        // chooses a drop over the menu.
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder, from the menu") << QStringLiteral("folder");
        QTest::newRow("a zip, from the menu") << QStringLiteral("zip");
        QTest::newRow("a folder, dropped") << QStringLiteral("dropped folder");
        QTest::newRow("a zip, dropped") << QStringLiteral("dropped zip");
    }
    void aPlainModFillsTheWizardAndLeavesWhatItDoesNotSay()
    {
        QFETCH(QString, how);
        WindowFixture& f = *m_window;
        const PlainMod mod;
        const bool zipped = how.contains(QLatin1String("zip"));
        const QString path = zipped ? mod.zip() : mod.folder();
        // A drop takes both a folder and a zip, and the menu needs the action that fits each.
        if (how.startsWith(QLatin1String("dropped")))
            QVERIFY(f.drop({QUrl::fromLocalFile(path)}));
        else if (zipped)
            InstallPackageFile(f, path);
        else
            InstallModFolder(f, path);
        // Every file the mod's models name is there: nothing to say.
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(MessageOf(f.dialogs.messages.value(0))));
        // The wizard was empty, so filling it asks nothing.
        QVERIFY(f.dialogs.questions.isEmpty());

        // What the files tell.
        QCOMPARE(f.text("Edit18"), QStringLiteral("falcon"));
        // Index 1 stands for two colours, the models 00 and 01.
        QCOMPARE(Chosen(f, "ComboBox2"), 1); // two colours
        QCOMPARE(f.text("Edit20"), QStringLiteral("Colour 1"));
        // Edit4 and Edit5 take the colours' models in the order of their numbers.
        QVERIFY(f.find<FileBox>("Edit4")->path().endsWith(QStringLiteral("models/falcon00.4ds")));
        QVERIFY(f.find<FileBox>("Edit5")->path().endsWith(QStringLiteral("models/falcon01.4ds")));
        // Edit9 holds the first colour's textures in the order its model names them.
        const QStringList textures = f.find<FileBox>("Edit9")->paths();
        QCOMPARE(textures.size(), 2);
        QVERIFY(textures[0].endsWith(QStringLiteral("Falcon/maps/falcon_a.bmp")));
        // A texture the game has already is the game's own file.
        QCOMPARE(textures[1], f.gameDir() + QStringLiteral("maps/vlx_glass.tga"));
        QVERIFY(f.find<FileBox>("Edit15")->path().endsWith(QStringLiteral("maps/falcon_burnt.bmp")));
        // With the own-file choice checked, Edit14 names the D model as the explosion model.
        QVERIFY(f.find<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(f.find<FileBox>("Edit14")->path().endsWith(QStringLiteral("models/falconD.4ds")));
        QVERIFY(f.find<FileBox>("Edit19")->path().endsWith(QStringLiteral("maps/car42.bmp")));

        // What they cannot tell is truly empty, and says why.
        auto* name = f.find<QLineEdit>("Edit16");
        // The name is truly empty, not filled with a default, so Add car cannot go on with it.
        QCOMPARE(name->text(), QString());
        QCOMPARE(name->placeholderText(), QStringLiteral("(the mod does not say)"));
        QCOMPARE(name->toolTip(), QStringLiteral("The car mod does not say the car's name; enter one."));
        // The manufacturer list and the vehicle list are the two the mod cannot say.
        for (const char* list : {"ComboBox1", "ComboBox3"}) {
            auto* box = f.find<QComboBox>(list);
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->placeholderText(), QStringLiteral("(the mod does not say)"));
            QVERIFY2(box->toolTip().startsWith(QStringLiteral("The car mod does not say")), qPrintable(box->toolTip()));
        }
        QVERIFY2(f.find<QLabel>("StatusBar1Message")->text().contains(QStringLiteral("car mod")),
                 qPrintable(f.find<QLabel>("StatusBar1Message")->text()));

        // The wizard waits for each of them in turn, and Add car adds nothing before.
        auto* next = f.find<QPushButton>("Button22");
        auto* waiting = f.find<QLabel>("AddCarProblem");
        // A copy of the car list, compared after the early press to show nothing was added.
        const auto cars = f.window->tables()->cars;
        // Button17 pressed before the three choices must add no car and show no message.
        f.find<QPushButton>("Button17")->click();
        QCOMPARE(f.window->tables()->cars, cars);
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(!next->isEnabled());
        // The problem line names the first thing missing, in the order name, manufacturer,
        // vehicle, and moves on as each is given.
        QCOMPARE(waiting->text(), QStringLiteral("Enter the car's name."));
        QTest::keyClicks(name, QStringLiteral("Falcon Eight"));
        // Once a name is typed its tip goes, as does the manufacturer list's once chosen.
        QCOMPARE(name->toolTip(), QString());
        QVERIFY(!next->isEnabled());
        QCOMPARE(waiting->text(), QStringLiteral("Choose a manufacturer."));
        // Indexes 2 and 4 are just entries that exist; any would do.
        f.find<QComboBox>("ComboBox1")->setCurrentIndex(2);
        QVERIFY(!next->isEnabled());
        QCOMPARE(waiting->text(), QStringLiteral("Choose the vehicle whose properties the car uses."));
        f.find<QComboBox>("ComboBox3")->setCurrentIndex(4);
        QVERIFY(next->isEnabled());
        QCOMPARE(f.find<QComboBox>("ComboBox1")->toolTip(), QString());

        // Button22 and Button19 go through the pages; Button17 adds the car and shows one
        // Information box.
        f.click("Button22");
        f.click("Button19");
        f.click("Button17");
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
        QCOMPARE(f.window->tables()->cars.size(), cars.size() + 1);
        QCOMPARE(f.window->tables()->cars.back(), std::string("Falcon Eight"));
        const fs::path game = f.folder.root();
        // The second colour's model keeps its file name falcon01.4ds and its texture goes to maps,
        // while the D model is installed as the explosion model under the bare name falcon.4ds.
        QCOMPARE(ReadBytes(game / "models" / "falcon01.4ds"), ModelNaming({"falcon_b.bmp"}));
        QCOMPARE(ReadBytes(game / "maps" / "falcon_b.bmp"), formats::ToBytes("red paint"));
        QCOMPARE(ReadBytes(game / "models" / "falcon.4ds"), ModelNaming({"falcon_burnt.bmp"}));
    }

    // An installed car's model name is shown and refused as it is when typed; a texture neither
    // the mod nor the game has is named in the box, and its colour waits for the player.
    void whatDoesNotFitIsShownAsTypingWouldShowIt()
    {
        WindowFixture& f = *m_window;
        const PlainMod mod;
        // The model name vlx_car03 is one an installed car uses, and the 01 model names
        // falcon_gone.bmp, which is never written.
        InstallModFolder(f, mod.folder("vlx_car03", "falcon_gone.bmp"));

        // Only the missing texture is worth a box; it is a warning, not a failure, and the wizard
        // is still filled.
        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.caption, QStringLiteral("Car mod incomplete"));
        QVERIFY2(box.text.contains(QStringLiteral("car mod")), qPrintable(box.text));
        QVERIFY2(box.informativeText.contains(QStringLiteral("falcon_gone.bmp")), qPrintable(box.informativeText));
        // The box does not name the model in quotes: the clash with the installed car is shown in
        // the wizard alone.
        QVERIFY2(!box.informativeText.contains(QStringLiteral("vlx_car03\"")), qPrintable(box.informativeText));

        QCOMPARE(f.text("Edit18"), QStringLiteral("vlx_car03"));
        auto* waiting = f.find<QLabel>("AddCarProblem");
        QVERIFY2(waiting->text().startsWith(QStringLiteral("This model file name cannot be used: ")),
                 qPrintable(waiting->text()));
        // The problem line says which car already uses the name.
        QVERIFY2(waiting->text().contains(QStringLiteral("car 3")), qPrintable(waiting->text()));
        // The field's tip repeats the problem line, as it would after typing the same name.
        QCOMPARE(f.find<QLineEdit>("Edit18")->toolTip(), waiting->text());
        QVERIFY(!f.find<QPushButton>("Button22")->isEnabled());
        // Only the texture there is in the colour's box.
        QCOMPARE(f.find<FileBox>("Edit10")->paths().size(), 1);
    }

    void whatThePlayerTypedIsReplacedOnlyWhenTheyAgree()
    {
        WindowFixture& f = *m_window;
        const PlainMod mod;
        const QString folder = mod.folder();
        // Typing first leaves the wizard not empty, so installing has to ask before replacing.
        QTest::keyClicks(f.find<QLineEdit>("Edit16"), QStringLiteral("Falcon"));
        InstallModFolder(f, folder);
        // No answer is queued, so the question is refused and the typed name stays while nothing
        // from the mod comes in.
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY2(
            f.dialogs.questions[0].text.contains(QStringLiteral("car mod %1").arg(QDir::toNativeSeparators(folder))),
            qPrintable(f.dialogs.questions[0].text));
        QCOMPARE(f.text("Edit16"), QStringLiteral("Falcon"));
        QCOMPARE(f.text("Edit18"), QString());

        // A yes is queued before the drop asks, so the typed name goes and the mod's model name
        // comes in.
        f.dialogs.answers.enqueue(true);
        QVERIFY(f.drop({QUrl::fromLocalFile(folder)}));
        QCOMPARE(f.dialogs.questions.size(), 2);
        QCOMPARE(f.text("Edit16"), QString());
        QCOMPARE(f.text("Edit18"), QStringLiteral("falcon"));
    }

    // A mod that no car can be read from, and a folder dialog cancelled, change nothing.
    void aFolderWithoutACarChangesNothing()
    {
        WindowFixture& f = *m_window;
        QTest::keyClicks(f.find<QLineEdit>("Edit16"), QStringLiteral("Falcon"));
        // The empty folder plays a cancelled dialog: no message and the typed name stays.
        InstallModFolder(f, QString());
        QVERIFY(f.dialogs.messages.isEmpty());

        const QTemporaryDir empty;
        // Maps without a models folder gives no car: one Critical box naming the folder, no
        // question, and the typed name kept.
        WriteBytes(fs::path(empty.path().toStdString()) / "maps" / "body.bmp", formats::ToBytes("body"));
        InstallModFolder(f, empty.path());
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Critical);
        QVERIFY(f.dialogs.messages[0].text.contains(QDir::toNativeSeparators(empty.path())));
        QVERIFY2(f.dialogs.messages[0].informativeText.contains(QStringLiteral("no models folder")),
                 qPrintable(f.dialogs.messages[0].informativeText));
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(f.text("Edit16"), QStringLiteral("Falcon"));
    }

private:
    // Made anew in init and dropped in cleanup.
    std::unique_ptr<WindowFixture> m_window;
};

VELMARO_GUI_TEST(CarModsTest);
#include "test_car_mods.moc"
