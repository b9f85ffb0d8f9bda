// Velmaro's speed and memory on a game folder a hundred times the retail game's size, each next
// to its floor measured in the same run: the least work the same result needs.
//
//   load                 vs reading the same table files into memory
//   add car, delete car 1 (every later picture renamed), add manufacturer
//                        vs copying the changed tables once (their safety copies), writing them
//                        once, copying the car's files and doing the renames — every write
//                        flushed to the disk as the edit's are
//   peak memory of a load (growth of the resident memory) vs the total size of the tables
//   every installed car's files vs listing maps/ and models/ and reading each model once
//   the add-car question about files it would replace, and export-car, on the folder with every
//                        model damaged vs the same on the folder with its models whole
//   the cars of the folder as a source to import from, listed for a copy of the sample game
//                        vs reading its car tables and text database and listing models/ and maps/
//   importing 10 and 100 of its cars into the sample game in one edit
//                        vs copying and writing the changed tables once and copying the cars' files
//   the window from its start to a loaded folder with its lists filled (window_bench.cpp)
//   reading a large model's frames and meshes vs one checked pass over its bytes (model_bench.cpp)
//   the 3D preview drawing a textured model of 20,000 triangles at 640 x 400 (render_bench.cpp)
//                        vs taking every vertex into the picture once and writing every pixel
//                        once with one texture lookup

#include "formats/bytes.h"
#include "game/car_files.h"
#include "game/game_directory.h"
#include "game/game_tables.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "operations/edits.h"
#include "operations/file_store.h"
#include "packages/car_package.h"
#include "packages/car_source.h"
#include "packages/export_package.h"
#include "sample_game.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include <malloc.h>
#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace velmaro;

// ---- peak memory of a load ---------------------------------------------------------------

namespace {

// A field of /proc/self/status in bytes (VmRSS: resident now, VmHWM: the peak so far).
std::size_t StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return static_cast<std::size_t>(std::stoull(line.substr(std::strlen(field) + 1))) * 1024;
    }
    return 0;
}

// By how much the resident memory grows at most while `work` runs: the heap's free memory is
// handed back first, so that memory kept from earlier work cannot hide the growth, and the
// kernel's peak mark is reset.
template <typename Work>
std::size_t PeakGrowth(Work work)
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::size_t before = StatusBytes("VmRSS:");
    work();
    return StatusBytes("VmHWM:") - before;
}

} // namespace

// ---- the game folder -------------------------------------------------------------------

