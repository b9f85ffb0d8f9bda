// The add-car wizard's pictures: the preview picture the car will have (its own file or the
// installed car's it reuses) beside the choice, and thumbnails of each colour's textures beside
// its texture box, following what the boxes hold.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/add_car/file_box.h"
#include "app/widgets/picture_thumbnail.h"
#include "app/widgets/control_names.h"
#include "sample_game.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

using velmaro::app::FileBox;
using velmaro::app::PictureProblem;
using velmaro::app::PictureThumbnail;
using velmaro::test_support::WindowFixture;
namespace sample = velmaro::sample;

namespace {

std::string AsString(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// The paint of sample car `number`'s body.
QRgb Paint(std::size_t number)
{
    const sample::SamplePixels picture = sample::SampleCarPicture(number);
    const std::size_t at = static_cast<std::size_t>(24 * picture.width + 10) * 3; // inside the body
    return qRgb(picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]);
}

// The colour of the top left pixel of sample texture `number`.
QRgb TextureTop(std::size_t number)
{
    const sample::SamplePixels texture = sample::SampleCarTexture(number);
    return qRgb(texture.rgb[0], texture.rgb[1], texture.rgb[2]);
}

QImage Shown(const QLabel* label)
{
    return label->pixmap().toImage();
}

// The colour in the middle of the body of a car picture shown at twice its size.
QRgb BodyColour(const QLabel* label)
{
    return Shown(label).pixel(20, 48);
}

} // namespace

class WizardPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_f = std::make_unique<WindowFixture>();
        m_f->load();
    }
    void cleanup() { m_f.reset(); }

    void thePreviewShowsThePictureTheCarWillHave()
    {
        WindowFixture& f = *m_f;
        auto* shown = f.find<QLabel>(velmaro::app::controls::add_car_files::kPreviewPicture);
        const QSize size = shown->size();
        const auto placeholder = [&](PictureProblem problem) {
            return PictureThumbnail::placeholder(size, PictureThumbnail::problemText(problem)).toImage();
        };
        // Nothing chosen yet: the car would have no picture of its own.
        QCOMPARE(Shown(shown), placeholder(PictureProblem::Missing));

        // Its own file, twice its size in the box.
        const QString own = f.folder.sourceFile("own.bmp", AsString(sample::EncodeBmp(sample::SampleCarPicture(5))));
        f.choose("Edit19", {own});
        QCOMPARE(BodyColour(shown), Paint(5));

        // An installed car's picture it reuses, following the list; and back to its own choice,
        // whose box the list emptied.
        f.click("RadioButton4");
        auto* cars = f.find<QComboBox>("ComboBox5");
        QCOMPARE(cars->currentIndex(), 0);
        QCOMPARE(BodyColour(shown), Paint(1));
        cars->setCurrentIndex(1);
        QCOMPARE(BodyColour(shown), Paint(2));
        f.click("RadioButton3");
        QCOMPARE(Shown(shown), placeholder(PictureProblem::Missing));

        // A file that is no picture says so instead of showing one.
        f.choose("Edit19", {f.folder.sourceFile("broken.bmp", "BM not a picture")});
        QCOMPARE(Shown(shown), placeholder(PictureProblem::Unreadable));
    }

    void eachColourShowsItsTexturesAndFollowsItsBox()
    {
        WindowFixture& f = *m_f;
        std::vector<QString> textures;
        for (std::size_t k = 1; k <= 5; ++k)
            textures.push_back(f.folder.sourceFile("body" + std::to_string(k) + (k == 2 ? ".tga" : ".bmp"),
                                                   AsString(k == 2 ? sample::EncodeTga(sample::SampleCarTexture(k))
                                                                   : sample::EncodeBmp(sample::SampleCarTexture(k)))));
        const QString broken = f.folder.sourceFile("broken.tga", "not a texture");
        auto* strip = f.find<QWidget>("TextureStrip1");
        const auto thumbnail = [strip](int n) {
            return strip->findChild<QLabel*>(QStringLiteral("Thumbnail%1").arg(n));
        };
        auto* more = strip->findChild<QLabel*>(QStringLiteral("MoreTextures"));

        // Five textures: the first three as pictures in their paints, the rest named behind "+2".
        f.choose("Edit9", {textures[0], textures[1], textures[2], textures[3], textures[4]});
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(thumbnail(n)->isVisibleTo(strip));
            const QImage image = Shown(thumbnail(n));
            QCOMPARE(image.pixel(image.width() / 2, 1), TextureTop(std::size_t(n)));
            QVERIFY(thumbnail(n)->toolTip().contains(QStringLiteral("64 × 64")));
        }
        QCOMPARE(more->text(), QStringLiteral("+2"));
        QCOMPARE(more->toolTip(), QStringLiteral("body4.bmp\nbody5.bmp"));

        // A texture that cannot be read is marked, its tip saying why; fewer files, fewer shown.
        f.choose("Edit9", {broken});
        QVERIFY(thumbnail(1)->toolTip().endsWith(PictureThumbnail::problemText(PictureProblem::Unreadable)));
        QVERIFY(!thumbnail(2)->isVisibleTo(strip));
        QVERIFY(more->text().isEmpty());

        // The common textures have theirs, and clearing the box clears them.
        auto* common = f.find<QWidget>("CommonTextureStrip");
        f.choose("Edit15", {textures[0]});
        QVERIFY(common->findChild<QLabel*>(QStringLiteral("Thumbnail1"))->isVisibleTo(common));
        f.find<FileBox>("Edit15")->clearPaths();
        QVERIFY(!common->findChild<QLabel*>(QStringLiteral("Thumbnail1"))->isVisibleTo(common));
    }

    void aPackagesPicturesShowWhenItFillsTheWizard()
    {
        // What fills the boxes other than their dialogs shows too: a package's texture and picture.
        WindowFixture& f = *m_f;
        const QString texture =
            f.folder.sourceFile("pkg/fx.bmp", AsString(sample::EncodeBmp(sample::SampleCarTexture(3))));
        f.folder.sourceFile("pkg/fx_picture.bmp", AsString(sample::EncodeBmp(sample::SampleCarPicture(6))));
        f.folder.sourceFile("pkg/fx.4ds", "model");
        const QString json = f.folder.sourceFile("pkg/fx.json", R"({"name": "Falcon", "model": "fx",
            "manufacturer": 1, "propertiesOf": 1,
            "colours": [{"name": "Red", "model": "fx.4ds", "textures": ["fx.bmp"]}],
            "explosionModelOf": 1, "preview": "fx_picture.bmp", "shadowModelOf": 1})");
        f.dialogs.files.enqueue({json});
        f.window
            ->findChild<QAction*>(QString::fromLatin1(velmaro::app::controls::main_window::kInstallCarPackageAction))
            ->trigger();
        QCOMPARE(f.dialogs.messages.size(), 0);
        QCOMPARE(QDir::fromNativeSeparators(f.find<FileBox>("Edit9")->path()), QDir::fromNativeSeparators(texture));
        QVERIFY(f.find<QWidget>("TextureStrip1")
                    ->findChild<QLabel*>(QStringLiteral("Thumbnail1"))
                    ->toolTip()
                    .contains(QStringLiteral("64 × 64")));
        QCOMPARE(BodyColour(f.find<QLabel>(velmaro::app::controls::add_car_files::kPreviewPicture)), Paint(6));
    }

private:
    std::unique_ptr<WindowFixture> m_f;
};

VELMARO_GUI_TEST(WizardPicturesTest);
#include "test_wizard_pictures.moc"
