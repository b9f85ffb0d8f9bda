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
// A plain file name that Windows can create: no path characters, not a device name (con, nul,
// com1, ...).
// `codePage` is the one the name is in, for the message.
std::optional<QString> ModelNameProblem(const std::string& name, formats::CodePage codePage);
// The part of ModelNameProblem that the wizard's field refuses as it is typed: a name that ends in
// ".4ds" (any letter case), which the game would take as the stem of "name.4ds00.4ds".
std::optional<QString> ModelNameSuffixProblem(const std::string& name, formats::CodePage codePage);
// As above, and not the model file name of an installed car (letter case ignored).
std::optional<QString> ModelNameProblem(const game::GameTables& tables, const std::string& name);
std::optional<QString> ManufacturerNameProblem(const std::string& name);
// As above, and not the name of a manufacturer the menu holds already (letter case ignored).
std::optional<QString> ManufacturerNameProblem(const game::GameTables& tables, const std::string& name);

// The files in models/ and maps/ that the add-car edit would replace: files that exist (in any
// letter case) and whose content differs from the file to be copied there, as spelled on disk.
// A car is installed over them only when the request approves each one.
QStringList FilesAddCarWouldReplace(const game::GameTables& tables, const AddCarRequest& request, FileStore& store);
// The same for the cars AddCars would add: each file once, approved when a request whose copy
// replaces it approves it.
QStringList FilesAddCarsWouldReplace(const game::GameTables& tables, const std::vector<AddCarRequest>& requests,
                                     FileStore& store);
// Such files as the player reads them, one a line: the path, and the installed cars whose file it
// is, "C:\Games\Mafia\maps\harrow2a.bmp (used by: Harrow Special, Bolt Ace)". Reads the
// installed cars' models.
QStringList DescribeReplacedFiles(const game::GameTables& tables, const QStringList& files);

EditResult AddCar(const game::GameTables& tables, const AddCarRequest& request, FileStore& store);
// Adds the cars of `requests` in one edit, numbered in their order after the installed cars: one
// history entry ("imported 3 cars from mod.zip", `source` as the player named it), undone as one.
// Refused whole, with nothing changed, when any one of them would be refused (the reason names
// the car), also for two that share a model name (letter case aside), and for two that would
// write different files to one target (one file of the same content is copied once). A file that
// exists with other content is replaced when a request whose copy replaces it approves it;
// backups are made when any request asks for them. The result's carName is the first car's.
EditResult AddCars(const game::GameTables& tables, const std::vector<AddCarRequest>& requests, const QString& source,
                   FileStore& store);
EditResult DeleteCar(const game::GameTables& tables, const DeleteCarRequest& request, FileStore& store);
EditResult AddManufacturer(const game::GameTables& tables, const AddManufacturerRequest& request, FileStore& store);

// Whether the window would allow the edit at all: a car can be deleted while at least two are
// listed, a manufacturer added while the menu holds at most 31.
bool CanDeleteCar(const game::GameTables& tables);
bool CanAddManufacturer(const game::GameTables& tables);
// Why no manufacturer can be added to these tables (the menu is full), or nothing; the window and
// the CLI say it in these words.
std::optional<QString> AddManufacturerUnavailableReason(const game::GameTables& tables);
// Why no car can be added to these tables (no manufacturer or no vehicle to choose), or nothing.
std::optional<QString> AddCarUnavailableReason(const game::GameTables& tables);

// For each listed car (position 0 = car 1), the path of its picture car<NN>.bmp in maps/ (spelt as
// the folder has it, letter case aside), or an empty text when it has none there.
std::vector<QString> CarPictures(const game::GameTables& tables, FileStore& store);

} // namespace velmaro::operations
