#pragma once
// What the front ends hand to the edits: plain values, never widgets. Texts that go into a table
// are the game's 8-bit bytes, in the code page of the tables loaded; file paths are the user's own.

#include "formats/vehicles.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace velmaro::operations {

struct Colour {
    std::string name;
    QString modelFile;        // one .4ds file
    QStringList textureFiles; // .bmp or .tga files, in the order chosen
    // The colour's second model (the game's NAME1k.4ds beside NAME0k.4ds); empty: modelFile again.
    QString secondModelFile = {};
};

enum class PreviewSource { None, OwnFile, ExistingCar };

struct AddCarRequest {
    std::string carName;          // at most 32 characters
    std::string modelName;        // at most 28 characters of a plain file name
    std::size_t manufacturer = 0; // position in the manufacturer choice (0-based)
    std::size_t propertiesOf = 0; // position in the vehicle list (0-based)
    // A whole vehicle record (length field and body, as in vehicles.bin) that the new car's
    // driving properties come from instead of the listed vehicle `propertiesOf`: a car package's
    // own. Empty for none. The encyclopedia record is still copied from `propertiesOf`'s car.
    formats::Bytes vehicleRecord;
    // With a vehicleRecord: its drive, steering, handbrake, roof and exhaust bytes stay as they
    // are and `properties` is not written into it.
    bool keepRecordProperties = false;
    // A whole encyclopedia record (of the loaded tables' record size) that the new car's record
    // starts from instead of `propertiesOf`'s car's: an imported car's own. Its names, models,
    // manufacturer, colours and car data are written over as for any new car. Empty for none.
    formats::Bytes cyclopediaRecord;
    std::array<std::string, 6> carData;
    formats::VehicleProperties properties;
    std::vector<Colour> colours; // 1 to 5
    QStringList commonTextures;

    bool ownExplosionModel = true;
    QString explosionModelFile;       // with an own explosion model
    std::size_t explosionModelOf = 0; // car position (0-based) otherwise

    PreviewSource preview = PreviewSource::None;
    QString previewFile;       // PreviewSource::OwnFile
    std::size_t previewOf = 0; // PreviewSource::ExistingCar: car position (0-based)

    std::size_t shadowModelOf = 0; // car position (0-based)
    bool createBackups = true;

    // Existing files in models/ and maps/ with other content that the player agreed to replace
    // (paths as FilesAddCarWouldReplace gives them), or all of them.
    QStringList approvedReplacements;
    bool replaceAll = false;
};

struct DeleteCarRequest {
    std::size_t carNumber = 0; // 1-based, as listed
    bool createBackups = true;
    // Also remove the textures in maps/ that the car's models name and no other installed car's
    // models do.
    bool removeUnusedTextures = false;
};

struct AddManufacturerRequest {
    std::string name;
    bool createBackups = true;
};

// What an edit did. Nothing in the tables changed unless `succeeded`, except where the tables
// could not all be put back: then their safety copies stay (`keptSafetyCopies`) with the edit's
// journal, and the tables are put back when the folder is opened next. After a successful edit
// a safety copy that could not be removed is named there too; it goes the same way.
struct EditResult {
    bool succeeded = false;
    QString reason; // why the edit failed, or empty
    // Car files that could not be copied (add car) or removed or renamed (delete car); the
    // tables are installed all the same.
    QStringList filesNotDone;
    QStringList keptSafetyCopies;
    // Safety copies no journal explained, identical to their tables: removed before the edit.
    QStringList removedSafetyCopies;
    // Refused because a safety copy no journal explains differs from its table: the player
    // chooses between the tables and the copies (RestoreFromSafetyCopies, DiscardSafetyCopies).
    bool leftoverSafetyCopies = false;
    // Add car refused: these existing files would have been replaced without the player's
    // consent (nothing changed).
    QStringList unapprovedReplacements;
    // Add car: the preview picture could not be copied; its source (the car is installed).
    QString pictureNotCopiedFrom;
    // Delete car, removing unused textures: why textures it names may have stayed in maps/ (models
    // whose textures are not known), in one line however many they are, or empty; and each of
    // those models with why it cannot be read.
    QString texturesKeptReason;
    QStringList unreadableModels;
    // The edit stands, but its history entry could not be made (it cannot be undone): why.
    QString historyProblem;
    // For the message: the car's and the manufacturer's names, as 8-bit texts.
    std::string carName;
    std::string manufacturerName;
};

} // namespace velmaro::operations