namespace {

constexpr std::size_t kScale = 100;

struct Folder {
    fs::path root;     // the folder the benchmarks work on
    fs::path pristine; // an untouched copy to reset it from
    game::GameDirectory directory;
    std::vector<QString> tables;
    std::size_t tableBytes = 0;
};

// A damaged model, or a file of another kind by a model's name: 48 bytes whose header, that of a
// version-29 model, claims 65,535 materials.
formats::Bytes DamagedModel()
{
    // The mark, version 29, a time stamp of 0, 65,535 materials.
    constexpr std::array<std::uint8_t, 16> kHeader = {0x34, 0x44, 0x53, 0, 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    formats::Bytes data(48, 0);
    std::copy(kHeader.begin(), kHeader.end(), data.begin());
    return data;
}

// A copy of the pristine folder under `name`; with `damagedModels`, every model is DamagedModel().
Folder MakeFolder(const char* name, bool damagedModels)
{
    Folder f;
    const fs::path base = fs::path(std::getenv("VELMARO_BENCH_DIR") ? std::getenv("VELMARO_BENCH_DIR") : "bench-data");
    f.pristine = base / "pristine";
    f.root = base / name;
    if (!fs::exists(f.pristine / "tables" / "carindex.def")) {
        fs::remove_all(f.pristine);
        sample::WriteSampleGame(f.pristine, sample::ScaledSampleGame(kScale));
    }
    fs::remove_all(f.root);
    fs::copy(f.pristine, f.root, fs::copy_options::recursive);
    if (damagedModels) {
        const formats::Bytes damaged = DamagedModel();
        for (const auto& entry : fs::directory_iterator(f.root / "models")) {
            std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
        }
    }
    f.directory.check(QString::fromStdString(fs::absolute(f.root).string()));
    const game::TablePaths& paths = f.directory.paths();
    f.tables = {paths.carCyclopedia, paths.carIndex, paths.textDb,
                paths.vehicles,      paths.menuDef,  paths.manufacturerMenu};
    for (const QString& table : f.tables)
        f.tableBytes += static_cast<std::size_t>(QFileInfo(table).size());
    return f;
}

Folder& TheFolder()
{
    static Folder folder = MakeFolder("game", false);
    return folder;
}

// Never edited: the benchmarks on it only read.
Folder& TheFolderWithDamagedModels()
{
    static Folder folder = MakeFolder("damaged-models", true);
    return folder;
}

// Puts back what an edit changed: the tables, and the two game folders after a deleted car.
void Reset(Folder& folder, bool gameFolders)
{
    for (const char* part : {"tables", "maps", "models"}) {
        if (!gameFolders && std::string_view(part) != "tables")
            continue;
        fs::remove_all(folder.root / part);
        fs::copy(folder.pristine / part, folder.root / part, fs::copy_options::recursive);
    }
}

game::GameTables Load(const Folder& folder)
{
    game::LoadResult result = game::LoadGameTables(folder.directory.paths(), folder.directory.languageCode(),
                                                   folder.directory.presence().manufacturerMenu);
    if (!result.tables)
        throw std::runtime_error(result.error->reason.toStdString());
    return std::move(*result.tables);
}

formats::Bytes ReadWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray content = file.readAll();
    return formats::Bytes(content.begin(), content.end());
}

void WriteDurably(const QString& path, const formats::Bytes& data)
{
    platform::FileFailure failure;
    if (!platform::WriteFileAtomically(operations::FileSystemPath(path), data, failure))
        throw std::runtime_error(failure.english());
}

// The floor of an edit: each changed table read once, copied once and written once.
void CopyAndWrite(const QStringList& tables)
{
    for (const QString& table : tables) {
        const formats::Bytes data = ReadWhole(table);
        WriteDurably(table + QStringLiteral(".copy"), data);
        WriteDurably(table, data);
    }
}

QString Source(const Folder& folder, const char* name, std::size_t size)
{
    const fs::path path = folder.root.parent_path() / "car-files" / name;
    if (!fs::exists(path)) {
        fs::create_directories(path.parent_path());
        std::FILE* file = std::fopen(path.c_str(), "wb");
        const std::vector<char> bytes(size, 'x');
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return QString::fromStdString(fs::absolute(path).string());
}

operations::AddCarRequest NewCar(const Folder& folder)
{
    operations::AddCarRequest request;
    request.carName = "Bench Coupe";
    request.modelName = "bench";
    request.colours = {{"Silver", Source(folder, "bench.4ds", 200000), {Source(folder, "bench.bmp", 65000)}}};
    request.explosionModelFile = Source(folder, "bench_x.4ds", 50000);
    request.preview = operations::PreviewSource::OwnFile;
    request.previewFile = Source(folder, "bench_p.bmp", 30000);
    request.createBackups = false; // the floor takes no backups either
    return request;
}

void Check(const operations::EditResult& result, benchmark::State& state)
{
    if (!result.succeeded)
        state.SkipWithError(result.reason.toStdString().c_str());
}

// ---- benchmarks --------------------------------------------------------------------------

long PageFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void Load(benchmark::State& state)
{
    Folder& folder = TheFolder();
    const long faults = PageFaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(Load(folder));
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(PageFaults() - faults), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder.tableBytes));
}
// The machine is shared: each time is the best of many short repetitions, so that the ratios
// compare the work and not what else ran meanwhile (a long repetition rarely runs undisturbed).
BENCHMARK(Load)->Name("load")->Iterations(20)->Repetitions(25)->Unit(benchmark::kMillisecond);

void LoadFloor(benchmark::State& state)
{
    Folder& folder = TheFolder();
    const long faults = PageFaults();
    for (auto _ : state) {
        for (const QString& table : folder.tables)
            benchmark::DoNotOptimize(ReadWhole(table));
    }
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(PageFaults() - faults), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder.tableBytes));
}
BENCHMARK(LoadFloor)->Name("load/floor")->Iterations(20)->Repetitions(25)->Unit(benchmark::kMillisecond);

