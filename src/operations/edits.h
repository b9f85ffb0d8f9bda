#pragma once
// The three edits: add a car, delete a car, add a manufacturer. Each works on the tables of the
// last load and writes to the files those tables came from, through a FileStore.

#include "game/game_tables.h"
#include "operations/file_store.h"
#include "operations/requests.h"

#include <optional>

namespace velmaro::operations {

// What is wrong with a name before anything changes; nothing when it is fine. Names are 8-bit.
std::optional<QString> CarNameProblem(const std::string& name);
std::optional<QString> ModelNameProblem(const std::string& name);
std::optional<QString> ManufacturerNameProblem(const std::string& name);

// The preview picture's file name of car `number`: car07.bmp, car10.bmp, car123.bmp.
QString PictureFileName(std::size_t number);

EditResult AddCar(const game::GameTables& tables, const AddCarRequest& request, FileStore& store);
EditResult DeleteCar(const game::GameTables& tables, const DeleteCarRequest& request, FileStore& store);
EditResult AddManufacturer(const game::GameTables& tables, const AddManufacturerRequest& request, FileStore& store);

// Whether the window would allow the edit at all: a car can be deleted while at least two are
// listed, a manufacturer added while the menu holds at most 31.
bool CanDeleteCar(const game::GameTables& tables);
bool CanAddManufacturer(const game::GameTables& tables);

} // namespace velmaro::operations
