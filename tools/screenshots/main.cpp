// velmaro-screenshots OUT_DIR [de|en|fr]: walks through Velmaro's window on a fresh sample game
// folder as a user would (load, each page and each step of the add-car wizard, a search,
// deleting a car, adding a manufacturer, the About box) and saves a picture of the window at each
// step, message boxes included; then a Russian (code page 1251) and a Czech (1250) sample game.
// Run it on a real display or under Xvfb; the README's pictures come from it. The window speaks the language given
// (English without one), chosen as the system language would choose it; every picture is checked for texts the fixed
// window cuts off, and the tool names them and fails when it finds any.

#include "app/window/about_box.h"
#include "app/widgets/dialogs.h"
#include "app/add_car/file_box.h"
#include "app/widgets/model_view.h"
#include "app/window/main_window.h"
#include "operations/file_store.h"
#include "platform/platform.h"
#include "model_writer.h"
#include "sample_game.h"
#include "text_fit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace {

using velmaro::app::MessageBoxContent;

// Shows the real message box, takes its picture and closes it.
class PhotographedDialogs final : public velmaro::app::Dialogs {
public:
    explicit PhotographedDialogs(QString outDir)
        : m_outDir(std::move(outDir))
    {}
    // The pictures of the next boxes and questions, one name each in the order they come.
    void setNextBoxNames(const QStringList& names) { m_boxNames = names; }
    // How the next question is answered (Yes unless said otherwise).
    void setNextAnswer(bool yes) { m_nextAnswer = yes; }

    void showMessage(QWidget* parent, const MessageBoxContent& box) override
    {
        // The box as the window makes it.
        const std::unique_ptr<QMessageBox> shown = velmaro::app::QtDialogs::messageBox(parent, box, QMessageBox::Ok);
        QMessageBox& message = *shown;
        const QString name = m_boxNames.isEmpty() ? QString() : m_boxNames.takeFirst();
        QTimer::singleShot(300, &message, [this, &message, name] {
            if (!name.isEmpty())
                message.grab().save(m_outDir + QLatin1Char('/') + name);
            message.accept();
        });
        message.exec();
    }
    // Shows the real question, takes its picture and answers as told.
    bool askQuestion(QWidget* parent, const MessageBoxContent& box) override
    {
        const std::unique_ptr<QMessageBox> shown =
            velmaro::app::QtDialogs::messageBox(parent, box, QMessageBox::Yes | QMessageBox::No);
        QMessageBox& question = *shown;
        question.setDefaultButton(QMessageBox::No);
        const QString name = m_boxNames.isEmpty() ? QString() : m_boxNames.takeFirst();
        const QMessageBox::StandardButton answer = m_nextAnswer ? QMessageBox::Yes : QMessageBox::No;
        m_nextAnswer = true;
        QTimer::singleShot(300, &question, [this, &question, name, answer] {
            if (!name.isEmpty())
                question.grab().save(m_outDir + QLatin1Char('/') + name);
            question.done(answer);
        });
        return question.exec() == QMessageBox::Yes;
    }
    // Shows the real box and takes its picture; nothing is chosen (its default).
    int chooseAction(QWidget* parent, const MessageBoxContent& box, const QStringList& actions) override
    {
        const QString name = m_boxNames.isEmpty() ? QString() : m_boxNames.takeFirst();
        QTimer::singleShot(300, [this, name] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            if (!name.isEmpty())
                shown->grab().save(m_outDir + QLatin1Char('/') + name);
            shown->reject();
        });
        return velmaro::app::QtDialogs().chooseAction(parent, box, actions);
    }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return std::exchange(m_folder, {}); }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override
    {
        return m_files.isEmpty() ? QString() : m_files.takeFirst();
    }
    QStringList openFiles(QWidget*, const QString&, const QString&, const QString&) override
    {
        if (m_severalNext)
            return std::exchange(m_files, {});
        return m_files.isEmpty() ? QStringList() : QStringList{m_files.takeFirst()};
    }
    // What the next file dialogs answer, one file each.
    void answerFiles(const QStringList& files)
    {
        m_files = files;
        m_severalNext = false;
    }
    // What the next folder dialog answers.
    void answerFolder(const QString& folder) { m_folder = folder; }
    // The next dialog for several files answers all of `files` at once.
    void answerSeveralFiles(const QStringList& files)
    {
        m_files = files;
        m_severalNext = true;
    }

