// The 3D preview of a model: drawn on its own thread with its textures, its triangles and size
// said below it, a missing texture named, a damaged model's reason; the mouse turns and zooms
// it and a double click brings back the first view; a model replaced while it loads is dropped;
// and the pages' previews follow what the player chooses.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/add_car/file_box.h"
#include "app/import_cars/import_cars_dialog.h"
#include "app/widgets/control_names.h"
#include "app/widgets/model_view.h"
#include "model_writer.h"
#include "sample_game.h"
#include "support/table_mod.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

using velmaro::app::FileBox;
using velmaro::app::ModelView;
using velmaro::test_support::WindowFixture;
namespace controls = velmaro::app::controls;
namespace sample = velmaro::sample;

namespace {

QString WriteFile(const QTemporaryDir& dir, const QString& name, const std::vector<std::uint8_t>& bytes)
{
    const QString path = dir.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// What the view says for `triangles` triangles in a box of these sides, in metres.
QString SizeText(int triangles, double length, double width, double height)
{
    const QLocale locale;
    return QStringLiteral("%1 triangles · %2 × %3 × %4 m")
        .arg(locale.toString(triangles), locale.toString(length, 'f', 2), locale.toString(width, 'f', 2),
             locale.toString(height, 'f', 2));
}

// Whether the picture holds more than its background: something was drawn.
bool DrawsSomething(const QImage& picture)
{
    const QRgb background = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (picture.pixel(x, y) != background)
                return true;
    return false;
}

void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class ModelViewTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_view = std::make_unique<ModelView>();
        m_view->resize(240, 180);
        m_view->show();
    }
    void cleanup()
    {
        m_view.reset();
        m_dir.reset();
    }

    void aModelIsDrawnWithWhatItSays_data()
    {
        QTest::addColumn<bool>("textureThere");
        QTest::addColumn<QString>("missingLine");
        QTest::newRow("its texture found") << true << QString();
        QTest::newRow("its texture missing") << false << QStringLiteral("Missing textures (checker pattern): CUBE.BMP");
    }
    void aModelIsDrawnWithWhatItSays()
    {
        QFETCH(bool, textureThere);
        QFETCH(QString, missingLine);
        const QString model =
            WriteFile(*m_dir, QStringLiteral("cube.4ds"), sample::WriteModel(sample::CubeModel("CUBE.BMP", 2)));
        if (textureThere)
            WriteFile(*m_dir, QStringLiteral("cube.bmp"), sample::EncodeBmp(sample::SampleCarTexture(1)));
        m_view->showModel(model, {{}, {m_dir->path()}});
        QTRY_VERIFY(!m_view->busy() && !m_view->picture().isNull());
        QVERIFY(DrawsSomething(m_view->picture()));
        QStringList lines = {SizeText(12, 2, 2, 2)};
        if (!missingLine.isEmpty())
            lines.append(missingLine);
        QCOMPARE(m_view->text(), lines.join(QLatin1Char('\n')));
    }

    void aModelThatCannotBeReadSaysWhy()
    {
        const QString broken = WriteFile(*m_dir, QStringLiteral("broken.4ds"), {'4', 'D', 'S', 0, 30, 0});
        m_view->showModel(broken, {});
        QTRY_VERIFY(!m_view->busy());
        QVERIFY(m_view->picture().isNull());
        QVERIFY2(m_view->text().contains(QLatin1String("broken.4ds")), qPrintable(m_view->text()));

        m_view->showNothing();
        QCOMPARE(m_view->text(), QStringLiteral("No model chosen"));
    }