void LoadPeakMemory(benchmark::State& state)
{
    Folder& folder = TheFolder();
    std::size_t peak = 0;
    for (auto _ : state)
        peak = std::max(peak, PeakGrowth([&] { benchmark::DoNotOptimize(Load(folder)); }));
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["table_bytes"] = static_cast<double>(folder.tableBytes);
    state.counters["ratio"] = static_cast<double>(peak) / static_cast<double>(folder.tableBytes);
}
BENCHMARK(LoadPeakMemory)->Name("load/peak-memory")->Iterations(3)->Unit(benchmark::kMillisecond);

// Every installed car's files, as `list cars --files`, deleting a car with its unused textures
// and the add-car question compute them.
void CarFiles(benchmark::State& state)
{
    Folder& folder = TheFolder();
    const game::GameTables tables = Load(folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(game::InstalledCarFiles(tables));
}
BENCHMARK(CarFiles)->Name("car files")->Repetitions(5)->Unit(benchmark::kMillisecond);

// Its floor: both folders listed once and each model file read whole once.
void CarFilesFloor(benchmark::State& state)
{
    Folder& folder = TheFolder();
    const QString models = QString::fromStdString(fs::absolute(folder.root / "models").string());
    const QString maps = QString::fromStdString(fs::absolute(folder.root / "maps").string());
    for (auto _ : state) {
        benchmark::DoNotOptimize(QDir(maps).entryList(QDir::Files));
        for (const QString& name : QDir(models).entryList(QDir::Files))
            benchmark::DoNotOptimize(ReadWhole(QDir(models).filePath(name)));
    }
}
BENCHMARK(CarFilesFloor)->Name("car files/floor")->Repetitions(5)->Unit(benchmark::kMillisecond);

// The add-car edit refusing a car whose texture has the name of car 1's, with other content, and
// the cars named beside that file, as velmaro-cli add-car says them and the window asks: every
// installed car's models are read. Set against the same on the folder with its models whole.
void ConflictCheck(benchmark::State& state, bool damagedModels)
{
    Folder& folder = damagedModels ? TheFolderWithDamagedModels() : TheFolder();
    const game::GameTables tables = Load(folder);
    operations::AddCarRequest request = NewCar(folder);
    request.colours[0].textureFiles = {Source(folder, (sample::SampleModelName(1) + "a.bmp").c_str(), 65000)};
    operations::DiskFileStore store;
    for (auto _ : state) {
        const operations::EditResult refused = operations::AddCar(tables, request, store);
        if (refused.succeeded || refused.unapprovedReplacements.size() != 1)
            state.SkipWithError("the car was not refused for the file it would replace");
        benchmark::DoNotOptimize(operations::DescribeReplacedFiles(tables, refused.unapprovedReplacements));
    }
}
BENCHMARK_CAPTURE(ConflictCheck, whole, false)->Name("conflict check")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConflictCheck, damaged, true)
    ->Name("conflict check/damaged models")
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// velmaro-cli export-car of car 3 (one colour, an explosion model of its own) into a new folder;
// with every model damaged it is refused, as the car's models cannot be read. Set against the same on the folder with
// its models whole.
void ExportCar(benchmark::State& state, bool damagedModels)
{
    Folder& folder = damagedModels ? TheFolderWithDamagedModels() : TheFolder();
    const game::GameTables tables = Load(folder);
    for (auto _ : state) {
        const QTemporaryDir target;
        try {
            packages::WriteCarPackage(packages::DescribeCarPackage(tables, 3), target.filePath(QStringLiteral("car")),
                                      false);
            if (damagedModels)
                state.SkipWithError("a car with damaged models was exported");
        } catch (const packages::PackageError& error) {
            if (!damagedModels)
                state.SkipWithError(error.reason().toStdString().c_str());
        }
    }
}
BENCHMARK_CAPTURE(ExportCar, whole, false)->Name("export car")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportCar, damaged, true)
    ->Name("export car/damaged models")
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

template <typename EditBody, typename Floor>
void RunEdit(benchmark::State& state, EditBody edit, Floor floor, bool measureFloor, bool renumbers = false)
{
    Folder& folder = TheFolder();
    for (auto _ : state) {
        state.PauseTiming();
        Reset(folder, renumbers);
        const game::GameTables tables = Load(folder);
        state.ResumeTiming();
        if (measureFloor) {
            floor(folder, tables);
        } else {
            operations::DiskFileStore store;
            Check(edit(folder, tables, store), state);
        }
    }
}

