#pragma once
// A car package: the JSON file in which a car's author describes the car for velmaro-cli.
//
//   {"name": "Harrow Special", "model": "harrow2", "colours": [{"name": "Black",
//     "model": "harrow2_black.4ds", "textures": ["harrow2a.bmp"]}], "explosionModel": "x.4ds"}
//
// File paths are relative to the package's folder. Cars, vehicles and manufacturers are named by
// their number or position (an integer) or by their exact listed name (a string).

#include "usage_error.h"

#include "game/game_tables.h"
#include "operations/requests.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace velmaro::cli {

// A package that cannot be used; the message names the key or the file at fault.
class PackageError : public UsageError {
public:
    explicit PackageError(const QString& message)
        : UsageError(message, Form::Argument, nullptr, Kind::Package)
    {}
};

// Reads the package at `path` and turns it into the request for the loaded `tables`. Throws
// PackageError.
operations::AddCarRequest ReadCarPackage(const QString& path, const game::GameTables& tables);

// The 8-bit text in `codePage` of a UTF-8 argument, or PackageError naming `what` and the code
// page when the code page cannot hold it.
std::string TableText(const QString& text, formats::CodePage codePage, const QString& what);

// The position (0-based) of the first of `names` (texts in `codePage`) that is exactly
// `reference`. Nothing when there is none.
std::optional<std::size_t> FindListed(const std::vector<std::string>& names, const QString& reference,
                                      formats::CodePage codePage);

// The display names of the "Use properties of:" list, in order.
std::vector<std::string> VehicleNames(const game::GameTables& tables);

} // namespace velmaro::cli