    void theMouseTurnsAndZoomsAndADoubleClickBringsTheFirstViewBack()
    {
        const QString car =
            WriteFile(*m_dir, QStringLiteral("car.4ds"), sample::WriteModel(sample::ToyCarModel("P.BMP", "T.BMP")));
        m_view->showModel(car, {});
        QTRY_VERIFY(!m_view->busy() && !m_view->picture().isNull());
        const QImage first = m_view->picture();
        const velmaro::render::Camera start = m_view->camera();
        auto* picture = m_view->findChild<QWidget*>(QLatin1String(controls::model_view::kPicture));
        QCOMPARE(picture->cursor().shape(), Qt::OpenHandCursor);

        // A drag to the right and down: only the newest view is drawn, the last one shows.
        const QPoint from = picture->rect().center();
        Send(picture, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(picture->cursor().shape(), Qt::ClosedHandCursor);
        for (int step = 1; step <= 8; ++step)
            Send(picture, QEvent::MouseMove, from + QPoint(10 * step, 4 * step), Qt::NoButton, Qt::LeftButton);
        Send(picture, QEvent::MouseButtonRelease, from + QPoint(80, 32), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(picture->cursor().shape(), Qt::OpenHandCursor);
        QVERIFY(m_view->camera().yaw != start.yaw);
        QCOMPARE(m_view->camera().pitch, start.pitch + 16);
        QTRY_VERIFY(!m_view->busy());
        QVERIFY(m_view->picture() != first);

        // Far up the view stops above the model.
        Send(picture, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(picture, QEvent::MouseMove, from + QPoint(0, 2000), Qt::NoButton, Qt::LeftButton);
        Send(picture, QEvent::MouseButtonRelease, from + QPoint(0, 2000), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(m_view->camera().pitch, 89.0F);

        // The wheel zooms, within bounds.
        for (int turn = 0; turn < 40; ++turn) {
            QWheelEvent wheel(QPointF(from), picture->mapToGlobal(QPointF(from)), {}, QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(picture, &wheel);
        }
        QCOMPARE(m_view->camera().zoom, 8.0F);

        Send(picture, QEvent::MouseButtonDblClick, from, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(m_view->camera().zoom, start.zoom);
        QTRY_VERIFY(!m_view->busy());
        QCOMPARE(m_view->picture(), first);
    }

    void aModelReplacedWhileItLoadsIsDropped()
    {
        const QString car =
            WriteFile(*m_dir, QStringLiteral("car.4ds"), sample::WriteModel(sample::ToyCarModel("P.BMP", "T.BMP")));
        const QString cube =
            WriteFile(*m_dir, QStringLiteral("cube.4ds"), sample::WriteModel(sample::CubeModel("C.BMP", 1)));
        // The car's load is held on the view's thread until the view has been asked for nothing,
        // then for the cube: the car comes first, and is dropped unseen.
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        std::atomic<bool> carLoading = false;
        m_view->setLoader([&](const QString& path, const velmaro::preview::TextureSources& textures) {
            if (path == car) {
                carLoading = true;
                std::unique_lock lock(mutex);
                opened.wait(lock, [&] { return open; });
            }
            return velmaro::preview::LoadPreviewModel(path, textures);
        });
        m_view->showModel(car, {});
        QTRY_VERIFY(carLoading);
        m_view->showNothing();
        QCOMPARE(m_view->text(), QStringLiteral("No model chosen"));
        QStringList shown;
        connect(m_view.get(), &ModelView::updated, this, [&] { shown.append(m_view->text()); });
        m_view->showModel(cube, {});
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
        QTRY_VERIFY(!m_view->busy() && !m_view->picture().isNull());
        m_view->disconnect(this);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown, QStringList(shown.size(), m_view->text()));
        QVERIFY2(m_view->text().startsWith(SizeText(12, 1, 1, 1)), qPrintable(m_view->text()));
    }

    // An edit that removes the game's files waits for this: on Windows a file being read cannot
    // be removed.
    void waitingUntilIdleReturnsOnlyWhenTheReadIsDone()
    {
        const QString cube =
            WriteFile(*m_dir, QStringLiteral("cube.4ds"), sample::WriteModel(sample::CubeModel("C.BMP", 1)));
        std::atomic<bool> reading = false;
        std::atomic<bool> done = false;
        m_view->setLoader([&](const QString& path, const velmaro::preview::TextureSources& textures) {
            reading = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            done = true;
            return velmaro::preview::LoadPreviewModel(path, textures);
        });
        m_view->showModel(cube, {});
        m_view->waitUntilIdle();
        QVERIFY(reading);
        QVERIFY(done);
        QVERIFY(QFile::remove(cube));
    }

    void aViewDestroyedWhileItLoadsGoesSafely()
    {
        const QString car =
            WriteFile(*m_dir, QStringLiteral("car.4ds"), sample::WriteModel(sample::ToyCarModel("P.BMP", "T.BMP")));
        for (int i = 0; i < 5; ++i) {
            auto view = std::make_unique<ModelView>();
            view->resize(300, 200);
            view->show();
            view->showModel(car, {});
            if (i % 2 == 1)
                QCoreApplication::processEvents();
            view.reset();
        }
        // What the threads posted before they ended reaches no view.
        QCoreApplication::processEvents();
    }

    void theColourPagePreviewsTheColourChosen()
    {
        WindowFixture f;
        f.load();
        // The row the keyboard enters decides: the window must have it.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const QTemporaryDir& dir = *m_dir;
        const QString cube =
            WriteFile(dir, QStringLiteral("cube.4ds"), sample::WriteModel(sample::CubeModel("VLX_GLASS.TGA", 2)));
        const QString car = WriteFile(dir, QStringLiteral("car.4ds"),
                                      sample::WriteModel(sample::ToyCarModel("PAINT.BMP", "VLX_CHROME.BMP")));
        f.find<QLineEdit>("Edit16")->setText(QStringLiteral("Falcon"));
        f.find<QLineEdit>("Edit18")->setText(QStringLiteral("FX"));
        f.find<QComboBox>("ComboBox2")->setCurrentIndex(1);
        f.click("Button22");
        auto* view = f.find<ModelView>(controls::add_car_colours::kModelPreview);
        QCOMPARE(view->text(), QStringLiteral("Choose the model file of color 1."));

        // Colour 1's model, its texture from the game's maps folder.
        f.choose("Edit4", {cube});
        QTRY_VERIFY(!view->busy() && !view->picture().isNull());
        QCOMPARE(view->text(), SizeText(12, 2, 2, 2));
        f.find<FileBox>("Edit4")->clearPaths();

        // Colour 2 once the player is in its row; its own texture file and the game's for the rest.
        const QString paint =
            WriteFile(dir, QStringLiteral("paint.bmp"), sample::EncodeBmp(sample::SampleCarTexture(2)));
        f.find<QLineEdit>("Edit21")->setFocus();
        QCOMPARE(view->text(), QStringLiteral("Choose the model file of color 2."));
        f.choose("Edit5", {car});
        QTRY_VERIFY(!view->busy() && !view->picture().isNull());
        QVERIFY2(view->text().contains(QLatin1String("Missing textures (checker pattern): PAINT.BMP")),
                 qPrintable(view->text()));
        f.choose("Edit10", {paint});
        QTRY_VERIFY(!view->busy() && !view->text().contains(QLatin1String("Missing")));

        // Another model file for it.
        f.choose("Edit5", {cube});
        QTRY_VERIFY(!view->busy() && view->text() == SizeText(12, 2, 2, 2));
        // Back in colour 1's row; and colour 2 again by its model box's button alone.
        f.find<QLineEdit>("Edit20")->setFocus();
        QCOMPARE(view->text(), QStringLiteral("Choose the model file of color 1."));
        f.choose("Edit5", {car});
        QTRY_VERIFY(!view->busy() && !view->picture().isNull());
        QVERIFY2(!view->text().startsWith(SizeText(12, 2, 2, 2)), qPrintable(view->text()));
    }

    void theFilesPagePreviewsTheExplosionModel()
    {
        WindowFixture f;
        f.load();
        const QString cube =
            WriteFile(*m_dir, QStringLiteral("cube.4ds"), sample::WriteModel(sample::CubeModel("VLX_GLASS.TGA", 2)));
        f.find<QLineEdit>("Edit16")->setText(QStringLiteral("Falcon"));
        f.find<QLineEdit>("Edit18")->setText(QStringLiteral("FX"));
        f.click("Button22");
        f.find<QLineEdit>("Edit20")->setText(QStringLiteral("Black"));
        f.choose("Edit4", {cube});
        f.choose("Edit9", {WriteFile(*m_dir, QStringLiteral("t.bmp"), sample::EncodeBmp(sample::SampleCarTexture(1)))});
        f.click("Button19");
        auto* view = f.find<ModelView>(controls::add_car_files::kExplosionModelPreview);
        QCOMPARE(view->text(), QStringLiteral("Choose the explosion model file."));

        // Its own file.
        f.choose("Edit14", {cube});
        QTRY_VERIFY(!view->busy() && !view->picture().isNull());
        QCOMPARE(view->text(), SizeText(12, 2, 2, 2));

        // An installed car's: car 3 has its own in the game's models folder, whose fire texture
        // lies in the game's archives; car 1's explosion model is not in the folder at all.
        f.click("RadioButton2");
        f.find<QComboBox>("ComboBox4")->setCurrentIndex(2);
        QTRY_VERIFY(!view->busy() && !view->picture().isNull());
        QVERIFY2(view->text().endsWith(QLatin1String("Missing textures (checker pattern): VLX_FIRE.BMP")),
                 qPrintable(view->text()));
        f.find<QComboBox>("ComboBox4")->setCurrentIndex(0);
        QCOMPARE(view->text(), QStringLiteral("vlx_car01.4ds is not in the game's models folder"));
        QVERIFY(view->picture().isNull());
    }

    void theDeletePagePreviewsTheSelectedCar()
    {
        WindowFixture f;
        f.load();
        f.click("SpeedButton2");
        auto* view = f.find<ModelView>(controls::delete_car::kCarModelPreview);
        // The sample cars are toy cars with every texture in the game's maps folder.
        QTRY_VERIFY(!view->busy() && !view->picture().isNull());
        const QString firstCar = view->text();
        QVERIFY2(firstCar.endsWith(QLatin1String(" m")), qPrintable(firstCar));
        const QImage first = view->picture();

        // Car 2 paints its body another colour.
        f.find<QTableWidget>("StringGrid1")->selectRow(1);
        QTRY_VERIFY(!view->busy() && !view->picture().isNull() && view->picture() != first);
        QCOMPARE(view->text(), firstCar);

        // A car whose models are not on disk (the game's archives hold them) says so.
        std::filesystem::remove(f.folder.root() / "models" / "vlx_car0300.4ds");
        std::filesystem::remove(f.folder.root() / "models" / "vlx_car0310.4ds");
        f.load();
        f.find<QTableWidget>("StringGrid1")->selectRow(2);
        QTRY_VERIFY(view->picture().isNull() && view->text().contains(QLatin1String("models folder")));
    }

    void theImportPreviewsTheSelectedCarOfTheSource_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("a folder") << false;
        QTest::newRow("a zip archive") << true;
    }
    void theImportPreviewsTheSelectedCarOfTheSource()
    {
        QFETCH(bool, archive);
        WindowFixture f;
        f.load();
        // Cars 1 to 12 are the player's; 13 is the first that can be imported, its models and
        // textures in the source.
        const velmaro::test_support::TableMod source({.manufacturers = 13});
        if (archive)
            f.dialogs.files.enqueue({source.zip()});
        else
            f.dialogs.folders.enqueue(source.path());
        f.find<QAction>(archive ? controls::main_window::kImportCarsFromArchiveAction
                                : controls::main_window::kImportCarsFromFolderAction)
            ->trigger();
        auto* dialog = f.window->findChild<velmaro::app::ImportCarsDialog*>();
        QVERIFY(dialog);
        auto* view = dialog->findChild<ModelView*>(QLatin1String(controls::import_cars::kModelPreview));
        QTRY_VERIFY(!view->busy() && !view->picture().isNull());
        QVERIFY2(!view->text().contains(QLatin1String("Missing")), qPrintable(view->text()));
        const QImage car13 = view->picture();

        // Car 15 is painted another colour.
        auto* list = dialog->findChild<QTableWidget*>(QLatin1String(controls::import_cars::kCarList));
        list->setCurrentCell(14, 1);
        QTRY_VERIFY(!view->busy() && !view->picture().isNull() && view->picture() != car13);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ModelView> m_view;
};

VELMARO_GUI_TEST(ModelViewTest);
#include "test_model_view.moc"
