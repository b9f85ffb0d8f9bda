#include "archive_package.h"

#include "car_package.h"
#include "package_texts.h"
#include "zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velmaro::packages {

namespace {

// The .json file of the folder `relative` (below `root`; "" for the top), or nothing when it has
// none. Several are refused: which one would the author have meant?
QString JsonIn(const QString& root, const QString& relative, const QString& shownAs)
{
    const QDir folder(relative.isEmpty() ? root : root + QLatin1Char('/') + relative);
    const QStringList found =
        folder.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    if (found.size() > 1) {
        QStringList names;
        for (const QString& name : found)
            names.append(relative.isEmpty() ? name : relative + QLatin1Char('/') + name);
        throw PackageError(PackageArchive::tr("the archive %1 holds several .json files side by side: %2")
                               .arg(shownAs, names.join(QStringLiteral(", "))));
    }
    return found.isEmpty() ? QString() : folder.filePath(found.front());
}

} // namespace

QString FindPackageJson(const QString& root, const QString& shownAs)
{
    if (QString json = JsonIn(root, {}, shownAs); !json.isEmpty())
        return json;
    // A folder zipped whole: its files lie in one folder at the archive's top. The folder of
    // Apple's file attributes that macOS adds beside it does not count.
    const QDir top(root);
    const bool filesAtTop = !top.entryList(QDir::Files | QDir::Hidden).isEmpty();
    QStringList folders = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    folders.removeAll(QStringLiteral("__MACOSX"));
    if (!filesAtTop && folders.size() == 1) {
        if (QString json = JsonIn(root, folders.front(), shownAs); !json.isEmpty())
            return json;
    }
    return {};
}

UnpackedArchive UnpackArchive(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw PackageError(PackageArchive::tr("the archive %1 does not exist").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) // the system's words follow
        throw PackageError(PackageArchive::tr("the archive %1 cannot be read: %2").arg(path, file.errorString()));
    auto folder = std::make_shared<QTemporaryDir>();
    if (!folder->isValid()) // the system's words follow
        throw PackageError(PackageArchive::tr("no temporary folder could be made to unpack the archive %1 in: %2")
                               .arg(path, folder->errorString()));

    // Mapped, not read: the archive may be large, and only what its entries need is touched.
    QByteArray read;
    std::span<const std::uint8_t> data;
    if (const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
        data = {mapped, static_cast<std::size_t>(file.size())};
    } else {
        read = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw PackageError(PackageArchive::tr("the archive %1 cannot be read: %2").arg(path, file.errorString()));
        data = {reinterpret_cast<const std::uint8_t*>(read.constData()), static_cast<std::size_t>(read.size())};
    }
    UnpackedArchive unpacked;
    unpacked.folder = folder;
    unpacked.root = QDir::cleanPath(QDir(folder->path()).absolutePath());
    UnpackZip(data, path, unpacked.root);
    return unpacked;
}

UnpackedArchive UnpackPackageArchive(const QString& path)
{
    UnpackedArchive unpacked = UnpackArchive(path);
    unpacked.json = FindPackageJson(unpacked.root, path);
    if (unpacked.json.isEmpty())
        throw PackageError(
            PackageArchive::tr("the archive %1 holds no car package: no .json file at its top or in its one top folder")
                .arg(path));
    return unpacked;
}

} // namespace velmaro::packages
