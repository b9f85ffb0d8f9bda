#pragma once
// What a folder or zip archive holds as a car: a car package's own JSON file, or a plain car mod
// as players download them, without one. A plain mod holds models/ and maps/ at its top or in its
// one top folder, in any letter case:
//
//   models/harrow00.4ds ... harrow04.4ds   colours 1 to 5 ("harrow" is the model name); the
//                                           harrow10.4ds ... beside them are the same colours'
//                                           second models
//   models/harrowD.4ds, else harrow.4ds     the explosion model
//   maps/*.bmp, *.tga                       the textures the models name; maybe a picture,
//                                           car42.bmp or one .bmp no model names
//
// The package of a plain mod is put together in the form a package's author writes (car_package.h)
// from what its files tell. What they cannot tell (the car's name, its manufacturer, the vehicle
// whose properties it takes) is left out and named, for the player to give.
//
// A mod is a stranger's folder: only names its folders list are opened, never a name a model
// gives, and links are not followed.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

namespace velmaro::packages {

struct PackageDescription {
    // The package in its JSON form; its file paths are relative to `folder` (a texture already in
    // the game's maps folder by its absolute path).
    QJsonObject json;
    QString folder; // absolute, without "/" at its end
    // The keys the package needs and lacks, in the package's order: "name", "colours[1].textures".
    QStringList missingKeys;
    // What else the player should know, one sentence each: a texture neither the mod nor the game
    // has, a model that cannot be read.
    QStringList problems;
    // Whether the package was inferred from a plain mod.
    bool plainMod = false;
    // A package's own .json file, and the folder given or the top of the unpacked archive it was
    // found below.
    QString jsonFile;
    QString root;
    std::shared_ptr<QTemporaryDir> unpacked; // an archive's files, removed with the last owner
};

// The package at `path`: a package's .json file, a folder or .zip archive holding one at its top
// or in its one top folder, or else the one inferred from the plain mod the folder or archive
// holds. Textures a mod's models name that its maps/ lacks are looked for in the maps folder of
// `gameDir`, when given. Throws PackageError when `path` holds no car or cannot be read, and for
// an archive refused as add-car refuses it.
PackageDescription DescribePackage(const QString& path, const QString& gameDir = {});

} // namespace velmaro::packages
