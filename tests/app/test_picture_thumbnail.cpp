// The picture reader and its thumbnails: the game's BMP and TGA pictures read to their pixels;
// a missing, damaged or oversized file gives the placeholder that says so, and nothing larger
// than the limits is ever read.

#include "gui_test.h"

#include "app/widgets/picture_thumbnail.h"
#include "sample_game.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <vector>

using velmaro::app::PictureImage;
using velmaro::app::PictureProblem;
using velmaro::app::PictureThumbnail;
using velmaro::app::ReadPicture;
using velmaro::app::ReadPictureFile;
namespace sample = velmaro::sample;

namespace {

// Copies the bytes into a QByteArray, so the sample encoders' output can go into test rows and
// files.
QByteArray ToByteArray(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Sample pixels are packed as three bytes per pixel, row after row: for a 64-pixel-wide picture,
// (20, 16) starts at (16·64 + 20)·3 = 3132.
QRgb PixelOf(const sample::SamplePixels& pixels, int x, int y)
{
    const std::size_t at = static_cast<std::size_t>(y * pixels.width + x) * 3;
    return qRgb(pixels.rgb[at], pixels.rgb[at + 1], pixels.rgb[at + 2]);
}

// Builds a PNG of the sample so the reader must recognise a format that its file name does not
// suggest.
QByteArray PngOf(const sample::SamplePixels& pixels)
{
    // qRgb gives full opacity, so pixels read back from the PNG compare equal to PixelOf.
    QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x)
            image.setPixel(x, y, PixelOf(pixels, x, y));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A BMP header that claims `width` x `height` pixels of 24 bits and holds a few bytes of them.
QByteArray BmpHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    // A real 2 × 2 BMP holds 12 bytes of pixel data; only its header's size fields are changed
    // afterwards, so the data stays far smaller than the header claims.
    std::vector<std::uint8_t> bmp = sample::EncodeBmp({2, 2, std::vector<std::uint8_t>(12, 0x55)});
    // Offsets 18 and 22 are the BMP info header's width and height, written little-endian byte by
    // byte: 4096 becomes 00 10 00 00.
    for (std::size_t i = 0; i < 4; ++i) {
        bmp[18 + i] = static_cast<std::uint8_t>(width >> (8 * i));
        bmp[22 + i] = static_cast<std::uint8_t>(height >> (8 * i));
    }
    return ToByteArray(bmp);
}

} // namespace