private:
    QString m_outDir;
    QStringList m_boxNames;
    bool m_nextAnswer = true;
    QStringList m_files;
    bool m_severalNext = false;
    QString m_folder;
};

void Settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    // The 3D previews shown are read and drawn on threads of their own: their pictures come when
    // they are done (a few seconds at most).
    const auto drawing = [] {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
            const auto* view = qobject_cast<velmaro::app::ModelView*>(widget);
            return view && view->isVisible() && view->busy();
        });
    };
    for (int i = 0; i < 1000 && drawing(); ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    QApplication::processEvents();
}

template <typename Widget>
Widget* Find(QWidget& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "velmaro-screenshots: no widget %s\n", name);
        std::exit(1);
    }
    return widget;
}

const std::map<QString, int> kSystemLanguageIds = {
    {QStringLiteral("de"), 1031}, {QStringLiteral("en"), 1033}, {QStringLiteral("fr"), 1036}};

} // namespace

int main(int argc, char** argv)
{
    // As velmaro.exe does under Wine, whose GDI leaves the text of Qt's input fields unpainted.
    if (velmaro::platform::RunningUnderWine() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    QApplication application(argc, argv);
    const QString language = argc == 3 ? QString::fromLatin1(argv[2]) : QStringLiteral("en");
    if ((argc != 2 && argc != 3) || !kSystemLanguageIds.contains(language)) {
        std::fprintf(stderr, "usage: velmaro-screenshots OUT_DIR [de|en|fr]\n");
        return 2;
    }
    const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(outDir);
    QTemporaryDir game;
    velmaro::sample::WriteSampleGame(game.path().toStdString());
    QTemporaryDir carFiles;
    // Textures, models and the picture are real ones, so that the wizard shows them (the TGA
    // run-length coded, as most of the game's are): the colour's model is a toy car painted with
    // its first texture, the explosion model a wreck in the game's chrome.
    std::size_t paint = 0;
    const auto carFile = [&carFiles, &paint](const char* name) {
        const QString path = carFiles.filePath(QLatin1String(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        std::vector<std::uint8_t> bytes;
        if (path.endsWith(QLatin1String("_picture.bmp")))
            bytes = velmaro::sample::EncodeBmp(velmaro::sample::SampleCarPicture(13));
        else if (path.endsWith(QLatin1String(".bmp")))
            bytes = velmaro::sample::EncodeBmp(velmaro::sample::SampleCarTexture(++paint));
        else if (path.endsWith(QLatin1String(".tga")))
            bytes = velmaro::sample::EncodeRleTga(velmaro::sample::SampleCarTexture(++paint));
        else if (path.endsWith(QLatin1String("_x.4ds")))
            bytes = velmaro::sample::WriteModel(velmaro::sample::WreckModel("VLX_CHROME.BMP"));
        else if (path.endsWith(QLatin1String(".4ds")))
            bytes = velmaro::sample::WriteModel(velmaro::sample::ToyCarModel(
                velmaro::sample::ToyCarTextures{"HARROW2A.BMP", "VLX_CHROME.BMP", "VLX_GLASS.TGA", {}}));
        if (bytes.empty())
            file.write("a car file");
        else
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    };

    PhotographedDialogs dialogs(outDir);
    velmaro::app::WindowServices services;
    services.dialogs = &dialogs;
    services.gameDirArgument = game.path();
    const int languageId = kSystemLanguageIds.at(language);
    services.systemLanguageId = [languageId] { return languageId; };
    // A machine without a browser: the boxes that name what could not be opened.
    services.openUrl = [](const QUrl&) { return false; };
    services.programDir = QStringLiteral(VELMARO_PROGRAM_DIR);
    // The window starts at its smallest size, whatever an earlier run left.
    QTemporaryDir settingsDir;
    QSettings settings(settingsDir.filePath(QStringLiteral("velmaro.ini")), QSettings::IniFormat);
    services.settings = &settings;
    velmaro::operations::DiskFileStore store;
    velmaro::session::GameSession session(store);
    velmaro::app::MainWindow window(session, std::move(services));
    window.show();
    Settle();

    int cutTexts = 0;
    const auto shoot = [&](QWidget& shown, const char* name) {
        Settle();
        shown.grab().save(outDir + QLatin1Char('/') + QLatin1String(name));
        for (const QString& text : velmaro::screenshots::TextsCutShort(shown)) {
            std::fprintf(stderr, "velmaro-screenshots: %s: cut off: %s\n", name, qPrintable(text));
            ++cutTexts;
        }
    };
    shoot(window, "start.png");
    // A folder the load cannot use says what it lacks, below the folder.
    QTemporaryDir broken;
    velmaro::sample::WriteSampleGame(broken.path().toStdString());
    QFile::remove(QDir(broken.path()).filePath(QStringLiteral("tables/carindex.def")));
    QFile::remove(QDir(broken.path()).filePath(QStringLiteral("tables/vehicles.bin")));
    auto* folderField = Find<QLineEdit>(window, "AdvDirectoryEdit1");
    folderField->setText(broken.path());
    shoot(window, "folder-tables-missing.png");
    folderField->setText(game.path());
    Find<QPushButton>(window, "Button26")->click();
    shoot(window, "add-car.png");
    // A character the game cannot store is refused, and the status bar says why.
    Find<QLineEdit>(window, "Edit16")->insert(QString::fromUtf8("Жук"));
    shoot(window, "add-car-character-refused.png");
    // A model file name an installed car uses is refused where it is typed.
    Find<QLineEdit>(window, "Edit16")->setText(QStringLiteral("Harrow Special"));
    Find<QLineEdit>(window, "Edit18")->setText(QStringLiteral("vlx_car01"));
    shoot(window, "add-car-name-refused.png");
    // The wizard's later pages, with the files of one colour chosen.
    Find<QLineEdit>(window, "Edit18")->setText(QStringLiteral("harrow2"));
    Find<QPushButton>(window, "Button22")->click();
    Find<QLineEdit>(window, "Edit20")->setText(QStringLiteral("Black"));
    dialogs.answerFiles({carFile("harrow2_black.4ds")});
    Find<velmaro::app::FileBox>(window, "Edit4")->actions().first()->trigger();
    dialogs.answerSeveralFiles({carFile("harrow2a.bmp"), carFile("harrow2b.tga"), carFile("harrow2c.bmp"),
                                carFile("harrow2d.bmp"), carFile("harrow2e.bmp")});
    Find<velmaro::app::FileBox>(window, "Edit9")->actions().first()->trigger();
    shoot(window, "add-car-colours.png");
    // A common texture of a name maps/ holds already, with other content.
    dialogs.answerFiles({carFile("vlx_car01a.bmp")});
    Find<velmaro::app::FileBox>(window, "Edit15")->actions().first()->trigger();
    // The optional common textures, with the button that clears them again.
    shoot(window, "add-car-common-textures.png");
    Find<QPushButton>(window, "Button19")->click();
    // The car's own explosion model, shown in 3D, and its own preview picture beside the choice.
    dialogs.answerFiles({carFile("harrow2_x.4ds")});
    Find<velmaro::app::FileBox>(window, "Edit14")->actions().first()->trigger();
    dialogs.answerFiles({carFile("harrow2_picture.bmp")});
    Find<velmaro::app::FileBox>(window, "Edit19")->actions().first()->trigger();
    shoot(window, "add-car-files.png");
    // The question before a file is replaced; answered No, nothing changes.
    Find<QRadioButton>(window, "RadioButton2")->click();
    dialogs.setNextBoxNames({QStringLiteral("add-car-replace-question.png")});
    dialogs.setNextAnswer(false);
    Find<QPushButton>(window, "Button17")->click();
    // Closing now would lose what was entered: the question first (answered No).
    dialogs.setNextBoxNames({QStringLiteral("close-question.png")});
    dialogs.setNextAnswer(false);
    window.close();
    Find<QPushButton>(window, "SpeedButton2")->click();
    auto* search = Find<QLineEdit>(window, "Edit32");
    search->setText(QStringLiteral("no such car"));
    Find<QPushButton>(window, "Button28")->click();
    shoot(window, "delete-car-not-found.png");
    search->setText(QStringLiteral("a"));
    Find<QPushButton>(window, "Button28")->click();
    Find<QPushButton>(window, "Button28")->click();
    shoot(window, "delete-car.png");
    dialogs.setNextBoxNames({QStringLiteral("delete-car-question.png"), QStringLiteral("delete-car-done.png")});
    Find<QPushButton>(window, "Button25")->click();
    shoot(window, "delete-car-after.png");
    Find<QPushButton>(window, "SpeedButton3")->click();
    Find<QLineEdit>(window, "Edit1")->setText(QStringLiteral("harrow"));
    shoot(window, "add-manufacturer-name-refused.png");
    Find<QLineEdit>(window, "Edit1")->setText(QString::fromUtf8("Škoda Motors"));
    shoot(window, "add-manufacturer.png");
    // A safety copy an earlier, cut-off change left, which differs from its table: the window
    // offers the ways out (none taken here), and the change goes through once the copy is gone.
    {
        QFile copy(QDir(game.path()).filePath(QStringLiteral("tables/menu.vlx")));
        copy.open(QIODevice::WriteOnly);
        copy.write("an older menu");
        copy.close();
        dialogs.setNextBoxNames({QStringLiteral("safety-copies-offer.png")});
        Find<QPushButton>(window, "Button1")->click();
        copy.remove();
    }
    dialogs.setNextBoxNames({QStringLiteral("add-manufacturer-done.png")});
    Find<QPushButton>(window, "Button1")->click();
    shoot(window, "add-manufacturer-after.png");
    // A car package whose manufacturer this game lacks and one of whose files is gone: the
    // wizard takes the rest, and one box names both.
    {
        QDir(carFiles.path()).mkpath(QStringLiteral("harrow"));
        for (const char* name : {"harrow/harrow2_black.4ds", "harrow/harrow2a.bmp", "harrow/harrow2_x.4ds"})
            carFile(name);
        QFile json(carFiles.filePath(QStringLiteral("harrow/harrow2.json")));
        json.open(QIODevice::WriteOnly);
        json.write(R"({"name": "Harrow Special", "model": "harrow2", "manufacturer": "Harrow Motors",
            "propertiesOf": 2, "carData": ["120 km/h", "4 cylinders"], "drive": "4wd", "exhaust": "flames",
            "colours": [{"name": "Black", "model": "harrow2_black.4ds",
                         "textures": ["harrow2a.bmp", "harrow2b.tga"]}],
            "explosionModel": "harrow2_x.4ds", "shadowModelOf": 2})");
        json.close();
        dialogs.answerFiles({json.fileName()});
        dialogs.setNextBoxNames({QStringLiteral("add-car-package-problems.png")});
        window.findChild<QAction*>(QStringLiteral("InstallCarPackage"))->trigger();
        shoot(window, "add-car-package.png");
    }
    // A plain car mod's folder (models and maps, no package) in place of the package: its files
    // fill the wizard, and what a mod does not say stays empty. One texture its explosion model
    // names is in neither the mod nor the game: one box names it.
    {
        const QString mod = carFiles.filePath(QStringLiteral("Falcon Eight"));
        velmaro::sample::WriteSampleCarMod(mod.toStdString(), "falcon", 3);
        QFile::remove(QDir(mod).filePath(QStringLiteral("maps/falcon_burnt.bmp")));
        dialogs.answerFolder(mod);
        dialogs.setNextBoxNames(
            {QStringLiteral("add-car-mod-replace-question.png"), QStringLiteral("add-car-mod-problems.png")});
        window.findChild<QAction*>(QStringLiteral("InstallCarModFolder"))->trigger();
        shoot(window, "add-car-mod.png");
        Find<QLineEdit>(window, "Edit16")->setText(QStringLiteral("Falcon Eight"));
        Find<QComboBox>(window, "ComboBox1")->setCurrentIndex(2);
        Find<QComboBox>(window, "ComboBox3")->setCurrentIndex(3);
        Find<QPushButton>(window, "Button22")->click();
        shoot(window, "add-car-mod-colours.png");
        Find<QPushButton>(window, "Button19")->click();
        shoot(window, "add-car-mod-files.png");
    }
    // Another game's cars to import: those this game has are greyed and say so, car 14 lacks a
    // colour model; cars 13 and 15 ticked, 13 of a manufacturer this game lacks.
    {
        QTemporaryDir other;
        velmaro::sample::SampleGameOptions options;
        options.cars = 15;
        options.manufacturers = 13;
        velmaro::sample::WriteSampleGame(other.path().toStdString(), options);
        // The sample has the first colour's models alone: car 13 gets its second colour.
        const QDir models(QDir(other.path()).filePath(QStringLiteral("models")));
        QFile::copy(models.filePath(QStringLiteral("vlx_car1300.4ds")),
                    models.filePath(QStringLiteral("vlx_car1301.4ds")));
        dialogs.answerFolder(other.path());
        window.findChild<QAction*>(QStringLiteral("ImportCarsFromFolder"))->trigger();
        auto* import = window.findChild<QDialog*>(QStringLiteral("ImportCarsDialog"));
        if (!import) {
            std::fprintf(stderr, "velmaro-screenshots: the Import cars dialog did not open\n");
            return 1;
        }
        auto* list = Find<QTableWidget>(*import, "ImportCarsList");
        list->item(12, 0)->setCheckState(Qt::Checked);
        list->item(14, 0)->setCheckState(Qt::Checked);
        list->scrollToItem(list->item(14, 0));
        // Car 13 selected: its model beside the list.
        list->setCurrentCell(12, 1);
        shoot(*import, "import-cars.png");
        dialogs.setNextBoxNames({QStringLiteral("import-cars-manufacturer.png")});
        Find<QPushButton>(*import, "ImportCarsImport")->click();
        Find<QComboBox>(*import, "ImportCarsManufacturer")->setCurrentIndex(3);
        dialogs.setNextBoxNames({QStringLiteral("import-cars-done.png")});
        Find<QPushButton>(*import, "ImportCarsImport")->click();
        Settle();
    }
    window.findChild<QAction*>(QStringLiteral("MM21"))->trigger();
    shoot(window.aboutBox(), "about.png");
    window.aboutBox().close();
    // Neither the help nor a link can be opened without a browser: a box names the file.
    dialogs.setNextBoxNames({QStringLiteral("help-cannot-open.png")});
    window.findChild<QAction*>(QStringLiteral("MM22"))->trigger();
    // The window grown: the car list and the fields take the room.
    window.resize(window.minimumSize() + QSize(326, 188));
    Find<QPushButton>(window, "SpeedButton2")->click();
    shoot(window, "window-grown.png");

    // The editions in the other code pages: a Russian game's car list (1251), and a Czech
    // manufacturer typed into a Czech game (1250).
    window.resize(window.minimumSize());
    QTemporaryDir russian;
    velmaro::sample::SampleGameOptions russianEdition;
    russianEdition.languageCode = "ru";
    velmaro::sample::WriteSampleGame(russian.path().toStdString(), russianEdition);
    folderField->setText(russian.path());
    Find<QPushButton>(window, "Button26")->click();
    Find<QPushButton>(window, "SpeedButton2")->click();
    shoot(window, "delete-car-1251.png");
    QTemporaryDir czech;
    velmaro::sample::SampleGameOptions czechEdition;
    czechEdition.languageCode = "cz";
    velmaro::sample::WriteSampleGame(czech.path().toStdString(), czechEdition);
    folderField->setText(czech.path());
    Find<QPushButton>(window, "Button26")->click();
    Find<QPushButton>(window, "SpeedButton3")->click();
    Find<QLineEdit>(window, "Edit1")->setText(QString::fromUtf8("Ďáblík Řehoř"));
    shoot(window, "add-manufacturer-1250.png");
    // A Cyrillic letter cannot be stored in a Czech game: refused, and the code page named.
    Find<QLineEdit>(window, "Edit1")->insert(QString::fromUtf8("Ж"));
    shoot(window, "add-manufacturer-1250-refused.png");

    std::printf("Pictures written to %s\n", qPrintable(outDir));
    if (cutTexts > 0) {
        std::fprintf(stderr, "velmaro-screenshots: %d texts do not fit the window\n", cutTexts);
        return 1;
    }
    return 0;
}
