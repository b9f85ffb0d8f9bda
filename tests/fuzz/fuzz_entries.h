#pragma once
// The fuzz entry points: one plain function per fuzz target, shared by the libFuzzer programs of
// the clang fuzz build and by the regression test program of the normal build, so that a kept
// input is replayed through exactly the code that once failed on it.
//
// Each function takes one input and must return normally. The errors a table or a package may
// rightly cause (formats::FormatError, the writers' formats::WriteRefused, packages::PackageError, a
// load error) are expected and
// absorbed; anything else escapes. A broken promise of the code under test (a round trip that
// does not agree, a writer whose result does not read back) throws FuzzFinding. Crashes and
// sanitizer reports are findings by themselves.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro::fuzz {

using Input = std::span<const std::uint8_t>;

// A promise of the code under test that an input broke.
class FuzzFinding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// textdb_XX.def: read; what reads must write and read back to the same table, also after a text
// has been appended.
void FuzzTextDb(Input input);
// carindex.def: read; on what reads, the vehicle name lookup, removing and appending a car.
void FuzzCarIndex(Input input);
// carcyclopedia.def: read; on what reads, the lookup by name, removing and appending a car
// with its colour fields.
void FuzzCarCyclopedia(Input input);
// vehicles.bin: read; on what reads, removing a vehicle and appending one from a template.
void FuzzVehicles(Input input);
// menu.def: the manufacturer section and menu; on what reads, inserting a manufacturer entry.
void FuzzMenuDef(Input input);
// selectcarmanufacturer.mnu: the item count; on what reads, inserting an item.
void FuzzMnu(Input input);
// A .4ds model: its texture names; on what reads, the same names without the bytes after the
// first frame's type, and a refusal of every cut before it.
void FuzzModel(Input input);
// A .4ds model's frames and meshes as the preview reads them: refused with a reason, or read to
// frames whose parents come before them, faces whose indices and materials exist, finite places
// and counts within the limits; what the mesh reader takes, the texture reader takes too.
void FuzzMesh(Input input);

// The whole load from a folder of six tables, cut out of one input.
//
// The input is split at the separator kTableSeparator into at most six parts, which become, in
// this order: carcyclopedia.def, carindex.def, textdb_en.def, vehicles.bin, menu.def and
// menu/selectcarmanufacturer.mnu (the sixth part runs to the end of the input, separators
// included). Tables for which the input has no part are missing from the folder; the
// manufacturer menu file counts as present exactly when the input has six parts.
inline constexpr std::string_view kTableSeparator = "\n--next-table--\n";
inline constexpr std::size_t kLoadTables = 6;
std::vector<Input> SplitTables(Input input);
void FuzzLoad(Input input);

// velmaro-cli's car package: the input is the package's JSON file, read against the tables of a
// sample game folder, in a folder that holds a few files a package may name (car.4ds, wreck.4ds,
// body.bmp, paint.tga, preview.bmp).
void FuzzCarPackage(Input input);

// A car package's zip archive, unpacked into a folder of its own with small limits (64 entries,
// 1 MiB): refused with a reason, or unpacked into plain files and folders within the limits;
// either way nothing is written beside the folder.
void FuzzZipArchive(Input input);

// A picture file as the window reads it (a car's picture, a texture): read as BMP, as TGA and as
// whatever its content shows, within the reader's limits. A picture that reads is never larger
// than those limits.
void FuzzPicture(Input input);
// A TGA picture through the formats library's reader, with a limit of 512 pixels a side: refused
// with a fault, or read to width * height pixels within the limit. A refusal for its size comes
// only for a side above the limit.
void FuzzTga(Input input);

// The targets by name, as the fuzz programs, their corpus folders and the regression folders
// are named.
struct Target {
    const char* name;
    void (*run)(Input);
};
std::span<const Target> Targets();

} // namespace velmaro::fuzz