// Each row writes its bytes into the shared temporary folder and checks ReadPictureFile and the
// 128 × 80 thumbnail against the sample pixels or the placeholder for the expected problem.
class PictureThumbnailTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void theGamesPictureFormatsReadToTheirPixels_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        const sample::SamplePixels car = sample::SampleCarPicture(3);
        QTest::newRow("bmp") << "car03.bmp" << ToByteArray(sample::EncodeBmp(car));
        QTest::newRow("tga") << "body.tga" << ToByteArray(sample::EncodeTga(car));
        QTest::newRow("TGA, upper case") << "BODY.TGA" << ToByteArray(sample::EncodeTga(car));
        // As most of the game's textures are stored; Qt's own TGA reader refuses these.
        QTest::newRow("tga, run-length coded, no footer") << "body.tga" << ToByteArray(sample::EncodeRleTga(car));
        // The content decides over a wrong name.
        QTest::newRow("run-length coded tga under a bmp name") << "car03.bmp" << ToByteArray(sample::EncodeRleTga(car));
        QTest::newRow("png under a tga name") << "body.tga" << PngOf(car);
    }
    void theGamesPictureFormatsReadToTheirPixels()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        const QString path = write(fileName, bytes);
        const sample::SamplePixels car = sample::SampleCarPicture(3);

        // Because the pixels are checked after the read, every format row must produce the same
        // sample, whichever reader handled it.
        const PictureImage picture = ReadPictureFile(path);
        QCOMPARE(picture.problem, PictureProblem::None);
        QCOMPARE(picture.image.size(), QSize(car.width, car.height));
        for (const QPoint at : {QPoint(0, 0), QPoint(20, 16), QPoint(16, 30), QPoint(63, 39)})
            QCOMPARE(picture.image.pixel(at), PixelOf(car, at.x(), at.y()));

        // Twice the size in a box twice as large; the proportions kept in a wider one.
        PictureProblem problem = PictureProblem::Missing;
        // The problem starts as Missing, so the comparison on the next line only passes if
        // fromFile writes None.
        const QPixmap thumbnail = PictureThumbnail::fromFile(path, QSize(128, 80), &problem);
        QCOMPARE(problem, PictureProblem::None);
        QCOMPARE(thumbnail.size(), QSize(128, 80));
        // A 64 × 40 picture fits a 200 × 80 box at scale 2, since 80 / 40 limits it, so the result
        // is still 128 × 80.
        QCOMPARE(PictureThumbnail::fromFile(path, QSize(200, 80)).size(), QSize(128, 80));
        // The thumbnail must differ from a placeholder; this shows that real pixels were drawn.
        QVERIFY(thumbnail.toImage() != placeholderImage(PictureProblem::None));
    }

    void whatCannotBeShownGivesThePlaceholderThatSaysWhy_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PictureProblem>("problem");
        const QByteArray car = ToByteArray(sample::EncodeBmp(sample::SampleCarPicture(1)));
        // No row ever writes car04.bmp, so this path names a file that does not exist.
        QTest::newRow("no file") << QString() << QByteArray() << PictureProblem::Missing;
        QTest::newRow("empty") << "car01.bmp" << QByteArray() << PictureProblem::Unreadable;
        QTest::newRow("text under a picture's name")
            << "car01.bmp" << QByteArray("picture sample file for Harrow\n") << PictureProblem::Unreadable;
        QTest::newRow("cut inside its header") << "car01.bmp" << car.left(30) << PictureProblem::Unreadable;
        QTest::newRow("a TGA cut inside its header")
            << "body.tga" << ToByteArray(sample::EncodeTga(sample::SampleCarPicture(1))).left(10)
            << PictureProblem::Unreadable;
        const QByteArray rle = ToByteArray(sample::EncodeRleTga(sample::SampleCarPicture(1)));
        QTest::newRow("a run-length coded TGA cut short")
            << "body.tga" << rle.left(rle.size() - 1) << PictureProblem::Unreadable;
        // The first 18 bytes are the TGA header; bytes 12 to 15 hold its width and height.
        QByteArray largeTga = rle.left(18);
        largeTga.replace(12, 4, QByteArray("\xB8\x0B\xB8\x0B", 4)); // 3000 x 3000
        QTest::newRow("a TGA header claiming 3000 x 3000") << "body.tga" << largeTga << PictureProblem::TooLarge;
        QTest::newRow("a header claiming 3000 x 3000")
            << "car01.bmp" << BmpHeaderOnly(3000, 3000) << PictureProblem::TooLarge;
        QTest::newRow("a header claiming 4096 x 8")
            << "car01.bmp" << BmpHeaderOnly(4096, 8) << PictureProblem::TooLarge;
    }
    void whatCannotBeShownGivesThePlaceholderThatSaysWhy()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(PictureProblem, problem);
        // An empty name selects the unwritten path, which produces the Missing case.
        const QString path = fileName.isEmpty() ? m_dir.filePath(QStringLiteral("car04.bmp")) : write(fileName, bytes);

        QCOMPARE(ReadPictureFile(path).problem, problem);
        // It starts as None so that the check only passes when fromFile reports the problem.
        PictureProblem shown = PictureProblem::None;
        const QPixmap thumbnail = PictureThumbnail::fromFile(path, QSize(128, 80), &shown);
        QCOMPARE(shown, problem);
        // The placeholder is compared pixel for pixel, so each problem must draw the same image
        // that placeholderImage builds.
        QCOMPARE(thumbnail.toImage(), placeholderImage(problem));
        QVERIFY(!PictureThumbnail::problemText(problem).isEmpty());
    }

    // A file larger than any picture of the game is refused by its size, before it is read.
    void aFileLargerThanTheLimitIsNotRead()
    {
        QFile file(m_dir.filePath(QStringLiteral("car01.bmp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ToByteArray(sample::EncodeBmp(sample::SampleCarPicture(1))));
        // Padding the file with zeros past the limit leaves a valid BMP at its start, so the
        // refusal can only come from the file's size.
        QVERIFY(file.resize(velmaro::app::kLargestPictureFile + 1));
        file.close();
        QCOMPARE(ReadPictureFile(file.fileName()).problem, PictureProblem::TooLarge);

        // The in-memory device is checked too: ReadPicture must refuse an oversized buffer even
        // with a bmp format hint.
        QByteArray bytes(static_cast<qsizetype>(velmaro::app::kLargestPictureFile + 1), '\0');
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(ReadPicture(buffer, "bmp").problem, PictureProblem::TooLarge);
    }

private:
    // Opening for writing truncates, so rows that reuse a name start with empty files.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        // A failed write stops the whole run, so it cannot be mistaken for a reader fault.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

    // Builds the expected image the same way the thumbnail is expected to be drawn, at the same
    // 128 × 80 size.
    static QImage placeholderImage(PictureProblem problem)
    {
        return PictureThumbnail::placeholder(QSize(128, 80), PictureThumbnail::problemText(problem)).toImage();
    }

    // The folder is created once for the whole test object and kept across rows; init only
    // confirms that it is usable.
    QTemporaryDir m_dir;
};

VELMARO_GUI_TEST(PictureThumbnailTest);
#include "test_picture_thumbnail.moc"
