#pragma once
// A car package that comes as a zip archive: unpacked into a temporary folder of its own.

#include <QString>

#include <memory>

class QTemporaryDir;

namespace velmaro::packages {

struct UnpackedArchive {
    std::shared_ptr<QTemporaryDir> folder; // removed with its last owner
    QString root;                          // the folder's absolute path, without "/" at its end
    QString json;                          // the package's JSON file, below `root`
};

// Unpacks the archive at `path`, every entry checked (zip_archive.h); `json` stays empty. Throws
// PackageError.
UnpackedArchive UnpackArchive(const QString& path);

// The package's JSON file below `root` (an unpacked archive, or a folder given): the one .json
// file at its top, or else the one .json file in its one top folder; empty when there is none.
// `shownAs` names the archive or folder. Throws PackageError for several side by side.
QString FindPackageJson(const QString& root, const QString& shownAs);

// Unpacks the archive at `path` and finds the package in it: the one .json file at its top, or
// else the one .json file in its one top folder. Throws PackageError.
UnpackedArchive UnpackPackageArchive(const QString& path);

} // namespace velmaro::packages