void AddCar(benchmark::State& state, bool floor)
{
    RunEdit(
        state,
        [](Folder& folder, const game::GameTables& tables, operations::FileStore& store) {
            return operations::AddCar(tables, NewCar(folder), store);
        },
        [](Folder& folder, const game::GameTables& tables) {
            CopyAndWrite(
                {tables.paths.carCyclopedia, tables.paths.carIndex, tables.paths.textDb, tables.paths.vehicles});
            const operations::AddCarRequest car = NewCar(folder);
            const QString models = QString::fromStdString((folder.root / "models").string());
            WriteDurably(models + QStringLiteral("/bench.4ds"), ReadWhole(car.explosionModelFile));
            WriteDurably(models + QStringLiteral("/bench00.4ds"), ReadWhole(car.colours[0].modelFile));
            WriteDurably(models + QStringLiteral("/bench10.4ds"), ReadWhole(car.colours[0].modelFile));
            const QString maps = QString::fromStdString((folder.root / "maps").string());
            WriteDurably(maps + QStringLiteral("/bench.bmp"), ReadWhole(car.colours[0].textureFiles[0]));
            WriteDurably(maps + QStringLiteral("/car2001.bmp"), ReadWhole(car.previewFile));
        },
        floor);
}
BENCHMARK_CAPTURE(AddCar, edit, false)->Name("add car")->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddCar, floor, true)
    ->Name("add car/floor")
    ->Iterations(5)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void DeleteCarOne(benchmark::State& state, bool floor)
{
    RunEdit(
        state,
        [](Folder&, const game::GameTables& tables, operations::FileStore& store) {
            return operations::DeleteCar(tables, {1, false}, store);
        },
        [](Folder& folder, const game::GameTables& tables) {
            CopyAndWrite({tables.paths.carCyclopedia, tables.paths.carIndex, tables.paths.vehicles});
            const fs::path maps = folder.root / "maps";
            const fs::path models = folder.root / "models";
            fs::remove(maps / "car01.bmp");
            for (const char* suffix : {"00", "10"})
                fs::remove(models / (sample::SampleModelName(1) + suffix + ".4ds"));
            for (std::size_t m = 2; m <= tables.cars.size(); ++m) {
                const QString from = game::CarPictureFileName(m);
                const QString to = game::CarPictureFileName(m - 1);
                fs::rename(maps / from.toStdString(), maps / to.toStdString());
            }
        },
        floor, true);
}
BENCHMARK_CAPTURE(DeleteCarOne, edit, false)
    ->Name("delete car 1")
    ->Iterations(3)
    ->Repetitions(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeleteCarOne, floor, true)
    ->Name("delete car 1/floor")
    ->Iterations(3)
    ->Repetitions(6)
    ->Unit(benchmark::kMillisecond);

void AddManufacturer(benchmark::State& state, bool floor)
{
    RunEdit(
        state,
        [](Folder&, const game::GameTables& tables, operations::FileStore& store) {
            return operations::AddManufacturer(tables, {"Bench Motors", false}, store);
        },
        [](Folder&, const game::GameTables& tables) {
            CopyAndWrite({tables.paths.textDb, tables.paths.menuDef, tables.paths.manufacturerMenu});
        },
        floor);
}
BENCHMARK_CAPTURE(AddManufacturer, edit, false)
    ->Name("add manufacturer")
    ->Iterations(5)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddManufacturer, floor, true)
    ->Name("add manufacturer/floor")
    ->Iterations(5)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// ---- importing cars from another game folder ---------------------------------------------

// The sample game (12 cars) that cars are imported into, and an untouched copy to reset it from.
struct SmallGame {
    fs::path root;
    fs::path pristine;
    game::GameDirectory directory;
};

SmallGame& TheSmallGame()
{
    static SmallGame game = [] {
        SmallGame made;
        made.pristine = TheFolder().root.parent_path() / "small-pristine";
        made.root = TheFolder().root.parent_path() / "small";
        fs::remove_all(made.pristine);
        sample::WriteSampleGame(made.pristine);
        fs::remove_all(made.root);
        fs::copy(made.pristine, made.root, fs::copy_options::recursive);
        made.directory.check(QString::fromStdString(fs::absolute(made.root).string()));
        return made;
    }();
    return game;
}

