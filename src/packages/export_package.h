#pragma once
// Writing an installed car as a car package, so that it installs the same car into another game
// folder: its names and car data, its manufacturer by name, its own vehicle record, its colours
// with their models and the textures those name, its explosion model and its picture.
//
// A package holds its JSON file (named after the car's model) with models/ and maps/ beside it,
// as the game's folders have them.

#include "game/game_tables.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace velmaro::packages {

struct PackagedFile {
    QString source; // the file in the game folder
    QString name;   // its place in the package: "models/harrow200.4ds"
};

struct CarPackageExport {
    QString jsonName; // "harrow2.json"
    QJsonObject json;
    std::vector<PackagedFile> files;
    // What the package cannot carry as the game has it, in words for the player: a texture a
    // model names that is not in maps/, a shadow model no other car has. The package is whole
    // without them; the player is told.
    QStringList notes;
};

// A package's JSON as its file holds it: indented UTF-8, keys in order of their names.
QByteArray PackageJsonText(const QJsonObject& json);

// The package of car `number` (1-based, as listed) of the loaded tables. Throws PackageError when
// the car cannot travel: a colour's model is not in models/ (the game's archives hold it), a model
// cannot be read or names no texture in maps/.
CarPackageExport DescribeCarPackage(const game::GameTables& tables, std::size_t number);

// Writes the package into `target`: a zip archive when it ends in .zip, a folder otherwise. An
// existing target is refused unless `replace` (a folder is never replaced, only an empty one
// filled); nothing is left half written: the package is put together beside its target first.
// Throws PackageError or game::Failure (a file step) saying what failed.
void WriteCarPackage(const CarPackageExport& package, const QString& target, bool replace);

} // namespace velmaro::packages
