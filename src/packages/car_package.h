#pragma once
// A car package: the JSON file in which a car's author describes the car, alone in a folder with
// the car's files or inside a zip archive with them.
//
//   {"name": "Harrow Special", "model": "harrow2", "colours": [{"name": "Black",
//     "model": "harrow2_black.4ds", "textures": ["harrow2a.bmp"]}], "explosionModel": "x.4ds"}
//
// File paths are relative to the package's folder. Cars, vehicles and manufacturers are named by
// their number or position (an integer) or by their exact listed name (a string).

#include "game/failure.h"
#include "game/game_tables.h"
#include "operations/requests.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTemporaryDir;

namespace velmaro::packages {

struct PackageDescription;

// A package that cannot be used; the message names the key, the file or the archive's entry at
// fault. Nothing has changed when it is thrown.
class PackageError : public game::Failure {
public:
    explicit PackageError(const QString& message)
        : Failure(Kind::Package, message)
    {}
};

// A package read for the loaded tables. The request's files of a package from an archive lie in
// a temporary folder that lives as long as `unpacked`, and is removed with it.
struct OpenedPackage {
    operations::AddCarRequest request;
    std::shared_ptr<QTemporaryDir> unpacked; // none for a package in a folder
};

// Whether `path` names a zip archive (by its ending, as the player sees it), not a JSON file.
bool IsPackageArchive(const QString& path);

// Reads the package at `path`, a .json file, a folder holding one (as export-car writes it) or a
// .zip archive holding one, and turns it into the request for the loaded `tables`. Throws
// PackageError.
OpenedPackage OpenCarPackage(const QString& path, const game::GameTables& tables);
// The same for the package DescribePackage found in the archive at `path`, already unpacked: the
// archive is not unpacked again.
OpenedPackage OpenCarPackage(const PackageDescription& unpacked, const QString& path, const game::GameTables& tables);

// A manufacturer, vehicle or car that the package chooses ("manufacturer", "propertiesOf",
// "explosionModelOf", "previewOf", "shadowModelOf") and the loaded tables do not list.
struct UnlistedChoice {
    QString key;
    // What the package asks for, as it gives it: a number (1-based) or a name.
    QString asked;
    bool byNumber = false;
    // How many the tables list.
    std::size_t listed = 0;
};

// A package read leniently: everything of it that fits the loaded tables, and what did not.
struct LenientPackage {
    OpenedPackage opened;
    // Why parts of the package were left at their defaults, one sentence each, in the order of
    // the package.
    QStringList problems;
    // The choices among those that are not listed. The request holds its default for each (for
    // "explosionModelOf" its own explosion model without a file, for "previewOf" no picture):
    // no choice of the player, which the window asks for.
    std::vector<UnlistedChoice> unlisted;
    // Whether the package was inferred from a plain car mod (plain_mod.h).
    bool plainMod = false;
    // The keys a plain mod's files do not tell ("name", "manufacturer", "propertiesOf", ...; its
    // description's missingKeys). No fault of the mod: the request holds its default for each,
    // which is no choice of the player, and the window asks for them.
    QStringList unsaid;
};

// Reads the package as OpenCarPackage does, but a part that does not fit the tables or cannot
// be used (an unknown manufacturer, a file that does not exist, a name the code page cannot
// hold, ...) is left at its default and noted instead of refusing the whole. A model file name
// that only an installed car's files keep from the car stays in the request: the wizard refuses
// it in its field, as it refuses it typed. `path` is a package's .json file, or a folder or zip
// archive that holds a package or a plain car mod (DescribePackage, whose textures are looked for
// in the maps folder of the tables' game too). Throws PackageError only for a package that
// cannot be read at all: not JSON, not an object, a folder or archive that holds no car, or an
// archive that is broken or refused.
LenientPackage OpenCarPackageLeniently(const QString& path, const game::GameTables& tables);

// Reads the package JSON file at `path` and turns it into the request for the loaded `tables`.
// Throws PackageError.
operations::AddCarRequest ReadCarPackage(const QString& path, const game::GameTables& tables);

// Reads a package given as its JSON object, whose file paths are relative to `folder` (a plain
// car mod's, as DescribePackage infers it and the player completes it), into the request for the
// loaded `tables`. Throws PackageError.
operations::AddCarRequest ReadCarPackage(const QJsonObject& json, const QString& folder,
                                         const game::GameTables& tables);

// The 8-bit text in `codePage` of a UTF-8 argument, or PackageError naming `what` and the code
// page when the code page cannot hold it.
std::string TableText(const QString& text, formats::CodePage codePage, const QString& what);

// The position (0-based) of the first of `names` (texts in `codePage`) that is exactly
// `reference`. Nothing when there is none.
std::optional<std::size_t> FindListed(const std::vector<std::string>& names, const QString& reference,
                                      formats::CodePage codePage);

// The display names of the "Use properties of:" list, in order.
std::vector<std::string> VehicleNames(const game::GameTables& tables);

} // namespace velmaro::packages
