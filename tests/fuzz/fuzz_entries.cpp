/*
 * Fuzz entry points, one for each reader or editing step, each fed arbitrary bytes and listed by
 * name in `Targets`. An entry first tries to read the input and returns when it is refused with
 * the expected error type. When the input reads, the entry checks promises about the result and
 * about edits made to it, and `Require` reports a broken promise by throwing `FuzzFinding`. The
 * car index and the encyclopedia share `FuzzCarTable`. `FuzzLoad` splits one input into several
 * table files in a temporary folder reused across runs, and `FuzzCarPackage` writes over a package
 * file in a fixture built once.
 */
#include "fuzz_entries.h"
#include "app/widgets/picture_thumbnail.h"

#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/menu.h"
#include "formats/model.h"
#include "formats/model_mesh.h"
#include "formats/records.h"
#include "formats/textdb.h"
#include "formats/tga.h"
#include "formats/vehicles.h"
#include "game/game_tables.h"
#include "game/reasons.h"
#include "operations/edits.h"
#include "packages/car_package.h"
#include "packages/zip_archive.h"
#include "support/sample_folder.h"

#include <QBuffer>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace velmaro::fuzz {

using namespace velmaro::formats;
namespace fs = std::filesystem;

namespace {

// Throws the promise's own text as a FuzzFinding, so a report names the rule that failed.
void Require(bool kept, const char* promise)
{
    if (!kept)
        throw FuzzFinding(promise);
}

// The four-iterator std::equal also compares lengths, so spans of different sizes are unequal
// instead of being read past the shorter.
bool Equal(ByteSpan a, ByteSpan b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A name longer than any 32-byte name field, so that no record can carry it.
const std::string kNameOfNoRecord(40, 'q');

// The checks shared by both car tables. `read` is the table's reader; `extend` turns a copy of
// car record 1 into the record to append.
template <typename Reader, typename Extend>
void FuzzCarTable(Input input, Reader read, Extend extend)
{
    CarTable table;
    try {
        table = read(input);
    } catch (const FormatError&) {
        return;
    }
    // Record 0 comes before the cars, so car n starts at n * r and the last listed car at count *
    // r.
    const std::size_t r = table.recordSize;
    const std::size_t count = table.displayNames.size();
    Require(count >= 1, "a car table that reads lists at least one car");
    Require(input.size() >= (count + 1) * r, "every listed car lies inside the file");
    // The rounding of the record count lets a car table end inside its closing record; only
    // files of whole records promise the exact shape after an edit.
    const bool wholeRecords = input.size() % r == 0;

    // Removing a car takes exactly one record out of what the count covers.
    for (const std::size_t number : {std::size_t{1}, count}) {
        // Worked size: with r = 100 and 3 cars the count covers (3 + 2) * 100 = 500 bytes. A
        // 550-byte file therefore leaves 500 - 100 = 400 bytes after a removal, dropping whatever
        // lay past that span, while a 450-byte file leaves 350.
        const Bytes removed = RemoveCarRecord(input, r, number);
        const std::size_t kept = std::min(input.size(), (count + 2) * r);
        Require(removed.size() == kept - r, "removing a car takes one record out of the listed records");
        Require(Equal(ByteSpan(removed).first(number * r), input.first(number * r)),
                "removing a car keeps the records before it");
    }
    // A number of count + 1 names no listed car and must throw WriteRefused rather than return
    // bytes.
    bool refused = false;
    try {
        (void)RemoveCarRecord(input, r, count + 1);
    } catch (const WriteRefused&) {
        refused = true;
    }
    Require(refused, "a car number beyond the list is refused");
    if (wholeRecords && count >= 2) {
        // Removing the last car leaves record 1, and with it the record size probe, alone.
        const CarTable shorter = read(RemoveCarRecord(input, r, count));
        Require(shorter.recordSize == r, "removing the last car keeps the record size");
        // The re-read names must equal the old list without its last entry, in order.
        Require(std::equal(shorter.displayNames.begin(), shorter.displayNames.end(), table.displayNames.begin(),
                           table.displayNames.end() - 1),
                "removing the last car keeps the others");
    }

    // Record 1 is the template for the new car; input.size() >= (count + 1) * r with count >= 1
    // guarantees its 2 * r bytes exist.
    Bytes record(input.begin() + static_cast<std::ptrdiff_t>(r), input.begin() + static_cast<std::ptrdiff_t>(2 * r));
    // `extend` may change the copy before it is appended; the re-read checks below only run for
    // files of whole records.
    extend(record, r);
    const Bytes grown = AppendCarRecord(input, record);
    Require(grown.size() == input.size() + r, "appending a car adds one record");
    if (wholeRecords) {
        const CarTable longer = read(grown);
        Require(longer.recordSize == r && longer.displayNames.size() == count + 1,
                "an appended car is listed after the others");
        Require(std::equal(table.displayNames.begin(), table.displayNames.end(), longer.displayNames.begin()),
                "appending a car keeps the others");
        // The expected name is read from the appended bytes, so the check holds whatever name
        // record 1 carried.
        Require(longer.displayNames.back() == ReadRecord<CarRecord>(record).displayName.text(),
                "the appended car is listed under its own display name");
    }
}

// Parses only the named fields at the start of the record at `offset`, reading kNamedFieldsSize
// bytes.
CarRecord CarAt(Input input, std::size_t offset)
{
    return ReadRecord<CarRecord>(input.subspan(offset, carindex::kNamedFieldsSize));
}

} // namespace

// A text database that reads must write back to an equal table. Appending a text must keep a
// closing entry last: when the last entry had kClosingTextId, the new id ends up second to last,
// otherwise last. A refused append ends the run without the final round trip.
void FuzzTextDb(Input input)
{
    TextTable table;
    try {
        table = ReadTextDb(input);
    } catch (const FormatError&) {
        return;
    }
    Require(!table.entries.empty(), "a text database that reads has entries");
    const Bytes written = WriteTextDb(table);
    Require(ReadTextDb(written) == table, "a text database reads back as it was written");

    TextTable grown = table;
    try {
        const std::int32_t id = AppendTextEntry(grown, "Fuzzed manufacturer");
        Require(grown.entries.size() == table.entries.size() + 1, "appending a text adds one entry");
        const bool closed = table.entries.back().id == textdb::kClosingTextId;
        Require(!closed || grown.entries.back().id == textdb::kClosingTextId, "the closing entry stays last");
        Require(grown.entries[grown.entries.size() - (closed ? 2 : 1)].id == id, "the new text is the last one");
    } catch (const WriteRefused&) {
        return;
    }
    Require(ReadTextDb(WriteTextDb(grown)) == grown, "a grown text database reads back as it was written");
}

// Runs the shared car table checks with an append that leaves the copy of record 1 unchanged, then
// probes the vehicle name lookup.
void FuzzCarIndex(Input input)
{
    FuzzCarTable(
        input, [](ByteSpan data) { return ReadCarIndex(data); }, [](Bytes&, std::size_t) {});

    // The vehicle name lookup never reads outside the file, and finds the last listed car by
    // its model name.
    CarTable table;
    try {
        table = ReadCarIndex(input);
    } catch (const FormatError&) {
        return;
    }
    const std::size_t r = table.recordSize;
    const std::size_t count = table.displayNames.size();
    // count * r is the start of the last listed car, which the shared checks showed lies inside
    // the file.
    const CarRecord last = CarAt(input, count * r);
    // The promise holds only when the lookup, given the full count, reaches the last car's display
    // name.
    const std::string shown = VehicleDisplayName(input, r, count, last.modelName.text());
    Require(shown == last.displayName.shown(), "a vehicle of the last car is shown under that car's display name");
    // A name no record can hold must come back unchanged. Counts of count + 1 and count + 1000 run
    // past the file's records, and those lookups must stop at the end of the file; the second
    // result is not checked.
    Require(VehicleDisplayName(input, r, count + 1, kNameOfNoRecord) == kNameOfNoRecord,
            "a vehicle of no car is shown under its own name");
    (void)VehicleDisplayName(input, r, count + 1000, last.modelName.text());
}

void FuzzCarCyclopedia(Input input)
{
    FuzzCarTable(
        input, [](ByteSpan data) { return ReadCarCyclopedia(data); },
        [](Bytes& record, std::size_t r) {
            // The appended record gets five colour text ids and a car data text id, written into
            // the extension that fills the record's last kExtensionSize bytes.
            CyclopediaFields colours;
            colours.colourCount = 5;
            colours.colourNameTextIds = {1, 2, 3, 4, 5};
            colours.carDataTextId = 6;
            WriteRecord(record, colours, r - carcyclopedia::kExtensionSize);
        });

    CarTable table;
    try {
        table = ReadCarCyclopedia(input);
    } catch (const FormatError&) {
        return;
    }
    const std::size_t r = table.recordSize;
    const std::size_t count = table.displayNames.size();
    // The lookup returns a byte offset, and count * r is the last car's. The last name may also
    // belong to an earlier car, so this holds only if the search prefers the later record.
    Require(FindCyclopediaRecordByName(input, r, count, table.displayNames.back()) == count * r,
            "the lookup by name finds the last car by its own name");
    // A name no record carries falls back to offset r, the first car, instead of failing.
    Require(FindCyclopediaRecordByName(input, r, count, kNameOfNoRecord) == r,
            "the lookup of a name no car has gives record 1");
    (void)FindCyclopediaRecordByName(input, r, count + 1000, table.displayNames.front());
}

// Checks that a readable vehicle table reads as many records as its header counts, that removing
// the first record by name takes out exactly its bytes, and that appending a copy of record 0 adds
// one record at the end.
void FuzzVehicles(Input input)
{
    VehicleTable table;
    try {
        table = ReadVehicleNames(input);
    } catch (const FormatError&) {
        return;
    }
    Require(table.recordsEnd <= input.size(), "the records end inside the file");
    // The count is compared as an unsigned 32-bit value read straight from the header.
    Require(table.records.size() == static_cast<std::uint32_t>(LoadLe32(input.data() + vehicles::kCountOffset)),
            "every counted vehicle is read");
    std::vector<std::string> names;
    for (const VehicleRecordInfo& record : table.records)
        names.push_back(record.name);

    // An empty optional means nothing matched and no bytes were produced.
    Require(!RemoveVehicleRecord(input, kNameOfNoRecord), "removing a vehicle no record names changes nothing");
    if (!table.records.empty()) {
        const VehicleRecordInfo& first = table.records.front();
        // The key is the raw name field with only its trailing NULs stripped, so it can differ
        // from `first.name`, which ends at the first NUL; the first record must still be the one
        // removed.
        const std::optional<Bytes> removed = RemoveVehicleRecord(
            input,
            StripTrailingNuls(ToString(input.subspan(first.offset + vehicles::kNameOffset, vehicles::kNameFieldSize))));
        Require(removed.has_value(), "the first vehicle can be removed by its name");
        Require(removed->size() == input.size() - first.size, "removing a vehicle takes out exactly its record");
        const VehicleTable rest = ReadVehicleNames(*removed);
        std::vector<std::string> restNames;
        for (const VehicleRecordInfo& record : rest.records)
            restNames.push_back(record.name);
        Require(restNames == std::vector<std::string>(names.begin() + 1, names.end()),
                "removing a vehicle keeps the others");
    }

    Bytes grown;
    try {
        VehicleProperties properties;
        properties.drive = Drive::FourWheel;
        properties.exhaust = Exhaust::Flames;
        // Template 0 may be too short, or the table may have trailing bytes; WriteRefused then
        // ends the run.
        grown = AppendVehicleRecord(input, 0, "fuzzcar", properties);
    } catch (const WriteRefused&) {
        return;
    }
    const VehicleTable longer = ReadVehicleNames(grown);
    // A recordsEnd equal to the grown size means the new record sits last with nothing after it.
    Require(longer.records.size() == names.size() + 1 && longer.recordsEnd == grown.size(),
            "an appended vehicle is the last record of the file");
    Require(longer.records.back().name == "fuzzcar", "the appended vehicle carries its name");
    for (std::size_t i = 0; i < names.size(); ++i)
        Require(longer.records[i].name == names[i], "appending a vehicle keeps the others");
}

namespace {

// Texts for the manufacturer menu: ids 100 to 140, each once.
const TextTable& MenuTexts()
{
    // Built on the first call and shared by every run. The closing entry with an empty text is
    // pushed directly, after the 41 texts added by id.
    static const TextTable texts = [] {
        TextTable table;
        for (std::int32_t id = 100; id <= 140; ++id)
            table.add(id, "Maker " + std::to_string(id));
        table.entries.push_back({textdb::kClosingTextId, ""});
        return table;
    }();
    return texts;
}

// An id outside 100 to 140, written into inserted entries and read back from their blocks.
constexpr std::int32_t kNewTextId = 4242;

} // namespace

void FuzzMenuDef(Input input)
{
    ManufacturerMenu menu;
    try {
        menu = ReadManufacturerMenu(input, MenuTexts());
    } catch (const FormatError&) {
        return;
    }
    const ManufacturerSection& s = menu.section;
    Require(s.m30 < s.m31 && s.m31 + 4 <= input.size(), "the section lies between two markers inside the file");
    Require(s.blockStart <= s.blockEnd && (s.blockEnd - s.blockStart) % menu::kMenuBlockSize == 0,
            "the block area is whole blocks");
    Require(s.entryCount >= 0 && menu.list.size() == static_cast<std::size_t>(s.entryCount),
            "every entry has its place in the list");
    Require(menu.items.size() <= menu.list.size(), "an entry gives at most one item when every id is unique");

    Bytes grown;
    try {
        // Insertion is refused exactly when the menu is empty or already holds kMaxManufacturers
        // entries; the Require calls in both branches check each direction.
        grown = InsertMenuDefEntry(input, kNewTextId);
    } catch (const WriteRefused&) {
        Require(s.entryCount < 1 || s.entryCount >= menu::kMaxManufacturers,
                "only an empty or a full menu refuses a new entry");
        return;
    }
    Require(s.entryCount >= 1 && s.entryCount < menu::kMaxManufacturers, "an empty or a full menu refuses a new entry");
    Require(grown.size() == input.size() + menu::kMenuBlockSize, "a new entry adds one block");
    // Bytes before the block area must be unchanged and bytes after it must move by one block.
    // Inside the area only the new entry is checked.
    Require(Equal(ByteSpan(grown).first(s.blockStart), input.first(s.blockStart)),
            "everything before the manufacturer menu stays");
    Require(Equal(ByteSpan(grown).subspan(s.blockEnd + menu::kMenuBlockSize), input.subspan(s.blockEnd)),
            "everything after the manufacturer menu stays, one block further on");
    // The new block lands third from the end of the grown area. With an old area of blocks 0 to 4
    // the grown one spans 0 to 5, so the new entry is block 3, starting at blockEnd - 2 *
    // kMenuBlockSize.
    const std::size_t newEntry = s.blockEnd - 2 * menu::kMenuBlockSize;
    Require(ReadRecord<MenuBlock>(ByteSpan(grown).subspan(newEntry, menu::kMenuBlockSize)).textId == kNewTextId,
            "the new entry carries its text id");
}

void FuzzMnu(Input input)
{
    std::int64_t items = 0;
    try {
        items = MnuItemCount(input);
    } catch (const FormatError&) {
        return;
    }
    // A menu file that reads must be exactly the header plus items + 4 blocks; 3 items mean 7
    // blocks after the header.
    Require(items >= 1
                && input.size() == menu::kMnuHeaderSize + menu::kMnuBlockSize * static_cast<std::size_t>(items + 4),
            "a menu file that reads is exactly its blocks");
    Bytes grown;
    try {
        // Refused only at kMaxManufacturers items or more, as the Require calls in both branches
        // check.
        grown = InsertMnuItem(input, kNewTextId);
    } catch (const WriteRefused&) {
        Require(items >= menu::kMaxManufacturers, "only a full menu file refuses a new item");
        return;
    }
    Require(items < menu::kMaxManufacturers, "a full menu file refuses a new item");
    Require(grown.size() == input.size() + menu::kMnuBlockSize, "a new item adds one block");
    Require(MnuItemCount(grown) == items + 1, "a new item raises the count by one");
    // The new item's block is third from the end, with two blocks after it.
    Require(ReadRecord<MenuBlock>(ByteSpan(grown).subspan(grown.size() - 3 * menu::kMnuBlockSize, menu::kMnuBlockSize))
                    .textId
                == kNewTextId,
            "the new item carries its text id");
    // Only the header up to the block count offset is compared, because the count itself changes.
    Require(Equal(ByteSpan(grown).first(menu::kMnuBlockCountOffset), input.first(menu::kMnuBlockCountOffset)),
            "the header before the block count stays");
}

void FuzzModel(Input input)
{
    // A refusal by the header check does not end the run: if the full read then succeeds, the
    // check on readSize below reports the disagreement.
    std::optional<std::size_t> readSize;
    try {
        // At most kHeaderSize bytes are passed, together with the whole size, so the header check
        // cannot see the rest of the file.
        readSize = ModelReadSize(input.first(std::min(input.size(), model::kHeaderSize)), input.size());
    } catch (const FormatError& error) {
        Require(!game::Words(error).isEmpty(), "a model refused on its header says why");
    }
    ModelTextures model;
    try {
        model = ReadModelTextures(input);
    } catch (const FormatError& error) {
        Require(!game::Words(error).isEmpty(), "a refused model says why");
        return;
    }
    Require(readSize && *readSize <= input.size(), "a model that reads passes its header's check");
    // Reading only the first *readSize bytes must give the same names, so the size from the header
    // check covers everything the reader uses.
    Require(ReadModelTextures(input.first(*readSize)).names == model.names,
            "the bytes the header and the size call for are all the reader needs");
    // The first frame's type byte sits kFrameTypeOffset bytes past the materials, so `needed` is
    // the shortest prefix holding it.
    const std::size_t needed = model.materialsEnd + model::kFrameTypeOffset + 1;
    Require(model.materialsEnd >= model::kHeaderSize + model.materialCount * model::kMinMaterialSize
                && needed <= input.size(),
            "the materials and the first frame's type lie inside the file");
    Require(model.names.size() <= model.materialCount * 3 * model::kMaxFrames,
            "a material names at most three maps of at most 100 frames");
    std::unordered_set<std::string> seen;
    constexpr std::string_view kNotInFileNames = "\\/:*?\"<>|";
    for (const std::string& name : model.names) {
        Require(!name.empty(), "no listed name is empty");
        // Names are compared in lower case, so "Body.BMP" and "body.bmp" count as the same
        // texture.
        Require(seen.insert(AsciiLower(name)).second, "each texture is listed once whatever its case");
        Require(std::all_of(name.begin(), name.end(),
                            [&](char c) {
                                const auto byte = static_cast<unsigned char>(c);
                                return byte >= 0x20 && byte < 0x80 && kNotInFileNames.find(c) == std::string_view::npos;
                            }),
                "a listed name holds only ASCII a file name may hold");
        Require(name != "." && name != "..", "no listed name names a folder");
    }

    Require(ReadModelTextures(input.first(needed)).names == model.names,
            "the bytes after the first frame's type change nothing");
    // Each cut is at most needed - 1, which the check above keeps inside the input. All three must
    // be refused, so the reader needs the frame type byte itself.
    for (const std::size_t cut : {needed - 1, model.materialsEnd, model.materialsEnd - 1}) {
        bool refused = false;
        try {
            (void)ReadModelTextures(input.first(cut));
        } catch (const FormatError&) {
            refused = true;
        }
        Require(refused, "a model cut before its first frame's type is refused");
    }
}

void FuzzMesh(Input input)
{
    ModelMesh model;
    try {
        model = ReadModelMesh(input);
    } catch (const FormatError& error) {
        Require(!game::Words(error).isEmpty(), "a refused model says why");
        return;
    }
    // Whatever the mesh reader accepts, the texture reader must accept with the same material
    // count; its refusal becomes a finding instead of a quiet return.
    try {
        Require(ReadModelTextures(input).materialCount == model.materials.size(),
                "the texture reader reads as many materials");
    } catch (const FormatError&) {
        throw FuzzFinding("what the mesh reader takes, the texture reader takes");
    }

    const auto finite = [](const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    Require(model.frames.size() <= mesh::kMaxFrames, "a model has at most the frames the limit allows");
    std::size_t ownMeshes = 0;
    // Frames are counted from 1 here, so `parent < k` lets each frame name 0 or an earlier frame,
    // never itself or a later one.
    for (std::size_t k = 1; k <= model.frames.size(); ++k) {
        const ModelFrame& frame = model.frames[k - 1];
        Require(frame.parent < k, "a frame's parent comes before it");
        Require(finite(frame.position) && finite(frame.scale), "a frame's place and size are numbers");
        Require(std::all_of(frame.rotation.begin(), frame.rotation.end(), [](float q) { return std::isfinite(q); })
                    && std::any_of(frame.rotation.begin(), frame.rotation.end(), [](float q) { return q != 0; }),
                "a frame's turn is a number and not of length 0");
        Require(frame.mesh >= -1 && frame.mesh < static_cast<int>(model.meshes.size()),
                "a frame draws no mesh or one of the model's");
        Require(frame.mesh < 0
                    || (frame.type == mesh::kFrameVisual && frame.visualType <= mesh::kVisualMorph
                        && frame.visualType != 1),
                "only a visual of a mesh type draws a mesh");
        Require(!frame.instance || frame.mesh >= 0, "an instance draws a mesh");
        // Frames that are not instances own meshes in file order: the first such frame draws mesh
        // 0 and the next mesh 1, while instances may point at any mesh.
        if (frame.mesh >= 0 && !frame.instance)
            Require(static_cast<std::size_t>(frame.mesh) == ownMeshes++, "each mesh is one frame's own, in order");
    }
    Require(ownMeshes == model.meshes.size(), "every mesh belongs to a frame");

    std::size_t vertices = 0;
    std::size_t triangles = 0;
    for (const Mesh& mesh : model.meshes) {
        Require(mesh.vertices.size() <= mesh::kMaxVertices, "a mesh has at most the vertices the limit allows");
        vertices += mesh.vertices.size();
        for (const MeshVertex& vertex : mesh.vertices)
            Require(finite(vertex.position), "every vertex lies at a number");
        for (const FaceGroup& group : mesh.groups) {
            // The bound includes the material count itself, so one value beyond the last material
            // index is accepted too.
            Require(group.material <= model.materials.size(), "a face group's material exists or is none");
            triangles += group.faces.size();
            for (const auto& face : group.faces) {
                for (const std::uint16_t index : face)
                    Require(index < mesh.vertices.size(), "every face index is one of the mesh's vertices");
            }
        }
    }
    Require(vertices <= mesh::kMaxModelVertices, "a model has at most the vertices the limit allows");
    Require(triangles == model.triangleCount, "the triangle count is the meshes' faces");
    Require(triangles <= mesh::kMaxModelTriangles, "a model has at most the triangles the limit allows");
    Require(WorldTransforms(model).size() == model.frames.size(), "every frame has its place in the world");
}

// Splits the input on kTableSeparator into at most kLoadTables parts. After kLoadTables - 1
// separators the search stops, and the rest, separators included, becomes the last part. An input
// with no separator is one part, and one that ends with a separator gives an empty last part.
std::vector<Input> SplitTables(Input input)
{
    const auto separator =
        std::span(reinterpret_cast<const std::uint8_t*>(kTableSeparator.data()), kTableSeparator.size());
    std::vector<Input> parts;
    auto from = input.begin();
    // parts.size() + 1 counts the part still to be added after the loop.
    while (parts.size() + 1 < kLoadTables) {
        const auto at = std::search(from, input.end(), separator.begin(), separator.end());
        if (at == input.end())
            break;
        parts.emplace_back(from, at);
        from = at + static_cast<std::ptrdiff_t>(separator.size());
    }
    parts.emplace_back(from, input.end());
    return parts;
}

namespace {

constexpr const char* kLoadLanguage = "en";

// One folder for every run; each run writes its tables over the last run's.
struct LoadFolder {
    // Lives as long as the static in FuzzLoad that holds it.
    QTemporaryDir dir;
    // The paths follow the order of SplitTables' parts: encyclopedia, index, text database,
    // vehicles, menu definition and manufacturer menu. FuzzLoad relies on this order for each
    // TablePaths field.
    std::array<fs::path, kLoadTables> files;

    LoadFolder()
    {
        if (!dir.isValid())
            throw std::runtime_error("no temporary folder for the load");
        const fs::path tables = fs::path(dir.path().toStdString()) / "tables";
        // Creating tables/menu also creates tables, so every path in `files` has its folder.
        fs::create_directories(tables / "menu");
        files = {tables / "carcyclopedia.def",
                 tables / "carindex.def",
                 tables / (std::string("textdb_") + kLoadLanguage + ".def"),
                 tables / "vehicles.bin",
                 tables / "menu.def",
                 tables / "menu" / "selectcarmanufacturer.mnu"};
    }

    QString at(std::size_t i) const { return QString::fromStdString(files[i].string()); }
};

} // namespace

void FuzzLoad(Input input)
{
    static const LoadFolder folder;
    const std::vector<Input> parts = SplitTables(input);
    // Files with no part are deleted, so a table from an earlier run cannot be loaded in this one.
    for (std::size_t i = 0; i < kLoadTables; ++i) {
        if (i < parts.size())
            test_support::WriteBytes(folder.files[i], Bytes(parts[i].begin(), parts[i].end()));
        else
            fs::remove(folder.files[i]);
    }
    // The manufacturer menu is passed only when every part exists; otherwise the load is told it
    // is absent.
    const bool menuPresent = parts.size() == kLoadTables;
    game::TablePaths paths;
    // files[0] lies in tables/, so two parent_path steps give the temporary folder itself, ended
    // with a slash.
    paths.gameDir = QString::fromStdString(folder.files[0].parent_path().parent_path().string()) + QLatin1Char('/');
    paths.carCyclopedia = folder.at(0);
    paths.carIndex = folder.at(1);
    paths.textDb = folder.at(2);
    paths.vehicles = folder.at(3);
    paths.menuDef = folder.at(4);
    if (menuPresent)
        paths.manufacturerMenu = folder.at(5);

    const game::LoadResult result = game::LoadGameTables(paths, kLoadLanguage, menuPresent);
    Require(result.tables.has_value() != result.error.has_value(), "a load either loads or names an error");
    if (result.error) {
        const game::LoadError& error = *result.error;
        Require(error.fileName == game::TableFileName(error.table, kLoadLanguage), "the error names its table's file");
        Require(!error.reason.isEmpty(), "the error says what went wrong");
        // A table missing from the input has an index of at least parts.size(), so an error may
        // name any table before it or the first missing one, but none after.
        Require(static_cast<std::size_t>(error.table) <= parts.size(),
                "the load stops at the first missing table at the latest");
        return;
    }
    const game::GameTables& tables = *result.tables;
    // Success needs every table except the last one, the manufacturer menu.
    Require(parts.size() >= kLoadTables - 1, "a load with a missing table fails");
    // parts[5] is read only when menuPresent, since a shorter split has no such part.
    Require(tables.carCyclopediaSize == parts[0].size() && tables.carIndexSize == parts[1].size()
                && tables.textDbSize == parts[2].size() && tables.vehiclesSize == parts[3].size()
                && tables.menuDefSize == parts[4].size()
                && tables.manufacturerMenuSize == (menuPresent ? parts[5].size() : 0),
            "the loaded sizes are the files' sizes");
    Require(Equal(*tables.loadedContent(tables.paths.carIndex), parts[1])
                && Equal(*tables.loadedContent(tables.paths.menuDef), parts[4]),
            "the kept bytes are the files' bytes");
    Require(!tables.cars.empty() && tables.carIndexSize % tables.carIndexRecordSize == 0
                && tables.carCyclopediaSize % tables.carCyclopediaRecordSize == 0,
            "loaded car tables hold whole records and at least one car");
    Require(tables.carIndexRecordSize + carcyclopedia::kExtensionSize <= tables.carCyclopediaRecordSize,
            "a car index record fits inside an encyclopedia record");
    Require(tables.texts == ReadTextDb(parts[2]), "the loaded texts are the text database's");
    Require(tables.vehicles.size() == ReadVehicleNames(parts[3]).records.size(), "every vehicle is listed");
    Require(static_cast<std::int64_t>(tables.manufacturerList.size()) == FindManufacturerSection(parts[4]).entryCount,
            "every manufacturer entry is listed");
}

namespace {

struct PackageFixture {
    // Members are initialised in declaration order, so the sample folder exists before its tables
    // are loaded and before car.json is written.
    test_support::SampleFolder game;
    game::GameTables tables = game.loaded();
    // The package starts as "{}", and each run overwrites it with the input.
    QString packagePath = game.sourceFile("car.json", "{}");

    PackageFixture()
    {
        // Creates files under these names through sourceFile, each holding only a short text.
        for (const char* name : {"car.4ds", "wreck.4ds", "body.bmp", "paint.tga", "preview.bmp"})
            (void)game.sourceFile(name, std::string("made for the fuzzer: ") + name);
    }
};

} // namespace

void FuzzCarPackage(Input input)
{
    // Built once; every run reads against the same loaded tables.
    static const PackageFixture fixture;
    test_support::WriteBytes(fixture.packagePath.toStdString(), Bytes(input.begin(), input.end()));
    operations::AddCarRequest request;
    try {
        request = packages::ReadCarPackage(fixture.packagePath, fixture.tables);
    } catch (const packages::PackageError& error) {
        Require(!error.reason().isEmpty(), "a refused package says why");
        return;
    }
    const game::GameTables& tables = fixture.tables;
    Require(!operations::CarNameProblem(request.carName), "an accepted package has a usable car name");
    Require(!operations::ModelNameProblem(request.modelName, tables.codePage),
            "an accepted package has a usable model name");
    Require(!request.colours.empty() && request.colours.size() <= 5, "an accepted package has 1 to 5 colours");
    for (const operations::Colour& colour : request.colours)
        Require(!colour.name.empty() && !colour.modelFile.isEmpty() && !colour.textureFiles.isEmpty(),
                "every colour has a name, a model and textures");
    Require(request.manufacturer < tables.manufacturerItems.size(), "the manufacturer is one of the choice");
    Require(request.propertiesOf < tables.vehicles.size(), "the properties come from a listed vehicle");
    Require(request.ownExplosionModel ? !request.explosionModelFile.isEmpty()
                                      : request.explosionModelOf < tables.cars.size(),
            "the explosion model is a file or a listed car's");
    Require(request.preview != operations::PreviewSource::ExistingCar || request.previewOf < tables.cars.size(),
            "a preview of a car is a listed car's");
    Require(request.preview != operations::PreviewSource::OwnFile || !request.previewFile.isEmpty(),
            "an own preview names its file");
    Require(request.shadowModelOf < tables.cars.size(), "the shadow model is a listed car's");
}

void FuzzZipArchive(Input input)
{
    // Each run unpacks into a fresh temporary folder, removed when `dir` goes out of scope, and
    // inspects what is on disk whether or not the archive was refused.
    const QTemporaryDir dir;
    const fs::path outer = dir.path().toStdString();
    const fs::path folder = outer / "unpacked";
    fs::create_directories(folder);
    packages::ArchiveLimits limits;
    limits.maxEntries = 64;
    // 1 << 20 is 1048576 bytes; 64 << 10 is 65536.
    limits.maxTotalSize = 1 << 20;
    limits.ratioFreeSize = 64 << 10;
    bool refused = false;
    try {
        packages::UnpackZip(input, QStringLiteral("fuzz.zip"), QString::fromStdString(folder.string()), limits);
    } catch (const packages::PackageError& error) {
        Require(!error.reason().isEmpty(), "a refused archive says why");
        refused = true;
    }
    const auto outside = fs::directory_iterator(outer);
    // The outer folder must hold only the `unpacked` folder created above, so no entry lands
    // outside it.
    Require(std::distance(fs::begin(outside), fs::end(outside)) == 1, "nothing is written beside the folder");
    std::uint64_t total = 0;
    std::uint64_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        Require(!entry.is_symlink(), "no link is unpacked");
        Require(entry.is_regular_file() || entry.is_directory(), "only files and folders are unpacked");
        if (entry.is_regular_file()) {
            total += entry.file_size();
            ++files;
        }
    }
    // The byte limit holds even for a refused archive, so partial output must stay within it; the
    // entry count is checked only when unpacking succeeds.
    Require(total <= limits.maxTotalSize, "the unpacked bytes keep within the limit");
    Require(refused || files <= limits.maxEntries, "an unpacked archive keeps within the entry count");
}

void FuzzPicture(Input input)
{
    QByteArray bytes(reinterpret_cast<const char*>(input.data()), static_cast<qsizetype>(input.size()));
    // The same bytes are read as BMP, as TGA and with an empty format.
    for (const char* format : {"bmp", "tga", ""}) {
        // A fresh buffer on each pass starts reading from the first byte.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const app::PictureImage picture = app::ReadPicture(buffer, QByteArray(format));
        Require(picture.image.isNull() == (picture.problem != app::PictureProblem::None),
                "a picture comes with no problem, a problem with no picture");
        Require(picture.image.width() <= app::kLargestPictureSide && picture.image.height() <= app::kLargestPictureSide,
                "a picture that reads is within the largest size");
    }
}

void FuzzTga(Input input)
{
    // Both outcomes below are held to this limit of 512 per side.
    constexpr std::uint32_t kLimit = 512;
    TgaPicture picture;
    try {
        picture = ReadTga(input, kLimit);
    } catch (const FormatError& error) {
        Require(!EnglishFaultText(error).empty(), "a refused picture says why");
        // A too-large refusal must carry a side above the limit among its first two numbers.
        if (error.fault() == FormatFault::PictureTooLarge)
            Require(error.number(0) > kLimit || error.number(1) > kLimit, "only a side above the limit is too large");
        return;
    }
    Require(picture.width > 0 && picture.height > 0 && picture.width <= kLimit && picture.height <= kLimit,
            "a picture that reads has a size within the limit");
    // The product is taken in std::size_t, not in the 32-bit type of the sides.
    Require(picture.pixels.size() == std::size_t{picture.width} * picture.height,
            "a picture that reads has width * height pixels");
}

// The static constexpr array lives for the whole program, so the returned span stays valid.
std::span<const Target> Targets()
{
    static constexpr Target kTargets[] = {
        {"textdb", FuzzTextDb},      {"carindex", FuzzCarIndex}, {"carcyclopedia", FuzzCarCyclopedia},
        {"vehicles", FuzzVehicles},  {"menudef", FuzzMenuDef},   {"mnu", FuzzMnu},
        {"model", FuzzModel},        {"load", FuzzLoad},         {"package", FuzzCarPackage},
        {"archive", FuzzZipArchive}, {"picture", FuzzPicture},   {"tga", FuzzTga},
        {"mesh", FuzzMesh},
    };
    return kTargets;
}

} // namespace velmaro::fuzz
