// Velmaro's icon: the window and the About box show the one compiled into the program, and the
// icon files that the Linux desktop and the Windows program take hold it at every size they need.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/window/about_box.h"

#include <QImage>
#include <QImageReader>
#include <QList>

using velmaro::test_support::WindowFixture;

namespace {

QImage Premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class AppIconTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowAndTheAboutBoxShowVelmarosIcon()
    {
        const QImage compiledIn(QStringLiteral(":/icons/velmaro.png"));
        QCOMPARE(compiledIn.size(), QSize(256, 256));
        QCOMPARE(Premultiplied(compiledIn), Premultiplied(QImage(QStringLiteral(VELMARO_ICONS "/velmaro.png"))));

        WindowFixture f;
        const QList<const QWidget*> windows = {f.window.get(), &f.window->aboutBox()};
        for (const QWidget* window : windows) {
            const QIcon icon = window->windowIcon();
            QVERIFY2(!icon.isNull(), qPrintable(window->objectName()));
            QCOMPARE(Premultiplied(icon.pixmap(QSize(256, 256)).toImage()), Premultiplied(compiledIn));
        }
    }

    void theWindowsIconFileHoldsEverySizeFrom16To256()
    {
        QImageReader reader(QStringLiteral(VELMARO_ICONS "/velmaro.ico"), "ico");
        QCOMPARE(reader.imageCount(), 6);
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            QVERIFY(image.hasAlphaChannel());
            sizes.append(image.width());
        }
        QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 256}));
    }
};

VELMARO_GUI_TEST(AppIconTest);
#include "test_app_icon.moc"
