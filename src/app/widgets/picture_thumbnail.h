#pragma once
// The game's pictures and textures (.bmp, .tga) as small images in the window: read within fixed
// limits (preview/picture_file.h), scaled to a thumbnail, or a drawn placeholder that says why
// there is no picture.

#include "preview/picture_file.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace velmaro::app {

using preview::kLargestPictureFile;
using preview::kLargestPictureSide;
using preview::PictureImage;
using preview::PictureProblem;
using preview::ReadPicture;
using preview::ReadPictureFile;

class PictureThumbnail {
    Q_DECLARE_TR_FUNCTIONS(PictureThumbnail)
public:
    // The picture at `path` scaled to fit `size` (keeping its proportions), or the placeholder
    // that says why it cannot be shown. A null QString `path` stands for "no picture".
    static QPixmap fromFile(const QString& path, QSize size, PictureProblem* problem = nullptr);
    // `image` scaled to fit `size`, keeping its proportions.
    static QPixmap fitted(const QImage& image, QSize size);
    // A framed box of `size` with `text` in its middle; no text for an empty box.
    static QPixmap placeholder(QSize size, const QString& text);
    // What the placeholder says for the problem, in the language shown.
    static QString problemText(PictureProblem problem);
};

} // namespace velmaro::app
