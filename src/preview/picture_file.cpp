#include "preview/picture_file.h"

#include "formats/tga.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <memory>
#include <new>
#include <vector>

namespace velmaro::preview {

namespace {

// Enough for the largest picture read (2048 × 2048 at 32 bits, 16 MiB) and a converted copy.
constexpr int kAllocationLimitMb = 40;

bool TooLarge(QSize size)
{
    return size.width() > kLargestPictureSide || size.height() > kLargestPictureSide;
}

PictureImage Read(QImageReader& reader)
{
    // The limit holds for every reader of the program: nothing the window shows needs more. It is
    // only ever lowered here, never raised.
    if (QImageReader::allocationLimit() <= 0 || QImageReader::allocationLimit() > kAllocationLimitMb)
        QImageReader::setAllocationLimit(kAllocationLimitMb);
    // The size the header claims, where the format tells it before the pixels are read.
    if (reader.canRead() && TooLarge(reader.size()))
        return {{}, PictureProblem::TooLarge};
    QImage image;
    try {
        image = reader.read();
    } catch (const std::bad_alloc&) {
        return {{}, PictureProblem::Unreadable};
    }
    if (image.isNull())
        return {{}, PictureProblem::Unreadable};
    if (TooLarge(image.size()))
        return {{}, PictureProblem::TooLarge};
    return {image, PictureProblem::None};
}

// TGA goes through our own reader: Qt's reads neither run-length coded pictures nor those without
// the TGA 2.0 footer, and most of the game's textures are one or the other. TGA has no mark, so the
// header decides: one our reader takes, or one cut short under a .tga name (or format), which our
// reader refuses. Any other header, a BMP's, a PNG's under a .tga name, is left to Qt, which reads
// what the content shows.
bool IsOwnTga(const QByteArray& header, bool namedTga)
{
    if (header.startsWith("BM"))
        return false;
    if (header.size() < static_cast<qsizetype>(formats::tga::kHeaderSize))
        return namedTga;
    return formats::LooksLikeTga(
        {reinterpret_cast<const std::uint8_t*>(header.constData()), static_cast<std::size_t>(header.size())});
}

PictureImage ReadOwnTga(QIODevice& device)
{
    const QByteArray bytes = device.read(kLargestPictureFile + 1);
    if (bytes.size() > kLargestPictureFile)
        return {{}, PictureProblem::TooLarge};
    using Pixels = std::vector<std::uint32_t>;
    std::unique_ptr<Pixels> pixels;
    formats::TgaPicture picture;
    try {
        picture = formats::ReadTga(
            {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
            kLargestPictureSide);
        pixels = std::make_unique<Pixels>(std::move(picture.pixels));
    } catch (const formats::FormatError& error) {
        return {{},
                error.fault() == formats::FormatFault::PictureTooLarge ? PictureProblem::TooLarge
                                                                       : PictureProblem::Unreadable};
    } catch (const std::bad_alloc&) {
        return {{}, PictureProblem::Unreadable};
    }
    // The image shares the decoded pixels (0xAARRGGBB, as Format_ARGB32 holds them) and frees them
    // with its last copy.
    const int width = static_cast<int>(picture.width);
    const int height = static_cast<int>(picture.height);
    QImage image(
        reinterpret_cast<uchar*>(pixels->data()), width, height, width * 4, QImage::Format_ARGB32,
        [](void* info) { delete static_cast<Pixels*>(info); }, pixels.get());
    if (image.isNull())
        return {{}, PictureProblem::Unreadable};
    (void)pixels.release(); // the image frees them now
    return {image, PictureProblem::None};
}

} // namespace

PictureImage ReadPicture(QIODevice& device, const QByteArray& format)
{
    if (!device.isSequential() && device.size() > kLargestPictureFile)
        return {{}, PictureProblem::TooLarge};
    if (IsOwnTga(device.peek(formats::tga::kHeaderSize), format.toLower() == "tga"))
        return ReadOwnTga(device);
    QImageReader reader(&device, format);
    return Read(reader);
}

PictureImage ReadPictureFile(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return {{}, PictureProblem::Missing};
    if (!file.isFile())
        return {{}, PictureProblem::Unreadable};
    if (file.size() > kLargestPictureFile)
        return {{}, PictureProblem::TooLarge};
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly))
        return {{}, PictureProblem::Unreadable};
    if (IsOwnTga(device.peek(formats::tga::kHeaderSize), file.suffix().compare(u"tga", Qt::CaseInsensitive) == 0))
        return ReadOwnTga(device);
    device.close();
    // The extension is tried first, then what the content shows: a .bmp that holds a PNG still
    // reads.
    QImageReader reader(path);
    return Read(reader);
}

} // namespace velmaro::preview
