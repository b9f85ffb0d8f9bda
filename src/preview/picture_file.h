#pragma once
// The game's pictures and textures (.bmp, .tga) read from files within fixed limits, for the
// window's thumbnails and the 3D preview's textures alike.
//
// A file of the game folder may be anything: missing, cut off, a texture of another format under
// a .bmp name, or a header that claims a picture of 60,000 × 60,000 pixels. None of these may
// crash the program or make it take more memory than a real texture needs.

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

namespace velmaro::preview {

// The game's textures and pictures are at most 1024 × 1024 pixels; twice that is room enough.
inline constexpr int kLargestPictureSide = 2048;
// The most a picture file may hold: a 2048 × 2048 picture of 32-bit pixels, uncompressed, and its
// headers. A larger file is refused before anything of it is read.
inline constexpr qint64 kLargestPictureFile = qint64(kLargestPictureSide) * kLargestPictureSide * 4 + 65536;

enum class PictureProblem {
    None,
    Missing,    // no such file
    Unreadable, // cannot be opened, or not a picture Qt reads, or damaged
    TooLarge,   // larger than kLargestPictureSide on a side, or a file above kLargestPictureFile
};

struct PictureImage {
    QImage image; // null unless problem is None
    PictureProblem problem = PictureProblem::None;
};

// Reads the picture `device` holds (opened for reading), in the format its content shows, or in
// `format` ("bmp", "tga") when one is given.
PictureImage ReadPicture(QIODevice& device, const QByteArray& format = {});
// The same for a file: its name's extension is the first guess at its format.
PictureImage ReadPictureFile(const QString& path);

} // namespace velmaro::preview
