#pragma once
// The files of the installed cars: what each car of the loaded tables has in the game's models
// and maps folders, and which textures its models name.
//
// A car owns, by the names its car index record gives:
//   models/MODEL0k.4ds, models/MODEL1k.4ds   its colour models, k = 0 to 4 (both sets)
//   models/EXPLOSION.4ds                     its explosion model: the record's explosion model
//                                            name with .4ds in place of its extension
//   maps/carNN.bmp                           its picture in the car-selection menu
//   maps/...                                 the textures its models name
// Only the model and picture files that are on disk count: the game takes the others from its
// archives. A texture a model names that is not in maps/ is listed as missing. Names are found
// whatever their letter case, as Windows finds them.
//
// Nothing here is read by the load: the listing is made when it is needed (listing the cars'
// files, deleting a car, the add-car edit's question about files it would replace). A model costs
// no more than its materials, and never more than its size: its header is checked first.

#include "game/game_tables.h"

#include <QHash>
#include <QIODevice>
#include <QStringList>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace velmaro::game {

enum class CarFileKind { Model, ExplosionModel, Picture, Texture, MissingTexture };

struct CarFile {
    CarFileKind kind = CarFileKind::Model;
    // The file's full path, spelled as on disk; for a missing texture the path it would have in
    // maps/, spelled as the model names it.
    QString path;
    // The same below the game directory, '/' between folder and name: "maps/harrow2a.bmp".
    QString relativePath;
};

// A model file on disk whose textures are not known: the reader refused it (not version 29,
// damaged) or it could not be read.
struct UnreadableModel {
    QString relativePath;
    QString reason; // names the file: "cannot read models/harrow20.4ds: Permission denied"
    QString cause;  // what is wrong, without the file: "Permission denied"
};

struct InstalledCar {
    std::size_t number = 0; // as listed, 1-based
    // Its models (colour by colour), its explosion model, its picture, then its textures in the
    // order its models first name them; each file once.
    std::vector<CarFile> files;
    // For each of its models that could be read (by relativePath): the textures in maps/ it
    // names, by relativePath, each once, in the order the model names them.
    QHash<QString, QStringList> texturesOfModel;
    // Its models whose textures are not known; the textures they name may be missing above.
    std::vector<UnreadableModel> unreadableModels;
};

// What the listing needs of the tables as loaded, copied out of them: it can then be made on
// another thread while the tables are loaded again or go.
struct CarFileNames {
    QString gameDir;
    // Car k at k - 1: the first part of its colour models' names ("vlx_car01"), and its explosion
    // model's file name in models/ ("vlx_car01.4ds"); either may be empty.
    std::vector<QString> models;
    std::vector<QString> explosionModels;
};
CarFileNames CarFileNamesOf(const GameTables& tables);

// Gives a model file's device, not yet open; the listing opens it to read the materials. Tests
// put in their own to see what is read.
using ModelFileOpener = std::function<std::unique_ptr<QIODevice>(const QString& path)>;
// The disk's: the file itself.
std::unique_ptr<QIODevice> OpenModelFile(const QString& path);

class InstalledCarFiles {
public:
    // Lists the models and maps folders once each and reads each model file once (its
    // materials, not the whole file). The tables are taken as loaded.
    explicit InstalledCarFiles(const GameTables& tables);
    // The same from the names alone. A stop asked for ends the listing early, with the cars
    // listed so far.
    explicit InstalledCarFiles(const CarFileNames& names, const std::stop_token& stop = {},
                               const ModelFileOpener& open = OpenModelFile);

    const std::vector<InstalledCar>& cars() const { return m_cars; }

    // The numbers of the cars, in their order, one of whose files is `path` (a file in the game's
    // models or maps folder), letter case ignored.
    std::vector<std::size_t> carsUsing(const QString& path) const;

private:
    std::vector<InstalledCar> m_cars;
    QHash<QString, std::vector<std::size_t>> m_users; // by FileKey
};

// The files of car `number` (1-based, as listed) alone, as InstalledCarFiles lists them: only its
// own models are read.
InstalledCar ListCarFiles(const GameTables& tables, std::size_t number);
InstalledCar ListCarFiles(const CarFileNames& names, std::size_t number, const ModelFileOpener& open = OpenModelFile);

// The texture names the materials of the model file at `path` give, each once, in the order the
// model first names them; `shownAs` names the file in `problem`, which says why they are not known
// (the file cannot be read, or is no model the game reads) and is empty otherwise.
struct ModelTextureList {
    QStringList names;
    QString problem;
};
ModelTextureList ReadModelTextureNames(const QString& path, const QString& shownAs);

// The picture of car `number` in maps/: car07.bmp, car10.bmp, car123.bmp.
QString CarPictureFileName(std::size_t number);

// The word `list cars --files` prints for the kind: "model", "explosion model", "picture",
// "texture", "missing texture". Never translated: scripts read it.
const char* CarFileKindWord(CarFileKind kind);

} // namespace velmaro::game