void ResetSmallGame(SmallGame& game)
{
    fs::remove_all(game.root);
    fs::copy(game.pristine, game.root, fs::copy_options::recursive);
}

game::GameTables LoadSmall(const SmallGame& game)
{
    game::LoadResult result = game::LoadGameTables(game.directory.paths(), game.directory.languageCode(),
                                                   game.directory.presence().manufacturerMenu);
    if (!result.tables)
        throw std::runtime_error(result.error->reason.toStdString());
    return std::move(*result.tables);
}

QString SourcePath()
{
    return QString::fromStdString(fs::absolute(TheFolder().pristine).string());
}

// The 2,000 cars of the large folder, listed with their states for the sample game.
void ImportListing(benchmark::State& state)
{
    const game::GameTables tables = LoadSmall(TheSmallGame());
    for (auto _ : state) {
        const packages::CarSource source = packages::CarSource::Open(SourcePath(), tables);
        if (source.cars().size() != sample::ScaledSampleGame(kScale).cars)
            state.SkipWithError("not every car of the source was listed");
    }
}
BENCHMARK(ImportListing)->Name("import listing")->Iterations(5)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Its floor: the tables it reads, read whole, and its models and maps folders listed once.
void ImportListingFloor(benchmark::State& state)
{
    const fs::path source = TheFolder().pristine;
    for (auto _ : state) {
        for (const char* table :
             {"carindex.def", "carcyclopedia.def", "vehicles.bin", "textdb_en.def", "menu.def", "version.txt"})
            benchmark::DoNotOptimize(ReadWhole(QString::fromStdString((source / "tables" / table).string())));
        for (const char* folder : {"models", "maps"})
            benchmark::DoNotOptimize(QDir(QString::fromStdString((source / folder).string())).entryList(QDir::Files));
    }
}
BENCHMARK(ImportListingFloor)
    ->Name("import listing/floor")
    ->Iterations(5)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// Cars 15, 18, 21, ... of the large folder: one colour each and an explosion model of their own,
// none of them in the sample game.
std::vector<std::size_t> CarsToImport(std::size_t count)
{
    std::vector<std::size_t> numbers;
    for (std::size_t k = 0; k < count; ++k)
        numbers.push_back(15 + 3 * k);
    return numbers;
}

