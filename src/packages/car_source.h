#pragma once
// Another game's cars, to import: a game folder, or a folder or zip archive that holds at least
// tables/carindex.def, carcyclopedia.def and vehicles.bin (a mod that ships whole tables), with
// its models/ and maps/. Its tables are read, never written; each of its cars becomes the request
// that installs it into the player's game as add car would.

#include "car_package.h"

#include "game/game_tables.h"
#include "operations/requests.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace velmaro::packages {

namespace detail {
struct CarSourceData;
}

// What a car of the source is to the player's game.
enum class SourceCarState {
    New,          // no car of the player's game has its model name
    Installed,    // one has
    FilesMissing, // a colour model is neither in the source's models/ nor in the game's
};

struct SourceCar {
    std::size_t number = 0; // 1-based, as the source lists it
    QString name;           // as the source's code page reads it
    QString modelName;
    SourceCarState state = SourceCarState::New;
    QString picture;           // the source's maps/carNN.bmp for it, absolute; empty when it has none
    QStringList missingModels; // FilesMissing: the colour models neither folder has
    // Its first colour's model, in the source's models folder or else the game's, absolute; empty
    // when neither has it. Its textures are looked for in `mapsFolders`: the source's, the game's.
    QString firstModel;
    QStringList mapsFolders;
};

// A car of the source made into the request that installs it.
struct ImportedCar {
    operations::AddCarRequest request;
    // What was taken otherwise than from the source, one sentence each in the player's language:
    // a text the source lacks, a texture found only in the game.
    QStringList notes;
};

// "new", "installed", "files missing": the words velmaro-cli lists (never translated).
QString StateWord(SourceCarState state);
// The state as the window shows it, in the player's language.
QString StateText(SourceCarState state);

// A car refused because the player's car-selection menu lacks its manufacturer (and none was given
// for it): the player may name one.
class UnknownManufacturer : public PackageError {
public:
    using PackageError::PackageError;
};

class CarSource {
public:
    // Reads the source at `path` for the loaded `tables` (the player's game). Its texts are read in
    // the code page of its own edition (its tables/version.txt), else in that of `tables`. Throws
    // PackageError (nothing changed) when the source cannot be read, holds no tables, or is an
    // archive refused as add-car refuses one.
    static CarSource Open(const QString& path, const game::GameTables& tables);

    ~CarSource();
    CarSource(CarSource&&) noexcept;
    CarSource& operator=(CarSource&&) noexcept;

    // The source as the player named it, for messages and the history.
    QString shownName() const;
    const std::vector<SourceCar>& cars() const;
    // The car `reference` names: its number in the source or its exact name. Nothing when none.
    std::optional<std::size_t> find(const QString& reference) const;

    // The request that installs car `number` into the loaded `tables`, taking from the source its
    // name, model name, car data and colour names, vehicle record, encyclopedia record, picture,
    // models and the textures its models name. Its manufacturer is the one of the player's menu
    // with the same name (or at the same position when the source has no menu), else
    // `manufacturer` (a position in the player's choice). Throws PackageError naming the car when
    // it cannot be installed: a manufacturer the player lacks and none given, a text the player's
    // code page cannot hold, a model missing.
    ImportedCar request(std::size_t number, const game::GameTables& tables,
                        std::optional<std::size_t> manufacturer = std::nullopt) const;

private:
    explicit CarSource(std::unique_ptr<detail::CarSourceData> data);
    std::unique_ptr<detail::CarSourceData> m_data;
};

} // namespace velmaro::packages
