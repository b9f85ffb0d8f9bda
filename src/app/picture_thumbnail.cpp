#include "picture_thumbnail.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QApplication>

#include <new>

namespace velmaro::app {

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

} // namespace

PictureImage ReadPicture(QIODevice& device, const QByteArray& format)
{
    if (!device.isSequential() && device.size() > kLargestPictureFile)
        return {{}, PictureProblem::TooLarge};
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
    // The extension is tried first, then what the content shows: a .bmp that holds a TGA still
    // reads.
    QImageReader reader(path);
    return Read(reader);
}

QPixmap PictureThumbnail::fromFile(const QString& path, QSize size, PictureProblem* problem)
{
    const PictureImage picture = ReadPictureFile(path);
    if (problem)
        *problem = picture.problem;
    if (picture.problem != PictureProblem::None)
        return placeholder(size, problemText(picture.problem));
    const QImage scaled = picture.image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(scaled);
}

QPixmap PictureThumbnail::placeholder(QSize size, const QString& text)
{
    QPixmap pixmap(size);
    const QPalette palette = QApplication::palette();
    pixmap.fill(palette.color(QPalette::Window));
    QPainter painter(&pixmap);
    QPen frame(palette.color(QPalette::Mid));
    frame.setStyle(Qt::DashLine);
    painter.setPen(frame);
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    if (!text.isEmpty()) {
        painter.setPen(palette.color(QPalette::PlaceholderText));
        painter.setFont(QApplication::font());
        painter.drawText(QRect(QPoint(0, 0), size).adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    return pixmap;
}

QString PictureThumbnail::problemText(PictureProblem problem)
{
    switch (problem) {
    case PictureProblem::None: return {};
    case PictureProblem::Missing: return tr("No picture");
    case PictureProblem::Unreadable: return tr("Cannot read this picture");
    case PictureProblem::TooLarge: return tr("This picture is too large");
    }
    return {};
}

} // namespace velmaro::app