// `count` cars of the large folder imported into the sample game in one edit: their requests made
// from the source, which the player has listed already, and the edit. The floor copies and writes
// the four changed tables once and copies each car's files (both sets of models, the explosion
// model, its texture, its picture), every file flushed and each folder once.
void ImportCars(benchmark::State& state, std::size_t count, bool floor)
{
    SmallGame& small = TheSmallGame();
    const std::vector<std::size_t> numbers = CarsToImport(count);
    for (auto _ : state) {
        state.PauseTiming();
        ResetSmallGame(small);
        const game::GameTables tables = LoadSmall(small);
        const packages::CarSource source = packages::CarSource::Open(SourcePath(), tables);
        state.ResumeTiming();
        if (floor) {
            CopyAndWrite(
                {tables.paths.carCyclopedia, tables.paths.carIndex, tables.paths.textDb, tables.paths.vehicles});
            const fs::path from = TheFolder().pristine;
            std::size_t number = tables.cars.size();
            for (const std::size_t car : numbers) {
                const std::string model = sample::SampleModelName(car);
                // Each file flushed, and each folder once at the end, as the edit flushes them.
                const auto copy = [](const fs::path& file, const fs::path& target) {
                    platform::FileFailure failure;
                    if (!platform::WriteFileAtomically(target, ReadWhole(QString::fromStdString(file.string())),
                                                       failure, platform::FolderFlush::Later))
                        throw std::runtime_error(failure.english());
                };
                for (const char* set : {"00.4ds", "10.4ds"})
                    copy(from / "models" / (model + set), small.root / "models" / (model + set));
                copy(from / "models" / (model + ".4ds"), small.root / "models" / (model + ".4ds"));
                copy(from / "maps" / (model + "a.bmp"), small.root / "maps" / (model + "a.bmp"));
                copy(from / "maps" / game::CarPictureFileName(car).toStdString(),
                     small.root / "maps" / game::CarPictureFileName(++number).toStdString());
            }
            for (const char* folder : {"models", "maps"})
                platform::FlushFolder(small.root / folder);
            continue;
        }
        std::vector<operations::AddCarRequest> requests;
        try {
            for (const std::size_t car : numbers) {
                // The large folder's manufacturers beyond the sample game's 12 become its first.
                operations::AddCarRequest request = source.request(car, tables, 0).request;
                request.createBackups = false; // the floor takes no backups either
                requests.push_back(std::move(request));
            }
        } catch (const packages::PackageError& error) {
            state.SkipWithError(error.reason().toStdString().c_str());
            break;
        }
        operations::DiskFileStore store;
        Check(operations::AddCars(tables, requests, source.shownName(), store), state);
    }
}
BENCHMARK_CAPTURE(ImportCars, ten, 10, false)
    ->Name("import 10 cars")
    ->Iterations(3)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportCars, ten_floor, 10, true)
    ->Name("import 10 cars/floor")
    ->Iterations(3)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportCars, hundred, 100, false)
    ->Name("import 100 cars")
    ->Iterations(2)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportCars, hundred_floor, 100, true)
    ->Name("import 100 cars/floor")
    ->Iterations(2)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// Keeps every run's time so that each can be set against its floor at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string& name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            if (m_seconds.count(name) == 0 || time < m_seconds[name])
                m_seconds[name] = time;
            if (run.counters.count("ratio") != 0)
                m_memoryRatio = run.counters.at("ratio");
            if (name.rfind("window", 0) == 0)
                m_window[run.benchmark_name()] = time;
        }
    }

    void printRatios() const
    {
        std::cout << "\nEach against its floor, best runs (goal):\n";
        const auto compare = [&](const std::string& label, const std::string& measured, const std::string& reference,
                                 double goal) {
            const auto time = m_seconds.find(measured);
            const auto floor = m_seconds.find(reference);
            if (time == m_seconds.end() || floor == m_seconds.end())
                return;
            const double value = time->second / floor->second;
            std::printf("  %-18s %6.2fx  (goal at most %gx: %s)\n", label.c_str(), value, goal,
                        value <= goal ? "met" : "MISSED");
        };
        const auto ratio = [&](const std::string& name, double goal) { compare(name, name, name + "/floor", goal); };
        ratio("load", 2);
        ratio("add car", 3);
        ratio("delete car 1", 3);
        ratio("add manufacturer", 3);
        ratio("car files", 2);
        ratio("import listing", 2);
        ratio("import 10 cars", 3);
        ratio("import 100 cars", 3);
        ratio("model mesh", 2);
        std::printf("  %-18s %6.2fx  (goal at most 3x: %s)\n", "load peak memory", m_memoryRatio,
                    m_memoryRatio <= 3 ? "met" : "MISSED");
        std::printf("  with every model damaged, against the same with the models whole (goal):\n");
        for (const std::string name : {"conflict check", "export car"})
            compare(name, name + "/damaged models", name, 1.5);
        const auto draw = m_seconds.find("draw 20k triangles");
        const auto drawFloor = m_seconds.find("draw 20k triangles/floor");
        if (draw != m_seconds.end() && drawFloor != m_seconds.end())
            std::printf("  %-18s %6.2fx  (%.1f ms; goal at most 16 ms: %s)\n", "draw 20k triangles",
                        draw->second / drawFloor->second, draw->second, draw->second <= 16 ? "met" : "MISSED");
        for (const auto& [name, time] : m_window)
            std::printf("  %-28s %8.1f ms (1: the sample folder, 100: a hundred times the game)\n", name.c_str(), time);
    }

private:
    std::map<std::string, double> m_seconds;
    double m_memoryRatio = 0;
    std::map<std::string, double> m_window;
};

} // namespace

int main(int argc, char** argv)
{
    // As the window and velmaro-cli do.
    platform::KeepFreedMemoryForReloads();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // for the window's benchmark
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const Folder& folder = TheFolder();
    std::cout << "Game folder: " << folder.root << ", " << sample::ScaledSampleGame(kScale).cars << " cars, "
              << folder.tableBytes / 1024 << " KiB of tables\n";
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
