/*
 * Turns a picture file into a pixmap of the size asked for. fromFile reads the file, hands back
 * any problem through its optional pointer, and then takes one of two paths: the image scaled by
 * fitted, or a placeholder of exactly that size, framed with a dashed line and holding
 * problemText's words for the problem.
 */
#include "app/widgets/picture_thumbnail.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace velmaro::app {

QPixmap PictureThumbnail::fromFile(const QString& path, QSize size, PictureProblem* problem)
{
    const PictureImage picture = ReadPictureFile(path);
    // The pointer may be null when the caller wants only the pixmap.
    if (problem)
        *problem = picture.problem;
    if (picture.problem != PictureProblem::None)
        return placeholder(size, problemText(picture.problem));
    return fitted(picture.image, size);
}

QPixmap PictureThumbnail::fitted(const QImage& image, QSize size)
{
    // The aspect ratio is kept and not padded: a 400×200 image asked into 100×100 comes out
    // 100×50.
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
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
    // The -1 keeps the right and bottom edges of the frame inside the pixmap.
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
    // Reached only for a value that none of the cases above names.
    return {};
}

} // namespace velmaro::app
